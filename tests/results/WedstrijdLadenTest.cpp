#include "results/UitslagenOmgeving.h"

#include "results/UitslagenGrid.h"
#include "results/WedstrijdLaden.h"
#include "results/Wedstrijdkeuze.h"

namespace {

QStringList Rij(const UitslagenGrid& grid, int rij, int vanaf = 0)
{
    QStringList teksten;
    for (int kolom = vanaf; kolom < grid.Cols(); ++kolom)
        teksten << grid.Tekst(rij, kolom);
    return teksten;
}

QStringList PuntenKolom(const UitslagenGrid& grid)
{
    return {grid.Tekst(grid.IndividuelePuntenRij(), grid.PntTotaalKolom()),
            grid.Tekst(grid.TeamPuntenRij(), grid.PntTotaalKolom()),
            grid.Tekst(grid.EindTotaalRij(), grid.PntTotaalKolom())};
}

const QString Ronde7 = "007 07-10-2012 19:30";

class WedstrijdLadenTest : public UitslagenOmgeving {
protected:
    QString Wedstrijd() const { return Wedstrijdkeuze::WedstrijdRegel(12, "De Keglers", 5, "Strike"); }

    GridModel linksModel;
    GridModel rechtsModel;
    UitslagenGrid links{linksModel};
    UitslagenGrid rechts{rechtsModel};
    WedstrijdLaden laden{links, rechts};
};

}  // namespace

TEST_F(WedstrijdLadenTest, UitOpgeslagenUitslagen)
{
    ASSERT_TRUE(laden.Laden(Ronde7, Wedstrijd()));
    EXPECT_EQ(laden.AantalGames(), 3);
    EXPECT_EQ(laden.AantalSpelers(), 2);
    EXPECT_EQ(laden.HcpMax(), 50);
    EXPECT_EQ(laden.CaptionLinks(), "0012 De Keglers");
    EXPECT_EQ(laden.CaptionRechts(), "0005 Strike");

    // 103 plays in game 2 only and gets a row after the two players of game 1. A player's Hcp is
    // the handicap stored with his scores in this match (20 and 10), not a round row's; 102 bowled
    // blind only, and a blind game holds what the blind rule stored, so his Hcp is the one computed
    // after round 6 (18). A blind score counts with the handicap stored with it: B0 with 20 gives
    // 20 and shows its point, B150 with 20 gives 170.
    ASSERT_EQ(links.Rows(), 9);
    EXPECT_EQ(Rij(links, 2), QStringList({"00101 Jan Jansen", "101", "20", "187", "207", "201", "2", "B0", "20", "201", "1",
                                          "", "", "", "", "187", "227", "3"}));
    EXPECT_EQ(Rij(links, 3), QStringList({"00102 Piet Pietersen", "102", "18", "B150", "170", "202", "0", "", "", "",
                                          "", "", "", "", "", "150", "170", "0"}));
    EXPECT_EQ(Rij(links, 4), QStringList({"00103 Kees Klaassen", "103", "10", "", "", "", "", "160", "170", "", "1,5", "",
                                          "", "", "", "160", "170", "1,5"}));
    EXPECT_EQ(Rij(links, links.TeamgamesRij(), 3),
              QStringList({"337", "377", "", "2", "160", "190", "", "0,5", "", "", "", "", "497", "567", "3"}));
    EXPECT_EQ(PuntenKolom(links), QStringList({"4,5", "5,5", "10"}));

    // Team 5 has no results of round 7: its roster, with the handicap computed after round 6
    // (not this round's stored row), or 0 without any earlier round.
    ASSERT_EQ(rechts.Rows(), 8);
    EXPECT_EQ(Rij(rechts, 2).mid(0, 4), QStringList({"00201 Anna Bakker", "201", "30", ""}));
    EXPECT_EQ(Rij(rechts, 3).mid(0, 4), QStringList({"00202 Els Visser", "202", "0", ""}));
    EXPECT_EQ(Rij(rechts, 2).mid(3).join(""), "");
    EXPECT_EQ(Rij(rechts, rechts.TeamgamesRij(), 3).join(""), "");
    EXPECT_EQ(PuntenKolom(rechts), QStringList({"0", "0", "0"}));
}

TEST_F(WedstrijdLadenTest, VoorDeEersteUitslagUitHetRooster)
{
    Sql("DELETE FROM Uitslagen");
    ASSERT_TRUE(laden.Laden(Ronde7, Wedstrijd()));

    ASSERT_EQ(links.Rows(), 9);
    EXPECT_EQ(Rij(links, 2).mid(0, 3), QStringList({"00101 Jan Jansen", "101", "25"}));
    EXPECT_EQ(Rij(links, 3).mid(0, 3), QStringList({"00102 Piet Pietersen", "102", "18"}));
    EXPECT_EQ(Rij(links, 4).mid(0, 3), QStringList({"00103 Kees Klaassen", "103", "0"}));
    for (int rij = 2; rij <= 4; ++rij)
        EXPECT_EQ(Rij(links, rij, 3).join(""), "") << rij;
    EXPECT_EQ(PuntenKolom(links), QStringList({"0", "0", "0"}));
}

TEST_F(WedstrijdLadenTest, ZonderKeuzeOfZonderTeam)
{
    // Nothing chosen, as when the form opens.
    ASSERT_TRUE(laden.Laden("", ""));
    for (const UitslagenGrid* grid : {&links, &rechts}) {
        EXPECT_EQ(grid->Rows(), 8);
        EXPECT_EQ(grid->Cols(), 18);
        EXPECT_EQ(PuntenKolom(*grid), QStringList({"0", "0", "0"}));
    }
    EXPECT_EQ(laden.CaptionLinks(), "Team Links");
    EXPECT_EQ(laden.CaptionRechts(), "Team Rechts");

    // A match whose even lane is empty: the right side stays as without a choice.
    ASSERT_TRUE(laden.Laden(Ronde7, Wedstrijdkeuze::WedstrijdRegel(12, "De Keglers", 0, "")));
    EXPECT_EQ(links.Tekst(2, 0), "00101 Jan Jansen");
    EXPECT_EQ(rechts.Tekst(2, 0), "");
    EXPECT_EQ(laden.CaptionRechts(), "Team Rechts");

    // Without the league's row the grids stay empty.
    Sql("DELETE FROM Leagues");
    EXPECT_FALSE(laden.Laden(Ronde7, Wedstrijd()));
    EXPECT_EQ(links.Rows(), 3);
    EXPECT_EQ(Rij(links, 2).join(""), "");
    EXPECT_EQ(laden.CaptionLinks(), "Team Links");
}

TEST_F(WedstrijdLadenTest, KeuzeRegels)
{
    using namespace Wedstrijdkeuze;
    EXPECT_EQ(SpeelrondeRegel(7, BaanDatum::Coderen(QDate(2012, 10, 7), QTime(19, 30))), "007 07-10-2012 19:30");
    EXPECT_EQ(SpeelrondeRegel(7, BaanDatum::Coderen(QDate(2012, 10, 7), QTime(0, 0))), "007 07-10-2012 00:00");
    EXPECT_EQ(SpeelrondeRegel(7, BaanDatum::Coderen(QDate(2012, 10, 7), std::nullopt)), "007 07-10-2012 00:00");
    EXPECT_EQ(SpeelrondeRegel(12, QVariant()), "012 ");

    // Lanes 1 (odd only), 4 (even only), 5-6 empty, 7-8 a full pair with a long name; lane 9 lies
    // beyond the centre's 8 lanes.
    TeamToevoegen(1234, "Club met een heel erg lange naam");
    RondeToevoegen(8, QVariant(), {{1, "12"}, {4, "5"}, {7, "1234"}, {8, "12"}, {9, "5"}});
    const QString keglers = "0012 De Keglers             ";
    EXPECT_EQ(WedstrijdRegels(8),
              QStringList({keglers + " - ", QString(28, ' ') + " - 0005 Strike                 ",
                           "1234 Club met een heel erg l - " + keglers}));
    EXPECT_EQ(WedstrijdRegels(8)[2].size(), 59);
    EXPECT_EQ(WedstrijdRegels(9), QStringList());
    EXPECT_EQ(SpeelrondeRegels(), QStringList({"007 07-10-2012 19:30", "008 "}));

    struct Geval { QString regel; std::optional<int> links, rechts, ronde; };
    for (const Geval& g : {Geval{keglers + " - 0005 Strike", 12, 5, 1}, Geval{QString(28, ' ') + " - 0005 x", {}, 5, {}},
                           Geval{keglers + " - ", 12, {}, 1}, Geval{"12ab", {}, {}, {}}, Geval{"", {}, {}, {}},
                           Geval{"7 x", {}, {}, {}}, Geval{"-01 ", {}, {}, {}}}) {
        SCOPED_TRACE(g.regel.toStdString());
        EXPECT_EQ(LinkerTeam(g.regel), g.links);
        EXPECT_EQ(RechterTeam(g.regel), g.rechts);
        EXPECT_EQ(Speelronde(g.regel), g.ronde);
    }
}
