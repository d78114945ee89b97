#pragma once

#include <optional>

// The handicap a member plays with, computed from an average under the league's rules: one
// arithmetic for the stored round totals and the starting standing.
namespace Handicap {

struct Regels {
    int procentVan = 0;  // HcpProcentVan: the score the handicap is taken from
    int percentage = 0;  // HcpPercentage
    int max = 0;         // HcpMax
};

// 0 from procentVan up; otherwise the percentage of the difference between procentVan and the
// whole part of the average, rounded down, at most max. Any average, also 0 or less: what a
// saved match stores.
int Berekenen(double gemiddelde, const Regels& regels);

// The starting standing: nothing for an average of 0 or less (no handicap is shown for it),
// otherwise Berekenen.
std::optional<int> VoorBeginstand(double gemiddelde, const Regels& regels);

}  // namespace Handicap
