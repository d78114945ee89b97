/*
 * Tests how Standen builds and reads the standings, against the hand-made season of
 * StandenOmgeving and against a generated centre. Each fixture test first stores league rules,
 * through Seizoen or LeagueRegels. Opbouwen then fills the StandenLijst scratch tables and returns
 * the minimum, the sort order and a fill number. LijstenLezen reads the lists back with that
 * minimum and order. The minimum test needs no database and runs without the fixture.
 */
#include "StandenOmgeving.h"

#include "centrum/CentrumDatabase.h"
#include "data/DE1.h"

#include <QSqlQuery>

using Standen::SpelerStand;
using Standen::TeamStand;

namespace {

class StandenTest : public StandenOmgeving {
protected:
    Standen::Lijsten Lijsten(const Standen::Opbouw& opbouw)
    {
        // Reads with the minimum and sort order the build settled on, so each list is split and
        // ordered by the same rules that filled the tables.
        return Standen::LijstenLezen(4, 2012, opbouw.minimumAantalGames, opbouw.sorteervolgorde);
    }
};

TEST(StandenMinimum, GrootsteVanMinimumEnAandeel)
{
    struct Geval {
        int minimum, procent;
        // The highest AantalGamesTotaal among the rows; the percentage is taken of this number.
        std::optional<int> hoogste;
        int verwacht;
    };
    // The result is the larger of the minimum and the rounded share, with halves rounded to the
    // even number.
    const Geval gevallen[] = {
        {0, 50, 15, 8},           // 7.5 rounds to the even 8
        {0, 50, 25, 12},          // 12.5 rounds to the even 12
        {10, 50, 15, 10},         // a share of 7.5 stays below the minimum
        {10, 0, 40, 10},          // no percentage
        {6, 50, std::nullopt, 6}, // no rows: the percentage plays no part
        {6, 50, 13, 6},           // 6.5 is more than 6 but rounds to 6
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Standen::MinimumAantalGames(g.minimum, g.procent, g.hoogste), g.verwacht)
            << g.minimum << " " << g.procent << " " << g.hoogste.value_or(-1);
}

TEST_F(StandenTest, HandmatigUitgewerkteStandNaRondeTwee)
{
    Seizoen();
    const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 2, 0);
    EXPECT_EQ(opbouw.minimumAantalGames, 6);
    EXPECT_EQ(opbouw.sorteervolgorde, 0);

    // Minimum 6: Jan (9 games) and Kees (6) are ranked, by average 176.67 before 167.5; 107 and
    // 102 (3 games each) go below, with 180 before 170.
    const Standen::Lijsten l = Lijsten(opbouw);
    // Jan's latest row up to round 2, with the handicap computed after it.
    const SpelerStand jan{101, 2, 3, 600, 2.5f, 9, 1590, 4.5f, 1590.0 / 9, 15, "Jan Jansen"};
    ASSERT_EQ(l.heren.size(), 2);
    EXPECT_EQ(l.heren[0], jan);
    // Exactly at the minimum: ranked.
    EXPECT_EQ(l.heren[1], (SpelerStand{103, 2, 3, 525, 2, 6, 1005, 3, 167.5, 28, "Kees Klaassen"}));
    // Below the minimum: a starting standing only (round 0), and a round-1 row of a player who
    // did not bowl in round 2.
    ASSERT_EQ(l.herenOnderMinimum.size(), 2);
    // A round-0 row counts as long as it is the player's latest row at or before the round.
    EXPECT_EQ(l.herenOnderMinimum[0], (SpelerStand{107, 0, 3, 540, 0, 3, 540, 0, 180, 12, "Alleen Begin"}));
    EXPECT_EQ(l.herenOnderMinimum[1], (SpelerStand{102, 1, 3, 510, 1, 3, 510, 1, 170, 30, "Piet Pietersen"}));
    EXPECT_EQ(Nummers(l.dames), QList<int>{201});
    EXPECT_EQ(Nummers(l.damesOnderMinimum), QList<int>{202});
    EXPECT_EQ(l.dames[0].naam, "Anna de Vries");

    // Equal points: more pins first; equal in both: team number.
    EXPECT_EQ(Nummers(l.teams), (QList<int>{2, 1, 4}));
    EXPECT_EQ(l.teams[0], (TeamStand{2, 2, 12, 2150, 5.5f, 24, 4200, 11, "Strike"}));
    EXPECT_EQ(l.teams[1].speelronde, 2);

    // What the scratch tables hold: nobody left out is in them.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren").toInt(), 4);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstDames").toInt(), 2);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstTeams").toInt(), 3);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren WHERE SpelerNummer IN (104, 105, 106)").toInt(), 0);
}

TEST_F(StandenTest, RijenNaDeRondeTellenNiet)
{
    Seizoen();
    // For round 3 Jan's round-3 row is the latest, so his running total is 12 games.
    const Standen::Lijsten l = Lijsten(Standen::Opbouwen(4, 2012, 3, 0));
    ASSERT_FALSE(l.heren.isEmpty());
    EXPECT_EQ(l.heren[0].speelronde, 3);
    EXPECT_EQ(l.heren[0].aantalGamesTotaal, 12);

    // Only 107 and 101 have round-0 rows, each with 3 games, below the minimum of 6. So no man is
    // ranked, and 107 (180) comes before 101 (150). No team has a round-0 row.
    const Standen::Lijsten eerste = Lijsten(Standen::Opbouwen(4, 2012, 0, 0));
    EXPECT_TRUE(eerste.heren.isEmpty());
    EXPECT_EQ(Nummers(eerste.herenOnderMinimum), (QList<int>{107, 101}));
    EXPECT_TRUE(eerste.teams.isEmpty());
}

TEST_F(StandenTest, GemiddeldPlusHandicapBijSorteervolgordeEen)
{
    // The league row stores sort order 1 and Opbouwen, given 0, still reports 1, so the league's
    // value wins over the argument.
    Seizoen(6, 0, 1);
    const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 2, 0);
    EXPECT_EQ(opbouw.sorteervolgorde, 1);
    const Standen::Lijsten l = Lijsten(opbouw);
    // 167.5 + 28 = 195.5 above 176.67 + 15 = 191.67; below: 170 + 30 = 200 above 180 + 12 = 192.
    EXPECT_EQ(Nummers(l.heren), (QList<int>{103, 101}));
    EXPECT_EQ(Nummers(l.herenOnderMinimum), (QList<int>{102, 107}));
    // Sort mode 2 is by average alone.
    EXPECT_EQ(Nummers(Standen::LijstenLezen(4, 2012, 6, 2).heren), (QList<int>{101, 103}));
}

TEST_F(StandenTest, GelijkeSleutelsOpNummer)
{
    // Minimum 0 and sort order 1. The identical rows are inserted as 305, 301, 303, so the number
    // order cannot come from the order of insertion.
    LeagueRegels(0, 0, 1);
    for (int nummer : {305, 301, 303}) {
        SpelerToevoegen(nummer, "Speler", QString::number(nummer));
        SpelerTotaal(nummer, {1, 3, 540, 0, 3, 540, 0, 180, 10});
    }
    // Equal in every key of either sort mode: consecutive places by member number.
    const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 1, 0);
    EXPECT_EQ(Nummers(Lijsten(opbouw).heren), (QList<int>{301, 303, 305}));
    // Read with sort order 0, the tie is broken by number too.
    EXPECT_EQ(Nummers(Standen::LijstenLezen(4, 2012, 0, 0).heren), (QList<int>{301, 303, 305}));
}

TEST_F(StandenTest, PercentageVanHoogsteAantalGamesVanIedereSpeler)
{
    // The 30 games of member 104 (sex "m", in no list) set the share: 50% of 30 = 15.
    Seizoen(6, 50, 0);
    const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 2, 0);
    // 15 is above the league's 6, and no man or woman in a list has more than 9 games, so everyone
    // falls below. The order by average is 180, 176.67, 170, 167.5, then 150, 140.
    EXPECT_EQ(opbouw.minimumAantalGames, 15);
    const Standen::Lijsten l = Lijsten(opbouw);
    EXPECT_TRUE(l.heren.isEmpty());
    EXPECT_EQ(Nummers(l.herenOnderMinimum), (QList<int>{107, 101, 102, 103}));
    EXPECT_EQ(Nummers(l.damesOnderMinimum), (QList<int>{201, 202}));
}

TEST_F(StandenTest, ZonderLeagueRijMinimumNulEnSorteervolgordeBlijft)
{
    Seizoen();
    Sql("DELETE FROM Leagues");
    // With no league row the minimum is 0 and the sort order passed in, 1, is kept.
    const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 2, 1);
    EXPECT_EQ(opbouw.minimumAantalGames, 0);
    EXPECT_EQ(opbouw.sorteervolgorde, 1);
    const Standen::Lijsten l = Lijsten(opbouw);
    // All four men, 101, 103, 107 and 102, are ranked under a minimum of 0.
    EXPECT_EQ(l.heren.size(), 4);
    EXPECT_TRUE(l.herenOnderMinimum.isEmpty());
    EXPECT_TRUE(l.damesOnderMinimum.isEmpty());
}

TEST_F(StandenTest, LeegVeldInDeRegelsTeltAlsGeenGetal)
{
    // An empty minimum and a text percentage both count as no number, so the minimum is 0. The
    // empty sort order falls back to the argument.
    Seizoen(QVariant(), "abc", QVariant());
    const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 2, 1);
    EXPECT_EQ(opbouw.minimumAantalGames, 0);
    EXPECT_EQ(opbouw.sorteervolgorde, 1);
}

TEST_F(StandenTest, ElkeVullingKrijgtEenNieuwNummerEnVervangtDeVorige)
{
    Seizoen();
    const Standen::Opbouw eerste = Standen::Opbouwen(4, 2012, 2, 0);
    EXPECT_EQ(Standen::LaatsteVulling(), eerste.vulling);
    const Standen::Opbouw tweede = Standen::Opbouwen(4, 2012, 1, 0);
    // Each build takes a higher fill number than the one before it.
    EXPECT_GT(tweede.vulling, eerste.vulling);
    // The build for round 1 replaced every row of the round-2 build.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren WHERE Speelronde = 2").toInt(), 0);
}

TEST_F(StandenTest, OngeldigeWaardeStoptZonderDeTabellenTeWijzigen)
{
    Seizoen();
    Standen::Opbouwen(4, 2012, 2, 0);
    // Text where a number is required makes the next build fail.
    Sql("UPDATE SpelerTotalen SET AantalGamesTotaal = 'veel' WHERE SpelerNummer = 103 AND Speelronde = 2");
    try {
        Standen::Opbouwen(4, 2012, 2, 0);
        FAIL() << "no error";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.Tekst(), "De waarde veel in het veld AantalGamesTotaal van tabel SpelerTotalen is ongeldig.");
    }
    // The failed build left the first fill in place, with Kees's 6 games after round 2.
    EXPECT_EQ(Waarde("SELECT AantalGamesTotaal FROM StandenLijstHeren WHERE SpelerNummer = 103").toInt(), 6);
}

// The generated centre: every list against a computation of its own in SQL, by window functions.
TEST_F(StandenTest, CentrumDatabaseTegenEigenBerekening)
{
    const QList<CentrumDatabase::Wedstrijd> wedstrijden = CentrumDatabase::Maken({2020, 1, 1, 8, 10, 4242});
    ASSERT_FALSE(wedstrijden.isEmpty());
    const int league = wedstrijden.first().league;
    // League and season are taken from the first generated match.
    const int seizoen = wedstrijden.first().seizoen;
    // Sets minimum 8, no percentage and sort order 1 on every league row, which the query's ORDER
    // BY mirrors: average plus handicap, then average, then number.
    Sql("UPDATE Leagues SET MinAantalGames = 8, ProcentMinAantalGames = 0, SLSorteerVolgorde = 1");

    for (int ronde : {3, 10}) {
        SCOPED_TRACE(ronde);
        const Standen::Opbouw opbouw = Standen::Opbouwen(league, seizoen, ronde, 0);
        const Standen::Lijsten l = Standen::LijstenLezen(league, seizoen, opbouw.minimumAantalGames, 1);
        // Computes the expected list on its own. ROW_NUMBER keeps each player's latest row up to
        // the round that has pins. The join on Spelers picks the sex with binary collation, and
        // the filter compares the games with the minimum.
        const auto verwacht = [&](const QString& mv, const QString& filter) {
            QSqlQuery q(DE1::Hoofd());
            q.prepare("WITH laatste AS (SELECT t.*, ROW_NUMBER() OVER (PARTITION BY SpelerNummer ORDER BY Speelronde "
                      "DESC) AS n FROM SpelerTotalen t WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde <= ? "
                      "AND PinfallTotaal > 0) SELECT l.SpelerNummer FROM laatste l JOIN Spelers s ON "
                      "s.SpelerNummer = l.SpelerNummer WHERE l.n = 1 AND s.MV = ? COLLATE BINARY AND "
                      "l.AantalGamesTotaal "
                      + filter
                      + " ? ORDER BY l.Gemiddeld + l.BerekendeHandicap DESC, l.Gemiddeld DESC, l.SpelerNummer");
            // Bound in placeholder order: league, season, round, sex, minimum.
            for (const QVariant& w : QVariantList{league, seizoen, ronde, mv, opbouw.minimumAantalGames})
                q.addBindValue(w);
            EXPECT_TRUE(q.exec());
            QList<int> nummers;
            while (q.next())
                nummers << q.value(0).toInt();
            return nummers;
        };
        EXPECT_EQ(Nummers(l.heren), verwacht("M", ">="));
        EXPECT_EQ(Nummers(l.herenOnderMinimum), verwacht("M", "<"));
        EXPECT_EQ(Nummers(l.dames), verwacht("V", ">="));
        EXPECT_EQ(Nummers(l.damesOnderMinimum), verwacht("V", "<"));
        EXPECT_FALSE(l.heren.isEmpty());
        EXPECT_EQ(l.teams.size(), 8);
    }
}

}  // namespace
