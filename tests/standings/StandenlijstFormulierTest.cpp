/*
 * Tests that drive the standings list window through its widgets and check the result. SetUp seeds
 * a season, results for rounds 1 and 2 of league 4 in 2012 and a dated lane schedule for round 2,
 * all before any test opens the window. Each test opens the window with Openen, then acts by
 * keyboard, mouse, or a direct call to cmbSpeelrondes_Click. It then checks the steps recorded on
 * Picture1, the state of the upload, print and save buttons, focus, cursor and scroll range, and
 * module flags such as Mod1::StandenlijstGeopend. Knoppen and Getekend read that state, and
 * VolgendeRonde changes the round as a user would.
 */
#include "StandenOmgeving.h"

#include "core/LijstOpbouw.h"
#include "platform/SchermTekenvlak.h"
#include "standings/frmStandenlijst.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace {

class StandenlijstFormulierTest : public StandenOmgeving {
protected:
    void SetUp() override
    {
        StandenOmgeving::SetUp();
        Seizoen();
        // Results for rounds 1 and 2 make the two entries of the round list. Only round 2 has a
        // schedule row, so "001" shows without a date and "002" shows with one.
        Uitslag(1);
        Uitslag(2);
        // Round 2's datetime 2012-10-05 19:30:00 is what the list shows as "05-10-2012 19:30"
        // beside "002".
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum, B1, B2, B3, B4) "
            "VALUES (2012, 4, 2, '2012-10-05 19:30:00', '1', '2', '4', NULL)");
        // The main window is shown and made active so that setFocus and the hasFocus checks in the
        // tests take effect.
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }

    void Uitslag(int ronde)
    {
        // One game by player 101 on team 1 for the given round, with the score stored as the text
        // '190' and a handicap of 20.
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
            "SpelerHcp1) VALUES (4, 2012, ?, 1, 1, 101, '190', 20)",
            {ronde});
    }

    frmStandenlijst* Openen() { return StandenOmgeving::Openen<frmStandenlijst>("frmStandenlijst"); }

    // Chooses the next round of the list with the keyboard, as the user does.
    static void VolgendeRonde(frmStandenlijst* f)
    {
        // The list opens at index -1, so the first Down key selects index 0 and a second selects
        // index 1. RondeKiezenTekentDeLijstEnZetDeKnoppenAan therefore calls this twice to reach
        // round 2.
        f->cmbSpeelrondes->setFocus();
        QTest::keyClick(f->cmbSpeelrondes, Qt::Key_Down);
    }

    static std::array<bool, 3> Knoppen(frmStandenlijst* f)
    {
        // Returned in a fixed order: upload, print, save.
        return {f->cmdUpload->isEnabled(), f->cmdAfdrukken->isEnabled(), f->cmdOpslaan->isEnabled()};
    }

    static bool Getekend(frmStandenlijst* f, const QString& tekst)
    {
        // Matches any recorded step whose text equals the argument exactly, wherever on the
        // drawing it stands.
        for (const Tekenhandeling& h : f->Picture1->Handelingen())
            if (h.tekst == tekst)
                return true;
        return false;
    }
};

TEST_F(StandenlijstFormulierTest, OpenenToontDeRondesZonderKeuze)
{
    frmStandenlijst* f = Openen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Mod1::StandenlijstGeopend);
    EXPECT_EQ(f->windowTitle(), "Standenlijst");
    ASSERT_EQ(f->cmbSpeelrondes->count(), 2);
    EXPECT_EQ(f->cmbSpeelrondes->itemText(0), "001");
    EXPECT_EQ(f->cmbSpeelrondes->itemText(1), "002    05-10-2012 19:30");
    EXPECT_EQ(f->cmbSpeelrondes->currentIndex(), -1);
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(f->optType[0]->isChecked());
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Browser->isVisible());
    EXPECT_TRUE(f->Picture1->Handelingen().empty());

    EXPECT_TRUE(Sluiten(f));
    EXPECT_FALSE(Mod1::StandenlijstGeopend);
}

// A round of the lane schedule is read as its 16-bit field holds it: a value the field cannot hold
// is named when the window opens and no round takes another's date. -5 fits the field; without
// results it is no round of the list.
TEST_F(StandenlijstFormulierTest, EenOngeldigeRondeInHetBaanschemaWordtGenoemd)
{
    // 123456, 2147483648 and 4294967301 do not fit 16 bits, 101.6 is not whole, and "abc" is not a
    // number. 4294967301 is 2^32 + 5, so keeping only its low bits would turn it into round 5.
    const QVariantList waarden{123456, qlonglong(2147483648), qlonglong(4294967301), -5, 101.6, "abc"};
    for (const QVariant& waarde : waarden) {
        SCOPED_TRACE(waarde.toString().toStdString());
        // Keeps only the first schedule row, round 2's, so each value is tested alone beside it.
        Sql("DELETE FROM BaanSchemas WHERE rowid > 1");
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum) "
            "VALUES (2012, 4, ?, '2013-01-01 10:00:00')",
            {waarde});
        dialogen.berichten.clear();
        frmStandenlijst* f = Openen();
        ASSERT_NE(f, nullptr);
        QStringList rondes;
        for (int i = 0; i < f->cmbSpeelrondes->count(); ++i)
            rondes << f->cmbSpeelrondes->itemText(i);
        // -5 is readable, but no results exist for it, so the list and the message log stay as
        // they were without it.
        if (waarde == QVariant(-5)) {
            EXPECT_EQ(Meldingen(), Teksten{});
            EXPECT_EQ(rondes, (QStringList{"001", "002    05-10-2012 19:30"}));
        } else {
            // Meldingen gives each message as its text and title joined by " | ".
            EXPECT_EQ(Meldingen(), Teksten{("De waarde " + waarde.toString() +
                                            " in het veld Speelronde van tabel BaanSchemas is ongeldig. | Fout")
                                               .toStdString()});
            // An invalid value leaves the round list empty, so rounds 1 and 2 are dropped as well.
            EXPECT_EQ(rondes, QStringList{});
        }
        EXPECT_TRUE(Sluiten(f));
    }
}

TEST_F(StandenlijstFormulierTest, RondeKiezenTekentDeLijstEnZetDeKnoppenAan)
{
    frmStandenlijst* f = Openen();
    f->txtKoptekst->setText("Welkom");
    VolgendeRonde(f);
    VolgendeRonde(f);
    EXPECT_EQ(f->cmbSpeelrondes->currentIndex(), 1);
    EXPECT_TRUE(Getekend(f, "Bowling. Seizoen 2012/2013. League 4 Woensdag"));
    EXPECT_TRUE(Getekend(f, "Uitslagen na speelronde 2 gespeeld op 05-10-2012"));
    EXPECT_TRUE(Getekend(f, "Welkom"));
    EXPECT_TRUE(Getekend(f, "0001  De Ballen"));
    EXPECT_TRUE(Getekend(f, "0101 Jan Jansen"));
    EXPECT_TRUE(Getekend(f, "Stand Heren"));
    EXPECT_TRUE(Getekend(f, "Heren met minder dan 6 games."));
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(f->MinimumAantalGames, 6);
    // The window's own build of the scratch tables is the current one right after drawing.
    EXPECT_TRUE(f->EigenOpbouwActueel());
    // The focus stays on the round list the user chose with.
    EXPECT_TRUE(f->cmbSpeelrondes->hasFocus());
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);

    // Another build of the scratch tables: the window's own build is no longer there.
    Standen::Opbouwen(4, 2012, 1, 0);
    EXPECT_FALSE(f->EigenOpbouwActueel());
}

TEST_F(StandenlijstFormulierTest, HtmlMetDeRechterknopEnOptieMetHetToetsenbord)
{
    frmStandenlijst* f = Openen();
    // No round chosen: a press builds nothing.
    QTest::mousePress(f->optType[1], Qt::RightButton);
    EXPECT_FALSE(f->Browser->isVisible());

    f->cmbSpeelrondes->setCurrentIndex(1);
    // A right-button press on the text option builds the text view for the chosen round.
    QTest::mousePress(f->optType[1], Qt::RightButton);
    EXPECT_TRUE(f->Browser->isVisible());
    // Only a text build enables saving.
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, false}));

    // Choosing the text option with the keyboard builds the text view, as a press does.
    f->optType[1]->setFocus();
    // Left moves the check from option 1 to option 0, and the drawing is made again as with a
    // click.
    QTest::keyClick(f->optType[1], Qt::Key_Left);
    ASSERT_TRUE(f->optType[0]->isChecked());
    EXPECT_FALSE(f->Browser->isVisible());
    EXPECT_TRUE(Getekend(f, "Stand Heren"));
    VolgendeRonde(f);  // already the last round: the choice is made again
    // The Down key at the last index leaves the index unchanged, so the direct call rebuilds the
    // drawing. The save button is then enabled again.
    f->cmbSpeelrondes_Click();
    EXPECT_FALSE(f->Browser->isVisible());
    EXPECT_TRUE(Getekend(f, "Stand Heren"));
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, true}));
}

TEST_F(StandenlijstFormulierTest, KlikOpDeLijstGeeftDeSchuifbalkDeFocusEnDeSchuifregel)
{
    frmStandenlijst* f = Openen();
    f->cmbSpeelrondes->setCurrentIndex(1);
    f->cmbSpeelrondes_Click();
    f->txtKoptekst->setFocus();
    // The click moves the focus from the header field to the scroll bar.
    QTest::mouseClick(f->Picture1, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(f->VScroll1->hasFocus());

    // A window lower than the report: the range is the report less the viewport plus 10 points.
    f->parentWidget()->resize(f->parentWidget()->width(), 300);
    const double vlak = f->Picture1->Hoogte();
    const double venster = SchermTekenvlak::PuntenVanPixels(f->Picture2->height());
    ASSERT_GT(vlak, venster);
    EXPECT_EQ(f->VScroll1->maximum(), Lijstvenster::BerekenBereik(vlak, venster).maximum);
    EXPECT_NEAR(f->VScroll1->maximum(), vlak - venster + 10, 1);
    EXPECT_EQ(f->VScroll1->height(), f->Picture2->height());
    EXPECT_EQ(f->Browser->height(), f->Picture2->height());
    QTest::keyClick(f->VScroll1, Qt::Key_PageDown);
    // Page Down scrolls the drawing up by the bar's value, converted from points to pixels.
    EXPECT_EQ(f->Picture1->y(), -SchermTekenvlak::PixelsVanPunten(f->VScroll1->value()));
    EXPECT_GT(f->VScroll1->value(), 0);
}

TEST_F(StandenlijstFormulierTest, TweedeOpbouwTerwijlEenLijstWordtOpgebouwdGeweigerd)
{
    frmStandenlijst* f = Openen();
    {
        // The click is refused while this LijstOpbouw object lives. The checks run after the scope
        // closes, so the refusal left nothing drawn and all three buttons off.
        LijstOpbouw anders;
        f->cmbSpeelrondes->setCurrentIndex(1);
        f->cmbSpeelrondes_Click();
    }
    EXPECT_EQ(Meldingen(), Teksten{"Er wordt al een lijst opgebouwd. Probeer het opnieuw wanneer die klaar is. | Torl"});
    EXPECT_TRUE(f->Picture1->Handelingen().empty());
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{false, false, false}));
}

TEST_F(StandenlijstFormulierTest, MislukteOpbouwMeldtDeFoutEnHerstelt)
{
    frmStandenlijst* f = Openen();
    f->cmbSpeelrondes->setCurrentIndex(1);
    f->cmbSpeelrondes_Click();
    // After a good build, this text value makes the second build fail. The buttons keep the state
    // from the first build, while the window's own build is no longer current.
    Sql("UPDATE SpelerTotalen SET Gemiddeld = 'x' WHERE SpelerNummer = 101");
    f->cmbSpeelrondes_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst,
              "De waarde x in het veld Gemiddeld van tabel SpelerTotalen is ongeldig.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(f->EigenOpbouwActueel());
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(LijstOpbouw::Bezig());
}

TEST_F(StandenlijstFormulierTest, WerkleagueWisselenGeweigerdZolangStandPerSpeelrondeOpenIs)
{
    // The per-round window is opened first and stays open. Closing the list window clears only its
    // own flag, so switching league is still refused.
    ASSERT_NE(hoofd->FormulierTonen("frmStandenlijstPerSpeelronde"), nullptr);
    frmStandenlijst* f = Openen();
    EXPECT_TRUE(Sluiten(f));
    EXPECT_FALSE(Mod1::StandenlijstGeopend);
    EXPECT_TRUE(Mod1::StandPerSpeelrondeGeopend);
    hoofd->mnuLeagueKiezen_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "League afsluiten");
}

}  // namespace
