/*
 * Drives the starting-standing dialog and the player import from the player screen. The first test
 * fills the dialog from inside the dialog hook and saves, then checks the round-0 row and the
 * screen's labels. The second test triggers the import menu action.
 */
#include "AdminOmgeving.h"

#include "admin/frmBeginstand.h"
#include "admin/frmSpelers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

// The player screen opens the starting-standing dialog and the import through its own controls.
class BeginstandVanuitSchermenTest : public AdminOmgeving {};

TEST_F(BeginstandVanuitSchermenTest, BeginstandVanEenSpelerKomtInDeLabelsVanHetScherm)
{
    Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, HcpProcentVan, "
        "HcpPercentage, HcpMax) VALUES (2012, 4, 'Woensdag', 4, 3, 200, 70, 100)");
    SpelerToevoegen(17, "Piet", "Jansen", 123456);
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    scherm->txtSpelerNummer->setText("17");
    scherm->SchermBijwerken();

    // The hook runs when the player screen opens its dialog. It fills the boxes, works out the
    // average and saves, as the user would.
    dialogen.BijDialoog([](QDialog& d) {
        auto& beginstand = static_cast<frmBeginstand&>(d);
        EXPECT_EQ(beginstand.Nummer, "17");
        EXPECT_FALSE(beginstand.IsTeam);
        beginstand.txtAantalGames->setText("12");
        beginstand.txtPinfall->setText("2000");
        beginstand.txtPunten->setText("5");
        beginstand.GemiddeldeBerekenen();
        beginstand.cmdOpslaan_Click();
        return int(QDialog::Accepted);
    });
    scherm->cmdBeginstand_Click();
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmBeginstand"});
    EXPECT_EQ(Waarde("SELECT PinfallTotaal FROM SpelerTotalen WHERE SpelerNummer = 17 AND Speelronde = 0").toInt(),
              2000);
    // The player screen updates its labels from the totals that the dialog handed back.
    EXPECT_EQ(scherm->lblPinfall->text(), "2000");
    EXPECT_EQ(scherm->lblAantalGames->text(), "12");
    EXPECT_EQ(scherm->lblLaatsGespeeldeRonde->text(), "0");
}

TEST_F(BeginstandVanuitSchermenTest, ImporterenUitHetMenuVanHetSpelersscherm)
{
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    QAction* importeren = scherm->Menu()->findChild<QAction*>("mnuSpelersImporteren");
    ASSERT_NE(importeren, nullptr);
    importeren->trigger();
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmSpelerImporteren"});
}
