#pragma once

#include "results/UitslagenOmgeving.h"

#include "platform/Grid.h"
#include "results/frmUitslagen.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

// One key as the user presses it.
struct Toets {
    Qt::Key toets;
    Qt::KeyboardModifiers met = Qt::NoModifier;
};

// The results form on screen with round 7's match of team 12 (left: 101, 102 and 103 in rows 2
// to 4) against team 5 (right: 201 and 202 in rows 2 and 3). Three games: Scratch, +Hcp, Tegen
// and Pnt of game g at 4g-1 to 4g+2, totals at 15 to 17.
class UitslagenTypenOmgeving : public UitslagenOmgeving {
protected:
    void SetUp() override
    {
        UitslagenOmgeving::SetUp();
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        scherm = Openen<frmUitslagen>("frmUitslagen");
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    }

    void Naar(Grid* grid, int rij, int kolom)
    {
        grid->SetRow(rij);
        grid->SetCol(kolom);
        grid->setFocus();
    }

    static void Typen(Grid* grid, const std::vector<Toets>& toetsen)
    {
        for (const Toets& t : toetsen)
            QTest::keyClick(grid, t.toets, t.met);
    }

    // Types the text into the cell of the row, over what the cell held: digits, and B for a
    // blind score.
    void CelTypen(Grid* grid, int rij, int kolom, const QString& tekst)
    {
        Naar(grid, rij, kolom);
        Typen(grid, {{Qt::Key_Delete}});
        for (QChar c : tekst)
            Typen(grid, {{c == u'B' ? Qt::Key_B : Qt::Key(Qt::Key_0 + c.digitValue())}});
    }

    // Types each score into its game's Scratch cell of the row, over what the cell held.
    void ScoresTypen(Grid* grid, int rij, const QStringList& scores)
    {
        for (int game = 1; game <= scores.size(); ++game)
            CelTypen(grid, rij, UitslagenGrid::ScratchKolom(game), scores.at(game - 1));
    }

    // A button pressed with the keyboard.
    static void Drukken(QPushButton* knop)
    {
        knop->setFocus();
        QTest::keyClick(knop, Qt::Key_Space);
    }

    // The middle of a cell, in the coordinates of the grid's viewport.
    static QPoint Midden(Grid* grid, int rij, int kolom)
    {
        return grid->visualRect(grid->model()->index(rij, kolom)).center();
    }

    frmUitslagen* scherm = nullptr;
};
