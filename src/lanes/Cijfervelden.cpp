#include "lanes/Cijfervelden.h"

namespace Cijfervelden {

std::optional<int> Getal(const QByteArray& record, int positie, int breedte)
{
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
    QList<QByteArray> regels = inhoud.split('\n');
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    for (QByteArray& regel : regels) {
        if (regel.endsWith('\r'))
            regel.chop(1);
    }
    return regels;
}

}  // namespace Cijfervelden
