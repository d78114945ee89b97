#pragma once

#include <optional>

// The handicap a member plays with, computed from an average under the league's rules.
namespace Handicap {

struct Regels {
    int procentVan = 0;  // HcpProcentVan: the score the handicap is taken from
    int percentage = 0;  // HcpPercentage
    int max = 0;         // HcpMax
};

// Nothing for an average of 0 or less; 0 from procentVan up; otherwise the percentage of the
// difference between procentVan and the whole part of the average, rounded down, at most max.
std::optional<int> Berekenen(double gemiddelde, const Regels& regels);

}  // namespace Handicap
