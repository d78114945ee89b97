#pragma once

#include "admin/AdminOmgeving.h"
#include "data/BaanDatum.h"
#include "highgames/HoogsteGamesTabel.h"

#include <QDate>
#include <QTime>

// The main window over the working league 4 "Woensdag" of 2012 of the organisation "Torl", with
// helpers that store result rows and read HGames back.
class HoogsteGamesOmgeving : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::OrganisatieNaam = "Torl";
    }

    // One player slot of a stored game: member, score as stored (digits, "B" and digits, ...)
    // and handicap (an invalid QVariant is Null).
    struct Slot {
        QVariant speler;
        QVariant score;
        QVariant hcp;
    };

    // One row of Uitslagen of the working league unless told otherwise; its slots from 1 on.
    void Uitslag(int ronde, int team, int game, const QList<Slot>& plekken, int league = 4, int seizoen = 2012)
    {
        QString velden = "LeagueNummer, Seizoen, Speelronde, TeamNummer, Game";
        QString vragen = "?, ?, ?, ?, ?";
        QVariantList waarden{league, seizoen, ronde, team, game};
        for (int i = 0; i < plekken.size(); ++i) {
            const QString nr = QString::number(i + 1);
            velden += ", SpelerNummer" + nr + ", SpelerGame" + nr + ", SpelerHcp" + nr;
            vragen += ", ?, ?, ?";
            waarden << plekken[i].speler << plekken[i].score << plekken[i].hcp;
        }
        Sql("INSERT INTO Uitslagen (" + velden + ") VALUES (" + vragen + ")", waarden);
    }

    // A row of HGames as the lists read it.
    void HGame(int speler, const QString& mv, int ronde, int game, int hcp, int league = 4)
    {
        Sql("INSERT INTO HGames (SpelerNummer, MV, Seizoen, LeagueNummer, Speelronde, Game, HCP) "
            "VALUES (?, ?, 2012, ?, ?, ?, ?)",
            {speler, mv, league, ronde, game, hcp});
    }

    // HGames as "member MV league/season round game hcp" lines, by member.
    Teksten HGames()
    {
        auto rs = DE1::PrivaatOpenen("SELECT * FROM HGames ORDER BY SpelerNummer");
        Teksten rijen;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
            rijen.push_back(QString("%1 %2 %3/%4 r%5 %6 %7")
                                .arg(rs->Veld("SpelerNummer").toInt())
                                .arg(rs->Veld("MV").toString())
                                .arg(rs->Veld("LeagueNummer").toInt())
                                .arg(rs->Veld("Seizoen").toInt())
                                .arg(rs->Veld("Speelronde").toInt())
                                .arg(rs->Veld("Game").toInt())
                                .arg(rs->Veld("HCP").toInt())
                                .toStdString());
        return rijen;
    }

    void Schema(int ronde, const QVariant& datum)
    {
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum) VALUES (2012, 4, ?, ?)", {ronde, datum});
    }
};
