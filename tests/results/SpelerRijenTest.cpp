#include "results/UitslagenTypenOmgeving.h"

#include "EchteDialogen.h"
#include "OptieMenu.h"

#include "admin/frmSpelerZoeken.h"
#include "lanes/DatabaseInhoud.h"
#include "platform/Getallen.h"
#include "results/Tegenstanders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>

// Members for the substitutions: 456 with totals of rounds 1, 2, 4 and 8 (the match is of
// round 7), 457 and 45678 without any.
class SpelerRijenTest : public UitslagenTypenOmgeving {
protected:
    void SetUp() override
    {
        UitslagenTypenOmgeving::SetUp();
        SpelerToevoegen(456, "Nieuw", "Lid");
        SpelerToevoegen(457, "Ander", "Lid");
        SpelerToevoegen(45678, "Hoog", "Nummer");
        Totalen(456, 1, 0, 11);
        Totalen(456, 2, 0, 12);
        Totalen(456, 4, 0, 14);
        Totalen(456, 8, 0, 99);
    }

    void RechtsKlikken(Grid* grid, int rij, int kolom)
    {
        Naar(grid, rij, kolom);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, Midden(grid, rij, kolom));
    }

    // As the window system delivers it: the first press makes the cell current, the second
    // comes with the double-click. Once a test: a second one right after would count as part of
    // the first.
    void Dubbelklikken(Grid* grid, int rij)
    {
        QWidget* venster = grid->window();
        QTest::mouseDClick(venster->windowHandle(), Qt::LeftButton, {},
                           grid->viewport()->mapTo(venster, Midden(grid, rij, 0)));
    }

    // Searches the whole member file for the member and presses OK on him.
    static void Kiezen(frmSpelerZoeken& zoeken, int nummer)
    {
        zoeken.txtZoekString->setText(QString::number(nummer));
        zoeken.cmdZoeken_Click();
        for (int rij = 1; rij < zoeken.Grid1->Rows(); ++rij) {
            if (zoeken.Grid1->TextMatrix(rij, 0) == Getallen::MetNullen(nummer, 5)) {
                zoeken.Grid1->SetRow(rij);
                zoeken.Grid1_Click();
                zoeken.cmdOpslaan_Click();
                return;
            }
        }
        ADD_FAILURE() << "member " << nummer << " not found";
    }

    // The member search, when it opens, puts in each member in turn until one is taken.
    void KiesBijZoeken(QList<int> nummers)
    {
        dialogen.BijDialoog([nummers](QDialog& d) {
            auto& zoeken = static_cast<frmSpelerZoeken&>(d);
            for (int nummer : nummers) {
                if (zoeken.result() != QDialog::Accepted)
                    Kiezen(zoeken, nummer);
            }
            return zoeken.result();
        });
    }

    static QStringList TegenCellen(Grid* grid, int rij)
    {
        return {grid->TextMatrix(rij, 5), grid->TextMatrix(rij, 9), grid->TextMatrix(rij, 13)};
    }

    static bool Doorgestreept(Grid* grid, int rij)
    {
        for (int kolom = 0; kolom < grid->Cols(); ++kolom) {
            if (!grid->CellFontStrikeThrough(rij, kolom))
                return false;
        }
        return true;
    }
};

TEST_F(SpelerRijenTest, MenuMarkeertHaaltTerugEnVoegtToe)
{
    Grid* links = scherm->Grid1;
    RechtsKlikken(links, 3, 0);
    EXPECT_TRUE(scherm->mnuOpties->isVisible());
    EXPECT_EQ(scherm->mnuOpties->title(), "1");
    EXPECT_TRUE(scherm->mnuSpelerToevoegen->isEnabled());
    EXPECT_TRUE(scherm->mnuSpelerVerwijderen->isEnabled());
    EXPECT_FALSE(scherm->mnuSpelerTerughalen->isEnabled());
    scherm->mnuOpties->hide();

    scherm->mnuSpelerVerwijderen->trigger();
    EXPECT_TRUE(Doorgestreept(links, 3));
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_TRUE(scherm->OpnieuwBerekenen);  // the struck player must leave the totals
    EXPECT_EQ(scherm->Grid2->CellBackColor(3, 3), UitslagenGrid::Wit);  // 202 lost his opponent

    scherm->OpnieuwBerekenen = false;
    RechtsKlikken(links, 3, 0);
    EXPECT_TRUE(scherm->mnuSpelerTerughalen->isEnabled());
    EXPECT_FALSE(scherm->mnuSpelerVerwijderen->isEnabled());
    scherm->mnuOpties->hide();
    scherm->mnuSpelerTerughalen->trigger();
    EXPECT_FALSE(links->CellFontStrikeThrough(3, 0));
    EXPECT_FALSE(links->CellFontStrikeThrough(3, 17));
    EXPECT_EQ(links->TextMatrix(3, 3), "B150");
    EXPECT_EQ(scherm->Grid2->CellBackColor(3, 3), TegenstanderKleur(2));
    EXPECT_TRUE(scherm->OpnieuwBerekenen);

    // Outside the Speler column no menu, though the caption follows the grid; in a totals row
    // only adding.
    RechtsKlikken(scherm->Grid2, 2, 3);
    EXPECT_FALSE(scherm->mnuOpties->isVisible());
    EXPECT_EQ(scherm->mnuOpties->title(), "2");
    RechtsKlikken(links, 6, 0);
    EXPECT_TRUE(scherm->mnuSpelerToevoegen->isEnabled());
    EXPECT_FALSE(scherm->mnuSpelerVerwijderen->isEnabled());
    EXPECT_FALSE(scherm->mnuSpelerTerughalen->isEnabled());
    scherm->mnuOpties->hide();

    // Rows are added above the totals up to 20 player rows.
    while (links->Rows() < 26)
        scherm->mnuSpelerToevoegen->trigger();
    EXPECT_EQ(links->TextMatrix(21, 0), "");
    EXPECT_EQ(links->TextMatrix(22, 0), UitslagenGrid::IndividuelePuntenLabel);
    EXPECT_TRUE(Meldingen().empty());
    scherm->mnuSpelerToevoegen->trigger();
    EXPECT_EQ(links->Rows(), 26);
    EXPECT_EQ(Meldingen(), Teksten{"Maximum aantal spelers bereikt. | Fout"});
    EXPECT_EQ(dialogen.Meldingen().first().icoon, Dialogen::Icoon::Informatie);
}

TEST_F(SpelerRijenTest, DeleteOpEenLegeRij)
{
    // The left grid has 3 player rows for 2 players: its empty added row goes.
    Grid* links = scherm->Grid1;
    scherm->mnuOpties->setTitle("1");
    scherm->mnuSpelerToevoegen->trigger();
    ASSERT_EQ(links->Rows(), 10);
    EXPECT_FALSE(scherm->DataGewijzigd());  // adding alone changes nothing yet
    Naar(links, 5, 0);
    Typen(links, {{Qt::Key_Delete}});
    EXPECT_EQ(links->Rows(), 9);
    EXPECT_EQ(links->Row(), 5);
    EXPECT_EQ(links->TextMatrix(5, 0), UitslagenGrid::IndividuelePuntenLabel);
    EXPECT_TRUE(scherm->DataGewijzigd());

    // The right grid has exactly 2: an empty row among them stays.
    Grid* rechts = scherm->Grid2;
    rechts->SetTextMatrix(3, 0, "");
    scherm->OpnieuwBerekenen = false;
    Naar(rechts, 3, 0);
    Typen(rechts, {{Qt::Key_Delete}});
    EXPECT_EQ(rechts->Rows(), 8);
    EXPECT_FALSE(Doorgestreept(rechts, 3));
    EXPECT_FALSE(scherm->OpnieuwBerekenen);
}

TEST_F(SpelerRijenTest, InvallerRechtsHernummertDeTegenstanders)
{
    Grid* links = scherm->Grid1;
    Grid* rechts = scherm->Grid2;
    links->SetTextMatrix(2, 9, "0201");
    links->SetTextMatrix(4, 13, "201");
    scherm->OpnieuwBerekenen = false;

    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = static_cast<frmSpelerZoeken&>(d);
        EXPECT_EQ(zoeken.TargetFormulier, "frmUitslagenGrid2");
        EXPECT_EQ(zoeken.windowTitle(), "Zoeken in team 5 Strike");
        Kiezen(zoeken, 456);
        return zoeken.result();
    });
    Dubbelklikken(rechts, 2);
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmSpelerZoeken"});
    EXPECT_EQ(rechts->TextMatrix(2, 0), "00456 Nieuw Lid");
    EXPECT_EQ(rechts->TextMatrix(2, 1), "201");  // the player the row was loaded with
    EXPECT_EQ(rechts->TextMatrix(2, 2), "14");   // round 4, the latest before round 7
    EXPECT_EQ(TegenCellen(links, 2), (QStringList{"456", "456", ""}));
    EXPECT_EQ(TegenCellen(links, 4), (QStringList{"", "", "456"}));
    EXPECT_EQ(rechts->CellBackColor(2, 3), TegenstanderKleur(1));
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_TRUE(scherm->OpnieuwBerekenen);
    EXPECT_EQ(rechts->Row(), 2);
    EXPECT_EQ(rechts->Col(), 0);
    EXPECT_TRUE(rechts->hasFocus());

    // 201 comes back in row 3 in place of 202, then row 2's player is replaced again: the
    // Tegen cells naming 201 now mean row 3's player and keep him.
    KiesBijZoeken({201});
    Naar(rechts, 3, 0);
    scherm->Grid2_DblClick();
    EXPECT_EQ(rechts->TextMatrix(3, 0), "00201 Anna Bakker");
    EXPECT_EQ(rechts->TextMatrix(3, 2), "30");
    EXPECT_EQ(TegenCellen(links, 3), (QStringList{"201", "", ""}));
    KiesBijZoeken({457});
    Naar(rechts, 2, 0);
    scherm->Grid2_DblClick();
    EXPECT_EQ(rechts->TextMatrix(2, 1), "201");
    EXPECT_EQ(rechts->TextMatrix(2, 2), "");  // no totals before round 7
    EXPECT_EQ(TegenCellen(links, 2), (QStringList{"457", "457", ""}));
    EXPECT_EQ(TegenCellen(links, 3), (QStringList{"201", "", ""}));
    EXPECT_EQ(rechts->CellBackColor(3, 3), TegenstanderKleur(2));
}

TEST_F(SpelerRijenTest, SpelerDieAlMeespeeltWordtGeweigerd)
{
    Grid* links = scherm->Grid1;
    scherm->Links().Markeren(4, true);
    const QStringList tegenVoor = TegenCellen(links, 2);
    QList<int> antwoorden;
    dialogen.BijDialoog([&antwoorden](QDialog& d) {
        auto& zoeken = static_cast<frmSpelerZoeken&>(d);
        for (int nummer : {101, 103, 202}) {
            Kiezen(zoeken, nummer);
            antwoorden << zoeken.result();
        }
        EXPECT_EQ(zoeken.TargetFormulier, "frmUitslagenGrid1");  // still open for another choice
        Kiezen(zoeken, 45678);
        return zoeken.result();
    });
    Naar(links, 4, 0);
    scherm->Grid1_DblClick();
    EXPECT_EQ(antwoorden, (QList<int>{0, 0, 0}));
    EXPECT_EQ(Meldingen(), (Teksten{"Speler bestaat al in dit team | Fout", "Speler bestaat al in dit team | Fout",
                                    "Speler bestaat al in het team van de tegenstanders | Fout"}));
    for (const auto& melding : dialogen.Meldingen())
        EXPECT_EQ(melding.icoon, Dialogen::Icoon::Geen);

    // Put into the marked row, the member restores it; a left substitution renumbers nothing.
    EXPECT_EQ(links->TextMatrix(4, 0), "45678 Hoog Nummer");
    EXPECT_EQ(links->TextMatrix(4, 1), "103");
    EXPECT_EQ(links->TextMatrix(4, 2), "");
    EXPECT_EQ(links->TextMatrix(4, 7), "160");
    EXPECT_FALSE(Doorgestreept(links, 4));
    EXPECT_FALSE(links->CellFontStrikeThrough(4, 7));
    EXPECT_EQ(TegenCellen(links, 2), tegenVoor);

    // An added row takes the member's number in its hidden column as well.
    scherm->mnuOpties->setTitle("1");
    scherm->mnuSpelerToevoegen->trigger();
    KiesBijZoeken({456});
    Naar(links, 5, 0);
    scherm->Grid1_DblClick();
    EXPECT_EQ(links->TextMatrix(5, 0), "00456 Nieuw Lid");
    EXPECT_EQ(links->TextMatrix(5, 1), "456");
}

TEST_F(SpelerRijenTest, GeannuleerdZoekenVerandertNiets)
{
    Grid* links = scherm->Grid1;
    Grid* rechts = scherm->Grid2;
    // A row whose hidden number names another player than the row shows.
    rechts->SetTextMatrix(2, 1, "999");
    links->SetTextMatrix(4, 5, "999");

    Dubbelklikken(rechts, 2);  // closed without a choice
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmSpelerZoeken"});
    EXPECT_EQ(links->TextMatrix(4, 5), "999");
    EXPECT_EQ(rechts->TextMatrix(2, 0), "00201 Anna Bakker");
    EXPECT_FALSE(scherm->DataGewijzigd());
    EXPECT_FALSE(scherm->OpnieuwBerekenen);

    // Outside the Speler column a double-click opens nothing; on a side without a team it says so.
    Naar(rechts, 2, 3);
    scherm->Grid2_DblClick();
    EXPECT_EQ(dialogen.dialoogNamen.size(), 1);
    TeamToevoegen(30, "Solo", {301});
    Sql("UPDATE BaanSchemas SET B5 = '30' WHERE Speelronde = 7");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 30));
    Naar(rechts, 2, 0);
    scherm->Grid2_DblClick();
    EXPECT_EQ(dialogen.dialoogNamen.size(), 1);
    EXPECT_EQ(Meldingen(), Teksten{"Voeg eerst een rechter team toe aan het baanschema voor deze speelronde. | "
                                   "Fout in invoer rechter team."});
}

// The member search by keyboard on screen: the refused member's message gives the keyboard back
// to the search, and the search closed with Esc gives it back to the grid, in the main window.
TEST_F(SpelerRijenTest, FocusTerugNaMeldingEnZoekvenster)
{
    Grid* links = scherm->Grid1;
    links->setFocus();
    {
        EchteDialogen gebruiker({{Qt::Key_Down, Qt::Key_Return}, {Qt::Key_Return}, {Qt::Key_Escape}});
        Dubbelklikken(links, 2);  // the search lists the roster: 101, already in the row, first
        EXPECT_EQ(gebruiker.vensters,
                  (QStringList{"frmSpelerZoeken", "Speler bestaat al in dit team", "frmSpelerZoeken"}));
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), 10000));
    EXPECT_EQ(QApplication::focusWidget(), links);
    EXPECT_FALSE(scherm->DataGewijzigd());
}

// The options by keyboard: the Menu key or Shift+F10 on a Speler cell offers what a right click
// there offers. A row struck with Delete comes back with its scores, and the scores typed in other
// rows stay.
TEST_F(SpelerRijenTest, OptiesMetHetToetsenbord)
{
    Grid* links = scherm->Grid1;
    Naar(links, 2, 7);
    Typen(links, {{Qt::Key_Delete}, {Qt::Key_1}, {Qt::Key_6}, {Qt::Key_0}});
    Naar(links, 3, 7);
    Typen(links, {{Qt::Key_Delete}, {Qt::Key_1}, {Qt::Key_7}, {Qt::Key_8}});
    Naar(links, 3, 0);
    Typen(links, {{Qt::Key_Delete}});
    ASSERT_TRUE(Doorgestreept(links, 3));

    ASSERT_TRUE(OptieKiezen(links, Menutoets, "g"));
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_FALSE(links->CellFontStrikeThrough(3, 0));
    EXPECT_FALSE(links->CellFontStrikeThrough(3, 7));
    EXPECT_EQ(links->TextMatrix(3, 3), "B150");
    EXPECT_EQ(links->TextMatrix(3, 7), "178");
    EXPECT_EQ(links->TextMatrix(2, 7), "160");
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_EQ(QApplication::focusWidget(), links);

    Naar(links, 4, 0);
    ASSERT_TRUE(OptieKiezen(links, ShiftF10, "m"));
    EXPECT_TRUE(Doorgestreept(links, 4));
    EXPECT_EQ(links->TextMatrix(3, 7), "178");

    Grid* rechts = scherm->Grid2;
    const int rijen = rechts->Rows();
    Naar(rechts, 2, 0);
    ASSERT_TRUE(OptieKiezen(rechts, Menutoets, "s"));
    EXPECT_EQ(rechts->Rows(), rijen + 1);
    EXPECT_EQ(OpenMenu(), nullptr);

    // Outside the Speler column a right click opens nothing, and neither do the keys.
    Naar(links, 3, 7);
    EXPECT_FALSE(OptieKiezen(links, Menutoets, ""));
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(links->TextMatrix(3, 7), "178");
    EXPECT_TRUE(Meldingen().empty());
}

// A substitute by keyboard alone: F3 on a player's name opens the member search for that row, as a
// double-click does, and nowhere else in the grid. Member 456, searched for and taken with the keys,
// bowls in 202's place; "Berekenen" and "Opslaan", pressed with the keys, store his games.
TEST_F(SpelerRijenTest, InvallerMetF3)
{
    Sql("DELETE FROM Uitslagen");
    Sql("DELETE FROM SpelerTotalen WHERE Speelronde = 7");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    Grid* rechts = scherm->Grid2;
    for (const auto& [rij, kolom] : {std::pair{3, 3}, {3, 1}, {3, 2}, {5, 0}, {6, 0}}) {
        Naar(rechts, rij, kolom);
        Typen(rechts, {{Qt::Key_F3}});
    }
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{});
    EXPECT_FALSE(scherm->DataGewijzigd());

    Naar(rechts, 3, 0);
    {
        EchteDialogen gebruiker({{Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}});
        Typen(rechts, {{Qt::Key_F3}});
        EXPECT_EQ(gebruiker.vensters, QStringList{"frmSpelerZoeken"});
    }
    EXPECT_EQ(rechts->TextMatrix(3, 0).toStdString(), "00456 Nieuw Lid");
    EXPECT_EQ(rechts->TextMatrix(3, 2).toStdString(), "14");
    EXPECT_TRUE(scherm->DataGewijzigd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == rechts; }, 10000));
    EXPECT_EQ(rechts->Row(), 3);
    EXPECT_EQ(rechts->Col(), 0);

    // Each side's first two rows bowl 150, 160 and 170.
    for (Grid* grid : {scherm->Grid1, rechts}) {
        for (int game = 1; game <= 3; ++game) {
            Naar(grid, 2, UitslagenGrid::ScratchKolom(game));
            Typen(grid, {{Qt::Key_Delete}, {Qt::Key_1}, {Qt::Key(Qt::Key_4 + game)}, {Qt::Key_0}, {Qt::Key_Return},
                         {Qt::Key_Delete}, {Qt::Key_1}, {Qt::Key(Qt::Key_4 + game)}, {Qt::Key_0}});
        }
    }
    for (QPushButton* knop : {scherm->cmdBerekenen, scherm->cmdOpslaan}) {
        knop->setFocus();
        QTest::keyClick(knop, Qt::Key_Space);
    }
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_FALSE(scherm->DataGewijzigd());
    const std::string uitslagen = Regels(TabelInhoud("Uitslagen"));
    EXPECT_EQ(Waarde("SELECT group_concat(SpelerGame2, ' ') FROM (SELECT SpelerGame2 FROM Uitslagen WHERE "
                     "TeamNummer = 5 AND SpelerNummer2 = 456 ORDER BY Game)")
                  .toString()
                  .toStdString(),
              "150 160 170")
        << uitslagen;
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE 202 IN (SpelerNummer1, SpelerNummer2)").toInt(), 0)
        << uitslagen;
    EXPECT_EQ(Waarde("SELECT Pinfall FROM SpelerTotalen WHERE Speelronde = 7 AND SpelerNummer = 456").toInt(), 480)
        << Regels(TabelInhoud("SpelerTotalen"));
}

// A team with fewer members than it bowls with: Delete on its empty row, or the option to mark it,
// removes nothing (the team keeps its rows) and is no edit.
TEST_F(SpelerRijenTest, LegeRijDieBlijftIsGeenWijziging)
{
    Sql("UPDATE Teams SET SpelerNummer2 = 0 WHERE TeamNummer = 5");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    Grid* rechts = scherm->Grid2;
    ASSERT_EQ(rechts->TextMatrix(3, 0).toStdString(), "");
    const int rijen = rechts->Rows();
    const struct {
        const char* manier;
        std::function<void()> doen;
    } manieren[] = {
        {"Delete", [&] { Typen(rechts, {{Qt::Key_Delete}}); }},
        {"option", [&] { EXPECT_TRUE(OptieKiezen(rechts, ShiftF10, "m")); }},
    };
    for (const auto& m : manieren) {
        SCOPED_TRACE(m.manier);
        scherm->cmdAnnuleren_Click();
        Naar(rechts, 3, 0);
        m.doen();
        EXPECT_EQ(rechts->Rows(), rijen);
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_FALSE(scherm->OpnieuwBerekenen);
        EXPECT_TRUE(scherm->cmbSpeelronde->isEnabled());
        EXPECT_TRUE(scherm->cmbTeams->isEnabled());
    }
}
