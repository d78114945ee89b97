#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace DatabaseControle {

// The program's tables that the database file lacks (all of them for an empty file), read
// without changing the file. Throws DatabaseFout when the file cannot be read as a database.
QStringList OntbrekendeTabellen(const QString& pad);

// Runs SQLite's quick check on the database that db has open. Throws DatabaseFout with the
// engine's text for a damaged file ("database disk image is malformed") when it finds damage,
// and as the engine fails when the check cannot run (a lock held too long).
void OpBeschadigingControleren(const QSqlDatabase& db);

}  // namespace DatabaseControle
