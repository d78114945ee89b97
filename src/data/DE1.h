#pragma once

#include "data/Recordset.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

// The data environment: the connection to the main database (Connection1), the one to the
// setup store (conSetup) and the program's named commands, each with its statement text
// and the result set of its last run. Command names are found without regard to case.
namespace DE1 {

inline const QString Connection1 = QStringLiteral("Connection1");
inline const QString conSetup = QStringLiteral("conSetup");

// Opens the connections; the setup store is opened read-only. Throws DatabaseFout.
void Connection1Openen(const QString& pad);
void conSetupOpenen(const QString& pad);
// Closes both connections and forgets every command's text and result set.
void Sluiten();

QSqlDatabase Hoofd();

// Closes the command's result set when it is open, makes the text (with its parameters
// for the "?" in it) the command's statement text, runs it and hands back its result set.
// A statement that returns no rows leaves the result set closed. The result set handed
// back stays readable by its holder even when the command runs again meanwhile.
// Throws DatabaseFout.
std::shared_ptr<Recordset> OpdrachtUitvoeren(const QString& commando, const QString& tekst,
                                             const QVariantList& parameters = {});
// Makes the command's result set one of the table's columns without rows, with a new row current
// that Bijwerken writes to the table: for a row the caller knows is not there yet, without
// running a statement to find none. Throws DatabaseFout.
std::shared_ptr<Recordset> NieuweRij(const QString& commando, const QString& tabel);

// Runs the command with the text it holds (its stored text until a caller set another).
std::shared_ptr<Recordset> OpdrachtUitvoeren(const QString& commando);

// The result set of the command's last run (closed when it did not run yet).
std::shared_ptr<Recordset> rs(const QString& commando);
QString CommandoTekst(const QString& commando);

// A result set of the caller's own on Connection1, which can add and change rows.
std::shared_ptr<Recordset> PrivaatOpenen(const QString& tekst, const QVariantList& parameters = {});

}  // namespace DE1
