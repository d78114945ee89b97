/*
 * Reads at most a given number of bytes from a path, with the modification time, and reports the
 * outcome as read, gone, not a regular file or unreadable. On Unix it opens with O_NONBLOCK and
 * checks the opened descriptor with fstat, so the check and the read concern the same object.
 * Elsewhere it checks through QFileInfo and reads with QFile.
 */
#include "lanes/RegulierBestand.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegulierBestand {

Inhoud Lezen(const QString& pad, qsizetype maximum, Koppeling koppeling)
{
    using Toestand = Inhoud::Toestand;
#ifdef Q_OS_UNIX
    // O_NOFOLLOW makes open fail with ELOOP on a final symbolic link, which is turned into
    // GeenBestand below.
    const int vlaggen = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (koppeling == Koppeling::Weigeren ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(pad).constData(), vlaggen);
    if (fd < 0) {
        if (errno == ENOENT)
            return {Toestand::Weg, {}, {}, {}};
        if (errno == ELOOP && koppeling == Koppeling::Weigeren)
            return {Toestand::GeenBestand, {}, {}, "een symbolische koppeling"};
        return {Toestand::Onleesbaar, {}, {}, QString::fromLocal8Bit(std::strerror(errno))};
    }
    const auto sluiten = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {Toestand::GeenBestand, {}, {}, "geen gewoon bestand"};
    Inhoud inhoud;
    inhoud.gewijzigd = QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000);
    // The buffer is sized to the maximum up front and then cut to what arrived. Callers ask for
    // one byte more than they accept, so they can tell an oversized file.
    inhoud.bytes.resize(maximum);
    qsizetype gelezen = 0;
    while (gelezen < maximum) {
        const ssize_t n = ::read(fd, inhoud.bytes.data() + gelezen, static_cast<size_t>(maximum - gelezen));
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {Toestand::Onleesbaar, {}, {}, QString::fromLocal8Bit(std::strerror(errno))};
        if (n == 0)
            break;
        gelezen += n;
    }
    inhoud.bytes.truncate(gelezen);
    return inhoud;
#else
    const QFileInfo info(pad);
    // A dangling link does not exist but is still a link, so it goes on to the link and file
    // checks instead of counting as gone.
    if (!info.exists() && !info.isSymLink())
        return {Toestand::Weg, {}, {}, {}};
    if (info.isSymLink() && koppeling == Koppeling::Weigeren)
        return {Toestand::GeenBestand, {}, {}, "een symbolische koppeling"};
    if (!info.isFile())
        return {Toestand::GeenBestand, {}, {}, "geen gewoon bestand"};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {Toestand::Onleesbaar, {}, {}, bestand.errorString()};
    return {Toestand::Gelezen, bestand.read(maximum), info.lastModified(), {}};
#endif
}

}  // namespace RegulierBestand
