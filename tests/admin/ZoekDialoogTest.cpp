/*
 * Tests the search dialogs for members, teams and leagues: what each lists on opening and after a
 * search, how the typed text is matched, and how a chosen row is handed back to the screen that
 * opened the dialog. A dialog is either built directly and driven by its handlers or keys, or
 * opened by a record screen, with dialogen.BijDialoog supplying a callback that acts on it and
 * returns its result. Kolom reads one grid column below the header, and Zoeken types a text and
 * runs the search. The Mod1 flags SpelerZoekenGeopend, TeamZoekenGeopend and LeagueZoekenGeopend
 * are expected to be set while a dialog exists and cleared once it is gone.
 */
#include "AdminOmgeving.h"

#include "admin/frmLeagueZoeken.h"
#include "admin/frmLeagues.h"
#include "admin/frmSpelerZoeken.h"
#include "admin/frmSpelers.h"
#include "admin/frmTeamZoeken.h"
#include "admin/frmTeams.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>

class ZoekDialoogTest : public AdminOmgeving {
protected:
    // Row 0 holds the headers and is skipped, so a grid with no rows or only a header gives an
    // empty list.
    static QStringList Kolom(const Grid* grid, int kolom)
    {
        QStringList teksten;
        for (int rij = 1; rij < grid->Rows(); ++rij)
            teksten.append(grid->TextMatrix(rij, kolom));
        return teksten;
    }

    // The key code 13 (carriage return) is passed to the KeyUp handler to run the search. The
    // result is column 1, which holds the surname.
    static QStringList Zoeken(frmSpelerZoeken& zoeken, const QString& tekst)
    {
        zoeken.txtZoekString->setText(tekst);
        zoeken.txtZoekString_KeyUp(13);
        return Kolom(zoeken.Grid1, 1);
    }
};

TEST_F(ZoekDialoogTest, LedenZoekenOpNummerTelefoonEnLetterlijkeTekens)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(112, "Anna", "Bakker");
    SpelerToevoegen(1203, "Joop", "Smit");
    SpelerToevoegen(45, "Kees", "Visser");
    SpelerToevoegen(46, "Els", "100%");
    SpelerToevoegen(47, "Bram", "a_b");
    SpelerToevoegen(48, "Sean", "O'Brien");
    SpelerToevoegen(49, "Jan", "Abbe");
    Sql("UPDATE Spelers SET Telefoon = '0301234567' WHERE SpelerNummer = 45");

    frmSpelerZoeken zoeken("frmSpelers", 0, nullptr);
    EXPECT_EQ(zoeken.windowTitle(), "Zoeken in ledenbestand.");
    // The opening list is in surname order without regard to case, so "a_b" comes before "Abbe"
    // because '_' sorts before 'b'. "100%" comes first because it starts with a digit.
    EXPECT_EQ(Kolom(zoeken.Grid1, 1),
              (QStringList{"100%", "a_b", "Abbe", "Bakker", "Jansen", "O'Brien", "Smit", "Visser"}));
    EXPECT_EQ(Kolom(zoeken.Grid1, 0).first(), "46");  // as stored
    EXPECT_EQ(zoeken.Grid1->TextMatrix(0, 2), "Voornaam");

    // "12" matches the numbers 12, 112 and 1203 and the phone number of member 45. The results are
    // in surname order.
    EXPECT_EQ(Zoeken(zoeken, "12"), (QStringList{"Bakker", "Jansen", "Smit", "Visser"}));
    EXPECT_EQ(zoeken.windowTitle(), "Zoeken in alle leden.");
    // After a search the numbers are padded to five digits, while the opening list shows them as
    // stored, for example "46".
    EXPECT_EQ(Kolom(zoeken.Grid1, 0), (QStringList{"00112", "00012", "01203", "00045"}));
    EXPECT_EQ(zoeken.Grid1->TextMatrix(0, 3), "Adres");
    // %, _ and ' are matched literally, not as LIKE wildcards or a quote, so "%'_" finds nothing
    // and the grid is emptied down to zero rows.
    EXPECT_EQ(Zoeken(zoeken, "%"), QStringList{"100%"});
    EXPECT_EQ(Zoeken(zoeken, "_"), QStringList{"a_b"});
    EXPECT_EQ(Zoeken(zoeken, "'"), QStringList{"O'Brien"});
    EXPECT_TRUE(Zoeken(zoeken, "%'_").isEmpty());
    EXPECT_EQ(zoeken.Grid1->Rows(), 0);
    EXPECT_EQ(Zoeken(zoeken, "BRIEN"), QStringList{"O'Brien"});
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(ZoekDialoogTest, LedenKiezenEnOverdragen)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(45678, "Anna", "de Vries");
    TeamToevoegen(7, "Pinnenjagers", {0, 45678, 88888, 12});
    auto* spelers = Openen<frmSpelers>("frmSpelers");

    {
        frmSpelerZoeken zoeken("frmSpelers", 0, spelers);
        EXPECT_TRUE(Mod1::SpelerZoekenGeopend);
        Zoeken(zoeken, "");
        zoeken.Grid1->SetRow(2);
        zoeken.Grid1_Click();
        // Clicking a row enables OK.
        EXPECT_TRUE(zoeken.cmdOpslaan->isEnabled());
        Zoeken(zoeken, "");
        EXPECT_EQ(zoeken.Grid1->Row(), 1);  // a new search chooses its first member: "de Vries" before "Jansen"
        // A double click accepts the dialog and hands member 45678 to the player screen; the
        // target name is cleared afterwards.
        zoeken.Grid1_DblClick();
        EXPECT_EQ(zoeken.result(), int(QDialog::Accepted));
        EXPECT_EQ(zoeken.TargetFormulier, "");
    }
    // The flag is checked after the dialog has gone out of scope.
    EXPECT_FALSE(Mod1::SpelerZoekenGeopend);
    EXPECT_EQ(spelers->txtSpelerNummer->text(), "45678");
    EXPECT_EQ(spelers->txtNaam->text(), "de Vries");

    // Opened on a team: its roster in slot order, numbers in five digits.
    frmSpelerZoeken team("frmUitslagenGrid1", 7, nullptr);
    EXPECT_EQ(team.windowTitle(), "Zoeken in team 7 Pinnenjagers");
    // The roster of team 7 drops slot 0 and the unknown 88888 and keeps slot order, so 45678 comes
    // before 12.
    EXPECT_EQ(Kolom(team.Grid1, 0), (QStringList{"45678", "00012"}));
    EXPECT_EQ(team.Grid1->TextMatrix(0, 0), "Nr.");

    auto* teams = Openen<frmTeams>("frmTeams");
    teams->txtTeamNummer->setText("8");
    teams->SchermBijwerken();
    // The callback runs once Toevoegen opens the member search. It chooses row 1 (de Vries) and
    // presses OK, and its return value becomes the dialog's result.
    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = static_cast<frmSpelerZoeken&>(d);
        zoeken.Grid1->SetRow(1);
        zoeken.Grid1_Click();
        zoeken.cmdOpslaan_Click();
        return zoeken.result();
    });
    teams->cmdToevoegen_Click();
    // Column 3 of the roster shows the surname, and the added player marks the unsaved team 8 as
    // changed.
    EXPECT_EQ(teams->Grid1->TextMatrix(1, 3), "de Vries");
    EXPECT_TRUE(teams->DataGewijzigd());
}

TEST_F(ZoekDialoogTest, TeamsEnLeaguesZoekenEnOverdragen)
{
    TeamToevoegen(7, "Pinnenjagers");
    TeamToevoegen(12, "100% Strike");
    TeamToevoegen(21, "Spare_Parts");
    // This team is in league 5, and the list below shows that only league 4's teams are offered.
    Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) VALUES (5, 2012, 8, 'Andere league')");
    auto* teams = Openen<frmTeams>("frmTeams");
    ASSERT_EQ(teams->txtTeamNummer->text(), "7");

    dialogen.BijDialoog([this](QDialog& d) {
        auto& zoeken = static_cast<frmTeamZoeken&>(d);
        EXPECT_TRUE(Mod1::TeamZoekenGeopend);
        EXPECT_EQ(Kolom(zoeken.Grid1, 1), (QStringList{"7", "12", "21"}));
        EXPECT_EQ(zoeken.Grid1->TextMatrix(0, 2), "Teamnaam");
        // Column 0 has width zero, so it is not visible.
        EXPECT_EQ(zoeken.Grid1->ColWidth(0), 0);
        zoeken.txtZoekString->setText("1");
        // "1" finds 12 and 21 but not 7.
        zoeken.cmdZoeken_Click();
        EXPECT_EQ(Kolom(zoeken.Grid1, 1), (QStringList{"12", "21"}));
        zoeken.txtZoekString->setText("_");
        zoeken.cmdZoeken_Click();
        EXPECT_EQ(Kolom(zoeken.Grid1, 2), QStringList{"Spare_Parts"});
        // The single found row is painted as chosen, and OK is enabled without a click.
        EXPECT_EQ(zoeken.Grid1->CellBackColor(1, 2), Grid::GekozenRijKleur);
        EXPECT_TRUE(zoeken.cmdOpslaan->isEnabled());
        zoeken.cmdOpslaan_Click();
        return zoeken.result();
    });
    teams->cmdZoeken_Click();
    EXPECT_FALSE(Mod1::TeamZoekenGeopend);
    EXPECT_EQ(teams->txtTeamNummer->text(), "21");
    EXPECT_EQ(teams->txtTeamNaam->text(), "Spare_Parts");

    {
        // This dialog's target is not an open screen, so accepting it leaves the teams screen on
        // 21.
        frmTeamZoeken elders("frmIetsAnders", nullptr);
        elders.Grid1->SetRow(1);
        elders.Grid1_Click();
        elders.cmdOpslaan_Click();
        EXPECT_EQ(elders.result(), int(QDialog::Accepted));
        EXPECT_EQ(teams->txtTeamNummer->text(), "21");
    }

    LeagueToevoegen(4, "Woensdag");
    LeagueToevoegen(9, "Vrijdag");
    LeagueToevoegen(9, "Vorig seizoen", 2011);
    auto* leagues = Openen<frmLeagues>("frmLeagues");
    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = static_cast<frmLeagueZoeken&>(d);
        EXPECT_TRUE(Mod1::LeagueZoekenGeopend);
        // The league stored for season 2011 is not listed; the two current leagues appear in
        // number order, 4 then 9.
        EXPECT_EQ(Kolom(zoeken.Grid1, 2), (QStringList{"Woensdag", "Vrijdag"}));
        // The lower-case "vrij" finds "Vrijdag".
        zoeken.txtZoekString->setText("vrij");
        zoeken.cmdZoeken_Click();
        zoeken.Grid1->SetRow(1);
        zoeken.Grid1_DblClick();
        return zoeken.result();
    });
    leagues->cmdZoeken_Click();
    EXPECT_FALSE(Mod1::LeagueZoekenGeopend);
    EXPECT_EQ(leagues->txtLeagueNummer->text(), "9");
    EXPECT_EQ(leagues->txtLeagueNaam->text(), "Vrijdag");
}

TEST_F(ZoekDialoogTest, MetHetToetsenbordKiezenIsKiezenMetDeMuis)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(45678, "Anna", "de Vries");
    SpelerToevoegen(3, "Joop", "Smit");
    auto* spelers = Openen<frmSpelers>("frmSpelers");

    frmSpelerZoeken zoeken("frmSpelers", 0, spelers);
    zoeken.show();
    QApplication::setActiveWindow(&zoeken);
    zoeken.txtZoekString->setFocus();
    // Seven columns make the grid wider than its view, which is why the horizontal scroll position
    // is checked after moving down.
    QTest::keyClick(zoeken.txtZoekString, Qt::Key_Return);  // searches: seven columns, far wider than the grid
    ASSERT_EQ(zoeken.Grid1->Cols(), 7);

    zoeken.Grid1->setFocus();
    QTest::keyClick(zoeken.Grid1, Qt::Key_Down);
    EXPECT_EQ(zoeken.Grid1->Row(), 2);
    EXPECT_TRUE(zoeken.cmdOpslaan->isEnabled());
    // Moving down keeps the view scrolled fully left, so the number and name stay in sight.
    EXPECT_EQ(zoeken.Grid1->horizontalScrollBar()->value(), 0);  // number and name stay in view
    EXPECT_EQ(zoeken.Grid1->LeftCol(), 0);
    QTest::keyClick(zoeken.Grid1, Qt::Key_Up);
    // The results are in surname order, "de Vries" before "Jansen" and "Smit", so row 1 hands back
    // 45678.
    QTest::keyClick(zoeken.Grid1, Qt::Key_Return);  // "de Vries", "Jansen", "Smit": row 1
    EXPECT_EQ(zoeken.result(), int(QDialog::Accepted));
    EXPECT_EQ(spelers->txtSpelerNummer->text(), "45678");
    EXPECT_EQ(spelers->txtNaam->text(), "de Vries");

    // Enter on the focused OK button presses it; Esc on the list closes without a choice.
    frmSpelerZoeken tweede("frmSpelers", 0, spelers);
    tweede.show();
    QApplication::setActiveWindow(&tweede);
    tweede.Grid1->setFocus();
    QTest::keyClick(tweede.Grid1, Qt::Key_Down);  // "Jansen" (the opening list: Naam, VoorNaam)
    tweede.cmdOpslaan->setFocus();
    QTest::keyClick(tweede.cmdOpslaan, Qt::Key_Return);
    EXPECT_EQ(tweede.result(), int(QDialog::Accepted));
    EXPECT_EQ(spelers->txtSpelerNummer->text(), "12");

    frmSpelerZoeken derde("frmSpelers", 0, spelers);
    derde.show();
    QApplication::setActiveWindow(&derde);
    derde.Grid1->setFocus();
    QTest::keyClick(derde.Grid1, Qt::Key_Down);
    // Esc rejects and hides the dialog, and no member is handed over, so the screen keeps 12.
    QTest::keyClick(derde.Grid1, Qt::Key_Escape);
    EXPECT_FALSE(derde.isVisible());
    EXPECT_EQ(derde.result(), int(QDialog::Rejected));
    EXPECT_EQ(spelers->txtSpelerNummer->text(), "12");
}

// Every search that finds entries makes the first one current and chosen, when it opens and
// after each search, so Enter on the list or on "OK" takes it without a cursor key.
TEST_F(ZoekDialoogTest, EersteGevondenRegelIsGekozen)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(45, "Anna", "Bakker");
    TeamToevoegen(7, "Pinnenjagers", {12, 45});
    TeamToevoegen(21, "Strike");
    LeagueToevoegen(4, "Woensdag");
    LeagueToevoegen(9, "Vrijdag");
    const struct {
        const char* naam;
        // Each run builds a fresh dialog, so the list and OK run start from the state a newly
        // opened dialog has.
        std::function<std::unique_ptr<ZoekDialoog>()> maken;
        const char* zoekTekst;
        int nummerKolom;
        const char* eersteBijOpenen;
        const char* eersteNaZoeken;
    } gevallen[] = {
        {"teams", [] { return std::make_unique<frmTeamZoeken>("frmBaanSchemas", nullptr); }, "i", 1, "7", "7"},
        {"leagues", [] { return std::make_unique<frmLeagueZoeken>(nullptr); }, "vrij", 1, "4", "9"},
        {"leden", [] { return std::make_unique<frmSpelerZoeken>("frmTeams", 0, nullptr); }, "jan", 0, "45", "00012"},
        {"team", [] { return std::make_unique<frmSpelerZoeken>("frmUitslagenGrid1", 7, nullptr); }, "a", 0, "00012",
         "00045"},
    };
    for (const auto& g : gevallen) {
        for (const bool viaOk : {false, true}) {
            SCOPED_TRACE(testing::Message() << g.naam << (viaOk ? " OK" : " list"));
            const auto zoeken = g.maken();
            const auto gekozen = [&] {
                QList<int> rijen;
                // selectedIndexes gives one index per selected cell, so the rows are gathered into
                // a set to leave one entry per row.
                for (const QModelIndex& index : zoeken->Grid1->selectionModel()->selectedIndexes())
                    rijen << index.row();
                return std::pair{zoeken->Grid1->Row(), QSet<int>(rijen.begin(), rijen.end())};
            };
            zoeken->show();
            QApplication::setActiveWindow(zoeken.get());
            // On opening, row 1 is both current and the only selected row.
            EXPECT_EQ(gekozen(), (std::pair{1, QSet<int>{1}}));
            EXPECT_EQ(zoeken->Grid1->TextMatrix(1, g.nummerKolom).toStdString(), g.eersteBijOpenen);

            zoeken->txtZoekString->setFocus();
            QTest::keyClicks(zoeken->txtZoekString, g.zoekTekst);
            QTest::keyClick(zoeken->txtZoekString, Qt::Key_Return);
            EXPECT_EQ(gekozen(), (std::pair{1, QSet<int>{1}}));
            EXPECT_EQ(zoeken->Grid1->TextMatrix(1, g.nummerKolom).toStdString(), g.eersteNaZoeken);
            EXPECT_TRUE(zoeken->cmdOpslaan->isEnabled());

            // The cast gives both branches of the conditional the same pointer type.
            QWidget* doel = viaOk ? static_cast<QWidget*>(zoeken->cmdOpslaan) : zoeken->Grid1;
            doel->setFocus();
            QTest::keyClick(doel, Qt::Key_Return);
            EXPECT_EQ(zoeken->result(), int(QDialog::Accepted));
        }
    }
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(ZoekDialoogTest, TeamKiezenMetPijltjesEnEnter)
{
    TeamToevoegen(7, "Pinnenjagers");
    TeamToevoegen(12, "Strike");
    auto* teams = Openen<frmTeams>("frmTeams");

    frmTeamZoeken zoeken("frmTeams", teams);
    zoeken.show();
    QApplication::setActiveWindow(&zoeken);
    zoeken.Grid1->setFocus();
    QTest::keyClick(zoeken.Grid1, Qt::Key_Down);
    // With two teams the second Down stays on row 2. The chosen-row colour moves there, and row 1
    // returns to the odd-row colour.
    QTest::keyClick(zoeken.Grid1, Qt::Key_Down);
    EXPECT_EQ(zoeken.Grid1->CellBackColor(2, 1), Grid::GekozenRijKleur);
    EXPECT_EQ(zoeken.Grid1->CellBackColor(1, 1), Grid::RegelKleurOneven);
    // The keypad Enter accepts the dialog as Return does.
    QTest::keyClick(zoeken.Grid1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(zoeken.result(), int(QDialog::Accepted));
    EXPECT_EQ(teams->txtTeamNummer->text(), "12");
}

// The substitute search from the results form: after a search the columns carry the screen's
// words and fit the list without scrolling sideways.
TEST_F(ZoekDialoogTest, ZoekresultaatMetKoppenDieInDeLijstPassen)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    SpelerToevoegen(45678, "Anna-Maria", "van der Vries-Bakker");
    Sql("UPDATE Spelers SET Adres = 'Lange Nieuwstraat 123', PostCode = '1234 AB', Plaats = 'Amsterdam', MV = 'V'");
    frmSpelerZoeken zoeken("frmUitslagenGrid1", 0, nullptr);
    zoeken.show();
    zoeken.cmdZoeken_Click();
    // The two members plus the header row.
    ASSERT_EQ(zoeken.Grid1->Rows(), 3);
    QStringList koppen;
    for (int kolom = 0; kolom < zoeken.Grid1->Cols(); ++kolom)
        koppen << zoeken.Grid1->TextMatrix(0, kolom);
    EXPECT_EQ(koppen, (QStringList{"Nummer", "Naam", "Voornaam", "Adres", "Postcode", "Plaats", "M/V"}));
    // Pending layout events are processed so that the scroll bar reflects the final column widths.
    QCoreApplication::processEvents();
    EXPECT_FALSE(zoeken.Grid1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(zoeken.Grid1->horizontalScrollBar()->maximum(), 0);
    // Each header fits its column.
    for (int kolom = 0; kolom < zoeken.Grid1->Cols(); ++kolom)
        EXPECT_LE(zoeken.Grid1->fontMetrics().horizontalAdvance(koppen[kolom]) + 4, zoeken.Grid1->columnWidth(kolom))
            << koppen[kolom].toStdString();
}

// The team number as the lane schedule shows it, in 4 digits, finds the team as the number does.
TEST_F(ZoekDialoogTest, TeamnummerZoalsHetBaanschemaHetToont)
{
    TeamToevoegen(7, "Pinnenjagers");
    TeamToevoegen(201, "Tweehonderd");
    TeamToevoegen(2010, "Twintig tien");
    // By these cases, "0201" finds only 201 while "201" also finds 2010. A text with leading zeros
    // therefore selects just the team whose number it spells.
    const std::pair<QString, QStringList> gevallen[] = {
        {"0201", {"201"}}, {"201", {"201", "2010"}}, {"0007", {"7"}}, {"07", {"7"}}, {"2010", {"2010"}},
    };
    frmTeamZoeken zoeken("frmBaanSchemas", nullptr);
    for (const auto& [tekst, teams] : gevallen) {
        zoeken.txtZoekString->setText(tekst);
        zoeken.cmdZoeken_Click();
        EXPECT_EQ(Kolom(zoeken.Grid1, 1), teams) << tekst.toStdString();
    }
}
