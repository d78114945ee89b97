#pragma once

#include <QString>

namespace Compacteren {

// Where the earlier way of compacting left its compact copy: beside the file the database path
// leads to (after following symbolic links), named as it with "Compact" before the extension.
// Start-up removes such a copy.
QString KopiePad(const QString& pad);

enum class Uitkomst { Gecompacteerd, TeWeinigRuimte };

// Compacts the database file (the target of a symbolic link) in place, so it stays the same
// file. A database its owner may not write is left alone. Any failure leaves the database as
// it was: TeWeinigRuimte when the disk is full, a DatabaseFout for every other failure.
Uitkomst Database(const QString& pad);

}  // namespace Compacteren
