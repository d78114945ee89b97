#include "data/DatabaseControle.h"

#include "data/Schema.h"
#include "data/Verbinding.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace DatabaseControle {

QStringList OntbrekendeTabellen(const QString& pad)
{
    const QString verbinding = QStringLiteral("Controleren");
    QSet<QString> aanwezig;
    QSqlError fout;
    {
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

}  // namespace DatabaseControle
