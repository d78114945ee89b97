#pragma once

#include "TestOmgeving.h"

#include "admin/frmTeams.h"
#include "core/KindFormulier.h"
#include "shell/mdiMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

using Teksten = std::vector<std::string>;

// The main window over a fresh database, with the working league 4 "Woensdag" of season 2012.
class AdminOmgeving : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::WerkSeizoen = 2012;
        Mod1::WerkLeagueNummer = 4;
        Mod1::WerkLeagueNaam = "Woensdag";
        hoofd = std::make_unique<mdiMain>();
    }

    void TearDown() override
    {
        hoofd.reset();
        TestOmgeving::TearDown();
    }

    template <typename Scherm>
    Scherm* Openen(const QString& naam)
    {
        return qobject_cast<Scherm*>(hoofd->FormulierTonen(naam));
    }

    // Closes the form as its window's close box does; true when it is gone.
    bool Sluiten(QWidget* scherm)
    {
        QPointer<QWidget> bestaat(scherm);
        qobject_cast<QMdiSubWindow*>(scherm->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bestaat.isNull();
    }

    static void Verlaten(QWidget* box)
    {
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &weg);
    }

    void LeagueToevoegen(int nummer, const QString& naam, int seizoen = 2012)
    {
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames) VALUES (?, ?, ?, 4, "
            "3)",
            {seizoen, nummer, naam});
    }

    void TeamToevoegen(int nummer, const QString& naam, const QList<int>& spelers = {})
    {
        QVariantList waarden{4, 2012, nummer, naam};
        for (int slot = 0; slot < 20; ++slot)
            waarden.append(slot < spelers.size() ? spelers.at(slot) : 0);
        Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam, SpelerNummer1, SpelerNummer2, "
            "SpelerNummer3, SpelerNummer4, SpelerNummer5, SpelerNummer6, SpelerNummer7, SpelerNummer8, SpelerNummer9, "
            "SpelerNummer10, SpelerNummer11, SpelerNummer12, SpelerNummer13, SpelerNummer14, SpelerNummer15, "
            "SpelerNummer16, SpelerNummer17, SpelerNummer18, SpelerNummer19, SpelerNummer20) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            waarden);
    }

    // A team stored as the user types it on the team screen, which is closed again afterwards: the
    // number into the number box, Tab to the name, the name, Enter on "Opslaan". The main window
    // is the active one.
    void TeamIntypen(const QString& nummer, const QString& naam)
    {
        auto* teams = Openen<frmTeams>("frmTeams");
        ASSERT_NE(teams, nullptr);
        teams->txtTeamNummer->setFocus(Qt::TabFocusReason);
        teams->txtTeamNummer->selectAll();
        QTest::keyClicks(teams->txtTeamNummer, nummer);
        ASSERT_EQ(teams->txtTeamNummer->text(), nummer);
        QTest::keyClick(teams->txtTeamNummer, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == teams->txtTeamNaam; }, 5000));
        QTest::keyClicks(teams->txtTeamNaam, naam);
        teams->cmdOpslaan->setFocus(Qt::TabFocusReason);
        QTest::keyClick(teams->cmdOpslaan, Qt::Key_Return);
        ASSERT_TRUE(Sluiten(teams));
    }

    // The texts of the messages shown, each with its title.
    Teksten Meldingen() const
    {
        Teksten teksten;
        for (const auto& m : dialogen.Meldingen())
            teksten.push_back((m.tekst + " | " + m.titel).toStdString());
        return teksten;
    }

    std::unique_ptr<mdiMain> hoofd;
};
