/*
 * Drives the per-round form frmHoogsteGames and the season form frmHoogsteStijger through their
 * widgets. It checks what they write to HGames, draw on Picture1, print to a PDF and report
 * through dialogen. SetUp stores league 4 with two members and results in rounds 1 and 2, with a
 * date only for round 1. Member 11's two games are set so that scratch and handicap order each
 * pick a different round. Getekend and Ondertitel read the drawn text back for comparison.
 */
#include "HoogsteGamesOmgeving.h"

#include "TabRonde.h"
#include "lanes/DatabaseInhoud.h"

#include "core/Hoofdmenu.h"
#include "core/LijstOpbouw.h"
#include "highgames/frmHoogsteGames.h"
#include "highgames/frmHoogsteStijger.h"
#include "platform/SchermTekenvlak.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The texts drawn on the surface, in order.
Teksten Getekend(const SchermTekenvlak& vlak)
{
    // Actions of any other kind are skipped, so only the strings remain, in drawing order.
    Teksten teksten;
    for (const Tekenhandeling& h : vlak.Handelingen())
        if (h.soort == Tekenhandeling::Soort::Tekst)
            teksten.push_back(h.tekst.toStdString());
    return teksten;
}

std::string Ondertitel(const SchermTekenvlak& vlak)
{
    const Teksten teksten = Getekend(vlak);
    // The subtitle is the second text drawn. With fewer than two texts, as on an empty surface, an
    // empty string comes back instead of reading out of range.
    return teksten.size() > 1 ? teksten[1] : std::string();
}

QAction* Item(QMenuBar* menu, const QString& naam)
{
    // findChild searches all descendants of the menu bar by object name and gives null when none
    // matches.
    return menu->findChild<QAction*>(naam);
}

}  // namespace

class HoogsteGamesSchermTest : public HoogsteGamesOmgeving {
protected:
    void SetUp() override
    {
        HoogsteGamesOmgeving::SetUp();
        // Order 0 makes the forms start in scratch; tests that set it to 1 expect the handicap
        // option marked.
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, SLSorteerVolgorde) VALUES (2012, 4, 'Woensdag', 0)");
        SpelerToevoegen(11, "Jan", "Jansen");
        // Member 12 is stored with "V", so her HGames rows read "12 V" while member 11's read "M".
        SpelerToevoegen(12, "Els", "Elzen", 0, "V");
        // Only round 1 is scheduled, so round 2 shows as "002" with no date and its subtitle ends
        // in "gespeeld op .".
        Schema(1, BaanDatum::Coderen(QDate(2012, 9, 5), QTime(19, 30)));
        // In scratch, member 11's 210 in round 2 beats his 180 in round 1. With handicap, round 1
        // wins: 180 + 40 = 220 against 210 + 5 = 215.
        Uitslag(1, 1, 1, {{11, "180", 40}, {12, "170", 10}});
        Uitslag(2, 1, 1, {{11, "210", 5}});
        // The main window is shown and made active so that focus and key clicks on the child forms
        // take effect.
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }

    frmHoogsteGames* Games()
    {
        auto* scherm = Openen<frmHoogsteGames>("frmHoogsteGames");
        // The form's subwindow is activated so that later key clicks and focus checks reach it.
        scherm->window()->activateWindow();
        return scherm;
    }

    void RondeKiezen(frmHoogsteGames* scherm, int stappen)
    {
        // From no selection, index -1, the first Down selects index 0 (round 1). Each selection
        // triggers a build, as the tests show.
        for (int i = 0; i < stappen; ++i)
            QTest::keyClick(scherm->cmbSpeelrondes, Qt::Key_Down);
    }
};

TEST_F(HoogsteGamesSchermTest, LadenVultDeRondesEnBouwtNiets)
{
    // League order 1 marks the handicap option on opening. The league-6 row in HGames shows that
    // opening alone rewrites nothing.
    Sql("UPDATE Leagues SET SLSorteerVolgorde = 1");
    HGame(77, "M", 9, 280, 0, 6);
    frmHoogsteGames* scherm = Games();
    EXPECT_TRUE(Mod1::HoogsteGamesGeopend);
    EXPECT_EQ(scherm->windowTitle(), "Hoogste games");
    ASSERT_EQ(scherm->cmbSpeelrondes->count(), 2);
    EXPECT_EQ(scherm->cmbSpeelrondes->itemText(0), "001    05-09-2012 19:30");
    EXPECT_EQ(scherm->cmbSpeelrondes->itemText(1), "002");
    // No round is chosen on opening, so refresh and print stay disabled and nothing is drawn.
    EXPECT_EQ(scherm->cmbSpeelrondes->currentIndex(), -1);
    EXPECT_FALSE(scherm->cmdVernieuwen->isEnabled());
    EXPECT_FALSE(scherm->cmdAfdrukken->isEnabled());
    EXPECT_TRUE(scherm->optSorteervolgorde[1]->isChecked());
    EXPECT_FALSE(scherm->optSorteervolgorde[0]->isChecked());
    EXPECT_EQ(scherm->Volgorde(), Sorteervolgorde::InclusiefHandicap);
    EXPECT_EQ(HGames(), Teksten{"77 M 6/2012 r9 280 0"});
    EXPECT_TRUE(scherm->Picture1->Handelingen().empty());

    EXPECT_TRUE(Sluiten(scherm));
    // The flag is set while the per-round form is open and cleared when it closes.
    EXPECT_FALSE(Mod1::HoogsteGamesGeopend);
}

TEST_F(HoogsteGamesSchermTest, EenRondeKiezenBouwtEnTekentDieRonde)
{
    frmHoogsteGames* scherm = Games();
    RondeKiezen(scherm, 1);
    EXPECT_EQ(scherm->cmbSpeelrondes->currentIndex(), 0);
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r1 180 40", "12 V 4/2012 r1 170 10"}));
    EXPECT_EQ(Ondertitel(*scherm->Picture1),
              "Hoogste games individueel scratch t/m speelronde 1 gespeeld op 05-09-2012.");
    EXPECT_TRUE(scherm->cmdVernieuwen->isEnabled());
    EXPECT_TRUE(scherm->cmdAfdrukken->isEnabled());

    RondeKiezen(scherm, 1);
    // In scratch, member 11's round 2 game leads. Member 12 keeps round 1, her only game.
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r2 210 5", "12 V 4/2012 r1 170 10"}));
    EXPECT_EQ(Ondertitel(*scherm->Picture1), "Hoogste games individueel scratch t/m speelronde 2 gespeeld op .");
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(HoogsteGamesSchermTest, EenSorteeroptieLoslatenBouwtOpnieuwInDieVolgorde)
{
    frmHoogsteGames* scherm = Games();
    RondeKiezen(scherm, 2);
    QTest::mouseClick(scherm->optSorteervolgorde[1], Qt::LeftButton);
    EXPECT_EQ(scherm->Volgorde(), Sorteervolgorde::InclusiefHandicap);
    // With handicap, member 11's round 1 (220) beats round 2 (215), even though round 2 is chosen.
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r1 180 40", "12 V 4/2012 r1 170 10"}));
    EXPECT_EQ(Ondertitel(*scherm->Picture1),
              "Hoogste games individueel inclusief handicap t/m speelronde 2 gespeeld op .");

    // The option already marked builds all the same.
    Sql("DELETE FROM HGames");
    // Emptying HGames first proves that this click rebuilt the list.
    QTest::mouseClick(scherm->optSorteervolgorde[1], Qt::LeftButton);
    EXPECT_EQ(HGames().size(), 2u);
}

TEST_F(HoogsteGamesSchermTest, ZonderRondeMeldtDeSorteeroptieGeenGeldigeSpeelronde)
{
    // The existing row shows that a refused build leaves the table as it was.
    HGame(77, "M", 9, 280, 0);
    frmHoogsteGames* scherm = Games();
    // Marking an option with no round chosen gives one warning under the program title and builds
    // nothing.
    QTest::mouseClick(scherm->optSorteervolgorde[0], Qt::LeftButton);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Geen geldige speelronde gekozen.");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_EQ(dialogen.Meldingen()[0].titel, Dialogen::ProgrammaTitel());
    EXPECT_EQ(HGames(), Teksten{"77 M 4/2012 r9 280 0"});
    EXPECT_TRUE(scherm->Picture1->Handelingen().empty());
    EXPECT_FALSE(scherm->cmdAfdrukken->isEnabled());
}

TEST_F(HoogsteGamesSchermTest, MaakLijstNeemtSindsdienOpgeslagenUitslagenMee)
{
    frmHoogsteGames* scherm = Games();
    RondeKiezen(scherm, 2);
    // Member 13's result is stored after the form opened; refresh picks it up and draws him as
    // "00013".
    Uitslag(2, 2, 1, {{13, "150", 0}});
    QTest::mouseClick(scherm->cmdVernieuwen, Qt::LeftButton);
    EXPECT_EQ(HGames().size(), 3u);
    const Teksten getekend = Getekend(*scherm->Picture1);
    EXPECT_NE(std::find(getekend.begin(), getekend.end(), "00013"), getekend.end());
}

TEST_F(HoogsteGamesSchermTest, GeweigerdZolangEenAndereLijstWordtOpgebouwd)
{
    HGame(77, "M", 9, 280, 0);
    frmHoogsteGames* scherm = Games();
    {
        // While a LijstOpbouw lives in this scope, another list counts as being built, so the
        // round chosen then is refused with one message. After the scope ends, refresh builds
        // normally.
        LijstOpbouw andere;
        RondeKiezen(scherm, 1);
    }
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst,
              "Er wordt al een lijst opgebouwd. Probeer het opnieuw wanneer die klaar is.");
    EXPECT_EQ(HGames(), Teksten{"77 M 4/2012 r9 280 0"});

    QTest::mouseClick(scherm->cmdVernieuwen, Qt::LeftButton);
    EXPECT_EQ(HGames().size(), 2u);
}

TEST_F(HoogsteGamesSchermTest, AfdrukkenNaarEenPdf)
{
    frmHoogsteGames* scherm = Games();
    RondeKiezen(scherm, 1);
    const QString pdf = map.filePath("hoogste.pdf");
    // Supplies the file name for the next print dialog. With none supplied, the dialog counts as
    // cancelled, as the later click shows.
    dialogen.PdfBestanden({pdf});
    QTest::mouseClick(scherm->cmdAfdrukken, Qt::LeftButton);
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    // A written PDF starts with the standard "%PDF-" header.
    EXPECT_TRUE(bestand.read(5) == "%PDF-");
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());

    // A cancelled print dialog prints nothing.
    QFile::remove(pdf);
    QTest::mouseClick(scherm->cmdAfdrukken, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(HoogsteGamesSchermTest, DeScrollbalkVolgtDeLijstEnHetVenster)
{
    // Sixty extra members make the list taller than the viewport, so the bar gets a positive
    // maximum.
    for (int lid = 100; lid < 160; ++lid)
        Uitslag(1, 3, 1, {{lid, QString::number(lid), 0}});
    frmHoogsteGames* scherm = Games();
    RondeKiezen(scherm, 1);

    // The range is computed in points from the list height and the viewport height, so the
    // viewport's pixels are converted first.
    const auto regel = Lijstvenster::BerekenBereik(scherm->Picture1->Hoogte(),
                                                   SchermTekenvlak::PuntenVanPixels(scherm->Picture2->height()));
    ASSERT_GT(regel.maximum, 0);
    EXPECT_EQ(scherm->VScroll1->maximum(), regel.maximum);
    EXPECT_EQ(scherm->VScroll1->pageStep(), regel.grotePas);
    EXPECT_EQ(scherm->VScroll1->singleStep(), regel.kleinePas);

    // One PageDown moves a page step, and Picture1 shifts up by the same distance in pixels.
    QTest::keyClick(scherm->VScroll1, Qt::Key_PageDown);
    EXPECT_EQ(scherm->VScroll1->value(), regel.grotePas);
    EXPECT_EQ(scherm->Picture1->y(), -SchermTekenvlak::PixelsVanPunten(regel.grotePas));

    // The viewport reaches 5 points above the window's bottom; the bar stays on its right edge.
    QWidget* venster = scherm->parentWidget();
    // Shrinking the window by 100 pixels shrinks the viewport by as much, so the maximum grows by
    // 100 pixels in points.
    venster->resize(venster->width(), venster->height() - 100);
    EXPECT_EQ(scherm->Picture2->height(),
              scherm->height() - scherm->Picture2->y() - SchermTekenvlak::PixelsVanPunten(5));
    EXPECT_EQ(scherm->VScroll1->height(), scherm->Picture2->height());
    EXPECT_EQ(scherm->VScroll1->x() + scherm->VScroll1->width(), scherm->Picture2->width());
    EXPECT_EQ(scherm->VScroll1->maximum(), regel.maximum + SchermTekenvlak::PuntenVanPixels(100));

    // Too small for the viewport: no message, the bar still follows.
    venster->resize(venster->width(), 60);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(scherm->VScroll1->height(), scherm->Picture2->height());
}

TEST_F(HoogsteGamesSchermTest, HoogsteStijgerBouwtAlleenOpVernieuwenOverHetHeleSeizoen)
{
    HGame(77, "M", 9, 280, 0, 6);
    // The season form has no round list and does not set the per-round flag. Its buttons are
    // enabled from the start.
    auto* scherm = Openen<frmHoogsteStijger>("frmHoogsteStijger");
    EXPECT_EQ(scherm->windowTitle(), "Hoogste stijger");
    EXPECT_FALSE(Mod1::HoogsteGamesGeopend);
    EXPECT_EQ(scherm->findChild<QComboBox*>(), nullptr);
    EXPECT_TRUE(scherm->Command1->isEnabled());
    EXPECT_TRUE(scherm->cmdAfdrukken->isEnabled());
    EXPECT_TRUE(scherm->optSorteervolgorde[0]->isChecked());

    // Marking an option only records the order; nothing is built or drawn until Command1.
    QTest::mouseClick(scherm->optSorteervolgorde[1], Qt::LeftButton);
    EXPECT_EQ(scherm->Volgorde(), Sorteervolgorde::InclusiefHandicap);
    EXPECT_EQ(HGames(), Teksten{"77 M 6/2012 r9 280 0"});
    EXPECT_TRUE(scherm->Picture1->Handelingen().empty());

    QTest::mouseClick(scherm->Command1, Qt::LeftButton);
    // Command1 builds over the whole season in the marked order: with handicap, member 11's round
    // 1 (220) leads.
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r1 180 40", "12 V 4/2012 r1 170 10"}));
    EXPECT_EQ(Ondertitel(*scherm->Picture1), "Hoogste games individueel inclusief handicap.");

    QTest::mouseClick(scherm->optSorteervolgorde[0], Qt::LeftButton);
    // The subtitle stays until the next build.
    EXPECT_EQ(Ondertitel(*scherm->Picture1), "Hoogste games individueel inclusief handicap.");
    QTest::mouseClick(scherm->Command1, Qt::LeftButton);
    // Scratch now puts member 11's 210 of round 2 first.
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r2 210 5", "12 V 4/2012 r1 170 10"}));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(HoogsteGamesSchermTest, MenukopieenEnHetQubicaItem)
{
    // Qubica is stored before both forms open, so both menus show its item.
    Mod1::ScoreSysteemOpslaan("Qubica");
    frmHoogsteGames* games = Games();
    auto* stijger = Openen<frmHoogsteStijger>("frmHoogsteStijger");
    EXPECT_TRUE(Item(games->Menu(), "mnuHoogsteStijger")->isVisible());
    // The season form hides the item that would open itself.
    EXPECT_FALSE(Item(stijger->Menu(), "mnuHoogsteStijger")->isVisible());
    EXPECT_TRUE(Hoofdmenu::QubicaItem(*games->Menu())->isVisible());
    EXPECT_TRUE(Hoofdmenu::QubicaItem(*stijger->Menu())->isVisible());

    // Only the per-round form follows a later change of the setting.
    Mod1::ScoreSysteemOpslaan("Pelko");
    EXPECT_FALSE(Hoofdmenu::QubicaItem(*games->Menu())->isVisible());
    EXPECT_TRUE(Hoofdmenu::QubicaItem(*stijger->Menu())->isVisible());

    // The trigger brings the already open season form to the front as the active subwindow.
    Item(games->Menu(), "mnuHoogsteStijger")->trigger();
    EXPECT_EQ(hoofd->MdiArea()->activeSubWindow()->widget(), stijger);
}

// Each form prints its own list, whatever the other form left in HGames, and in the sort mode
// marked at the time of printing.
TEST_F(HoogsteGamesSchermTest, AfdrukkenDruktDeEigenLijstAf)
{
    const QString pdf = map.filePath("hoogste.pdf");
    frmHoogsteGames* games = Games();
    RondeKiezen(games, 1);
    const Teksten rondeEen{"11 M 4/2012 r1 180 40", "12 V 4/2012 r1 170 10"};
    ASSERT_EQ(HGames(), rondeEen);

    auto* stijger = Openen<frmHoogsteStijger>("frmHoogsteStijger");
    dialogen.PdfBestanden({pdf});
    // The season form prints in its default scratch order, so printing rebuilds HGames with member
    // 11's round 2 row.
    QTest::mouseClick(stijger->cmdAfdrukken, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r2 210 5", "12 V 4/2012 r1 170 10"}));
    // The screen list is not drawn by a printout.
    EXPECT_TRUE(stijger->Picture1->Handelingen().empty());

    QTest::mouseClick(stijger->optSorteervolgorde[1], Qt::LeftButton);
    dialogen.PdfBestanden({pdf});
    QTest::mouseClick(stijger->cmdAfdrukken, Qt::LeftButton);
    // After marking the handicap option, printing rebuilds in that order: round 1 again.
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r1 180 40", "12 V 4/2012 r1 170 10"}));

    QTest::mouseClick(stijger->Command1, Qt::LeftButton);
    games->window()->activateWindow();
    dialogen.PdfBestanden({pdf});
    // The per-round form rebuilds its own round 1 list before printing, whatever Command1 of the
    // other form left.
    QTest::mouseClick(games->cmdAfdrukken, Qt::LeftButton);
    EXPECT_EQ(HGames(), rondeEen);
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
}

TEST_F(HoogsteGamesSchermTest, OngeldigeRondesStaanNietInDeLijstEnWordenGenoemd)
{
    // Three kinds of rounds outside 1 to 999 are stored: an integer too large for 32 bits, one
    // just above 999, and text.
    for (const QVariant& ronde : QVariantList{qlonglong(4294967299), 1005, "abc"})
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
            "SpelerHcp1) VALUES (4, 2012, ?, 1, 1, 11, '300', 0)",
            {ronde});
    frmHoogsteGames* scherm = Games();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    // The refused rounds are listed quoted, one per line, in the order shown; only the valid
    // rounds 1 and 2 reach the list.
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "De uitslagen bevatten speelrondes die geen speelronde van 1 t/m 999 "
                                             "zijn. Deze staan niet in de lijst:\n\"1005\"\n\"4294967299\"\n\"abc\"");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
    ASSERT_EQ(scherm->cmbSpeelrondes->count(), 2);
    EXPECT_EQ(scherm->cmbSpeelrondes->itemText(0), "001    05-09-2012 19:30");
    EXPECT_EQ(scherm->cmbSpeelrondes->itemText(1), "002");
}

// Tab follows the window from top to bottom: the sort options in their frame at the top left,
// then beside it the round list above the buttons, then the list's scroll bar. A build leaves
// the focus where it was.
TEST_F(HoogsteGamesSchermTest, TabVolgordeEnDeFocusNaEenOpbouw)
{
    frmHoogsteGames* games = Games();
    // Choosing a round and pressing Space on refresh each build a list, and each leaves the focus
    // on the widget that caused it.
    games->cmbSpeelrondes->setFocus(Qt::TabFocusReason);
    RondeKiezen(games, 1);
    EXPECT_EQ(QApplication::focusWidget(), games->cmbSpeelrondes);
    // The Tab cycle lists each stop once, with the option group counted as one stop.
    EXPECT_EQ(TabRonde(games->optSorteervolgorde[0]).join(' ').toStdString(),
              "optSorteervolgorde_0 cmbSpeelrondes cmdVernieuwen cmdAfdrukken VScroll1");
    games->cmdVernieuwen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(games->cmdVernieuwen, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), games->cmdVernieuwen);

    auto* stijger = Openen<frmHoogsteStijger>("frmHoogsteStijger");
    stijger->window()->activateWindow();
    EXPECT_EQ(TabRonde(stijger->optSorteervolgorde[0]).join(' ').toStdString(),
              "optSorteervolgorde_0 Command1 cmdAfdrukken VScroll1");
    stijger->Command1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stijger->Command1, Qt::Key_Space);
    // Space on Command1 builds, giving the two members' rows.
    EXPECT_EQ(HGames().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), stijger->Command1);
}

// The sort options are one Tab stop, on the option the league chose: the window opens with the
// focus there, and Shift+Tab back into the options lands there, on both screens.
TEST_F(HoogsteGamesSchermTest, TabLandtOpDeGekozenSorteeroptie)
{
    Sql("UPDATE Leagues SET SLSorteerVolgorde = 1");
    for (const char* naam : {"frmHoogsteGames", "frmHoogsteStijger"}) {
        SCOPED_TRACE(naam);
        // Both forms are opened as HoogsteGamesScherm, so the same checks run on each.
        auto* scherm = Openen<HoogsteGamesScherm>(naam);
        scherm->window()->activateWindow();
        // The window system must report the window active before the focus widget is read.
        ASSERT_TRUE(QTest::qWaitForWindowActive(scherm->window()));
        QRadioButton* gekozen = scherm->optSorteervolgorde[1];
        ASSERT_TRUE(gekozen->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), gekozen);

        QTest::keyClick(gekozen, Qt::Key_Tab);
        QWidget* verder = QApplication::focusWidget();
        // The first Tab leaves the option group instead of moving to the other option.
        EXPECT_NE(verder, scherm->optSorteervolgorde[0]);
        QTest::keyClick(verder, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), gekozen);
    }
}

// A result slot holds a member number of 1 to 99999 or no member. Any other stored value stops
// the list and the printout with the message naming it: nothing is drawn or printed, no table
// changes, and no game is ever listed under another member (101.6 is no member 102).
TEST_F(HoogsteGamesSchermTest, EenWaardeDieGeenLidnummerIsStoptLijstEnAfdruk)
{
    const QString pdf = map.filePath("hoogste.pdf");
    frmHoogsteGames* scherm = Games();
    RondeKiezen(scherm, 2);
    // None of these fits 1 to 99999: too many digits, integers too large for a signed 32-bit int,
    // a negative, a fraction and text.
    const QVariantList waarden{123456, qlonglong(2147483648), qlonglong(4294967301), -5, 101.6, "abc"};
    for (const QVariant& waarde : waarden) {
        SCOPED_TRACE(waarde.toString().toStdString());
        // Only team 2's row is replaced each time, so team 1's valid rows stay.
        Sql("DELETE FROM Uitslagen WHERE TeamNummer = 2");
        Uitslag(2, 2, 1, {{waarde, "299", 0}});
        // The database is captured first, to prove that neither refresh nor print changes a table.
        const std::vector<std::string> eerder = DatabaseInhoud();
        const Teksten melding{
            ("De waarde " + waarde.toString() + " in het veld SpelerNummer1 van tabel Uitslagen is ongeldig. | Fout")
                .toStdString()};
        // Clearing first means only messages from the click are counted.
        dialogen.berichten.clear();

        QTest::mouseClick(scherm->cmdVernieuwen, Qt::LeftButton);
        EXPECT_EQ(Meldingen(), melding);
        EXPECT_TRUE(scherm->Picture1->Handelingen().empty());

        dialogen.berichten.clear();
        QFile::remove(pdf);
        dialogen.PdfBestanden({pdf});
        QTest::mouseClick(scherm->cmdAfdrukken, Qt::LeftButton);
        EXPECT_EQ(Meldingen(), melding);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(Regels(DatabaseInhoud()), Regels(eerder));
    }

    // Five digits are a member number: listed as before.
    Sql("DELETE FROM Uitslagen WHERE TeamNummer = 2");
    // The upper bound of the range is accepted and listed.
    Uitslag(2, 2, 1, {{99999, "299", 0}});
    dialogen.berichten.clear();
    QTest::mouseClick(scherm->cmdVernieuwen, Qt::LeftButton);
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r2 210 5", "12 V 4/2012 r1 170 10", "99999 V 4/2012 r2 299 0"}));
}

// The order the league stores is read as its 16-bit field holds it: a value the field cannot
// hold is named when the window opens, and the window keeps its own order (65537 is no "incl. HCP").
TEST_F(HoogsteGamesSchermTest, EenOngeldigeSorteervolgordeVanDeLeagueWordtGenoemd)
{
    for (const QVariant& waarde : QVariantList{65537, 0.6, "abc"}) {
        SCOPED_TRACE(waarde.toString().toStdString());
        // Each value is set on the league and a new form is opened, then closed at the end so the
        // next value starts fresh.
        Sql("UPDATE Leagues SET SLSorteerVolgorde = ?", {waarde});
        dialogen.berichten.clear();
        frmHoogsteGames* scherm = Games();
        EXPECT_EQ(Meldingen(), Teksten{("De waarde " + waarde.toString() +
                                        " in het veld SLSorteerVolgorde van tabel Leagues is ongeldig. | Fout")
                                           .toStdString()});
        // As with a field without a number: scratch, and no option marked by the league.
        EXPECT_EQ(scherm->Volgorde(), Sorteervolgorde::Scratch);
        EXPECT_FALSE(scherm->optSorteervolgorde[1]->isChecked());
        EXPECT_TRUE(Sluiten(scherm));
    }
}
