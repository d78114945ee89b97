/*
 * Drives the league administration screen frmLeagues through its boxes, option buttons and
 * handlers, on top of the AdminOmgeving fixture. The fixture supplies the database, the main
 * window hoofd and the recording dialog stub dialogen. Most tests start from NieuweLeague, which
 * stores league 1 and leaves an unsaved league 7 on screen. They then set box texts, call
 * SchermBijwerken to load the league named in the number box and call cmdOpslaan_Click to store
 * it. Outcomes are read back from the Leagues table through Waarde or PrivaatOpenen, and from the
 * boxes, which a successful save reloads. Keyboard and focus tests first show and activate the
 * main window and wait for it, so that focus moves can be observed.
 */
#include "AdminOmgeving.h"
#include "TabRonde.h"
#include "lanes/DatabaseInhoud.h"

#include "admin/frmLeagues.h"
#include "platform/Grid.h"
#include "shell/frmLeagueKeuze.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>

// Fixture for the league screen tests; it adds a ready-made unsaved league and a row count to
// AdminOmgeving.
class LeagueSchermTest : public AdminOmgeving {
protected:
    // A new league 7 on screen with every box filled validly.
    frmLeagues* NieuweLeague()
    {
        // League 1 is stored first, so that AantalLeagues starts at 1 and a refused save can be
        // shown to add nothing.
        LeagueToevoegen(1, "Maandag");
        auto* scherm = Openen<frmLeagues>("frmLeagues");
        // Typing a number that has no stored row and reloading puts an empty new league on screen;
        // the tests below treat league 7 as new, with neither playing mode chosen.
        scherm->txtLeagueNummer->setText("7");
        scherm->SchermBijwerken();
        scherm->txtLeagueNaam->setText("Vrijdag");
        scherm->txtAantalSpelers->setText("4");
        scherm->txtAantalGames->setText("3");
        return scherm;
    }

    // Counts every stored league; the validation test expects it to stay at 1, proving that no
    // refused save wrote a row.
    int AantalLeagues() { return Waarde("SELECT COUNT(*) FROM Leagues").toInt(); }
};

TEST_F(LeagueSchermTest, OpslaanWeigertMetDeMeldingVanDeEersteFout)
{
    // One validation case: the object name of the box to break (looked up with findChild), the
    // text to put in it and the single warning the save must show.
    struct Geval {
        const char* box;
        QString tekst;
        QString melding;
    };
    // Each case breaks exactly one box, and the two txtAantalSpelers rows show that both too many
    // (9) and none refuse the count.
    const Geval gevallen[] = {
        {"txtLeagueNummer", "", "Ongeldig leaguenummer."},
        {"txtLeagueNaam", "", "Geen leaguenaam ingevuld."},
        {"txtAantalSpelers", "9", "Ongeldig aantal spelers."},
        {"txtAantalSpelers", "", "Ongeldig aantal spelers."},
        {"txtAantalGames", " ", "Ongeldig aantal games."},
        {"txtTijd", "half acht", "Ongeldige begintijd."},
        {"txtMinAantalGames", "x", "Ongeldig minimum aantal games."},
        {"txtProcentMinAantalGames", "101", "Ongeldig percentage minimum aantal games."},
        {"txtBlindCompensatieIndividueel", "-101", "Ongeldige blindcompensatie individueel."},
        {"txtBlindCompensatieTeam", "101", "Ongeldige blindcompensatie team."},
    };
    frmLeagues* scherm = NieuweLeague();
    // Every box is reset to a valid value before each case, so only g.box is wrong; the cleared
    // time and minimum boxes count as valid when empty.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.melding.toStdString());
        scherm->txtLeagueNummer->setText("7");
        scherm->txtLeagueNaam->setText("Vrijdag");
        scherm->txtAantalSpelers->setText("4");
        scherm->txtAantalGames->setText("3");
        scherm->txtTijd->clear();
        scherm->txtMinAantalGames->clear();
        scherm->txtProcentMinAantalGames->clear();
        scherm->txtBlindCompensatieIndividueel->setText("0");
        scherm->txtBlindCompensatieTeam->setText("0");
        auto* box = scherm->findChild<QLineEdit*>(g.box);
        box->setText(g.tekst);
        // Cleared here, so the size check below counts only the messages of this save.
        dialogen.berichten.clear();
        QTest::keyClick(scherm->txtLeagueNaam, Qt::Key_End);  // marks the record edited
        scherm->cmdOpslaan_Click();
        // Exactly one warning, even though the box under test is the only error: the save stops at
        // the first error it finds.
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, g.melding);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "League administratie");
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
        // A refused save leaves the wrong text in the box so it can be corrected.
        EXPECT_EQ(box->text(), g.tekst);
        // The record stays marked as edited, so the edit is not lost to a later close.
        EXPECT_TRUE(scherm->DataGewijzigd());
        // Still only league 1, so nothing was inserted.
        EXPECT_EQ(AantalLeagues(), 1);
        // A refused number re-enables the number box and the search button despite the edits.
        EXPECT_EQ(scherm->txtLeagueNummer->isEnabled(), box == scherm->txtLeagueNummer);
    }
}

// Values on the edge of their ranges and boxes left empty are accepted and stored as numbers or
// NULL, as checked field by field below.
TEST_F(LeagueSchermTest, GrenswaardenEnLegeVakkenWordenOpgeslagen)
{
    frmLeagues* scherm = NieuweLeague();
    // 8 players is accepted, whereas the validation test refuses 9.
    scherm->txtAantalSpelers->setText("8");
    scherm->txtProcentMinAantalGames->setText("100");
    scherm->txtBlindCompensatieIndividueel->setText("-100");
    // A lone minus sign in the team compensation is stored as 0.
    scherm->txtBlindCompensatieTeam->setText("-");
    // Cleared point boxes are stored as 0 rather than NULL, as the isNull check below shows.
    for (QLineEdit* punten : {scherm->txtPuntenPerGameIndividueel, scherm->txtPuntenTeamTotaal})
        punten->clear();
    // Precondition: no playing mode is chosen, yet the stored SpeelWijze below is 1.
    ASSERT_FALSE(scherm->optSpeelwijze[0]->isChecked() || scherm->optSpeelwijze[1]->isChecked());
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    auto rij = DE1::PrivaatOpenen("SELECT * FROM Leagues WHERE LeagueNummer = 7");
    ASSERT_EQ(rij->AantalRijen(), 1);
    // The season is not typed on the screen; 2012 matches the season in the main window title
    // checked in the working-league test.
    EXPECT_EQ(rij->Veld("Seizoen").toInt(), 2012);
    EXPECT_EQ(rij->Veld("AantalSpelers").toInt(), 8);
    EXPECT_EQ(rij->Veld("ProcentMinAantalGames").toInt(), 100);
    EXPECT_EQ(rij->Veld("MinAantalGames").toInt(), 0);
    EXPECT_EQ(rij->Veld("BlindCompensatieIndividueel").toInt(), -100);
    EXPECT_EQ(rij->Veld("BlindCompensatieTeam").toInt(), 0);
    EXPECT_EQ(rij->Veld("PuntenPerGameIndividueel").toDouble(), 0.0);
    EXPECT_FALSE(rij->Veld("PuntenPerGameIndividueel").isNull());
    EXPECT_EQ(rij->Veld("PuntenTeamTotaal").toDouble(), 0.0);
    // An empty begin time is stored as NULL, while the empty minimum game count above becomes 0.
    EXPECT_TRUE(rij->Veld("Tijd").isNull());
    EXPECT_EQ(rij->Veld("SpeelWijze").toInt(), 1);
    EXPECT_EQ(rij->Veld("HcpPercentage").toInt(), 0);

    // Shown as stored: a percentage of 0 as an empty box, the playing mode "Amerikaans".
    EXPECT_EQ(scherm->txtMinAantalGames->text(), "0");
    EXPECT_TRUE(scherm->optSpeelwijze[1]->isChecked());
    // The save reloads the record, so it is no longer marked as edited.
    EXPECT_FALSE(scherm->DataGewijzigd());
    // Changing the row behind the screen and reloading shows how a stored 0 percentage and
    // SpeelWijze 0 are displayed.
    Sql("UPDATE Leagues SET ProcentMinAantalGames = 0, SpeelWijze = 0 WHERE LeagueNummer = 7");
    scherm->SchermBijwerken();
    EXPECT_EQ(scherm->txtProcentMinAantalGames->text(), "");
    EXPECT_TRUE(scherm->optSpeelwijze[0]->isChecked());
}

TEST_F(LeagueSchermTest, BegintijdHeenEnTerug)
{
    frmLeagues* scherm = NieuweLeague();
    // The surrounding spaces are trimmed before the time is parsed.
    scherm->txtTijd->setText(" 19:30 ");
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    // Only the time of day is kept, on the date 1899-12-30, so 19:30 is stored as that date at
    // 19:30.
    EXPECT_EQ(Waarde("SELECT Tijd FROM Leagues WHERE LeagueNummer = 7").toDateTime(),
              QDateTime(QDate(1899, 12, 30), QTime(19, 30)));
    // The reload after the save shows the trimmed text.
    EXPECT_EQ(scherm->txtTijd->text(), "19:30");
}

TEST_F(LeagueSchermTest, PuntenvakkenNemenHetDecimaaltekenVanDeTaal)
{
    frmLeagues* scherm = NieuweLeague();
    QLineEdit* punten = scherm->txtPuntenBijGelijkeGameIndividueel;
    punten->clear();
    // The typed '.' is stored in the box as ',', the decimal sign expected here.
    QTest::keyClicks(punten, "2.50");
    EXPECT_EQ(punten->text(), "2,50");
    // A second decimal sign and a letter are dropped, so the text is unchanged.
    QTest::keyClicks(punten, ",.x");
    EXPECT_EQ(punten->text(), "2,50");
    // Leaving the box normalises the number: the trailing zero of 2,50 is dropped.
    Verlaten(punten);
    EXPECT_EQ(punten->text(), "2,5");

    scherm->txtHcpMax->clear();
    QTest::keyClicks(scherm->txtHcpMax, "00712");  // four digits at most
    EXPECT_EQ(scherm->txtHcpMax->text(), "0071");
    Verlaten(scherm->txtHcpMax);
    // Leaving the box drops the leading zeros, so 0071 becomes 71.
    EXPECT_EQ(scherm->txtHcpMax->text(), "71");

    scherm->cmdOpslaan_Click();
    // The comma text is stored as the number 2.5, and the box keeps its normalised text after the
    // reload.
    EXPECT_FLOAT_EQ(Waarde("SELECT PuntenBijGelijkeGameIndividueel FROM Leagues WHERE LeagueNummer = 7").toFloat(),
                    2.5f);
    EXPECT_EQ(punten->text(), "2,5");
}

TEST_F(LeagueSchermTest, OpslaanVanDeWerkleagueZetHetHoofdvenster)
{
    // Two leagues, so that saving league 4 can be told apart from saving the next league.
    LeagueToevoegen(4, "Woensdag");
    LeagueToevoegen(5, "Donderdag");
    // Sets the title from the working league before the screen opens.
    hoofd->CaptionZetten();
    auto* scherm = Openen<frmLeagues>("frmLeagues");
    ASSERT_EQ(scherm->txtLeagueNummer->text(), "4");  // the working league, not the first one
    // The padded name is trimmed both in the stored row and in the title.
    scherm->txtLeagueNaam->setText("  Woensdagavond ");
    scherm->cmdOpslaan_Click();
    // The title shows the league number padded to three digits and the new name right after the
    // save.
    EXPECT_EQ(hoofd->windowTitle(), "Torl: League 004 Woensdagavond Seizoen 2012/2013");
    // Only the title changes; Mod1::WerkLeagueNaam still holds the old name.
    EXPECT_EQ(Mod1::WerkLeagueNaam, "Woensdag");
    EXPECT_EQ(Waarde("SELECT LeagueNaam FROM Leagues WHERE LeagueNummer = 4"), "Woensdagavond");

    // Moves to league 5, which is not the working league, so its save leaves the title as it was.
    scherm->cmdVolgende_Click();
    scherm->txtLeagueNaam->setText("Donderdagavond");
    scherm->cmdOpslaan_Click();  // a clean record can be saved too
    EXPECT_EQ(hoofd->windowTitle(), "Torl: League 004 Woensdagavond Seizoen 2012/2013");
    // The name is stored exactly once, so saving a record loaded unedited updates it and adds no
    // row.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Leagues WHERE LeagueNaam = 'Donderdagavond'").toInt(), 1);
}

TEST_F(LeagueSchermTest, TypenInDeVakkenMetEigenRegels)
{
    frmLeagues* scherm = NieuweLeague();
    // Onto "7" the box keeps digits only, and at most three: "12a34" ends as "712".
    QTest::keyClicks(scherm->txtLeagueNummer, "12a34");
    EXPECT_EQ(scherm->txtLeagueNummer->text(), "712");
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());  // no search from the league number box

    QLineEdit* procent = scherm->txtProcentMinAantalGames;
    procent->clear();
    // The percentage box stops at 100: typing "1005" leaves "100".
    QTest::keyClicks(procent, "1005");
    EXPECT_EQ(procent->text(), "100");
    // A digit typed over a selection replaces it, even when the box holds its largest value.
    procent->selectAll();
    QTest::keyClicks(procent, "5");
    EXPECT_EQ(procent->text(), "5");

    QLineEdit* compensatie = scherm->txtBlindCompensatieTeam;
    compensatie->clear();
    // A minus sign is accepted only in front, and the digits stop at 100: "-1-005" ends as "-100".
    QTest::keyClicks(compensatie, "-1-005");
    EXPECT_EQ(compensatie->text(), "-100");
    // Typing into any of these boxes marks the record as edited.
    EXPECT_TRUE(scherm->DataGewijzigd());
}

// The playing mode and the sort order chosen by keyboard mark the league edited as a click does,
// so closing asks before the choice is lost.
TEST_F(LeagueSchermTest, KeuzeMetToetsenIsEenWijziging)
{
    // The window must be shown and active before key presses can move the focus and change the
    // option buttons.
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    struct Geval {
        const char* naam;
        int league;  // 1 is stored as "Europees" and "Incl. Handicap"; 7 is new, neither mode chosen
        int knop;    // 0..1 optSpeelwijze, 2..3 optSorteerVolgorde: the button that has the focus
        Qt::Key toets;
        // Index in knoppen of the button that must be checked after the key press.
        int gekozen;
    };
    const Geval gevallen[] = {
        {"pijl rechts naar Amerikaans", 1, 0, Qt::Key_Right, 1},
        {"spatie op Europees bij een nieuwe league", 7, 0, Qt::Key_Space, 0},
        {"pijl links naar Scratch", 1, 3, Qt::Key_Left, 2},
    };
    frmLeagues* scherm = NieuweLeague();
    // League 1 is set here to the first playing mode and the second sort order, so that each key
    // moves away from a stored choice.
    Sql("UPDATE Leagues SET SpeelWijze = 0, SLSorteerVolgorde = 1 WHERE LeagueNummer = 1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(scherm->window()));
    const std::array<QRadioButton*, 4> knoppen = {scherm->optSpeelwijze[0], scherm->optSpeelwijze[1],
                                                  scherm->optSorteerVolgorde[0], scherm->optSorteerVolgorde[1]};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case loads its league fresh and must start unedited, so the only edit seen is the
        // key press.
        scherm->txtLeagueNummer->setText(QString::number(g.league));
        scherm->SchermBijwerken();
        ASSERT_FALSE(scherm->DataGewijzigd());
        // The button needs the focus for the key to act on its group.
        knoppen[g.knop]->setFocus();
        QTest::keyClick(knoppen[g.knop], g.toets);
        EXPECT_TRUE(knoppen[g.gekozen]->isChecked());
        EXPECT_TRUE(scherm->DataGewijzigd());
    }

    // Closing now asks; "Nee" closes without storing the keyboard choice.
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});
    // Sluiten returns true because the answer "Nee" lets the screen close.
    EXPECT_TRUE(Sluiten(scherm));
    // Exactly one question was asked, the one about the unsaved edit.
    EXPECT_EQ(dialogen.berichten.size(), 1);
    // SLSorteerVolgorde is still 1, so the keyboard choice of Scratch in the last case was not
    // stored.
    EXPECT_EQ(Waarde("SELECT SLSorteerVolgorde FROM Leagues WHERE LeagueNummer = 1").toInt(), 1);
}

// Tab into a group of options lands on the chosen option, Shift+Tab from behind as well, also
// after a load has changed the choice since the group last had the focus; a second Tab leaves
// the group.
TEST_F(LeagueSchermTest, TabLandtOpDeGekozenOptie)
{
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    LeagueToevoegen(1, "Maandag");
    LeagueToevoegen(2, "Dinsdag");
    // League 1 has the second option in both groups and league 2 the first, so each load moves
    // both choices.
    Sql("UPDATE Leagues SET SpeelWijze = 1, SLSorteerVolgorde = 1 WHERE LeagueNummer = 1");
    Sql("UPDATE Leagues SET SpeelWijze = 0, SLSorteerVolgorde = 0 WHERE LeagueNummer = 2");
    auto* scherm = Openen<frmLeagues>("frmLeagues");
    // League 1 is loaded again after league 2, so the groups' choice has changed since they last
    // held the focus.
    for (const int league : {1, 2, 1}) {
        SCOPED_TRACE(league);
        scherm->txtLeagueNummer->setText(QString::number(league));
        scherm->SchermBijwerken();
        const int gekozen = league == 1 ? 1 : 0;
        // NaTab presses Tab on the given widget and returns the widget that then holds the focus.
        EXPECT_EQ(NaTab(scherm->txtAantalGames), scherm->optSpeelwijze[gekozen]);
        EXPECT_EQ(NaTab(scherm->txtProcentMinAantalGames), scherm->optSorteerVolgorde[gekozen]);
        // A second Tab leaves the sort group for the save button, and Shift+Tab from there returns
        // to the chosen option.
        QWidget* verder = NaTab(scherm->optSorteerVolgorde[gekozen]);
        EXPECT_EQ(verder, scherm->cmdOpslaan);
        EXPECT_EQ(NaTab(verder, Qt::ShiftModifier), scherm->optSorteerVolgorde[gekozen]);
    }
    // A click on the option not chosen chooses it and gives it the focus.
    scherm->txtLeagueNaam->setFocus();
    QTest::mouseClick(scherm->optSorteerVolgorde[0], Qt::LeftButton);
    EXPECT_TRUE(scherm->optSorteerVolgorde[0]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), scherm->optSorteerVolgorde[0]);
    EXPECT_EQ(NaTab(scherm->txtProcentMinAantalGames), scherm->optSorteerVolgorde[0]);
}

// At the start of a season its leagues are typed while no working league is set yet. The league
// screen's "Gespeelde wedstrijden", "Baanschema" and "Standenlijst" then offer the working-league
// choice; while the screen is open that choice is refused as "Werkleague kiezen" refuses it, so
// the typed league is saved under the season it was typed for and no league of another season
// changes.
TEST_F(LeagueSchermTest, WerkleagueKeuzeUitHetMenuGeweigerdZolangHetLeagueschermOpenIs)
{
    // The highest season is 2013, so the league typed on screen belongs to 2013 and league 3 of
    // 2012 is another season's.
    Mod1::HoogsteSeizoen = 2013;
    // In the choice, if it comes: season 2012/2013, its league 3, "OK".
    const auto league3Van2012 = [](QDialog& dialoog) {
        auto& keuze = static_cast<frmLeagueKeuze&>(dialoog);
        keuze.cmbSeizoen->setCurrentIndex(keuze.cmbSeizoen->findText("2012/2013"));
        keuze.cmbSeizoen_Click();
        // Row 0 is the header row, so the search starts at row 1 and selects the row whose first
        // column is "3".
        for (int rij = 1; rij < keuze.Grid1->Rows(); ++rij) {
            if (keuze.Grid1->TextMatrix(rij, 0) == "3")
                keuze.Grid1->SetRow(rij);
        }
        keuze.cmdOpslaan->click();
        return keuze.result();
    };
    for (const QString item : {"mnuGespeeldeWedstrijden", "mnuBaanSchema", "mnuStandenlijsten"}) {
        SCOPED_TRACE(item.toStdString());
        // Each pass starts from a single league 3 in season 2012 with its handicap settings
        // filled, so that any overwrite of it would show.
        Sql("DELETE FROM Leagues");
        LeagueToevoegen(3, "Dinsdag 2012", 2012);
        Sql("UPDATE Leagues SET HcpPercentage = 80, HcpProcentVan = 200, HcpMax = 50");
        // Working season 2013 with no working league, as at the start of a season.
        Mod1::WerkSeizoen = 2013;
        Mod1::WerkLeagueNummer = 0;
        Mod1::WerkLeagueNaam.clear();
        dialogen.berichten.clear();
        dialogen.dialoogNamen.clear();
        // Snapshot of the whole table, to compare the rows of other seasons after the save.
        const Teksten voor = TabelInhoud("Leagues");

        // The league screen is opened from the main menu, as a user does, and then looked up as an
        // open form.
        hoofd->ZichtbaarMenu()->findChild<QAction*>("mnuLeagues")->trigger();
        auto* scherm = qobject_cast<frmLeagues*>(hoofd->OpenFormulier("frmLeagues"));
        ASSERT_NE(scherm, nullptr);
        // Typed key by key, so the record is marked as edited, as the check below confirms.
        QTest::keyClicks(scherm->txtLeagueNummer, "3");
        QTest::keyClicks(scherm->txtLeagueNaam, "Donderdag 2013");
        QTest::keyClicks(scherm->txtAantalSpelers, "5");
        QTest::keyClicks(scherm->txtAantalGames, "4");
        ASSERT_TRUE(scherm->DataGewijzigd());

        // Registers the choice answer in case the dialog opens; the empty dialoogNamen below shows
        // it never does.
        dialogen.BijDialoog(league3Van2012);
        QAction* actie = scherm->Menu()->findChild<QAction*>(item);
        ASSERT_NE(actie, nullptr);
        actie->trigger();
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);

        const Teksten na = TabelInhoud("Leagues");
        SCOPED_TRACE("Leagues voor:\n" + Regels(voor) + "Leagues na:\n" + Regels(na));
        // Two messages: one because no league is set, then the refusal telling the user to close
        // the open forms first.
        EXPECT_EQ(Meldingen(), (Teksten{"Geen league ingesteld. | Fout.",
                                        "Sluit eerst alle openstaande formulieren.\r\n"
                                        "Kies daarna een nieuwe league om mee te werken. | League afsluiten"}));
        EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
        EXPECT_EQ(Mod1::WerkSeizoen, 2013);
        EXPECT_EQ(Mod1::WerkLeagueNummer, 0);
        // No row of another season changed.
        EXPECT_EQ(TabelInhoud("Leagues", "Seizoen <> 2013"), voor);
        // The typed league is stored under season 2013 with the typed values.
        EXPECT_EQ(Waarde("SELECT LeagueNaam || '|' || AantalSpelers || '|' || AantalGames FROM Leagues "
                         "WHERE Seizoen = 2013 AND LeagueNummer = 3")
                      .toString(),
                  "Donderdag 2013|5|4");
        // The save cleared the edited mark, so closing below asks nothing.
        EXPECT_FALSE(scherm->DataGewijzigd());

        // All forms are closed and their deferred deletions run, so the next pass starts with no
        // open form.
        hoofd->MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(hoofd->MdiArea()->subWindowList().isEmpty());
    }
}
