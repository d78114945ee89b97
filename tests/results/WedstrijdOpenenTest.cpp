#include "results/UitslagenOmgeving.h"

#include "admin/frmTeams.h"
#include "platform/Dialogen.h"
#include "platform/Grid.h"
#include "results/frmUitslagen.h"
#include "results/frmUitslagenPerSpeelronde.h"
#include "schedule/frmBaanSchemas.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The row of round 7 in the lane schedule, and its lanes 3 (team 12) and 4 (team 5).
constexpr int SchemaRij = 7;
constexpr int SchemaKolomBaan3 = 5;
constexpr int SchemaKolomBaan4 = 6;

// While it lives, the real dialogs come up; the first per-round list that does gets a
// double-click on its first round, as the user opens that round's match. A list still up after
// the deadline is closed, lest the test wait for ever.
class RondeDubbelklikken {
public:
    RondeDubbelklikken() : m_vorige(Dialogen::Huidig()), m_termijn(10000)
    {
        Dialogen::Installeer(&m_echt);
        QObject::connect(&m_klok, &QTimer::timeout, [this] { Kijken(); });
        m_klok.start(20);
    }
    ~RondeDubbelklikken() { Dialogen::Installeer(&m_vorige); }

    bool geklikt = false;

private:
    void Kijken()
    {
        auto* lijst = qobject_cast<frmUitslagenPerSpeelronde*>(QApplication::activeModalWidget());
        if (!lijst)
            return;
        if (m_termijn.hasExpired()) {
            lijst->reject();
            return;
        }
        if (geklikt || !lijst->isVisible() || lijst->Grid1->Rows() < 2)
            return;
        geklikt = true;
        Grid& grid = *lijst->Grid1;
        const QPoint punt = grid.visualRect(grid.model()->index(1, 0)).center();
        QTest::mouseDClick(lijst->windowHandle(), Qt::LeftButton, {}, grid.viewport()->mapTo(lijst, punt));
    }

    Dialogen& m_vorige;
    SchermDialogen m_echt;
    QDeadlineTimer m_termijn;
    QTimer m_klok;
};

}  // namespace

// The results form opened on a match by the lane schedule or by a team's per-round list takes
// the keyboard at game 1's score of the first player row, also when it was open already with
// another match and the focus elsewhere: digits typed then land in that cell, without Tabs to
// the grid first.
class WedstrijdOpenenTest : public UitslagenOmgeving {
protected:
    void SetUp() override
    {
        UitslagenOmgeving::SetUp();
        RondeToevoegen(8, BaanDatum::Coderen(QDate(2012, 10, 14), QTime(19, 30)), {{3, "12"}, {4, "5"}});
        // Team 12's per-round list shows round 7.
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall) "
            "VALUES (4, 2012, 7, 12, 2, 497)");
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }

    void SchemaUitslagen(int kolom)
    {
        auto* schema = Openen<frmBaanSchemas>("frmBaanSchemas");
        schema->Grid1->SetRow(SchemaRij);
        schema->Grid1->SetCol(kolom);
        QTest::mouseClick(schema->cmdUitslagen, Qt::LeftButton);
    }

    void PerSpeelrondeVanHetTeam()
    {
        auto* teams = Openen<frmTeams>("frmTeams");
        teams->txtTeamNummer->setText("12");
        teams->SchermBijwerken();
        RondeDubbelklikken dubbelklikken;
        QTest::mouseClick(teams->cmdUitslagen, Qt::LeftButton);
        EXPECT_TRUE(dubbelklikken.geklikt);
    }
};

TEST_F(WedstrijdOpenenTest, GeopendeWedstrijdTyptBijDeEersteScore)
{
    const struct {
        const char* manier;
        std::function<void()> openen;
    } manieren[] = {
        {"lane schedule, results form closed", [this] { SchemaUitslagen(SchemaKolomBaan3); }},
        {"lane schedule, the right team's lane", [this] { SchemaUitslagen(SchemaKolomBaan4); }},
        {"per-round list of the team", [this] { PerSpeelrondeVanHetTeam(); }},
    };
    const int score = UitslagenGrid::ScratchKolom(1);
    for (const auto& m : manieren) {
        SCOPED_TRACE(m.manier);
        if (auto* open = OpenScherm<frmUitslagen>("frmUitslagen")) {
            // Another match, the cursor and the focus elsewhere on the form.
            ASSERT_TRUE(open->WedstrijdTonen(8, 12));
            open->Grid1->SetRow(4);
            open->Grid1->SetCol(UitslagenGrid::TegenKolom(2));
            open->cmdBerekenen->setFocus();
        }
        m.openen();
        auto* scherm = OpenScherm<frmUitslagen>("frmUitslagen");
        ASSERT_NE(scherm, nullptr);
        ASSERT_EQ(scherm->cmbSpeelronde->currentText().left(3).toStdString(), "007");
        const bool inHetGrid =
            QTest::qWaitFor([&] { return QApplication::focusWidget() == scherm->Grid1; }, 5000);
        ASSERT_TRUE(inHetGrid) << "focus on "
                               << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing")
                                      .toStdString();
        EXPECT_EQ(scherm->Grid1->Row(), UitslagenGrid::EersteSpelerRij);
        EXPECT_EQ(scherm->Grid1->Col(), score);

        for (Qt::Key toets : {Qt::Key_Delete, Qt::Key_1, Qt::Key_4, Qt::Key_2})
            QTest::keyClick(QApplication::focusWidget(), toets);
        EXPECT_EQ(scherm->Grid1->TextMatrix(UitslagenGrid::EersteSpelerRij, score).toStdString(), "142");
        scherm->cmdAnnuleren_Click();
    }
    EXPECT_EQ(Meldingen(), Teksten{});
}
