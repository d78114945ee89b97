/*
 * Tests that the generated centre database fills the tables the program reads, that matches
 * recalculated and saved by the program leave their round's rows unchanged, and that a seed fixes
 * the whole database. The fixture builds one season on 14 lanes with CentrumDatabase::Maken, which
 * returns the matches it generated. Tests pick matches from that list, take a row snapshot with
 * Opgeslagen, then fill the grids, calculate and save, in that order. A second snapshot is
 * compared with Verschil. Tabel writes each value together with its stored type, so a change of
 * type alone shows up as a difference.
 */
#include "TestOmgeving.h"

#include "centrum/CentrumDatabase.h"
#include "platform/GridModel.h"
#include "results/Berekening.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "results/Wedstrijdkeuze.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

using CentrumDatabase::Wedstrijd;

namespace {

// Every row of a table in key order, each value with its stored type (187 differs from '187').
QStringList Tabel(const QString& tabel, const QString& volgorde = "rowid", const QString& waar = "1")
{
    // Table, filter and order are pasted into the SQL text as given, so each argument must be a
    // valid SQL fragment; the default filter 1 keeps every row.
    QSqlQuery query(DE1::Hoofd());
    query.exec(QString("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(tabel, waar, volgorde));
    QStringList rijen;
    while (query.next()) {
        QStringList velden;
        // Each field becomes name=value/type, the type name coming from the QVariant the driver
        // returned, so a row is one string that equals another only if both values and types
        // match.
        for (int i = 0; i < query.record().count(); ++i)
            velden << query.record().fieldName(i) + "=" + query.value(i).toString() + "/"
                          + query.value(i).metaType().name();
        rijen << velden.join(" ");
    }
    return rijen;
}

// Snapshot of the three result tables as row lists; the defaulted == compares all three lists
// element by element.
struct Stand {
    QStringList uitslagen, spelers, teams;
    bool operator==(const Stand&) const = default;
};

// The stored results, or those of one round of a league when a match is given.
Stand Opgeslagen(const Wedstrijd* van = nullptr)
{
    // Without a match the filter 1 keeps every row; with one it keeps the rows of that league,
    // season and round, e.g. league 3, season 2020, round 5.
    const QString waar = van ? QString("LeagueNummer = %1 AND Seizoen = %2 AND Speelronde = %3")
                                   .arg(van->league)
                                   .arg(van->seizoen)
                                   .arg(van->ronde)
                             : "1";
    // Each table is ordered by its own key columns rather than rowid, so a save that rewrites rows
    // in another order yields the same lists.
    return {Tabel("Uitslagen", "LeagueNummer, Seizoen, Speelronde, TeamNummer, Game", waar),
            Tabel("SpelerTotalen", "LeagueNummer, Seizoen, Speelronde, SpelerNummer", waar),
            Tabel("TeamTotalen", "LeagueNummer, Seizoen, Speelronde, TeamNummer", waar)};
}

// The rows only one of the two holds, one a line, marked - (before) and + (after).
std::string Verschil(const QStringList& voor, const QStringList& na)
{
    // Sets make the comparison ignore order; a row repeated a different number of times on each
    // side yields no line. E.g. voor {x, y} and na {y, z} give "- x" and "+ z"; identical contents
    // give an empty string.
    const QSet<QString> a(voor.begin(), voor.end()), b(na.begin(), na.end());
    QStringList verschil;
    for (const QString& rij : voor)
        if (!b.contains(rij))
            verschil << "- " + rij;
    for (const QString& rij : na)
        if (!a.contains(rij))
            verschil << "+ " + rij;
    return verschil.join("\n").toStdString();
}

// Checks one game's score of a row against the Blind marker; game defaults to the first.
bool IsBlind(const CentrumDatabase::Regel& r, int game = 0) { return r.scores[game] == CentrumDatabase::Blind; }

// True when every score of every row on a side is Blind, which the tests treat as a team that
// stayed away; an empty side also gives true.
bool AllesBlind(const QList<CentrumDatabase::Regel>& zijde)
{
    return std::all_of(zijde.begin(), zijde.end(), [](const auto& r) {
        return std::all_of(r.scores.begin(), r.scores.end(), [](int s) { return s == CentrumDatabase::Blind; });
    });
}

// A side that is entirely blind is skipped, so a team that stayed away cannot satisfy a
// requirement such as IsBlind by itself.
bool ErIs(const Wedstrijd& w, const std::function<bool(const CentrumDatabase::Regel&)>& eis)
{
    for (const auto* zijde : {&w.links, &w.rechts})
        if (!AllesBlind(*zijde) && std::any_of(zijde->begin(), zijde->end(), eis))
            return true;
    return false;
}

}  // namespace

// One season of six leagues, eight rounds: the size the tests can afford.
class CentrumDatabaseTest : public TestOmgeving {
protected:
    // 14 lanes go with the 14 teams per league and seven matches a round that the tests count.
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::AantalBanen = 14;
        omvang.eersteSeizoen = 2020;
        omvang.seizoenen = 1;
        omvang.rondes = 8;
        wedstrijden = CentrumDatabase::Maken(omvang);
    }

    // Runs a one-value query and reads it as an integer, 0 when the value is not numeric.
    int Aantal(const QString& sql) { return Waarde(sql).toInt(); }

    CentrumDatabase::Omvang omvang;
    QList<Wedstrijd> wedstrijden;
};

TEST_F(CentrumDatabaseTest, VultDeTabellenDieHetProgrammaLeest)
{
    // 6 leagues × 8 rounds × 7 matches = 336 matches.
    ASSERT_EQ(wedstrijden.size(), 6 * 8 * 7);
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM Leagues WHERE Seizoen = 2020 AND AantalSpelers = 4 AND AantalGames = 3"), 6);
    // Every handicap and blind rule of the program is in use somewhere.
    EXPECT_EQ(Aantal("SELECT COUNT(DISTINCT BlindRegelIndividueel) FROM Leagues"), 3);
    EXPECT_EQ(Aantal("SELECT COUNT(DISTINCT BlindRegelTeam) FROM Leagues"), 3);
    // Five of the six leagues use both a handicap percentage and a maximum.
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM Leagues WHERE HcpPercentage > 0 AND HcpMax > 0"), 5);

    // Teams of four members who exist, no member twice in a league.
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM Teams WHERE SpelerNummer4 > 0 AND SpelerNummer5 = 0"), 6 * 14);
    // Joins each team to the players in its four slots; 6 × 14 × 4 = 336 holds only if every slot
    // names an existing player.
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM Teams t JOIN Spelers s ON s.SpelerNummer IN "
                     "(t.SpelerNummer1, t.SpelerNummer2, t.SpelerNummer3, t.SpelerNummer4)"),
              6 * 14 * 4);
    // Counting distinct league and player pairs gives the same 336, so no player fills two slots
    // in one league.
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM (SELECT DISTINCT t.LeagueNummer, s.SpelerNummer FROM Teams t "
                     "JOIN Spelers s ON s.SpelerNummer IN (t.SpelerNummer1, t.SpelerNummer2, t.SpelerNummer3, "
                     "t.SpelerNummer4))"),
              6 * 14 * 4);
    EXPECT_GT(Aantal("SELECT COUNT(*) FROM Spelers WHERE MV = 'V'"), 50);
    EXPECT_GT(Aantal("SELECT COUNT(*) FROM Spelers WHERE MV = 'M'"), 50);

    // The results form finds every round with its date and time, and seven matches in each.
    Mod1::WerkLeagueNummer = 3;
    Mod1::WerkSeizoen = 2020;
    const QStringList rondes = Wedstrijdkeuze::SpeelrondeRegels();
    ASSERT_EQ(rondes.size(), 8);
    // Each line is a three-digit round, a date and a time; the first and last rounds fix the span
    // of the season.
    EXPECT_EQ(rondes.first(), "001 02-09-2020 20:00");
    EXPECT_EQ(rondes.last(), "008 21-10-2020 20:00");
    for (int ronde = 1; ronde <= 8; ++ronde) {
        const QStringList regels = Wedstrijdkeuze::WedstrijdRegels(ronde);
        ASSERT_EQ(regels.size(), 7);
        QSet<int> teams;
        for (const QString& regel : regels)
            teams << *Wedstrijdkeuze::LinkerTeam(regel) << *Wedstrijdkeuze::RechterTeam(regel);
        // Seven matches naming 14 distinct teams means every team plays exactly once in the round.
        EXPECT_EQ(teams.size(), 14) << ronde;
    }

    // Every game of every team stored; starting standings in round 0.
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM Uitslagen"), 6 * 8 * 14 * 3);
    // More than half of the 336 team members have round-0 totals.
    EXPECT_GT(Aantal("SELECT COUNT(*) FROM SpelerTotalen WHERE Speelronde = 0"), 6 * 14 * 4 / 2);
    // 2 × 14 = 28 starting team totals.
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM TeamTotalen WHERE Speelronde = 0"), 2 * 14);
    // Blind games, substitutes, and once a league a team that stayed away (no team totals).
    EXPECT_GT(Aantal("SELECT COUNT(*) FROM Uitslagen WHERE SpelerGame1 LIKE 'B%'"), 10);
    EXPECT_GT(Aantal("SELECT COUNT(*) FROM Uitslagen u JOIN Teams t USING (LeagueNummer, Seizoen, TeamNummer) "
                     "WHERE u.SpelerNummer1 NOT IN (t.SpelerNummer1, t.SpelerNummer2, t.SpelerNummer3, t.SpelerNummer4)"),
              0);
    // One team per league has no totals: 6 × 8 × 14 − 6 = 666 rows.
    EXPECT_EQ(Aantal("SELECT COUNT(*) FROM TeamTotalen WHERE Speelronde > 0"), 6 * 8 * 14 - 6);
}

// Matches of the generated database, calculated and saved again by the program from the same
// input, leave every stored row of their round as it was: value and type. (The save touches no
// other round.)
TEST_F(CentrumDatabaseTest, SteekproefZoalsHetProgrammaOpslaat)
{
    // league(n) builds a predicate for league number n; the first two kinds tie each blind rule to
    // its league.
    auto league = [](int regel) {
        return [regel](const Wedstrijd& w) { return w.league == regel; };
    };
    const QList<std::pair<const char*, std::function<bool(const Wedstrijd&)>>> soorten{
        {"blind by the player's own average",
         [&](const Wedstrijd& w) { return league(1)(w) && ErIs(w, [](const auto& r) { return IsBlind(r); }); }},
        {"blind by the team's game average",
         [&](const Wedstrijd& w) { return league(2)(w) && ErIs(w, [](const auto& r) { return IsBlind(r); }); }},
        {"an absent player's empty row", [](const Wedstrijd& w) {
             // An absent player's row has GeenScore in its first game.
             return ErIs(w, [](const auto& r) { return r.scores[0] == CentrumDatabase::GeenScore; });
         }},
        {"a substitute", [](const Wedstrijd& w) { return ErIs(w, [](const auto& r) { return r.speler != r.geladen; }); }},
        {"a late player", [](const Wedstrijd& w) {
             // A late player has a first game below 0 but a second game of 0 or more.
             return ErIs(w, [](const auto& r) { return r.scores[0] < 0 && r.scores[1] >= 0; });
         }},
        {"a team that stayed away", [](const Wedstrijd& w) { return AllesBlind(w.links) || AllesBlind(w.rechts); }},
        {"the last round", [](const Wedstrijd& w) { return w.ronde == 8 && w.league == 6; }},
    };

    // Each kind takes the first generated match that fits; if none fits, the ASSERT ends the whole
    // test.
    for (const auto& [soort, past] : soorten) {
        SCOPED_TRACE(soort);
        const auto gevonden = std::find_if(wedstrijden.begin(), wedstrijden.end(), past);
        ASSERT_NE(gevonden, wedstrijden.end());
        const Wedstrijd& w = *gevonden;
        const Stand voor = Opgeslagen(&w);
        // A round without stored rows would make the comparison below pass trivially.
        ASSERT_FALSE(voor.uitslagen.isEmpty());

        // The match's league becomes the working league before the grids are filled, calculated
        // and saved.
        CentrumDatabase::WerkLeagueKiezen(w);
        GridModel modelLinks, modelRechts;
        UitslagenGrid links(modelLinks), rechts(modelRechts);
        CentrumDatabase::GridsVullen(w, links, rechts);
        ASSERT_TRUE(Berekening::Berekenen(links, rechts, CentrumDatabase::BerekeningVan(w)).voltooid);
        ASSERT_TRUE(UitslagOpslag::WedstrijdOpslaan(links, rechts, CentrumDatabase::OpslagVan(w)));
        // The calculation and save must raise no dialog message.
        EXPECT_TRUE(dialogen.berichten.isEmpty());

        const Stand na = Opgeslagen(&w);
        // An empty string means no row of the round was added, removed or changed; the trace shows
        // the round and left team.
        EXPECT_EQ(Verschil(voor.uitslagen, na.uitslagen), "") << w.ronde << " " << w.teamLinks;
        EXPECT_EQ(Verschil(voor.spelers, na.spelers), "") << w.ronde << " " << w.teamLinks;
        EXPECT_EQ(Verschil(voor.teams, na.teams), "") << w.ronde << " " << w.teamLinks;
    }
}

// The same size and seed give the same database; another seed another one.
class CentrumZaadTest : public TestOmgeving {};

TEST_F(CentrumZaadTest, ZelfdeZaadZelfdeDatabase)
{
    int databases = 0;
    // Each build closes the connection and creates a fresh file; the counter keeps names apart,
    // e.g. the first build with seed 7 writes Data/centrum7.mdb1.
    auto maken = [&](unsigned zaad) {
        DE1::Sluiten();
        const QString pad = map.filePath(QString("Data/centrum%1.mdb").arg(zaad) + QString::number(++databases));
        Aanmaken::HoofdDatabase(pad);
        DE1::Connection1Openen(pad);
        // The size fields follow Omvang's declaration order, with the seed last.
        CentrumDatabase::Maken({2020, 2, 2, 4, 3, zaad});
        QStringList alles;
        for (const QString tabel : {"Leagues", "Teams", "Spelers", "BaanSchemas"})
            alles += Tabel(tabel);
        const Stand stand = Opgeslagen();
        return alles + stand.uitslagen + stand.spelers + stand.teams;
    };
    const QStringList eerste = maken(7);
    // A second build with seed 7 must equal the first, value and type alike.
    EXPECT_EQ(maken(7), eerste);
    // Seed 8 must change at least one row.
    EXPECT_NE(maken(8), eerste);
}
