/*
 * Gives standings tests a way to write SpelerTotalen and TeamTotalen rows field by field, change
 * the league's minimum number of games, and read or write raw files. One Totalen value feeds
 * either insert, and its QVariant fields let a test store an empty or non-numeric value where a
 * number is expected.
 */
#pragma once

#include "admin/AdminOmgeving.h"

#include <QFile>

// The main window over the working league 4 "Woensdag" of 2012, with helpers for the round
// totals of players and teams that the standings read.
class PaginaOmgeving : public AdminOmgeving {
protected:
    struct Totalen {
        int ronde;
        int nummer;
        QVariant games, pinfall, punten, gamesTotaal, pinfallTotaal, puntenTotaal;
        // TeamTotalen never binds these three; they default to an empty QVariant so a player row
        // can leave them out.
        QVariant gemiddeld = QVariant(), handicap = QVariant(), berekendeHandicap = QVariant();
    };

    void SpelerTotalen(const Totalen& t, int league = 4, int seizoen = 2012)
    {
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal, Gemiddeld, Handicap, BerekendeHandicap) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {league, seizoen, t.ronde, t.nummer, t.games, t.pinfall, t.punten, t.gamesTotaal, t.pinfallTotaal,
             t.puntenTotaal, t.gemiddeld, t.handicap, t.berekendeHandicap});
    }

    void TeamTotalen(const Totalen& t, int league = 4, int seizoen = 2012)
    {
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {league, seizoen, t.ronde, t.nummer, t.games, t.pinfall, t.punten, t.gamesTotaal, t.pinfallTotaal,
             t.puntenTotaal});
    }

    void MinimumZetten(const QVariant& minimum)
    {
        // Always targets league 4 of 2012, whatever league or season the insert helpers were
        // given.
        Sql("UPDATE Leagues SET MinAantalGames = ? WHERE LeagueNummer = 4 AND Seizoen = 2012", {minimum});
    }

    static QByteArray Lezen(const QString& pad)
    {
        QFile bestand(pad);
        // A file that cannot be opened yields an empty array, the same as an empty file does.
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    static bool Schrijven(const QString& pad, const QByteArray& inhoud)
    {
        QFile bestand(pad);
        // False when opening fails (nothing is written then) or when write reports a count other
        // than the content's size.
        return bestand.open(QIODevice::WriteOnly) && bestand.write(inhoud) == inhoud.size();
    }
};
