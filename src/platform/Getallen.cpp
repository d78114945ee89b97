#include "platform/Getallen.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Getallen {

namespace {

QLocale Taal()
{
    QLocale taal;
    taal.setNumberOptions(QLocale::OmitGroupSeparator);
    return taal;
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

bool IsGetal(const QString& tekst)
{
    const QString t = tekst.trimmed();
    const QChar scheiding = Decimaalteken();
    int cijfers = 0;
    bool scheidingGezien = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            ++cijfers;
        } else if (c == scheiding && !scheidingGezien) {
            scheidingGezien = true;
        } else if ((c == '-' || c == '+') && i == 0) {
            continue;
        } else {
            return false;
        }
    }
    return cijfers > 0;
}

double TekstNaarGetal(const QString& tekst)
{
    if (!IsGetal(tekst))
        return 0.0;
    QString t = tekst.trimmed();
    if (t.startsWith('+'))
        t.remove(0, 1);
    t.replace(Decimaalteken(), QChar('.'));
    if (t.startsWith('.') || t.startsWith("-."))
        t.insert(t.indexOf('.'), '0');
    bool ok = false;
    const double waarde = QLocale::c().toDouble(t, &ok);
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

QString SingleTekst(float waarde)
{
    return Taal().toString(static_cast<double>(waarde), 'g', 7);
}

QString TweeDecimalen(double waarde)
{
    return Taal().toString(waarde, 'f', 2);
}

QString MetNullen(int getal, int breedte)
{
    return QString::number(getal).rightJustified(breedte, QChar('0'));
}

}  // namespace Getallen
