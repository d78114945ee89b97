#include "data/Compacteren.h"

#include "data/Verbinding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Compacteren {

namespace {

namespace fs = std::filesystem;

fs::path AlsPad(const QString& pad)
{
    return fs::path(pad.toStdU16String());
}

// The file the database path leads to, after every symbolic link.
QString Doel(const QString& pad)
{
    const QString doel = QFileInfo(pad).canonicalFilePath();
    return doel.isEmpty() ? pad : doel;
}

// The engine's code for a full disk.
bool IsSchijfVol(const QSqlError& fout)
{
    constexpr int SqliteFull = 13;
    return (fout.nativeErrorCode().toInt() & 0xFF) == SqliteFull;
}

bool IsSchijfVol(int fout)
{
    return fout == ENOSPC || fout == EDQUOT;
}

// Writes what the system holds of the file (or folder) to the disk; errno on failure, 0 else.
int NaarSchijf([[maybe_unused]] const QString& pad)
{
#ifdef Q_OS_UNIX
    const int bestand = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (bestand < 0)
        return errno;
    const int fout = ::fsync(bestand) == 0 ? 0 : errno;
    ::close(bestand);
    return fout;
#else
    return 0;
#endif
}

// The copy is created empty with the database's permission bits before anything is written
// into it, so it is never more open than the database itself.
void KopieAanmaken(const QString& kopie, fs::perms rechten)
{
    QFile bestand(kopie);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw DatabaseFout(QString("%1 kan niet worden aangemaakt: %2").arg(kopie, bestand.errorString()));
    bestand.close();
    std::error_code fout;
    fs::permissions(AlsPad(kopie), rechten, fs::perm_options::replace, fout);
    if (fout)
        throw DatabaseFout(QString::fromStdString(fout.message()));
}

// VACUUM INTO the empty copy; false when the disk filled up.
bool Schrijven(const QString& doel, const QString& kopie)
{
    const QString verbinding = QStringLiteral("Compacteren");
    QSqlError fout;
    {
        QSqlDatabase db = Verbinding::Openen(verbinding, doel);
        QSqlQuery query(db);
        if (!query.prepare("VACUUM INTO ?"))
            fout = query.lastError();
        else {
            query.addBindValue(kopie);
            if (!query.exec())
                fout = query.lastError();
        }
    }
    Verbinding::Sluiten(verbinding);
    if (fout.type() == QSqlError::NoError)
        return true;
    if (IsSchijfVol(fout))
        return false;
    throw DatabaseFout(fout.text());
}

}  // namespace

QString KopiePad(const QString& pad)
{
    const QFileInfo doel(Doel(pad));
    const QString suffix = doel.suffix();
    return doel.dir().filePath(doel.completeBaseName() + "Compact" + (suffix.isEmpty() ? "" : "." + suffix));
}

Uitkomst Database(const QString& pad)
{
    const QString doel = Doel(pad);
    const QString kopie = KopiePad(pad);
    std::error_code fout;
    const fs::perms rechten = fs::status(AlsPad(doel), fout).permissions() & fs::perms::mask;
    if (fout)
        throw DatabaseFout(QString("%1: %2").arg(doel, QString::fromStdString(fout.message())));
    if ((rechten & fs::perms::owner_write) == fs::perms::none)
        throw DatabaseFout(
            QString("De database %1 is alleen-lezen; het programma verandert dat niet.").arg(QDir::toNativeSeparators(doel)));

    QFile::remove(kopie);
    try {
        KopieAanmaken(kopie, rechten);
        if (!Schrijven(doel, kopie)) {
            QFile::remove(kopie);
            return Uitkomst::TeWeinigRuimte;
        }
        // On the disk before it replaces the database, so that a crash leaves one or the other.
        if (const int schijfFout = NaarSchijf(kopie)) {
            QFile::remove(kopie);
            if (IsSchijfVol(schijfFout))
                return Uitkomst::TeWeinigRuimte;
            throw DatabaseFout(QString::fromLocal8Bit(std::strerror(schijfFout)));
        }
        fs::rename(AlsPad(kopie), AlsPad(doel), fout);
        if (fout)
            throw DatabaseFout(QString::fromStdString(fout.message()));
    } catch (const DatabaseFout&) {
        QFile::remove(kopie);
        throw;
    }
    NaarSchijf(QFileInfo(doel).absolutePath());
    return Uitkomst::Gecompacteerd;
}

}  // namespace Compacteren
