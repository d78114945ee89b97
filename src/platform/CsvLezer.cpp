#include "platform/CsvLezer.h"

#include "platform/TekstBestand.h"

#include <QFile>
#include <QStringDecoder>

namespace CsvLezer {

namespace {

constexpr char EindeBestand = 0x1A;
constexpr qsizetype CitaatLengte = 40;

// Text files hold no control characters other than tab, line breaks and form feed.
bool IsTekst(const QByteArray& bytes)
{
    // Without an early way out, so that the compiler can test many bytes at once.
    bool stuurteken = false;
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        stuurteken |= (c < 0x20) & (c != '\t') & (c != '\n') & (c != '\r') & (c != '\f');
    }
    return !stuurteken;
}

bool IsAscii(const QByteArray& bytes)
{
    unsigned char alle = 0;
    for (const char b : bytes)
        alle |= static_cast<unsigned char>(b);
    return alle < 0x80;
}

// The length of the valid UTF-8 character of more than one byte that starts at positie;
// 0 when none starts there (also for overlong forms, surrogates and values above U+10FFFF).
int MeerByteLengte(const QByteArray& bytes, qsizetype positie)
{
    const auto eerste = static_cast<unsigned char>(bytes[positie]);
    int lengte = 0;
    if (eerste >= 0xC2 && eerste <= 0xDF)
        lengte = 2;
    else if (eerste >= 0xE0 && eerste <= 0xEF)
        lengte = 3;
    else if (eerste >= 0xF0 && eerste <= 0xF4)
        lengte = 4;
    if (lengte == 0 || positie + lengte > bytes.size())
        return 0;
    char32_t teken = eerste & (0x7F >> lengte);
    for (int i = 1; i < lengte; ++i) {
        const auto volgend = static_cast<unsigned char>(bytes[positie + i]);
        if ((volgend & 0xC0) != 0x80)
            return 0;
        teken = (teken << 6) | (volgend & 0x3F);
    }
    if (lengte == 3 && (teken < 0x800 || (teken >= 0xD800 && teken <= 0xDFFF)))
        return 0;
    if (lengte == 4 && (teken < 0x10000 || teken > 0x10FFFF))
        return 0;
    return lengte;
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

QString ZonderAanhalingstekens(const QString& tekst, qsizetype maxVelden, const std::function<bool(Record&)>& verwerk)
{
    qsizetype begin = 0;
    int regel = 1;
    for (qsizetype positie = 0; positie <= tekst.size(); ++positie) {
        const qsizetype einde = positie < tekst.size() ? RegelEinde(tekst, positie) : 1;
        if (einde == 0)
            continue;
        const QStringView inhoud = QStringView(tekst).mid(begin, positie - begin);
        if (!inhoud.trimmed().isEmpty()) {
            Record record{regel, {}};
            for (const QStringView veld : inhoud.tokenize(u',')) {
                if (record.velden.size() == maxVelden)
                    break;
                record.velden.append(veld.toString());
            }
            if (!verwerk(record))
                return {};
        }
        ++regel;
        positie += einde - 1;
        begin = positie + 1;
    }
    return {};
}

// Outside quotes a field's characters up to the next comma, quote or line break go over as one
// piece, inside quotes up to the next quote: a field is copied once, not character by character.
bool IsBijzonder(QChar c)
{
    return c == ',' || c == '"' || c == '\r' || c == '\n';
}

QString MetAanhalingstekens(const QString& tekst, qsizetype maxVelden, const std::function<bool(Record&)>& verwerk)
{
    const QStringView alles(tekst);
    const qsizetype lengte = tekst.size();
    qsizetype positie = 0;
    int regel = 1;
    while (positie < lengte) {
        Record record{regel, {}};
        record.velden.reserve(std::min<qsizetype>(maxVelden, 32));
        QString veld;
        bool leeg = true;
        bool tussenAanhalingstekens = false;
        bool veldBegin = true;
        const auto veldKlaar = [&] {
            if (record.velden.size() < maxVelden)
                record.velden.append(veld);
            veld.clear();
        };
        while (positie < lengte) {
            const QChar c = tekst.at(positie);
            if (tussenAanhalingstekens) {
                if (c != '"') {
                    qsizetype eind = positie;
                    for (; eind < lengte && tekst.at(eind) != '"'; ++eind) {
                        const QChar t = tekst.at(eind);
                        if (t == '\r' || (t == '\n' && tekst.at(eind - 1) != '\r'))
                            ++regel;
                    }
                    veld.append(alles.mid(positie, eind - positie));
                    positie = eind;
                    continue;
                }
                if (positie + 1 < lengte && tekst.at(positie + 1) == '"') {
                    veld.append('"');
                    ++positie;
                } else {
                    tussenAanhalingstekens = false;
                }
            } else if (const qsizetype einde = RegelEinde(tekst, positie); einde > 0) {
                positie += einde;
                ++regel;
                break;
            } else if (c == ',') {
                veldKlaar();
                veldBegin = true;
            } else if (c == '"' && veldBegin) {
                tussenAanhalingstekens = true;
                veldBegin = false;
            } else {
                qsizetype eind = positie + 1;
                while (eind < lengte && !IsBijzonder(tekst.at(eind)))
                    ++eind;
                const QStringView stuk = alles.mid(positie, eind - positie);
                veld.append(stuk);
                veldBegin = false;
                leeg = leeg && stuk.trimmed().isEmpty();
                positie = eind;
                continue;
            }
            if (!c.isSpace())
                leeg = false;
            ++positie;
        }
        if (tussenAanhalingstekens)
            return QString("Regel %1: een aanhalingsteken wordt niet gesloten.").arg(record.regel);
        veldKlaar();
        if (!leeg && !verwerk(record))
            return {};
    }
    return {};
}

}  // namespace

Tekst Decoderen(const QByteArray& bytes)
{
    // Plain ASCII, as most files are, is valid UTF-8 and reads the same in both encodings.
    if (IsAscii(bytes))
        return {QString::fromLatin1(bytes), {}};
    qsizetype meerByte = 0;
    int regel = 1;
    int eersteFouteRegel = 0;
    for (qsizetype positie = 0; positie < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[positie]);
        if (c < 0x80) {
            if (c == '\r' || (c == '\n' && (positie == 0 || bytes[positie - 1] != '\r')))
                ++regel;
            ++positie;
        } else if (const int lengte = MeerByteLengte(bytes, positie)) {
            ++meerByte;
            positie += lengte;
        } else {
            if (eersteFouteRegel == 0)
                eersteFouteRegel = regel;
            ++positie;
        }
    }
    if (eersteFouteRegel == 0) {
        QString tekst = QString::fromUtf8(bytes);
        if (tekst.startsWith(QChar(0xFEFF)))
            tekst.remove(0, 1);
        return {tekst, {}};
    }
    // One stray byte in a UTF-8 file must not turn every accented name into other characters.
    if (meerByte > 0)
        return {{},
                QString("Regel %1 bevat tekens die geen UTF-8 zijn, terwijl de rest van het bestand UTF-8 is. "
                        "Sla het bestand op als UTF-8 en probeer het opnieuw.")
                    .arg(eersteFouteRegel)};
    return {TekstBestand::VanWindows1252(bytes), {}};
}

Tekst TekstVan(const QByteArray& bytes)
{
    // Old programs end a text file with an end-of-file mark.
    qsizetype lengte = bytes.size();
    while (lengte > 0 && bytes[lengte - 1] == EindeBestand)
        --lengte;
    const QByteArray inhoud = bytes.left(lengte);
    if (!IsTekst(inhoud))
        return {{}, "Het bestand is geen tekstbestand."};
    return Decoderen(inhoud);
}

Tekst TekstLezen(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {{}, QString("Het bestand %1 kan niet worden geopend.").arg(pad)};
    const QString teGroot = QString("Het bestand is groter dan %1 MB en wordt niet ingelezen.")
                                .arg(MaximumGrootte / (1024 * 1024));
    if (bestand.size() > MaximumGrootte)
        return {{}, teGroot};
    // Read one byte beyond the size the file has, for a file that grows or a device without a
    // size, and only then on up to one byte beyond the limit: the buffer is as large as the file.
    QByteArray bytes = bestand.read(bestand.size() + 1);
    if (bytes.size() > bestand.size() && bestand.error() == QFileDevice::NoError)
        bytes += bestand.read(MaximumGrootte + 1 - bytes.size());
    if (bestand.error() != QFileDevice::NoError)
        return {{}, QString("Het bestand %1 kan niet worden gelezen.").arg(pad)};
    if (bytes.size() > MaximumGrootte)
        return {{}, teGroot};
    return TekstVan(bytes);
}

QString EersteRegel(const QString& tekst)
{
    qsizetype begin = 0;
    for (qsizetype positie = 0; positie <= tekst.size(); ++positie) {
        const qsizetype einde = positie < tekst.size() ? RegelEinde(tekst, positie) : 1;
        if (einde == 0)
            continue;
        const QStringView regel = QStringView(tekst).mid(begin, positie - begin);
        if (!regel.trimmed().isEmpty())
            return regel.toString();
        positie += einde - 1;
        begin = positie + 1;
    }
    return {};
}

QString Doorlopen(const QString& tekst, bool metAanhalingstekens, qsizetype maxVelden,
                  const std::function<bool(Record&)>& verwerk)
{
    return metAanhalingstekens ? MetAanhalingstekens(tekst, maxVelden, verwerk)
                               : ZonderAanhalingstekens(tekst, maxVelden, verwerk);
}

Bestand Splitsen(const QString& tekst, bool metAanhalingstekens, qsizetype maxVelden)
{
    Bestand bestand;
    bestand.fout = Doorlopen(tekst, metAanhalingstekens, maxVelden, [&](Record& record) {
        bestand.records.append(std::move(record));
        return true;
    });
    if (!bestand.fout.isEmpty())
        bestand.records.clear();
    return bestand;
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

QString Citaat(const QString& veld)
{
    if (veld.size() <= CitaatLengte)
        return veld;
    // A character outside the basic plane is not cut in two.
    const qsizetype lengte = veld.at(CitaatLengte - 1).isHighSurrogate() ? CitaatLengte - 1 : CitaatLengte;
    return veld.left(lengte) + "...";
}

}  // namespace CsvLezer
