#pragma once

#include "admin/AdminOmgeving.h"
#include "standings/Standen.h"

// The working league 4 "Woensdag" of 2012 with a small hand-made season, worked out by hand:
//
// men (rounds up to 2, minimum 6 games)             women
//   101 Jan Jansen     r2, 9 games, avg 176.67  1     201 Anna de Vries  r2, 6 games, avg 150  1
//   103 Kees Klaassen  r2, 6 games, avg 167.50  2     202 Bea Bakker     r1, 3 games, avg 140  2 (below)
//   107 Alleen Begin   r0, 3 games, avg 180     3 (below)
//   102 Piet Pietersen r1, 3 games, avg 170     4 (below)
// left out: 104 (sex "m", 30 games), 105 (no member), 106 (no pins); 101's round 3 is after round 2.
//
// teams: 2 Strike (11 points, 4200 pins), 1 De Ballen (11, 4100), 4 Gelijk (11, 4100); team 3
// has no Teams row.
class StandenOmgeving : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::OrganisatieNaam = "Bowling";
        Mod1::AantalBanen = 4;
    }

    void LeagueRegels(const QVariant& minimum, const QVariant& procent, const QVariant& volgorde)
    {
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, MinAantalGames, ProcentMinAantalGames, "
            "SLSorteerVolgorde) VALUES (2012, 4, 'Woensdag', ?, ?, ?)",
            {minimum, procent, volgorde});
    }

    struct Totaal {
        int ronde, games, pins;
        float punten;
        int gamesTotaal, pinsTotaal;
        float puntenTotaal;
        double gemiddeld;
        int berekendeHandicap;
    };

    void SpelerTotaal(int speler, const Totaal& t)
    {
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal, Gemiddeld, Handicap, BerekendeHandicap) "
            "VALUES (4, 2012, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)",
            {t.ronde, speler, t.games, t.pins, t.punten, t.gamesTotaal, t.pinsTotaal, t.puntenTotaal, t.gemiddeld,
             t.berekendeHandicap});
    }

    void TeamTotaal(int team, const Totaal& t)
    {
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, ?, ?, ?, ?, ?, ?, ?, ?)",
            {t.ronde, team, t.games, t.pins, t.punten, t.gamesTotaal, t.pinsTotaal, t.puntenTotaal});
    }

    void Seizoen(const QVariant& minimum = 6, const QVariant& procent = 0, const QVariant& volgorde = 0)
    {
        LeagueRegels(minimum, procent, volgorde);
        SpelerToevoegen(101, "Jan", "Jansen");
        SpelerToevoegen(102, "Piet", "Pietersen");
        SpelerToevoegen(103, "Kees", "Klaassen");
        SpelerToevoegen(104, "Henk", "Lager", 0, "m");
        SpelerToevoegen(106, "Nul", "Pins");
        SpelerToevoegen(107, "Alleen", "Begin");
        SpelerToevoegen(201, "Anna", "de Vries", 0, "V");
        SpelerToevoegen(202, "Bea", "Bakker", 0, "V");

        SpelerTotaal(101, {0, 3, 450, 0, 3, 450, 0, 150, 25});
        SpelerTotaal(101, {1, 3, 540, 2, 6, 990, 2, 165, 20});
        SpelerTotaal(101, {2, 3, 600, 2.5f, 9, 1590, 4.5f, 1590.0 / 9, 15});
        SpelerTotaal(101, {3, 3, 630, 3, 12, 2220, 7.5f, 185, 10});
        SpelerTotaal(102, {1, 3, 510, 1, 3, 510, 1, 170, 30});
        SpelerTotaal(103, {1, 3, 480, 1, 3, 480, 1, 160, 30});
        SpelerTotaal(103, {2, 3, 525, 2, 6, 1005, 3, 167.5, 28});
        SpelerTotaal(104, {2, 30, 5000, 0, 30, 5000, 0, 166.67, 20});
        SpelerTotaal(105, {1, 3, 500, 0, 3, 500, 0, 166.67, 20});
        SpelerTotaal(106, {1, 0, 0, 0, 0, 0, 0, 0, 0});
        SpelerTotaal(107, {0, 3, 540, 0, 3, 540, 0, 180, 12});
        SpelerTotaal(201, {2, 3, 450, 3, 6, 900, 4, 150, 38});
        SpelerTotaal(202, {1, 3, 420, 0, 3, 420, 0, 140, 45});

        TeamToevoegen(1, "De Ballen");
        TeamToevoegen(2, "Strike");
        TeamToevoegen(4, "Gelijk");
        TeamTotaal(1, {1, 12, 2000, 6, 12, 2000, 6, 0, 0});
        TeamTotaal(1, {2, 12, 2100, 5, 24, 4100, 11, 0, 0});
        TeamTotaal(2, {2, 12, 2150, 5.5f, 24, 4200, 11, 0, 0});
        TeamTotaal(3, {2, 12, 2500, 8, 24, 5000, 16, 0, 0});
        TeamTotaal(4, {2, 12, 2000, 4, 24, 4100, 11, 0, 0});
    }

    // The member numbers of a list, in its order.
    static QList<int> Nummers(const QList<Standen::SpelerStand>& lijst)
    {
        QList<int> nummers;
        for (const auto& s : lijst)
            nummers << s.spelerNummer;
        return nummers;
    }

    static QList<int> Nummers(const QList<Standen::TeamStand>& lijst)
    {
        QList<int> nummers;
        for (const auto& t : lijst)
            nummers << t.teamNummer;
        return nummers;
    }
};
