/*
 * Turns a value read from the database into an int or a double, checked against the type its field
 * is declared with in Schema. Soort looks that type up through Schema::ZoekVeld. Lezen brings the
 * value to an exact whole number or a finite double, and AlsGeheel fits it into the field's range.
 * The public Geheel and Getal give nullopt for Null or empty text and throw OngeldigeWaarde for
 * any other value that does not fit. The Recordset overloads, the member-number helpers and
 * Nummerveld build on these.
 */
#include "data/Veldwaarde.h"

#include "data/BaanTeam.h"
#include "data/Recordset.h"
#include "data/Schema.h"

#include <cmath>
#include <limits>

OngeldigeWaarde::OngeldigeWaarde(const QVariant& waarde, const QString& veld, const QString& tabel)
    : DatabaseFout(QString("De waarde %1 in het veld %2 van tabel %3 is ongeldig.").arg(waarde.toString(), veld, tabel))
{
}

namespace Veldwaarde {

namespace {

// A text of blanks is not empty: it goes on to be read and fails as no number.
bool IsLeeg(const QVariant& waarde)
{
    return waarde.isNull() || (waarde.typeId() == QMetaType::QString && waarde.toString().isEmpty());
}

// The stored value as the engine holds it: a whole number exactly, anything else as double.
struct Gelezen {
    bool geheel = false;
    qint64 getal = 0;
    double reeel = 0;
};

// For example, Bool true becomes whole 1, "12" becomes whole 12, and "12.5" becomes the double
// 12.5. A ULongLong above the qint64 maximum, a NaN or infinity, or any other type such as a
// QByteArray gives nullopt.
std::optional<Gelezen> Lezen(const QVariant& waarde)
{
    bool ok = false;
    switch (waarde.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return Gelezen{true, waarde.toLongLong(), 0};
    case QMetaType::ULongLong: {
        const qulonglong getal = waarde.toULongLong();
        if (getal > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return Gelezen{true, qint64(getal), 0};
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double reeel = waarde.toDouble();
        return std::isfinite(reeel) ? std::optional(Gelezen{false, 0, reeel}) : std::nullopt;
    }
    case QMetaType::QString: {
        // A number stored as text, written as the engine writes numbers.
        const QString tekst = waarde.toString();
        // The text is parsed as a whole number first, so a long integer text keeps every digit
        // instead of being rounded through double.
        if (const qint64 getal = tekst.toLongLong(&ok); ok)
            return Gelezen{true, getal, 0};
        const double reeel = tekst.toDouble(&ok);
        if (ok && std::isfinite(reeel))
            return Gelezen{false, 0, reeel};
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

// nullopt here always means the value does not fit, never that it is empty, because every caller
// checks IsLeeg first.
std::optional<int> AlsGeheel(const QVariant& waarde, const Soort& soort)
{
    // A whole number, as nearly every stored one is, without a detour.
    if (waarde.typeId() == QMetaType::LongLong) {
        const qint64 getal = waarde.toLongLong();
        return getal >= soort.min && getal <= soort.max ? std::optional(int(getal)) : std::nullopt;
    }
    const std::optional<Gelezen> gelezen = Lezen(waarde);
    if (!gelezen)
        return std::nullopt;
    const qint64 min = soort.min;
    const qint64 max = soort.max;
    if (gelezen->geheel)
        return gelezen->getal >= min && gelezen->getal <= max ? std::optional(int(gelezen->getal)) : std::nullopt;
    const double reeel = gelezen->reeel;
    // For example, in an Int16 field 3.0 gives 3, while 3.5 (a fraction) and 40000.0 (above 32767)
    // are rejected.
    if (reeel != std::trunc(reeel) || reeel < double(min) || reeel > double(max))
        return std::nullopt;
    return int(reeel);
}

}  // namespace

// An unknown table or field is taken as Double, so geheel and single stay false. Int16 gives
// -32768 to 32767, and every other type, Teller and unknown included, gives the 32-bit range.
Soort::Soort(const QString& tabel_, const QString& veld_) : tabel(tabel_), veld(veld_)
{
    const Schema::Veld* gevonden = Schema::ZoekVeld(tabel_, veld_);
    const Schema::Type type = gevonden ? gevonden->type : Schema::Type::Double;
    geheel = type == Schema::Type::Int16 || type == Schema::Type::Int32 || type == Schema::Type::Teller;
    single = type == Schema::Type::Single;
    // A field that holds no whole number still holds one of 32 bits where a whole number is asked.
    const bool zestien = type == Schema::Type::Int16;
    min = zestien ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min();
    max = zestien ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
}

std::optional<int> Geheel(const QVariant& waarde, const QString& tabel, const QString& veld)
{
    // A field without a value needs no look-up of its type.
    if (IsLeeg(waarde))
        return std::nullopt;
    // The QString overloads build a Soort, and with it a lookup, on every call. The Soort
    // overloads serve many values of one column.
    return Geheel(waarde, Soort(tabel, veld));
}

std::optional<double> Getal(const QVariant& waarde, const QString& tabel, const QString& veld)
{
    if (IsLeeg(waarde))
        return std::nullopt;
    return Getal(waarde, Soort(tabel, veld));
}

std::optional<int> Geheel(const QVariant& waarde, const Soort& soort)
{
    // Checked again because this overload is also called directly.
    if (IsLeeg(waarde))
        return std::nullopt;
    const std::optional<int> geheel = AlsGeheel(waarde, soort);
    if (!geheel)
        throw OngeldigeWaarde(waarde, soort.veld, soort.tabel);
    return geheel;
}

std::optional<double> Getal(const QVariant& waarde, const Soort& soort)
{
    if (IsLeeg(waarde))
        return std::nullopt;
    // In a whole-number field a fraction throws rather than coming back as a double. For example,
    // 2.5 in an Int16 field throws.
    if (soort.geheel)
        return Geheel(waarde, soort);
    const std::optional<Gelezen> gelezen = Lezen(waarde);
    if (!gelezen)
        throw OngeldigeWaarde(waarde, soort.veld, soort.tabel);
    const double getal = gelezen->geheel ? double(gelezen->getal) : gelezen->reeel;
    // Only a magnitude beyond the float range throws. A smaller value passes even though it loses
    // precision as a float.
    if (soort.single && std::abs(getal) > std::numeric_limits<float>::max())
        throw OngeldigeWaarde(waarde, soort.veld, soort.tabel);
    return getal;
}

int Geheel(const Recordset& rs, const QString& tabel, const QString& veld, int leeg)
{
    // Null or empty text gives leeg, while a value that does not fit still throws.
    return Geheel(rs.Veld(veld), tabel, veld).value_or(leeg);
}

double Getal(const Recordset& rs, const QString& tabel, const QString& veld, double leeg)
{
    return Getal(rs.Veld(veld), tabel, veld).value_or(leeg);
}

float Single(const Recordset& rs, const QString& tabel, const QString& veld)
{
    // A field without a number gives 0.0f through Getal's default.
    return float(Getal(rs, tabel, veld));
}

int Aantal(const Recordset& rs, const QString& tabel, const QString& veld)
{
    // An empty field gives 0 and passes, while -1 throws.
    const int aantal = Geheel(rs, tabel, veld);
    if (aantal < 0)
        throw OngeldigeWaarde(rs.Veld(veld), veld, tabel);
    return aantal;
}

namespace {

// Throws for anything outside 1 to 99999, including 0.
int BinnenSpelerNummers(int nummer, const QVariant& waarde, const QString& tabel, const QString& veld)
{
    if (nummer < 1 || nummer > HoogsteSpelerNummer)
        throw OngeldigeWaarde(waarde, veld, tabel);
    return nummer;
}

}  // namespace

int SpelerNummer(const QVariant& waarde, const QString& tabel, const QString& veld)
{
    // An empty field becomes 0, which fails the range, so here a member number has to be present.
    return BinnenSpelerNummers(Geheel(waarde, tabel, veld).value_or(0), waarde, tabel, veld);
}

int RoosterSlot(const QVariant& waarde, const QString& tabel, const QString& veld)
{
    const int nummer = Geheel(waarde, tabel, veld).value_or(0);
    // Both 0 and an empty field give 0, while 100000 or -5 throws.
    return nummer == 0 ? 0 : BinnenSpelerNummers(nummer, waarde, tabel, veld);
}

int RoosterSlot(const Recordset& rs, const QString& tabel, const QString& veld)
{
    return RoosterSlot(rs.Veld(veld), tabel, veld);
}

// The ranges are leagues 0 to 999, teams 0 to BaanTeam::MaxTeamNummer, and members 1 to 99999.
const Nummerveld LeagueNummers{"Leagues", "LeagueNummer", 0, 999};
const Nummerveld TeamNummers{"Teams", "TeamNummer", 0, BaanTeam::MaxTeamNummer};
const Nummerveld SpelerNummers{"Spelers", "SpelerNummer", 1, HoogsteSpelerNummer};

int Nummerveld::Cijfers() const
{
    // Counts the characters of hoogste. For example, 999 gives 3 and 99999 gives 5.
    return int(QString::number(hoogste).size());
}

std::optional<int> Nummerveld::Lezen(const QVariant& waarde) const
{
    // Null or empty text passes through as nullopt without a range check. A value the field's type
    // cannot hold already throws inside Geheel.
    const std::optional<int> nummer = Geheel(waarde, tabel, veld);
    if (nummer && (*nummer < laagste || *nummer > hoogste))
        throw OngeldigeWaarde(waarde, veld, tabel);
    return nummer;
}

QString GeheelTekst(const Recordset& rs, const QString& tabel, const QString& veld)
{
    const std::optional<int> waarde = Geheel(rs.Veld(veld), tabel, veld);
    return waarde ? QString::number(*waarde) : QString();
}

bool IsGeheel(const QVariant& waarde, const QString& tabel, const QString& veld)
{
    // Does not throw, because AlsGeheel reports a value that does not fit as nullopt. Null or
    // empty text gives false.
    return !IsLeeg(waarde) && AlsGeheel(waarde, Soort(tabel, veld)).has_value();
}

bool IsGeheel(const QVariant& waarde, const Soort& soort)
{
    return !IsLeeg(waarde) && AlsGeheel(waarde, soort).has_value();
}

}  // namespace Veldwaarde
