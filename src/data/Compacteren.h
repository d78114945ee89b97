#pragma once

#include <QString>

namespace Compacteren {

// The compact copy of the database: beside the file the database path leads to (after
// following symbolic links), named as it with "Compact" before the extension.
QString KopiePad(const QString& pad);

enum class Uitkomst { Gecompacteerd, TeWeinigRuimte };

// Writes a compacted copy of the database file (the target of a symbolic link, in its own
// folder) with the file's permission bits and moves it over that file in one step. A database
// its owner may not write is left alone. Any failure leaves the database as it was and removes
// the copy: TeWeinigRuimte when the disk is full, a DatabaseFout for every other failure.
Uitkomst Database(const QString& pad);

}  // namespace Compacteren
