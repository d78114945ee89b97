#pragma once

#include "data/DE1.h"
#include "data/Recordset.h"

#include <QStringList>
#include <string>

// Every row of the table with its own number (rowid), each value as stored (Null as such), in the
// order written: two dumps are equal exactly when no row was written, changed or deleted, also
// where a new row took a deleted row's number.
inline std::string TabelMetRijnummers(const QString& tabel)
{
    QStringList rijen{tabel + ":"};
    auto rs = DE1::PrivaatOpenen(QString("SELECT rowid, * FROM %1 ORDER BY rowid").arg(tabel));
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        QStringList waarden;
        for (int i = 0; i < rs->Kolommen().size(); ++i)
            waarden << (rs->Veld(i).isNull() ? "Null" : rs->Veld(i).toString());
        rijen << waarden.join(' ');
    }
    return rijen.join('\n').toStdString();
}
