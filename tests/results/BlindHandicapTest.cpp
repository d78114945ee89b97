#include "results/OpgeslagenTypenOmgeving.h"

// A blind score's +Hcp is its pins plus the row's handicap, B0 included: as typed, as the blind
// rules write it and as the match opens again from what was stored. An unedited reopen,
// "Berekenen" and "Opslaan" store the match as it was; a handicap typed after the blind, or a
// member put into its row, is followed and stored.
class BlindHandicapTest : public OpgeslagenTypenOmgeving {
protected:
    void SetUp() override
    {
        OpgeslagenTypenOmgeving::SetUp();
        // Handicaps on the opened form: 101 25, 102 18, 201 30, 202 48; 457 16. 101's average
        // before round 7 gives his blind score under rule 1; 202 has none and gets B0.
        Sql("UPDATE SpelerTotalen SET Gemiddeld = 153.9 WHERE SpelerNummer = 101");
        Totalen(202, 6, 0, 48);
        Totalen(457, 6, 0, 16);
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    }

    // The handicap and score stored with the member's game.
    std::pair<int, QString> Opgeslagen(int team, int speler, int game)
    {
        for (int slot = 1; slot <= 2; ++slot) {
            const QString n = QString::number(slot);
            const QVariant hcp = Waarde(
                QString("SELECT SpelerHcp%1 FROM Uitslagen WHERE TeamNummer = ? AND Game = ? AND SpelerNummer%1 = ?").arg(n),
                {team, game, speler});
            if (hcp.isValid())
                return {hcp.toInt(), Waarde(QString("SELECT SpelerGame%1 FROM Uitslagen WHERE TeamNummer = ? AND "
                                                    "Game = ? AND SpelerNummer%1 = ?")
                                                .arg(n),
                                            {team, game, speler})
                                         .toString()};
        }
        return {-1, QString()};
    }

    QString PlusHcp(Grid* grid, int rij, int game) { return grid->TextMatrix(rij, UitslagenGrid::PlusHcpKolom(game)); }

    // The team's points of the game, in the grid's Teamgames row.
    static QString GamePunten(Grid* grid, int game)
    {
        return grid->TextMatrix(grid->Rows() - 3, UitslagenGrid::PntKolom(game));
    }
};

TEST_F(BlindHandicapTest, OngewijzigdOpnieuwOpgeslagenBlijftGelijk)
{
    const struct {
        int regel;
        QString blind;   // typed for 101 in game 2 and for 202 in game 3
        QString links;   // 101's blind score and +Hcp after "Berekenen"
        QString linksHcp;
        QString rechts;  // 202's
        QString rechtsHcp;
    } gevallen[] = {
        {0, "B140", "B140", "165", "B140", "188"},
        {0, "B0", "B0", "25", "B0", "48"},
        // His average before the round, with his handicap; 202 has none: B0 with his handicap.
        {1, "B140", "B153", "178", "B0", "48"},
        {1, "B0", "B153", "178", "B0", "48"},
        // The team's average score and handicap of the game: (250 + 0) / 1 with 18 on the left,
        // 150 with 30 on the right.
        {2, "B140", "B250", "268", "B150", "180"},
        {2, "B0", "B250", "268", "B150", "180"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(QString("regel %1, %2").arg(g.regel).arg(g.blind).toStdString());
        Sql("DELETE FROM Uitslagen");
        Sql("DELETE FROM TeamTotalen");
        Sql("DELETE FROM SpelerTotalen WHERE Speelronde = 7");
        Sql("UPDATE Leagues SET BlindRegelIndividueel = ?", {g.regel});
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        // Game 2 goes to the left team by its blind's +Hcp: 268 beside it against 130 + 148, so
        // under rule 0 B0's 25 decides the game.
        ScoresTypen(scherm->Grid1, 2, {"150", g.blind, "170"});
        ScoresTypen(scherm->Grid1, 3, {"160", "250", "155"});
        ScoresTypen(scherm->Grid2, 2, {"170", "100", "150"});
        ScoresTypen(scherm->Grid2, 3, {"150", "100", g.blind});
        Drukken(scherm->cmdBerekenen);
        ASSERT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(scherm->Grid1->TextMatrix(2, UitslagenGrid::ScratchKolom(2)), g.links);
        EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), g.linksHcp);
        EXPECT_EQ(scherm->Grid2->TextMatrix(3, UitslagenGrid::ScratchKolom(3)), g.rechts);
        EXPECT_EQ(PlusHcp(scherm->Grid2, 3, 3), g.rechtsHcp);
        EXPECT_EQ(GamePunten(scherm->Grid1, 2), "2");
        Drukken(scherm->cmdOpslaan);
        ASSERT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(Opgeslagen(12, 101, 2), std::pair(g.linksHcp.toInt() - g.links.mid(1).toInt(), g.links)) << Wedstrijd();

        // Opened again, the blind shows the +Hcp it was stored with; calculated and saved without
        // an edit, the match is stored as it was.
        const std::string voor = Wedstrijd();
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), g.linksHcp);
        EXPECT_EQ(PlusHcp(scherm->Grid2, 3, 3), g.rechtsHcp);
        EXPECT_EQ(GamePunten(scherm->Grid1, 2), "2");
        BerekenenEnOpslaan();
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(Wedstrijd(), voor) << "voor:\n" << voor;
    }
}

// Without a blind rule a blind follows the row's handicap when the match is calculated: one typed
// after it, in either order, and that of a member put into its row.
TEST_F(BlindHandicapTest, ZonderBlindregelVolgtDeBlindDeHandicapVanDeRij)
{
    // B140, then the Hcp cell 25 -> 20.
    ScoresTypen(scherm->Grid1, 2, {"150", "B140", "170"});
    ScoresTypen(scherm->Grid1, 3, {"160", "160", "155"});
    ScoresTypen(scherm->Grid2, 2, {"170", "160", "150"});
    ScoresTypen(scherm->Grid2, 3, {"150", "175", "B140"});
    ASSERT_EQ(PlusHcp(scherm->Grid1, 2, 2), "165");
    Naar(scherm->Grid1, 2, UitslagenGrid::HcpKolom);
    Typen(scherm->Grid1, {{Qt::Key_Delete}, {Qt::Key_2}, {Qt::Key_0}});
    // 202's row: member 457 put in by F3.
    LidInvoeren(scherm->Grid2, 3);
    ASSERT_TRUE(scherm->Grid2->TextMatrix(3, UitslagenGrid::SpelerKolom).startsWith("00457"));
    ASSERT_EQ(scherm->Grid2->TextMatrix(3, UitslagenGrid::HcpKolom), "16");

    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), "160");
    EXPECT_EQ(PlusHcp(scherm->Grid2, 3, 3), "156");
    EXPECT_EQ(Opgeslagen(12, 101, 2), std::pair(20, QString("B140"))) << Wedstrijd();
    EXPECT_EQ(Opgeslagen(5, 457, 3), std::pair(16, QString("B140"))) << Wedstrijd();
    const std::string getypt = Wedstrijd();

    // The other order: the handicap first, then the blind score.
    Sql("DELETE FROM Uitslagen");
    Sql("DELETE FROM TeamTotalen");
    Sql("DELETE FROM SpelerTotalen WHERE Speelronde = 7");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    Naar(scherm->Grid1, 2, UitslagenGrid::HcpKolom);
    Typen(scherm->Grid1, {{Qt::Key_Delete}, {Qt::Key_2}, {Qt::Key_0}});
    ScoresTypen(scherm->Grid1, 2, {"150", "B140", "170"});
    ScoresTypen(scherm->Grid1, 3, {"160", "160", "155"});
    ScoresTypen(scherm->Grid2, 2, {"170", "160", "150"});
    LidInvoeren(scherm->Grid2, 3);
    ScoresTypen(scherm->Grid2, 3, {"150", "175", "B140"});
    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(Wedstrijd(), getypt);
}

// A blind from the lanes with a handicap of its own (7, where the member's other games hold 10)
// keeps it when the match is calculated and saved without an edit.
TEST_F(BlindHandicapTest, EenBlindVanDeBanenHoudtZijnEigenHandicap)
{
    Uitslag(12, 1, {{101, 10, "180", 201, 0}, {102, 8, "150", 202, 0}}, 0, 0);
    Uitslag(12, 2, {{101, 7, "B150", 201, 0}, {102, 8, "160", 202, 0}}, 0, 0);
    Uitslag(12, 3, {{101, 10, "170", 201, 0}, {102, 8, "170", 202, 0}}, 0, 0);
    for (int game = 1; game <= 3; ++game)
        Uitslag(5, game, {{201, 30, "150", 0, 0}, {202, 0, "160", 0, 0}}, 0, 0);
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(scherm->Grid1->TextMatrix(2, UitslagenGrid::HcpKolom), "10");
    EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), "157");

    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(Opgeslagen(12, 101, 2), std::pair(7, QString("B150"))) << Wedstrijd();
    const std::string voor = Wedstrijd();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    BerekenenEnOpslaan();
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(Wedstrijd(), voor) << "voor:\n" << voor;
}

// A score typed over a blind from the lanes ("B" alone, stored with the lanes' handicap 7, which
// the grid cannot show) is stored with the handicap the calculation added to it: here none.
TEST_F(BlindHandicapTest, EenNieuweScoreGaatMetDeHandicapVanDeBerekening)
{
    Uitslag(12, 1, {{101, 7, "B", 201, 0}, {102, 8, "150", 202, 0}}, 0, 0);
    Uitslag(12, 2, {{101, 7, "180", 201, 0}, {102, 8, "160", 202, 0}}, 0, 0);
    for (int game = 1; game <= 2; ++game)
        Uitslag(5, game, {{201, 30, "150", 0, 0}, {202, 0, "160", 0, 0}}, 0, 0);
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(scherm->Grid1->TextMatrix(2, UitslagenGrid::HcpKolom), "7");
    Naar(scherm->Grid1, 2, UitslagenGrid::HcpKolom);
    Typen(scherm->Grid1, {{Qt::Key_Delete}});
    ScoresTypen(scherm->Grid1, 2, {"177"});

    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(Opgeslagen(12, 101, 1), std::pair(0, QString("177"))) << Wedstrijd();
    EXPECT_EQ(Opgeslagen(12, 101, 2), std::pair(0, QString("180"))) << Wedstrijd();
}

// A blind typed into a stored match follows the row's handicap when the match is calculated, also
// where the row holds its loaded player and Hcp again by the time it is: a correction undone
// leaves the typed blind the row's.
TEST_F(BlindHandicapTest, EenGetypteBlindVolgtDeRijNaEenTeruggedraaideCorrectie)
{
    ScoresTypen(scherm->Grid1, 2, {"150", "160", "170"});
    ScoresTypen(scherm->Grid1, 3, {"160", "160", "155"});
    ScoresTypen(scherm->Grid2, 2, {"170", "160", "150"});
    ScoresTypen(scherm->Grid2, 3, {"150", "175", "160"});
    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(scherm->Grid1->TextMatrix(2, UitslagenGrid::HcpKolom), "25");
    ASSERT_EQ(scherm->Grid1->TextMatrix(3, UitslagenGrid::HcpKolom), "18");

    // 101's Hcp 25 -> 20, B140 over his game 2 (+Hcp 160 as typed), his Hcp back to 25.
    CelTypen(scherm->Grid1, 2, UitslagenGrid::HcpKolom, "20");
    CelTypen(scherm->Grid1, 2, UitslagenGrid::ScratchKolom(2), "B140");
    ASSERT_EQ(PlusHcp(scherm->Grid1, 2, 2), "160");
    CelTypen(scherm->Grid1, 2, UitslagenGrid::HcpKolom, "25");
    // 457 (Hcp 16) put into 102's row, B140 over game 2 (+Hcp 156 as typed), 102 put back.
    LidInvoeren(scherm->Grid1, 3);
    ASSERT_EQ(scherm->Grid1->TextMatrix(3, UitslagenGrid::HcpKolom), "16");
    CelTypen(scherm->Grid1, 3, UitslagenGrid::ScratchKolom(2), "B140");
    ASSERT_EQ(PlusHcp(scherm->Grid1, 3, 2), "156");
    LidInvoeren(scherm->Grid1, 3, 102);
    ASSERT_TRUE(scherm->Grid1->TextMatrix(3, UitslagenGrid::SpelerKolom).startsWith("00102"));
    ASSERT_EQ(scherm->Grid1->TextMatrix(3, UitslagenGrid::HcpKolom), "18");

    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), "165");
    EXPECT_EQ(PlusHcp(scherm->Grid1, 3, 2), "158");
    EXPECT_EQ(Opgeslagen(12, 101, 2), std::pair(25, QString("B140"))) << Wedstrijd();
    EXPECT_EQ(Opgeslagen(12, 102, 2), std::pair(18, QString("B140"))) << Wedstrijd();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), "165");
    EXPECT_EQ(PlusHcp(scherm->Grid1, 3, 2), "158");
}

// A stored blind nobody typed into counts with the +Hcp it was loaded with once its row holds the
// Hcp it was loaded with again, whatever showed in between: the +Hcp a "Berekenen" gave it with
// the Hcp typed over, or a key that types nothing into a Scratch cell (it shows no other +Hcp).
TEST_F(BlindHandicapTest, EenGeladenBlindHoudtZijnGeladenHandicap)
{
    const struct {
        const char* weg;
        std::vector<Toets> toetsen;  // on the blind, with the Hcp typed over; none: "Berekenen"
    } wegen[] = {
        {"Berekenen", {}},
        {"Space", {{Qt::Key_Space}}},
        {"Ctrl+V", {{Qt::Key_V, Qt::ControlModifier}}},
        {"Esc, a letter, F2, Insert and minus",
         {{Qt::Key_Escape}, {Qt::Key_A}, {Qt::Key_F2}, {Qt::Key_Insert}, {Qt::Key_Minus}}},
    };
    for (const auto& w : wegen) {
        SCOPED_TRACE(w.weg);
        Sql("DELETE FROM Uitslagen");
        Sql("DELETE FROM TeamTotalen");
        Uitslag(12, 1, {{101, 25, "150", 201, 0}, {102, 18, "160", 202, 0}}, 0, 0);
        Uitslag(12, 2, {{101, 25, "B140", 201, 0}, {102, 18, "160", 202, 0}}, 0, 0);
        Uitslag(12, 3, {{101, 25, "170", 201, 0}, {102, 18, "155", 202, 0}}, 0, 0);
        for (int game = 1; game <= 3; ++game)
            Uitslag(5, game, {{201, 30, "150", 0, 0}, {202, 48, "160", 0, 0}}, 0, 0);
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        ASSERT_EQ(PlusHcp(scherm->Grid1, 2, 2), "165");

        CelTypen(scherm->Grid1, 2, UitslagenGrid::HcpKolom, "20");
        if (w.toetsen.empty()) {
            Drukken(scherm->cmdBerekenen);
            ASSERT_EQ(PlusHcp(scherm->Grid1, 2, 2), "160");
        } else {
            Naar(scherm->Grid1, 2, UitslagenGrid::ScratchKolom(2));
            Typen(scherm->Grid1, w.toetsen);
            EXPECT_EQ(scherm->Grid1->TextMatrix(2, UitslagenGrid::ScratchKolom(2)), "B140");
            EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), "165");
        }
        CelTypen(scherm->Grid1, 2, UitslagenGrid::HcpKolom, "25");

        BerekenenEnOpslaan();
        ASSERT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(PlusHcp(scherm->Grid1, 2, 2), "165");
        EXPECT_EQ(Opgeslagen(12, 101, 2), std::pair(25, QString("B140"))) << Wedstrijd();
    }
}

// Under blind rule 1 a row without a member whose games are all blind gets B0 with the row's
// handicap; opened again, it shows that handicap, so an unedited "Berekenen" and "Opslaan" store
// the match as it was.
TEST_F(BlindHandicapTest, EenBlindeRijZonderLidHoudtZijnHandicap)
{
    Sql("UPDATE Leagues SET BlindRegelIndividueel = 1");
    Sql("UPDATE Teams SET SpelerNummer2 = 0 WHERE TeamNummer = 5");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(scherm->Grid2->TextMatrix(3, UitslagenGrid::SpelerKolom), "");
    // Game 1: 140 + 25 + 147 + 18 = 330 against 295 + 30 and the blind's 8.
    ScoresTypen(scherm->Grid1, 2, {"140", "150", "150"});
    ScoresTypen(scherm->Grid1, 3, {"147", "150", "150"});
    ScoresTypen(scherm->Grid2, 2, {"295", "150", "150"});
    CelTypen(scherm->Grid2, 3, UitslagenGrid::HcpKolom, "8");
    ScoresTypen(scherm->Grid2, 3, {"B", "B", "B"});
    Drukken(scherm->cmdBerekenen);
    ASSERT_EQ(Meldingen(), Teksten{});
    for (int game = 1; game <= 3; ++game) {
        EXPECT_EQ(scherm->Grid2->TextMatrix(3, UitslagenGrid::ScratchKolom(game)), "B0");
        EXPECT_EQ(PlusHcp(scherm->Grid2, 3, game), "8");
    }
    EXPECT_EQ(GamePunten(scherm->Grid2, 1), "2");
    Drukken(scherm->cmdOpslaan);
    ASSERT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(Waarde("SELECT group_concat(SpelerGame2 || ' ' || SpelerHcp2, ', ') FROM (SELECT * FROM Uitslagen "
                     "WHERE TeamNummer = 5 ORDER BY Game)")
                  .toString(),
              "B0 8, B0 8, B0 8")
        << Wedstrijd();

    const std::string voor = Wedstrijd();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    EXPECT_EQ(scherm->Grid2->TextMatrix(3, UitslagenGrid::HcpKolom), "8");
    BerekenenEnOpslaan();
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(GamePunten(scherm->Grid2, 1), "2");
    EXPECT_EQ(Wedstrijd(), voor) << "voor:\n" << voor;
}
