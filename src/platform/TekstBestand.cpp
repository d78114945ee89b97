#include "platform/TekstBestand.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace TekstBestand {

namespace {

// Windows-1252 positions 0x80 to 0x9F; 0 marks the five unused positions.
constexpr char16_t Bovenste[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of the character in Windows-1252; none when it has no place there.
std::optional<char> Byte(char32_t teken)
{
    if (teken < 0x80 || (teken >= 0xA0 && teken <= 0xFF))
        return static_cast<char>(teken);
    for (int i = 0; i < 32; ++i) {
        if (Bovenste[i] == teken)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

char NaarByte(char16_t teken)
{
    return Byte(teken).value_or('?');
}

}  // namespace

QByteArray NaarWindows1252(const QString& tekst)
{
    // One byte for each UTF-16 unit: the array is sized once and written by index, as a page of
    // tens of thousands of characters goes through here.
    QByteArray bytes(tekst.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const char16_t*>(tekst.constData());
    char* uit = bytes.data();
    const qsizetype lengte = tekst.size();
    qsizetype i = 0;
    // Nearly all of it is plain ASCII: a block without any other character is narrowed as a
    // whole, which the compiler does many characters at a time.
    constexpr qsizetype Blok = 32;
    for (; i + Blok <= lengte; i += Blok) {
        char16_t samen = 0;
        for (qsizetype j = 0; j < Blok; ++j)
            samen |= in[i + j];
        if (samen < 0x80) {
            for (qsizetype j = 0; j < Blok; ++j)
                uit[i + j] = static_cast<char>(in[i + j]);
            continue;
        }
        for (qsizetype j = 0; j < Blok; ++j)
            uit[i + j] = in[i + j] < 0x80 ? static_cast<char>(in[i + j]) : NaarByte(in[i + j]);
    }
    for (; i < lengte; ++i)
        uit[i] = in[i] < 0x80 ? static_cast<char>(in[i]) : NaarByte(in[i]);
    return bytes;
}

QString VanWindows1252(const QByteArray& bytes)
{
    QString tekst;
    tekst.reserve(bytes.size());
    for (const char b : bytes) {
        const auto waarde = static_cast<unsigned char>(b);
        if (waarde >= 0x80 && waarde < 0xA0 && Bovenste[waarde - 0x80] != 0)
            tekst.append(QChar(Bovenste[waarde - 0x80]));
        else
            tekst.append(QChar(waarde));
    }
    return tekst;
}

bool IsStuurteken(char32_t teken)
{
    return QChar::category(teken) == QChar::Other_Control;
}

QString ZonderStuurtekens(const QString& tekst)
{
    QString schoon = tekst;
    for (QChar& c : schoon) {
        if (IsStuurteken(c.unicode()))
            c = u' ';
    }
    return schoon;
}

QString HtmlTekst(const QString& tekst)
{
    QString html;
    html.reserve(tekst.size());
    // Lone surrogates come out of toUcs4 as U+FFFD.
    for (const char32_t teken : tekst.toUcs4()) {
        switch (teken) {
        case U'&': html += QStringLiteral("&amp;"); break;
        case U'<': html += QStringLiteral("&lt;"); break;
        case U'>': html += QStringLiteral("&gt;"); break;
        case U'"': html += QStringLiteral("&quot;"); break;
        default:
            if (IsStuurteken(teken))
                html += u' ';
            else if (Byte(teken))
                html += QChar(char16_t(teken));
            else
                html += QStringLiteral("&#%1;").arg(uint(teken));
        }
    }
    return html;
}

QString Reden(int foutnummer, const QString& anders)
{
    switch (foutnummer) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("De schijf is vol.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Geen toestemming om hier te schrijven.");
    case EROFS:
        return QStringLiteral("De schijf kan alleen worden gelezen.");
    case EISDIR:
        return QStringLiteral("Er staat een map met deze naam.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("De map bestaat niet.");
    case EIO:
        return QStringLiteral("De schijf gaf een leesfout of schrijffout.");
    default:
        // Qt says "Unknown error" where the system gave no reason of its own.
        if (!anders.isEmpty() && anders != u"Unknown error")
            return anders;
        return foutnummer != 0 ? QString::fromLocal8Bit(std::strerror(foutnummer)) : QStringLiteral("Onbekende fout.");
    }
}

QString Reden(int foutnummer, const QFileDevice& bestand)
{
    return Reden(foutnummer, bestand.errorString());
}

bool Vastleggen(QFileDevice& bestand)
{
    if (!bestand.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(bestand.handle()) == 0;
#else
    return ::fsync(bestand.handle()) == 0;
#endif
}

namespace {

QString BytesSchrijven(const QString& pad, const QByteArray& bytes)
{
    QSaveFile bestand(pad);
    errno = 0;
    if (!bestand.open(QIODevice::WriteOnly))
        return Reden(errno, bestand);
    // The write only fills Qt's buffer; the flush is where a full disk shows. commit() flushes
    // too, but does not fail on it: a page cut short would replace the old one.
    if (bestand.write(bytes) != bytes.size() || !bestand.flush()) {
        const QString reden = Reden(errno, bestand);
        bestand.cancelWriting();
        return reden;
    }
    if (!bestand.commit())
        return Reden(errno, bestand);
    return QString();
}

}  // namespace

QString Schrijven(const QString& pad, const QString& inhoud)
{
    return BytesSchrijven(pad, NaarWindows1252(inhoud));
}

QString Kopieren(const QString& van, const QString& naar)
{
    QFile bron(van);
    if (!bron.open(QIODevice::ReadOnly))
        return bron.errorString();
    const QByteArray bytes = bron.readAll();
    if (bron.error() != QFileDevice::NoError)
        return bron.errorString();
    bron.close();
    return BytesSchrijven(naar, bytes);
}

}  // namespace TekstBestand
