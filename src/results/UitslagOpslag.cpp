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

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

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
    // Nothing where the slot keeps its stored opponent, which the grid does not show (the right
    // team), unless it came with the row from another slot.
    std::optional<QVariant> tegenstander;
    float punten = 0;
    // The Pnt cell holds no number (punten is then 0): a calculated 0 is a change from it.
    bool puntenLeeg = false;
    bool operator==(const SlotWaarden&) const = default;
};

// Which player row takes which slot of a game, and the slots kept as stored (a listed player
// without a score).
struct Bezetting {
    std::array<int, AantalSlots + 1> rijen;  // -1: none
    std::array<bool, AantalSlots + 1> behouden{};
    Bezetting() { rijen.fill(-1); }
    bool Vrij(int slot) const { return rijen[slot] < 0 && !behouden[slot]; }
    bool Heeft(int rij) const { return std::find(rijen.begin() + 1, rijen.end(), rij) != rijen.end(); }
};

// The opponent the grid does not show goes with the row it was stored with: a row loaded in
// another slot of the game brings the one stored there, and a slot whose loaded row moved to
// another slot of the game has none left. Nothing where the slot keeps what is stored.
std::optional<QVariant> VerborgenTegenstander(const UitslagenGrid& grid, const UitslagenGrid::GeladenGame* geladen,
                                              const Bezetting& bezetting, int rij, int slot)
{
    if (!geladen)
        return std::nullopt;
    for (int eigen = 1; grid.RijSleutel(rij) != 0 && eigen <= AantalSlots; ++eigen) {
        if (geladen->rijSleutel[eigen] == grid.RijSleutel(rij))
            return eigen == slot ? std::nullopt : std::optional(geladen->tegenstander[eigen]);
    }
    const int vorige = grid.RijMetSleutel(geladen->rijSleutel[slot]);
    if (vorige >= 0 && bezetting.Heeft(vorige))
        return QVariant(0);
    return std::nullopt;
}

SlotWaarden SlotAfleiden(const UitslagenGrid& grid, bool toontTegenstander, const UitslagenGrid::GeladenGame* geladen,
                         const Bezetting& bezetting, int rij, int game, int slotNummer)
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
    if (toontTegenstander)
        slot.tegenstander = grid.IsGetal(rij, tegen) ? Geheel32(grid.Getal(rij, tegen), "Tegenstander" + nr) : 0;
    else
        slot.tegenstander = VerborgenTegenstander(grid, geladen, bezetting, rij, slotNummer);
    slot.punten = Punten(grid, rij, UitslagenGrid::PntKolom(game));
    slot.puntenLeeg = !grid.IsGetal(rij, UitslagenGrid::PntKolom(game));
    return slot;
}

// What the save makes of one game of a grid: per slot 1 to 8 the player's values, or the slot kept
// as stored (a listed player without a score), or nothing; and the team's points.
struct GameRij {
    std::array<std::optional<SlotWaarden>, AantalSlots + 1> plaatsen;
    std::array<bool, AantalSlots + 1> behouden{};
    float teamGamePunten = 0;
    std::optional<float> teamSeriePunten;  // stored with game 1
    bool teamGamePuntenLeeg = false;       // as SlotWaarden::puntenLeeg
    bool teamSeriePuntenLeeg = false;
    bool heeftInvoer = false;
    bool operator==(const GameRij&) const = default;
    bool Bezet(int slot) const { return plaatsen[slot] || behouden[slot]; }
};

using Bezettingen = std::vector<Bezetting>;                       // game 1 at 1
using GeladenGames = std::vector<const UitslagenGrid::GeladenGame*>;  // game 1 at 1; nullptr: not loaded

// The lowest slot free in every one of the games; nothing when there is none.
std::optional<int> VrijeSlot(const Bezettingen& bezettingen, const QList<int>& games)
{
    for (int slot = 1; slot <= AantalSlots; ++slot) {
        if (std::all_of(games.cbegin(), games.cend(), [&](int game) { return bezettingen[size_t(game)].Vrij(slot); }))
            return slot;
    }
    return std::nullopt;
}

// The slots of every game of a side. A player row loaded from a stored slot keeps that slot while
// it counts in the game, and so does the player a slot names without a score while his row is not
// struck. The other rows that count take free slots in row order: a member the lowest free one of
// each game; a row without a member, which the load knows by its slot alone, one slot in every
// game it counts in, the one it was loaded with or else the lowest slot free in all of them (a
// loaded one moves there from its own slot where a game it gained has that slot taken), so it
// opens again as one row. Only where no slot is free in all of them does it take the lowest free
// one of each game, and opens as more than one row: the slots stored before stay where they are.
Bezettingen SlotsVerdelen(const UitslagenGrid& grid, const GeladenGames& geladen, int teamNummer)
{
    const int aantalGames = grid.AantalGames();
    Bezettingen bezettingen(size_t(aantalGames) + 1);
    std::map<int, int> geladenSlot;  // a loaded row's first slot
    for (int game = 1; game <= aantalGames; ++game) {
        const UitslagenGrid::GeladenGame* opgeslagen = geladen[size_t(game)];
        Bezetting& bezetting = bezettingen[size_t(game)];
        for (int slot = 1; opgeslagen && slot <= AantalSlots; ++slot) {
            const int rij = grid.RijMetSleutel(opgeslagen->rijSleutel[slot]);
            if (rij < 0)
                continue;
            geladenSlot.emplace(rij, slot);
            if (grid.IsGeteld(rij, game))
                bezetting.rijen[slot] = rij;
            else if (opgeslagen->zonderScore[slot] && !grid.IsGemarkeerd(rij)
                     && SpelerNummer(grid, rij) == grid.VerborgenNummer(rij))
                bezetting.behouden[slot] = true;
        }
    }

    // The games the row counts in but has no slot of yet.
    const auto zonderSlot = [&](int rij) {
        QList<int> games;
        for (int game = 1; game <= aantalGames; ++game) {
            if (grid.IsGeteld(rij, game) && !bezettingen[size_t(game)].Heeft(rij))
                games << game;
        }
        return games;
    };
    const auto zonderLid = [&](int rij) { return SpelerNummer(grid, rij).value_or(0) == 0; };
    const auto plaatsen = [&](int rij, int slot, const QList<int>& games) {
        for (int game : games)
            bezettingen[size_t(game)].rijen[slot] = rij;
    };
    const int eerste = UitslagenGrid::EersteSpelerRij, laatste = grid.LaatsteSpelerRij();

    // A loaded row without a member keeps its slot in the games it gained a score in, before
    // any other row takes it. Where its slot is taken in one of them, the row moves in every game
    // it counts in to the lowest slot free in all of them; where there is none, it stays.
    for (int rij = eerste; rij <= laatste; ++rij) {
        const auto slot = geladenSlot.find(rij);
        if (slot == geladenSlot.end() || !zonderLid(rij))
            continue;
        const QList<int> gewonnen = zonderSlot(rij);
        const bool eigenVrij = std::all_of(gewonnen.cbegin(), gewonnen.cend(),
                                           [&](int game) { return bezettingen[size_t(game)].Vrij(slot->second); });
        if (!eigenVrij) {
            Bezettingen zonderRij = bezettingen;
            QList<int> geteld;
            for (int game = 1; game <= aantalGames; ++game) {
                auto& rijen = zonderRij[size_t(game)].rijen;
                std::replace(rijen.begin() + 1, rijen.end(), rij, -1);
                if (grid.IsGeteld(rij, game))
                    geteld << game;
            }
            if (const std::optional<int> vrij = VrijeSlot(zonderRij, geteld)) {
                bezettingen = std::move(zonderRij);
                plaatsen(rij, *vrij, geteld);
                continue;
            }
        }
        for (int game : gewonnen) {
            if (bezettingen[size_t(game)].Vrij(slot->second))
                plaatsen(rij, slot->second, {game});
        }
    }
    for (int rij = eerste; rij <= laatste; ++rij) {
        const QList<int> games = zonderSlot(rij);
        if (games.isEmpty())
            continue;
        if (zonderLid(rij)) {
            if (const std::optional<int> slot = VrijeSlot(bezettingen, games)) {
                plaatsen(rij, *slot, games);
                continue;
            }
        }
        for (int game : games) {
            const std::optional<int> slot = VrijeSlot(bezettingen, {game});
            // The calculation lets no more players count than a team has (at most eight).
            if (!slot)
                throw std::runtime_error(QString("Meer dan %1 spelers in game %2 van team %3.")
                                             .arg(AantalSlots)
                                             .arg(game)
                                             .arg(teamNummer)
                                             .toLocal8Bit()
                                             .toStdString());
            plaatsen(rij, *slot, {game});
        }
    }
    return bezettingen;
}

GameRij GameAfleiden(const UitslagenGrid& grid, bool toontTegenstander, const UitslagenGrid::GeladenGame* geladen,
                     int game, const Bezetting& bezetting)
{
    GameRij gameRij;
    gameRij.heeftInvoer = HeeftInvoer(grid, game);
    for (int slot = 1; slot <= AantalSlots; ++slot) {
        if (const int rij = bezetting.rijen[slot]; rij >= 0)
            gameRij.plaatsen[slot] = SlotAfleiden(grid, toontTegenstander, geladen, bezetting, rij, game, slot);
    }
    gameRij.behouden = bezetting.behouden;
    gameRij.teamGamePunten = Punten(grid, grid.TeamgamesRij(), UitslagenGrid::PntKolom(game));
    gameRij.teamGamePuntenLeeg = !grid.IsGetal(grid.TeamgamesRij(), UitslagenGrid::PntKolom(game));
    if (game == 1) {
        gameRij.teamSeriePunten = Punten(grid, grid.TeamgamesRij(), grid.PntTotaalKolom());
        gameRij.teamSeriePuntenLeeg = !grid.IsGetal(grid.TeamgamesRij(), grid.PntTotaalKolom());
    }
    return gameRij;
}

// The fields of a slot and the values that go in them. An empty slot stores no player and no
// points; a field the grid does not show keeps what is stored, unless the slot is emptied.
struct Toewijzingen {
    QStringList velden;
    QVariantList waarden;
    bool metVelden = true;  // false: the values alone, for a statement whose fields are known
    void Zetten(const QString& veld, const QVariant& waarde)
    {
        if (metVelden)
            velden << veld;
        waarden << waarde;
    }
    void Leeg(int slot)
    {
        const UitslagVelden::Slot& v = UitslagVelden::VanSlot(slot);
        Zetten(v.nummer, 0);
        Zetten(v.game, QStringLiteral("0"));
        Zetten(v.hcp, 0);
        Zetten(v.tegenstander, 0);
        Zetten(v.punten, QVariant());
    }
    // The values of w that differ from those of `oud` (all of them without oud).
    void Gevuld(int slot, const SlotWaarden& w, const std::optional<SlotWaarden>& oud = std::nullopt)
    {
        const UitslagVelden::Slot& v = UitslagVelden::VanSlot(slot);
        if (!oud || w.nummer != oud->nummer)
            Zetten(v.nummer, w.nummer);
        if (!oud || w.game != oud->game)
            Zetten(v.game, w.game);
        // A score typed anew, or another player's, goes with the handicap the calculation added to
        // it, also where that equals what the grid showed of the one before: a stored "B" or a
        // blind from the lanes can hold a handicap the grid does not show.
        const bool andereScore = !oud || w.nummer != oud->nummer || w.game != oud->game;
        if (andereScore || w.handicap != oud->handicap)
            Zetten(v.hcp, w.handicap);
        if (w.tegenstander && (!oud || w.tegenstander != oud->tegenstander))
            Zetten(v.tegenstander, *w.tegenstander);
        if (!oud || w.punten != oud->punten || w.puntenLeeg != oud->puntenLeeg)
            Zetten(v.punten, w.punten);
    }
};

// The values of a new game row: every column is bound, one the row has no value for as Null (as
// when left unset), so every new row has the same fields in the same order.
void NieuweRij(Toewijzingen& rij, const GameRij& gameRij, int teamNummer, int ronde, int game)
{
    rij.Zetten(QStringLiteral("LeagueNummer"), Mod1::WerkLeagueNummer);
    rij.Zetten(QStringLiteral("Seizoen"), Mod1::WerkSeizoen);
    rij.Zetten(QStringLiteral("Speelronde"), ronde);
    rij.Zetten(QStringLiteral("TeamNummer"), teamNummer);
    rij.Zetten(QStringLiteral("Game"), game);
    for (int slot = 1; slot <= AantalSlots; ++slot) {
        if (std::optional<SlotWaarden> w = gameRij.plaatsen[slot]) {
            w->tegenstander = w->tegenstander.value_or(QVariant(0));
            rij.Gevuld(slot, *w);
        } else {
            rij.Leeg(slot);
        }
    }
    rij.Zetten(QStringLiteral("TeamGamePunten"), gameRij.teamGamePunten);
    rij.Zetten(QStringLiteral("TeamSeriePunten"),
               gameRij.teamSeriePunten ? QVariant(*gameRij.teamSeriePunten) : QVariant());
}

// The INSERT of a new game row, named once from the fields of an empty one.
const QString& InvoegenTekst()
{
    static const QString tekst = [] {
        Toewijzingen rij;
        NieuweRij(rij, GameRij{}, 0, 0, 0);
        return "INSERT INTO Uitslagen (" + rij.velden.join(", ") + ") VALUES (" +
               QStringList(rij.velden.size(), "?").join(", ") + ")";
    }();
    return tekst;
}

void GameToevoegen(const GameRij& gameRij, int teamNummer, int ronde, int game)
{
    Toewijzingen rij;
    rij.metVelden = false;
    rij.waarden.reserve(7 + 5 * AantalSlots);
    NieuweRij(rij, gameRij, teamNummer, ronde, game);
    Verbinding::Schrijven(DE1::Hoofd(), InvoegenTekst(), rij.waarden);
}

// Writes into the stored row only what differs from what the grid held when it was loaded: a
// slot or a team value nobody changed keeps what is stored, and so does what the grid cannot show.
void GameBijwerken(const GameRij& nieuw, const GameRij& oud, qint64 rijId)
{
    Toewijzingen wijzigingen;
    for (int slot = 1; slot <= AantalSlots; ++slot) {
        if (nieuw.behouden[slot])
            continue;
        if (const std::optional<SlotWaarden>& w = nieuw.plaatsen[slot])
            wijzigingen.Gevuld(slot, *w, oud.plaatsen[slot]);
        else if (oud.Bezet(slot))
            wijzigingen.Leeg(slot);
    }
    if (nieuw.teamGamePunten != oud.teamGamePunten || nieuw.teamGamePuntenLeeg != oud.teamGamePuntenLeeg)
        wijzigingen.Zetten("TeamGamePunten", nieuw.teamGamePunten);
    if (nieuw.teamSeriePunten != oud.teamSeriePunten || nieuw.teamSeriePuntenLeeg != oud.teamSeriePuntenLeeg)
        wijzigingen.Zetten("TeamSeriePunten", QVariant::fromValue(nieuw.teamSeriePunten.value_or(0)));
    if (wijzigingen.velden.isEmpty())
        return;
    for (QString& veld : wijzigingen.velden)
        veld += " = ?";
    // The rows were checked before the save wrote anything; one that went missing all the same
    // stops the save rather than count as stored.
    if (Verbinding::Schrijven(DE1::Hoofd(), "UPDATE Uitslagen SET " + wijzigingen.velden.join(", ") + " WHERE rowid = ?",
                              wijzigingen.waarden << rijId) != 1)
        throw DatabaseFout("De opgeslagen uitslag is niet meer gevonden; er is niets opgeslagen.");
}

// Stores one game of the side; true when the game has input. A game as it was loaded is left as
// it is stored.
bool GameOpslaan(const Zijde& zijde, const std::optional<const UitslagenGrid>& zoalsGeladen,
                 const UitslagenGrid::GeladenGame* geladen, const Bezetting& nu, const Bezetting& toen, int ronde,
                 int game)
{
    const UitslagenGrid& grid = *zijde.grid;
    const GameRij nieuw = GameAfleiden(grid, zijde.links, geladen, game, nu);
    const QVariantList sleutel{Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, zijde.teamNummer, game};
    if (geladen && zoalsGeladen) {
        const GameRij oud = GameAfleiden(*zoalsGeladen, zijde.links, geladen, game, toen);
        if (nieuw == oud)
            return nieuw.heeftInvoer;
        if (nieuw.heeftInvoer) {
            GameBijwerken(nieuw, oud, geladen->rijId);
            // A second stored row of the game, which the grid never showed, goes as before.
            Verbinding::Schrijven(DE1::Hoofd(),
                               "DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                               "TeamNummer = ? AND Game = ? AND rowid <> ?",
                               QVariantList(sleutel) << geladen->rijId);
            return true;
        }
    }
    Verbinding::Schrijven(DE1::Hoofd(),
                       "DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                       "TeamNummer = ? AND Game = ?",
                       sleutel);
    if (nieuw.heeftInvoer)
        GameToevoegen(nieuw, zijde.teamNummer, ronde, game);
    return nieuw.heeftInvoer;
}

// The game of the side whose stored rows are no longer those the grid was loaded from, as the
// message names it; nothing when they are, or when the grid was not loaded from the database.
std::optional<QString> GewijzigdNaLaden(const Zijde& zijde, int ronde)
{
    const OpgeslagenRijen::Rijen* geladen = zijde.grid->Opgeslagen();
    if (!geladen)
        return std::nullopt;
    const OpgeslagenRijen::Rijen nu =
        OpgeslagenRijen::Lezen({Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, zijde.teamNummer});
    const std::optional<QString> game = OpgeslagenRijen::GewijzigdeGame(*geladen, nu);
    if (!game)
        return std::nullopt;
    return QString("Game %1 van team %2 is gewijzigd nadat deze wedstrijd werd geopend. Er is niets opgeslagen; "
                   "uw wijzigingen staan nog op het scherm. Kies \"Annuleren\" om te zien wat nu is opgeslagen.")
        .arg(*game)
        .arg(zijde.teamNummer);
}

// The first game with input that lies above the league's number of games as it stands now (the
// league screen may have lowered it while the match was open), as the message names it; nothing
// when every game with input is one of the league's.
std::optional<QString> GameBovenDeLeague(const QList<Zijde>& zijden)
{
    const int aantalGames = Mod1::LeagueAantalGames(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen).value_or(0);
    for (const Zijde& zijde : zijden) {
        for (int game = aantalGames + 1; game <= zijde.grid->AantalGames(); ++game) {
            if (HeeftInvoer(*zijde.grid, game))
                return QString("Game %1 van team %2 kan niet worden opgeslagen: league %3 heeft nu %4 games. Er is "
                               "niets opgeslagen; uw wijzigingen staan nog op het scherm. Kies \"Annuleren\" om de "
                               "wedstrijd te openen met de games die de league nu heeft.")
                    .arg(game)
                    .arg(zijde.teamNummer)
                    .arg(Mod1::WerkLeagueNummer)
                    .arg(aantalGames);
        }
    }
    return std::nullopt;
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

bool OpslaanGeweigerd(bool dataGewijzigd, bool opnieuwBerekenen, bool nietBerekend)
{
    if (dataGewijzigd && opnieuwBerekenen) {
        Dialogen::Huidig().Melding("De gegevens op het scherm zijn gewijzigd. Deze moeten eerst opnieuw worden berekend "
                                   "voordat deze kunnen worden opgeslagen.",
                                   Dialogen::Icoon::Informatie, "Data gewijzigd");
        return true;
    }
    if (nietBerekend) {
        Dialogen::Huidig().Melding("De uitslagen van deze wedstrijd zijn nog niet berekend. Kies eerst \"Berekenen\"; "
                                   "daarna kunnen deze worden opgeslagen.",
                                   Dialogen::Icoon::Informatie, "Niet berekend");
        return true;
    }
    return false;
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

    // Why the save wrote nothing, and the title of its message.
    std::optional<std::pair<QString, QString>> geweigerd;
    const bool gelukt = MetFoutmelding([&] {
        const int ronde = *wedstrijd.ronde;
        QList<Zijde> zijden;
        if (wedstrijd.teamLinks)
            zijden << Zijde{&links, *wedstrijd.teamLinks, true};
        if (wedstrijd.teamRechts)
            zijden << Zijde{&rechts, *wedstrijd.teamRechts, false};

        Transactie transactie(DE1::Hoofd());
        // Nothing is stored that the match could not be opened with again, and nothing is written
        // over results that changed after the match was opened.
        if (std::optional<QString> game = GameBovenDeLeague(zijden)) {
            geweigerd = {*game, "Aantal games gewijzigd"};
            return;
        }
        for (const Zijde& zijde : zijden) {
            if (std::optional<QString> gewijzigd = GewijzigdNaLaden(zijde, ronde)) {
                geweigerd = {*gewijzigd, "Uitslagen gewijzigd"};
                return;
            }
        }
        QList<int> games, eerderOpgeslagen;
        for (const Zijde& zijde : zijden) {
            eerderOpgeslagen << OpgeslagenSpelers(zijde.teamNummer, ronde, zijde.grid->AantalGames());
            games << UitslagenRijenOpslaan(zijde, ronde);
        }
        SpelerTotalenOpslaan(zijden, ronde, {regels->hcpProcentVan, regels->hcpPercentage, wedstrijd.hcpMax},
                             eerderOpgeslagen);
        for (qsizetype i = 0; i < zijden.size(); ++i)
            TeamTotalenOpslaan(*zijden.at(i).grid, zijden.at(i).teamNummer, ronde, games.at(i));
        transactie.Bevestigen();
    });
    // Told once the transaction has ended, so the lanes' results are not kept waiting for the user.
    if (geweigerd) {
        Dialogen::Huidig().Melding(geweigerd->first, Dialogen::Icoon::Waarschuwing, geweigerd->second);
        return false;
    }
    return gelukt;
}

int UitslagenRijenOpslaan(const Zijde& zijde, int ronde)
{
    const UitslagenGrid& grid = *zijde.grid;
    const std::optional<const UitslagenGrid> zoalsGeladen = grid.ZoalsGeladen();
    GeladenGames geladen(size_t(grid.AantalGames()) + 1);
    for (int game = 1; game <= grid.AantalGames(); ++game)
        geladen[size_t(game)] = grid.Geladen(game);
    const Bezettingen nu = SlotsVerdelen(grid, geladen, zijde.teamNummer);
    const Bezettingen toen = zoalsGeladen ? SlotsVerdelen(*zoalsGeladen, geladen, zijde.teamNummer) : nu;
    int opgeslagen = 0;
    for (int game = 1; game <= grid.AantalGames(); ++game) {
        if (GameOpslaan(zijde, zoalsGeladen, geladen[size_t(game)], nu[size_t(game)], toen[size_t(game)], ronde, game))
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
    Verbinding::Schrijven(DE1::Hoofd(),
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
    Verbinding::Schrijven(DE1::Hoofd(),
                       "INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, "
                       "Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer, aantalGames, pinfall, punten,
                        Geheel16(double(vorige.aantalGames) + aantalGames, "AantalGamesTotaal"),
                        Geheel32(double(vorige.pinfall + pinfall), "PinfallTotaal"),
                        static_cast<float>(double(vorige.punten) + punten)});
}

}  // namespace UitslagOpslag
