#include "admin/Handicap.h"

#include <cmath>

namespace Handicap {

std::optional<int> Berekenen(double gemiddelde, const Regels& regels)
{
    if (gemiddelde <= 0)
        return std::nullopt;
    if (gemiddelde >= regels.procentVan)
        return 0;
    // The factor is formed first and the product rounded down as it comes out in double
    // precision: 90 x 0,7 is just below 63 and gives 62.
    const double factor = regels.percentage / 100.0;
    const double verschil = regels.procentVan - std::floor(gemiddelde);
    const int handicap = static_cast<int>(std::floor(verschil * factor));
    return handicap >= regels.max ? regels.max : handicap;
}

}  // namespace Handicap
