#pragma once

#include <QString>

namespace Compacteren {

// Writes a compacted copy of the database beside it and moves it over the database in one
// step; a failure leaves the database as it was and removes the copy. Throws DatabaseFout.
void Database(const QString& pad, const QString& kopiePad);

}  // namespace Compacteren
