/*
 * Rounds a computed value to the nearest whole number and throws when the signed 16- or 32-bit
 * field cannot hold it.
 */
#include "core/Veldgrenzen.h"

#include "platform/Getallen.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Veldgrenzen {

namespace {

template <typename T>
int Geheel(double waarde, const QString& veld)
{
    const double afgerond = std::nearbyint(waarde);
    // Negated so NaN, false in both comparisons, throws too; 32767.6 rounds to 32768 and fails for
    // 16 bits.
    if (!(afgerond >= std::numeric_limits<T>::min() && afgerond <= std::numeric_limits<T>::max())) {
        const QString tekst = QString("De waarde %1 past niet in het veld %2.").arg(waarde, 0, 'f', 0).arg(veld);
        throw std::runtime_error(tekst.toLocal8Bit().toStdString());
    }
    return Getallen::AfrondenNaarInt(afgerond);
}

}  // namespace

int Geheel16(double waarde, const QString& veld)
{
    return Geheel<qint16>(waarde, veld);
}

int Geheel32(double waarde, const QString& veld)
{
    return Geheel<qint32>(waarde, veld);
}

}  // namespace Veldgrenzen
