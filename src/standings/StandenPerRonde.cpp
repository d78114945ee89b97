/*
 * Reads and builds the standings of one round. InvoerLezen gathers the league's minimum and the
 * round's own totals rows of men, women and teams. Opbouwen passes those rows to the shared table
 * writer and keeps the fill number it returns. LijstenLezen reads the filled scratch tables back
 * with names, so it gives this round's lists only after Opbouwen has written them.
 */
#include "standings/StandenPerRonde.h"

#include "data/DE1.h"
#include "data/Verbinding.h"
#include "standings/StandenRijen.h"

using Standen::SpelerStand;
using Standen::TeamStand;

namespace StandenPerRonde {

QString SpelerVolgorde()
{
    // The leading space lets this text follow the table part of the statement directly; the member
    // number ends every tie, so the order is complete.
    return QStringLiteral(" ORDER BY Gemiddeld DESC, PinfallTotaal, SpelerNummer");
}

Standen::Invoer InvoerLezen(int league, int seizoen, int ronde)
{
    QSqlDatabase db = DE1::Hoofd();
    Standen::Invoer invoer;
    // The three queries run in one read transaction so they see the data at one moment; it is
    // confirmed only after the last of them.
    Transactie lezen(db);
    {
        // The minimum only goes into the titles: no list is filtered by it.
        Verbinding::Opdracht o(db,
                               "SELECT MinAantalGames FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ? "
                               "ORDER BY rowid LIMIT 1",
                               {league, seizoen});
        // Without a league row minAantalGames stays unset, and Regel also leaves it unset when the
        // field holds no number; Opbouwen turns both cases into 0.
        if (o.Query().next())
            invoer.minAantalGames = Standen::Regel(o.Query().value(0), "MinAantalGames");
    }
    {
        // The round's own row, with the handicap the player bowled with in it.
        Verbinding::Opdracht o(
            db,
            "SELECT SpelerNummer, Speelronde, AantalGames, Pinfall, Punten, AantalGamesTotaal, PinfallTotaal, "
            "PuntenTotaal, Gemiddeld, Handicap, "
            "(SELECT s.MV FROM Spelers s WHERE s.SpelerNummer = t.SpelerNummer ORDER BY s.rowid LIMIT 1) "
            "FROM SpelerTotalen t WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND PinfallTotaal > 0 "
            "ORDER BY PinfallTotaal DESC, Pinfall DESC, SpelerNummer",
            {league, seizoen, ronde});
        // Column 10, the MV subquery, chooses the list; a row whose MV is neither exactly "M" nor
        // "V" joins neither.
        while (o.Query().next())
            Standen::SpelerIndelen(o.Query(), 10, invoer.heren, invoer.dames);
    }
    {
        // The EXISTS check needs league and season a second time, so the parameters are league,
        // seizoen, ronde, league, seizoen, in the order of the five placeholders.
        Verbinding::Opdracht o(
            db,
            "SELECT " + Standen::TeamKolommen
                + " FROM TeamTotalen k WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                  "AND PinfallTotaal > 0 AND EXISTS (SELECT 1 FROM Teams t WHERE t.LeagueNummer = ? "
                  "AND t.Seizoen = ? AND t.TeamNummer = k.TeamNummer) ORDER BY TeamNummer",
            {league, seizoen, ronde, league, seizoen});
        while (o.Query().next())
            invoer.teams.append(Standen::TeamVan(o.Query(), "TeamTotalen"));
    }
    lezen.Bevestigen();
    return invoer;
}

Opbouw Opbouwen(int league, int seizoen, int ronde, const Standen::Meegeven& meegeven)
{
    Opbouw opbouw;
    opbouw.invoer = InvoerLezen(league, seizoen, ronde);
    const Standen::Invoer& g = opbouw.invoer;
    // A league without a MinAantalGames number shows a minimum of 0 games.
    opbouw.minimumAantalGames = g.minAantalGames.value_or(0);
    // The rows are in memory: between two of them the event loop may run, outside any transaction.
    if (meegeven)
        for (qsizetype i = 0; i < g.heren.size() + g.dames.size() + g.teams.size(); ++i)
            meegeven();
    // TabellenSchrijven writes the rows read above into the scratch tables and returns the fill
    // number that is later compared with Standen::LaatsteVulling.
    opbouw.vulling = Standen::TabellenSchrijven(g.heren, g.dames, g.teams);
    return opbouw;
}

Standen::Lijsten LijstenLezen(int league, int seizoen)
{
    QSqlDatabase db = DE1::Hoofd();
    Standen::Lijsten lijsten;
    // Reading all three lists in one transaction keeps them from one fill of the scratch tables.
    Transactie lezen(db);
    lijsten.heren = Standen::SpelersMetNaamLezen(db, "StandenLijstHeren", SpelerVolgorde(), {});
    lijsten.dames = Standen::SpelersMetNaamLezen(db, "StandenLijstDames", SpelerVolgorde(), {});
    lijsten.teams = Standen::TeamsMetNaamLezen(db, league, seizoen);
    lezen.Bevestigen();
    return lijsten;
}

}  // namespace StandenPerRonde
