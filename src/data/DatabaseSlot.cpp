#include "data/DatabaseSlot.h"

#include <QFileInfo>
#include <QLockFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

// Windows has no inodes to speak of here: a lock file beside the file the path leads to.
DatabaseSlot::~DatabaseSlot() = default;

DatabaseSlot::Uitkomst DatabaseSlot::Nemen(const QString& pad)
{
    const QString doel = QFileInfo(pad).canonicalFilePath();
    if (doel.isEmpty())
        return Uitkomst::Genomen;
    slot_ = std::make_unique<QLockFile>(doel + ".lock");
    slot_->setStaleLockTime(0);
    if (slot_->tryLock(0))
        return Uitkomst::Genomen;
    return slot_->error() == QLockFile::LockFailedError ? Uitkomst::InGebruik : Uitkomst::Mislukt;
}

#else

// flock() locks the open file, which the kernel knows by its inode; it stays apart from the
// record locks the database engine takes on the same file. The descriptor is only closed when
// the run ends its use of the database.
DatabaseSlot::~DatabaseSlot()
{
    if (bestand_ >= 0)
        ::close(bestand_);
}

DatabaseSlot::Uitkomst DatabaseSlot::Nemen(const QString& pad)
{
    if (bestand_ >= 0)
        return Uitkomst::Genomen;
    const int bestand = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (bestand < 0)
        return Uitkomst::Genomen;
    int gelukt;
    do
        gelukt = ::flock(bestand, LOCK_EX | LOCK_NB);
    while (gelukt != 0 && errno == EINTR);
    if (gelukt == 0) {
        bestand_ = bestand;
        return Uitkomst::Genomen;
    }
    const bool inGebruik = errno == EWOULDBLOCK;
    ::close(bestand);
    return inGebruik ? Uitkomst::InGebruik : Uitkomst::Mislukt;
}

#endif
