#pragma once

#include "StandenOmgeving.h"

#include <QFile>

// The hand-made season of StandenOmgeving with what one round's standings need besides, worked
// out by hand for round 2:
//
// men by average, equal averages by total pins lowest first     women
//   101 Jan Jansen   avg 176.67, bowled round 2 with hcp 12     201 Anna de Vries, hcp 30
//   108 Gérard ...   avg 167.50, 670 pins, 4 games (below the minimum of 6, listed all the same)
//   103 Kees         avg 167.50, 1005 pins
// not in round 2: 102, 107, 202 (earlier rows only), 104 ("m"), 109 (a round-2 row without pins)
//
// teams: 2 "Strike & <Spare>" (11 points, 4200 pins), 1 De Ballen (11, 4100), 4 Gelijk (11, 4100);
// team 3 has no Teams row, team 5 only a round-1 row.
class StandPerRondeOmgeving : public StandenOmgeving {
protected:
    void SetUp() override
    {
        StandenOmgeving::SetUp();
        Seizoen();
        // The handicap bowled with in round 2 differs from the one computed after it.
        Sql("UPDATE SpelerTotalen SET Handicap = 12 WHERE SpelerNummer = 101 AND Speelronde = 2");
        Sql("UPDATE SpelerTotalen SET Handicap = 30 WHERE SpelerNummer = 201 AND Speelronde = 2");
        SpelerToevoegen(108, "Gérard", "Gelijk\tTab en een lange achternaam");
        SpelerTotaal(108, {1, 1, 170, 0, 1, 170, 0, 170, 20});
        SpelerTotaal(108, {2, 3, 500, 1, 4, 670, 1, 167.5, 22});
        Sql("UPDATE SpelerTotalen SET Handicap = 20 WHERE SpelerNummer = 108 AND Speelronde = 2");
        SpelerToevoegen(109, "Zonder", "Pins");
        SpelerTotaal(109, {2, 0, 0, 0, 0, 0, 0, 0, 0});
        Sql("UPDATE Teams SET TeamNaam = 'Strike & <Spare>' WHERE TeamNummer = 2");
        TeamToevoegen(5, "Alleen Ronde Een");
        TeamTotaal(5, {1, 12, 1900, 3, 12, 1900, 3, 0, 0});
    }

    static QByteArray Lezen(const QString& pad)
    {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    static QByteArray Verwacht(const QString& naam)
    {
        return Lezen(qEnvironmentVariable("TORL_BRON") + "/tests/standings/verwacht/" + naam);
    }
};
