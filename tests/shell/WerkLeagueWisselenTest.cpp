#include "TestOmgeving.h"
#include "lanes/DatabaseInhoud.h"

#include "admin/frmSpelers.h"
#include "core/KindFormulier.h"
#include "core/WerkLeagueFormulieren.h"
#include "platform/Grid.h"
#include "shell/frmLeagueKeuze.h"
#include "shell/mdiMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Scripted messages, and the real working-league dialog answered as a user would: the season
// 2024/2025 chosen, then its league 3, then "OK". Every other dialog runs on screen, modally, and
// meanwhile the scripted action runs; then it is closed.
class ModaleDialogen : public GescripteDialogen {
public:
    int ToonModaal(QDialog& dialoog) override
    {
        dialoogNamen.append(dialoog.objectName());
        if (auto* keuze = qobject_cast<frmLeagueKeuze*>(&dialoog)) {
            keuze->cmbSeizoen->setCurrentText("2024/2025");
            emit keuze->cmbSeizoen->activated(keuze->cmbSeizoen->currentIndex());
            keuze->Grid1->SetRow(1);
            keuze->cmdOpslaan->click();
            return keuze->result();
        }
        QTimer::singleShot(0, &dialoog, [this, &dialoog] {
            if (terwijlOpen)
                terwijlOpen();
            dialoog.reject();
        });
        return dialoog.exec();
    }

    std::function<void()> terwijlOpen;
};

const QString weigering = "Sluit eerst alle openstaande formulieren van league 11 Dinsdag Duo.\r\n"
                          "Kies daarna een nieuwe league om mee te werken.";
const QString weigeringZonderLeague = "Sluit eerst alle openstaande formulieren.\r\n"
                                      "Kies daarna een nieuwe league om mee te werken.";
const QStringList werkleagueKiezen{"mnuLeagueKiezen", "mnuWerkLeagueKiezen", "mnuWerkleagueKiezen"};

}  // namespace

// The working league changes only when no open form holds its data: every way to the choice,
// through the menus a user sees, with every form of the working league open.
class WerkLeagueWisselenTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Dialogen::Installeer(&scherm);
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames) "
            "VALUES (2025, 11, 'Dinsdag Duo', 2, 3), (2024, 3, 'Dinsdag', 2, 3)");
        Sql("INSERT INTO Teams (Seizoen, LeagueNummer, TeamNummer, TeamNaam) VALUES (2025, 11, 1, 'Poedels')");
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum) "
            "VALUES (2025, 11, 1, '2025-09-09 00:00:00')");
        SpelerToevoegen(17, "Piet", "Jansen");
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, SpelerNummer, Speelronde, AantalGamesTotaal, "
            "PinfallTotaal) VALUES (11, 2025, 17, 1, 3, 480)");
        Mod1::HoogsteSeizoen = 2026;
        Mod1::AantalBanen = 4;
        hoofd = std::make_unique<mdiMain>();
        hoofd->show();
    }

    void TearDown() override
    {
        hoofd.reset();
        Dialogen::Installeer(&dialogen);
        TestOmgeving::TearDown();
    }

    static void Werkleague(int nummer, const QString& naam, int seizoen)
    {
        Mod1::WerkLeagueNummer = nummer;
        Mod1::WerkLeagueNaam = naam;
        Mod1::WerkSeizoen = seizoen;
    }

    static std::string Werkleague()
    {
        return QString("%1 %2 %3").arg(Mod1::WerkLeagueNummer).arg(Mod1::WerkLeagueNaam).arg(Mod1::WerkSeizoen).toStdString();
    }

    // The item of that name, or of one of those names, in the menu bar; nullptr when it has none.
    static QAction* Item(QMenuBar* balk, const QStringList& namen)
    {
        for (QAction* actie : balk->findChildren<QAction*>()) {
            if (namen.contains(actie->objectName()))
                return actie;
        }
        return nullptr;
    }

    // Chooses the items one after the other in the menu on screen, as a user does.
    void Kiezen(const QStringList& route)
    {
        for (const QString& naam : route) {
            QAction* actie = Item(hoofd->ZichtbaarMenu(), {naam});
            ASSERT_NE(actie, nullptr) << naam.toStdString();
            ASSERT_TRUE(actie->isVisible()) << naam.toStdString();
            actie->trigger();
        }
    }

    // Closes every child window but the one of that name.
    void AndereSluiten(const QString& blijft)
    {
        for (QMdiSubWindow* venster : hoofd->MdiArea()->subWindowList()) {
            if (venster->widget()->objectName() != blijft)
                venster->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The messages shown and the dialogs opened, one line each.
    std::string Getoond() const
    {
        QStringList regels;
        for (const auto& melding : scherm.Meldingen())
            regels << melding.tekst;
        return (regels + scherm.dialoogNamen).join('\n').toStdString();
    }

    static std::string Tekst(const QStringList& regels) { return regels.join('\n').toStdString(); }

    struct Weg {
        QString beschrijving;
        QAction* item;
        QStringList meldingen;  // before the choice is refused
        bool doetNiets = false;
    };

    // Every way to the choice a user has while the form is in front: "Werkleague kiezen" in the
    // menu on screen and in the main menu (shown while a form without a copy of its own is in
    // front), and with no league set the items that offer the choice.
    QList<Weg> Wegen()
    {
        QList<Weg> wegen;
        const std::pair<QString, QMenuBar*> balken[] = {{"menu op scherm", hoofd->ZichtbaarMenu()},
                                                       {"hoofdmenu", hoofd->Hoofdmenu()}};
        for (const auto& [waar, balk] : balken) {
            // The results form's own "Werkleague kiezen" does nothing at all.
            const KindFormulier* uitslagen = hoofd->OpenFormulier("frmUitslagen");
            const bool doetNiets = uitslagen && balk == uitslagen->Menu();
            wegen.append({waar + " > Werkleague kiezen", Item(balk, werkleagueKiezen), {}, doetNiets});
            if (Mod1::WerkLeagueNummer != 0)
                continue;
            for (const QStringList& namen : {QStringList{"mnuBaanSchema"}, QStringList{"mnuGespeeldeWedstrijden"},
                                             QStringList{"mnuStandenlijsten", "mnuStandenLijsten"}})
                wegen.append({waar + " > " + namen.first(), Item(balk, namen), {"Geen league ingesteld."}});
        }
        return wegen;
    }

    // Each way to the choice is refused with the message naming the league, and nothing changes.
    void WordtGeweigerd(const QString& melding)
    {
        const std::string werkleague = Werkleague();
        const std::vector<std::string> tabellen = DatabaseInhoud();
        for (const Weg& weg : Wegen()) {
            SCOPED_TRACE(weg.beschrijving.toStdString());
            ASSERT_NE(weg.item, nullptr);
            scherm.berichten.clear();
            scherm.dialoogNamen.clear();
            weg.item->trigger();
            EXPECT_EQ(Getoond(), Tekst(weg.doetNiets ? QStringList{} : weg.meldingen + QStringList{melding}));
            for (const auto& bericht : scherm.Meldingen().mid(weg.meldingen.size())) {
                EXPECT_EQ(bericht.titel, "League afsluiten");
                EXPECT_EQ(bericht.icoon, Dialogen::Icoon::Informatie);
            }
            EXPECT_EQ(Werkleague(), werkleague);
            const std::vector<std::string> nu = DatabaseInhoud();
            EXPECT_EQ(nu, tabellen) << "voor:\n" << Regels(tabellen) << "na:\n" << Regels(nu);
        }
    }

    std::unique_ptr<mdiMain> hoofd;
    ModaleDialogen scherm;
};

TEST_F(WerkLeagueWisselenTest, GeweigerdZolangEenFormulierVanDeWerkleagueOpenIs)
{
    struct Geval {
        QString formulier;
        QStringList route;  // the items chosen, from the main menu on
        bool metLeague = true;
    };
    const Geval gevallen[] = {
        {"frmLeagues", {"mnuLeagues"}},
        {"frmTeams", {"mnuTeams"}},
        {"frmSpelers", {"mnuSpelers"}},
        {"frmBaanSchemas", {"mnuBaanSchema"}},
        {"frmUitslagen", {"mnuGespeeldeWedstrijden"}},
        {"frmStandenlijst", {"mnuStandenlijsten"}},
        {"frmStandenlijstPerSpeelronde", {"mnuStandPerSpeelronde"}},
        {"frmHoogsteGames", {"mnuHoogsteGames"}},
        {"frmHoogsteStijger", {"mnuHoogsteGames", "mnuHoogsteStijger"}},
        // No league set: the forms that open without one.
        {"frmLeagues", {"mnuLeagues"}, false},
        {"frmSpelers", {"mnuSpelers"}, false},
        {"frmStandenlijstPerSpeelronde", {"mnuStandPerSpeelronde"}, false},
        {"frmHoogsteGames", {"mnuHoogsteGames"}, false},
        {"frmHoogsteStijger", {"mnuHoogsteGames", "mnuHoogsteStijger"}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE((g.formulier + (g.metLeague ? " met league" : " zonder league")).toStdString());
        if (g.metLeague)
            Werkleague(11, "Dinsdag Duo", 2025);
        else
            Werkleague(0, QString(), 2025);
        Kiezen(g.route);
        AndereSluiten(g.formulier);
        ASSERT_NE(hoofd->OpenFormulier(g.formulier), nullptr);
        WordtGeweigerd(g.metLeague ? weigering : weigeringZonderLeague);
        AndereSluiten(QString());
    }
}

// The dialogs of the working league are modal: while one is on screen the user reaches no menu.
// Even so the choice is refused while one is open.
TEST_F(WerkLeagueWisselenTest, GeweigerdZolangEenDialoogVanDeWerkleagueOpenIs)
{
    struct Geval {
        QString dialoog;
        QString formulier;
        QStringList route;
        QString knop;
    };
    const Geval gevallen[] = {
        {"frmBeginstand", "frmSpelers", {"mnuSpelers"}, "cmdBeginstand"},
        {"frmUitslagenPerSpeelronde", "frmSpelers", {"mnuSpelers"}, "cmdUitslagen"},
        {"frmUploadBaanschema", "frmBaanSchemas", {"mnuBaanSchema"}, "cmdUploadHTML"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.dialoog.toStdString());
        Werkleague(11, "Dinsdag Duo", 2025);
        Kiezen(g.route);
        KindFormulier* formulier = hoofd->OpenFormulier(g.formulier);
        ASSERT_NE(formulier, nullptr);
        if (auto* spelers = qobject_cast<frmSpelers*>(formulier)) {
            spelers->txtSpelerNummer->setText("17");
            spelers->SchermBijwerken();
        }
        auto* knop = formulier->findChild<QPushButton*>(g.knop);
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isEnabled());
        bool open = false;
        scherm.terwijlOpen = [&] {
            open = QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == g.dialoog;
            WordtGeweigerd(weigering);
        };
        knop->click();
        scherm.terwijlOpen = nullptr;
        EXPECT_TRUE(open);
        AndereSluiten(QString());
    }
}

// With no form of the working league open, every way leads to the choice, and the league of
// another season is taken.
TEST_F(WerkLeagueWisselenTest, ZonderFormulierVanDeWerkleagueWerktDeKeuze)
{
    for (const bool metLeague : {true, false}) {
        for (const QStringList& route : {QStringList{}, QStringList{"mnuInstellingen"}}) {
            SCOPED_TRACE(std::string(metLeague ? "met league " : "zonder league ") + route.join(' ').toStdString());
            if (metLeague)
                Werkleague(11, "Dinsdag Duo", 2025);
            else
                Werkleague(0, QString(), 2025);
            Kiezen(route);
            const QList<Weg> wegen = Wegen();
            for (const Weg& weg : wegen) {
                SCOPED_TRACE(weg.beschrijving.toStdString());
                ASSERT_NE(weg.item, nullptr);
                scherm.berichten.clear();
                scherm.dialoogNamen.clear();
                weg.item->trigger();
                EXPECT_EQ(Getoond(), Tekst(weg.meldingen + QStringList{"frmLeagueKeuze"}));
                EXPECT_EQ(Werkleague(), "3 Dinsdag 2024");
                // The choice may have opened a form of the new league; back to the start.
                AndereSluiten(route.isEmpty() ? QString() : "frmInstellingen");
                if (metLeague)
                    Werkleague(11, "Dinsdag Duo", 2025);
                else
                    Werkleague(0, QString(), 2025);
            }
            AndereSluiten(QString());
        }
    }
}

// One table decides which forms hold the working league; a child form counts from its creation,
// a dialog while it is on screen, and a form the table does not know counts as one that does.
TEST_F(WerkLeagueWisselenTest, TabelVanDeFormulieren)
{
    struct Geval {
        QString naam;
        bool houdtWerkLeague;
    };
    const Geval gevallen[] = {
        {"frmLeagues", true},          {"frmTeams", true},
        {"frmSpelers", true},          {"frmBaanSchemas", true},
        {"frmUitslagen", true},        {"frmStandenlijst", true},
        {"frmStandenlijstPerSpeelronde", true}, {"frmHoogsteGames", true},
        {"frmHoogsteStijger", true},   {"frmBeginstand", true},
        {"frmUitslagenPerSpeelronde", true},    {"frmUploadHTML", true},
        {"frmUploadBaanschema", true}, {"frmLeagueZoeken", true},
        {"frmTeamZoeken", true},       {"frmSpelerZoeken", true},
        {"frmBestandenInlezen", true}, {"frmNieuwFormulier", true},
        {"frmInstellingen", false},    {"frmLeagueKeuze", false},
        {"frmInfo", false},            {"frmFtpLogin", false},
        {"frmSpelerImporteren", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        EXPECT_EQ(WerkLeagueFormulieren::HoudtWerkLeague(g.naam), g.houdtWerkLeague);
        const QString open = g.houdtWerkLeague ? g.naam : QString();
        {
            KindFormulier kind(g.naam, nullptr);
            EXPECT_EQ(WerkLeagueFormulieren::Open(), open);
        }
        QDialog dialoog;
        dialoog.setObjectName(g.naam);
        EXPECT_EQ(WerkLeagueFormulieren::Open(), QString());  // not on screen
        dialoog.show();
        EXPECT_EQ(WerkLeagueFormulieren::Open(), open);
    }
    EXPECT_EQ(WerkLeagueFormulieren::Open(), QString());
}
