#pragma once

#include "admin/AdminOmgeving.h"

#include "data/BaanDatum.h"

// League 4 of season 2012 with 3 games and 2 players a team, on 8 lanes. Round 7 (7 October
// 2012, 19:30): team 12 "De Keglers" against team 5 "Strike" on lanes 3 and 4. Team 12 has
// stored results of round 7, team 5 none.
class UitslagenOmgeving : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::AantalBanen = 8;
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, HcpMax) "
            "VALUES (2012, 4, 'Woensdag', 2, 3, 50)");
        TeamToevoegen(12, "De Keglers", {101, 102, 103});
        TeamToevoegen(5, "Strike", {201, 202});
        SpelerToevoegen(101, "Jan", "Jansen");
        SpelerToevoegen(102, "Piet", "Pietersen");
        SpelerToevoegen(103, "Kees", "Klaassen");
        SpelerToevoegen(201, "Anna", "Bakker");
        SpelerToevoegen(202, "Els", "Visser");
        RondeToevoegen(7, BaanDatum::Coderen(QDate(2012, 10, 7), QTime(19, 30)), {{3, "12"}, {4, "5"}});

        // Player totals: 101 stored this round (Handicap 20) after round 6 (computed 25);
        // 102 only round 6 (computed 18); 103 none; 201 round 6 (30) and a round-7 row that the
        // roster fill must not read; 202 none.
        Totalen(101, 6, 0, 25);
        Totalen(101, 7, 20, 22);
        Totalen(102, 6, 0, 18);
        Totalen(201, 6, 0, 30);
        Totalen(201, 7, 99, 99);

        // Team 12, round 7. Game 1: 101 scores 187, 102 bowls blind B150; game 2: 101 blind
        // B0, 103 (not in game 1) scores 160.
        Uitslag(12, 1, {{101, 20, "187", 201, 2}, {102, 20, "B150", 202, 0}}, 2, 3);
        Uitslag(12, 2, {{101, 20, "B0", 201, 1}, {103, 10, "160", 0, 1.5}}, 0.5, 0);
    }

    struct Plaats {
        int speler;
        int hcp;
        QString game;
        int tegen;
        double punten;
    };

    void RondeToevoegen(int ronde, const QVariant& datum, const QList<QPair<int, QString>>& banen)
    {
        QStringList velden{"Seizoen", "LeagueNummer", "Speelronde", "Datum"};
        QVariantList waarden{2012, 4, ronde, datum};
        for (const auto& [baan, team] : banen) {
            velden << "B" + QString::number(baan);
            waarden << team;
        }
        Sql(QString("INSERT INTO BaanSchemas (%1) VALUES (%2)")
                .arg(velden.join(", "), QStringList(velden.size(), "?").join(", ")),
            waarden);
    }

    void Totalen(int speler, int ronde, int handicap, int berekend)
    {
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Handicap, BerekendeHandicap) "
            "VALUES (4, 2012, ?, ?, ?, ?)",
            {ronde, speler, handicap, berekend});
    }

    void Uitslag(int team, int game, const QList<Plaats>& plaatsen, double gamePunten, double seriePunten,
                 int ronde = 7)
    {
        QStringList velden{"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer", "Game", "TeamGamePunten",
                           "TeamSeriePunten"};
        QVariantList waarden{4, 2012, ronde, team, game, gamePunten, seriePunten};
        for (int i = 0; i < plaatsen.size(); ++i) {
            const QString n = QString::number(i + 1);
            velden << "SpelerNummer" + n << "SpelerHcp" + n << "SpelerGame" + n << "Tegenstander" + n
                   << "SpelerPunten" + n;
            waarden << plaatsen[i].speler << plaatsen[i].hcp << plaatsen[i].game << plaatsen[i].tegen
                    << plaatsen[i].punten;
        }
        Sql(QString("INSERT INTO Uitslagen (%1) VALUES (%2)")
                .arg(velden.join(", "), QStringList(velden.size(), "?").join(", ")),
            waarden);
    }
};
