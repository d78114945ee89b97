#include "results/UitslagOpslag.h"

#include "core/Foutmelding.h"
#include "core/Handicap.h"
#include "core/Mod1.h"
#include "core/SpelerRondeRijen.h"
#include "core/Veldgrenzen.h"
#include "data/DE1.h"
#include "data/UitslagVelden.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/UitslagenGrid.h"

#include <array>
#include <stdexcept>

namespace UitslagOpslag {

namespace {

constexpr int AantalSlots = UitslagenGrid::AantalSlots;
using Veldgrenzen::Geheel16;
using Veldgrenzen::Geheel32;

bool HeeftInvoer(const UitslagenGrid& grid, int game)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (!grid.Tekst(rij, UitslagenGrid::ScratchKolom(game)).isEmpty())
            return true;
    }
    return false;
}

// What one slot of a game row stores of a player row.
struct SlotWaarden {
    int nummer = 0;
    QString game;
    int handicap = 0;
    int tegenstander = 0;
    float punten = 0;
    bool operator==(const SlotWaarden&) const = default;
};

SlotWaarden SlotAfleiden(const UitslagenGrid& grid, int rij, int game, int slotNummer)
{
    const QString nr = QString::number(slotNummer);
    const QString scratch = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
    const int plusHcp = UitslagenGrid::PlusHcpKolom(game);
    const int tegen = UitslagenGrid::TegenKolom(game);
    SlotWaarden slot;
    slot.nummer = SpelerNummer(grid, rij).value_or(0);
    slot.game = scratch;
    // The handicap the calculation added to the score, a blind score included.
    if (grid.IsGetal(rij, plusHcp))
        slot.handicap = Geheel16(Geheel16(grid.Getal(rij, plusHcp), "SpelerHcp" + nr) - Geheel16(Score(scratch), "SpelerGame" + nr),
                                 "SpelerHcp" + nr);
    slot.tegenstander = grid.IsGetal(rij, tegen) ? Geheel32(grid.Getal(rij, tegen), "Tegenstander" + nr) : 0;
    slot.punten = Punten(grid, rij, UitslagenGrid::PntKolom(game));
    return slot;
}

// What the save makes of one game of a grid: the player in each slot 1 to 8 and the team's points.
struct GameRij {
    std::array<std::optional<SlotWaarden>, AantalSlots + 1> plaatsen;
    float teamGamePunten = 0;
    std::optional<float> teamSeriePunten;  // stored with game 1
    bool heeftInvoer = false;
    bool operator==(const GameRij&) const = default;
};

// A player row loaded from a stored slot keeps that slot while it counts in the game, and so does
// a player the slot names without a score; the other rows that count take the free slots in row
// order.
GameRij GameAfleiden(const UitslagenGrid& grid, int teamNummer, int game, const UitslagenGrid::GeladenGame* geladen)
{
    GameRij gameRij;
    gameRij.heeftInvoer = HeeftInvoer(grid, game);
    QList<int> geplaatst;
    std::array<bool, AantalSlots + 1> vrij;
    vrij.fill(true);
    for (int slot = 1; geladen && slot <= AantalSlots; ++slot) {
        const int rij = grid.RijMetSleutel(geladen->rijSleutel[slot]);
        if (rij < 0 || !(grid.IsGeteld(rij, game) || geladen->zonderScore[slot]))
            continue;
        vrij[slot] = false;
        geplaatst << rij;
        if (grid.IsGeteld(rij, game))
            gameRij.plaatsen[slot] = SlotAfleiden(grid, rij, game, slot);
    }
    int slot = 1;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (geplaatst.contains(rij) || !grid.IsGeteld(rij, game))
            continue;
        while (slot <= AantalSlots && !vrij[slot])
            ++slot;
        // The calculation lets no more players count than a team has (at most eight).
        if (slot > AantalSlots)
            throw std::runtime_error(QString("Meer dan %1 spelers in game %2 van team %3.")
                                         .arg(AantalSlots)
                                         .arg(game)
                                         .arg(teamNummer)
                                         .toLocal8Bit()
                                         .toStdString());
        vrij[slot] = false;
        gameRij.plaatsen[slot] = SlotAfleiden(grid, rij, game, slot);
    }
    gameRij.teamGamePunten = Punten(grid, grid.TeamgamesRij(), UitslagenGrid::PntKolom(game));
    if (game == 1)
        gameRij.teamSeriePunten = Punten(grid, grid.TeamgamesRij(), grid.PntTotaalKolom());
    return gameRij;
}

// The columns of a slot, in the order of SlotWaardenToevoegen.
const QStringList& SlotVelden(int slot)
{
    static const std::array<QStringList, AantalSlots + 1> velden = [] {
        std::array<QStringList, AantalSlots + 1> alle;
        for (int i = 1; i <= AantalSlots; ++i) {
            const UitslagVelden::Slot& slot = UitslagVelden::VanSlot(i);
            alle[i] = {slot.nummer, slot.game, slot.hcp, slot.tegenstander, slot.punten};
        }
        return alle;
    }();
    return velden.at(slot);
}

// The values of a slot: an empty slot stores no player and no points.
void SlotWaardenToevoegen(QVariantList& waarden, const std::optional<SlotWaarden>& w)
{
    if (w)
        waarden << w->nummer << w->game << w->handicap << w->tegenstander << w->punten;
    else
        waarden << 0 << QStringLiteral("0") << 0 << 0 << QVariant();
}

void GameToevoegen(const GameRij& gameRij, int teamNummer, int ronde, int game)
{
    // Every column of a new row is bound; one it has no value for is Null, as when left unset.
    static const QString sql = [] {
        QStringList velden{"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer", "Game"};
        for (int slot = 1; slot <= AantalSlots; ++slot)
            velden << SlotVelden(slot);
        velden << "TeamGamePunten" << "TeamSeriePunten";
        return "INSERT INTO Uitslagen (" + velden.join(", ") + ") VALUES (" + QStringList(velden.size(), "?").join(", ") +
               ")";
    }();
    QVariantList waarden{Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer, game};
    for (int slot = 1; slot <= AantalSlots; ++slot)
        SlotWaardenToevoegen(waarden, gameRij.plaatsen[slot]);
    waarden << gameRij.teamGamePunten
            << (gameRij.teamSeriePunten ? QVariant(*gameRij.teamSeriePunten) : QVariant());
    Verbinding::Lezing(DE1::Hoofd(), sql, waarden);
}

// Writes into the stored row only what differs from what the grid held when it was loaded: a
// slot or a team value nobody changed keeps what is stored, also what the grid cannot show.
void GameBijwerken(const GameRij& nieuw, const GameRij& oud, qint64 rijId)
{
    QStringList velden;
    QVariantList waarden;
    for (int slot = 1; slot <= AantalSlots; ++slot) {
        if (nieuw.plaatsen[slot] != oud.plaatsen[slot]) {
            velden << SlotVelden(slot);
            SlotWaardenToevoegen(waarden, nieuw.plaatsen[slot]);
        }
    }
    if (nieuw.teamGamePunten != oud.teamGamePunten) {
        velden << "TeamGamePunten";
        waarden << nieuw.teamGamePunten;
    }
    if (nieuw.teamSeriePunten != oud.teamSeriePunten) {
        velden << "TeamSeriePunten";
        waarden << QVariant::fromValue(nieuw.teamSeriePunten.value_or(0));
    }
    if (velden.isEmpty())
        return;
    for (QString& veld : velden)
        veld += " = ?";
    Verbinding::Lezing(DE1::Hoofd(), "UPDATE Uitslagen SET " + velden.join(", ") + " WHERE rowid = ?",
                       waarden << rijId);
}

// Stores one game of the side; true when the game has input. A game as it was loaded is left as
// it is stored.
bool GameOpslaan(const UitslagenGrid& grid, const std::optional<const UitslagenGrid>& zoalsGeladen, int teamNummer,
                 int ronde, int game)
{
    const UitslagenGrid::GeladenGame* geladen = grid.Geladen(game);
    const GameRij nieuw = GameAfleiden(grid, teamNummer, game, geladen);
    const QVariantList sleutel{Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer, game};
    if (geladen && zoalsGeladen) {
        const GameRij oud = GameAfleiden(*zoalsGeladen, teamNummer, game, geladen);
        if (nieuw == oud)
            return nieuw.heeftInvoer;
        if (nieuw.heeftInvoer) {
            GameBijwerken(nieuw, oud, geladen->rijId);
            // A second stored row of the game, which the grid never showed, goes as before.
            Verbinding::Lezing(DE1::Hoofd(),
                               "DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                               "TeamNummer = ? AND Game = ? AND rowid <> ?",
                               QVariantList(sleutel) << geladen->rijId);
            return true;
        }
    }
    Verbinding::Lezing(DE1::Hoofd(),
                       "DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                       "TeamNummer = ? AND Game = ?",
                       sleutel);
    if (nieuw.heeftInvoer)
        GameToevoegen(nieuw, teamNummer, ronde, game);
    return nieuw.heeftInvoer;
}

struct LeagueRegels {
    int hcpPercentage = 0;
    int hcpProcentVan = 0;
};

std::optional<LeagueRegels> LeagueRegelsLezen()
{
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT HcpPercentage, HcpProcentVan FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                              {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (!lezing.Volgende())
        return std::nullopt;
    return LeagueRegels{Veldwaarde::Geheel(lezing.Waarde(0), "Leagues", "HcpPercentage").value_or(0),
                        Veldwaarde::Geheel(lezing.Waarde(1), "Leagues", "HcpProcentVan").value_or(0)};
}

SpelerRondeRijen::Ronde Ronde(int ronde, int aantalGames, const Handicap::Regels& regels)
{
    return {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, aantalGames, regels};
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
        const int ronde = *wedstrijd.ronde;
        QList<Zijde> zijden;
        if (wedstrijd.teamLinks)
            zijden << Zijde{&links, *wedstrijd.teamLinks};
        if (wedstrijd.teamRechts)
            zijden << Zijde{&rechts, *wedstrijd.teamRechts};

        Transactie transactie(DE1::Hoofd());
        QList<int> games, eerderOpgeslagen;
        for (const Zijde& zijde : zijden) {
            eerderOpgeslagen << OpgeslagenSpelers(zijde.teamNummer, ronde, zijde.grid->AantalGames());
            games << UitslagenRijenOpslaan(*zijde.grid, zijde.teamNummer, ronde);
        }
        SpelerTotalenOpslaan(zijden, ronde, {regels->hcpProcentVan, regels->hcpPercentage, wedstrijd.hcpMax},
                             eerderOpgeslagen);
        for (qsizetype i = 0; i < zijden.size(); ++i)
            TeamTotalenOpslaan(*zijden.at(i).grid, zijden.at(i).teamNummer, ronde, games.at(i));
        transactie.Bevestigen();
    });
}

int UitslagenRijenOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde)
{
    const std::optional<const UitslagenGrid> zoalsGeladen = grid.ZoalsGeladen();
    int opgeslagen = 0;
    for (int game = 1; game <= grid.AantalGames(); ++game) {
        if (GameOpslaan(grid, zoalsGeladen, teamNummer, ronde, game))
            ++opgeslagen;
    }
    return opgeslagen;
}

QList<int> OpgeslagenSpelers(int teamNummer, int ronde, int aantalGames)
{
    return SpelerRondeRijen::InUitslagen(Ronde(ronde, aantalGames, {}), teamNummer);
}

void SpelerTotalenOpslaan(const QList<Zijde>& zijden, int ronde, const Handicap::Regels& regels,
                          const QList<int>& eerderOpgeslagen)
{
    // Every player a row of either grid holds or was loaded with, in grid order, then those the
    // match's results held before the save: a replaced player, a row marked for removal or a
    // row removed from the grid keeps no totals of this match.
    QList<int> spelers;
    int aantalGames = 0;
    for (const Zijde& zijde : zijden) {
        const UitslagenGrid& grid = *zijde.grid;
        aantalGames = grid.AantalGames();
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
            if (grid.IsGetal(rij, UitslagenGrid::NummerKolom))
                spelers << Geheel32(grid.Getal(rij, UitslagenGrid::NummerKolom), "SpelerNummer");
            if (const auto nummer = SpelerNummer(grid, rij))
                spelers << *nummer;
        }
    }
    spelers << eerderOpgeslagen;
    // The match's rows are stored by now: a round row is what the round's results hold.
    SpelerRondeRijen::Bijwerken(Ronde(ronde, aantalGames, regels), spelers);
}

void TeamTotalenOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde, int aantalGames)
{
    Verbinding::Lezing(DE1::Hoofd(),
                       "DELETE FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                       "TeamNummer = ?",
                       {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer});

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
    const SpelerRondeRijen::Totalen vorige =
        SpelerRondeRijen::VorigeTotalen(Ronde(ronde, grid.AantalGames(), {}), "TeamTotalen", "TeamNummer", teamNummer);
    Verbinding::Lezing(DE1::Hoofd(),
                       "INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, "
                       "Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer, aantalGames, pinfall, punten,
                        Geheel16(double(vorige.aantalGames) + aantalGames, "AantalGamesTotaal"),
                        Geheel32(double(vorige.pinfall + pinfall), "PinfallTotaal"),
                        static_cast<float>(double(vorige.punten) + punten)});
}

}  // namespace UitslagOpslag
