#include "data/Verbinding.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <sqlite3.h>

#include <unordered_map>

DatabaseFout::DatabaseFout(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}

namespace {

const QString DatumTijdFormaat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString Gevouwen(const void* tekst, int bytes)
{
    return QString::fromUtf16(static_cast<const char16_t*>(tekst), bytes / 2).toCaseFolded();
}

int VergelijkZonderHoofdletters(void*, int lengte1, const void* tekst1, int lengte2, const void* tekst2)
{
    const auto gevouwen = [](const void* tekst, int lengte) {
        return QString::fromUtf8(static_cast<const char*>(tekst), lengte).toCaseFolded();
    };
    return gevouwen(tekst1, lengte1).compare(gevouwen(tekst2, lengte2));
}

// "%" matches any run of characters, "_" one character, the escape character makes the
// next one literal. Both texts are already case-folded.
bool PastOpPatroon(QStringView tekst, QStringView patroon, QChar escape)
{
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype terugP = -1;
    qsizetype terugT = 0;
    while (t < tekst.size()) {
        if (p < patroon.size()) {
            const QChar c = patroon[p];
            if (c == '%') {
                terugP = ++p;
                terugT = t;
                continue;
            }
            if (c == escape && p + 1 < patroon.size()) {
                if (patroon[p + 1] == tekst[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (c == '_' || c == tekst[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        if (terugP < 0)
            return false;
        p = terugP;
        t = ++terugT;
    }
    while (p < patroon.size() && patroon[p] == '%')
        ++p;
    return p == patroon.size();
}

void Like(sqlite3_context* context, int aantal, sqlite3_value** waarden)
{
    // LIKE(x, y) arrives here as like(y, x): the pattern first.
    const auto* patroonData = sqlite3_value_text16(waarden[0]);
    const auto* tekstData = sqlite3_value_text16(waarden[1]);
    if (!patroonData || !tekstData) {
        sqlite3_result_null(context);
        return;
    }
    const QString patroon = Gevouwen(patroonData, sqlite3_value_bytes16(waarden[0]));
    const QString tekst = Gevouwen(tekstData, sqlite3_value_bytes16(waarden[1]));
    QChar escape;
    if (aantal == 3) {
        const auto* escData = sqlite3_value_text16(waarden[2]);
        const QString esc = escData ? QString::fromUtf16(static_cast<const char16_t*>(escData),
                                                         sqlite3_value_bytes16(waarden[2]) / 2)
                                    : QString();
        if (esc.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = esc.at(0);
    }
    sqlite3_result_int(context, PastOpPatroon(tekst, patroon, escape) ? 1 : 0);
}

sqlite3* Handle(const QSqlDriver* driver)
{
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void Leer(const QSqlDatabase& db)
{
    sqlite3* handle = Handle(db.driver());
    if (!handle)
        throw DatabaseFout("Geen SQLite-verbinding.");
    const int vlaggen = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    // Registered for UTF-8, the encoding of the database, so that it replaces the built-in one.
    if (sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, VergelijkZonderHoofdletters) != SQLITE_OK
        || sqlite3_create_function(handle, "like", 2, vlaggen, nullptr, Like, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function(handle, "like", 3, vlaggen, nullptr, Like, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseFout(QString::fromUtf8(sqlite3_errmsg(handle)));
}

// The statements a connection keeps, with the driver they were prepared on: a connection that
// was replaced behind Openen's back has another driver, and its kept statements are not used.
struct Bewaard {
    std::unique_ptr<QSqlQuery> query;
    quint64 gebruikt = 0;
    int schema = -1;
};

struct BewaardeOpdrachten {
    QPointer<QSqlDriver> driver;
    std::unordered_map<QString, Bewaard> opdrachten;
    quint64 teller = 0;
};

std::unordered_map<QString, BewaardeOpdrachten>& Bewaarplaats()
{
    static std::unordered_map<QString, BewaardeOpdrachten> bewaarplaats;
    return bewaarplaats;
}

BewaardeOpdrachten* BewaardVoor(const QString& verbinding, const QSqlDriver* driver)
{
    auto it = Bewaarplaats().find(verbinding);
    if (!driver || !driver->isOpen() || it == Bewaarplaats().end() || it->second.driver != driver)
        return nullptr;
    return &it->second;
}

void Bewaren(BewaardeOpdrachten& bewaard, const QString& sql, std::unique_ptr<QSqlQuery> query, int schema)
{
    auto& opdrachten = bewaard.opdrachten;
    if (opdrachten.contains(sql))
        return;
    if (opdrachten.size() >= Verbinding::MaxBewaardeOpdrachten) {
        auto oudste = std::min_element(opdrachten.begin(), opdrachten.end(), [](const auto& a, const auto& b) {
            return a.second.gebruikt < b.second.gebruikt;
        });
        opdrachten.erase(oudste);
    }
    opdrachten.emplace(sql, Bewaard{std::move(query), ++bewaard.teller, schema});
}

// The kept statement of the text, taken out while it runs. A kept statement holds the values of
// its last run; it is used only when all of them are bound anew, so that too few parameters fail
// as they do on a new statement.
std::unique_ptr<QSqlQuery> Nemen(BewaardeOpdrachten& bewaard, const QString& sql, qsizetype aantalParameters,
                                 int schema)
{
    auto it = bewaard.opdrachten.find(sql);
    if (it == bewaard.opdrachten.end())
        return nullptr;
    std::unique_ptr<QSqlQuery> query = std::move(it->second.query);
    const bool bruikbaar = query->boundValues().size() == aantalParameters && it->second.schema == schema;
    bewaard.opdrachten.erase(it);
    return bruikbaar ? std::move(query) : nullptr;
}

// The number SQLite raises with every change to the tables' definitions; -1 when unknown.
int SchemaVersie(const QSqlDriver* driver)
{
    sqlite3* handle = Handle(driver);
    if (!handle)
        return -1;
    sqlite3_stmt* stmt = nullptr;
    int versie = -1;
    if (sqlite3_prepare_v2(handle, "PRAGMA schema_version", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        versie = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return versie;
}

}  // namespace

namespace Verbinding {

QSqlDatabase Openen(const QString& verbindingsNaam, const QString& pad, bool alleenLezen)
{
    Sluiten(verbindingsNaam);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", verbindingsNaam);
    db.setDatabaseName(pad);
    if (alleenLezen)
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!db.open()) {
        const QString tekst = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(verbindingsNaam);
        throw DatabaseFout(tekst);
    }
    Leer(db);
    Bewaarplaats()[verbindingsNaam].driver = db.driver();
    return db;
}

void Sluiten(const QString& verbindingsNaam)
{
    // The kept statements go before the connection they were prepared on.
    Bewaarplaats().erase(verbindingsNaam);
    if (!QSqlDatabase::contains(verbindingsNaam))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(verbindingsNaam, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(verbindingsNaam);
}

QVariant AlsParameter(const QVariant& waarde)
{
    // A null date stays Null; converted, it would be stored as an empty text.
    if (waarde.isNull())
        return QVariant();
    switch (waarde.typeId()) {
    case QMetaType::QDateTime: return waarde.toDateTime().toString(DatumTijdFormaat);
    case QMetaType::QDate: return QDateTime(waarde.toDate(), QTime(0, 0)).toString(DatumTijdFormaat);
    case QMetaType::QTime: return QDateTime(QDate(1899, 12, 30), waarde.toTime()).toString(DatumTijdFormaat);
    case QMetaType::Float: return static_cast<double>(waarde.toFloat());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar: return waarde.toInt();
    default: return waarde;
    }
}

void Uitvoeren(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters)
{
    Opdracht(db, sql, parameters);
}

Opdracht::Opdracht(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters)
    : verbinding_(db.connectionName()), driver_(db.driver()), sql_(sql)
{
    if (BewaardeOpdrachten* bewaard = BewaardVoor(verbinding_, driver_)) {
        // A statement whose columns come from "*" gets more columns when a table gains one, which
        // the driver cannot take in a statement it prepared before: after any change to the
        // tables' definitions such a statement is prepared anew.
        if (sql.contains('*'))
            schema_ = SchemaVersie(driver_);
        query_ = Nemen(*bewaard, sql, parameters.size(), schema_);
    }
    if (!query_) {
        query_ = std::make_unique<QSqlQuery>(db);
        query_->setForwardOnly(true);
        if (!query_->prepare(sql))
            throw DatabaseFout(query_->lastError().text());
    }
    for (int i = 0; i < parameters.size(); ++i)
        query_->bindValue(i, AlsParameter(parameters.at(i)));
    if (!query_->exec())
        throw DatabaseFout(query_->lastError().text());
}

Opdracht::~Opdracht()
{
    if (query_->lastError().isValid())
        return;
    query_->finish();
    if (BewaardeOpdrachten* bewaard = BewaardVoor(verbinding_, driver_))
        Bewaren(*bewaard, sql_, std::move(query_), schema_);
}

int AantalBewaardeOpdrachten(const QString& verbindingsNaam)
{
    auto it = Bewaarplaats().find(verbindingsNaam);
    return it == Bewaarplaats().end() ? 0 : static_cast<int>(it->second.opdrachten.size());
}

QString LikeLetterlijk(const QString& tekst)
{
    QString uit;
    for (const QChar c : tekst) {
        if (c == '%' || c == '_' || c == '\\')
            uit.append('\\');
        uit.append(c);
    }
    return uit;
}

}  // namespace Verbinding

Transactie::Transactie(QSqlDatabase db) : db_(std::move(db))
{
    if (!db_.transaction())
        throw DatabaseFout(db_.lastError().text());
}

Transactie::~Transactie()
{
    if (!klaar_)
        db_.rollback();
}

void Transactie::Bevestigen()
{
    if (!db_.commit())
        throw DatabaseFout(db_.lastError().text());
    klaar_ = true;
}
