/*
 * Test fixture that makes league 4 "Woensdag" of 2012 on 8 lanes the working league after the base
 * setup. Its helpers insert a league row, a team roster and a player's round totals through
 * parameterised SQL, each defaulting to that league and season.
 */
#pragma once

#include "TestOmgeving.h"

#include <QByteArray>
#include <QList>

// The working league 4 "Woensdag" of 2012 on a centre of 8 lanes, with helpers for its league
// row, teams, members and the members' totals.
class OpstellingOmgeving : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::WerkLeagueNummer = 4;
        Mod1::WerkLeagueNaam = "Woensdag";
        Mod1::WerkSeizoen = 2012;
        Mod1::AantalBanen = 8;
    }

    // Defaults League writes when a test changes nothing: 4 players, 3 games, HcpPercentage 80 of
    // HcpProcentVan 200, HcpMax 50.
    struct LeagueRegels {
        int aantalSpelers = 4;
        int aantalGames = 3;
        int speelWijze = 0;
        int hcpPercentage = 80;
        int hcpProcentVan = 200;
        int hcpMax = 50;
    };

    // The name 'Woensdag' is fixed in the SQL; only number and season follow the arguments.
    void League(const LeagueRegels& regels, int nummer = 4, int seizoen = 2012)
    {
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, SpeelWijze, "
            "HcpPercentage, HcpProcentVan, HcpMax) VALUES (?, ?, 'Woensdag', ?, ?, ?, ?, ?, ?)",
            {seizoen, nummer, regels.aantalSpelers, regels.aantalGames, regels.speelWijze, regels.hcpPercentage,
             regels.hcpProcentVan, regels.hcpMax});
    }

    // The team with its roster, slot 1 first; the other slots up to 20 empty.
    void Team(int nummer, const QString& naam, const QList<int>& selectie = {}, int league = 4, int seizoen = 2012)
    {
        QString velden = "LeagueNummer, Seizoen, TeamNummer, TeamNaam";
        QString vragen = "?, ?, ?, ?";
        QVariantList waarden{league, seizoen, nummer, naam};
        // Every one of the 20 slot columns is filled, and value() gives 0 past the list's end: a
        // roster {11, 12} stores 11 and 12 in slots 1 and 2 and 0 in slots 3 to 20.
        for (int slot = 1; slot <= 20; ++slot) {
            velden += QString(", SpelerNummer%1").arg(slot);
            vragen += ", ?";
            waarden.append(selectie.value(slot - 1, 0));
        }
        Sql("INSERT INTO Teams (" + velden + ") VALUES (" + vragen + ")", waarden);
    }

    void Totalen(int speler, int ronde, double gemiddeld, int handicap, int league = 4, int seizoen = 2012)
    {
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Gemiddeld, BerekendeHandicap) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {league, seizoen, ronde, speler, gemiddeld, handicap});
    }

    // A run of aantal spaces, e.g. B(3) gives three blanks.
    static QByteArray B(int aantal) { return QByteArray(aantal, ' '); }
};
