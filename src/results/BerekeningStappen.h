#pragma once

// The stages of the match calculation and the state of one run; only the calculation's own
// files include this.

#include "results/Berekening.h"
#include "results/UitslagenGrid.h"

#include <optional>

namespace Berekening {

struct BlindRegels {
    int individueel = 0;  // 0 none, 1 the player's own average, 2 the team's game average
    int team = 0;         // 0 none, 1 the opponent's average, 2 the opponent team's total
    int compensatieIndividueel = 0;
    int compensatieTeam = 0;
};

struct PuntenRegels {
    float perGameIndividueel = 0;
    float bijGelijkeGameIndividueel = 0;
    float perGameTeam = 0;
    float bijGelijkeGameTeam = 0;
    float teamTotaal = 0;
    float bijGelijkTeamTotaal = 0;
};

struct Run {
    Run(UitslagenGrid& grid1, UitslagenGrid& grid2, const Wedstrijd& wedstrijd);

    UitslagenGrid& links;
    UitslagenGrid& rechts;
    const Wedstrijd& wedstrijd;
    const int n;
    const int S;
    const int hcpMax;
    const int ronde;

    bool linksAllesBlind = false;
    bool rechtsAllesBlind = false;
    bool linksTeamBlindGedaan = false;
    bool rechtsTeamBlindGedaan = false;

    int hcpProcentVan = 0;
    int hcpPercentage = 0;
    BlindRegels blind;
    PuntenRegels punten;

    bool IsLinks(const UitslagenGrid& grid) const { return &grid == &links; }
    UitslagenGrid& Tegenpartij(const UitslagenGrid& grid) { return IsLinks(grid) ? rechts : links; }
    bool AllesBlind(const UitslagenGrid& grid) const { return IsLinks(grid) ? linksAllesBlind : rechtsAllesBlind; }

    // Gemiddeld of the player's latest SpelerTotalen row before this round (round 0, the
    // starting standing, included); nothing when he has none.
    std::optional<double> VorigGemiddelde(int spelerNummer) const;
    // The team blind score of a player of that average: its whole part plus the team
    // compensation, never below 0.
    int TeamBlindScore(double gemiddeld) const;
    // A team blind score and handicap formed from a team's scratch series total T:
    // the average T \ (n x S) plus the team compensation, and the league's percentage of
    // what that average lacks of its base, floored.
    struct Teamgemiddelde {
        int blind;
        int handicap;
    };
    Teamgemiddelde UitTeamTotaal(double totaal) const;
};

// --- Reading and writing cells -------------------------------------------------------------

// The rows that hold players: 2 to Rows-5.
inline int EersteRij() { return UitslagenGrid::EersteSpelerRij; }
inline int LaatsteRij(const UitslagenGrid& grid) { return grid.Rows() - 5; }

// A whole number read from a cell, halves to even; or floored.
int Heel(const UitslagenGrid& grid, int rij, int kolom);
int Omlaag(const UitslagenGrid& grid, int rij, int kolom);

// The number in the first five characters of the player cell, when they hold one.
std::optional<int> SpelerNummer(const UitslagenGrid& grid, int rij);

// A score or total as written: its decimal text, empty below 1.
QString ScoreTekst(int waarde);

// Writes the blind score into the game's Scratch cell and handicap + blind into its +Hcp
// cell, or empties that cell when the sum is below 1: a blind game never keeps the +Hcp
// of a score that was there before.
void BlindScoreSchrijven(UitslagenGrid& grid, int rij, int game, int blind, int handicap);

// --- Stages --------------------------------------------------------------------------------

// Scores and totals (individual blind rules, then the totals of players and team).
void IndividueleBlindscoresInvullen(Run& run, UitslagenGrid& grid);
void ScoreTotalenBijwerken(const Run& run, UitslagenGrid& grid);
// The +Hcp of the blind games no blind rule fills: the blind score plus the row's handicap.
void BlindscoresVolgenHandicap(const Run& run, UitslagenGrid& grid);

// The team blind stage at the end of a pass.
enum class Vervolg { Verder, OpnieuwRekenen, Stoppen };
Vervolg TeamBlindscores(Run& run);

// The points; false when the run stopped on a message.
enum class PuntenUitkomst { Klaar, GeenTeams, Gestopt };
PuntenUitkomst TeamPuntenToekennen(Run& run);
bool IndividuelePuntenToekennen(Run& run);
void PuntenTotalenNaBerekening(Run& run);

}  // namespace Berekening
