#pragma once

#include <QString>
#include <QStringList>

// The frames the front desk Vantry sends: "{" + five-digit code + rest + "}".
namespace VantryFrames {

// The codes of the frames in one arrival, in order. A frame is taken while the first "}"
// of what is left comes after its first "{"; a body shorter than five characters ends the
// reading. A "}" without a "{" before it ends the reading too: it is the tail of a frame
// whose head came in an earlier arrival, or noise.
QStringList CodesLezen(const QString& tekst);

}  // namespace VantryFrames
