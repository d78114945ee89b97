#include "data/Recordset.h"

#include "data/Schema.h"
#include "data/Verbinding.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVarLengthArray>

#include <algorithm>

namespace {

const QString RijIdKolom = QStringLiteral("__rijid");

// The table a row is written back to: the first one after FROM, with its alias if any.
// Empty when the statement cannot be written back (DISTINCT, GROUP BY, UNION, a sub-select).
struct Basis {
    QString tabel;
    QString naamInStatement;
    QString metRijId;  // the statement with the row identity as its first column
};

Basis BasisTabelZoeken(const QString& sql)
{
    static const QRegularExpression select(R"(^\s*SELECT\s+(?!DISTINCT\b))",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nietTerug(R"(\b(GROUP\s+BY|UNION|DISTINCT)\b)",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression from(R"(\bFROM\s+([A-Za-z_]\w*)(?:\s+(?:AS\s+)?([A-Za-z_]\w*))?)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QStringList geenAlias{"WHERE", "ORDER", "GROUP", "INNER", "LEFT", "JOIN", "LIMIT", "ON", "CROSS"};
    if (!select.match(sql).hasMatch() || nietTerug.match(sql).hasMatch())
        return {};
    const QRegularExpressionMatch m = from.match(sql);
    if (!m.hasMatch())
        return {};
    Basis basis{m.captured(1), m.captured(1), QString()};
    const QString alias = m.captured(2);
    if (!alias.isEmpty() && !geenAlias.contains(alias.toUpper()))
        basis.naamInStatement = alias;
    static const QRegularExpression begin(R"(^\s*SELECT\s+)", QRegularExpression::CaseInsensitiveOption);
    basis.metRijId = sql;
    basis.metRijId.insert(begin.match(sql).capturedEnd(),
                          QString("%1.rowid AS %2, ").arg(basis.naamInStatement, RijIdKolom));
    return basis;
}

// The program runs a limited set of statement texts over and over; each is taken apart once.
Basis BasisTabel(const QString& sql)
{
    static QHash<QString, Basis> bekend;
    if (const auto it = bekend.constFind(sql); it != bekend.constEnd())
        return *it;
    if (bekend.size() >= 1024)
        bekend.clear();
    return *bekend.insert(sql, BasisTabelZoeken(sql));
}

// The digits of tekst[van, van + aantal), or -1 when one of them is no digit.
int Cijfers(QStringView tekst, int van, int aantal)
{
    int getal = 0;
    for (int i = van; i < van + aantal; ++i) {
        const QChar c = tekst.at(i);
        if (c < u'0' || c > u'9')
            return -1;
        getal = getal * 10 + (c.unicode() - u'0');
    }
    return getal;
}

// A date-time as the program stores it, "yyyy-MM-dd HH:mm:ss", read directly: Qt's parser of
// formats takes far longer than the rest of a row. Any other text, and a local time that does not
// exist as written (skipped by a clock change), takes the parser's way.
QDateTime DatumTijd(const QString& tekst)
{
    if (tekst.size() == 19 && tekst.at(4) == u'-' && tekst.at(7) == u'-' && tekst.at(10) == u' '
        && tekst.at(13) == u':' && tekst.at(16) == u':') {
        const int delen[] = {Cijfers(tekst, 0, 4),  Cijfers(tekst, 5, 2),  Cijfers(tekst, 8, 2),
                             Cijfers(tekst, 11, 2), Cijfers(tekst, 14, 2), Cijfers(tekst, 17, 2)};
        const QDate datum(delen[0], delen[1], delen[2]);
        const QTime tijd(delen[3], delen[4], delen[5]);
        if (std::ranges::none_of(delen, [](int deel) { return deel < 0; }) && datum.isValid() && tijd.isValid()) {
            const QDateTime gelezen(datum, tijd);
            if (gelezen.isValid() && gelezen.date() == datum && gelezen.time() == tijd)
                return gelezen;
        }
    }
    return QDateTime::fromString(tekst, "yyyy-MM-dd HH:mm:ss");
}

QVariant AlsWaarde(bool datumTijd, QVariant waarde)
{
    if (!datumTijd || waarde.isNull())
        return waarde;
    const QDateTime tijd = DatumTijd(waarde.toString());
    return tijd.isValid() ? QVariant(tijd) : waarde;
}

bool Gelijk(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
        bool okA = false;
        bool okB = false;
        const double getalA = a.toDouble(&okA);
        const double getalB = b.toDouble(&okB);
        if (okA && okB && a.typeId() != b.typeId())
            return getalA == getalB;
        return a.toString().toCaseFolded() == b.toString().toCaseFolded();
    }
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return a.toDouble() == b.toDouble();
}

}  // namespace

void Recordset::Openen(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters, bool bijwerkbaar)
{
    Sluiten();
    db_ = db;
    sql_ = sql;
    parameters_ = parameters;
    bijwerkbaar_ = bijwerkbaar;
    OpnieuwUitvoeren();
}

void Recordset::OpnieuwUitvoeren()
{
    open_ = false;
    rijen_.clear();
    kolommen_.reset();
    basisTabel_.clear();
    positie_ = 0;

    definitie_.reset();
    const Basis basis = bijwerkbaar_ ? BasisTabel(sql_) : Basis{};
    if (!basis.tabel.isEmpty()) {
        try {
            Inlezen(basis.metRijId, true);
            basisTabel_ = basis.tabel;
            return;
        } catch (const DatabaseFout&) {
            // Not a statement the row identity can be added to: read it as it stands.
        }
    }
    Inlezen(sql_, false);
}

void Recordset::Inlezen(const QString& sql, bool metRijId)
{
    Verbinding::Lezing lezing(db_, sql, parameters_);
    if (!lezing.HeeftKolommen())
        return;

    const int eerste = metRijId ? 1 : 0;
    kolommen_ = lezing.KolommenVanaf(eerste);
    const int aantal = kolommen_->Aantal();
    // Which columns hold a date-time, asked once for all rows.
    QVarLengthArray<int, 8> datumTijd;
    for (int i = 0; i < aantal; ++i) {
        if (kolommen_->IsDatumTijd(i))
            datumTijd.append(i);
    }
    while (lezing.Volgende()) {
        Rij rij;
        rij.waarden.reserve(aantal);
        for (int i = 0; i < aantal; ++i)
            rij.waarden.append(lezing.Waarde(i + eerste));
        for (const int i : datumTijd)
            rij.waarden[i] = AlsWaarde(true, std::move(rij.waarden[i]));
        if (metRijId)
            rij.rijId = lezing.Waarde(0).toLongLong();
        rij.origineel = rij.waarden;
        rij.gewijzigd.fill(false, aantal);
        rijen_.append(std::move(rij));
    }
    open_ = true;
}

void Recordset::VoorToevoegenOpenen(const QSqlDatabase& db, const QString& tabel)
{
    Sluiten();
    db_ = db;
    sql_ = "SELECT * FROM " + tabel;
    parameters_.clear();
    bijwerkbaar_ = true;
    basisTabel_.clear();
    definitie_ = Verbinding::Tabel(db_, tabel);
    kolommen_ = definitie_->kolommen;
    basisTabel_ = tabel;
    open_ = true;
}

void Recordset::Sluiten()
{
    open_ = false;
    rijen_.clear();
    kolommen_.reset();
    positie_ = 0;
}

const QStringList& Recordset::Kolommen() const
{
    static const QStringList geen;
    return kolommen_ ? kolommen_->Namen() : geen;
}

void Recordset::NaarEerste() { positie_ = 0; }
void Recordset::NaarLaatste() { positie_ = rijen_.isEmpty() ? 0 : rijen_.size() - 1; }
void Recordset::NaarVolgende() { positie_ = std::min(positie_ + 1, rijen_.size()); }
void Recordset::NaarVorige() { positie_ = std::max<qsizetype>(positie_ - 1, -1); }

int Recordset::Positie() const
{
    return IsBOF() || IsEOF() ? 0 : static_cast<int>(positie_ + 1);
}

void Recordset::ZetPositie(int positie)
{
    positie_ = std::clamp<qsizetype>(positie - 1, -1, rijen_.size());
}

bool Recordset::Zoeken(const QString& veld, const QVariant& waarde)
{
    const int kolom = KolomOfFout(veld);
    for (positie_ = std::max<qsizetype>(positie_, 0); positie_ < rijen_.size(); ++positie_) {
        if (Gelijk(rijen_.at(positie_).waarden.at(kolom), waarde))
            return true;
    }
    return false;
}

int Recordset::Kolom(const QString& veld) const
{
    return kolommen_ ? kolommen_->Index(veld) : -1;
}

int Recordset::KolomOfFout(const QString& veld) const
{
    const int kolom = Kolom(veld);
    if (kolom < 0)
        throw DatabaseFout(QString("Veld '%1' komt niet voor in deze gegevens.").arg(veld));
    return kolom;
}

Recordset::Rij& Recordset::HuidigeRij()
{
    if (IsBOF() || IsEOF())
        throw DatabaseFout("Er is geen huidige rij.");
    return rijen_[positie_];
}

const Recordset::Rij& Recordset::HuidigeRij() const
{
    if (IsBOF() || IsEOF())
        throw DatabaseFout("Er is geen huidige rij.");
    return rijen_.at(positie_);
}

const QVariant& Recordset::Veld(const QString& veld) const
{
    return HuidigeRij().waarden.at(KolomOfFout(veld));
}

const QVariant& Recordset::Veld(int kolom) const
{
    const Rij& rij = HuidigeRij();
    if (kolom < 0 || kolom >= rij.waarden.size())
        throw DatabaseFout(QString("Veld %1 komt niet voor in deze gegevens.").arg(kolom));
    return rij.waarden.at(kolom);
}

void Recordset::ZetVeld(const QString& veld, const QVariant& waarde)
{
    const int kolom = KolomOfFout(veld);
    Rij& rij = HuidigeRij();
    rij.waarden[kolom] = waarde;
    rij.gewijzigd[kolom] = true;
    if (rij.staat == Staat::Ongewijzigd)
        rij.staat = Staat::Gewijzigd;
}

void Recordset::Toevoegen()
{
    if (basisTabel_.isEmpty())
        throw DatabaseFout("Aan deze gegevens kunnen geen rijen worden toegevoegd.");
    const int aantal = kolommen_ ? kolommen_->Aantal() : 0;
    Rij rij;
    rij.waarden.resize(aantal);
    rij.origineel = rij.waarden;
    rij.gewijzigd.fill(false, aantal);
    rij.staat = Staat::Nieuw;
    vorigePositie_ = positie_;
    rijen_.append(std::move(rij));
    positie_ = rijen_.size() - 1;
}

void Recordset::Bijwerken()
{
    Schrijven(HuidigeRij());
}

void Recordset::AllesBijwerken()
{
    for (Rij& rij : rijen_)
        Schrijven(rij);
}

void Recordset::Annuleren()
{
    Rij& rij = HuidigeRij();
    if (rij.staat == Staat::Nieuw) {
        rijen_.remove(positie_);
        positie_ = std::min(vorigePositie_, rijen_.size());
        return;
    }
    rij.waarden = rij.origineel;
    rij.gewijzigd.fill(false);
    rij.staat = Staat::Ongewijzigd;
}

void Recordset::Schrijven(Rij& rij)
{
    if (rij.staat == Staat::Ongewijzigd)
        return;
    if (basisTabel_.isEmpty())
        throw DatabaseFout("Deze gegevens kunnen niet worden bijgewerkt.");

    const QStringList& kolommen = Kolommen();
    QStringList velden;
    QVariantList waarden;
    for (int i = 0; i < kolommen.size(); ++i) {
        if (rij.gewijzigd.at(i)) {
            velden.append(kolommen.at(i));
            waarden.append(rij.waarden.at(i));
        }
    }

    // A write stands for exactly one row. One that changes none (the row is gone, or a trigger
    // dropped it) or several (a table with a column of its own named rowid) is undone and stops
    // the action with a message; the row stays pending as it was.
    Transactie schrijven(db_);
    qint64 rijId = rij.rijId;
    if (rij.staat == Staat::Nieuw) {
        const QString sql = velden.isEmpty()
                                ? QString("INSERT INTO %1 DEFAULT VALUES").arg(basisTabel_)
                                : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(basisTabel_, velden.join(", "),
                                           QStringList(velden.size(), "?").join(", "));
        const Verbinding::Lezing toevoegen(db_, sql, waarden);
        rijId = toevoegen.LaatsteRijId();
        if (toevoegen.AantalGewijzigd() != 1)
            throw DatabaseFout(QString("De nieuwe rij is niet aan de tabel %1 toegevoegd. Er is niets opgeslagen.")
                                   .arg(basisTabel_));
    } else {
        QStringList toewijzingen;
        for (const QString& v : velden)
            toewijzingen.append(v + " = ?");
        waarden.append(rij.rijId);
        const QString sql = QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(basisTabel_, toewijzingen.join(", "));
        const qint64 aantal = Verbinding::Schrijven(db_, sql, waarden);
        if (aantal == 0)
            throw DatabaseFout(QString("De rij van de tabel %1 die bijgewerkt moest worden, is niet gevonden. "
                                       "Er is niets opgeslagen.")
                                   .arg(basisTabel_));
        if (aantal != 1)
            throw DatabaseFout(QString("Het bijwerken van één rij van de tabel %1 zou %2 rijen wijzigen. "
                                       "Er is niets opgeslagen.")
                                   .arg(basisTabel_)
                                   .arg(aantal));
    }
    schrijven.Bevestigen();
    if (rij.staat == Staat::Nieuw) {
        rij.rijId = rijId;
        TerugLezen(rij);
    }
    rij.origineel = rij.waarden;
    rij.gewijzigd.fill(false);
    rij.staat = Staat::Ongewijzigd;
}

// What the database filled in itself for the fields the new row did not set: the row's own number
// is known from the insert, and a field of the table without a default holds Null (as a null text,
// as the driver reads it). Only a default, or a field the table does not define as it is named
// here, is read back from the new row.
void Recordset::TerugLezen(Rij& rij)
{
    if (!rij.gewijzigd.contains(false))
        return;
    try {
        if (!definitie_)
            definitie_ = Verbinding::Tabel(db_, basisTabel_);
    } catch (const DatabaseFout&) {
        // The table's definition cannot be read: read the row itself.
    }
    if (definitie_) {
        bool terugLezen = false;
        QVector<QVariant> waarden = rij.waarden;
        for (int i = 0; i < kolommen_->Aantal() && !terugLezen; ++i) {
            if (rij.gewijzigd.at(i))
                continue;
            const int j = definitie_->kolommen->Index(kolommen_->Namen().at(i));
            if (j < 0 || definitie_->standaardwaarde.at(j))
                terugLezen = true;
            else if (j == definitie_->rijNummerKolom)
                waarden[i] = rij.rijId;
            else
                waarden[i] = QVariant(QMetaType::fromType<QString>());
        }
        if (!terugLezen) {
            rij.waarden = std::move(waarden);
            return;
        }
    }
    try {
        Verbinding::Opdracht terug(db_, QString("SELECT * FROM %1 WHERE rowid = ?").arg(basisTabel_), {rij.rijId});
        QSqlQuery& query = terug.Query();
        if (!query.next())
            return;
        const QSqlRecord record = query.record();
        for (int i = 0; i < kolommen_->Aantal(); ++i) {
            if (rij.gewijzigd.at(i))
                continue;
            const int j = record.indexOf(kolommen_->Namen().at(i));
            if (j >= 0)
                rij.waarden[i] = AlsWaarde(kolommen_->IsDatumTijd(i), query.value(j));
        }
    } catch (const DatabaseFout&) {
        // The row is written; fields that cannot be read back keep what the row holds.
    }
}
