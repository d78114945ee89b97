#include "TestOmgeving.h"

#include "platform/Grid.h"
#include "shell/frmLeagueKeuze.h"

#include <QComboBox>

class LeagueKeuzeTest : public TestOmgeving {
protected:
    void League(int seizoen, int nummer, const QString& naam)
    {
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam) VALUES (?, ?, ?)", {seizoen, nummer, naam});
    }

    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items.append(box.itemText(i));
        return items;
    }
};

TEST_F(LeagueKeuzeTest, SeizoenenVanDeLaagsteTotHetHoogste)
{
    League(2009, 1, "Maandag");
    League(2012, 2, "Dinsdag");
    Mod1::HoogsteSeizoen = 2014;
    frmLeagueKeuze keuze;
    EXPECT_EQ(Items(*keuze.cmbSeizoen),
              QStringList({"2009/2010", "2010/2011", "2011/2012", "2012/2013", "2013/2014", "2014/2015"}));
    // No working season and no incoming season (a new centre): the newest season with leagues.
    EXPECT_EQ(keuze.cmbSeizoen->currentText(), "2012/2013");
    EXPECT_EQ(keuze.Grid1->Rows(), 2);
    EXPECT_EQ(keuze.Grid1->TextMatrix(1, 1), "Dinsdag");
    EXPECT_TRUE(Mod1::LeagueKeuzeGeopend);
}

TEST_F(LeagueKeuzeTest, NieuwCentrumZonderLeaguesKiestGeenSeizoen)
{
    Mod1::HoogsteSeizoen = 2014;
    frmLeagueKeuze keuze;
    EXPECT_EQ(keuze.cmbSeizoen->currentIndex(), -1);
    EXPECT_EQ(keuze.Grid1->Rows(), 0);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(LeagueKeuzeTest, GeenLeaguesGeeftAlleenHetHoogsteSeizoenEnKiestHetSeizoenAlleen)
{
    Mod1::HoogsteSeizoen = 2014;
    Mod1::InkomendSeizoenOpslaan(2014);
    Mod1::WerkLeagueNaam = "Oud";
    {
        frmLeagueKeuze keuze;
        EXPECT_EQ(Items(*keuze.cmbSeizoen), QStringList{"2014/2015"});
        EXPECT_EQ(keuze.cmbSeizoen->currentText(), "2014/2015");
        keuze.cmdOpslaan_Click();
        EXPECT_EQ(keuze.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(Mod1::LeagueKeuzeGeopend);
    EXPECT_EQ(Mod1::WerkSeizoen, 2014);
    EXPECT_EQ(Mod1::WerkLeagueNummer, 0);
    EXPECT_EQ(Mod1::WerkLeagueNaam, "Oud");
}

TEST_F(LeagueKeuzeTest, WerkseizoenBovenDeLijstKiestNietsEnOkWeigert)
{
    Mod1::HoogsteSeizoen = 2014;
    Mod1::WerkSeizoen = 2020;
    frmLeagueKeuze keuze;
    EXPECT_EQ(keuze.cmbSeizoen->currentIndex(), -1);
    keuze.cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Geen geldig seizoen gekozen.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_NE(keuze.result(), QDialog::Accepted);
    EXPECT_EQ(Mod1::WerkSeizoen, 2020);
}

TEST_F(LeagueKeuzeTest, LeagueKiezenMetOkOfDubbelklik)
{
    League(2012, 7, "Dinsdag");
    League(2012, 9, "Donderdag");
    League(2013, 7, "Ander seizoen");
    Mod1::HoogsteSeizoen = 2013;
    Mod1::WerkSeizoen = 2012;
    frmLeagueKeuze keuze;
    ASSERT_EQ(keuze.Grid1->Rows(), 3);
    EXPECT_EQ(keuze.Grid1->TextMatrix(0, 0), "League Nr.");
    EXPECT_EQ(keuze.Grid1->TextMatrix(0, 1), "League.");
    EXPECT_EQ(keuze.Grid1->ColWidth(1), 4000);
    EXPECT_EQ(keuze.Grid1->Row(), 1);
    EXPECT_EQ(keuze.Grid1->CellBackColor(2, 1), QColor(255, 255, 200));

    keuze.Grid1->SetRow(2);
    keuze.Grid1_DblClick();
    EXPECT_EQ(keuze.result(), QDialog::Accepted);
    EXPECT_EQ(Mod1::WerkLeagueNummer, 9);
    EXPECT_EQ(Mod1::WerkLeagueNaam, "Donderdag");
    EXPECT_EQ(Mod1::WerkSeizoen, 2012);
}

TEST_F(LeagueKeuzeTest, VerdwenenLeagueHoudtDeDialoogOpen)
{
    League(2012, 7, "Dinsdag");
    Mod1::HoogsteSeizoen = 2012;
    Mod1::WerkSeizoen = 2012;
    frmLeagueKeuze keuze;
    Sql("DELETE FROM Leagues");
    keuze.cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "League niet gevonden.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Torl");
    EXPECT_NE(keuze.result(), QDialog::Accepted);
    EXPECT_EQ(Mod1::WerkLeagueNummer, 0);
}
