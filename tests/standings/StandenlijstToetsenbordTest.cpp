#include "StandenOmgeving.h"
#include "TabRonde.h"

#include "platform/SchermTekenvlak.h"
#include "standings/frmStandenlijst.h"
#include "standings/frmStandenlijstPerSpeelronde.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <functional>

// Both standings windows by the keyboard alone, opened through the main window.
namespace {

class StandenlijstToetsenbordTest : public StandenOmgeving {
protected:
    void SetUp() override
    {
        StandenOmgeving::SetUp();
        Seizoen();
        for (int ronde : {1, 2})
            Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, "
                "SpelerGame1, SpelerHcp1) VALUES (4, 2012, ?, 1, 1, 101, '190', 20)",
                {ronde});
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }

    // The round list with the focus, then a key on it.
    static void Toets(QComboBox* rondes, Qt::Key toets)
    {
        rondes->setFocus();
        QTest::keyClick(rondes, toets);
    }

    // The controls that Tab visits from the round list on, by name.
    static QStringList TabVolgorde(QWidget* venster, QComboBox* rondes, int aantal)
    {
        rondes->setFocus();
        QStringList namen;
        for (int i = 0; i < aantal; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            namen << (focus && venster->isAncestorOf(focus) ? focus->objectName() : QString("buiten"));
        }
        return namen;
    }

    static bool TekstGetekend(SchermTekenvlak* vlak)
    {
        for (const Tekenhandeling& h : vlak->Handelingen())
            if (h.tekst == "Stand Heren")
                return true;
        return false;
    }
};

}  // namespace

TEST_F(StandenlijstToetsenbordTest, EenViewKiezenMetPijlOfSpatieBouwtHem)
{
    frmStandenlijst* f = Openen<frmStandenlijst>("frmStandenlijst");
    Toets(f->cmbSpeelrondes, Qt::Key_Down);
    Toets(f->cmbSpeelrondes, Qt::Key_Down);
    ASSERT_TRUE(TekstGetekend(f->Picture1));
    // The focus stays on the round list after the build.
    EXPECT_TRUE(f->cmbSpeelrondes->hasFocus());

    struct Geval {
        QRadioButton* op;
        Qt::Key toets;
        bool html;
    };
    // The options stand side by side: Right and Left move between them.
    const Geval gevallen[] = {
        {f->optType[0], Qt::Key_Right, true},
        {f->optType[1], Qt::Key_Left, false},
        {f->optType[0], Qt::Key_Space, false},  // the chosen view again: built again
        {f->optType[1], Qt::Key_Space, true},
        {f->optType[1], Qt::Key_Space, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE((g.op->text() + ' ' + QKeySequence(g.toets).toString()).toStdString());
        if (g.toets == Qt::Key_Space)
            g.op->setChecked(true);
        f->Picture1->Wissen();
        g.op->setFocus();
        QTest::keyClick(g.op, g.toets);
        EXPECT_EQ(f->Browser->isVisible(), g.html);
        EXPECT_EQ(f->optType[1]->isChecked(), g.html);
        EXPECT_EQ(TekstGetekend(f->Picture1), !g.html);
        // After the build the focus is still on the option the key chose.
        EXPECT_TRUE(f->optType[g.html ? 1 : 0]->hasFocus());
    }
}

TEST_F(StandenlijstToetsenbordTest, EenNieuweRondeBegintBovenaan)
{
    // Both rounds longer than the report area.
    for (int i = 0; i < 40; ++i) {
        SpelerToevoegen(300 + i, "Speler", QString::number(i));
        SpelerTotaal(300 + i, {1, 3, 500, 1, 3, 500, 1, 166.67, 20});
        SpelerTotaal(300 + i, {2, 3, 500, 1, 6, 1000, 2, 166.67, 20});
    }
    frmStandenlijst* f = Openen<frmStandenlijst>("frmStandenlijst");
    f->parentWidget()->resize(f->parentWidget()->width(), 300);
    Toets(f->cmbSpeelrondes, Qt::Key_Down);
    Toets(f->cmbSpeelrondes, Qt::Key_Down);
    ASSERT_GT(f->VScroll1->maximum(), 0);
    f->VScroll1->setFocus();
    QTest::keyClick(f->VScroll1, Qt::Key_PageDown);
    const int gescrold = f->VScroll1->value();
    ASSERT_GT(gescrold, 0);

    // The same round built again keeps its place; another round starts at the top.
    f->optType[0]->setFocus();
    QTest::keyClick(f->optType[0], Qt::Key_Space);
    EXPECT_EQ(f->VScroll1->value(), gescrold);
    Toets(f->cmbSpeelrondes, Qt::Key_Up);
    EXPECT_EQ(f->VScroll1->value(), 0);
    EXPECT_EQ(f->Picture1->y(), 0);

    frmStandenlijstPerSpeelronde* p = Openen<frmStandenlijstPerSpeelronde>("frmStandenlijstPerSpeelronde");
    p->parentWidget()->resize(p->parentWidget()->width(), 300);
    Toets(p->cmbSpeelrondes, Qt::Key_Down);
    Toets(p->cmbSpeelrondes, Qt::Key_Down);
    EXPECT_TRUE(p->cmbSpeelrondes->hasFocus());
    ASSERT_GT(p->VScroll1->maximum(), 0);
    p->VScroll1->setValue(p->VScroll1->maximum());
    Toets(p->cmbSpeelrondes, Qt::Key_Up);
    EXPECT_EQ(p->VScroll1->value(), 0);
}

TEST_F(StandenlijstToetsenbordTest, TabVolgtHetSchermVanBovenNaarBeneden)
{
    frmStandenlijst* f = Openen<frmStandenlijst>("frmStandenlijst");
    Toets(f->cmbSpeelrondes, Qt::Key_Down);
    EXPECT_EQ(TabVolgorde(f, f->cmbSpeelrondes, 7).join(' ').toStdString(),
              "optType0 cmdUpload cmdAfdrukken cmdOpslaan txtKoptekst txtVoettekst cmbSpeelrondes");

    frmStandenlijstPerSpeelronde* p = Openen<frmStandenlijstPerSpeelronde>("frmStandenlijstPerSpeelronde");
    Toets(p->cmbSpeelrondes, Qt::Key_Down);
    EXPECT_EQ(TabVolgorde(p, p->cmbSpeelrondes, 8).join(' ').toStdString(),
              "cmdSchermafdruk cmdMaakHTML cmdUploadHTML cmdAfdrukken cmdOpslaan txtKoptekst txtVoettekst cmbSpeelrondes");
}

// The two views are one Tab stop, on the view chosen: Tab from the round list and Shift+Tab from
// the button behind land there, and a second Tab leaves them, whether the user chose the view or
// a build did (an output from the page view builds the text and shows "Tekst").
TEST_F(StandenlijstToetsenbordTest, TabLandtOpDeGekozenWeergave)
{
    frmStandenlijst* f = Openen<frmStandenlijst>("frmStandenlijst");
    Toets(f->cmbSpeelrondes, Qt::Key_Down);
    const auto naam = [](const QWidget* widget) { return widget ? widget->objectName().toStdString() : std::string(); };
    const QString pad = map.filePath("stand.txt");
    const struct {
        const char* keuze;
        std::function<void()> kiezen;
        int gekozen;
    } gevallen[] = {
        {"pijl naar rechts", [&] { QTest::keyClick(NaTab(f->cmbSpeelrondes), Qt::Key_Right); }, 1},
        {"tekstbestand", [&] { f->TekstbestandMaken(pad); }, 0},
        {"pagina", [&] { f->HTMLbestandMaken(); }, 1},
        {"pijl naar links", [&] { QTest::keyClick(NaTab(f->cmbSpeelrondes), Qt::Key_Left); }, 0},
        {"klik", [&] { QTest::mouseClick(f->optType[1], Qt::LeftButton); }, 1},
        {"andere ronde, dan tekstbestand",
         [&] {
             Toets(f->cmbSpeelrondes, Qt::Key_Down);
             f->TekstbestandMaken(pad);
         },
         0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.keuze);
        g.kiezen();
        QRadioButton* gekozen = f->optType[g.gekozen];
        ASSERT_TRUE(gekozen->isChecked());
        ASSERT_TRUE(f->cmdUpload->isEnabled());
        EXPECT_EQ(naam(NaTab(f->cmbSpeelrondes)), naam(gekozen));
        EXPECT_EQ(naam(NaTab(gekozen)), naam(f->cmdUpload));
        EXPECT_EQ(naam(NaTab(f->cmdUpload, Qt::ShiftModifier)), naam(gekozen));
    }
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(StandenlijstToetsenbordTest, VoorbeeldHtmlZonderProgrammaMeldtHet)
{
    QDesktopServices::setUrlHandler("file", nullptr, nullptr);
    frmStandenlijstPerSpeelronde* p = Openen<frmStandenlijstPerSpeelronde>("frmStandenlijstPerSpeelronde");
    Toets(p->cmbSpeelrondes, Qt::Key_Down);
    p->cmdMaakHTML->setFocus();
    QTest::keyClick(p->cmdMaakHTML, Qt::Key_Space);
    const QString pad = Mod1::DataPad("torlstandenlijst004.html");
    ASSERT_TRUE(QFile::exists(pad));
    EXPECT_EQ(Meldingen(), Teksten{("Het bestand " + pad + " kan niet worden geopend. | Voorbeeld").toStdString()});
    EXPECT_EQ(dialogen.berichten.value(0).icoon, Dialogen::Icoon::Waarschuwing);
}
