#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Creating the database files of a new installation.
namespace Aanmaken {

// Creates the main database with every table and no rows. Throws DatabaseFout.
void HoofdDatabase(const QString& pad);

// Creates the setup store with its one table and the given rows (key, value), readable
// and writable by its owner only. Throws DatabaseFout.
void SetupStore(const QString& pad, const QList<QPair<QString, QString>>& rijen);

// The rows of a new setup store.
QList<QPair<QString, QString>> StandaardSetup();

// What is wrong with a value for a key of the setup store, in Dutch; empty when it may be
// stored. The key is one of those of StandaardSetup, in any case.
QString SetupWaardeFout(const QString& sleutel, const QString& waarde);

// Stores a checked value under its key (spelled as StandaardSetup spells it), replacing the
// key's row, and keeps the store readable and writable by its owner only. A store that does
// not exist yet is created with the rows of StandaardSetup first. Throws DatabaseFout, also
// for a value that SetupWaardeFout refuses.
void SetupZetten(const QString& pad, const QString& sleutel, const QString& waarde);

}  // namespace Aanmaken
