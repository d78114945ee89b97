#include "platform/Getallen.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace Getallen {

namespace {

// The user's locale without group separators. Setting the options makes a copy of the locale's
// data; that copy is made once for each locale the user's is set to, and so is the check whether
// the locale writes whole numbers as QString::number does (ASCII digits and minus).
struct Taalgegevens {
    QLocale basis;
    QLocale taal;
    bool asciiGetallen = false;
};

void Instellen(Taalgegevens& gegevens, const QLocale& huidig)
{
    gegevens.basis = huidig;
    gegevens.taal = huidig;
    gegevens.taal.setNumberOptions(QLocale::OmitGroupSeparator);
    gegevens.asciiGetallen = huidig.zeroDigit() == u"0" && huidig.negativeSign() == u"-";
}

const Taalgegevens& Taal()
{
    thread_local Taalgegevens gegevens = [] {
        Taalgegevens eerste;
        Instellen(eerste, QLocale());
        return eerste;
    }();
    if (const QLocale huidig; huidig != gegevens.basis)
        Instellen(gegevens, huidig);
    return gegevens;
}

// A whole-numbered double as an int: beyond the int range the nearest end of it, NaN as 0.
int NaarInt(double geheel)
{
    if (std::isnan(geheel))
        return 0;
    if (geheel <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (geheel >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(geheel);
}

}  // namespace

QChar Decimaalteken()
{
    const QString teken = QLocale().decimalPoint();
    return teken.isEmpty() ? QChar('.') : teken.at(0);
}

namespace {

bool IsAsciiCijfer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The form of a number: an optional sign, digits and at most one decimal separator. The locale
// is asked for its separator only when the text holds something else than a sign and digits,
// which most number texts (scores, handicaps, member numbers) don't.
bool IsGetalVorm(QStringView t)
{
    std::optional<QChar> scheiding;
    int cijfers = 0;
    bool scheidingGezien = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (IsAsciiCijfer(c)) {
            ++cijfers;
            continue;
        }
        if ((c == u'-' || c == u'+') && i == 0)
            continue;
        if (!scheiding)
            scheiding = Decimaalteken();
        if (c != *scheiding || scheidingGezien)
            return false;
        scheidingGezien = true;
    }
    return cijfers > 0;
}

}  // namespace

bool IsGetal(const QString& tekst)
{
    return IsGetalVorm(QStringView(tekst).trimmed());
}

double TekstNaarGetal(const QString& tekst)
{
    QStringView getal = QStringView(tekst).trimmed();
    if (!IsGetalVorm(getal))
        return 0.0;
    if (getal.startsWith(u'+'))
        getal = getal.sliced(1);
    bool ok = false;
    double waarde = 0.0;
    const bool geheel = std::all_of(getal.begin(), getal.end(), [](QChar c) { return IsAsciiCijfer(c) || c == u'-'; });
    if (geheel && getal.size() <= 16) {
        // At most 15 digits: exact in a double, added up directly.
        const bool negatief = getal.startsWith(u'-');
        qint64 som = 0;
        for (const QChar c : negatief ? getal.sliced(1) : getal)
            som = som * 10 + (c.unicode() - u'0');
        return negatief ? -double(som) : double(som);
    }
    if (geheel) {
        waarde = QLocale::c().toDouble(getal, &ok);
    } else {
        QString t = getal.toString();
        t.replace(Decimaalteken(), QChar('.'));
        if (t.startsWith('.') || t.startsWith("-."))
            t.insert(t.indexOf('.'), '0');
        waarde = QLocale::c().toDouble(t, &ok);
    }
    return ok ? waarde : 0.0;
}

int AfrondenNaarInt(double waarde)
{
    // nearbyint uses the current rounding mode, which is round-half-to-even by default.
    return NaarInt(std::nearbyint(waarde));
}

int Floor(double waarde)
{
    return NaarInt(std::floor(waarde));
}

int DelenZonderRest(int deeltal, int deler)
{
    if (deler == 0)
        return 0;
    // The one quotient that does not fit: the lowest int divided by -1.
    if (deler == -1 && deeltal == std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    return deeltal / deler;
}

QString Tekst(int getal)
{
    // The counts, scores and points of the result grids, made once and shared by every copy.
    constexpr int Gedeeld = 1024;
    static const std::array<QString, Gedeeld> gedeeld = [] {
        std::array<QString, Gedeeld> teksten;
        for (int i = 0; i < Gedeeld; ++i)
            teksten[i] = QString::number(i);
        return teksten;
    }();
    return getal >= 0 && getal < Gedeeld ? gedeeld[getal] : QString::number(getal);
}

QString SingleTekst(float waarde)
{
    const Taalgegevens& taal = Taal();
    // A whole number of at most 7 digits is written in full by 'g' with 7 significant digits:
    // no exponent, no separator, only the locale's digits and minus. Negative zero keeps its sign
    // through the locale's own way.
    if (taal.asciiGetallen && std::abs(waarde) < 1e7f && waarde == std::trunc(waarde)
        && !(waarde == 0 && std::signbit(waarde)))
        return Tekst(static_cast<int>(waarde));
    return taal.taal.toString(static_cast<double>(waarde), 'g', 7);
}

QString TweeDecimalen(double waarde)
{
    return Taal().taal.toString(waarde, 'f', 2);
}

QString MetNullen(int getal, int breedte)
{
    return QString::number(getal).rightJustified(breedte, QChar('0'));
}

}  // namespace Getallen
