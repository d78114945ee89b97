#include "standings/StandenPerRonde.h"

#include "data/DE1.h"
#include "data/Verbinding.h"
#include "standings/StandenRijen.h"

using Standen::SpelerStand;
using Standen::TeamStand;

namespace StandenPerRonde {

QString SpelerVolgorde()
{
    return QStringLiteral(" ORDER BY Gemiddeld DESC, PinfallTotaal, SpelerNummer");
}

Opbouw Opbouwen(int league, int seizoen, int ronde, const Standen::Meegeven& meegeven)
{
    QSqlDatabase db = DE1::Hoofd();
    Opbouw opbouw;
    QList<SpelerStand> heren, dames;
    QList<TeamStand> teams;
    {
        Transactie lezen(db);
        opbouw.resultaten = Standen::ResultatenVingerafdruk(league, seizoen);
        {
            // The minimum only goes into the titles: no list is filtered by it.
            Verbinding::Opdracht o(db,
                                   "SELECT MinAantalGames FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ? "
                                   "ORDER BY rowid LIMIT 1",
                                   {league, seizoen});
            if (o.Query().next())
                opbouw.minimumAantalGames = Standen::Regel(o.Query().value(0), "MinAantalGames").value_or(0);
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
            while (o.Query().next())
                Standen::SpelerIndelen(o.Query(), 10, heren, dames);
        }
        {
            Verbinding::Opdracht o(
                db,
                "SELECT " + Standen::TeamKolommen
                    + " FROM TeamTotalen k WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                      "AND PinfallTotaal > 0 AND EXISTS (SELECT 1 FROM Teams t WHERE t.LeagueNummer = ? "
                      "AND t.Seizoen = ? AND t.TeamNummer = k.TeamNummer) ORDER BY TeamNummer",
                {league, seizoen, ronde, league, seizoen});
            while (o.Query().next())
                teams.append(Standen::TeamVan(o.Query(), "TeamTotalen"));
        }
        lezen.Bevestigen();
    }
    // The rows are in memory: between two of them the event loop may run, outside any transaction.
    if (meegeven)
        for (qsizetype i = 0; i < heren.size() + dames.size() + teams.size(); ++i)
            meegeven();
    opbouw.vulling = Standen::TabellenSchrijven(heren, dames, teams);
    return opbouw;
}

Standen::Lijsten LijstenLezen(int league, int seizoen)
{
    QSqlDatabase db = DE1::Hoofd();
    Standen::Lijsten lijsten;
    Transactie lezen(db);
    lijsten.heren = Standen::SpelersMetNaamLezen(db, "StandenLijstHeren", SpelerVolgorde(), {});
    lijsten.dames = Standen::SpelersMetNaamLezen(db, "StandenLijstDames", SpelerVolgorde(), {});
    lijsten.teams = Standen::TeamsMetNaamLezen(db, league, seizoen);
    lezen.Bevestigen();
    return lijsten;
}

}  // namespace StandenPerRonde
