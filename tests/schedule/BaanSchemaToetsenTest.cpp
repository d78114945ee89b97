#include "schedule/SchemaOmgeving.h"

#include "EchteDialogen.h"
#include "OptieMenu.h"
#include "lanes/DatabaseInhoud.h"

#include "admin/frmTeamZoeken.h"
#include "platform/Dialogen.h"
#include "platform/Grid.h"
#include "schedule/Baanschema.h"
#include "schedule/BaanschemaAfdruk.h"
#include "schedule/BaanschemaPagina.h"
#include "schedule/frmBaanSchemas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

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
        if (m_ingedrukt) {
            // The release follows once the box is gone; outside this timer's own call, as it may
            // bring up a box that this timer answers.
            if (m_box && m_box->isVisible())
                return;
            m_ingedrukt = false;
            QTimer::singleShot(0, this, [this] { Loslaten(); });
            return;
        }
        QWidget* modaal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
            meldingen << box->text();
            m_box = box;
            m_ingedrukt = true;
            QTest::keyPress(box, Qt::Key_Return);
        } else if (auto* dialoog = qobject_cast<QDialog*>(modaal)) {
            dialogen << dialoog->objectName();
            dialoog->reject();
        }
    }

    void Loslaten()
    {
        QApplication::setActiveWindow(m_terug->window());
        if (!QApplication::focusWidget())
            m_terug->setFocus();
        QWidget* focus = QApplication::focusWidget();
        losgelatenIn << (focus ? focus->objectName() : QString());
        if (focus)
            QTest::keyRelease(focus, Qt::Key_Return);
    }

    QWidget* m_terug;
    QPointer<QMessageBox> m_box;
    bool m_ingedrukt = false;  // the key is down in m_box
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return gebruiker.losgelatenIn.size() == 1; }, 10000));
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
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return gebruiker.losgelatenIn.size() == 2 && !s->tmrTerugNaarVorigeCell->isActive(); }, 10000));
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

// The calendar by keyboard: Enter on the date cell opens it with the focus in it, the arrow keys
// move its date, Enter or Space takes that date over and Esc closes it without a change.
TEST_F(BaanSchemaToetsenTest, KalenderMetHetToetsenbord)
{
    const struct {
        Qt::Key toets;
        Qt::KeyboardModifiers met;
        QString datum;
    } gevallen[] = {{Qt::Key_Return, {}, "23-09-2012"},
                    {Qt::Key_Enter, Qt::KeypadModifier, "23-09-2012"},
                    {Qt::Key_Space, {}, "23-09-2012"},
                    {Qt::Key_Escape, {}, "22-09-2012"}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(testing::Message() << "key " << geval.toets);
        s->Grid1->SetTextMatrix(2, 1, "22-09-2012");
        Naar(2, 1);
        QTest::keyClick(s->Grid1, Qt::Key_Return);
        ASSERT_TRUE(s->MonthView1->isVisible());
        QWidget* dagen = QApplication::focusWidget();
        ASSERT_TRUE(s->MonthView1->isAncestorOf(dagen));
        QTest::keyClick(dagen, Qt::Key_Right);
        QTest::keyClick(dagen, geval.toets, geval.met);
        EXPECT_FALSE(s->MonthView1->isVisible());
        EXPECT_TRUE(s->Grid1->hasFocus());
        EXPECT_EQ(s->Grid1->TextMatrix(2, 1), geval.datum);
    }
    // Its names of months and days are Dutch.
    auto* maand = s->MonthView1->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(maand, nullptr);
    EXPECT_EQ(maand->text(), "september");
    auto* dagen = s->MonthView1->findChild<QTableView*>();
    EXPECT_EQ(dagen->model()->index(0, 0).data().toString(), "ma");
}

// Enter held on the date cell, as the X server sends it (a release and a press with one time
// stamp per repeat, not marked as repeats): the calendar opens once and stays open on the date;
// a new Enter then takes it.
TEST_F(BaanSchemaToetsenTest, VastgehoudenEnterOpenDeKalenderEenmaal)
{
    s->Grid1->SetTextMatrix(2, 1, "22-09-2012");
    Naar(2, 1);
    const auto Sturen = [](QEvent::Type soort, quint64 tijd) {
        QKeyEvent toets(soort, Qt::Key_Return, Qt::NoModifier, "\r");
        toets.setTimestamp(tijd);
        QApplication::sendEvent(QApplication::focusWidget(), &toets);
    };
    quint64 tijd = 5000;
    Sturen(QEvent::KeyPress, tijd);
    for (int herhaling = 0; herhaling < 10; ++herhaling) {
        tijd += 40;
        Sturen(QEvent::KeyRelease, tijd);
        Sturen(QEvent::KeyPress, tijd);
        ASSERT_TRUE(s->MonthView1->isVisible()) << "repeat " << herhaling;
    }
    Sturen(QEvent::KeyRelease, tijd + 25);
    ASSERT_TRUE(s->MonthView1->isVisible());
    EXPECT_EQ(s->Grid1->TextMatrix(2, 1), "22-09-2012");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    Sturen(QEvent::KeyPress, tijd + 500);
    Sturen(QEvent::KeyRelease, tijd + 560);
    EXPECT_FALSE(s->MonthView1->isVisible());
    EXPECT_EQ(s->Grid1->TextMatrix(2, 1), "23-09-2012");
}

TEST_F(BaanSchemaToetsenTest, AnnulerenLaatGeenKalenderOpenOverHetSchema)
{
    Naar(1, 2);
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    Naar(2, 1);
    QTest::keyClick(s->Grid1, Qt::Key_Return);
    ASSERT_TRUE(s->MonthView1->isVisible());
    QTest::mouseClick(s->cmdAnnuleren, Qt::LeftButton);
    EXPECT_FALSE(s->MonthView1->isVisible());
    EXPECT_EQ(s->Grid1->TextMatrix(1, 2), "19:30");
}

// A digit typed on a lane, of the main keys or the keypad, opens the team search with that digit;
// "0201" as the lane shows team numbers finds team 201.
TEST_F(BaanSchemaToetsenTest, CijfersOpEenBaanOpenenDeTeamzoekerMetDieCijfers)
{
    TeamToevoegen(201, "Tweehonderd");
    const struct {
        int rij;
        int kolom;
        Qt::KeyboardModifiers met;
    } gevallen[] = {{2, 3, {}}, {1, 4, Qt::KeypadModifier}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(testing::Message() << "row " << geval.rij);
        dialogen.BijDialoog([](QDialog& d) {
            auto& zoeken = dynamic_cast<frmTeamZoeken&>(d);
            zoeken.show();
            QApplication::setActiveWindow(&zoeken);
            zoeken.txtZoekString->setFocus();
            EXPECT_EQ(zoeken.txtZoekString->text(), "0");
            QTest::keyClicks(zoeken.txtZoekString, "201");
            QTest::keyClick(zoeken.txtZoekString, Qt::Key_Return);
            EXPECT_EQ(zoeken.Grid1->Rows(), 2);
            EXPECT_EQ(zoeken.Grid1->TextMatrix(1, 1), "201");
            QTest::keyClick(zoeken.txtZoekString, Qt::Key_Down);
            QTest::keyClick(zoeken.Grid1, Qt::Key_Return);
            zoeken.hide();
            return zoeken.result();
        });
        Naar(geval.rij, geval.kolom);
        QTest::keyClick(s->Grid1, Qt::Key_0, geval.met);
        EXPECT_EQ(s->Grid1->TextMatrix(geval.rij, geval.kolom), "0201 Tweehonderd");
    }
    EXPECT_EQ(dialogen.dialoogNamen, (QStringList{"frmTeamZoeken", "frmTeamZoeken"}));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// Team 0 is a team of the team screen, never one on a lane. A 0 typed on a lane opens the team
// search, which lists team 0 first and refuses it, staying open for another team; closed with
// Esc, it leaves the lane empty and the schedule unedited, so nothing is stored. A 0 that another
// program stored on a lane shows as an empty lane, without a word, on the schedule, its page and
// its printed form.
TEST_F(BaanSchemaToetsenTest, TeamNulKomtNietOpEenBaan)
{
    ASSERT_NO_FATAL_FAILURE(TeamIntypen("0", "Team Nul"));
    ASSERT_EQ(Meldingen(), Teksten{});
    const auto opgeslagen = DatabaseInhoud();

    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = dynamic_cast<frmTeamZoeken&>(d);
        zoeken.show();
        QApplication::setActiveWindow(&zoeken);
        zoeken.txtZoekString->setFocus();
        EXPECT_EQ(zoeken.Grid1->TextMatrix(1, 2).toStdString(), "Team Nul");
        QTest::keyClick(zoeken.txtZoekString, Qt::Key_Down);
        QTest::keyClick(zoeken.Grid1, Qt::Key_Return);
        EXPECT_TRUE(zoeken.isVisible());
        EXPECT_EQ(zoeken.result(), QDialog::Rejected);
        QTest::keyClick(zoeken.Grid1, Qt::Key_Escape);
        return zoeken.result();
    });
    Naar(2, 5);
    QTest::keyClick(s->Grid1, Qt::Key_0);
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmTeamZoeken"});
    EXPECT_EQ(Meldingen(), Teksten{"Team 0 kan niet op een baan worden ingedeeld. Kies een ander team. | Fout"});
    EXPECT_EQ(s->Grid1->TextMatrix(2, 5).toStdString(), "");
    EXPECT_FALSE(s->DataGewijzigd());
    ASSERT_TRUE(Sluiten(s));
    EXPECT_EQ(DatabaseInhoud(), opgeslagen) << Regels(TabelInhoud("BaanSchemas"));

    for (const QVariant& nul : {QVariant(0), QVariant("0"), QVariant("0000")}) {
        SCOPED_TRACE("B3 = " + nul.toString().toStdString());
        Sql("UPDATE BaanSchemas SET B3 = ? WHERE LeagueNummer = 4 AND Seizoen = 2012 AND Speelronde = 1", {nul});
        dialogen.berichten.clear();
        s = Openen<frmBaanSchemas>("frmBaanSchemas");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Meldingen(), Teksten{});
        QStringList rij;
        for (int kolom = 0; kolom < s->Grid1->Cols(); ++kolom)
            rij << s->Grid1->TextMatrix(1, kolom);
        EXPECT_EQ(rij.join('|').toStdString(), "1|15-09-2012|19:30|0012 De Ballen|||");
        const QString pagina = BaanschemaPagina::Tekst(*BaanschemaPagina::Selecteren());
        EXPECT_FALSE(pagina.contains("Team Nul")) << pagina.toStdString();
        const auto afdruk = BaanschemaAfdruk::Lezen(*BaanschemaPagina::Selecteren(), 4);
        ASSERT_FALSE(afdruk.empty());
        EXPECT_EQ(afdruk.front().banen.join('|').toStdString(), "0012 De Ballen|||");
        ASSERT_TRUE(Sluiten(s));
    }
}

// Each new round comes into view whole as the current row, however many rounds there are.
TEST_F(BaanSchemaToetsenTest, NieuweSpeelrondeKomtInBeeldAlsHuidigeRij)
{
    for (int keer = 0; keer < 40; ++keer) {
        QTest::mouseClick(s->cmdNieuweSpeelronde, Qt::LeftButton);
        const int laatste = s->Grid1->Rows() - 1;
        ASSERT_EQ(s->Grid1->Row(), laatste);
        const QRect cel = s->Grid1->visualRect(s->Grid1->model()->index(laatste, 1));
        ASSERT_TRUE(cel.top() >= 0 && cel.bottom() < s->Grid1->viewport()->height()) << "round " << laatste;
    }
    EXPECT_TRUE(s->Grid1->hasFocus());
}

// Tab and Shift+Tab go round the schedule's own controls: from the buttons back into the grid.
TEST_F(BaanSchemaToetsenTest, TabEnShiftTabLeidenVanDeKnoppenTerugInHetRooster)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> toetsen[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                                 {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& [toets, met] : toetsen) {
        Naar(1, 3);
        QStringList bezocht;
        for (int keer = 0; keer < 12; ++keer) {
            QTest::keyClick(QApplication::focusWidget(), toets, met);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            bezocht << focus->objectName();
            ASSERT_TRUE(s->isAncestorOf(focus)) << bezocht.join(' ').toStdString();
            if (focus == s->Grid1)
                break;
        }
        EXPECT_TRUE(s->Grid1->hasFocus()) << bezocht.join(' ').toStdString();
        EXPECT_GT(bezocht.size(), 1) << bezocht.join(' ').toStdString();
        EXPECT_FALSE(s->DataGewijzigd());
    }
}

// The buttons that act on the current cell follow it from the first cell on, by the cursor keys
// alone, and at once again after "Opslaan" and "Annuleren".
TEST_F(BaanSchemaToetsenTest, KnoppenVanDeHuidigeCelZonderKlik)
{
    const auto knoppen = [this] {
        return QString("%1 %2 %3 %4")
            .arg(s->cmdInvulLijsten->isEnabled())
            .arg(s->cmdUpload->isEnabled())
            .arg(s->cmdUitslagen->isEnabled())
            .arg(s->cmdInvulLijsten->text());
    };
    TeamToevoegen(9, "De Kegels");
    s->Grid1->SetTextMatrix(1, 4, "0009 De Kegels");
    s->Grid1->setFocus();
    ASSERT_EQ(s->Grid1->Col(), 1);
    EXPECT_TRUE(knoppen().startsWith("0 0 0"));  // the date cell
    QTest::keyClick(s->Grid1, Qt::Key_Right);
    QTest::keyClick(s->Grid1, Qt::Key_Right);
    EXPECT_EQ(knoppen(), "1 1 1 Invullijst afdrukken");

    QTest::keyClick(s->Grid1, Qt::Key_Right);
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    EXPECT_EQ(knoppen(), "0 0 0 Invullijst afdrukken");
    QTest::mouseClick(s->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(knoppen(), "1 1 0 Invullijst afdrukken");

    s->Grid1->setFocus();
    QTest::keyClick(s->Grid1, Qt::Key_Left);
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    QTest::mouseClick(s->cmdAnnuleren, Qt::LeftButton);
    EXPECT_EQ(s->Grid1->Col(), 6);
    EXPECT_EQ(knoppen(), "1 1 0 Invullijst afdrukken");
}

// Esc that ends no edit is no edit, on every kind of cell: "Opslaan" stays off and the schedule
// closes without a question.
TEST_F(BaanSchemaToetsenTest, EscIsGeenWijziging)
{
    for (const int kolom : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "column " << kolom);
        Naar(1, kolom);
        QTest::keyClick(s->Grid1, Qt::Key_Escape);
        EXPECT_FALSE(s->DataGewijzigd());
        EXPECT_FALSE(s->cmdOpslaan->isEnabled());
    }
    EXPECT_TRUE(Sluiten(s));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// A key that leaves the schedule as it was is no edit: a calendar or team search closed without a
// choice, a refused change of a lane with scores, Delete on an empty lane, a second colon in a
// time. "Opslaan" and "Annuleren" stay off and the schedule closes without a question.
TEST_F(BaanSchemaToetsenTest, NietsVeranderdIsGeenWijziging)
{
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer) VALUES (4, 2012, 1, 7)");
    const struct {
        const char* geval;
        int rij;
        int kolom;
        Qt::Key toets;
        Qt::KeyboardModifiers met;
        QStringList meldingen;
    } gevallen[] = {
        {"Enter on a date, Esc in the calendar", 2, 1, Qt::Key_Return, {}, {}},
        {"Enter on a lane with scores", 1, 5, Qt::Key_Return, {}, {"Kan team niet wijzigen. Er zijn al scores opgeslagen."}},
        {"Delete on a lane with scores", 1, 5, Qt::Key_Delete, {}, {"Kan team niet verwijderen. Er zijn al scores opgeslagen."}},
        {"Enter on a lane, search closed", 2, 4, Qt::Key_Return, {}, {}},
        {"Delete on an empty lane", 2, 3, Qt::Key_Delete, {}, {}},
        {"a colon in a time that has one", 1, 2, Qt::Key_Colon, Qt::ShiftModifier, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        dialogen.berichten.clear();
        Naar(g.rij, g.kolom);
        const QString voor = s->Grid1->TextMatrix(g.rij, g.kolom);
        QTest::keyClick(s->Grid1, g.toets, g.met);
        if (s->MonthView1->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(s->MonthView1->isVisible());
        EXPECT_EQ(dialogen.Teksten(), g.meldingen);
        EXPECT_EQ(s->Grid1->TextMatrix(g.rij, g.kolom), voor);
        EXPECT_FALSE(s->DataGewijzigd());
        EXPECT_FALSE(s->cmdOpslaan->isEnabled());
        EXPECT_FALSE(s->cmdAnnuleren->isEnabled());
    }
    dialogen.berichten.clear();
    EXPECT_TRUE(Sluiten(s));
    EXPECT_TRUE(dialogen.berichten.isEmpty()) << dialogen.Teksten().join(" | ").toStdString();
}

// The team search closed with Esc leaves the keyboard in the schedule's grid, in the main window.
TEST_F(BaanSchemaToetsenTest, FocusTerugNaDeTeamzoeker)
{
    Naar(2, 4);
    {
        EchteDialogen gebruiker({{Qt::Key_Escape}});
        QTest::keyClick(s->Grid1, Qt::Key_Return);
        EXPECT_EQ(gebruiker.vensters, QStringList{"frmTeamZoeken"});
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), 10000));
    EXPECT_EQ(QApplication::focusWidget(), s->Grid1);
}

// The Menu key and Shift+F10 open the schedule's options on the current cell, as a right click
// on it does, and each item goes by its access key.
TEST_F(BaanSchemaToetsenTest, OptiesMetHetToetsenbord)
{
    const auto datums = [this] {
        QStringList lijst;
        for (int rij = 1; rij < s->Grid1->Rows(); ++rij)
            lijst << s->Grid1->TextMatrix(rij, 1);
        return lijst;
    };
    const struct {
        const char* item;
        MenuToets toets;
        int rij;
        QString letters;
        QStringList datums;
    } rondes[] = {
        {"Boven huidige speelronde", Menutoets, 1, "ib", {"", "15-09-2012", "22-09-2012"}},
        {"Onder huidige speelronde", ShiftF10, 1, "io", {"15-09-2012", "", "22-09-2012"}},
        {"Onderaan", Menutoets, 1, "ia", {"15-09-2012", "22-09-2012", ""}},
        {"Speelronde verwijderen", ShiftF10, 1, "v", {"22-09-2012"}},
    };
    for (const auto& geval : rondes) {
        SCOPED_TRACE(geval.item);
        s->cmdAnnuleren_Click();
        Naar(geval.rij, 1);
        ASSERT_TRUE(OptieKiezen(s->Grid1, geval.toets, geval.letters));
        EXPECT_EQ(OpenMenu(), nullptr);
        EXPECT_EQ(datums(), geval.datums);
        EXPECT_TRUE(s->DataGewijzigd());
        EXPECT_EQ(QApplication::focusWidget(), s->Grid1);
    }
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    s->cmdAnnuleren_Click();
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (4, 2012, 1, 12, 1)");
    Naar(1, 3);
    ASSERT_NE(s->Grid1->CellBackColor(1, 3), Baanschema::KleurUitslagen);
    ASSERT_TRUE(OptieKiezen(s->Grid1, Menutoets, "t"));
    EXPECT_EQ(s->Grid1->CellBackColor(1, 3), Baanschema::KleurUitslagen);
    EXPECT_FALSE(s->DataGewijzigd());

    // "Team naar baan" asks for the lane of the current cell's team.
    Naar(1, 5);
    ASSERT_TRUE(OptieKiezen(s->Grid1, ShiftF10, "b"));
    EXPECT_EQ(dialogen.Teksten(), QStringList{"Naar welke baan moet dit team?"});
    EXPECT_EQ(OpenMenu(), nullptr);
}
