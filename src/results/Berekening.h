#pragma once

#include <QString>

#include <optional>

class UitslagenGrid;

// The match calculation behind "Berekenen": checks both result grids, fills in blind scores by
// the league's individual and team blind rules, writes the handicap scores and the game and
// series totals, and awards the team and individual points with their totals. It writes only
// into the two grids; storing them is the save's work.
//
// Which player rows take part, stage by stage, when a row is marked for removal (struck
// through):
//
//   stage                                    struck rows
//   ---------------------------------------  ------------------------------------------------
//   all-blind test                           tested like every other row
//   validation: players per game, scores     not counted, scores not checked
//   validation: handicap above the maximum   checked
//   individual blind rules 1 and 2           filled like every other row; rule 2 also counts
//                                            their scores and handicaps in the game's average
//   player series totals                     written
//   team totals row                          left out
//   team blind rule 1 (both sides)           filled, and serve as the opponent that is read
//   team blind rule 2, left team all blind   keep their texts (only counted rows are filled)
//   team blind rule 2, right team all blind  filled
//   team points, rule 1 recount of opponent  counted
//   individual points                        get none and are never an opponent
//   points totals                            their total emptied, left out of the team's
//
// Halves are rounded to even where a whole number is read from a cell; averages and handicaps
// are floored where the league's rules take "the whole number" of them; handicap arithmetic is
// double precision and points single precision.
namespace Berekening {

// What the results form holds besides the grids.
struct Wedstrijd {
    int aantalGames = 0;    // n
    int aantalSpelers = 0;  // S, players per team in a game
    int hcpMax = 0;
    QString speelronde;     // the round choice's text: its first three characters are the round
    QString teams;          // the match choice's text: left team in characters 1-4, right in 32-35
    QString teamLinks;      // the captions above the grids: team number and name
    QString teamRechts;
};

enum class Kant { Links, Rechts };

struct Uitkomst {
    // The run reached its end: the match may be saved without calculating again. Also true
    // when the match has no team on one side, after the blind scores and totals.
    bool voltooid = false;
    // A grid refused by the check: the form gives it the focus on this cell.
    struct Cel {
        Kant kant;
        int rij;
        int kolom;
    };
    std::optional<Cel> fout;
};

// Calculates the match in grid1 (left team) and grid2 (right team) for the working league and
// season. Messages go through Dialogen; a failing query stops the run with the database message.
// After a completed run the form makes (Rows-1, Cols-1) the current cell of both grids.
Uitkomst Berekenen(UitslagenGrid& grid1, UitslagenGrid& grid2, const Wedstrijd& wedstrijd);

}  // namespace Berekening
