#include "TestOmgeving.h"

#include "shell/frmInstellingen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class InstellingenSchermTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::HoogsteSeizoen = 2013;
    }
};

TEST_F(InstellingenSchermTest, OpenenToontDeOpgeslagenWaarden)
{
    Sql("INSERT INTO Leagues (Seizoen, LeagueNummer) VALUES (2009, 1)");
    Mod1::InkomendSeizoenOpslaan(2011);
    Mod1::ScoreSysteemOpslaan("Iets anders");
    Mod1::DataMapOpslaan("/srv/qubica");
    frmInstellingen scherm;
    EXPECT_EQ(scherm.cmbSeizoen->count(), 5);
    EXPECT_EQ(scherm.cmbSeizoen->itemText(4), "2013/2014");
    EXPECT_EQ(scherm.cmbSeizoen->currentText(), "2011/2012");
    EXPECT_EQ(scherm.txtVerenigingsNummer->text(), "");
    EXPECT_EQ(scherm.cmbScoresysteem->currentIndex(), -1);
    EXPECT_EQ(scherm.txtDataMap->text(), "/srv/qubica");
    EXPECT_FALSE(scherm.DataGewijzigd());
    EXPECT_FALSE(scherm.cmdOpslaan->isEnabled());
    EXPECT_TRUE(Mod1::InstellingenGeopend);
}

TEST_F(InstellingenSchermTest, VerenigingsnummerNeemtAlleenZesCijfers)
{
    frmInstellingen scherm;
    scherm.show();
    QTest::keyClicks(scherm.txtVerenigingsNummer, "12a3456-78");
    EXPECT_EQ(scherm.txtVerenigingsNummer->text(), "123456");
    QTest::keyClick(scherm.txtVerenigingsNummer, Qt::Key_Backspace);
    EXPECT_EQ(scherm.txtVerenigingsNummer->text(), "12345");
    EXPECT_TRUE(scherm.DataGewijzigd());
}

TEST_F(InstellingenSchermTest, OpslaanZonderSeizoenSlaatDeRestToch)
{
    frmInstellingen scherm;
    ASSERT_EQ(scherm.cmbSeizoen->currentIndex(), -1);  // incoming season 0 is not offered
    scherm.txtVerenigingsNummer->setText("123456");
    scherm.cmbScoresysteem->setCurrentText("Pelko");
    scherm.txtDataMap->setText("/srv/data");
    scherm.cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Geen geldig seizoen.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_EQ(Mod1::InkomendSeizoenLezen(), 0);
    EXPECT_EQ(Mod1::VerenigingLezen(), 123456);
    EXPECT_EQ(Mod1::ScoreSysteemLezen(), "Pelko");
    EXPECT_EQ(Mod1::DataMapLezen(), "/srv/data");
    EXPECT_FALSE(scherm.DataGewijzigd());

    scherm.cmbSeizoen->setCurrentIndex(0);
    scherm.txtVerenigingsNummer->clear();
    scherm.cmdOpslaan_Click();
    EXPECT_EQ(Mod1::InkomendSeizoenLezen(), 2013);
    EXPECT_EQ(Mod1::VerenigingLezen(), 0);
}

TEST_F(InstellingenSchermTest, SluitenMetWijzigingenGeweigerd)
{
    auto* scherm = new frmInstellingen;
    scherm->show();
    QTest::keyClick(scherm->txtVerenigingsNummer, Qt::Key_Left);  // any key release counts
    EXPECT_FALSE(scherm->close());
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Sla eerst de gegevens op.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Instellingen");
    EXPECT_TRUE(Mod1::InstellingenGeopend);

    // The browser starts in the folder of the box when it exists, else in the home folder.
    scherm->txtDataMap->setText(map.path());
    scherm->cmdZoeken_Click();
    EXPECT_EQ(dialogen.berichten.last().tekst, map.path());
    dialogen.Paden({"/srv/gekozen"});
    scherm->cmdZoeken_Click();
    EXPECT_EQ(dialogen.berichten.last().titel, "Map voor databestanden.");
    EXPECT_EQ(scherm->txtDataMap->text(), "/srv/gekozen");
    scherm->cmdZoeken_Click();
    EXPECT_EQ(dialogen.berichten.last().tekst, QDir::homePath());
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(scherm->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Mod1::InstellingenGeopend);
}
