#pragma once

#include "core/Handicap.h"

#include <QList>
#include <QString>

#include <optional>

class UitslagenGrid;

// Stores a calculated match: one Uitslagen row per game and team, and the round's SpelerTotalen
// and TeamTotalen rows with the running totals up to and including the round. Running totals
// are built once, from the latest earlier row (round 0, the starting standing, included); rows
// of later rounds are never recomputed. A player's round row holds what the round's stored
// results hold for him, also for another team (a substitute on several rosters).
// A game loaded from a stored row keeps that row: each loaded player keeps his slot, and only
// the values that changed since the match was loaded are written into it; a game as it was
// loaded is left as it is stored. A row without a member takes one slot in every game it counts
// in, the slot by which the match opens it again as one row. Before it writes, the save checks that the teams' rows of the
// round are still those the grids were loaded from.
namespace UitslagOpslag {

struct Wedstrijd {
    std::optional<int> ronde;       // no round chosen: nothing is stored
    std::optional<int> teamLinks;   // an empty lane: that side is skipped
    std::optional<int> teamRechts;
    int hcpMax = 0;                 // the league's HcpMax as the match was loaded with it
};

// True when the save must wait: the grids were edited after the last calculation, or what they
// hold was never calculated (results from the lanes without team totals, or a refused calculation)
// and no calculation has run to its end since. Tells the user so.
bool OpslaanGeweigerd(bool dataGewijzigd, bool opnieuwBerekenen, bool nietBerekend = false);

// The whole save of both sides, left first, in one transaction for the working league and
// season. On a failure nothing is kept and the user has seen why (the league's rules missing,
// a refused statement, a value too large for its field, a game with input above the league's
// number of games as it stands when the save runs, results of a team that changed after the grids
// were loaded from them); the grids are not touched.
bool WedstrijdOpslaan(const UitslagenGrid& links, const UitslagenGrid& rechts, const Wedstrijd& wedstrijd);

// One side of the match that has a team.
struct Zijde {
    const UitslagenGrid* grid = nullptr;
    int teamNummer = 0;
    bool links = true;  // the left grid, the only one that shows the opponents
};

// The steps of the save, for the working league and season. They throw on a refused statement
// or a value that does not fit its field; WedstrijdOpslaan runs them inside its transaction,
// the Uitslagen rows of both sides first. UitslagenRijenOpslaan returns the number of games
// that received a row.
int UitslagenRijenOpslaan(const Zijde& zijde, int ronde);
// The players in the team's stored results of games 1 to n of the round, read before the save
// changes them.
QList<int> OpgeslagenSpelers(int teamNummer, int ronde, int aantalGames);
// The round rows of every player the grids hold or were loaded with, and of those the match's
// results held before the save (eerderOpgeslagen). Run after the Uitslagen rows of both sides:
// a player's row holds what the round's stored results hold for him, for every team and every
// row (games 1 to the match's number whose score is a number, per team only with pins), with
// the handicap stored with those games. A player without pins in the round keeps no row.
void SpelerTotalenOpslaan(const QList<Zijde>& zijden, int ronde, const Handicap::Regels& regels,
                          const QList<int>& eerderOpgeslagen);
void TeamTotalenOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde, int aantalGames);

// How the save reads the grid. The member number in the first five characters of the player
// cell, when they form one; the points of a cell as single precision, 0 when it holds none; the
// score of a Scratch text: the number itself, or the blind score after the "B".
std::optional<int> SpelerNummer(const UitslagenGrid& grid, int rij);
float Punten(const UitslagenGrid& grid, int rij, int kolom);
double Score(const QString& scratch);

}  // namespace UitslagOpslag
