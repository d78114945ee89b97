#include "AdminOmgeving.h"

#include "admin/frmLeagues.h"
#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"

#include "TabRonde.h"

#include <QLineEdit>

class TabVolgordeTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        LeagueToevoegen(4, "Woensdag");
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }
};

// Tab follows each record screen as it is read: the name comes right after the number (the
// search button beside it opens with F3 instead), the fields of a frame after each other, the
// buttons at the bottom last.
TEST_F(TabVolgordeTest, RecordSchermenVanBovenNaarBenedenEnVanLinksNaarRechts)
{
    const struct {
        const char* scherm;
        const char* nummer;
        QStringList begin;  // after the number box
        const char* laatsteBox;
    } gevallen[] = {
        {"frmLeagues", "txtLeagueNummer", {"txtLeagueNaam", "txtTijd", "txtAantalSpelers", "txtAantalGames"},
         "txtProcentMinAantalGames"},
        {"frmTeams", "txtTeamNummer", {"txtTeamNaam"}, nullptr},
        {"frmSpelers", "txtSpelerNummer", {"txtVoornaam", "txtNaam", "cmbMV", "txtAdres"}, "txtEmail"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.scherm);
        KindFormulier* scherm = hoofd->FormulierTonen(g.scherm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
        auto* nummer = scherm->findChild<QLineEdit*>(g.nummer);
        ASSERT_NE(nummer, nullptr);
        const QStringList ronde = TabRonde(nummer);
        EXPECT_EQ(ronde.mid(1, g.begin.size()), g.begin);
        // Every box of the screen comes before the first button of the bar at the bottom.
        int eersteKnop = ronde.size();
        for (int i = 0; i < ronde.size(); ++i) {
            if (scherm->findChild<QWidget*>(ronde[i])->parentWidget()->objectName() == "Frame1") {
                eersteKnop = i;
                break;
            }
        }
        for (int i = eersteKnop; i < ronde.size(); ++i)
            EXPECT_FALSE(ronde[i].startsWith("txt")) << ronde[i].toStdString();
        if (g.laatsteBox) {
            QStringList boxen;
            for (const QString& naam : ronde.mid(0, eersteKnop))
                if (naam.startsWith("txt"))
                    boxen << naam;
            EXPECT_EQ(boxen.value(boxen.size() - 1), g.laatsteBox);
        }
        Sluiten(scherm);
    }
}
