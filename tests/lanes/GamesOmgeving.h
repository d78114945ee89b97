#pragma once

#include "DatabaseInhoud.h"
#include "results/UitslagenOmgeving.h"

#include "platform/Grid.h"
#include "results/frmUitslagen.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// League 4 of three games with its match of round 7, team 12 (results of games 1 and 2 stored)
// against team 5 (none), and the check that the match can be opened, calculated and saved.
class GamesOmgeving : public UitslagenOmgeving {
protected:
    // The match opens without a word; with scores in game 3 of team 12 and in every game of
    // team 5, "Berekenen" and "Opslaan" store its three games and both teams' round totals.
    void WedstrijdWerkt()
    {
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        dialogen.berichten.clear();
        auto* scherm = Openen<frmUitslagen>("frmUitslagen");
        ASSERT_NE(scherm, nullptr);
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        EXPECT_EQ(Meldingen(), Teksten{});

        const int eerste = UitslagenGrid::EersteSpelerRij;
        for (int rij : {eerste, eerste + 1}) {
            scherm->Links().SetTekst(rij, UitslagenGrid::ScratchKolom(3), QString::number(170 + rij));
            for (int game = 1; game <= 3; ++game)
                scherm->Rechts().SetTekst(rij, UitslagenGrid::ScratchKolom(game), QString::number(140 + 10 * game + rij));
        }
        QTest::mouseClick(scherm->cmdBerekenen, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);

        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Speelronde = 7 AND Game BETWEEN 1 AND 3").toInt(), 6)
            << Regels(DatabaseInhoud());
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM TeamTotalen WHERE Speelronde = 7").toInt(), 2) << Regels(DatabaseInhoud());
        EXPECT_TRUE(Sluiten(scherm));
    }

    // The match opens without a word.
    void WedstrijdOpent()
    {
        dialogen.berichten.clear();
        auto* scherm = Openen<frmUitslagen>("frmUitslagen");
        ASSERT_NE(scherm, nullptr);
        EXPECT_TRUE(scherm->WedstrijdTonen(7, 12));
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_TRUE(Sluiten(scherm));
    }
};
