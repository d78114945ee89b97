/*
 * Input rules for edit fields. The key filters take a typed character code, with the current text
 * where it matters, and return the code to accept, sometimes changed, or 0 to drop the key;
 * backspace passes the numeric filters. Besides these, a number text is rewritten in its
 * single-precision form, a text is read as a time, a date and time or a date, and the first free
 * number is found.
 */
#include "admin/Invoerregels.h"

#include "platform/Getallen.h"

#include <QLocale>
#include <QSet>

namespace Invoerregels {

namespace {

constexpr int Backspace = 8;

bool IsCijfer(int keyAscii)
{
    return keyAscii >= '0' && keyAscii <= '9';
}

}  // namespace

// A maxLengte of 0 or less sets no limit; with 3 and the text 123, a fourth digit is dropped.
int Cijfers(int keyAscii, const QString& tekst, int maxLengte)
{
    if (keyAscii == Backspace)
        return keyAscii;
    if (!IsCijfer(keyAscii) || (maxLengte > 0 && tekst.size() >= maxLengte))
        return 0;
    return keyAscii;
}

// Either separator key becomes the locale's decimal sign, and a second one is dropped; if that
// sign is neither, the key passes as typed.
int Punten(int keyAscii, const QString& tekst)
{
    if (keyAscii == Backspace || IsCijfer(keyAscii))
        return keyAscii;
    if (keyAscii != '.' && keyAscii != ',')
        return 0;
    const QChar scheiding = Getallen::Decimaalteken();
    if (scheiding != '.' && scheiding != ',')
        return keyAscii;
    return tekst.contains(scheiding) ? 0 : scheiding.unicode();
}

int Compensatie(int keyAscii, const QString& tekst)
{
    if (keyAscii == Backspace)
        return keyAscii;
    // Once the text is longer than 3 characters, only backspace passes.
    if (tekst.size() > 3)
        return 0;
    if (keyAscii == '-')
        return tekst.contains('-') ? 0 : keyAscii;
    return IsCijfer(keyAscii) ? keyAscii : 0;
}

int Geslacht(int keyAscii)
{
    if (keyAscii == 'm' || keyAscii == 'M')
        return 'M';
    if (keyAscii == 'v' || keyAscii == 'V')
        return 'V';
    return 0;
}

QString Normaliseren(const QString& tekst)
{
    if (!Getallen::IsGetal(tekst))
        return tekst;
    return Getallen::SingleTekst(static_cast<float>(Getallen::TekstNaarGetal(tekst)));
}

std::optional<QDateTime> DatumOfTijd(const QString& tekst)
{
    const QLocale taal;
    const QDate dagNul(1899, 12, 30);
    // Times are tried first and put on 30-12-1899; then date with time; then a date alone, at
    // midnight.
    for (const QString& formaat : {taal.timeFormat(QLocale::ShortFormat), taal.timeFormat(QLocale::LongFormat),
                                   QStringLiteral("H:mm"), QStringLiteral("H:mm:ss"), QStringLiteral("H.mm")}) {
        const QTime tijd = QTime::fromString(tekst, formaat);
        if (tijd.isValid())
            return QDateTime(dagNul, tijd);
    }
    for (const QString& formaat : {taal.dateTimeFormat(QLocale::ShortFormat), QStringLiteral("d-M-yyyy H:mm"),
                                   QStringLiteral("d-M-yyyy H:mm:ss")}) {
        const QDateTime moment = taal.toDateTime(tekst, formaat);
        if (moment.isValid())
            return moment;
    }
    for (const QString& formaat : {taal.dateFormat(QLocale::ShortFormat), taal.dateFormat(QLocale::LongFormat),
                                   QStringLiteral("d-M-yyyy"), QStringLiteral("d-M-yy")}) {
        const QDate datum = taal.toDate(tekst, formaat);
        if (datum.isValid())
            return QDateTime(datum, QTime(0, 0));
    }
    return std::nullopt;
}

int EersteVrijNummer(const QList<int>& bezet, int hoogste)
{
    const QSet<int> genomen(bezet.begin(), bezet.end());
    for (int nummer = 1; nummer <= hoogste; ++nummer) {
        if (!genomen.contains(nummer))
            return nummer;
    }
    // 0 when 1 to hoogste are all taken, or when hoogste is below 1.
    return 0;
}

}  // namespace Invoerregels
