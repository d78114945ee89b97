#include "TestOmgeving.h"

#include "core/Hoofdmenu.h"
#include "shell/frmLeagueKeuze.h"
#include "shell/mdiMain.h"

#include <QFile>
#include <QMdiArea>
#include <QMenuBar>

// Start-up begins with the database closed, as a new run does.
class OpstartenTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Sql("INSERT INTO Spelers (SpelerNummer, Naam) VALUES (1, 'Jansen')");
        DE1::Sluiten();
    }

    QByteArray Inhoud(const QString& pad)
    {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }
};

TEST_F(OpstartenTest, ZonderDatabaseAlleenDeMelding)
{
    QFile::remove(Mod1::DataPad("Vendrix.mdb"));
    mdiMain hoofd;
    EXPECT_FALSE(hoofd.Form_Load());
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].tekst, "Database niet gevonden. Programma moet worden afgesloten");
    EXPECT_EQ(dialogen.berichten[0].titel, "Fout");
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Kritiek);
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
    EXPECT_FALSE(QDir(Mod1::ScoringMap).exists());
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("Vendrix.mdb")));
}

TEST_F(OpstartenTest, CompacterenRuimtOudeKopieOpEnHoudtDeGegevens)
{
    {
        QFile oud(Mod1::DataPad("VendrixCompact.mdb"));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("half geschreven");
    }
    mdiMain hoofd;
    ASSERT_TRUE(hoofd.Form_Load());
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 1").toString(), "Jansen");
    EXPECT_EQ(dialogen.dialoogNamen, QStringList({"frmInfo", "frmLeagueKeuze"}));
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    EXPECT_EQ(Mod1::AantalBanen, 12);
    EXPECT_EQ(Mod1::OrganisatieNaam, "Torl");
    EXPECT_EQ(hoofd.windowTitle(), "Korvendal Torl");
    for (const QString map : {"", "leaguedata", "leaguedata/backup"})
        EXPECT_TRUE(QDir(QDir(Mod1::ScoringMap).filePath(map)).exists()) << map.toStdString();
    EXPECT_TRUE(hoofd.MdiArea()->subWindowList().isEmpty());
}

TEST_F(OpstartenTest, MisluktCompacterenLaatDeDatabaseOngemoeid)
{
    {
        QFile kapot(Mod1::DataPad("Vendrix.mdb"));
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
        kapot.write(QByteArray(4096, 'x'));
    }
    const QByteArray voor = Inhoud(Mod1::DataPad("Vendrix.mdb"));
    mdiMain hoofd;
    EXPECT_FALSE(hoofd.Form_Load());
    EXPECT_EQ(Inhoud(Mod1::DataPad("Vendrix.mdb")), voor);
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith("De volgende fout is opgetreden: "));
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
}

TEST_F(OpstartenTest, GekozenLeagueOpentHetBaanschemaEnQubicaToontHetMenuItem)
{
    DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
    Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam) VALUES (?, 7, 'Dinsdag')",
        {QDate::currentDate().year()});
    Mod1::InkomendSeizoenOpslaan(QDate::currentDate().year());
    Mod1::ScoreSysteemOpslaan("Qubica");
    DE1::Sluiten();

    mdiMain hoofd;
    dialogen.BijDialoog([](QDialog&) { return QDialog::Accepted; });  // about box
    dialogen.BijDialoog([](QDialog& keuze) {
        static_cast<frmLeagueKeuze&>(keuze).cmdOpslaan_Click();
        return keuze.result();
    });
    ASSERT_TRUE(hoofd.Form_Load());
    EXPECT_EQ(Mod1::WerkLeagueNummer, 7);
    EXPECT_TRUE(hoofd.windowTitle().startsWith("Torl: League 007 Dinsdag Seizoen "));
    EXPECT_NE(hoofd.OpenFormulier("frmBaanSchemas"), nullptr);
    EXPECT_TRUE(Mod1::BaanSchemasGeopend);
    EXPECT_TRUE(Hoofdmenu::QubicaItem(*hoofd.Hoofdmenu())->isVisible());
}
