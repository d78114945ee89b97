#include "results/UitslagOpslag.h"

#include "core/Foutmelding.h"
#include "core/Handicap.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/UitslagenGrid.h"

#include <QSet>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace UitslagOpslag {

namespace {

constexpr int AantalSlots = 8;

// A value the table cannot hold stops the save; it is never cut off or wrapped.
[[noreturn]] void TeGroot(double waarde, const QString& veld)
{
    const QString tekst = QString("De waarde %1 past niet in het veld %2.").arg(waarde, 0, 'f', 0).arg(veld);
    throw std::runtime_error(tekst.toLocal8Bit().toStdString());
}

template <typename T>
int Geheel(double waarde, const QString& veld)
{
    const double afgerond = std::nearbyint(waarde);
    if (!(afgerond >= std::numeric_limits<T>::min() && afgerond <= std::numeric_limits<T>::max()))
        TeGroot(waarde, veld);
    return Getallen::AfrondenNaarInt(afgerond);
}

int Geheel16(double waarde, const QString& veld)
{
    return Geheel<qint16>(waarde, veld);
}

int Geheel32(double waarde, const QString& veld)
{
    return Geheel<qint32>(waarde, veld);
}

QVariantList Sleutel(int ronde, int nummer)
{
    return {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, nummer};
}

// The latest row of the player or team before the round; empty fields count as 0.
struct Totalen {
    int aantalGames = 0;
    qint64 pinfall = 0;
    float punten = 0;
};

Totalen VorigeTotalen(const QString& tabel, const QString& nummerVeld, int ronde, int nummer)
{
    auto rs = DE1::PrivaatOpenen(QString("SELECT AantalGamesTotaal, PinfallTotaal, PuntenTotaal FROM %1 "
                                         "WHERE LeagueNummer = ? AND Seizoen = ? AND %2 = ? AND Speelronde < ? "
                                         "ORDER BY Speelronde DESC, rowid DESC LIMIT 1")
                                     .arg(tabel, nummerVeld),
                                 {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, nummer, ronde});
    // Of two rows of one round (which no save leaves behind) the one written last counts.
    if (rs->AantalRijen() == 0)
        return {};
    return {Veldwaarde::Aantal(*rs, tabel, "AantalGamesTotaal"), Veldwaarde::Aantal(*rs, tabel, "PinfallTotaal"),
            Veldwaarde::Single(*rs, tabel, "PuntenTotaal")};
}

// The round's row of the player or team, opened for update; a new one when there is none. The save
// deletes the round's rows before it writes them, so only a row it wrote itself in this save can
// be there (nieuw false).
std::shared_ptr<Recordset> RondeRijOpenen(const QString& commando, const QString& tabel, const QString& nummerVeld,
                                          int ronde, int nummer, bool nieuw)
{
    auto rs = nieuw ? DE1::NieuweRij(commando, tabel)
                    : DE1::OpdrachtUitvoeren(commando,
                                             QString("SELECT * FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND "
                                                     "Speelronde = ? AND %2 = ?")
                                                 .arg(tabel, nummerVeld),
                                             Sleutel(ronde, nummer));
    if (rs->AantalRijen() == 0)
        rs->Toevoegen();
    rs->ZetVeld("LeagueNummer", Mod1::WerkLeagueNummer);
    rs->ZetVeld("Seizoen", Mod1::WerkSeizoen);
    rs->ZetVeld("Speelronde", ronde);
    rs->ZetVeld(nummerVeld, nummer);
    return rs;
}

void RondeRijVerwijderen(const QString& commando, const QString& tabel, const QString& nummerVeld, int ronde,
                         int nummer)
{
    DE1::OpdrachtUitvoeren(
        commando,
        QString("DELETE FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND %2 = ?")
            .arg(tabel, nummerVeld),
        Sleutel(ronde, nummer));
}

bool HeeftInvoer(const UitslagenGrid& grid, int game)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (!grid.Tekst(rij, UitslagenGrid::ScratchKolom(game)).isEmpty())
            return true;
    }
    return false;
}

void SlotVullen(Recordset& rs, int slot, const UitslagenGrid& grid, int rij, int game)
{
    const QString nr = QString::number(slot);
    const QString scratch = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
    const int plusHcp = UitslagenGrid::PlusHcpKolom(game);
    const int tegen = UitslagenGrid::TegenKolom(game);

    rs.ZetVeld("SpelerNummer" + nr, SpelerNummer(grid, rij).value_or(0));
    rs.ZetVeld("SpelerGame" + nr, scratch);
    // The handicap the calculation added to the score, a blind score included.
    int handicap = 0;
    if (grid.IsGetal(rij, plusHcp))
        handicap = Geheel16(Geheel16(grid.Getal(rij, plusHcp), "SpelerHcp" + nr) - Geheel16(Score(scratch), "SpelerGame" + nr),
                            "SpelerHcp" + nr);
    rs.ZetVeld("SpelerHcp" + nr, handicap);
    rs.ZetVeld("Tegenstander" + nr, grid.IsGetal(rij, tegen) ? Geheel32(grid.Getal(rij, tegen), "Tegenstander" + nr) : 0);
    rs.ZetVeld("SpelerPunten" + nr, Punten(grid, rij, UitslagenGrid::PntKolom(game)));
}

void LeegSlot(Recordset& rs, int slot)
{
    const QString nr = QString::number(slot);
    rs.ZetVeld("SpelerNummer" + nr, 0);
    rs.ZetVeld("SpelerGame" + nr, "0");
    rs.ZetVeld("SpelerHcp" + nr, 0);
    rs.ZetVeld("Tegenstander" + nr, 0);
}

// The game's rows were deleted just before: its row is a new one.
void GameOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde, int game)
{
    auto rs = DE1::NieuweRij("comUitslagen", "Uitslagen");
    rs->ZetVeld("LeagueNummer", Mod1::WerkLeagueNummer);
    rs->ZetVeld("Seizoen", Mod1::WerkSeizoen);
    rs->ZetVeld("Speelronde", ronde);
    rs->ZetVeld("TeamNummer", teamNummer);
    rs->ZetVeld("Game", game);

    int slot = 0;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (!grid.IsGeteld(rij, game))
            continue;
        // The calculation lets no more players count than a team has (at most eight).
        if (++slot > AantalSlots)
            throw std::runtime_error(QString("Meer dan %1 spelers in game %2 van team %3.")
                                         .arg(AantalSlots)
                                         .arg(game)
                                         .arg(teamNummer)
                                         .toLocal8Bit()
                                         .toStdString());
        SlotVullen(*rs, slot, grid, rij, game);
    }
    for (int leeg = slot + 1; leeg <= AantalSlots; ++leeg)
        LeegSlot(*rs, leeg);

    rs->ZetVeld("TeamGamePunten", Punten(grid, grid.TeamgamesRij(), UitslagenGrid::PntKolom(game)));
    if (game == 1)
        rs->ZetVeld("TeamSeriePunten", Punten(grid, grid.TeamgamesRij(), grid.PntTotaalKolom()));
    rs->Bijwerken();
}

struct LeagueRegels {
    int hcpPercentage = 0;
    int hcpProcentVan = 0;
};

std::optional<LeagueRegels> LeagueRegelsLezen()
{
    auto rs = DE1::OpdrachtUitvoeren("comQuery",
                                     "SELECT HcpPercentage, HcpProcentVan FROM Leagues "
                                     "WHERE LeagueNummer = ? AND Seizoen = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    return LeagueRegels{Veldwaarde::Geheel(*rs, "Leagues", "HcpPercentage"),
                        Veldwaarde::Geheel(*rs, "Leagues", "HcpProcentVan")};
}

void ZijdeOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde, const LeagueRegels& regels, int hcpMax)
{
    const int games = UitslagenRijenOpslaan(grid, teamNummer, ronde);
    SpelerTotalenOpslaan(grid, ronde, regels.hcpPercentage, regels.hcpProcentVan, hcpMax);
    TeamTotalenOpslaan(grid, teamNummer, ronde, games);
}

}  // namespace

std::optional<int> SpelerNummer(const UitslagenGrid& grid, int rij)
{
    if (!Getallen::IsGetal(grid.Tekst(rij, UitslagenGrid::SpelerKolom).left(5)))
        return std::nullopt;
    return grid.SpelerNummer(rij);
}

float Punten(const UitslagenGrid& grid, int rij, int kolom)
{
    return grid.IsGetal(rij, kolom) ? static_cast<float>(grid.Getal(rij, kolom)) : 0.0f;
}

double Score(const QString& scratch)
{
    if (Getallen::IsGetal(scratch))
        return Getallen::TekstNaarGetal(scratch);
    return UitslagenGrid::BlindScore(scratch).value_or(0);
}

bool OpslaanGeweigerd(bool dataGewijzigd, bool opnieuwBerekenen)
{
    if (!(dataGewijzigd && opnieuwBerekenen))
        return false;
    Dialogen::Huidig().Melding("De gegevens op het scherm zijn gewijzigd. Deze moeten eerst opnieuw worden berekend "
                               "voordat deze kunnen worden opgeslagen.",
                               Dialogen::Icoon::Informatie, "Data gewijzigd");
    return true;
}

bool WedstrijdOpslaan(const UitslagenGrid& links, const UitslagenGrid& rechts, const Wedstrijd& wedstrijd)
{
    std::optional<LeagueRegels> regels;
    if (!MetFoutmelding([&] { regels = LeagueRegelsLezen(); }))
        return false;
    if (!regels) {
        Dialogen::Huidig().Melding("Geen handicapregels gevonden voor deze league.", Dialogen::Icoon::Waarschuwing,
                                   "Leagueregels niet gevonden.");
        return false;
    }
    if (!wedstrijd.ronde)
        return true;

    return MetFoutmelding([&] {
        Transactie transactie(DE1::Hoofd());
        if (wedstrijd.teamLinks)
            ZijdeOpslaan(links, *wedstrijd.teamLinks, *wedstrijd.ronde, *regels, wedstrijd.hcpMax);
        if (wedstrijd.teamRechts)
            ZijdeOpslaan(rechts, *wedstrijd.teamRechts, *wedstrijd.ronde, *regels, wedstrijd.hcpMax);
        transactie.Bevestigen();
    });
}

int UitslagenRijenOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde)
{
    int opgeslagen = 0;
    for (int game = 1; game <= grid.AantalGames(); ++game) {
        DE1::OpdrachtUitvoeren("comUitslagen",
                               "DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                               "TeamNummer = ? AND Game = ?",
                               {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer, game});
        if (!HeeftInvoer(grid, game))
            continue;
        ++opgeslagen;
        GameOpslaan(grid, teamNummer, ronde, game);
    }
    return opgeslagen;
}

void SpelerTotalenOpslaan(const UitslagenGrid& grid, int ronde, int hcpPercentage, int hcpProcentVan, int hcpMax)
{
    const int eerste = UitslagenGrid::EersteSpelerRij;
    const int laatste = grid.LaatsteSpelerRij();

    // Both the player the row was loaded with and the one in it now lose their round row: a
    // replaced player or a row marked for removal keeps none. Each player's row is deleted once.
    QList<int> verwijderen;
    for (int rij = eerste; rij <= laatste; ++rij) {
        if (grid.IsGetal(rij, UitslagenGrid::NummerKolom))
            verwijderen << Geheel32(grid.Getal(rij, UitslagenGrid::NummerKolom), "SpelerNummer");
        if (const auto nummer = SpelerNummer(grid, rij))
            verwijderen << *nummer;
    }
    QSet<int> verwijderd;
    for (int nummer : verwijderen) {
        if (!verwijderd.contains(nummer))
            RondeRijVerwijderen("comSpelerTotalen", "SpelerTotalen", "SpelerNummer", ronde, nummer);
        verwijderd.insert(nummer);
    }

    QSet<int> geschreven;  // a player in two rows: the second one updates the row of the first
    for (int rij = eerste; rij <= laatste; ++rij) {
        const auto nummer = SpelerNummer(grid, rij);
        if (!nummer || grid.IsGemarkeerd(rij))
            continue;

        // Only played games count: a blind score brings the player no games, pins or points.
        int games = 0;
        qint64 pinfall = 0;
        float punten = 0;
        for (int game = 1; game <= grid.AantalGames(); ++game) {
            const int scratch = UitslagenGrid::ScratchKolom(game);
            if (!grid.IsGetal(rij, scratch))
                continue;
            ++games;
            pinfall += Geheel16(grid.Getal(rij, scratch), "Pinfall");
            if (grid.IsGetal(rij, UitslagenGrid::PntKolom(game)))
                punten = static_cast<float>(double(punten) + grid.Getal(rij, UitslagenGrid::PntKolom(game)));
        }
        if (pinfall <= 0)
            continue;

        const Totalen vorige = VorigeTotalen("SpelerTotalen", "SpelerNummer", ronde, *nummer);
        const int gamesTotaal = Geheel16(double(vorige.aantalGames) + games, "AantalGamesTotaal");
        const int pinfallTotaal = Geheel32(double(vorige.pinfall + pinfall), "PinfallTotaal");
        const double gemiddeld = double(pinfallTotaal) / gamesTotaal;

        auto rs = RondeRijOpenen("comSpelerTotalen", "SpelerTotalen", "SpelerNummer", ronde, *nummer,
                                 !geschreven.contains(*nummer));
        geschreven.insert(*nummer);
        rs->ZetVeld("AantalGames", games);
        rs->ZetVeld("Pinfall", Geheel16(double(pinfall), "Pinfall"));
        rs->ZetVeld("Punten", punten);
        rs->ZetVeld("AantalGamesTotaal", gamesTotaal);
        rs->ZetVeld("PinfallTotaal", pinfallTotaal);
        rs->ZetVeld("PuntenTotaal", static_cast<float>(double(vorige.punten) + punten));
        rs->ZetVeld("Gemiddeld", gemiddeld);
        rs->ZetVeld("BerekendeHandicap",
                    Geheel16(Handicap::Berekenen(gemiddeld, {hcpProcentVan, hcpPercentage, hcpMax}), "BerekendeHandicap"));
        rs->ZetVeld("Handicap", grid.IsGetal(rij, UitslagenGrid::HcpKolom)
                                    ? Geheel16(grid.Getal(rij, UitslagenGrid::HcpKolom), "Handicap")
                                    : 0);
        rs->Bijwerken();
    }
}

void TeamTotalenOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde, int aantalGames)
{
    RondeRijVerwijderen("comTeamTotalen", "TeamTotalen", "TeamNummer", ronde, teamNummer);

    const int serieRij = grid.TeamgamesRij();
    if (!grid.IsGetal(serieRij, grid.ScratchTotaalKolom()))
        return;

    // Blind scores count in the team's pins, but a team without one real score keeps no row.
    // Rows marked for removal take part in this test.
    bool gespeeld = false;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij() && !gespeeld; ++rij) {
        for (int game = 1; game <= grid.AantalGames() && !gespeeld; ++game)
            gespeeld = grid.IsGetal(rij, UitslagenGrid::ScratchKolom(game));
    }
    if (!gespeeld)
        return;

    const int pinfall = Geheel16(grid.Getal(serieRij, grid.ScratchTotaalKolom()), "Pinfall");
    const float punten = Punten(grid, grid.EindTotaalRij(), grid.PntTotaalKolom());
    const Totalen vorige = VorigeTotalen("TeamTotalen", "TeamNummer", ronde, teamNummer);

    auto rs = RondeRijOpenen("comTeamTotalen", "TeamTotalen", "TeamNummer", ronde, teamNummer, true);
    rs->ZetVeld("AantalGames", aantalGames);
    rs->ZetVeld("Pinfall", pinfall);
    rs->ZetVeld("Punten", punten);
    rs->ZetVeld("AantalGamesTotaal", Geheel16(double(vorige.aantalGames) + aantalGames, "AantalGamesTotaal"));
    rs->ZetVeld("PinfallTotaal", Geheel32(double(vorige.pinfall + pinfall), "PinfallTotaal"));
    rs->ZetVeld("PuntenTotaal", static_cast<float>(double(vorige.punten) + punten));
    rs->Bijwerken();
}


}  // namespace UitslagOpslag
