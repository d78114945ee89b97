#include "schedule/SchemaOmgeving.h"

#include "admin/frmTeamZoeken.h"
#include "platform/Dialogen.h"
#include "platform/Grid.h"
#include "schedule/Baanschema.h"
#include "schedule/frmBaanSchemas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The lane schedule of league 4 on 4 lanes: round 1 with team 12 on lane 1 and team 7 on lane 3,
// round 2 empty.
class BaanSchemaToetsenTest : public SchemaOmgeving {
protected:
    void SetUp() override
    {
        SchemaOmgeving::SetUp();
        Mod1::AantalBanen = 4;
        LeagueToevoegen(4, "Woensdag");
        TeamToevoegen(7, "De Pinnen");
        TeamToevoegen(12, "De Ballen");
        RondeOpslaan(1, Op(2012, 9, 15, QTime(19, 30)), {"12", QVariant(), "7"});
        RondeOpslaan(2, Op(2012, 9, 22, QTime(19, 30)));
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        s = Openen<frmBaanSchemas>("frmBaanSchemas");
        ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    }

    void Naar(int rij, int kolom)
    {
        s->Grid1->SetRow(rij);
        s->Grid1->SetCol(kolom);
        s->Grid1->setFocus();
    }

    frmBaanSchemas* s = nullptr;
};

TEST_F(BaanSchemaToetsenTest, KeypadCijfersTypenInDeTijdcel)
{
    Naar(1, 2);
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    QTest::keyClick(s->Grid1, Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(s->Grid1, Qt::Key_0);
    QTest::keyClick(s->Grid1, Qt::Key_Colon, Qt::ShiftModifier);
    QTest::keyClick(s->Grid1, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(s->Grid1, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(s->Grid1->Text(), "20:15");
    EXPECT_TRUE(s->DataGewijzigd());
}

// Keys that only move never mark the schedule as edited, on every kind of cell; a key that can
// change a text still does.
TEST_F(BaanSchemaToetsenTest, VerplaatsenIsGeenWijziging)
{
    const struct {
        Qt::Key toets;
        Qt::KeyboardModifiers met;
    } toetsen[] = {{Qt::Key_Left, {}},     {Qt::Key_Right, {}},    {Qt::Key_Up, {}},
                   {Qt::Key_Down, {}},     {Qt::Key_Home, {}},     {Qt::Key_End, {}},
                   {Qt::Key_PageUp, {}},   {Qt::Key_PageDown, {}}, {Qt::Key_Home, Qt::ControlModifier},
                   {Qt::Key_Tab, {}},      {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const int kolom : {0, 1, 2, 3, 4}) {
        for (const auto& t : toetsen) {
            SCOPED_TRACE(testing::Message() << "column " << kolom << " key " << t.toets);
            Naar(1, kolom);
            QTest::keyClick(s->Grid1, t.toets, t.met);
            EXPECT_FALSE(s->DataGewijzigd());
            EXPECT_TRUE(s->cmdUploadHTML->isEnabled());
        }
    }
    // Tab leaves the grid and comes back by Shift+Tab, still without an edit.
    Naar(1, 1);
    QTest::keyClick(s->Grid1, Qt::Key_Tab);
    EXPECT_FALSE(s->Grid1->hasFocus());
    EXPECT_FALSE(s->DataGewijzigd());

    Naar(2, 1);
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    EXPECT_TRUE(s->DataGewijzigd());
    EXPECT_EQ(s->Grid1->TextMatrix(2, 1), "");
}

TEST_F(BaanSchemaToetsenTest, HuidigeCelBlijftZichtbaarOpGekleurdeCellen)
{
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (4, 2012, 1, 12, 1)");
    s->mnuMarkeren_Click();
    ASSERT_EQ(s->Grid1->CellBackColor(1, 3), Baanschema::KleurUitslagen);
    Naar(1, 3);
    const QRect cel = s->Grid1->visualRect(s->Grid1->model()->index(1, 3));
    const QImage beeld = s->Grid1->viewport()->grab().toImage();
    // The frame lies on the cell's edge; its middle keeps the cell's own colour.
    EXPECT_EQ(beeld.pixelColor(cel.left() + 1, cel.center().y()), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(cel.center().x(), cel.top()), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(cel.center().x(), cel.bottom() - 1), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(cel.right() - 1, cel.center().y() + 2), QColor(Qt::black));
}

namespace {

// Answers the real message boxes as a user does: the key goes down in the box, which closes on
// it, and comes up wherever the focus is afterwards: back in the control of the window behind
// that had it (which a desktop gives back by itself; the test platform needs help). Any other
// dialog is closed and counted.
class MeldingenMetEnter : public QObject {
public:
    explicit MeldingenMetEnter(QWidget* terug) : m_terug(terug)
    {
        m_klok.setInterval(20);
        QObject::connect(&m_klok, &QTimer::timeout, [this] { Kijken(); });
        m_klok.start();
    }

    QStringList meldingen;
    QStringList dialogen;
    QStringList losgelatenIn;  // the control that got the release of each closing key

private:
    void Kijken()
    {
        QWidget* modaal = QApplication::activeModalWidget();
        if (!modaal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
            meldingen << box->text();
            QTest::keyPress(box, Qt::Key_Return);
            // The release follows a moment later, once the box is gone.
            QTimer::singleShot(50, this, [this] {
                QApplication::setActiveWindow(m_terug->window());
                if (!QApplication::focusWidget())
                    m_terug->setFocus();
                QWidget* focus = QApplication::focusWidget();
                losgelatenIn << (focus ? focus->objectName() : QString());
                if (focus)
                    QTest::keyRelease(focus, Qt::Key_Return);
            });
        } else if (auto* dialoog = qobject_cast<QDialog*>(modaal)) {
            dialogen << dialoog->objectName();
            dialoog->reject();
        }
    }

    QWidget* m_terug;
    QTimer m_klok;
};

}  // namespace

TEST_F(BaanSchemaToetsenTest, SluittoetsVanEenMeldingBereiktHetSchemaNiet)
{
    SchermDialogen echt;
    Dialogen::Installeer(&echt);
    MeldingenMetEnter gebruiker(s->Grid1);

    // Enter on a lane whose team has stored scores: the refusal, once.
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer) VALUES (4, 2012, 1, 7)");
    Naar(1, 5);
    QTest::keyClick(s->Grid1, Qt::Key_Return);
    QTest::qWait(300);
    EXPECT_EQ(gebruiker.meldingen, QStringList{"Kan team niet wijzigen. Er zijn al scores opgeslagen."});
    EXPECT_EQ(gebruiker.losgelatenIn, QStringList{"Grid1"});
    EXPECT_TRUE(s->Grid1->hasFocus());

    // An invalid time, left with the cursor: the message, closed with Enter, opens no team search
    // on the lane the grid went on to.
    gebruiker.meldingen.clear();
    Naar(2, 2);
    for (Qt::Key toets : {Qt::Key_2, Qt::Key_5, Qt::Key_Colon, Qt::Key_0, Qt::Key_0})
        QTest::keyClick(s->Grid1, toets);
    QTest::keyClick(s->Grid1, Qt::Key_Right);
    QTest::qWait(500);
    EXPECT_EQ(gebruiker.meldingen, QStringList{"Geen geldige tijd ingevoerd."});
    EXPECT_EQ(gebruiker.losgelatenIn, (QStringList{"Grid1", "Grid1"}));
    EXPECT_TRUE(gebruiker.dialogen.isEmpty());
    // The return timer has brought the user back to the time.
    EXPECT_EQ(s->Grid1->Row(), 2);
    EXPECT_EQ(s->Grid1->Col(), 2);
    Dialogen::Installeer(&dialogen);
}

TEST_F(BaanSchemaToetsenTest, TeamZoekenMetAlleenHetToetsenbord)
{
    Naar(2, 4);
    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = dynamic_cast<frmTeamZoeken&>(d);
        zoeken.show();
        QApplication::setActiveWindow(&zoeken);
        zoeken.txtZoekString->setFocus();
        QTest::keyClicks(zoeken.txtZoekString, "bal");
        QTest::keyClick(zoeken.txtZoekString, Qt::Key_Return);  // searches
        EXPECT_EQ(zoeken.Grid1->Rows(), 2);
        QTest::keyClick(zoeken.txtZoekString, Qt::Key_Down);  // picks the first team
        EXPECT_TRUE(zoeken.Grid1->hasFocus());
        EXPECT_EQ(zoeken.Grid1->Row(), 1);
        EXPECT_TRUE(zoeken.cmdOpslaan->isEnabled());
        QTest::keyClick(zoeken.Grid1, Qt::Key_Return);  // confirms
        return zoeken.result();
    });
    QTest::keyClick(s->Grid1, Qt::Key_Return);
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmTeamZoeken"});
    EXPECT_EQ(s->Grid1->TextMatrix(2, 4), "0012 De Ballen");
    EXPECT_TRUE(s->DataGewijzigd());
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    // A team that already plays in the round is refused; the grid has the focus again.
    Naar(1, 4);
    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = dynamic_cast<frmTeamZoeken&>(d);
        zoeken.show();
        zoeken.txtZoekString->setFocus();
        QTest::keyClicks(zoeken.txtZoekString, "pin");
        QTest::keyClick(zoeken.txtZoekString, Qt::Key_Return);
        QTest::keyClick(zoeken.txtZoekString, Qt::Key_Down);
        QTest::keyClick(zoeken.Grid1, Qt::Key_Return);
        zoeken.hide();
        return zoeken.result();
    });
    QTest::keyClick(s->Grid1, Qt::Key_Return);
    EXPECT_EQ(Meldingen(), Teksten{"Team 0007 De Pinnen bestaat al in deze speelronde. | Fout"});
    EXPECT_EQ(hoofd->focusWidget(), s->Grid1);
}
