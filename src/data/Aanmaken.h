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

}  // namespace Aanmaken
