/*
 * Tests a league night from the lane schedule to the store: the schedule opens the results form on
 * the match in the clicked lane cell, both grids are filled, calculated and saved, and the stored
 * rows, the totals and the schedule's cell colours are checked. Further tests show that the
 * schedule opens no match while either flag of the results form is set, and that a refused
 * calculation or save stores nothing. The fixture adds the rounds before round 7 and shows and
 * activates the main window so that clicks and focus act as for a user. dialogen.berichten is
 * cleared before each step whose messages are checked.
 */
#include "results/UitslagenOmgeving.h"

#include "platform/Grid.h"
#include "results/Wedstrijdkeuze.h"
#include "results/frmUitslagen.h"
#include "schedule/Baanschema.h"
#include "schedule/frmBaanSchemas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

// The scores of a player in games 1 to 3, and his opponent.
struct Scores {
    // Needs three entries: Invullen reads at(game - 1) for games 1 to 3.
    QStringList scratch;
    // 0 means no opponent; Invullen then leaves the player's Tegen cells empty.
    int tegen = 0;
};

// Scrolls the cell into view, as the user would, and clicks it.
void Klikken(Grid* grid, int rij, int kolom)
{
    // Scrolling must come before visualRect, or the rectangle may lie outside the viewport; the
    // assertion makes sure the click lands on the cell.
    grid->scrollTo(grid->model()->index(rij, kolom));
    const QRect cel = grid->visualRect(grid->model()->index(rij, kolom));
    ASSERT_TRUE(grid->viewport()->rect().contains(cel.center()));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
}

}  // namespace

// A league night: the schedule of league 4 with rounds 1 to 7, team 12 against team 5 on lanes
// 3 and 4 of round 7. Team 12's game rows of the round are stored already (lane 3 is orange),
// none of its totals.
class CompetitieAvondTest : public UitslagenOmgeving {
protected:
    static constexpr int Ronde = 7;
    // Lane 4 is the next column; both lanes hold the same match.
    static constexpr int Baan3 = 5;  // grid column of lane 3
    static constexpr int Baan4 = 6;

    void SetUp() override
    {
        UitslagenOmgeving::SetUp();
        Sql("UPDATE Leagues SET PuntenPerGameIndividueel = 1, PuntenBijGelijkeGameIndividueel = 0.5, "
            "PuntenPerGameTeam = 2, PuntenBijGelijkeGameTeam = 1, PuntenTeamTotaal = 3, PuntenBijGelijkTeamTotaal = 1.5");
        // Adds rounds 1 to 6, seven days apart at the same time of day, so that Ronde comes after
        // them in the schedule.
        for (int ronde = 1; ronde < Ronde; ++ronde)
            RondeToevoegen(ronde, BaanDatum::Coderen(QDate(2012, 8, 26).addDays(7 * ronde), QTime(19, 30)), {});
        // Without a shown, active window, mouse clicks and the focus check in
        // GeweigerdeBerekeningEnGeweigerdOpslaan would not act as for a user.
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }

    frmBaanSchemas* Schema() { return Openen<frmBaanSchemas>("frmBaanSchemas"); }
    frmUitslagen* Uitslagen() { return OpenScherm<frmUitslagen>("frmUitslagen"); }

    // Puts the night's scores into the grid as the keys would, and marks the match edited.
    static void Invullen(frmUitslagen* scherm, UitslagenGrid& grid, const std::map<int, Scores>& scores)
    {
        // Walks the player rows from EersteSpelerRij until IsSpelerRij fails; a row whose player
        // is not in scores gets its three Scratch and Tegen cells emptied.
        for (int rij = UitslagenGrid::EersteSpelerRij; grid.IsSpelerRij(rij); ++rij) {
            const auto speler = scores.find(grid.SpelerNummer(rij));
            for (int game = 1; game <= 3; ++game) {
                const bool speelt = speler != scores.end();
                grid.SetTekst(rij, UitslagenGrid::ScratchKolom(game), speelt ? speler->second.scratch.at(game - 1) : "");
                grid.SetTekst(rij, UitslagenGrid::TegenKolom(game),
                              speelt && speler->second.tegen ? QString::number(speler->second.tegen) : "");
            }
        }
        // SetTekst goes around the key handling, so the two flags that a typed edit would set are
        // set here by hand; Berekenen and Opslaan act on them.
        scherm->OpnieuwBerekenen = true;
        scherm->SetDataGewijzigd(true);
    }

    void AvondInvullen(frmUitslagen* scherm)
    {
        // 101 scores 180 + 190 + 200 = 570 and 102 scores 150 + 160 + 170 = 480, which gives the
        // team total of 1050 checked after Berekenen; only the left team names opponents.
        Invullen(scherm, scherm->Links(), {{101, {{"180", "190", "200"}, 201}}, {102, {{"150", "160", "170"}, 202}}});
        Invullen(scherm, scherm->Rechts(), {{201, {{"170", "175", "180"}}}, {202, {{"140", "145", "150"}}}});
    }
};

TEST_F(CompetitieAvondTest, VanBaanschemaViaBerekenenEnOpslaanNaarDeGemarkeerdeBaan)
{
    frmBaanSchemas* schema = Schema();
    ASSERT_EQ(schema->Grid1->TextMatrix(Ronde, Baan3), "0012 De Keglers");
    EXPECT_EQ(schema->Grid1->CellBackColor(Ronde, Baan3), Baanschema::KleurUitslagen);
    EXPECT_EQ(schema->Grid1->CellBackColor(Ronde, Baan4), Baanschema::RegelKleurOneven);

    // Selecting lane 3's cell is what enables cmdUitslagen.
    Klikken(schema->Grid1, Ronde, Baan3);
    ASSERT_TRUE(schema->cmdUitslagen->isEnabled());
    QTest::mouseClick(schema->cmdUitslagen, Qt::LeftButton);

    frmUitslagen* scherm = Uitslagen();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->cmbSpeelronde->currentText(), "007 07-10-2012 19:30");
    EXPECT_EQ(scherm->cmbTeams->currentText(), Wedstrijdkeuze::WedstrijdRegel(12, "De Keglers", 5, "Strike"));
    EXPECT_EQ(scherm->lblTeamLinks->text(), "0012 De Keglers");
    EXPECT_EQ(scherm->lblTeamRechts->text(), "0005 Strike");
    EXPECT_EQ(schema->Grid1->Row(), Ronde);
    EXPECT_EQ(schema->Grid1->Col(), Baan3);

    AvondInvullen(scherm);
    QTest::mouseClick(scherm->cmdBerekenen, Qt::LeftButton);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    // A calculation that succeeds clears OpnieuwBerekenen but keeps DataGewijzigd, since nothing
    // is stored until Opslaan clears it.
    EXPECT_FALSE(scherm->OpnieuwBerekenen);
    EXPECT_TRUE(scherm->DataGewijzigd());
    for (Grid* grid : {scherm->Grid1, scherm->Grid2}) {
        // After the calculation each grid's cursor is on its last cell and redrawing is on again.
        EXPECT_EQ(grid->Row(), grid->Rows() - 1);
        EXPECT_EQ(grid->Col(), grid->Cols() - 1);
        EXPECT_TRUE(grid->Redraw());
    }
    const UitslagenGrid& links = scherm->Links();
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), links.ScratchTotaalKolom()), "1050");

    QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_FALSE(scherm->DataGewijzigd());
    EXPECT_TRUE(scherm->cmbTeams->isEnabled());
    EXPECT_EQ(scherm->Grid1->TextMatrix(2, UitslagenGrid::ScratchKolom(3)), "200");  // reloaded from the store

    const auto rij = [this](const QString& sql) { return Waarde(sql).toString().toStdString(); };
    EXPECT_EQ(rij("SELECT group_concat(TeamNummer || ':' || Game || ':' || SpelerNummer1 || '=' || SpelerGame1 || ','"
                  " || SpelerNummer2 || '=' || SpelerGame2, ' ') FROM (SELECT * FROM Uitslagen WHERE Speelronde = 7"
                  " ORDER BY TeamNummer DESC, Game)"),
              "12:1:101=180,102=150 12:2:101=190,102=160 12:3:101=200,102=170 "
              "5:1:201=170,202=140 5:2:201=175,202=145 5:3:201=180,202=150");
    // Team 5: 201 scores 170 + 175 + 180 = 525 and 202 scores 140 + 145 + 150 = 435, which makes
    // the 960 in TeamTotalen.
    EXPECT_EQ(rij("SELECT group_concat(SpelerNummer || ':' || AantalGames || ':' || Pinfall, ' ') FROM (SELECT * FROM "
                  "SpelerTotalen WHERE Speelronde = 7 ORDER BY SpelerNummer)"),
              "101:3:570 102:3:480 201:3:525 202:3:435");
    EXPECT_EQ(rij("SELECT group_concat(TeamNummer || ':' || AantalGames || ':' || Pinfall, ' ') FROM (SELECT * FROM "
                  "TeamTotalen WHERE Speelronde = 7 ORDER BY TeamNummer)"),
              "5:3:960 12:3:1050");
    // Every point of the match went to one of the two teams: 6 individual, 6 for team games, 3 for the series.
    EXPECT_DOUBLE_EQ(Waarde("SELECT sum(Punten) FROM TeamTotalen WHERE Speelronde = 7").toDouble(), 15.0);

    // Once the totals are stored, both lanes of the match turn KleurTotalen, and the schedule's
    // cursor stays on the cell the match was opened from.
    EXPECT_EQ(schema->Grid1->CellBackColor(Ronde, Baan3), Baanschema::KleurTotalen);
    EXPECT_EQ(schema->Grid1->CellBackColor(Ronde, Baan4), Baanschema::KleurTotalen);
    EXPECT_EQ(schema->Grid1->Row(), Ronde);
    EXPECT_EQ(schema->Grid1->Col(), Baan3);
}

// Either flag of the results form keeps the schedule from opening another match on it.
TEST_F(CompetitieAvondTest, BaanschemaOpentGeenWedstrijdOverOnverwerkteUitslagen)
{
    frmBaanSchemas* schema = Schema();
    // Lane 4 opens the same match as lane 3, with team 12 on the left.
    schema->Grid1->SetRow(Ronde);
    schema->Grid1->SetCol(Baan4);
    schema->cmdUitslagen_Click();
    frmUitslagen* scherm = Uitslagen();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->lblTeamLinks->text(), "0012 De Keglers");

    struct Geval {
        bool dataGewijzigd;
        bool opnieuwBerekenen;
    };
    // Each case sets one flag or both; each case must give the message, leave the emptied choice
    // alone and keep DataGewijzigd as it was.
    for (const Geval geval : {Geval{true, false}, Geval{false, true}, Geval{true, true}}) {
        dialogen.berichten.clear();
        scherm->cmbTeams->setCurrentIndex(-1);  // another choice, which the schedule must not replace
        scherm->SetDataGewijzigd(geval.dataGewijzigd);
        scherm->OpnieuwBerekenen = geval.opnieuwBerekenen;
        QTest::mouseClick(schema->cmdUitslagen, Qt::LeftButton);
        EXPECT_EQ(Meldingen(),
                  Teksten{"Verwerk eerst de huidige wedstrijd op het formulier uitslagen. | Uitslagen gewijzigd."});
        EXPECT_EQ(dialogen.Meldingen().value(0).icoon, Dialogen::Icoon::Informatie);
        EXPECT_EQ(scherm->cmbTeams->currentText(), "");
        EXPECT_EQ(scherm->DataGewijzigd(), geval.dataGewijzigd);
    }
}

// A calculation that refuses a grid puts the user on the faulty cell; one that is refused
// afterwards is not stored, and the schedule is marked all the same.
TEST_F(CompetitieAvondTest, GeweigerdeBerekeningEnGeweigerdOpslaan)
{
    frmBaanSchemas* schema = Schema();
    frmUitslagen* scherm = qobject_cast<frmUitslagen*>(hoofd->FormulierTonen("frmUitslagen"));
    ASSERT_TRUE(scherm->WedstrijdTonen(Ronde, 5));
    AvondInvullen(scherm);
    // Finds whichever of the right grid's rows 2 and 3 holds 202.
    const int rij202 = scherm->Rechts().SpelerNummer(2) == 202 ? 2 : 3;
    // With 301 in this Scratch cell, Berekenen reports an error for team 5's grid.
    scherm->Grid2->SetTextMatrix(rij202, UitslagenGrid::ScratchKolom(2), "301");

    scherm->cmdBerekenen_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout in uitslagen van team 0005 Strike");
    // After the refusal both flags stay set, and the cursor and focus go to the faulty cell in
    // Grid2.
    EXPECT_TRUE(scherm->OpnieuwBerekenen);
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_EQ(scherm->Grid2->Row(), rij202);
    EXPECT_EQ(scherm->Grid2->Col(), UitslagenGrid::ScratchKolom(2));
    EXPECT_TRUE(scherm->Grid2->hasFocus());
    EXPECT_TRUE(scherm->Grid1->Redraw() && scherm->Grid2->Redraw());

    // Totals stored by another way show up when the refused save re-marks the round.
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer) VALUES (4, 2012, 7, 12)");
    dialogen.berichten.clear();
    // OpnieuwBerekenen is still set, so the save is refused and no Uitslagen row of team 5 is
    // stored; the schedule still shows KleurTotalen because of the inserted TeamTotalen row.
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{"De gegevens op het scherm zijn gewijzigd. Deze moeten eerst opnieuw worden berekend "
                                   "voordat deze kunnen worden opgeslagen. | Data gewijzigd"});
    EXPECT_EQ(Waarde("SELECT count(*) FROM Uitslagen WHERE TeamNummer = 5").toInt(), 0);
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_EQ(scherm->Grid2->TextMatrix(rij202, UitslagenGrid::ScratchKolom(2)), "301");
    EXPECT_EQ(schema->Grid1->CellBackColor(Ronde, Baan3), Baanschema::KleurTotalen);
}
