/*
 * Builds the byte fields of fixed-width records. Text is mapped one byte per code point, numbers
 * are padded and cut to the width, and Zetten writes a field over a record in place.
 */
#include "lanes/VasteVelden.h"

#include "platform/TekstBestand.h"

#include <QChar>
#include <QList>
#include <cstdlib>

namespace VasteVelden {

QByteArray Tekst(const QString& tekst)
{
    QByteArray bytes;
    bytes.reserve(tekst.size());
    // By code point, so a character outside the basic plane is one "?", not two.
    for (const char32_t teken : tekst.toUcs4()) {
        // Braces and control characters become a blank before any encoding takes place.
        if (teken == U'{' || teken == U'}' || TekstBestand::IsStuurteken(teken))
            bytes.append(' ');
        else if (QChar::requiresSurrogates(teken))
            bytes.append('?');
        else
            bytes.append(TekstBestand::NaarWindows1252(QString(QChar(char16_t(teken)))));
    }
    return bytes;
}

QByteArray Links(const QString& tekst, int breedte)
{
    return Tekst(tekst).leftJustified(breedte, ' ', true);
}

QByteArray Rechts(qint64 getal, int breedte)
{
    // right(breedte) cuts a number wider than the field: 12345 in width 3 becomes "345", and a
    // minus sign counts as a character.
    return QByteArray::number(getal).rightJustified(breedte, ' ').right(breedte);
}

QByteArray Nullen(qint64 getal, int breedte)
{
    // The sign is dropped: -7 in 3 digits gives "007".
    const QByteArray cijfers = QByteArray::number(std::llabs(getal)).rightJustified(breedte, '0');
    return cijfers.right(breedte);
}

QByteArray Blanco(int lengte)
{
    return QByteArray(lengte, ' ');
}

void Zetten(QByteArray& record, int positie, const QByteArray& veld)
{
    // Position 1 is the first byte. While the field fits inside the record, the record keeps its
    // length.
    record.replace(positie - 1, veld.size(), veld);
}

}  // namespace VasteVelden
