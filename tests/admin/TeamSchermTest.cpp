/*
 * Tests the team record screen: loading a team's roster from the twenty SpelerNummer slots of its
 * Teams row, adding, moving and removing players, saving, and the totals frame and buttons that
 * depend on whether the team is already stored. Each test seeds members and teams through the
 * fixture helpers, opens the screen with Openen, and drives it either by calling its handlers
 * directly or by sending keys. It then checks the grid, the button states, the messages captured
 * by dialogen and the rows in the database. Selectie reads the roster as the grid shows it and
 * Slots reads it as stored, so a save can be checked from both sides. Tests that send keys first
 * show the main window and wait until it is active, so that focus and Tab move as they would for a
 * user.
 */
#include "AdminOmgeving.h"
#include "TabRonde.h"

#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

class TeamSchermTest : public AdminOmgeving {
protected:
    // Returns "position:number" for each roster row, taken from columns 0 and 1. Row 0 is skipped
    // because it holds the headers, so a roster of 12 then 45678 gives {"1:12", "2:45678"}, and a
    // grid with no rows at all gives an empty list.
    QStringList Selectie(frmTeams* scherm)
    {
        QStringList nummers;
        for (int rij = 1; rij < scherm->Grid1->Rows(); ++rij)
            nummers.append(scherm->Grid1->TextMatrix(rij, 0) + ":" + scherm->Grid1->TextMatrix(rij, 1));
        return nummers;
    }

    // Reads the stored roster of one team in league 4, season 2012, the league and season the
    // tests' own inserts use. It collects slots SpelerNummer1 to SpelerNummer20 in order.
    QList<int> Slots(int team)
    {
        auto rij = DE1::PrivaatOpenen(
            "SELECT * FROM Teams WHERE LeagueNummer = 4 AND Seizoen = 2012 AND TeamNummer = ?", {team});
        QList<int> nummers;
        for (int slot = 1; slot <= 20; ++slot)
            nummers.append(rij->Veld(QString("SpelerNummer%1").arg(slot)).toInt());
        // Only trailing empty slots are trimmed, so a two-player team gives {12, 45678} rather
        // than twenty entries. A zero inside the list would stay, which lets a test see a gap left
        // by a save.
        while (!nummers.isEmpty() && nummers.last() == 0)
            nummers.removeLast();
        return nummers;
    }
};

TEST_F(TeamSchermTest, SelectieWordtAaneengeslotenGeladenEnOpgeslagen)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(45678, "Anna", "de Vries");
    // The stored slots hold an empty slot (0) and a number with no member (88888). The expected
    // roster shows that both are dropped and the remaining players are renumbered from 1 without
    // gaps.
    TeamToevoegen(7, "Pinnenjagers", {0, 12, 88888, 45678});
    auto* scherm = Openen<frmTeams>("frmTeams");
    EXPECT_EQ(Selectie(scherm), (QStringList{"1:12", "2:45678"}));
    EXPECT_EQ(scherm->Grid1->TextMatrix(0, 1), "Speler Nr.");
    EXPECT_EQ(scherm->Grid1->TextMatrix(2, 2), "Anna");
    // Row 2 of the roster is painted in the even-row colour.
    EXPECT_EQ(scherm->Grid1->CellBackColor(2, 1), Grid::RegelKleurEven);
    EXPECT_TRUE(scherm->cmdBeginstand->isEnabled());

    // The leading and trailing spaces are trimmed and the rest is cut to 23 characters. "De
    // Allerbeste Pinnenjag" is 2 + 1 + 10 + 1 + 9 = 23 characters long, and both the database and
    // the box hold this shortened name after the save.
    scherm->txtTeamNaam->setText("  De Allerbeste Pinnenjagers van Utrecht ");
    // The key press reaches the box the way a user's typing does, after setText has filled it.
    QTest::keyClick(scherm->txtTeamNaam, Qt::Key_End);
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(Slots(7), (QList<int>{12, 45678}));
    EXPECT_EQ(Waarde("SELECT TeamNaam FROM Teams WHERE TeamNummer = 7"), "De Allerbeste Pinnenjag");
    EXPECT_EQ(scherm->txtTeamNaam->text(), "De Allerbeste Pinnenjag");
    // A single Teams row afterwards shows that saving a stored team replaces its row instead of
    // adding a second one.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Teams").toInt(), 1);
    EXPECT_FALSE(scherm->DataGewijzigd());
}

TEST_F(TeamSchermTest, SpelersToevoegenVerplaatsenEnVerwijderen)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(17, "Klaas", "Bakker");
    SpelerToevoegen(45678, "Anna", "de Vries");
    TeamToevoegen(7, "Pinnenjagers", {12});
    TeamToevoegen(8, "Strike Force", {17});
    auto* scherm = Openen<frmTeams>("frmTeams");

    // Adding a player already on the roster gives an information message, and an unknown number
    // gives a warning. Neither changes the roster or sets the changed flag.
    scherm->SpelerToevoegen(12);
    scherm->SpelerToevoegen(99);
    EXPECT_EQ(Meldingen(),
              (Teksten{"Speler bestaat al in dit team. | Speler toevoegen.", "SpelerNummer 99 niet gevonden. | Torl"}));
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
    EXPECT_EQ(dialogen.Meldingen()[1].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_FALSE(scherm->DataGewijzigd());

    // Player 17 is already on team 8, and the roster still accepts him; afterwards the last added
    // player is the current row.
    scherm->SpelerToevoegen(17);  // a member may stand on several teams
    scherm->SpelerToevoegen(45678);
    EXPECT_EQ(Selectie(scherm), (QStringList{"1:12", "2:17", "3:45678"}));
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_EQ(scherm->Grid1->Row(), 3);

    // Trace from row 3 (45678): Omlaag does nothing. The first Omhoog gives 12, 45678, 17, the
    // second gives 45678, 12, 17, and the third does nothing on row 1.
    scherm->cmdOmlaag_Click();  // on the last player: nothing
    scherm->cmdOmhoog_Click();
    scherm->cmdOmhoog_Click();
    scherm->cmdOmhoog_Click();  // on the first player: nothing
    EXPECT_EQ(Selectie(scherm), (QStringList{"1:45678", "2:12", "3:17"}));
    scherm->Grid1->SetRow(2);
    scherm->cmdVerwijderen_Click();
    EXPECT_EQ(Selectie(scherm), (QStringList{"1:45678", "2:17"}));
    // After a removal no row is chosen, so Verwijderen is off until the user picks a row again.
    EXPECT_FALSE(scherm->cmdVerwijderen->isEnabled());
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Slots(7), (QList<int>{45678, 17}));

    // The handler is called directly, so it runs even though the button is disabled. Two removals
    // empty the roster, and the grid then has no rows at all, not even the header row.
    scherm->cmdVerwijderen_Click();
    scherm->cmdVerwijderen_Click();
    EXPECT_EQ(scherm->Grid1->Rows(), 0);  // header and all
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(Slots(7).isEmpty());
    // Saving the empty roster of team 7 leaves the other team's slots untouched.
    EXPECT_EQ(Slots(8), QList<int>{17});
}

TEST_F(TeamSchermTest, HoogstensTwintigSpelers)
{
    QList<int> negentien;
    for (int nummer = 1; nummer <= 20; ++nummer) {
        SpelerToevoegen(nummer, "Voor", QString("Speler %1").arg(nummer));
        if (nummer < 20)
            negentien.append(nummer);
    }
    // The team is stored with nineteen players, one below the twenty slots, so Toevoegen is still
    // on when the screen opens.
    TeamToevoegen(1, "Groot", negentien);
    auto* scherm = Openen<frmTeams>("frmTeams");
    EXPECT_TRUE(scherm->cmdToevoegen->isEnabled());
    scherm->SpelerToevoegen(20);
    // The twentieth player fills every slot, so Toevoegen goes off; it stays off after the save
    // reloads the screen.
    EXPECT_FALSE(scherm->cmdToevoegen->isEnabled());
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Slots(1).size(), 20);
    EXPECT_FALSE(scherm->cmdToevoegen->isEnabled());

    scherm->Grid1->SetRow(5);
    scherm->cmdVerwijderen_Click();
    // A removal alone does not switch Toevoegen back on; the button states are set again only when
    // a row is clicked.
    EXPECT_FALSE(scherm->cmdToevoegen->isEnabled());
    scherm->Grid1_Click();
    EXPECT_TRUE(scherm->cmdToevoegen->isEnabled());
}

TEST_F(TeamSchermTest, OpslaanMisluktHeelOfNietEnLaatDeWijzigingenStaan)
{
    TeamToevoegen(7, "Pinnenjagers");
    // The trigger aborts any insert into Teams that carries the name "Fout". The error text it
    // raises reappears in the screen's message.
    Sql("CREATE TRIGGER Kapot BEFORE INSERT ON Teams WHEN NEW.TeamNaam = 'Fout' BEGIN SELECT RAISE(ABORT, 'kapot'); "
        "END");
    auto* scherm = Openen<frmTeams>("frmTeams");
    scherm->txtTeamNaam->setText("Fout");
    QTest::keyClick(scherm->txtTeamNaam, Qt::Key_End);
    scherm->cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith("De volgende fout is opgetreden: kapot"));
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    // The failed save leaves the stored name as it was. The screen keeps the typed name and its
    // changed flag, so the user's edit is not lost.
    EXPECT_EQ(Waarde("SELECT TeamNaam FROM Teams WHERE TeamNummer = 7"), "Pinnenjagers");
    EXPECT_EQ(scherm->txtTeamNaam->text(), "Fout");
    EXPECT_TRUE(scherm->DataGewijzigd());

    dialogen.berichten.clear();
    // With the number box empty the save stops with "Ongeldig teamnummer." in a message without an
    // icon.
    scherm->txtTeamNummer->clear();
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{"Ongeldig teamnummer. | Torl"});
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Geen);
}

TEST_F(TeamSchermTest, TotalenBeginstandEnUitslagen)
{
    TeamToevoegen(7, "Pinnenjagers");
    // The totals row with Speelronde 0 holds the starting standing that the totals frame shows on
    // opening.
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGamesTotaal, PinfallTotaal, "
        "PuntenTotaal) VALUES (4, 2012, 0, 7, 12, 40000, 2.5)");
    auto* scherm = Openen<frmTeams>("frmTeams");
    EXPECT_EQ(scherm->frameTeamTotalen->title(), "Teamtotalen in league: 4 Woensdag");
    EXPECT_EQ(scherm->lblAantalGames->text(), "12");
    EXPECT_EQ(scherm->lblPinfall->text(), "40000");
    // The stored 2.5 is shown with a decimal comma.
    EXPECT_EQ(scherm->lblPunten->text(), "2,5");
    EXPECT_EQ(scherm->lblLaatsGespeeldeRonde->text(), "0");

    // For a stored team Beginstand opens its dialog, and no message is recorded.
    scherm->cmdBeginstand_Click();  // a stored team: the dialog, no message
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    scherm->txtTeamNummer->setText("8");
    // Number 8 is not stored, so the totals are blanked and both buttons go off, while the frame
    // title keeps the league.
    scherm->NummerBox_KeyUp('8');
    EXPECT_EQ(scherm->lblPinfall->text(), "");
    EXPECT_EQ(scherm->frameTeamTotalen->title(), "Teamtotalen in league: 4 Woensdag");
    EXPECT_FALSE(scherm->cmdBeginstand->isEnabled());  // a team not stored yet
    EXPECT_FALSE(scherm->cmdUitslagen->isEnabled());
    // The handlers are called directly despite the disabled buttons, so each refusal message can
    // be checked. Beginstand with an empty number adds nothing, while Uitslagen with an empty
    // number reports an invalid number.
    scherm->cmdBeginstand_Click();
    scherm->txtTeamNummer->clear();
    scherm->cmdBeginstand_Click();  // no number: nothing
    scherm->cmdUitslagen_Click();
    // With a valid number 7 but no working league, both buttons refuse, each with its own message
    // about the missing league.
    Mod1::WerkLeagueNummer = 0;
    scherm->txtTeamNummer->setText("7");
    scherm->cmdBeginstand_Click();
    scherm->cmdUitslagen_Click();
    EXPECT_EQ(Meldingen(),
              (Teksten{"Dit team bestaat nog niet. Sla dit eerst op en voer daarna de beginstand in. | Fout",
                       "Ongeldig teamnummer. | Fout",
                       "Er moet eerst een league gekozen worden om een beginstand bij in te vullen. | Fout",
                       "Geen league gekozen. | Fout"}));
    QList<Dialogen::Icoon> iconen;
    for (const auto& melding : dialogen.Meldingen())
        iconen.append(melding.icoon);
    using I = Dialogen::Icoon;
    // Only the invalid-number message carries no icon.
    EXPECT_EQ(iconen, (QList<Dialogen::Icoon>{I::Informatie, I::Geen, I::Informatie, I::Informatie}));
}

TEST_F(TeamSchermTest, DubbelklikOpenSpelerscherm)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(17, "Klaas", "Bakker");
    TeamToevoegen(7, "Pinnenjagers", {12, 17});
    auto* team = Openen<frmTeams>("frmTeams");
    team->Grid1->SetRow(2);
    // A double click on roster row 2 opens the player screen on that player, 17 Bakker.
    team->Grid1_DblClick();
    // OpenFormulier gives the already open player screen; the cast yields null if it is not open,
    // which the assertion catches.
    auto* spelers = qobject_cast<frmSpelers*>(hoofd->OpenFormulier("frmSpelers"));
    ASSERT_NE(spelers, nullptr);
    EXPECT_EQ(spelers->txtNaam->text(), "Bakker");

    // The player screen's unsaved edits: asked first; a refused save keeps them.
    spelers->txtNaam->clear();
    QTest::keyClick(spelers->txtVoornaam, Qt::Key_End);
    // The answer is queued for the next question, so the prompt about unsaved edits gets "Ja".
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    team->Grid1->SetRow(1);
    team->Grid1_DblClick();
    // Saving the player with an empty name fails, so the player screen stays on 17 and ignores the
    // double click on row 1.
    EXPECT_EQ(Meldingen(), Teksten{"Geen naam ingevoerd | Spelersadministratie."});
    EXPECT_EQ(dialogen.berichten[0].tekst, "Wilt u de wijzigingen van de huidige speler opslaan?");
    EXPECT_EQ(dialogen.berichten[0].titel, "Spelerinformatie gewijzigd.");
    EXPECT_EQ(spelers->txtSpelerNummer->text(), "17");

    // Answering "Nee" drops the edits and loads player 12; the stored name of 17 is unchanged.
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});
    team->Grid1_DblClick();
    EXPECT_EQ(spelers->txtNaam->text(), "Jansen");
    EXPECT_FALSE(spelers->DataGewijzigd());
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 17"), "Bakker");
}

// A stored total its field cannot hold is named, never shown wrapped.
TEST_F(TeamSchermTest, OngeldigeOpgeslagenTotalenWordenGemeld)
{
    TeamToevoegen(7, "Pinnenjagers");
    const std::pair<QVariant, QString> gevallen[] = {
        {qint64(4294967302), "De waarde 4294967302 in het veld AantalGamesTotaal van tabel TeamTotalen is ongeldig."},
        {"twaalf", "De waarde twaalf in het veld AantalGamesTotaal van tabel TeamTotalen is ongeldig."},
    };
    for (const auto& [waarde, melding] : gevallen) {
        SCOPED_TRACE(melding.toStdString());
        // Each case starts from a single totals row holding the invalid value.
        Sql("DELETE FROM TeamTotalen");
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGamesTotaal, PinfallTotaal) "
            "VALUES (4, 2012, 0, 7, ?, 40000)",
            {waarde});
        dialogen.berichten.clear();
        auto* scherm = Openen<frmTeams>("frmTeams");
        // Opening the screen shows the first team, 7, and loading it reports the value once.
        EXPECT_EQ(Meldingen(), Teksten{(melding + " | Fout").toStdString()});  // the first team, shown on opening
        dialogen.berichten.clear();
        scherm->txtTeamNummer->clear();
        QTest::keyClicks(scherm->txtTeamNummer, "7");
        // Typing the number loads the record once, and that load names the value.
        EXPECT_EQ(Meldingen(), Teksten{(melding + " | Fout").toStdString()});
        // The totals labels stay blank for a record whose total cannot be shown.
        EXPECT_EQ(scherm->lblAantalGames->text(), "");
        // The screen is closed so the next case opens a fresh one.
        ASSERT_TRUE(Sluiten(scherm));
    }
}

// A roster row chosen with the arrow keys offers what a click on it offers: "Omhoog", "Omlaag"
// and "Verwijderen", pressed by keyboard too.
TEST_F(TeamSchermTest, RijGekozenMetDePijltoetsen)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(17, "Klaas", "Bakker");
    SpelerToevoegen(45678, "Anna", "de Vries");
    TeamToevoegen(7, "Pinnenjagers", {12, 17, 45678});
    // Arrow keys and Space need keyboard focus, so the main window must be active first.
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    auto* scherm = Openen<frmTeams>("frmTeams");
    // True only when all three roster buttons are offered at once.
    const auto aangeboden = [scherm] {
        return scherm->cmdOmhoog->isEnabled() && scherm->cmdOmlaag->isEnabled() && scherm->cmdVerwijderen->isEnabled();
    };
    // Space on a focused push button presses it the way the keyboard would.
    const auto drukken = [](QPushButton* knop) {
        knop->setFocus(Qt::TabFocusReason);
        QTest::keyClick(knop, Qt::Key_Space);
    };
    // No row is chosen on opening, so Verwijderen is off.
    EXPECT_FALSE(scherm->cmdVerwijderen->isEnabled());

    scherm->Grid1->setFocus(Qt::TabFocusReason);
    // Down moves from row 1 to row 2 (17); a row chosen this way offers the same buttons as a
    // click would.
    QTest::keyClick(scherm->Grid1, Qt::Key_Down);
    EXPECT_EQ(scherm->Grid1->Row(), 2);
    EXPECT_TRUE(aangeboden());
    drukken(scherm->cmdOmhoog);
    EXPECT_EQ(Selectie(scherm), (QStringList{"1:17", "2:12", "3:45678"}));

    // The current row after Omhoog is row 1, holding 17, so Verwijderen removes 17 and again
    // leaves no row chosen.
    drukken(scherm->cmdVerwijderen);
    EXPECT_EQ(Selectie(scherm), (QStringList{"1:12", "2:45678"}));
    EXPECT_FALSE(aangeboden());
    scherm->Grid1->setFocus(Qt::TabFocusReason);
    // Up from the top row stays on row 1 (12) but still counts as choosing it.
    QTest::keyClick(scherm->Grid1, Qt::Key_Up);
    EXPECT_EQ(scherm->Grid1->Row(), 1);
    EXPECT_TRUE(aangeboden());
    drukken(scherm->cmdOmlaag);
    EXPECT_EQ(Selectie(scherm), (QStringList{"1:45678", "2:12"}));
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Slots(7), (QList<int>{45678, 12}));
}

// "Verwijderen" pressed by keyboard leaves the focus in the roster, on the row that took the
// removed one's place (the new last row after the last one), so a second Enter presses nothing.
TEST_F(TeamSchermTest, VerwijderenLaatDeFocusInDeSelectie)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(17, "Klaas", "Bakker");
    SpelerToevoegen(45678, "Anna", "de Vries");
    const struct {
        const char* geval;
        QList<int> selectie;
        int omlaag;  // Down presses from the first row
        QStringList over;
        int rij;  // current afterwards; -1: the roster is empty
    } gevallen[] = {
        {"middelste", {12, 17, 45678}, 1, {"1:12", "2:45678"}, 2},
        {"eerste", {12, 17, 45678}, 0, {"1:17", "2:45678"}, 1},
        {"laatste", {12, 17, 45678}, 2, {"1:12", "2:17"}, 2},
        {"enige", {17}, 0, {}, -1},
    };
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Sql("DELETE FROM Teams");
        TeamToevoegen(7, "Pinnenjagers", g.selectie);
        auto* scherm = Openen<frmTeams>("frmTeams");
        ASSERT_EQ(scherm->txtTeamNummer->text(), "7");
        // Messages and dialog names are cleared after opening, so the checks below see only what
        // the key presses cause.
        dialogen.berichten.clear();
        dialogen.dialoogNamen.clear();

        // The row is chosen with the cursor keys (Up on the first row stays there), which offers
        // "Verwijderen"; Tab goes on to the button.
        scherm->Grid1->setFocus(Qt::TabFocusReason);
        // Up on the first row keeps the cursor there but still chooses the row by keyboard, so the
        // "eerste" and "enige" cases also get Verwijderen offered.
        if (g.omlaag == 0)
            QTest::keyClick(scherm->Grid1, Qt::Key_Up);
        for (int i = 0; i < g.omlaag; ++i)
            QTest::keyClick(scherm->Grid1, Qt::Key_Down);
        ASSERT_TRUE(scherm->cmdVerwijderen->isEnabled());
        // Tab is pressed at most twelve times, so the loop ends even if the tab order never
        // reaches the button; the assertion below then fails.
        for (int tab = 0; tab < 12 && QApplication::focusWidget() != scherm->cmdVerwijderen; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), scherm->cmdVerwijderen);
        QTest::keyClick(scherm->cmdVerwijderen, Qt::Key_Return);

        EXPECT_EQ(Selectie(scherm), g.over);
        // Focus returns to the roster, not to the now disabled button.
        EXPECT_EQ(QApplication::focusWidget(), scherm->Grid1);
        // A rij of -1 marks the case where the only player was removed and the grid has no rows.
        if (g.rij > 0) {
            EXPECT_EQ(scherm->Grid1->Row(), g.rij);
        } else {
            EXPECT_EQ(scherm->Grid1->Rows(), 0);
        }
        EXPECT_TRUE(scherm->DataGewijzigd());

        // A second Return lands on the roster, and it must neither open a dialog, show a message
        // nor remove another row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(dialogen.dialoogNamen.isEmpty()) << dialogen.dialoogNamen.join(", ").toStdString();
        EXPECT_TRUE(dialogen.berichten.isEmpty());
        EXPECT_EQ(Selectie(scherm), g.over);
        EXPECT_EQ(QApplication::focusWidget(), scherm->Grid1);
        // The changed flag is reset so that closing does not ask whether to save.
        scherm->SetDataGewijzigd(false);
        ASSERT_TRUE(Sluiten(scherm));
    }
}

// A team that is not stored yet has no starting standing and no results per round: both buttons
// are off and Tab passes them by, also when the screen showed a stored team before.
TEST_F(TeamSchermTest, NieuwTeamZonderBeginstandEnUitslagen)
{
    TeamToevoegen(7, "Pinnenjagers");
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    // Each case moves the screen from stored team 7 to a new number in a different way.
    const struct {
        const char* geval;
        std::function<void(frmTeams*)> naarNieuwTeam;
    } gevallen[] = {
        {"Nieuw",
         [](frmTeams* scherm) {
             scherm->cmdNieuw->setFocus(Qt::TabFocusReason);
             QTest::keyClick(scherm->cmdNieuw, Qt::Key_Return);
         }},
        {"a number typed",
         [](frmTeams* scherm) {
             scherm->txtTeamNummer->setFocus(Qt::TabFocusReason);
             scherm->txtTeamNummer->selectAll();
             QTest::keyClick(scherm->txtTeamNummer, Qt::Key_8);
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        auto* scherm = Openen<frmTeams>("frmTeams");
        ASSERT_EQ(scherm->txtTeamNummer->text(), "7");
        ASSERT_TRUE(scherm->cmdBeginstand->isEnabled());
        g.naarNieuwTeam(scherm);
        const QString nummer = scherm->txtTeamNummer->text();
        // The number must differ from 7, or the case would not be testing a new team.
        ASSERT_NE(nummer, "7");
        EXPECT_FALSE(scherm->cmdBeginstand->isEnabled());
        EXPECT_FALSE(scherm->cmdUitslagen->isEnabled());
        // The names of the widgets Tab visits, starting from the name box, must skip both buttons.
        const QStringList bezocht = TabRonde(scherm->txtTeamNaam);
        EXPECT_FALSE(bezocht.contains("cmdBeginstand") || bezocht.contains("cmdUitslagen"))
            << bezocht.join(" ").toStdString();

        // Stored, the team has them.
        QTest::keyClicks(scherm->txtTeamNaam, "Strike Force");
        scherm->cmdOpslaan->setFocus(Qt::TabFocusReason);
        QTest::keyClick(scherm->cmdOpslaan, Qt::Key_Return);
        EXPECT_TRUE(scherm->cmdBeginstand->isEnabled());
        EXPECT_TRUE(scherm->cmdUitslagen->isEnabled());
        EXPECT_EQ(Waarde("SELECT TeamNaam FROM Teams WHERE TeamNummer = ?", {nummer}), "Strike Force");
        // The new team is deleted again so that the next case starts from team 7 alone.
        Sql("DELETE FROM Teams WHERE TeamNummer = ?", {nummer});
        ASSERT_TRUE(Sluiten(scherm));
    }
    // Neither case may produce a message or a dialog.
    EXPECT_TRUE(dialogen.berichten.isEmpty()) << dialogen.Teksten().join(" | ").toStdString();
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
}
