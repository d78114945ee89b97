/*
 * Builds and writes the three files of a round for the Qubica lanes. QubicaBestandenKlaarzetten
 * reads the league inside MetFoutmelding and lets Weigering refuse rounds the lanes cannot hold.
 * Samenstellen then builds the line-up (one league line, then one team line per occupied lane),
 * the members file and the conversion file. Schrijven hands all three to BestandenGroep as one
 * journaled group. File names carry only a two-character league prefix, so Herstellen has to try
 * every prefix from 00 to 99.
 */
#include "lanes/QubicaLeagueBestanden.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "lanes/Opstelling.h"
#include "lanes/VasteVelden.h"
#include "platform/BestandenGroep.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"


using namespace VasteVelden;

namespace QubicaLeagueBestanden {

namespace {

const QByteArray RegelEinde = "\r\n";
const QString FoutTitel = QStringLiteral("Fout in upload");

// Only roster slots 1 to 10 have a member number on the lanes.
constexpr int LedenPerTeam = 10;

QString Voorvoegsel(int leagueNummer)
{
    return QString::fromLatin1(Nullen(leagueNummer, 2));
}

// The separator goes only between lines: the first line added to an empty file gets no CR LF
// before it.
void Regel(QByteArray& bestand, const QByteArray& regel)
{
    if (!bestand.isEmpty())
        bestand += RegelEinde;
    bestand += regel;
}

// A 254-character line with fields at fixed 1-based positions; the handicap percentage fills both
// 41 and 44. QubicaUitslagen reads the games digit back at 39 and the round at 70.
QByteArray LeagueRegel(const Opstelling::League& league, int ronde)
{
    QByteArray regel = Blanco(254);
    Zetten(regel, 1, "11");
    Zetten(regel, 12, Links(Mod1::WerkLeagueNaam, 22));
    Zetten(regel, 34, Nullen(Mod1::WerkLeagueNummer, 2));
    Zetten(regel, 36, Nullen(league.aantalSpelers, 1));
    Zetten(regel, 37, Nullen(Mod1::AantalBanen, 2));
    Zetten(regel, 39, Nullen(league.aantalGames, 1));
    Zetten(regel, 40, "3");
    Zetten(regel, 41, Nullen(league.hcpPercentage, 3));
    Zetten(regel, 44, Nullen(league.hcpPercentage, 3));
    Zetten(regel, 47, Nullen(league.hcpProcentVan, 3));
    Zetten(regel, 50, Nullen(league.hcpMax, 3));
    Zetten(regel, 70, Nullen(ronde, 2));
    return regel;
}

// The player record of roster slot i in a team line.
QByteArray SpelerRecord(int teamNummer, int slot, int spelerNummer, int ronde)
{
    // Only a nonzero player number is looked up; an empty slot still gets a record with a blank
    // name, handicap 000 and its member number.
    const auto lid = spelerNummer != 0 ? Opstelling::LidLezen(spelerNummer) : std::nullopt;
    const auto totalen = lid ? Opstelling::LaatsteTotalen(spelerNummer, ronde) : std::nullopt;
    // 21 + 3 + 4 + 3 = 31 characters per player record.
    return Links(lid ? lid->naam : QString(), 21) + Nullen(totalen ? totalen->handicap : 0, 3) + Blanco(4) +
           QubicaLidNummer(teamNummer, slot);
}

QByteArray TeamRegel(int teamNummer, int baan, int ronde, int aantalSpelers)
{
    // Name 23, team 2 and lane 2 characters; the reading side finds the team at position 24 and
    // the lane at 26.
    QByteArray regel = Links(Mod1::TeamNaamBijNummer(teamNummer), 23) + Nullen(teamNummer, 2) + Nullen(baan, 2);
    const auto team = Opstelling::TeamLezen(teamNummer);
    // A team without roster gets one blank player record with handicap and member number both
    // "000".
    if (!team)
        return regel + Blanco(21) + "000" + Blanco(4) + "000";
    for (int slot = 1; slot <= aantalSpelers; ++slot)
        regel += SpelerRecord(teamNummer, slot, Opstelling::LidNummer(*team, slot), ronde);
    return regel + Blanco(41);
}

// The members of the team on slots 1 to 10 into BMMEMS.FIL and TORL.KDV.
void LedenToevoegen(Bestanden& bestanden, int teamNummer, int ronde)
{
    const auto team = Opstelling::TeamLezen(teamNummer);
    if (!team)
        return;
    // Slot 10 gives member digit 9, since QubicaLidNummer uses slot - 1; empty slots are skipped
    // in both files.
    for (int slot = 1; slot <= LedenPerTeam; ++slot) {
        const int spelerNummer = Opstelling::LidNummer(*team, slot);
        if (spelerNummer == 0)
            continue;
        const QByteArray lidNummer = QubicaLidNummer(teamNummer, slot);
        const auto lid = Opstelling::LidLezen(spelerNummer);
        QByteArray lidRecord = lidNummer + Nullen(teamNummer, 2) + Links(lid ? lid->naam : QString(), 21);
        QByteArray conversieRecord = "S" + lidNummer + Nullen(spelerNummer, 5);
        if (lid) {
            // "V" becomes F and any other value M; without a member record neither the gender nor
            // the average and handicap are appended.
            lidRecord += lid->mv == u"V" ? "F" : "M";
            if (const auto totalen = Opstelling::LaatsteTotalen(spelerNummer, ronde)) {
                // The average is floored. The conversion record gets a handicap only when totals
                // exist; the reading side treats a blank handicap as none.
                lidRecord += Nullen(Getallen::Floor(totalen->gemiddeld), 3) + Nullen(totalen->handicap, 3);
                conversieRecord += Nullen(totalen->handicap, 3);
            } else {
                lidRecord += "000000";
            }
        }
        Regel(bestanden.leden, lidRecord);
        Regel(bestanden.conversie, conversieRecord);
    }
}

QStringList Namen(int leagueNummer)
{
    return {LineUpNaam(leagueNummer), LedenNaam(leagueNummer), ConversieNaam(leagueNummer)};
}

QString JournaalNaam(int leagueNummer)
{
    return Voorvoegsel(leagueNummer) + "TORL.JNL";
}

// Why the round cannot go to the lanes, or nothing: the lanes hold one digit for the number
// of games, and a member number holds only a team's last two digits.
std::optional<QString> Weigering(const Opstelling::League& league, const QList<std::optional<int>>& banen)
{
    // Checked before the teams, so this message wins when both rules fail.
    if (league.aantalGames > 9)
        return QString("De league speelt %1 games per wedstrijd; Qubica kan er ten hoogste 9 aan.")
            .arg(league.aantalGames);
    QList<int> teams;
    for (const auto& team : banen) {
        if (!team)
            continue;
        // Every team is compared with each earlier one: teams 105 and 5 both give "05".
        for (const int eerder : teams) {
            if (eerder % 100 == *team % 100)
                return QString("Team %1 en team %2 eindigen op dezelfde twee cijfers en zouden op de banen "
                               "dezelfde lidnummers krijgen.")
                    .arg(eerder)
                    .arg(*team);
        }
        teams.append(*team);
    }
    return std::nullopt;
}

Bestanden Samenstellen(const Opstelling::League& league, int ronde, const QList<std::optional<int>>& banen)
{
    Bestanden bestanden;
    bestanden.lineUp = LeagueRegel(league, ronde);
    // Lane numbers follow the list index from 1; an empty lane keeps its number but writes no
    // line.
    for (int baan = 1; baan <= banen.size(); ++baan) {
        if (const auto team = banen.at(baan - 1))
            Regel(bestanden.lineUp, TeamRegel(*team, baan, ronde, league.aantalSpelers));
    }
    for (const auto& team : banen) {
        if (team)
            LedenToevoegen(bestanden, *team, ronde);
    }
    return bestanden;
}

}  // namespace

QString LineUpNaam(int leagueNummer)
{
    return Voorvoegsel(leagueNummer) + "BMLNUP.FIL";
}

QString LedenNaam(int leagueNummer)
{
    return Voorvoegsel(leagueNummer) + "BMMEMS.FIL";
}

QString ConversieNaam(int leagueNummer)
{
    return Voorvoegsel(leagueNummer) + "TORL.KDV";
}

QByteArray QubicaLidNummer(int teamNummer, int slot)
{
    // Team 7 in slot 1 gives "070".
    return Nullen(teamNummer, 2) + Nullen(slot - 1, 1);
}

std::optional<Bestanden> Opbouwen(int ronde, const QList<std::optional<int>>& banen)
{
    const auto league = Opstelling::LeagueLezen();
    // An empty result only when the working league cannot be read.
    if (!league)
        return std::nullopt;
    return Samenstellen(*league, ronde, banen);
}

QString Schrijven(const QString& map, int leagueNummer, int ronde, const Bestanden& bestanden)
{
    const QStringList namen = Namen(leagueNummer);
    return BestandenGroep::Schrijven(map, JournaalNaam(leagueNummer), QString("speelronde %1").arg(ronde),
                                     {{namen[0], bestanden.lineUp}, {namen[1], bestanden.leden},
                                      {namen[2], bestanden.conversie}});
}

QString Herstellen(const QString& map)
{
    // The files of every league number end up under its last two digits.
    for (int voorvoegsel = 0; voorvoegsel < 100; ++voorvoegsel) {
        // Stops at the first prefix that fails, leaving higher prefixes unrecovered.
        if (const QString fout = BestandenGroep::Herstellen(map, JournaalNaam(voorvoegsel), Namen(voorvoegsel));
            !fout.isEmpty())
            return fout;
    }
    return QString();
}

bool QubicaBestandenKlaarzetten(const QString& rondeTekst, const QList<std::optional<int>>& banen, const QString& map)
{
    // The round text becomes a number, rounded to an int.
    const int ronde = Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(rondeTekst));
    std::optional<Bestanden> bestanden;
    std::optional<QString> weigering;
    // When MetFoutmelding reports failure, this function returns false without a message of its
    // own.
    const bool gelezen = MetFoutmelding([&] {
        const auto league = Opstelling::LeagueLezen();
        if (!league)
            return;
        weigering = Weigering(*league, banen);
        if (!weigering)
            bestanden = Samenstellen(*league, ronde, banen);
    });
    if (!gelezen)
        return false;
    // A refusal leaves bestanden empty too, so it must be checked before the missing-league case.
    if (weigering) {
        Dialogen::Huidig().Melding(*weigering + "\nDe bestanden voor speelronde " + rondeTekst +
                                       " zijn niet klaargezet.",
                                   Dialogen::Icoon::Waarschuwing, FoutTitel);
        return false;
    }
    // No files and no refusal means LeagueLezen found no league.
    if (!bestanden) {
        Dialogen::Huidig().Melding("League niet gevonden.", Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    // The names use the working league number.
    if (const QString fout = Schrijven(map, Mod1::WerkLeagueNummer, ronde, *bestanden); !fout.isEmpty()) {
        Dialogen::Huidig().Melding("De bestanden voor speelronde " + rondeTekst + " zijn niet klaargezet.\n" + fout,
                                   Dialogen::Icoon::Kritiek, FoutTitel);
        return false;
    }
    return true;
}

}  // namespace QubicaLeagueBestanden
