#pragma once

#include <QString>
#include <QStringList>
#include <QList>

// The tables of the main database and of the setup store.
namespace Schema {

enum class Type { Teller, Int16, Int32, Single, Double, Tekst, DatumTijd };

struct Veld {
    QString naam;
    Type type;
};

struct Tabel {
    QString naam;
    QList<Veld> velden;
};

const QList<Tabel>& HoofdTabellen();
const Tabel& SetupTabel();

// The CREATE statement of a table, and those of the indexes that keep the lookups by
// number, federation number and name fast.
QString MaakTabel(const Tabel& tabel);
QStringList Indexen();

// The declared type of a field of a table, found without regard to case.
// Returns nullptr for an unknown table or field.
const Veld* ZoekVeld(const QString& tabel, const QString& veld);

// True for the fields that hold a date-time (stored as "yyyy-MM-dd HH:mm:ss" text).
bool IsDatumTijdVeld(const QString& veld);

}  // namespace Schema
