#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <stdexcept>

// A statement the database engine refused; what() and Tekst() hold the engine's own text.
class DatabaseFout : public std::runtime_error {
public:
    explicit DatabaseFout(const QString& tekst);
    QString Tekst() const { return tekst_; }

private:
    QString tekst_;
};

namespace Verbinding {

// Opens an SQLite database file under the given connection name, replacing an earlier
// connection of that name, and teaches it the program's comparison of text: NOCASE and
// LIKE fold case for every letter ("ÉLODIE" equals "élodie"). Throws DatabaseFout.
QSqlDatabase Openen(const QString& verbindingsNaam, const QString& pad, bool alleenLezen = false);

void Sluiten(const QString& verbindingsNaam);

// A value as it is bound to a statement: a date-time as "yyyy-MM-dd HH:mm:ss" text, a time
// on the engine's day zero, a single-precision value as double.
QVariant AlsParameter(const QVariant& waarde);

// Runs a statement that returns no rows. Throws DatabaseFout.
void Uitvoeren(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters = {});

// Escapes "%", "_" and the escape character itself, so a typed text can be matched
// literally inside a LIKE pattern written with ESCAPE '\'.
QString LikeLetterlijk(const QString& tekst);

}  // namespace Verbinding

// Everything between the constructor and Bevestigen() is kept or dropped as a whole.
class Transactie {
public:
    explicit Transactie(QSqlDatabase db);
    ~Transactie();
    Transactie(const Transactie&) = delete;
    Transactie& operator=(const Transactie&) = delete;
    void Bevestigen();

private:
    QSqlDatabase db_;
    bool klaar_ = false;
};
