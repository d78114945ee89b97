/*
 * Reads a database file's table names to find which program tables it lacks, and runs SQLite's
 * quick check on an open database.
 */
#include "data/DatabaseControle.h"

#include "data/Schema.h"
#include "data/Verbinding.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace DatabaseControle {

QStringList OntbrekendeTabellen(const QString& pad)
{
    const QString verbinding = QStringLiteral("Controleren");
    QSet<QString> aanwezig;
    QSqlError fout;
    {
        // The read-only connection goes out of scope before Sluiten, so no copy of it is still
        // held at removal.
        QSqlDatabase db = Verbinding::Openen(verbinding, pad, true);
        QSqlQuery query(db);
        if (query.exec("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            while (query.next())
                aanwezig.insert(query.value(0).toString().toLower());
        } else {
            fout = query.lastError();
        }
    }
    Verbinding::Sluiten(verbinding);
    if (fout.type() != QSqlError::NoError)
        throw DatabaseFout(fout);

    QStringList ontbrekend;
    for (const Schema::Tabel& tabel : Schema::HoofdTabellen()) {
        if (!aanwezig.contains(tabel.naam.toLower()))
            ontbrekend.append(tabel.naam);
    }
    return ontbrekend;
}

void OpBeschadigingControleren(const QSqlDatabase& db)
{
    // The first finding is enough; the check stops there.
    Verbinding::Opdracht controle(db, "PRAGMA quick_check(1)", {});
    QSqlQuery& query = controle.Query();
    // A damaged file reads as the engine says it when a statement runs into the damage.
    if (!query.next() || query.value(0).toString() != "ok")
        throw DatabaseFout(QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)), SQLITE_CORRUPT);
}

}  // namespace DatabaseControle
