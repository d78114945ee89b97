/*
 * Parses fixed-width digit fields, shows bytes as printable text and splits file contents into
 * lines, each by a plain byte scan with no encoding step.
 */
#include "lanes/Cijfervelden.h"

namespace Cijfervelden {

std::optional<int> Getal(const QByteArray& record, int positie, int breedte)
{
    // The width cap of 9 keeps the value below 10^9, so it cannot overflow an int; positie 3 with
    // breedte 2 reads the bytes at indexes 2 and 3.
    if (positie < 1 || breedte < 1 || breedte > 9 || record.size() < positie - 1 + breedte)
        return std::nullopt;
    int waarde = 0;
    for (int i = positie - 1; i < positie - 1 + breedte; ++i) {
        const char teken = record.at(i);
        if (teken < '0' || teken > '9')
            return std::nullopt;
        waarde = waarde * 10 + (teken - '0');
    }
    return waarde;
}

QString Leesbaar(const QByteArray& bytes)
{
    QString tekst;
    tekst.reserve(bytes.size());
    for (const char teken : bytes)
        tekst += (teken >= 0x20 && teken < 0x7f) ? QChar(teken) : QChar('?');
    return tekst;
}

QList<QByteArray> Regels(const QByteArray& inhoud)
{
    QList<QByteArray> regels;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < inhoud.size(); ++i) {
        if (inhoud.at(i) != '\r' && inhoud.at(i) != '\n')
            continue;
        regels.append(inhoud.mid(begin, i - begin));
        // A CR directly followed by LF ends one line, not two: for "a\r\nb" the LF is skipped and
        // the next line begins at "b".
        if (inhoud.at(i) == '\r' && i + 1 < inhoud.size() && inhoud.at(i + 1) == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < inhoud.size())
        regels.append(inhoud.mid(begin));
    return regels;
}

}  // namespace Cijfervelden
