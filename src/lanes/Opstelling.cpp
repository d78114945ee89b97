/*
 * Reads the working league's rules, a team's roster, a member and a member's latest totals through
 * private queries bound to Mod1's working league number and season; each function opens its own
 * recordset, returns nothing when no row matches and otherwise reads the first row only.
 */
#include "lanes/Opstelling.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"

namespace Opstelling {

namespace {

// Shortens the many integer reads below; the table name goes along with the field name to
// Veldwaarde::Geheel.
int Getal(const Recordset& rs, const QString& tabel, const QString& veld)
{
    return Veldwaarde::Geheel(rs, tabel, veld);
}

}  // namespace

std::optional<League> LeagueLezen()
{
    const auto rs = DE1::PrivaatOpenen("SELECT * FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                       {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    rs->NaarEerste();
    League league;
    league.aantalSpelers = Getal(*rs, "Leagues", "AantalSpelers");
    league.aantalGames = Getal(*rs, "Leagues", "AantalGames");
    league.speelWijze = Getal(*rs, "Leagues", "SpeelWijze");
    league.hcpPercentage = Getal(*rs, "Leagues", "HcpPercentage");
    league.hcpProcentVan = Getal(*rs, "Leagues", "HcpProcentVan");
    league.hcpMax = Getal(*rs, "Leagues", "HcpMax");
    return league;
}

std::optional<Selectie> TeamLezen(int teamNummer)
{
    const auto rs = DE1::PrivaatOpenen("SELECT * FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?",
                                       {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, teamNummer});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    rs->NaarEerste();
    Selectie selectie{};
    // Slots run from 1 to the array's size, so SpelerNummer1 lands at index 0 and SpelerNummer20
    // at index 19.
    for (int slot = 1; slot <= int(selectie.size()); ++slot)
        selectie[slot - 1] = Getal(*rs, "Teams", QString("SpelerNummer%1").arg(slot));
    return selectie;
}

int LidNummer(const Selectie& selectie, int slot)
{
    const int nummer = selectie.at(size_t(slot - 1));
    // A negative number or one above Veldwaarde::HoogsteSpelerNummer is refused instead of
    // returned; 0 passes as the empty slot.
    if (nummer < 0 || nummer > Veldwaarde::HoogsteSpelerNummer)
        throw OngeldigeWaarde(nummer, QString("SpelerNummer%1").arg(slot), "Teams");
    return nummer;
}

std::optional<Lid> LidLezen(int spelerNummer)
{
    const auto rs = DE1::PrivaatOpenen("SELECT VoorNaam, Naam, MV FROM Spelers WHERE SpelerNummer = ?", {spelerNummer});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    rs->NaarEerste();
    return Lid{rs->Veld("VoorNaam").toString() + ' ' + rs->Veld("Naam").toString(), rs->Veld("MV").toString()};
}

std::optional<Totalen> LaatsteTotalen(int spelerNummer, int ronde)
{
    // Speelronde < ? with descending order and LIMIT 1 takes the nearest earlier round: for round
    // 5 with rows for rounds 0, 2 and 7, the row of round 2 is read.
    const auto rs = DE1::PrivaatOpenen("SELECT Gemiddeld, BerekendeHandicap FROM SpelerTotalen "
                                       "WHERE LeagueNummer = ? AND Seizoen = ? AND SpelerNummer = ? AND Speelronde < ? "
                                       "ORDER BY Speelronde DESC LIMIT 1",
                                       {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, spelerNummer, ronde});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    rs->NaarEerste();
    return Totalen{Veldwaarde::Getal(*rs, "SpelerTotalen", "Gemiddeld"),
                   Getal(*rs, "SpelerTotalen", "BerekendeHandicap")};
}

bool UitslagenAanwezig(int ronde, std::optional<int> teamNummer)
{
    QString sql = "SELECT 1 FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ?";
    QVariantList parameters{Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde};
    // Without a team the query matches any team's rows of the round; with one, the condition and
    // its value are appended together, so the placeholders and parameters stay in the same order.
    if (teamNummer) {
        sql += " AND TeamNummer = ?";
        parameters.append(*teamNummer);
    }
    // LIMIT 1 comes after any team condition; only whether a row exists is needed.
    return DE1::PrivaatOpenen(sql + " LIMIT 1", parameters)->AantalRijen() > 0;
}

}  // namespace Opstelling
