#include "platform/CsvLezer.h"

#include "platform/TekstBestand.h"

#include <QFile>
#include <QStringDecoder>

namespace CsvLezer {

namespace {

// Text files hold no control characters other than tab, line breaks, form feed and the
// end-of-file mark that old programs write.
bool IsTekst(const QByteArray& bytes)
{
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A)
            return false;
    }
    return true;
}

// At a line break (CR LF, LF or a lone CR): its length; 0 elsewhere.
qsizetype RegelEinde(const QString& tekst, qsizetype positie)
{
    const QChar c = tekst.at(positie);
    if (c == '\n')
        return 1;
    if (c != '\r')
        return 0;
    return positie + 1 < tekst.size() && tekst.at(positie + 1) == '\n' ? 2 : 1;
}

Bestand ZonderAanhalingstekens(const QString& tekst)
{
    Bestand bestand;
    qsizetype begin = 0;
    int regel = 1;
    for (qsizetype positie = 0; positie <= tekst.size(); ++positie) {
        const qsizetype einde = positie < tekst.size() ? RegelEinde(tekst, positie) : 1;
        if (einde == 0)
            continue;
        const QString inhoud = tekst.mid(begin, positie - begin);
        if (!inhoud.trimmed().isEmpty())
            bestand.records.append({regel, inhoud.split(',')});
        ++regel;
        positie += einde - 1;
        begin = positie + 1;
    }
    return bestand;
}

Bestand MetAanhalingstekens(const QString& tekst)
{
    Bestand bestand;
    const qsizetype lengte = tekst.size();
    qsizetype positie = 0;
    int regel = 1;
    while (positie < lengte) {
        Record record{regel, {}};
        QString veld;
        bool leeg = true;
        bool tussenAanhalingstekens = false;
        bool veldBegin = true;
        while (positie < lengte) {
            const QChar c = tekst.at(positie);
            const qsizetype einde = RegelEinde(tekst, positie);
            if (tussenAanhalingstekens) {
                if (c != '"') {
                    veld.append(tekst.mid(positie, std::max<qsizetype>(einde, 1)));
                    regel += einde > 0 ? 1 : 0;
                    positie += std::max<qsizetype>(einde, 1);
                    continue;
                }
                if (positie + 1 < lengte && tekst.at(positie + 1) == '"') {
                    veld.append('"');
                    ++positie;
                } else {
                    tussenAanhalingstekens = false;
                }
            } else if (einde > 0) {
                positie += einde;
                ++regel;
                break;
            } else if (c == ',') {
                record.velden.append(veld);
                veld.clear();
                veldBegin = true;
            } else if (c == '"' && veldBegin) {
                tussenAanhalingstekens = true;
                veldBegin = false;
            } else {
                veld.append(c);
                veldBegin = false;
            }
            if (!c.isSpace())
                leeg = false;
            ++positie;
        }
        if (tussenAanhalingstekens) {
            bestand.fout = QString("Regel %1: een aanhalingsteken wordt niet gesloten.").arg(record.regel);
            return bestand;
        }
        record.velden.append(veld);
        if (!leeg)
            bestand.records.append(std::move(record));
    }
    return bestand;
}

}  // namespace

QString Decoderen(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8.decode(bytes);
    if (utf8.hasError())
        return TekstBestand::VanWindows1252(bytes);
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    return tekst;
}

Tekst TekstVan(const QByteArray& bytes)
{
    if (!IsTekst(bytes))
        return {{}, "Het bestand is geen tekstbestand."};
    return {Decoderen(bytes), {}};
}

Tekst TekstLezen(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {{}, QString("Het bestand %1 kan niet worden geopend.").arg(pad)};
    const QByteArray bytes = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError)
        return {{}, QString("Het bestand %1 kan niet worden gelezen.").arg(pad)};
    return TekstVan(bytes);
}

Bestand Splitsen(const QString& tekst, bool metAanhalingstekens)
{
    return metAanhalingstekens ? MetAanhalingstekens(tekst) : ZonderAanhalingstekens(tekst);
}

Bestand Lezen(const QString& pad)
{
    const Tekst tekst = TekstLezen(pad);
    return tekst.fout.isEmpty() ? Splitsen(tekst.tekst) : Bestand{{}, tekst.fout};
}

Bestand Lezen(const QByteArray& bytes)
{
    const Tekst tekst = TekstVan(bytes);
    return tekst.fout.isEmpty() ? Splitsen(tekst.tekst) : Bestand{{}, tekst.fout};
}

}  // namespace CsvLezer
