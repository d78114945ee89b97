#pragma once

#include <QString>

// A value computed for a field that the field cannot hold stops the save: it is never cut off or
// wrapped. Each throws std::runtime_error "De waarde X past niet in het veld F.".
namespace Veldgrenzen {

int Geheel16(double waarde, const QString& veld);
int Geheel32(double waarde, const QString& veld);

}  // namespace Veldgrenzen
