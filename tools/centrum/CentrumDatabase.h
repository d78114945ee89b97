#pragma once

#include <QList>
#include <QString>

#include <array>

class UitslagenGrid;

namespace Berekening {
struct Wedstrijd;
}
namespace UitslagOpslag {
struct Wedstrijd;
}

// A bowling centre's database as years of use leave it, made up for the tests and the
// benchmarks: members (men and women), per season the leagues with their handicap, blind and
// points rules, the teams of four with their rosters, the lane schedule of every round with its
// date and start time, the starting standings (round 0) and the stored results of every match
// with the round totals of its players and teams. Absent players bowl blind or leave their row
// empty, substitutes take their place, a late player misses the first game, and once a season
// a whole team stays away.
//
// Every match is calculated by the program's own calculation on the two result grids, as the
// results form would; its rows are then written directly, without the save's queries, with the
// running totals kept in memory. What is written is what the save stores for the same grids.
// The same size and seed give the same database.
namespace CentrumDatabase {

constexpr int AantalSpelers = 4;  // players on a roster and per team in a game
constexpr int AantalGames = 3;

struct Omvang {
    int eersteSeizoen = 2015;
    int seizoenen = 10;
    int leagues = 6;
    int teams = 14;  // per league, even; the centre needs as many lanes (at most 28)
    int rondes = 36;
    unsigned zaad = 20150901;
};

// A Scratch cell as typed: a score, "B" for a blind game, or empty.
constexpr int GeenScore = -1;
constexpr int Blind = -2;

// One player row of a match as the results form holds it before "Berekenen".
struct Regel {
    int speler = 0;   // column 0: the player who bowls (a substitute replaces the roster player)
    int geladen = 0;  // column 1: the roster player the row was loaded with
    QString naam;
    int hcp = 0;
    std::array<int, AantalGames> scores{};  // a score, GeenScore or Blind
    std::array<int, AantalGames> tegen{};   // left rows: the opponent's player number; 0 none
};

struct Wedstrijd {
    int seizoen = 0;
    int league = 0;
    int ronde = 0;
    int teamLinks = 0;
    int teamRechts = 0;
    QString naamLinks;
    QString naamRechts;
    QString speelrondeRegel;  // the round choice's text and the match choice's text
    QString wedstrijdRegel;
    int hcpMax = 0;
    QList<Regel> links;
    QList<Regel> rechts;
};

// Fills the open, empty main database (DE1's Connection1) in one transaction and hands back
// every match as it was typed, in the order they were stored. Leaves the working league and
// season as it found them. Throws DatabaseFout, or std::runtime_error when the calculation
// refuses a match.
QList<Wedstrijd> Maken(const Omvang& omvang = {});

// The two result grids of a match as the results form shows them after loading the rosters and
// typing the scores: the opponents coloured, not yet calculated.
void GridsVullen(const Wedstrijd& wedstrijd, UitslagenGrid& links, UitslagenGrid& rechts);

// The match typed into the grids as the results form shows it after loading the match from the
// rosters (WedstrijdLaden on a match without stored results): each line in the row of its roster
// player, a substitute's number and name over it. False, the grids untouched, when the rows do
// not hold the roster players of the lines in their order.
bool Typen(const Wedstrijd& wedstrijd, UitslagenGrid& links, UitslagenGrid& rechts);

// What the results form hands the calculation and the save besides the grids. The match's
// league and season must be the working ones (WerkLeagueKiezen).
Berekening::Wedstrijd BerekeningVan(const Wedstrijd& wedstrijd);
UitslagOpslag::Wedstrijd OpslagVan(const Wedstrijd& wedstrijd);
void WerkLeagueKiezen(const Wedstrijd& wedstrijd);

}  // namespace CentrumDatabase
