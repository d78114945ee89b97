#include "platform/BestandenGroep.h"

#include "platform/TekstBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <optional>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace BestandenGroep {

namespace {

const QString Einde = QStringLiteral("einde");

QString Fout(const QString& pad, const QString& reden)
{
    return QString("%1: %2").arg(QDir::toNativeSeparators(pad), reden);
}

// Makes the folder's entries (new names, renames, removals) durable. Windows keeps them in
// the file system's own journal.
bool MapVastleggen(const QString& map)
{
#ifdef Q_OS_WIN
    Q_UNUSED(map);
    return true;
#else
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool vastgelegd = ::fsync(fd) == 0;
    ::close(fd);
    return vastgelegd;
#endif
}

// Writes the file whole and durable; empty on success, otherwise the reason, told for the file
// the user knows (the target of a new file).
QString DuurzaamSchrijven(const QString& pad, const QByteArray& inhoud, const QString& getoond)
{
    QFile bestand(pad);
    errno = 0;
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fout(getoond, TekstBestand::Reden(errno, bestand));
    errno = 0;
    if (bestand.write(inhoud) != inhoud.size() || !TekstBestand::Vastleggen(bestand))
        return Fout(getoond, TekstBestand::Reden(errno, bestand));
    return QString();
}

QString Verwijderen(const QString& pad)
{
    errno = 0;
    QFile bestand(pad);
    if (bestand.exists() && !bestand.remove())
        return Fout(pad, TekstBestand::Reden(errno, bestand));
    return QString();
}

std::filesystem::path Systeempad(const QString& pad)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(pad.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(pad).toStdString());
#endif
}

// The renames a journal names, each from a new file of the group to its target; none when the
// journal is incomplete (a stop while it was written) or names anything else.
std::optional<QStringList> JournaalLezen(QFile& bestand, const QStringList& namen)
{
    const QStringList regels = QString::fromUtf8(bestand.readAll()).split('\n');
    // The description, a line per rename, "einde", and the empty text after the last line end.
    if (regels.size() < 3 || regels.last() != u"" || regels.at(regels.size() - 2) != Einde)
        return std::nullopt;
    QStringList doelen;
    for (const QString& regel : regels.mid(1, regels.size() - 3)) {
        const QStringList delen = regel.split('\t');
        if (delen.size() != 2 || !namen.contains(delen[1]) || delen[0] != NieuweNaam(delen[1]))
            return std::nullopt;
        doelen << delen[1];
    }
    return doelen;
}

// Schrijven names every file of the group once; a journal made otherwise would leave files of two
// writes side by side.
bool HeleGroep(QStringList doelen, QStringList namen)
{
    doelen.sort();
    namen.sort();
    return doelen == namen;
}

}  // namespace

QString NieuweNaam(const QString& naam)
{
    return naam + ".nieuw";
}

QString Herstellen(const QString& map, const QString& journaal, const QStringList& namen)
{
    const QDir dir(map);
    const QString journaalPad = dir.filePath(journaal);
    QFile journaalBestand(journaalPad);
    const bool aanwezig = journaalBestand.exists();
    errno = 0;
    // A journal that is there but cannot be read may hold a finished write: its files stay.
    if (aanwezig && !journaalBestand.open(QIODevice::ReadOnly))
        return Fout(journaalPad, TekstBestand::Reden(errno, journaalBestand));
    if (const auto doelen = aanwezig ? JournaalLezen(journaalBestand, namen) : std::nullopt) {
        if (!HeleGroep(*doelen, namen))
            return Fout(journaalPad, "het journaal noemt niet alle bestanden van de groep; er is niets hersteld");
        for (const QString& doel : *doelen) {
            const QString nieuw = dir.filePath(NieuweNaam(doel));
            if (!QFileInfo::exists(nieuw))
                continue;  // renamed before the stop
            std::error_code fout;
            std::filesystem::rename(Systeempad(nieuw), Systeempad(dir.filePath(doel)), fout);
            if (fout)
                return Fout(dir.filePath(doel), TekstBestand::Reden(fout.value(), QString::fromLocal8Bit(fout.message())));
        }
        if (!MapVastleggen(map))
            return Fout(map, TekstBestand::Reden(errno));
    } else {
        for (const QString& naam : namen) {
            if (const QString fout = Verwijderen(dir.filePath(NieuweNaam(naam))); !fout.isEmpty())
                return fout;
        }
    }
    if (!aanwezig)
        return QString();
    journaalBestand.close();
    if (const QString fout = Verwijderen(journaalPad); !fout.isEmpty())
        return fout;
    // A removal that did not reach the disk could bring the journal back over later new files.
    if (!MapVastleggen(map))
        return Fout(map, TekstBestand::Reden(errno));
    return QString();
}

QString Schrijven(const QString& map, const QString& journaal, const QString& omschrijving,
                  const QList<Bestand>& bestanden)
{
    QStringList namen;
    for (const Bestand& bestand : bestanden)
        namen << bestand.naam;
    if (const QString fout = Herstellen(map, journaal, namen); !fout.isEmpty())
        return fout;

    const QDir dir(map);
    // Nothing may stand in a target's place that a rename cannot replace once the journal holds.
    for (const QString& naam : namen) {
        const QFileInfo doel(dir.filePath(naam));
        if (doel.exists() && !doel.isFile())
            return Fout(doel.filePath(), TekstBestand::Reden(EISDIR));
    }
    QString fout;
    for (const Bestand& bestand : bestanden) {
        fout = DuurzaamSchrijven(dir.filePath(NieuweNaam(bestand.naam)), bestand.inhoud, dir.filePath(bestand.naam));
        if (!fout.isEmpty())
            break;
    }
    if (fout.isEmpty()) {
        QString tekst = QString(omschrijving).replace('\n', ' ') + '\n';
        for (const QString& naam : namen)
            tekst += NieuweNaam(naam) + '\t' + naam + '\n';
        tekst += Einde + '\n';
        fout = DuurzaamSchrijven(dir.filePath(journaal), tekst.toUtf8(), dir.filePath(journaal));
        if (fout.isEmpty() && !MapVastleggen(map))
            fout = Fout(map, TekstBestand::Reden(errno));
    }
    if (!fout.isEmpty()) {
        // Not done: the earlier files stay, the new ones go.
        QFile::remove(dir.filePath(journaal));
        for (const QString& naam : namen)
            QFile::remove(dir.filePath(NieuweNaam(naam)));
        return fout;
    }
    return Herstellen(map, journaal, namen);
}

}  // namespace BestandenGroep
