#pragma once

#include <QHash>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>

class QSqlError;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

// A statement the database engine refused; what() and Tekst() hold the engine's own text.
class DatabaseFout : public std::runtime_error {
public:
    // code: the engine's result code of the failure; 0 when the failure is not the engine's.
    explicit DatabaseFout(const QString& tekst, int code = 0);
    // The engine's text alone, without the driver's description after it; the description
    // only when the engine gave no text.
    explicit DatabaseFout(const QSqlError& fout);
    QString Tekst() const { return tekst_; }
    // SQLite's primary result code of the failure; 0 when the failure is not the engine's (a
    // check of the program's own, such as a table that is missing).
    int Code() const { return code_; }
    // The engine gave up waiting for a lock that another connection holds on the database.
    bool Bezet() const;

private:
    QString tekst_;
    int code_ = 0;
};

namespace Verbinding {

// The columns of a statement's rows, with each one's place found by name without regard to
// case (the first of two alike), worked out once for the statement.
class Kolommen {
public:
    explicit Kolommen(QStringList namen);
    const QStringList& Namen() const { return namen_; }
    int Aantal() const { return static_cast<int>(namen_.size()); }
    // -1 for a name the statement has no column of.
    int Index(const QString& naam) const;
    // The column holds a date-time as text.
    bool IsDatumTijd(int kolom) const { return datumTijd_.at(kolom); }

private:
    QStringList namen_;
    QVector<bool> datumTijd_;
    QHash<QString, int> index_;
};

// A table as the database defines it: its columns in order, and which of them the database
// fills in itself when a new row leaves them unset (a default, or the row's own number).
struct TabelDefinitie {
    std::shared_ptr<const Kolommen> kolommen;
    QVector<bool> standaardwaarde;  // a DEFAULT: a new row reads it back
    int rijNummerKolom = -1;         // the INTEGER PRIMARY KEY, which is the row's own number
};
// Throws DatabaseFout for a table the database does not hold.
std::shared_ptr<const TabelDefinitie> Tabel(const QSqlDatabase& db, const QString& tabel);

// Opens an SQLite database file under the given connection name, replacing an earlier
// connection of that name, and teaches it the program's comparison of text: NOCASE and
// LIKE fold case for every letter ("ÉLODIE" equals "élodie"), and gives it the authorizer with
// which a LeesOpdracht keeps its statements to reading. Throws DatabaseFout.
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
    // The columns of the statement's rows from column `vanaf` on, kept with the statement.
    std::shared_ptr<const Kolommen> KolommenVanaf(int vanaf);

private:
    QString verbinding_;
    QPointer<QSqlDriver> driver_;
    QString sql_;
    int schema_ = -1;
    std::unique_ptr<QSqlQuery> query_;
    std::shared_ptr<const Kolommen> kolommen_;
};

// One run of a statement of the result sets (their reads and their writes; a write that wants
// none of the statement's rows goes through Schrijven), straight on SQLite:
// without the work Qt's driver does for every run (a record of the columns with their declared
// types, its bookkeeping of bound values) and every row. The values are
// the ones the driver hands over: a whole number as qlonglong, a real as double, a text as
// QString, a blob as QByteArray, Null as a null text; parameters are bound as the driver binds
// them, and a failure reads as the driver's. The statement is kept by its text like an Opdracht's.
class Lezing {
public:
    // Prepares (or takes the kept statement), binds and runs it up to its first row: a statement
    // without columns has run to its end. Throws DatabaseFout.
    Lezing(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters);
    ~Lezing();
    Lezing(const Lezing&) = delete;
    Lezing& operator=(const Lezing&) = delete;

    bool HeeftKolommen() const;
    // The columns of the statement's rows from column `vanaf` on, kept with the statement.
    std::shared_ptr<const Kolommen> KolommenVanaf(int vanaf);
    // Makes the next row current; false after the last one. Throws DatabaseFout.
    bool Volgende();
    QVariant Waarde(int kolom) const;
    // The row number of the row the connection inserted last.
    qint64 LaatsteRijId() const;
    // How many rows a statement that writes inserted, changed or deleted itself (not counting
    // what its triggers did).
    qint64 AantalGewijzigd() const;

private:
    bool Stap();
    [[noreturn]] void Fout(const char* omschrijving);

    QString verbinding_;
    QPointer<QSqlDriver> driver_;
    QString sql_;
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::shared_ptr<const Kolommen> kolommen_;
    int herbereid_ = 0;  // how often SQLite prepared the statement anew when kolommen_ was made
    bool rij_ = false;     // on a row
    bool eerste_ = false;  // the first row is not handed out yet
};

// Runs a write (INSERT, UPDATE or DELETE) to its end, the way a Lezing runs it and with the same
// kept statement; rows it returns are passed over. Gives the rows the statement itself inserted,
// changed or deleted (not those of a trigger), 0 for a statement of another kind. Throws
// DatabaseFout.
qint64 Schrijven(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters);

// One statement run over and over in a loop of thousands of rows (an import): prepared once on
// the connection's SQLite handle and bound there directly, without the bookkeeping per value and
// per run of Qt's query layer. It takes part in the connection's transaction as any statement.
// A text is bound as UTF-8, an empty one as '' (never Null). Throws DatabaseFout.
class HerhaaldeOpdracht {
public:
    HerhaaldeOpdracht(const QSqlDatabase& db, const char* sql);
    ~HerhaaldeOpdracht();
    HerhaaldeOpdracht(const HerhaaldeOpdracht&) = delete;
    HerhaaldeOpdracht& operator=(const HerhaaldeOpdracht&) = delete;

    // The parameters, counting from 1, for the next run.
    void Binden(int plaats, qint64 getal);
    void Binden(int plaats, QStringView tekst);

    // Runs the statement to its end (a write).
    void Uitvoeren();
    // Runs it and gives the first column of its first row as a whole number, or nothing.
    std::optional<qint64> Eerste();
    // Runs it and hands the first column of every row to verwerk.
    void ElkeRij(const std::function<void(qint64)>& verwerk);

private:
    bool Stap();
    [[noreturn]] void Fout();

    sqlite3* handle_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<std::string> teksten_;  // the UTF-8 of the bound texts, kept until the next run
};

// A read that writes nothing, straight on SQLite, for the reads the program runs often (a list's
// rows, a lookup per member): its statement is prepared once per connection and kept there by its
// text, taken while this object lives and handed back when it goes, so the next read of the same
// text only binds and steps. A value is read by its column's place as the caller needs it; a
// number goes through Veldwaarde's checked conversion, against the field of `tabel` that the
// column is named after (a column "AS" a name is checked as that field), and throws
// OngeldigeWaarde. Only a statement that returns rows and writes nothing is taken: one that could
// write, transaction control (BEGIN, COMMIT, ROLLBACK, SAVEPOINT, RELEASE) and a text that holds a
// second statement after the first are refused. Of the pragmas it takes only the reading ones:
// table_info, table_xinfo, table_list, index_list, index_info, index_xinfo, foreign_key_list,
// foreign_key_check, integrity_check and quick_check, with or without what they are asked about,
// and schema_version, user_version, application_id, data_version, page_count, page_size,
// freelist_count, encoding, database_list and collation_list without a value. Of the functions it
// takes SQLite's ordinary ones that compute a value (text, numbers, aggregates, windows, dates and
// times, JSON, mathematics) and the program's LIKE; one that changes the connection or shows what
// it holds (fts3_tokenizer, load_extension, last_insert_rowid) is refused. SQLite itself
// decides, through its authorizer, while it prepares the statement and while it runs it: it asks
// leave for every table it reads, every function it calls and every pragma it would apply, also
// one after EXPLAIN or of a table-valued function (pragma_table_info), and anything but reading is
// refused before it is applied. Name the columns (no "*").
//
//     Verbinding::LeesOpdracht rij(db, "SELECT SpelerNummer, SpelerHcp1 FROM Uitslagen "
//                                      "WHERE Seizoen = ? AND Speelronde = ?", "Uitslagen");
//     rij.Binden(1, seizoen);
//     rij.Binden(2, ronde);
//     while (rij.Volgende())
//         Tellen(rij.Geheel(0).value_or(0), rij.Geheel(1));
//
// Binding anew starts the read again with the new values. The statement holds no lock once
// Volgende() gave false or the object is gone. Throws DatabaseFout.
class LeesOpdracht {
public:
    LeesOpdracht(const QSqlDatabase& db, const char* sql, const QString& tabel);
    ~LeesOpdracht();
    LeesOpdracht(const LeesOpdracht&) = delete;
    LeesOpdracht& operator=(const LeesOpdracht&) = delete;

    // The parameters, counting from 1. A text is bound as it is, an empty one as '' (never Null).
    void Binden(int plaats, qint64 getal);
    void Binden(int plaats, QStringView tekst);

    // Makes the next row current; false after the last one, after which the next call reads the
    // rows again.
    bool Volgende();

    // Of the current row, columns counting from 0:
    bool IsNull(int kolom) const;
    // The number as Veldwaarde::Geheel and Veldwaarde::Getal give it: nothing for Null or an
    // empty text.
    std::optional<int> Geheel(int kolom) const;
    std::optional<double> Getal(int kolom) const;
    // A text as stored (a null text for Null; a number as the driver writes it).
    QString Tekst(int kolom) const;
    // The value as Qt's driver hands it over, for a check written on QVariant.
    QVariant Waarde(int kolom) const;

private:
    struct Kolom;
    void Opnieuw();
    [[noreturn]] void Fout();
    // Lets go of the statement and refuses it: tekst with the statement's text as %1.
    [[noreturn]] void Weigeren(const char* tekst);

    QString verbinding_;
    QPointer<QSqlDriver> driver_;
    std::string sql_;
    QString tabel_;
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<Kolom> kolommen_;
    std::vector<std::string> teksten_;  // the UTF-8 of the bound texts
    bool lopend_ = false;               // stepped and not yet reset
    bool bewaakt_ = false;              // Openen gave the connection its authorizer for good
};

// How many statements a connection keeps; the one used longest ago makes room for a new one.
inline constexpr int MaxBewaardeOpdrachten = 64;
int AantalBewaardeOpdrachten(const QString& verbindingsNaam);

// Escapes "%", "_" and the escape character itself, so a typed text can be matched
// literally inside a LIKE pattern written with ESCAPE '\'.
QString LikeLetterlijk(const QString& tekst);

}  // namespace Verbinding

// Everything between the constructor and Bevestigen() is kept or dropped as a whole. Inside a
// transaction that is already open (a LeesTransactie) it is a savepoint of that transaction.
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
    bool genest_ = false;
};

// For as long as it lives, a statement on the connection waits at most `milliseconden` for a lock
// that another connection holds and then fails with a DatabaseFout that is Bezet(); afterwards the
// connection waits as long as it did before.
class KortWachten {
public:
    KortWachten(const QSqlDatabase& db, int milliseconden);
    ~KortWachten();
    KortWachten(const KortWachten&) = delete;
    KortWachten& operator=(const KortWachten&) = delete;

private:
    QSqlDatabase db_;
    int voorheen_ = -1;  // -1: the connection's wait was not changed
};

// A load that only reads takes SQLite's lock on the file once for all its statements instead
// of once per statement. It ends by committing, so that what a timer wrote meanwhile (the load
// may yield) is kept. Inside an open transaction it does nothing.
class LeesTransactie {
public:
    explicit LeesTransactie(QSqlDatabase db);
    ~LeesTransactie();
    LeesTransactie(const LeesTransactie&) = delete;
    LeesTransactie& operator=(const LeesTransactie&) = delete;

private:
    QSqlDatabase db_;
    bool open_ = false;
};
