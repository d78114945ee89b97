#include "TestOmgeving.h"

#include "core/Hoofdmenu.h"
#include "core/KindFormulier.h"
#include "shell/frmLeagueKeuze.h"
#include "shell/mdiMain.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

class MenuTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        hoofd = std::make_unique<mdiMain>();
    }
    void TearDown() override
    {
        hoofd.reset();
        TestOmgeving::TearDown();
    }

    QAction* Item(QMenuBar* menu, const QString& naam)
    {
        for (QAction* actie : menu->findChildren<QAction*>()) {
            if (actie->objectName() == naam)
                return actie;
        }
        return nullptr;
    }

    std::unique_ptr<mdiMain> hoofd;
};

TEST_F(MenuTest, WachtersMetHunMeldingen)
{
    struct Geval {
        void (mdiMain::*handler)();
        int league;
        int seizoen;
        QString tekst;
        QString titel;
        bool dialoog;
    };
    const Geval gevallen[] = {
        {&mdiMain::mnuBaanschema_Click, 0, 2012, "Geen league ingesteld.", "Fout.", true},
        {&mdiMain::mnuGespeeldeWedstrijden_Click, 0, 2012, "Geen league ingesteld.", "Fout.", true},
        {&mdiMain::mnuStandenlijsten_Click, 0, 2012, "Geen league ingesteld.", "Fout.", true},
        {&mdiMain::mnuTeams_Click, 0, 2012, "Geen league ingesteld.", "Fout", false},
        {&mdiMain::mnuTeams_Click, 3, 0, "Geen seizoen ingesteld.", "Fout", false},
        {&mdiMain::mnuLeagues_Click, 3, 0, "Geen seizoen ingesteld.", "Fout", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst.toStdString() + " " + g.titel.toStdString());
        dialogen.berichten.clear();
        dialogen.dialoogNamen.clear();
        Mod1::WerkLeagueNummer = g.league;
        Mod1::WerkSeizoen = g.seizoen;
        (hoofd.get()->*g.handler)();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, g.tekst);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, g.titel);
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
        EXPECT_EQ(dialogen.dialoogNamen, g.dialoog ? QStringList{"frmLeagueKeuze"} : QStringList{});
        EXPECT_TRUE(hoofd->MdiArea()->subWindowList().isEmpty());
    }
}

TEST_F(MenuTest, LeagueGekozenInDeDialoogOpentBaanschemaMaarNooitDeStandenlijst)
{
    Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam) VALUES (2012, 4, 'Woensdag')");
    Mod1::HoogsteSeizoen = 2012;
    Mod1::WerkSeizoen = 2012;
    const auto kies = [](QDialog& d) {
        static_cast<frmLeagueKeuze&>(d).cmdOpslaan_Click();
        return d.result();
    };
    dialogen.BijDialoog(kies);
    hoofd->mnuStandenlijsten_Click();
    EXPECT_EQ(Mod1::WerkLeagueNummer, 4);
    EXPECT_EQ(hoofd->OpenFormulier("frmStandenlijst"), nullptr);

    Mod1::WerkLeagueNummer = 0;
    dialogen.BijDialoog(kies);
    hoofd->mnuBaanschema_Click();
    EXPECT_NE(hoofd->OpenFormulier("frmBaanSchemas"), nullptr);

    Mod1::WerkLeagueNummer = 0;
    hoofd->mnuGespeeldeWedstrijden_Click();  // dialog closed without a choice
    EXPECT_EQ(hoofd->OpenFormulier("frmUitslagen"), nullptr);
}

TEST_F(MenuTest, WerkleagueWisselenGeweigerdZolangEenLeagueschermOpenIs)
{
    Mod1::WerkLeagueNummer = 12;
    Mod1::WerkLeagueNaam = "Dinsdag";
    Mod1::WerkSeizoen = 2012;
    for (const QString naam : {"frmBaanSchemas", "frmUitslagen", "frmStandenlijst", "frmStandenlijstPerSpeelronde",
                               "frmLeagues", "frmTeams", "frmSpelers", "frmHoogsteGames", "frmHoogsteStijger"}) {
        SCOPED_TRACE(naam.toStdString());
        dialogen.berichten.clear();
        dialogen.dialoogNamen.clear();
        ASSERT_NE(hoofd->FormulierTonen(naam), nullptr);
        hoofd->mnuLeagueKiezen_Click();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Sluit eerst alle openstaande formulieren van league 12 Dinsdag.\r\n"
                                                 "Kies daarna een nieuwe league om mee te werken.");
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "League afsluiten");
        EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
        hoofd->MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(Mod1::StandenlijstGeopend);

    hoofd->FormulierTonen("frmInstellingen");
    dialogen.berichten.clear();
    hoofd->mnuLeagueKiezen_Click();
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmLeagueKeuze"});
}

TEST_F(MenuTest, EenFormulierBestaatMaarEenKeer)
{
    Mod1::WerkSeizoen = 2012;
    KindFormulier* eerste = hoofd->FormulierTonen("frmLeagues");
    hoofd->FormulierTonen("frmSpelers");
    EXPECT_EQ(hoofd->FormulierTonen("frmLeagues"), eerste);
    EXPECT_EQ(hoofd->MdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(hoofd->MdiArea()->activeSubWindow()->widget(), eerste);
    EXPECT_TRUE(Mod1::LeaguesGeopend);
    hoofd->MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Mod1::LeaguesGeopend);
    EXPECT_FALSE(Mod1::SpelersGeopend);
}

TEST_F(MenuTest, KopieVanHetActieveKindEnDoorgestuurdeItems)
{
    KindFormulier* spelers = hoofd->FormulierTonen("frmSpelers");
    ASSERT_NE(spelers->Menu(), nullptr);
    EXPECT_EQ(hoofd->ZichtbaarMenu(), spelers->Menu());
    EXPECT_EQ(Item(spelers->Menu(), "mnuLeagueKiezen")->text(), "&League kiezen");
    EXPECT_NE(Item(spelers->Menu(), "mnuSpelersImporteren"), nullptr);
    EXPECT_FALSE(Item(spelers->Menu(), "mnuHoogsteStijger")->isVisible());

    // A copy's item gives what the main window's item gives.
    Item(spelers->Menu(), "mnuTeams")->trigger();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Geen league ingesteld.");
    Item(spelers->Menu(), "mnuInfo")->trigger();
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmInfo"});

    hoofd->FormulierTonen("frmTeams");  // no copy of its own
    EXPECT_EQ(hoofd->ZichtbaarMenu(), hoofd->Hoofdmenu());
}

TEST_F(MenuTest, ScoreSysteemOpslaanZetQubicaItemsEnUploadKnop)
{
    Mod1::WerkLeagueNummer = 1;
    KindFormulier* schema = hoofd->FormulierTonen("frmBaanSchemas");
    auto* upload = schema->findChild<QPushButton*>("cmdUpload");
    ASSERT_NE(upload, nullptr);
    KindFormulier* spelers = hoofd->FormulierTonen("frmSpelers");

    const auto zichtbaar = [](QMenuBar* menu) { return Hoofdmenu::QubicaItem(*menu)->isVisible(); };
    Mod1::ScoreSysteemOpslaan("Qubica");
    EXPECT_TRUE(zichtbaar(hoofd->Hoofdmenu()));
    EXPECT_TRUE(zichtbaar(schema->Menu()));
    EXPECT_TRUE(zichtbaar(spelers->Menu()));
    EXPECT_EQ(upload->text(), "Naar Qubica");

    Mod1::ScoreSysteemOpslaan("qubica");
    EXPECT_TRUE(zichtbaar(schema->Menu()));
    EXPECT_EQ(upload->text(), "Naar Qubica");

    Mod1::ScoreSysteemOpslaan("Geen");
    EXPECT_FALSE(zichtbaar(hoofd->Hoofdmenu()));
    EXPECT_FALSE(zichtbaar(schema->Menu()));
    EXPECT_FALSE(zichtbaar(spelers->Menu()));
    EXPECT_EQ(upload->text(), "Naar banen");
    EXPECT_EQ(Mod1::ScoreSysteemLezen(), "Geen");
}

TEST_F(MenuTest, CaptionVanDeWerkleague)
{
    EXPECT_EQ(mdiMain::WerkLeagueCaption(7, "Dinsdag", 2012), "Torl: League 007 Dinsdag Seizoen 2012/2013");
    EXPECT_EQ(mdiMain::WerkLeagueCaption(120, "Vrijdag", 0), "Torl: League 120 Vrijdag");
    EXPECT_EQ(mdiMain::WerkLeagueCaption(0, "Dinsdag", 2012), "Torl: Seizoen 2012/2013");
}

// Every caption of the main menu and of every form's copy, menus, items and the pop-up menus
// the copies carry, has an access key, and no two in one menu share one. The window list
// numbers its windows.
TEST_F(MenuTest, ElkeCaptionHeeftEenEigenToegangstoets)
{
    Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames) "
        "VALUES (2012, 4, 'Woensdag', 4, 3)");
    Mod1::WerkSeizoen = 2012;
    Mod1::WerkLeagueNummer = 4;
    Mod1::WerkLeagueNaam = "Woensdag";
    Mod1::ScoreSysteemOpslaan("Qubica");
    QList<std::pair<QString, QMenuBar*>> balken{{"mdiMain", hoofd->Hoofdmenu()}};
    for (const QString naam : {"frmLeagues", "frmSpelers", "frmBaanSchemas", "frmUitslagen", "frmHoogsteGames",
                               "frmHoogsteStijger"}) {
        KindFormulier* formulier = hoofd->FormulierTonen(naam);
        ASSERT_NE(formulier, nullptr) << naam.toStdString();
        ASSERT_NE(formulier->Menu(), nullptr) << naam.toStdString();
        balken.append({naam, formulier->Menu()});
    }

    const auto toets = [](const QString& caption) {
        const QKeySequence sneltoets = QKeySequence::mnemonic(caption);
        return sneltoets.isEmpty() ? QString() : sneltoets.toString().toUpper();
    };
    std::function<void(const QString&, const QList<QAction*>&)> nagaan = [&](const QString& waar,
                                                                         const QList<QAction*>& acties) {
        QStringList gebruikt;
        for (QAction* actie : acties) {
            if (actie->isSeparator())
                continue;
            QMenu* menu = actie->menu();
            // The forms' own pop-up menu sits hidden in the bar: its items count, its title is never shown.
            const bool opties = menu && menu->objectName() == "mnuOpties";
            if (!opties) {
                const QString sleutel = toets(actie->text());
                EXPECT_FALSE(sleutel.isEmpty()) << waar.toStdString() << ": " << actie->text().toStdString();
                EXPECT_FALSE(gebruikt.contains(sleutel)) << waar.toStdString() << ": " << actie->text().toStdString();
                gebruikt.append(sleutel);
            }
            if (menu) {
                emit menu->aboutToShow();  // fills the window list
                nagaan(waar + " > " + actie->text(), menu->actions());
            }
        }
    };
    for (const auto& [naam, balk] : balken)
        nagaan(naam, balk->actions());

    QMenu* venster = hoofd->Hoofdmenu()->findChild<QMenu*>("mnuVenster");
    emit venster->aboutToShow();
    ASSERT_EQ(venster->actions().size(), 6);
    EXPECT_EQ(venster->actions().at(0)->text(), "&1 " + hoofd->MdiArea()->subWindowList().at(0)->windowTitle());
}

TEST_F(MenuTest, WerkleagueZonderNaamAlleenMetHaarNummer)
{
    Mod1::WerkSeizoen = 2012;
    ASSERT_NE(hoofd->FormulierTonen("frmLeagues"), nullptr);
    const std::pair<int, QString> gevallen[] = {
        {12, "Sluit eerst alle openstaande formulieren van league 12.\r\n"
             "Kies daarna een nieuwe league om mee te werken."},
        // No league set: no league to name.
        {0, "Sluit eerst alle openstaande formulieren.\r\n"
            "Kies daarna een nieuwe league om mee te werken."},
    };
    for (const auto& [league, tekst] : gevallen) {
        dialogen.berichten.clear();
        Mod1::WerkLeagueNummer = league;
        hoofd->mnuLeagueKiezen_Click();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, tekst);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "League afsluiten");
    }
}
