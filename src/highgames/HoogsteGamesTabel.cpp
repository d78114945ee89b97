#include "highgames/HoogsteGamesTabel.h"

#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"

#include <QHash>
#include <QSqlQuery>
#include <limits>
#include <vector>

namespace HoogsteGamesTabel {

namespace {

constexpr int Slots = 8;

// Columns of the read: the round's key, then per slot the member, the score and the handicap.
constexpr int SeizoenKolom = 0;
constexpr int LeagueKolom = 1;
constexpr int RondeKolom = 2;
constexpr int EersteSlotKolom = 3;

QString UitslagenSelect(bool totEnMetRonde)
{
    QStringList velden{"Seizoen", "LeagueNummer", "Speelronde"};
    for (int i = 1; i <= Slots; ++i)
        velden << "SpelerNummer" + QString::number(i) << "SpelerGame" + QString::number(i)
               << "SpelerHcp" + QString::number(i);
    // A fixed order, so that of two equal games it is always the earlier one that stays.
    return "SELECT " + velden.join(", ") + " FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ?" +
           (totEnMetRonde ? " AND Speelronde >= 1 AND Speelronde <= ?" : "") + " ORDER BY Speelronde, TeamNummer, Game";
}

// The value of a stored field that holds a number: a numeric value, or a text that reads as
// one in the user's locale. Nothing for an empty field or any other text.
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
    int seizoen = 0;
    int leagueNummer = 0;
    int speelronde = 0;
    int game = 0;
    int hcp = 0;

    int Waarde(Sorteervolgorde volgorde) const
    {
        return volgorde == Sorteervolgorde::Scratch ? game : game + hcp;
    }
};

// The counted game of a slot: a member number above 0, a score from 1 to 300 and a handicap
// that both hold a number. A blind score ("B" and the score) holds no number.
std::optional<Game> GeteldeGame(const QSqlQuery& rij, int slot)
{
    const int kolom = EersteSlotKolom + 3 * (slot - 1);
    const QString nr = QString::number(slot);

    const QVariant nummerVeld = rij.value(kolom);
    const qlonglong spelerNummer = nummerVeld.toLongLong();
    if (spelerNummer <= 0)
        return std::nullopt;
    if (spelerNummer > std::numeric_limits<int>::max())
        Ongeldig(nummerVeld, "SpelerNummer" + nr);

    const std::optional<double> score = Getal(rij.value(kolom + 1));
    const QVariant hcpVeld = rij.value(kolom + 2);
    const std::optional<double> hcp = Getal(hcpVeld);
    if (!score || !hcp)
        return std::nullopt;
    const int game = Getallen::AfrondenNaarInt(*score);
    if (game <= 0 || game > HoogsteScore)
        return std::nullopt;
    if (*hcp < std::numeric_limits<qint16>::min() || *hcp > std::numeric_limits<qint16>::max())
        Ongeldig(hcpVeld, "SpelerHcp" + nr);

    Game gelezen;
    gelezen.spelerNummer = static_cast<int>(spelerNummer);
    gelezen.seizoen = rij.value(SeizoenKolom).toInt();
    gelezen.leagueNummer = rij.value(LeagueKolom).toInt();
    gelezen.speelronde = Veldwaarde::Geheel(rij.value(RondeKolom), "Uitslagen", "Speelronde").value_or(0);
    gelezen.game = game;
    gelezen.hcp = Getallen::AfrondenNaarInt(*hcp);
    return gelezen;
}

}  // namespace

void Vullen(int leagueNummer, int seizoen, std::optional<int> totEnMetRonde, Sorteervolgorde volgorde)
{
    // Each member's best game, in the order the members were met.
    std::vector<Game> beste;
    QHash<int, std::size_t> plek;
    {
        QVariantList parameters{leagueNummer, seizoen};
        if (totEnMetRonde)
            parameters << *totEnMetRonde;
        Verbinding::Opdracht lezen(DE1::Hoofd(), UitslagenSelect(totEnMetRonde.has_value()), parameters);
        QSqlQuery& rij = lezen.Query();
        while (rij.next()) {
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

    Transactie transactie(DE1::Hoofd());
    DE1::OpdrachtUitvoeren("comQuery", "DELETE FROM HGames");
    for (const Game& game : beste) {
        // The sex compares without case, as every stored text; a member whom Spelers does not
        // know is listed among the women.
        const bool man = Mod1::GeslachtBijSpelerNummer(game.spelerNummer).compare(u"M", Qt::CaseInsensitive) == 0;
        const QString mv = man ? "M" : "V";
        Verbinding::Uitvoeren(DE1::Hoofd(),
                              "INSERT INTO HGames (SpelerNummer, MV, Seizoen, LeagueNummer, Speelronde, Game, HCP) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)",
                              {game.spelerNummer, mv, game.seizoen, game.leagueNummer, game.speelronde, game.game,
                               game.hcp});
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
    QHash<int, QVariant> data;
    {
        Verbinding::Opdracht schema(DE1::Hoofd(),
                                    "SELECT Speelronde, Datum FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ?",
                                    {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
        while (schema.Query().next()) {
            const std::optional<int> ronde = Ronde(schema.Query().value(0), "BaanSchemas");
            if (ronde && !data.contains(*ronde))
                data.insert(*ronde, schema.Query().value(1));
        }
    }

    Speelrondes rondes;
    Verbinding::Opdracht uitslagen(DE1::Hoofd(),
                                   "SELECT DISTINCT Speelronde FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? "
                                   "ORDER BY Speelronde",
                                   {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    while (uitslagen.Query().next()) {
        const QVariant veld = uitslagen.Query().value(0);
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
