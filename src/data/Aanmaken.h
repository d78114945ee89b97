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

// The key as StandaardSetup spells it, found without regard to case; empty for a key the
// store does not know.
QString SetupSleutel(const QString& sleutel);

// The most characters a value of the setup store may have.
constexpr int SetupWaardeMaxLengte = 255;

// What is wrong with a value for a key of the setup store, in Dutch; empty when it may be
// stored. The key is one of those of StandaardSetup, in any case.
QString SetupWaardeFout(const QString& sleutel, const QString& waarde);

// Stores a checked value under its key (spelled as StandaardSetup spells it), replacing the
// key's row, and keeps the store readable and writable by its owner only. A store that does
// not exist yet is created with the rows of StandaardSetup first. A symbolic link, a folder,
// any other kind of file, a file that is not an SQLite database with the table Setup, and a
// store that SQLite's check finds damaged are refused without being followed or changed. A
// store that another program holds locked (after the connection's usual wait) and any other
// failure of the engine leave the store as it was, with a message that names the cause.
// Throws DatabaseFout, also for a value that SetupWaardeFout refuses.
void SetupZetten(const QString& pad, const QString& sleutel, const QString& waarde);

}  // namespace Aanmaken
