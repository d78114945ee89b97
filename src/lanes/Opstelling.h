#pragma once

#include <QString>
#include <array>
#include <optional>

// What a line-up for the lanes reads of the working league and season: the league's rules,
// a team's roster, a member and the member's totals before a round. Every call reads afresh.
// Throws DatabaseFout.
namespace Opstelling {

struct League {
    int aantalSpelers = 0;
    int aantalGames = 0;
    int speelWijze = 0;  // 0 "Europees", otherwise "Amerikaans"
    int hcpPercentage = 0;
    int hcpProcentVan = 0;
    int hcpMax = 0;
};

// The working league's row of the working season.
std::optional<League> LeagueLezen();

// The member numbers of roster slots 1 to 20 (index 0 is slot 1; 0 = empty slot) of the team
// in the working league and season.
using Selectie = std::array<int, 20>;
std::optional<Selectie> TeamLezen(int teamNummer);

// The member number of roster slot `slot` (1 to 20) as a line-up for the lanes writes it: at
// most five digits, 0 for an empty slot. A stored number outside 0 to 99999 would reach the lanes
// cut to another member's number: it throws OngeldigeWaarde naming the roster field.
int LidNummer(const Selectie& selectie, int slot);

struct Lid {
    QString naam;  // VoorNaam, one blank, Naam
    QString mv;
};
std::optional<Lid> LidLezen(int spelerNummer);

// The member's last totals row of the working league and season before the round (the
// starting standing, round 0, counts).
struct Totalen {
    double gemiddeld = 0;
    int handicap = 0;  // BerekendeHandicap
};
std::optional<Totalen> LaatsteTotalen(int spelerNummer, int ronde);

// Whether Uitslagen holds rows of the working league and season for the round, of one team or
// of any.
bool UitslagenAanwezig(int ronde, std::optional<int> teamNummer = std::nullopt);

}  // namespace Opstelling
