#pragma once

#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

class QSqlQuery;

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

// One run of a statement with its parameters. A connection opened by Openen keeps the statements
// it prepared, by their text, so that the next run of the same text only binds its parameters
// anew; Sluiten (and opening again under the same name) lets go of them. The statement is held
// for as long as this object lives; the destructor ends the run, so that no kept statement holds
// the database locked. A run that fails drops the statement: the next run prepares it afresh.
class Opdracht {
public:
    // Prepares (or takes the kept statement) and runs it. Throws DatabaseFout.
    Opdracht(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters);
    ~Opdracht();
    Opdracht(const Opdracht&) = delete;
    Opdracht& operator=(const Opdracht&) = delete;

    QSqlQuery& Query() { return *query_; }

private:
    QString verbinding_;
    QPointer<QSqlDriver> driver_;
    QString sql_;
    int schema_ = -1;
    std::unique_ptr<QSqlQuery> query_;
};

// How many statements a connection keeps; the one used longest ago makes room for a new one.
inline constexpr int MaxBewaardeOpdrachten = 64;
int AantalBewaardeOpdrachten(const QString& verbindingsNaam);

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
