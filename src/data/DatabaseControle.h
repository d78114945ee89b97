#pragma once

#include <QString>
#include <QStringList>

namespace DatabaseControle {

// The program's tables that the database file lacks (all of them for an empty file), read
// without changing the file. Throws DatabaseFout when the file cannot be read as a database.
QStringList OntbrekendeTabellen(const QString& pad);

}  // namespace DatabaseControle
