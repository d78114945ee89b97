#include "highgames/HoogsteGamesTabel.h"

#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"

#include <QHash>
#include <QSqlDatabase>
#include <vector>

namespace HoogsteGamesTabel {

namespace {

constexpr int Slots = 8;

// Columns of the read: the round, then per slot the member, the score and the handicap. The
// league and season are the ones asked for.
constexpr int RondeKolom = 0;
constexpr int EersteSlotKolom = 1;

const char* UitslagenSelect(bool totEnMetRonde)
{
    static const auto maken = [](bool totEnMet) {
        QStringList velden{"Speelronde"};
        for (int i = 1; i <= Slots; ++i)
            velden << "SpelerNummer" + QString::number(i) << "SpelerGame" + QString::number(i)
                   << "SpelerHcp" + QString::number(i);
        // A fixed order, so that of two equal games it is always the earlier one that stays.
        return ("SELECT " + velden.join(", ") + " FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ?" +
                (totEnMet ? " AND Speelronde >= 1 AND Speelronde <= ?" : "") + " ORDER BY Speelronde, TeamNummer, Game")
            .toUtf8();
    };
    static const QByteArray tot = maken(true);
    static const QByteArray alle = maken(false);
    return totEnMetRonde ? tot.constData() : alle.constData();
}

// A text of nothing but digits, as nearly every stored score is: its value without a detour.
std::optional<int> Cijfers(const QString& tekst)
{
    if (tekst.isEmpty() || tekst.size() > 9)
        return std::nullopt;
    int getal = 0;
    for (const QChar c : tekst) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        getal = getal * 10 + (c.unicode() - u'0');
    }
    return getal;
}

// The value of a stored score, a text field: a numeric value, or a text that reads as a number
// in the user's locale. Nothing for an empty field or any other text (a blind score).
std::optional<double> Getal(const QVariant& veld)
{
    if (veld.isNull())
        return std::nullopt;
    switch (veld.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return veld.toDouble();
    case QMetaType::QString:
        if (const std::optional<int> getal = Cijfers(*static_cast<const QString*>(veld.constData())))
            return *getal;
        if (Getallen::IsGetal(veld.toString()))
            return Getallen::TekstNaarGetal(veld.toString());
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

[[noreturn]] void Ongeldig(const QVariant& waarde, const QString& veld)
{
    throw OngeldigeWaarde(waarde, veld, "Uitslagen");
}

struct Game {
    int spelerNummer = 0;
    int speelronde = 0;
    int game = 0;
    int hcp = 0;

    int Waarde(Sorteervolgorde volgorde) const
    {
        return volgorde == Sorteervolgorde::Scratch ? game : game + hcp;
    }
};

// The counted game of a slot: a member number, a score from 1 to 300 and a handicap that both
// hold a number. A blind score ("B" and the score) holds no number. A slot without a member
// (0 or empty) is passed over; any other value that is no member number of 1 to 99999 stops
// the build, so no game is ever listed under another member.
std::optional<Game> GeteldeGame(const Verbinding::LeesOpdracht& rij, int slot)
{
    const int kolom = EersteSlotKolom + 3 * (slot - 1);

    const int spelerNummer = rij.Geheel(kolom).value_or(0);
    if (spelerNummer == 0)
        return std::nullopt;
    if (spelerNummer < 0 || spelerNummer > Veldwaarde::HoogsteSpelerNummer)
        Ongeldig(rij.Waarde(kolom), "SpelerNummer" + QString::number(slot));

    const std::optional<double> score = Getal(rij.Waarde(kolom + 1));
    if (!score)
        return std::nullopt;
    const std::optional<int> hcp = rij.Geheel(kolom + 2);
    if (!hcp)
        return std::nullopt;
    const int game = Getallen::AfrondenNaarInt(*score);
    if (game <= 0 || game > HoogsteScore)
        return std::nullopt;

    Game gelezen;
    gelezen.spelerNummer = spelerNummer;
    gelezen.speelronde = rij.Geheel(RondeKolom).value_or(0);
    gelezen.game = game;
    gelezen.hcp = *hcp;
    return gelezen;
}

// The sex a member is listed under. It compares without case, as every stored text; a member
// whom Spelers does not know is listed among the women.
QString MV(Verbinding::LeesOpdracht& geslacht, int spelerNummer)
{
    geslacht.Binden(1, spelerNummer);
    const bool man = geslacht.Volgende() && geslacht.Tekst(0).compare(u"M", Qt::CaseInsensitive) == 0;
    return man ? QStringLiteral("M") : QStringLiteral("V");
}

}  // namespace

void Vullen(int leagueNummer, int seizoen, std::optional<int> totEnMetRonde, Sorteervolgorde volgorde)
{
    const QSqlDatabase db = DE1::Hoofd();
    // Each member's best game, in the order the members were met.
    std::vector<Game> beste;
    QHash<int, std::size_t> plek;
    {
        Verbinding::LeesOpdracht rij(db, UitslagenSelect(totEnMetRonde.has_value()), "Uitslagen");
        rij.Binden(1, leagueNummer);
        rij.Binden(2, seizoen);
        if (totEnMetRonde)
            rij.Binden(3, *totEnMetRonde);
        while (rij.Volgende()) {
            for (int slot = 1; slot <= Slots; ++slot) {
                const std::optional<Game> game = GeteldeGame(rij, slot);
                if (!game)
                    continue;
                const auto gevonden = plek.constFind(game->spelerNummer);
                if (gevonden == plek.cend()) {
                    plek.insert(game->spelerNummer, beste.size());
                    beste.push_back(*game);
                } else if (game->Waarde(volgorde) > beste[*gevonden].Waarde(volgorde)) {
                    beste[*gevonden] = *game;
                }
            }
        }
    }

    Transactie transactie(db);
    Verbinding::Uitvoeren(db, "DELETE FROM HGames");
    {
        Verbinding::LeesOpdracht geslacht(db, "SELECT MV FROM Spelers WHERE SpelerNummer = ? LIMIT 1", "Spelers");
        Verbinding::HerhaaldeOpdracht schrijven(
            db, "INSERT INTO HGames (SpelerNummer, MV, Seizoen, LeagueNummer, Speelronde, Game, HCP) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (const Game& game : beste) {
            schrijven.Binden(1, game.spelerNummer);
            schrijven.Binden(2, MV(geslacht, game.spelerNummer));
            schrijven.Binden(3, seizoen);
            schrijven.Binden(4, leagueNummer);
            schrijven.Binden(5, game.speelronde);
            schrijven.Binden(6, game.game);
            schrijven.Binden(7, game.hcp);
            schrijven.Uitvoeren();
        }
    }
    transactie.Bevestigen();
}

namespace {

// The round of a stored row as the list can name it: a whole number from 1 to HoogsteRonde.
std::optional<int> Ronde(const QVariant& veld, const QString& tabel)
{
    if (!Veldwaarde::IsGeheel(veld, tabel, "Speelronde"))
        return std::nullopt;
    const int ronde = *Veldwaarde::Geheel(veld, tabel, "Speelronde");
    return ronde >= 1 && ronde <= HoogsteRonde ? std::optional(ronde) : std::nullopt;
}

QString Weergave(const QVariant& veld)
{
    return veld.isNull() ? QStringLiteral("(leeg)") : "\"" + veld.toString() + "\"";
}

}  // namespace

Speelrondes SpeelrondeRegels()
{
    const QSqlDatabase db = DE1::Hoofd();
    QHash<int, QVariant> data;
    {
        Verbinding::LeesOpdracht schema(
            db, "SELECT Speelronde, Datum FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ?", "BaanSchemas");
        schema.Binden(1, Mod1::WerkLeagueNummer);
        schema.Binden(2, Mod1::WerkSeizoen);
        while (schema.Volgende()) {
            const std::optional<int> ronde = Ronde(schema.Waarde(0), "BaanSchemas");
            if (ronde && !data.contains(*ronde))
                data.insert(*ronde, schema.Waarde(1));
        }
    }

    Speelrondes rondes;
    Verbinding::LeesOpdracht uitslagen(
        db, "SELECT DISTINCT Speelronde FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? ORDER BY Speelronde",
        "Uitslagen");
    uitslagen.Binden(1, Mod1::WerkLeagueNummer);
    uitslagen.Binden(2, Mod1::WerkSeizoen);
    while (uitslagen.Volgende()) {
        const QVariant veld = uitslagen.Waarde(0);
        const std::optional<int> ronde = Ronde(veld, "Uitslagen");
        if (!ronde) {
            rondes.weggelaten << Weergave(veld);
            continue;
        }
        QString regel = Getallen::MetNullen(*ronde, 3);
        if (data.contains(*ronde)) {
            regel += "    ";
            const BaanDatum::Ronde gepland = BaanDatum::Lezen(data.value(*ronde));
            if (gepland.datum.isValid())
                regel += QDateTime(gepland.datum, gepland.tijd.value_or(QTime(0, 0))).toString("dd-MM-yyyy HH:mm");
        }
        rondes.regels << regel;
    }
    return rondes;
}

QString WeggelatenMelding(const QStringList& weggelaten)
{
    return "De uitslagen bevatten speelrondes die geen speelronde van 1 t/m " + QString::number(HoogsteRonde) +
           " zijn. Deze staan niet in de lijst:\n" + weggelaten.join("\n");
}

std::optional<int> Speelronde(const QString& speelrondeRegel)
{
    const QString cijfers = speelrondeRegel.left(3);
    if (cijfers.size() < 3 || !std::all_of(cijfers.begin(), cijfers.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return cijfers.toInt();
}

QString Datum(const QString& speelrondeRegel)
{
    return speelrondeRegel.mid(7, 10);
}

}  // namespace HoogsteGamesTabel
