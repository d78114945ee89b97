#pragma once

#include <QStringList>

namespace Seizoenen {

// The seasons a season list offers: every year from the lowest season of the stored leagues
// up to HoogsteSeizoen, each as "2012/2013"; only HoogsteSeizoen when no league is stored or
// the lowest season lies above it.
QStringList Lijst();

// The first year of a list item; 0 when its first four characters are not a number.
int EersteJaar(const QString& item);

}  // namespace Seizoenen
