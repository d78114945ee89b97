#include "core/Handicap.h"

#include <cmath>

namespace Handicap {

int Berekenen(double gemiddelde, const Regels& regels)
{
    if (gemiddelde >= regels.procentVan)
        return 0;
    // The factor is formed first and the product rounded down as it comes out in double
    // precision: 90 x 0,7 is just below 63 and gives 62.
    const double factor = regels.percentage / 100.0;
    const double verschil = regels.procentVan - std::floor(gemiddelde);
    const double handicap = std::floor(factor * verschil);
    return handicap < regels.max ? static_cast<int>(handicap) : regels.max;
}

std::optional<int> VoorBeginstand(double gemiddelde, const Regels& regels)
{
    if (gemiddelde <= 0)
        return std::nullopt;
    return Berekenen(gemiddelde, regels);
}

}  // namespace Handicap
