/*
 * Reads a team's stored result rows of one round and finds the game that differs between two such
 * reads. Lezen queries Uitslagen by league, season, round and team, and keeps each row's rowid and
 * every column in rowid order. GewijzigdeGame groups both reads by the text of their Game field.
 * It then walks the games of both reads, numbers first, and returns the first game whose rows
 * differ in count, order or any value.
 */
#include "results/OpgeslagenRijen.h"

#include "data/DE1.h"
#include "platform/Getallen.h"

#include <QMap>

#include <algorithm>

namespace OpgeslagenRijen {

namespace {

// Null and an empty text are two values here, as they are in the table.
bool Gelijk(const QVariant& a, const QVariant& b)
{
    // An int 1 and a text "1", or a null and a non-null value, count as different even where ==
    // alone would take them as equal.
    return a.isNull() == b.isNull() && a.typeId() == b.typeId() && a == b;
}

bool Gelijk(const QVariantList& a, const QVariantList& b)
{
    // The four-iterator std::equal also fails on lists of different length, so a row with another
    // column count differs.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const QVariant& x, const QVariant& y) { return Gelijk(x, y); });
}

// The rows per game, by the text of their Game field.
QMap<QString, QList<QVariantList>> PerGame(const Rijen& rijen)
{
    QMap<QString, QList<QVariantList>> perGame;
    // Without a column list, or without a Game column, every row falls under the empty key and the
    // whole read is compared as one group.
    const int kolom = rijen.kolommen ? rijen.kolommen->Index("Game") : -1;
    for (const QVariantList& rij : rijen.rijen)
        perGame[kolom < 0 ? QString() : rij.at(kolom).toString()] << rij;
    return perGame;
}

// Game numbers in their order, then whatever else a Game field holds.
bool EerderGenoemd(const QString& a, const QString& b)
{
    // For example, "2" sorts before "10", and any text that is not a number comes after both.
    const bool getalA = Getallen::IsGetal(a), getalB = Getallen::IsGetal(b);
    if (getalA != getalB)
        return getalA;
    if (getalA)
        return Getallen::TekstNaarGetal(a) < Getallen::TekstNaarGetal(b);
    return a < b;
}

}  // namespace

Rijen Lezen(const Sleutel& sleutel)
{
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT rowid, * FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND "
                              "Speelronde = ? AND TeamNummer = ? ORDER BY rowid",
                              {sleutel.league, sleutel.seizoen, sleutel.ronde, sleutel.team});
    Rijen rijen{sleutel, lezing.KolommenVanaf(0), {}};
    const int aantal = rijen.kolommen->Aantal();
    while (lezing.Volgende()) {
        QVariantList rij;
        rij.reserve(aantal);
        for (int kolom = 0; kolom < aantal; ++kolom)
            rij << lezing.Waarde(kolom);
        rijen.rijen << std::move(rij);
    }
    return rijen;
}

std::optional<QString> GewijzigdeGame(const Rijen& eerder, const Rijen& nu)
{
    const QMap<QString, QList<QVariantList>> eerderPerGame = PerGame(eerder);
    const QMap<QString, QList<QVariantList>> nuPerGame = PerGame(nu);
    // A game found in both reads appears twice. The second pass only repeats a comparison that
    // already passed, and a game found in one read alone meets an empty list, which never equals
    // its rows.
    QStringList games = eerderPerGame.keys() + nuPerGame.keys();
    std::sort(games.begin(), games.end(), EerderGenoemd);
    const bool zelfdeSleutel = eerder.sleutel == nu.sleutel;
    for (const QString& game : games) {
        const QList<QVariantList> a = eerderPerGame.value(game), b = nuPerGame.value(game);
        const bool gelijk = zelfdeSleutel && std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                                                        [](const QVariantList& x, const QVariantList& y) {
                                                            return Gelijk(x, y);
                                                        });
        if (!gelijk)
            return game;
    }
    // Under different keys the first game in the loop already returned. This line is reached only
    // when neither read has any rows.
    if (!zelfdeSleutel)
        return QStringLiteral("1");
    return std::nullopt;
}

}  // namespace OpgeslagenRijen
