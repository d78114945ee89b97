/*
 * Tests the totals-per-round view as the team and member screens open it: its header, rows, number
 * formats, the running totals it marks as not adding up, how strictly it reads the number it is
 * given, and what a double-click, Enter or Space on a row leads to. Each test first stores rows
 * through the fixture's SQL helpers, then lets Bekijken click the screen's results button. The
 * dialog hook shows the view and runs the test's checks while the view is still open, so every
 * check inside a lambda runs during that click. Messages and opened dialogs are read back from the
 * fixture's dialogen record.
 */
#include "admin/AdminOmgeving.h"

#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "platform/Grid.h"
#include "results/frmUitslagen.h"
#include "results/frmUitslagenPerSpeelronde.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Collects the texts of one grid row over all its columns, so that a whole row can be compared
// with one QStringList.
QStringList Regel(const Grid& grid, int rij)
{
    QStringList teksten;
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        teksten << grid.TextMatrix(rij, kolom);
    return teksten;
}

// Double-clicks the cell as the platform sends it, on the shown dialog.
void Dubbelklikken(frmUitslagenPerSpeelronde& venster, int rij, int kolom)
{
    // For an existing row the click lands on the centre of that cell; for a row past the end, as
    // on an empty grid, it lands on the fixed viewport point (20, 20). So row 1 of a grid with 0
    // rows still clicks inside the grid.
    Grid& grid = *venster.Grid1;
    const QPoint punt = rij < grid.Rows() ? grid.visualRect(grid.model()->index(rij, kolom)).center() : QPoint(20, 20);
    // The point is in viewport coordinates and is mapped to the dialog, because the event is sent
    // to the dialog's window.
    QTest::mouseDClick(venster.windowHandle(), Qt::LeftButton, {}, grid.viewport()->mapTo(&venster, punt));
}

}  // namespace

// Team 7 "Pinnenjagers" and member 1234 Jan Jansen in league 4 of season 2012.
class UitslagenPerSpeelrondeTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        LeagueToevoegen(4, "Woensdag");
        TeamToevoegen(7, "Pinnenjagers", {1234});
        SpelerToevoegen(1234, "Jan", "Jansen");
    }

    // Stores a TeamTotalen row of team 7 for the given round; waarden fills, in order,
    // AantalGames, Pinfall, Punten, AantalGamesTotaal, PinfallTotaal and PuntenTotaal.
    void TeamTotaal(int ronde, const QVariantList& waarden)
    {
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, ?, 7, ?, ?, ?, ?, ?, ?)",
            QVariantList{ronde} + waarden);
    }

    // Opens the view from the screen's button and hands the shown dialog to the check.
    template <typename Scherm>
    void Bekijken(Scherm* scherm, std::function<void(frmUitslagenPerSpeelronde&)> controle)
    {
        // Stays false if the click shows no dialog of this type, so the EXPECT after the click
        // then fails.
        bool getoond = false;
        dialogen.BijDialoog([&](QDialog& dialoog) {
            auto* venster = qobject_cast<frmUitslagenPerSpeelronde*>(&dialoog);
            EXPECT_NE(venster, nullptr);
            if (venster) {
                // The view is shown and exposed before the checks run, so that cell rectangles,
                // mouse clicks and key clicks act on real geometry.
                venster->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(venster));
                controle(*venster);
                getoond = true;
            }
            // The hook hands back the result the dialog holds once the checks are done.
            return dialoog.result();
        });
        scherm->cmdUitslagen->click();
        EXPECT_TRUE(getoond);
    }

    // Keys as the user types them, to the control of the shown dialog that has the focus.
    static void Toetsen(frmUitslagenPerSpeelronde& venster, const QList<Qt::Key>& toetsen,
                        Qt::KeyboardModifiers met = Qt::NoModifier)
    {
        // The keys go to whatever widget has focus, so the view is made active and focus on Grid1
        // is asserted first. A failing ASSERT only returns from Toetsen.
        QApplication::setActiveWindow(&venster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        ASSERT_EQ(QApplication::focusWidget(), venster.Grid1);
        for (const Qt::Key toets : toetsen)
            QTest::keyClick(QApplication::focusWidget(), toets, met);
    }

    frmTeams* TeamScherm()
    {
        auto* scherm = Openen<frmTeams>("frmTeams");
        // SchermBijwerken loads team 7 onto the screen, so the button opens that team's totals.
        scherm->txtTeamNummer->setText("7");
        scherm->SchermBijwerken();
        return scherm;
    }

    // Team 7 plays team 2 in rounds 1 and 2 and has no match in round 3; team 7 has totals for the
    // given rounds. The results form is open on round 1's match of team 2.
    frmUitslagen* RondesTegenTeam2(std::initializer_list<int> rondes)
    {
        // Round 1 puts team 7 on lane 1 against team 2 on lane 2, and round 2 puts them on lanes 3
        // and 4. Round 3 schedules only team 2.
        Mod1::AantalBanen = 4;
        TeamToevoegen(2, "Strike");
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B1, B2) VALUES (4, 2012, 1, '7', '2')");
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B3, B4) VALUES (4, 2012, 2, '7', '2')");
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B1) VALUES (4, 2012, 3, '2')");
        // The totals grow with the round: round 2 gets {3, 600, 5, 6, 1200, 10}.
        for (int ronde : rondes)
            TeamTotaal(ronde, {3, 600, 5, 3 * ronde, 600 * ronde, 5 * ronde});
        auto* uitslagen = qobject_cast<frmUitslagen*>(hoofd->FormulierTonen("frmUitslagen"));
        // Returns null when the form does not open or cannot show round 1's match of team 2, so
        // callers ASSERT_NE on it.
        return uitslagen && uitslagen->WedstrijdTonen(1, 2) ? uitslagen : nullptr;
    }

    frmSpelers* SpelerScherm(const QString& nummer = "1234")
    {
        auto* scherm = Openen<frmSpelers>("frmSpelers");
        scherm->txtSpelerNummer->setText(nummer);
        scherm->SchermBijwerken();
        return scherm;
    }
};

// Round 2 was stored again after round 3: its pinfall total is not round 1's plus its own, and
// round 3 is compared with what round 2 shows.
TEST_F(UitslagenPerSpeelrondeTest, TeamRondesMetAfwijkendeLopendeTotalen)
{
    // Rows are stored out of order (2, 0, 1, 3), and the grid still lists them by round: row 1 is
    // round 0 and row 4 is round 3.
    TeamTotaal(2, {3, 650, 4, 12, 5300, 19});
    TeamTotaal(0, {6, 4000, 10, 6, 4000, 10});
    TeamTotaal(1, {3, 600, 5.5, 9, 4600, 15.5});
    TeamTotaal(3, {3, 500, 2.5, 16, 5800, 21.5});

    Bekijken(TeamScherm(), [](frmUitslagenPerSpeelronde& venster) {
        const Grid& grid = *venster.Grid1;
        EXPECT_EQ(venster.windowTitle(), "Totalen per speelronde voor team 7 Pinnenjagers");
        // One header row plus the four rounds.
        ASSERT_EQ(grid.Rows(), 5);
        EXPECT_EQ(grid.Cols(), 7);
        EXPECT_EQ(grid.FixedRows(), 1);
        EXPECT_EQ(Regel(grid, 0), (QStringList{"Speelronde", "Games", "Pinfall", "Punten", "Games totaal",
                                               "Pinfall totaal", "Punten totaal"}));
        EXPECT_EQ(Regel(grid, 1), (QStringList{"0", "6", "4000", "10", "6", "4000", "10"}));
        // Decimal points come out as commas: 5.5 is shown as "5,5".
        EXPECT_EQ(Regel(grid, 2), (QStringList{"1", "3", "600", "5,5", "9", "4600", "15,5"}));
        EXPECT_EQ(Regel(grid, 4), (QStringList{"3", "3", "500", "2,5", "16", "5800", "21,5"}));
        EXPECT_EQ(grid.ColWidth(4), 1100);

        // Cells are collected row by row and column by column as "row,column", so the expected
        // list follows that order. Column 4 is Games totaal: in round 3, 12 + 3 gives 15, not 16.
        QStringList gemarkeerd;
        for (int rij = 1; rij < grid.Rows(); ++rij)
            for (int kolom = 0; kolom < grid.Cols(); ++kolom)
                if (grid.CellBackColor(rij, kolom) == frmUitslagenPerSpeelronde::AfwijkendKleur)
                    gemarkeerd << QString("%1,%2").arg(rij).arg(kolom);
        // Round 2: 4600 + 650 is not 5300, 15,5 + 4 is 19,5. Round 3: 12 + 3 is not 16.
        EXPECT_EQ(gemarkeerd, (QStringList{"3,5", "3,6", "4,4"}));
    });
}

TEST_F(UitslagenPerSpeelrondeTest, SpelerRondesMetGemiddeldeEnBerekendeHandicap)
{
    // Gemiddeld 183.456 is shown as "183,46", and the Handicap column shows BerekendeHandicap 14,
    // not the stored Handicap 20.
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGames, Pinfall, Punten, "
        "AantalGamesTotaal, PinfallTotaal, PuntenTotaal, Gemiddeld, Handicap, BerekendeHandicap) "
        "VALUES (4, 2012, 1, 1234, 3, 550, 2.5, 3, 550, 2.5, 183.456, 20, 14)");
    // Another league's row is not listed.
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Pinfall) "
        "VALUES (5, 2012, 1, 1234, 100)");

    Bekijken(SpelerScherm(), [](frmUitslagenPerSpeelronde& venster) {
        EXPECT_EQ(venster.windowTitle(), "Totalen per speelronde voor speler 1234 Jan Jansen");
        ASSERT_EQ(venster.Grid1->Rows(), 2);
        // The player view has nine columns; mid(7) keeps the two that the team view lacks.
        EXPECT_EQ(Regel(*venster.Grid1, 0).mid(7), (QStringList{"Gemiddeld", "Handicap"}));
        EXPECT_EQ(Regel(*venster.Grid1, 1),
                  (QStringList{"1", "3", "550", "2,5", "3", "550", "2,5", "183,46", "14"}));
        EXPECT_EQ(venster.Grid1->ColWidth(7), 1100);
    });
}

// The box is read strictly; what is no valid number lists nothing and runs no query. A number
// beyond what its field holds (stored by another program; a box takes no more digits) is named
// in a message instead of listing nothing.
TEST_F(UitslagenPerSpeelrondeTest, NummerStriktGelezen)
{
    const QString teGroot = "De waarde %1 in het veld %2 van tabel %3 is ongeldig.";
    // Filling %2 and %3 and passing "%1" for %1 leaves %1 in place, so each case can fill in its
    // own number later.
    const QString teamTeGroot = teGroot.arg("%1", "TeamNummer", "TeamTotalen");
    const QString spelerTeGroot = teGroot.arg("%1", "SpelerNummer", "SpelerTotalen");
    struct Geval { bool isTeam; QString nummer; bool geldig; QString melding = QString(); };
    // Team numbers run from 0 to 9999, so 10000 gets the message. Member numbers run up to 99999,
    // and 0 or 00000 is no valid member, unlike team 0. Leading zeros are accepted. Signs,
    // letters, commas, spaces and the empty string are rejected without a message.
    for (const Geval& geval : {Geval{true, "7", true}, Geval{true, "0007", true}, Geval{true, "9999", true},
                               Geval{true, "10000", false, teamTeGroot.arg("10000")}, Geval{true, "0", true},
                               Geval{true, "0000", true}, Geval{false, "0", false}, Geval{false, "00000", false}, Geval{true, "7a", false}, Geval{true, "+7", false},
                               Geval{true, "-7", false}, Geval{true, "7,0", false}, Geval{true, "", false},
                               Geval{false, "99999", true}, Geval{false, "000099999", true},
                               Geval{false, "100000", false, spelerTeGroot.arg("100000")},
                               Geval{false, "1 234", false},
                               Geval{false, "99999999999", false, spelerTeGroot.arg("99999999999")}}) {
        SCOPED_TRACE(geval.nummer.toStdString());
        // Each case starts from a newly opened connection and an empty message list.
        DE1::Sluiten();
        DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
        dialogen.berichten.clear();
        // The view is built directly, without a screen; IsTeam and Nummer are set before
        // Form_Load, which reads them.
        frmUitslagenPerSpeelronde venster;
        venster.IsTeam = geval.isTeam;
        venster.Nummer = geval.nummer;
        venster.Form_Load();
        const QString commando = geval.isTeam ? "comTeamTotalen" : "comSpelerTotalen";
        // A valid number shows up as a WHERE clause in the command text; a rejected one leaves the
        // command without it.
        EXPECT_EQ(DE1::CommandoTekst(commando).contains("WHERE"), geval.geldig);
        // No totals rows are stored in this test, so even a valid number lists no rows.
        EXPECT_EQ(venster.Grid1->Rows(), 0);
        // The default empty melding means no message is expected.
        EXPECT_EQ(dialogen.Teksten().join('\n').toStdString(), geval.melding.toStdString());
    }
}

// Team 0, which the team screen stores with a starting standing, lists its rounds as any team does.
TEST_F(UitslagenPerSpeelrondeTest, TeamNulToontZijnRondes)
{
    // Team 0 has no members; its only row is the round-0 standing.
    TeamToevoegen(0, "Nul", {});
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
        "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 0, 0, 6, 4000, 10, 6, 4000, 10)");
    auto* scherm = Openen<frmTeams>("frmTeams");
    scherm->txtTeamNummer->setText("0");
    scherm->SchermBijwerken();
    Bekijken(scherm, [](frmUitslagenPerSpeelronde& venster) {
        const Grid& grid = *venster.Grid1;
        EXPECT_EQ(venster.windowTitle(), "Totalen per speelronde voor team 0 Nul");
        ASSERT_EQ(grid.Rows(), 2);
        EXPECT_EQ(Regel(grid, 1), (QStringList{"0", "6", "4000", "10", "6", "4000", "10"}));
    });
    EXPECT_EQ(Meldingen(), Teksten{});
}

TEST_F(UitslagenPerSpeelrondeTest, DubbelklikOpLeegGridDoetNiets)
{
    Bekijken(SpelerScherm(), [this](frmUitslagenPerSpeelronde& venster) {
        EXPECT_EQ(venster.Grid1->Rows(), 0);
        // Row 1 lies past the end of the empty grid, so the fixed point is clicked. The handler is
        // then also called directly.
        Dubbelklikken(venster, 1, 0);
        venster.Grid1_DblClick();
        EXPECT_TRUE(venster.isVisible());
        EXPECT_TRUE(dialogen.berichten.isEmpty());
        EXPECT_EQ(hoofd->OpenFormulier("frmUitslagen"), nullptr);
    });
}

TEST_F(UitslagenPerSpeelrondeTest, DubbelklikOpRondeNulOpentDeBeginstand)
{
    TeamTotaal(0, {6, 4000, 10, 6, 4000, 10});
    Bekijken(TeamScherm(), [this](frmUitslagenPerSpeelronde& venster) {
        // Any cell of the round-0 row will do; column 2 is Pinfall. The view is hidden and the
        // starting standing opens after it.
        Dubbelklikken(venster, 1, 2);
        EXPECT_FALSE(venster.isVisible());
        EXPECT_EQ(dialogen.dialoogNamen, (QStringList{"frmUitslagenPerSpeelronde", "frmBeginstand"}));
    });
    EXPECT_EQ(hoofd->OpenFormulier("frmUitslagen"), nullptr);
}

// A member's round leads to the match of the team in whose results he stands.
TEST_F(UitslagenPerSpeelrondeTest, DubbelklikZoektDeUitslagenVanDeSpeler)
{
    // Round 1 has no results rows at all. Round 2 has a row of team 7 that names only member 4321.
    // Round 3 names member 1234 in slot 8, so all eight player slots are searched.
    for (int ronde : {1, 2, 3})
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Pinfall) "
            "VALUES (4, 2012, ?, 1234, 500)",
            {ronde});
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1) "
        "VALUES (4, 2012, 2, 7, 1, 4321)");
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerNummer8) "
        "VALUES (4, 2012, 3, 7, 1, 4321, 1234)");
    Mod1::AantalBanen = 4;
    TeamToevoegen(2, "Strike");
    // Team 7 is on lane 2, the right side, in round 3; hence lblTeamRechts below.
    Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B1, B2) VALUES (4, 2012, 3, '2', '7')");

    Bekijken(SpelerScherm(), [this](frmUitslagenPerSpeelronde& venster) {
        Dubbelklikken(venster, 1, 0);
        Dubbelklikken(venster, 2, 0);
        EXPECT_TRUE(venster.isVisible());
        EXPECT_EQ(Meldingen(), (Teksten{"Er zijn geen uitslagenformulieren van speelronde 1. | Fout in uitslagen.",
                                        "Deze speler komt niet voor op de uitslagenformulieren van speelronde 2 | "
                                        "Fout in uitslagen."}));
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_EQ(hoofd->OpenFormulier("frmUitslagen"), nullptr);

        Dubbelklikken(venster, 3, 0);
        EXPECT_FALSE(venster.isVisible());
        auto* uitslagen = OpenScherm<frmUitslagen>("frmUitslagen");
        ASSERT_NE(uitslagen, nullptr);
        // No Datum is stored for round 3, so its entry is the number followed by a space.
        EXPECT_EQ(uitslagen->cmbSpeelronde->currentText(), "003 ");
        EXPECT_EQ(uitslagen->lblTeamRechts->text(), "0007 Pinnenjagers");
    });
}

// A team's round opens its match, unless the results form holds unprocessed results or the
// round's schedule has no match of the team; the results form then stays as it is.
TEST_F(UitslagenPerSpeelrondeTest, DubbelklikOpentDeWedstrijdVanHetTeam)
{
    auto* uitslagen = RondesTegenTeam2({1, 2, 3});
    ASSERT_NE(uitslagen, nullptr);
    const QString wedstrijd1 = uitslagen->cmbTeams->currentText();

    Bekijken(TeamScherm(), [&](frmUitslagenPerSpeelronde& venster) {
        // A results form marked for recalculation refuses to switch, which gives the first message
        // below.
        uitslagen->OpnieuwBerekenen = true;
        Dubbelklikken(venster, 2, 0);
        uitslagen->OpnieuwBerekenen = false;
        // Row 3 is round 3, where the schedule has no match of team 7.
        Dubbelklikken(venster, 3, 0);
        EXPECT_EQ(Meldingen(), (Teksten{"Verwerk eerst de huidige wedstrijd op het formulier uitslagen. | "
                                        "Uitslagen gewijzigd.",
                                        "Er zijn geen uitslagenformulieren van speelronde 3. | Fout in uitslagen."}));
        EXPECT_TRUE(venster.isVisible());
        EXPECT_EQ(uitslagen->cmbTeams->currentText(), wedstrijd1);

        Dubbelklikken(venster, 2, 0);
        EXPECT_FALSE(venster.isVisible());
        EXPECT_EQ(uitslagen->cmbSpeelronde->currentText(), "002 ");
        // In round 2, team 7 is on lane 3, the left side.
        EXPECT_EQ(uitslagen->lblTeamLinks->text(), "0007 Pinnenjagers");
    });
}

// Enter and Space on the current line do what a double-click does, with the same messages; the
// cursor keys only move.
TEST_F(UitslagenPerSpeelrondeTest, EnterEnSpatieOpenenDeWedstrijdVanHetTeam)
{
    auto* uitslagen = RondesTegenTeam2({0, 1, 2, 3});
    ASSERT_NE(uitslagen, nullptr);
    const QString wedstrijd1 = uitslagen->cmbTeams->currentText();

    Bekijken(TeamScherm(), [&](frmUitslagenPerSpeelronde& venster) {
        uitslagen->OpnieuwBerekenen = true;
        // The cursor starts on row 1 (round 0): Down moves to round 1, and Space meets the pending
        // recalculation.
        Toetsen(venster, {Qt::Key_Down, Qt::Key_Space});
        uitslagen->OpnieuwBerekenen = false;
        // Two more Downs reach row 4, round 3, which has no match, as the Row check confirms.
        Toetsen(venster, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
        EXPECT_EQ(venster.Grid1->Row(), 4);
        EXPECT_EQ(Meldingen(), (Teksten{"Verwerk eerst de huidige wedstrijd op het formulier uitslagen. | "
                                        "Uitslagen gewijzigd.",
                                        "Er zijn geen uitslagenformulieren van speelronde 3. | Fout in uitslagen."}));
        EXPECT_TRUE(venster.isVisible());
        EXPECT_EQ(uitslagen->cmbTeams->currentText(), wedstrijd1);

        Toetsen(venster, {Qt::Key_Up});
        // The keypad's Enter arrives with KeypadModifier set and acts like Return on row 3, round
        // 2.
        Toetsen(venster, {Qt::Key_Enter}, Qt::KeypadModifier);
        EXPECT_FALSE(venster.isVisible());
        EXPECT_EQ(uitslagen->cmbSpeelronde->currentText(), "002 ");
        EXPECT_EQ(uitslagen->lblTeamLinks->text(), "0007 Pinnenjagers");
    });
}

// From the member screen: a round without results gives its message, a played round opens the
// member's match, round 0 the member's starting standing.
TEST_F(UitslagenPerSpeelrondeTest, EnterEnSpatieOpenenDeRondesVanDeSpeler)
{
    for (int ronde : {0, 1, 3})
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Pinfall) "
            "VALUES (4, 2012, ?, 1234, 500)",
            {ronde});
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1) "
        "VALUES (4, 2012, 3, 7, 1, 1234)");
    Mod1::AantalBanen = 4;
    TeamToevoegen(2, "Strike");
    Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B1, B2) VALUES (4, 2012, 3, '2', '7')");
    frmSpelers* scherm = SpelerScherm();

    Bekijken(scherm, [this](frmUitslagenPerSpeelronde& venster) {
        // Rows 1 to 3 hold rounds 0, 1 and 3; Down plus Return reaches round 1, which has no
        // results rows.
        Toetsen(venster, {Qt::Key_Down, Qt::Key_Return});
        EXPECT_EQ(Meldingen(),
                  (Teksten{"Er zijn geen uitslagenformulieren van speelronde 1. | Fout in uitslagen."}));
        EXPECT_TRUE(venster.isVisible());
        // Row 3, round 3, names member 1234 in slot 1 for team 7, so the results form opens on
        // that match.
        Toetsen(venster, {Qt::Key_Down, Qt::Key_Space});
        EXPECT_FALSE(venster.isVisible());
    });
    auto* uitslagen = OpenScherm<frmUitslagen>("frmUitslagen");
    ASSERT_NE(uitslagen, nullptr);
    EXPECT_EQ(uitslagen->cmbSpeelronde->currentText(), "003 ");
    EXPECT_EQ(uitslagen->lblTeamRechts->text(), "0007 Pinnenjagers");

    // Cleared so that the check below sees only the dialogs of this second opening.
    dialogen.dialoogNamen.clear();
    Bekijken(scherm, [this](frmUitslagenPerSpeelronde& venster) {
        // The reopened view starts on row 1, round 0, so Return opens the starting standing.
        Toetsen(venster, {Qt::Key_Return});
        EXPECT_FALSE(venster.isVisible());
        EXPECT_EQ(dialogen.dialoogNamen, (QStringList{"frmUitslagenPerSpeelronde", "frmBeginstand"}));
    });
}
