#include "data/Verbinding.h"

#include "data/Schema.h"
#include "data/Veldwaarde.h"
#include "data/Wijzigingen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

DatabaseFout::DatabaseFout(const QString& tekst, int code)
    : std::runtime_error(tekst.toStdString()), tekst_(tekst), code_(code & 0xff)
{
}

namespace {

// The driver gives the engine's result code as the native code, except for the BEGIN and COMMIT
// of its own transactions: there it passes on only the engine's text, which for a lock is the
// engine's own text of SQLITE_BUSY.
int ResultaatCode(const QSqlError& fout)
{
    bool getal = false;
    const int code = fout.nativeErrorCode().toInt(&getal);
    if (getal)
        return code;
    return fout.databaseText() == QLatin1String(sqlite3_errstr(SQLITE_BUSY)) ? SQLITE_BUSY : 0;
}

}  // namespace

DatabaseFout::DatabaseFout(const QSqlError& fout)
    : DatabaseFout(fout.databaseText().isEmpty() ? fout.driverText() : fout.databaseText(), ResultaatCode(fout))
{
}

bool DatabaseFout::Bezet() const
{
    return code_ == SQLITE_BUSY;
}

namespace {

const QString DatumTijdFormaat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

constexpr unsigned char Ascii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

QString Gevouwen(const unsigned char* tekst, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(tekst), bytes).toCaseFolded();
}

// Texts of plain ASCII (nearly every name) are compared byte by byte with A-Z folded: Unicode's
// folding maps no other ASCII character and every one to a single character, so the order is the
// same. From the first byte outside ASCII on, the rest of both texts is folded the full way.
int VergelijkZonderHoofdletters(void*, int lengte1, const void* tekst1, int lengte2, const void* tekst2)
{
    const auto* a = static_cast<const unsigned char*>(tekst1);
    const auto* b = static_cast<const unsigned char*>(tekst2);
    const int kortste = std::min(lengte1, lengte2);
    int i = 0;
    // Names in an index share long beginnings: equal ASCII is passed eight bytes at a time.
    constexpr quint64 HogeBits = 0x8080808080808080;
    for (quint64 x, y; i + 8 <= kortste; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y || (x & HogeBits))
            break;
    }
    for (; i < kortste; ++i) {
        const unsigned char x = a[i];
        const unsigned char y = b[i];
        if ((x | y) >= 0x80)
            break;
        if (x != y) {
            if (const int verschil = Ascii(x) - Ascii(y))
                return verschil;
        }
    }
    if (i == lengte1 || i == lengte2)
        return (lengte1 - i > 0) - (lengte2 - i > 0);
    return Gevouwen(a + i, lengte1 - i).compare(Gevouwen(b + i, lengte2 - i));
}

// "%" matches any run of characters, "_" one character, the escape character makes the
// next one literal. Both texts are already case-folded.
template <typename Teken>
bool PastOpPatroon(const Teken* tekst, qsizetype tekstLengte, const Teken* patroon, qsizetype patroonLengte,
                   std::optional<Teken> escape)
{
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype terugP = -1;
    qsizetype terugT = 0;
    while (t < tekstLengte) {
        if (p < patroonLengte) {
            const Teken c = patroon[p];
            if (c == Teken('%')) {
                terugP = ++p;
                terugT = t;
                continue;
            }
            if (escape && c == *escape && p + 1 < patroonLengte) {
                if (patroon[p + 1] == tekst[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (c == Teken('_') || c == tekst[t]) {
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
    while (p < patroonLengte && patroon[p] == Teken('%'))
        ++p;
    return p == patroonLengte;
}

bool IsAscii(const QByteArray& tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QByteArray AsciiGevouwen(const unsigned char* tekst, int bytes)
{
    QByteArray uit(reinterpret_cast<const char*>(tekst), bytes);
    for (char& c : uit)
        c = static_cast<char>(Ascii(static_cast<unsigned char>(c)));
    return uit;
}

bool Past(const QString& tekst, const QString& patroon, std::optional<QChar> escape)
{
    return PastOpPatroon(tekst.constData(), tekst.size(), patroon.constData(), patroon.size(), escape);
}

void Like(sqlite3_context* context, int aantal, sqlite3_value** waarden)
{
    // LIKE(x, y) arrives here as like(y, x): the pattern first.
    const unsigned char* patroonData = sqlite3_value_text(waarden[0]);
    const int patroonBytes = sqlite3_value_bytes(waarden[0]);
    const unsigned char* tekstData = sqlite3_value_text(waarden[1]);
    const int tekstBytes = sqlite3_value_bytes(waarden[1]);
    if (!patroonData || !tekstData) {
        sqlite3_result_null(context);
        return;
    }
    std::optional<QString> esc;
    if (aantal == 3) {
        const unsigned char* escData = sqlite3_value_text(waarden[2]);
        esc = escData ? QString::fromUtf8(reinterpret_cast<const char*>(escData), sqlite3_value_bytes(waarden[2]))
                      : QString();
        if (esc->size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    const QByteArray patroon = AsciiGevouwen(patroonData, patroonBytes);
    const QByteArray tekst = AsciiGevouwen(tekstData, tekstBytes);
    bool past = false;
    if (IsAscii(patroon) && IsAscii(tekst) && (!esc || esc->at(0).unicode() < 0x80)) {
        const std::optional<char> escape = esc ? std::optional(static_cast<char>(esc->at(0).unicode())) : std::nullopt;
        past = PastOpPatroon(tekst.constData(), tekst.size(), patroon.constData(), patroon.size(), escape);
    } else {
        past = Past(Gevouwen(tekstData, tekstBytes), Gevouwen(patroonData, patroonBytes),
                    esc ? std::optional(esc->at(0)) : std::nullopt);
    }
    sqlite3_result_int(context, past ? 1 : 0);
}

sqlite3* Handle(const QSqlDriver* driver)
{
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The pragmas a read takes. The first ones answer a question about what their argument names
// (a table, an index, how many faults to list); the others read a setting of the connection or
// the file and change it when given a value, so they are taken only without one.
constexpr std::array<const char*, 10> VragendePragmas{
    "table_info", "table_xinfo", "table_list", "index_list", "index_info", "index_xinfo",
    "foreign_key_list", "foreign_key_check", "integrity_check", "quick_check"};
constexpr std::array<const char*, 10> LezendePragmas{
    "schema_version", "user_version", "application_id", "data_version", "page_count",
    "page_size", "freelist_count", "encoding", "database_list", "collation_list"};

// The functions a read may call: SQLite's own that compute a value from their arguments and the
// rows (text, numbers, aggregates, windows, dates and times, JSON, mathematics), LIKE among them
// as the program folds it. Those that change the connection or show what it holds are left out,
// such as fts3_tokenizer (which takes a value as a tokenizer's address, or gives one),
// load_extension, last_insert_rowid, changes and the sqlite_ ones.
constexpr const char* LezendeFuncties[]{
    "abs", "char", "coalesce", "concat", "concat_ws", "format", "glob", "hex", "if", "ifnull", "iif", "instr",
    "length", "like", "likelihood", "likely", "lower", "ltrim", "max", "min", "nullif", "octet_length", "printf",
    "quote", "random", "randomblob", "replace", "round", "rtrim", "sign", "soundex", "substr", "substring", "trim",
    "typeof", "unhex", "unicode", "unlikely", "upper", "zeroblob",
    "avg", "count", "group_concat", "string_agg", "sum", "total",
    "row_number", "rank", "dense_rank", "percent_rank", "cume_dist", "ntile", "lag", "lead", "first_value",
    "last_value", "nth_value",
    "date", "time", "datetime", "julianday", "unixepoch", "strftime", "timediff", "current_date", "current_time",
    "current_timestamp",
    "json", "json_array", "json_array_length", "json_error_position", "json_extract", "json_insert", "json_object",
    "json_patch", "json_pretty", "json_quote", "json_remove", "json_replace", "json_set", "json_type", "json_valid",
    "json_group_array", "json_group_object", "->", "->>",
    "acos", "acosh", "asin", "asinh", "atan", "atan2", "atanh", "ceil", "ceiling", "cos", "cosh", "degrees", "exp",
    "floor", "ln", "log", "log10", "log2", "mod", "pi", "pow", "power", "radians", "sin", "sinh", "sqrt", "tan",
    "tanh", "trunc"};

bool Genoemd(std::span<const char* const> namen, const char* naam)
{
    return naam && std::ranges::any_of(namen, [naam](const char* n) { return sqlite3_stricmp(n, naam) == 0; });
}

// What SQLite asks leave for while it prepares or runs a statement that only reads. A pragma
// reaches this with its value (none when it has none), also when a table-valued function such as
// pragma_table_info runs it.
bool Lezend(int actie, const char* naam, const char* waarde)
{
    switch (actie) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE: return true;
    // SQLite names the function second.
    case SQLITE_FUNCTION: return Genoemd(LezendeFuncties, waarde);
    case SQLITE_PRAGMA: return Genoemd(VragendePragmas, naam) || (Genoemd(LezendePragmas, naam) && !waarde);
    // The first time a connection reads a table-valued function, SQLite declares its columns with
    // a CREATE TABLE whose code (never run) would note it in sqlite_master. A statement that does
    // change sqlite_master is no read and is refused all the same.
    case SQLITE_UPDATE: return sqlite3_stricmp(naam, "sqlite_master") == 0;
    default: return false;
    }
}

// While it lives, the statements prepared and run on the handle may only read, and the first
// thing SQLite was refused is noted (nothing refused is applied). A connection that Openen opened
// has the authorizer for good, letting everything through outside a Leesbewaking, since setting
// an authorizer makes SQLite prepare every statement the connection keeps anew. On any other
// connection it is set for the while and taken away after.
struct Leesbewaking {
    Leesbewaking(sqlite3* handle, bool vast);
    ~Leesbewaking();
    Leesbewaking(const Leesbewaking&) = delete;
    Leesbewaking& operator=(const Leesbewaking&) = delete;

    sqlite3* handle;
    bool vast;
    Leesbewaking* vorige;
    int geweigerd = 0;  // the action SQLite was refused first; 0 when none was
};

thread_local Leesbewaking* Bewaking = nullptr;

int Toestemming(void* handle, int actie, const char* naam, const char* waarde, const char*, const char*)
{
    if (!Bewaking || Bewaking->handle != handle || Lezend(actie, naam, waarde))
        return SQLITE_OK;
    if (!Bewaking->geweigerd)
        Bewaking->geweigerd = actie;
    return SQLITE_DENY;
}

Leesbewaking::Leesbewaking(sqlite3* handle, bool vast) : handle(handle), vast(vast), vorige(Bewaking)
{
    if (!vast)
        sqlite3_set_authorizer(handle, Toestemming, handle);
    Bewaking = this;
}

Leesbewaking::~Leesbewaking()
{
    Bewaking = vorige;
    if (!vast)
        sqlite3_set_authorizer(handle, nullptr, nullptr);
}

// The refusal of a read that SQLite was refused `actie` for.
const char* Weigering(int actie)
{
    return actie == SQLITE_PRAGMA ? "Deze pragma is geen leesopdracht: %1" : "Een leesopdracht mag niets schrijven: %1";
}

void Leer(const QSqlDatabase& db)
{
    sqlite3* handle = Handle(db.driver());
    if (!handle)
        throw DatabaseFout("Geen SQLite-verbinding.");
    // Registered for UTF-8, the encoding of the database: the collation so that it replaces the
    // built-in one, both so that the texts arrive without a conversion.
    const int vlaggen = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, VergelijkZonderHoofdletters) != SQLITE_OK
        || sqlite3_create_function(handle, "like", 2, vlaggen, nullptr, Like, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function(handle, "like", 3, vlaggen, nullptr, Like, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseFout(QString::fromUtf8(sqlite3_errmsg(handle)), sqlite3_errcode(handle));
    sqlite3_set_authorizer(handle, Toestemming, handle);
}

// The statements a connection keeps, with the driver they were prepared on: a connection that
// was replaced behind Openen's back has another driver, and its kept statements are not used.
struct Bewaard {
    std::unique_ptr<QSqlQuery> query;
    std::shared_ptr<const Verbinding::Kolommen> kolommen;
    quint64 gebruikt = 0;
    int schema = -1;
};

struct BewaardeTabel {
    int schema = -1;
    std::shared_ptr<const Verbinding::TabelDefinitie> definitie;
};

struct StatementWeg {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementWeg>;

struct BewaardeLezing {
    Statement stmt;
    std::shared_ptr<const Verbinding::Kolommen> kolommen;
    int herbereid = 0;
    quint64 gebruikt = 0;
};

struct BewaardeLeesOpdracht {
    Statement stmt;
    quint64 gebruikt = 0;
};

struct BewaardeOpdrachten {
    QPointer<QSqlDriver> driver;
    std::unordered_map<QString, Bewaard> opdrachten;
    std::unordered_map<QString, BewaardeLezing> lezingen;
    std::unordered_map<std::string, BewaardeLeesOpdracht> leesOpdrachten;
    std::unordered_map<QString, BewaardeTabel> tabellen;
    Statement schemaVersie;  // asked before every run of a "*" statement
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

// Room for one more kept statement: the one used longest ago goes when all places are taken.
template <typename Opdrachten>
void RuimteMaken(Opdrachten& opdrachten)
{
    if (opdrachten.size() < Verbinding::MaxBewaardeOpdrachten)
        return;
    auto oudste = std::min_element(opdrachten.begin(), opdrachten.end(), [](const auto& a, const auto& b) {
        return a.second.gebruikt < b.second.gebruikt;
    });
    opdrachten.erase(oudste);
}

void Bewaren(BewaardeOpdrachten& bewaard, const QString& sql, std::unique_ptr<QSqlQuery> query,
             std::shared_ptr<const Verbinding::Kolommen> kolommen, int schema)
{
    auto& opdrachten = bewaard.opdrachten;
    if (opdrachten.contains(sql))
        return;
    RuimteMaken(opdrachten);
    opdrachten.emplace(sql, Bewaard{std::move(query), std::move(kolommen), ++bewaard.teller, schema});
}

// The kept statement of the text, taken out while it runs. A kept statement holds the values of
// its last run; it is used only when all of them are bound anew, so that too few parameters fail
// as they do on a new statement.
std::unique_ptr<QSqlQuery> Nemen(BewaardeOpdrachten& bewaard, const QString& sql, qsizetype aantalParameters,
                                 int schema, std::shared_ptr<const Verbinding::Kolommen>& kolommen)
{
    auto it = bewaard.opdrachten.find(sql);
    if (it == bewaard.opdrachten.end())
        return nullptr;
    std::unique_ptr<QSqlQuery> query = std::move(it->second.query);
    const bool bruikbaar = query->boundValues().size() == aantalParameters && it->second.schema == schema;
    if (bruikbaar)
        kolommen = std::move(it->second.kolommen);
    bewaard.opdrachten.erase(it);
    return bruikbaar ? std::move(query) : nullptr;
}

// The number SQLite raises with every change to the tables' definitions; -1 when unknown. The
// statement that asks it is kept with the connection's statements when there are any.
int SchemaVersie(const QSqlDriver* driver, BewaardeOpdrachten* bewaard)
{
    sqlite3* handle = Handle(driver);
    if (!handle)
        return -1;
    Statement eigen;
    Statement& statement = bewaard ? bewaard->schemaVersie : eigen;
    if (!statement) {
        sqlite3_stmt* stmt = nullptr;
        const int gelukt = sqlite3_prepare_v2(handle, "PRAGMA schema_version", -1, &stmt, nullptr);
        statement.reset(stmt);
        if (gelukt != SQLITE_OK)
            return -1;
    }
    const int versie = sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : -1;
    sqlite3_reset(statement.get());
    return versie;
}

}  // namespace

namespace Verbinding {

Kolommen::Kolommen(QStringList namen) : namen_(std::move(namen))
{
    datumTijd_.reserve(namen_.size());
    for (int i = 0; i < namen_.size(); ++i) {
        datumTijd_.append(Schema::IsDatumTijdVeld(namen_.at(i)));
        // The name as written is found at once; another spelling through its folded form.
        if (!index_.contains(namen_.at(i).toCaseFolded())) {
            index_.insert(namen_.at(i).toCaseFolded(), i);
            index_.insert(namen_.at(i), i);
        }
    }
}

int Kolommen::Index(const QString& naam) const
{
    if (const auto it = index_.constFind(naam); it != index_.constEnd())
        return *it;
    return index_.value(naam.toCaseFolded(), -1);
}

std::shared_ptr<const TabelDefinitie> Tabel(const QSqlDatabase& db, const QString& tabel)
{
    BewaardeOpdrachten* bewaard = BewaardVoor(db.connectionName(), db.driver());
    const int schema = SchemaVersie(db.driver(), bewaard);
    if (bewaard) {
        const auto it = bewaard->tabellen.find(tabel);
        if (it != bewaard->tabellen.end() && it->second.schema == schema && schema >= 0)
            return it->second.definitie;
    }
    QStringList namen;
    QVector<bool> standaard;
    int rijNummer = -1;
    {
        Opdracht info(db, "SELECT name, dflt_value, pk, type FROM pragma_table_info(?) ORDER BY cid", {tabel});
        QSqlQuery& query = info.Query();
        int sleutels = 0;
        int sleutel = -1;
        while (query.next()) {
            namen.append(query.value(0).toString());
            standaard.append(!query.value(1).isNull());
            if (query.value(2).toInt() > 0) {
                ++sleutels;
                if (query.value(3).toString().compare("INTEGER", Qt::CaseInsensitive) == 0)
                    sleutel = static_cast<int>(namen.size() - 1);
            }
        }
        if (query.lastError().isValid())
            throw DatabaseFout(query.lastError());
        // Only a primary key of one INTEGER column is the row's own number.
        if (sleutels == 1)
            rijNummer = sleutel;
    }
    if (namen.isEmpty())
        throw DatabaseFout(QString("Tabel '%1' komt niet voor in de database.").arg(tabel));
    auto definitie = std::make_shared<TabelDefinitie>();
    definitie->kolommen = std::make_shared<const Kolommen>(std::move(namen));
    definitie->standaardwaarde = std::move(standaard);
    definitie->rijNummerKolom = rijNummer;
    if (bewaard)
        bewaard->tabellen[tabel] = {schema, definitie};
    return definitie;
}

QSqlDatabase Openen(const QString& verbindingsNaam, const QString& pad, bool alleenLezen)
{
    Sluiten(verbindingsNaam);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", verbindingsNaam);
    db.setDatabaseName(pad);
    if (alleenLezen)
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!db.open()) {
        const QSqlError fout = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(verbindingsNaam);
        throw DatabaseFout(fout);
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
            schema_ = SchemaVersie(driver_, bewaard);
        query_ = Nemen(*bewaard, sql, parameters.size(), schema_, kolommen_);
    }
    if (!query_) {
        query_ = std::make_unique<QSqlQuery>(db);
        query_->setForwardOnly(true);
        if (!query_->prepare(sql))
            throw DatabaseFout(query_->lastError());
    }
    for (int i = 0; i < parameters.size(); ++i)
        query_->bindValue(i, AlsParameter(parameters.at(i)));
    if (!query_->exec())
        throw DatabaseFout(query_->lastError());
}

Opdracht::~Opdracht()
{
    if (query_->lastError().isValid())
        return;
    query_->finish();
    if (BewaardeOpdrachten* bewaard = BewaardVoor(verbinding_, driver_))
        Bewaren(*bewaard, sql_, std::move(query_), std::move(kolommen_), schema_);
}

std::shared_ptr<const Kolommen> Opdracht::KolommenVanaf(int vanaf)
{
    if (!kolommen_) {
        const QSqlRecord record = query_->record();
        QStringList namen;
        for (int i = vanaf; i < record.count(); ++i)
            namen.append(record.fieldName(i));
        kolommen_ = std::make_shared<const Kolommen>(std::move(namen));
    }
    return kolommen_;
}

}  // namespace Verbinding

namespace {

// A value bound as Qt's SQLite driver binds it (after AlsParameter).
bool IsNullWaarde(const QVariant& waarde)
{
    if (waarde.isNull())
        return true;
    switch (waarde.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(waarde.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(waarde.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime*>(waarde.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate*>(waarde.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime*>(waarde.constData())->isNull();
    default: return false;
    }
}

int Binden(sqlite3_stmt* stmt, int plaats, const QVariant& waarde)
{
    if (IsNullWaarde(waarde))
        return sqlite3_bind_null(stmt, plaats);
    QString tekst;
    switch (waarde.typeId()) {
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(waarde.constData());
        return sqlite3_bind_blob(stmt, plaats, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(stmt, plaats, waarde.toInt());
    case QMetaType::Double: return sqlite3_bind_double(stmt, plaats, waarde.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(stmt, plaats, waarde.toLongLong());
    case QMetaType::QDateTime: tekst = waarde.toDateTime().toString(Qt::ISODateWithMs); break;
    case QMetaType::QTime: tekst = waarde.toTime().toString(u"hh:mm:ss.zzz"); break;
    default: tekst = waarde.toString(); break;
    }
    return sqlite3_bind_text16(stmt, plaats, tekst.utf16(), int(tekst.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

QString Utf16(const void* tekst)
{
    return tekst ? QString(static_cast<const QChar*>(tekst)) : QString();
}

}  // namespace

namespace Verbinding {

Lezing::Lezing(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters)
    : verbinding_(db.connectionName()), driver_(db.driver()), sql_(sql), handle_(Handle(driver_))
{
    if (!handle_)
        throw DatabaseFout("Geen SQLite-verbinding.");
    if (BewaardeOpdrachten* bewaard = BewaardVoor(verbinding_, driver_)) {
        if (auto it = bewaard->lezingen.find(sql); it != bewaard->lezingen.end()) {
            stmt_ = it->second.stmt.release();
            kolommen_ = std::move(it->second.kolommen);
            herbereid_ = it->second.herbereid;
            bewaard->lezingen.erase(it);
        }
    }
    if (!stmt_) {
        const void* rest = nullptr;
        if (sqlite3_prepare16_v2(handle_, sql.utf16(), int((sql.size() + 1) * sizeof(QChar)), &stmt_, &rest)
            != SQLITE_OK)
            Fout("Unable to execute statement");
        if (!Utf16(rest).trimmed().isEmpty())
            Fout("Unable to execute multiple statements at a time");
        if (!stmt_) {
            throw DatabaseFout(QCoreApplication::translate("QSQLiteResult", "No query"));
        }
    }
    if (sqlite3_bind_parameter_count(stmt_) != parameters.size()) {
        sqlite3_finalize(std::exchange(stmt_, nullptr));
        throw DatabaseFout(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"));
    }
    for (int i = 0; i < parameters.size(); ++i) {
        if (Binden(stmt_, i + 1, AlsParameter(parameters.at(i))) != SQLITE_OK)
            Fout("Unable to bind parameters");
    }
    Stap();
    eerste_ = true;
}

Lezing::~Lezing()
{
    if (!stmt_)
        return;
    sqlite3_reset(stmt_);
    Statement stmt(stmt_);
    BewaardeOpdrachten* bewaard = BewaardVoor(verbinding_, driver_);
    if (!bewaard || bewaard->lezingen.contains(sql_))
        return;
    RuimteMaken(bewaard->lezingen);
    bewaard->lezingen.emplace(sql_, BewaardeLezing{std::move(stmt), std::move(kolommen_), herbereid_, ++bewaard->teller});
}

void Lezing::Fout(const char* omschrijving)
{
    // The engine's own text; the step's description only when the engine has none.
    QString tekst = QString::fromUtf8(sqlite3_errmsg(handle_));
    if (tekst.isEmpty())
        tekst = QCoreApplication::translate("QSQLiteResult", omschrijving);
    const int code = sqlite3_errcode(handle_);
    sqlite3_finalize(std::exchange(stmt_, nullptr));
    throw DatabaseFout(tekst, code);
}

bool Lezing::HeeftKolommen() const
{
    return sqlite3_column_count(stmt_) > 0;
}

std::shared_ptr<const Kolommen> Lezing::KolommenVanaf(int vanaf)
{
    // SQLite prepares a statement anew after a change to the tables' definitions: a "*" may then
    // stand for other columns.
    const int herbereid = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!kolommen_ || herbereid != herbereid_) {
        QStringList namen;
        for (int i = vanaf; i < sqlite3_column_count(stmt_); ++i)
            namen.append(Utf16(sqlite3_column_name16(stmt_, i)).remove(u'"'));
        kolommen_ = std::make_shared<const Kolommen>(std::move(namen));
        herbereid_ = herbereid;
    }
    return kolommen_;
}

bool Lezing::Stap()
{
    switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW: return rij_ = true;
    case SQLITE_DONE: return rij_ = false;
    default: Fout("Unable to fetch row");
    }
}

bool Lezing::Volgende()
{
    if (std::exchange(eerste_, false))
        return rij_;
    return rij_ && Stap();
}

namespace {

// The shared text of a small number written as "0" to "999" (a score stored as text): the rows of
// a match hold dozens of them, each a text of its own otherwise. Null for any other text.
const QString* KleinGetal(const char* tekst, int bytes)
{
    if (!tekst || bytes < 1 || bytes > 3 || (bytes > 1 && tekst[0] == '0'))
        return nullptr;
    int getal = 0;
    for (int i = 0; i < bytes; ++i) {
        if (tekst[i] < '0' || tekst[i] > '9')
            return nullptr;
        getal = getal * 10 + (tekst[i] - '0');
    }
    static const std::array<QString, 1000> teksten = [] {
        std::array<QString, 1000> alle;
        for (int i = 0; i < 1000; ++i)
            alle[i] = QString::number(i);
        return alle;
    }();
    return &teksten[getal];
}

// A column of the type SQLITE_TEXT. Plain ASCII, nearly every text, is taken over as it is; any
// other through SQLite's UTF-16.
QString TekstVan(sqlite3_stmt* stmt, int kolom)
{
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(stmt, kolom));
    const int bytes = sqlite3_column_bytes(stmt, kolom);
    if (const QString* getal = KleinGetal(tekst, bytes))
        return *getal;
    if (std::all_of(tekst, tekst + bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(tekst ? tekst : "", bytes);
    return QString(static_cast<const QChar*>(sqlite3_column_text16(stmt, kolom)),
                   sqlite3_column_bytes16(stmt, kolom) / qsizetype(sizeof(QChar)));
}

// The value as Qt's driver hands it over.
QVariant WaardeVan(sqlite3_stmt* stmt, int kolom)
{
    switch (sqlite3_column_type(stmt, kolom)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(stmt, kolom));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, kolom);
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, kolom)), sqlite3_column_bytes(stmt, kolom));
    default: return TekstVan(stmt, kolom);
    }
}

// Binds a text as UTF-8 kept in utf8 until the next run. Nearly every text is plain ASCII,
// which is its own UTF-8.
int Utf8Binden(sqlite3_stmt* stmt, int plaats, QStringView tekst, std::string& utf8)
{
    utf8.resize(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (c >= 0x80) {
            const QByteArray omgezet = tekst.toUtf8();
            utf8.assign(omgezet.constData(), omgezet.size());
            break;
        }
        utf8[i] = static_cast<char>(c);
    }
    return sqlite3_bind_text(stmt, plaats, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC);
}

}  // namespace

QVariant Lezing::Waarde(int kolom) const
{
    return WaardeVan(stmt_, kolom);
}

qint64 Lezing::LaatsteRijId() const
{
    return sqlite3_last_insert_rowid(handle_);
}

qint64 Lezing::AantalGewijzigd() const
{
    return sqlite3_changes64(handle_);
}

qint64 Schrijven(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters)
{
    // The engine counts the rows of the last INSERT, UPDATE or DELETE that ended on the connection;
    // a statement of another kind leaves that count as it was, and the connection's total with it.
    sqlite3* handle = Handle(db.driver());
    const qint64 voor = handle ? sqlite3_total_changes64(handle) : 0;
    Lezing lezing(db, sql, parameters);
    while (lezing.Volgende()) {
    }
    return sqlite3_total_changes64(handle) == voor ? 0 : sqlite3_changes64(handle);
}

int AantalBewaardeOpdrachten(const QString& verbindingsNaam)
{
    auto it = Bewaarplaats().find(verbindingsNaam);
    if (it == Bewaarplaats().end())
        return 0;
    const BewaardeOpdrachten& bewaard = it->second;
    return static_cast<int>(bewaard.opdrachten.size() + bewaard.lezingen.size() + bewaard.leesOpdrachten.size());
}

qint64 AantalWijzigingen(const QSqlDatabase& db)
{
    sqlite3* handle = Handle(db.driver());
    return handle ? sqlite3_total_changes64(handle) : -1;
}

HerhaaldeOpdracht::HerhaaldeOpdracht(const QSqlDatabase& db, const char* sql) : handle_(Handle(db.driver()))
{
    if (!handle_)
        throw DatabaseFout("Geen SQLite-verbinding.");
    if (sqlite3_prepare_v2(handle_, sql, -1, &stmt_, nullptr) != SQLITE_OK)
        Fout();
    teksten_.resize(sqlite3_bind_parameter_count(stmt_));
}

HerhaaldeOpdracht::~HerhaaldeOpdracht()
{
    sqlite3_finalize(stmt_);
}

void HerhaaldeOpdracht::Binden(int plaats, qint64 getal)
{
    if (sqlite3_bind_int64(stmt_, plaats, getal) != SQLITE_OK)
        Fout();
}

void HerhaaldeOpdracht::Binden(int plaats, QStringView tekst)
{
    if (plaats < 1 || plaats > static_cast<int>(teksten_.size()))
        throw DatabaseFout(QString("Parameter %1 bestaat niet.").arg(plaats));
    if (Utf8Binden(stmt_, plaats, tekst, teksten_[plaats - 1]) != SQLITE_OK)
        Fout();
}

bool HerhaaldeOpdracht::Stap()
{
    const int stap = sqlite3_step(stmt_);
    if (stap == SQLITE_ROW)
        return true;
    if (stap != SQLITE_DONE)
        Fout();
    return false;
}

void HerhaaldeOpdracht::Fout()
{
    const QString tekst = QString::fromUtf8(sqlite3_errmsg(handle_));
    const int code = sqlite3_errcode(handle_);
    sqlite3_reset(stmt_);
    throw DatabaseFout(tekst, code);
}

void HerhaaldeOpdracht::Uitvoeren()
{
    while (Stap()) {
    }
    sqlite3_reset(stmt_);
}

std::optional<qint64> HerhaaldeOpdracht::Eerste()
{
    std::optional<qint64> waarde;
    if (Stap())
        waarde = sqlite3_column_int64(stmt_, 0);
    sqlite3_reset(stmt_);
    return waarde;
}

void HerhaaldeOpdracht::ElkeRij(const std::function<void(qint64)>& verwerk)
{
    while (Stap())
        verwerk(sqlite3_column_int64(stmt_, 0));
    sqlite3_reset(stmt_);
}

namespace {

// The rest of a statement's text holds no statement of its own: SQLite finds only blanks,
// comments and semicolons in it.
bool Leeg(sqlite3* handle, const char* rest)
{
    sqlite3_stmt* stmt = nullptr;
    const int gelukt = sqlite3_prepare_v2(handle, rest, -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    return gelukt == SQLITE_OK && !stmt;
}

}  // namespace

struct LeesOpdracht::Kolom {
    QString veld;
    Veldwaarde::Soort soort;
};

LeesOpdracht::LeesOpdracht(const QSqlDatabase& db, const char* sql, const QString& tabel)
    : verbinding_(db.connectionName()), driver_(db.driver()), sql_(sql), tabel_(tabel), handle_(Handle(driver_))
{
    if (!handle_)
        throw DatabaseFout("Geen SQLite-verbinding.");
    if (BewaardeOpdrachten* bewaard = BewaardVoor(verbinding_, driver_)) {
        bewaakt_ = true;
        if (auto it = bewaard->leesOpdrachten.find(sql_); it != bewaard->leesOpdrachten.end()) {
            stmt_ = it->second.stmt.release();
            bewaard->leesOpdrachten.erase(it);
        }
    }
    if (!stmt_) {
        Leesbewaking bewaking(handle_, bewaakt_);
        const char* rest = nullptr;
        if (sqlite3_prepare_v2(handle_, sql, -1, &stmt_, &rest) != SQLITE_OK) {
            if (bewaking.geweigerd)
                Weigeren(Weigering(bewaking.geweigerd));
            Fout();
        }
        if (!stmt_)
            throw DatabaseFout(QCoreApplication::translate("QSQLiteResult", "No query"));
        // SQLite asks no leave for some statements that write (VACUUM); none of them is read-only
        // and returns rows, as a read is.
        if (!sqlite3_stmt_readonly(stmt_) || sqlite3_column_count(stmt_) == 0)
            Weigeren("Een leesopdracht mag niets schrijven: %1");
        // Only the first statement of the text would run: a second one is refused, whatever it
        // does. Preparing it under the authorizer applies nothing.
        if (!Leeg(handle_, rest))
            Weigeren("Een leesopdracht is één opdracht: %1");
    }
    teksten_.resize(sqlite3_bind_parameter_count(stmt_));
    for (int i = 0; i < sqlite3_column_count(stmt_); ++i) {
        const QString veld = QString::fromUtf8(sqlite3_column_name(stmt_, i));
        kolommen_.push_back(Kolom{veld, Veldwaarde::Soort(tabel_, veld)});
    }
}

LeesOpdracht::~LeesOpdracht()
{
    if (!stmt_)
        return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    Statement stmt(stmt_);
    BewaardeOpdrachten* bewaard = BewaardVoor(verbinding_, driver_);
    if (!bewaard || bewaard->leesOpdrachten.contains(sql_))
        return;
    RuimteMaken(bewaard->leesOpdrachten);
    bewaard->leesOpdrachten.emplace(sql_, BewaardeLeesOpdracht{std::move(stmt), ++bewaard->teller});
}

void LeesOpdracht::Weigeren(const char* tekst)
{
    sqlite3_finalize(std::exchange(stmt_, nullptr));
    throw DatabaseFout(QString::fromUtf8(tekst).arg(QString::fromStdString(sql_)));
}

void LeesOpdracht::Fout()
{
    const QString tekst = QString::fromUtf8(sqlite3_errmsg(handle_));
    const int code = sqlite3_errcode(handle_);
    if (stmt_)
        sqlite3_reset(stmt_);
    lopend_ = false;
    throw DatabaseFout(tekst, code);
}

void LeesOpdracht::Opnieuw()
{
    if (std::exchange(lopend_, false))
        sqlite3_reset(stmt_);
}

void LeesOpdracht::Binden(int plaats, qint64 getal)
{
    Opnieuw();
    if (sqlite3_bind_int64(stmt_, plaats, getal) != SQLITE_OK)
        Fout();
}

void LeesOpdracht::Binden(int plaats, QStringView tekst)
{
    Opnieuw();
    if (plaats < 1 || plaats > static_cast<int>(teksten_.size()))
        throw DatabaseFout(QString("Parameter %1 bestaat niet.").arg(plaats));
    if (Utf8Binden(stmt_, plaats, tekst, teksten_[plaats - 1]) != SQLITE_OK)
        Fout();
}

bool LeesOpdracht::Volgende()
{
    // SQLite prepares the statement anew after a change to the tables' definitions, and a
    // table-valued pragma function runs its pragma only now.
    Leesbewaking bewaking(handle_, bewaakt_);
    switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW: return lopend_ = true;
    case SQLITE_DONE:
        sqlite3_reset(stmt_);
        return lopend_ = false;
    default:
        if (bewaking.geweigerd)
            Weigeren(Weigering(bewaking.geweigerd));
        Fout();
    }
}

bool LeesOpdracht::IsNull(int kolom) const
{
    return sqlite3_column_type(stmt_, kolom) == SQLITE_NULL;
}

std::optional<int> LeesOpdracht::Geheel(int kolom) const
{
    // A whole number the field can hold, as nearly every one is, without a detour; anything else
    // as Veldwaarde has it.
    const Kolom& k = kolommen_.at(kolom);
    if (sqlite3_column_type(stmt_, kolom) == SQLITE_INTEGER) {
        const qint64 getal = sqlite3_column_int64(stmt_, kolom);
        if (getal >= k.soort.min && getal <= k.soort.max)
            return int(getal);
    }
    return Veldwaarde::Geheel(Waarde(kolom), tabel_, k.veld);
}

std::optional<double> LeesOpdracht::Getal(int kolom) const
{
    const Kolom& k = kolommen_.at(kolom);
    if (k.soort.geheel)
        return Geheel(kolom);
    const int type = sqlite3_column_type(stmt_, kolom);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const double getal = sqlite3_column_double(stmt_, kolom);
        if (!k.soort.single || std::abs(getal) <= std::numeric_limits<float>::max())
            return getal;
    }
    return Veldwaarde::Getal(Waarde(kolom), tabel_, k.veld);
}

QString LeesOpdracht::Tekst(int kolom) const
{
    switch (sqlite3_column_type(stmt_, kolom)) {
    case SQLITE_TEXT: return TekstVan(stmt_, kolom);
    case SQLITE_NULL: return QString();
    default: return WaardeVan(stmt_, kolom).toString();
    }
}

QVariant LeesOpdracht::Waarde(int kolom) const
{
    return WaardeVan(stmt_, kolom);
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

namespace {

bool InTransactie(const QSqlDatabase& db)
{
    sqlite3* handle = Handle(db.driver());
    return handle && !sqlite3_get_autocommit(handle);
}

void Direct(const QSqlDatabase& db, const char* sql)
{
    sqlite3* handle = Handle(db.driver());
    if (!handle)
        throw DatabaseFout("Geen SQLite-verbinding.");
    if (const int code = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
        throw DatabaseFout(QString::fromUtf8(sqlite3_errmsg(handle)), code);
}

}  // namespace

Transactie::Transactie(QSqlDatabase db) : db_(std::move(db))
{
    genest_ = InTransactie(db_);
    if (genest_)
        Direct(db_, "SAVEPOINT transactie");
    else if (!db_.transaction())
        throw DatabaseFout(db_.lastError());
}

Transactie::~Transactie()
{
    if (klaar_)
        return;
    if (!genest_) {
        db_.rollback();
        return;
    }
    try {
        Direct(db_, "ROLLBACK TO transactie");
        Direct(db_, "RELEASE transactie");
    } catch (const DatabaseFout&) {
        // The surrounding transaction ended with the failure; nothing of this one is left.
    }
}

void Transactie::Bevestigen()
{
    // Straight on SQLite: the driver's commit does not pass on the engine's result code, and a
    // commit that waited in vain for the readers of the file must read as Bezet().
    Direct(db_, genest_ ? "RELEASE transactie" : "COMMIT");
    klaar_ = true;
}

KortWachten::KortWachten(const QSqlDatabase& db, int milliseconden) : db_(db)
{
    sqlite3* handle = Handle(db_.driver());
    if (!handle)
        return;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA busy_timeout", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        voorheen_ = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    if (voorheen_ >= 0)
        sqlite3_busy_timeout(handle, milliseconden);
}

KortWachten::~KortWachten()
{
    if (sqlite3* handle = Handle(db_.driver()); handle && voorheen_ >= 0)
        sqlite3_busy_timeout(handle, voorheen_);
}

// Straight on SQLite: the driver's way prepares the BEGIN and COMMIT anew every time.
LeesTransactie::LeesTransactie(QSqlDatabase db) : db_(std::move(db))
{
    // Without a transaction the statements simply run each on their own.
    if (!db_.isOpen() || InTransactie(db_))
        return;
    try {
        Direct(db_, "BEGIN");
        open_ = true;
    } catch (const DatabaseFout&) {
    }
}

LeesTransactie::~LeesTransactie()
{
    if (!open_ || !InTransactie(db_))
        return;
    try {
        Direct(db_, "COMMIT");
    } catch (const DatabaseFout&) {
        db_.rollback();
    }
}
