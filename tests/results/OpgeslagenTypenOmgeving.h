#pragma once

#include "results/UitslagenTypenOmgeving.h"

#include "EchteDialogen.h"

#include "lanes/DatabaseInhoud.h"

#include <functional>
#include <string>

// The results form of UitslagenTypenOmgeving with round 7 not stored yet, in a league whose
// points follow the +Hcp scores, and member 457 on no roster, to be put into a row by F3.
class OpgeslagenTypenOmgeving : public UitslagenTypenOmgeving {
protected:
    void SetUp() override
    {
        UitslagenTypenOmgeving::SetUp();
        SpelerToevoegen(457, "Ander", "Lid");
        Sql("UPDATE Leagues SET PuntenPerGameIndividueel = 2, PuntenPerGameTeam = 2, PuntenTeamTotaal = 3");
        Sql("DELETE FROM Uitslagen");
        Sql("DELETE FROM SpelerTotalen WHERE Speelronde = 7");
    }

    // Between the two, toets sees the calculated grids.
    void BerekenenEnOpslaan(const std::function<void()>& toets = {})
    {
        Drukken(scherm->cmdBerekenen);
        if (toets)
            toets();
        Drukken(scherm->cmdOpslaan);
    }

    // A member (457 unless named) put into the row of the grid by F3 and the member search, typed
    // as a user does.
    void LidInvoeren(Grid* grid, int rij, int lid = 457)
    {
        Naar(grid, rij, UitslagenGrid::SpelerKolom);
        QList<Qt::Key> toetsen;
        for (QChar c : QString::number(lid))
            toetsen << Qt::Key(Qt::Key_0 + c.digitValue());
        toetsen << Qt::Key_Return << Qt::Key_Down << Qt::Key_Return;
        EchteDialogen gebruiker({toetsen});
        Typen(grid, {{Qt::Key_F3}});
        EXPECT_EQ(gebruiker.vensters, QStringList{"frmSpelerZoeken"});
    }

    // The round's stored results and totals, to compare and to show on a failure.
    static std::string Wedstrijd()
    {
        return Regels(TabelInhoud("Uitslagen")) + Regels(TabelInhoud("SpelerTotalen", "Speelronde = 7")) +
               Regels(TabelInhoud("TeamTotalen"));
    }
};
