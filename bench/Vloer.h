#pragma once

// The floor of a benchmark: the same rows read or written by a plain program on SQLite's C API,
// each statement prepared once (sqlite3_prepare_v2), all of one run in one transaction.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <sqlite3.h>

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

class SqliteVloer {
public:
    explicit SqliteVloer(const QString& pad)
    {
        if (sqlite3_open_v2(pad.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Fout();
    }
    ~SqliteVloer()
    {
        for (auto& [tekst, stmt] : opdrachten_)
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    SqliteVloer(const SqliteVloer&) = delete;
    SqliteVloer& operator=(const SqliteVloer&) = delete;

    sqlite3* Db() const { return db_; }

    // The statement, prepared the first time it is asked for, reset and without bindings.
    sqlite3_stmt* Opdracht(const std::string& sql)
    {
        sqlite3_stmt*& stmt = opdrachten_[sql];
        if (!stmt && sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            Fout();
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return stmt;
    }

    void Uitvoeren(const char* sql)
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fout();
    }

    // Steps through every row and reads every column as the program would take it in; the sum
    // of what was read keeps the compiler from dropping the reads.
    long long AllesLezen(sqlite3_stmt* stmt)
    {
        long long som = 0;
        int stap;
        while ((stap = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER: som += sqlite3_column_int64(stmt, i); break;
                case SQLITE_FLOAT: som += static_cast<long long>(sqlite3_column_double(stmt, i)); break;
                case SQLITE_TEXT: som += sqlite3_column_bytes(stmt, i) + *sqlite3_column_text(stmt, i); break;
                default: break;
                }
            }
            ++som;
        }
        if (stap != SQLITE_DONE)
            Fout();
        return som;
    }

    void Stap(sqlite3_stmt* stmt)
    {
        const int stap = sqlite3_step(stmt);
        if (stap != SQLITE_DONE && stap != SQLITE_ROW)
            Fout();
    }

    [[noreturn]] void Fout() const { throw std::runtime_error(sqlite3_errmsg(db_)); }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> opdrachten_;
};

// A value as the floor binds it, converted once before the runs.
using VloerWaarde = std::variant<std::monostate, long long, double, QByteArray>;

inline VloerWaarde AlsVloerWaarde(const QVariant& waarde)
{
    if (waarde.isNull())
        return std::monostate{};
    switch (waarde.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool: return waarde.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: return waarde.toDouble();
    default: return waarde.toString().toUtf8();
    }
}

inline void Binden(sqlite3_stmt* stmt, int plaats, const VloerWaarde& waarde)
{
    if (const auto* getal = std::get_if<long long>(&waarde))
        sqlite3_bind_int64(stmt, plaats, *getal);
    else if (const auto* kommagetal = std::get_if<double>(&waarde))
        sqlite3_bind_double(stmt, plaats, *kommagetal);
    else if (const auto* tekst = std::get_if<QByteArray>(&waarde))
        sqlite3_bind_text(stmt, plaats, tekst->constData(), static_cast<int>(tekst->size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(stmt, plaats);
}

inline void Binden(sqlite3_stmt* stmt, const std::vector<VloerWaarde>& waarden)
{
    for (size_t i = 0; i < waarden.size(); ++i)
        Binden(stmt, static_cast<int>(i + 1), waarden[i]);
}
