/*
 * Makes a folder unwritable for as long as an AlleenLezen lives. The constructor clears the write
 * bits and tests with a probe file whether writing still works. Only then, on Linux, it also sets
 * the immutable flag through ioctl. The destructor clears that flag if it set it, then gives the
 * owner read, write and search rights. Niet() repeats the probe, so a test can see that the folder
 * is still writable.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

// A folder that nothing can be written into for as long as this lives: read-only, and, when
// the tests run with the right to write there anyway, also immutable. Niet() when neither
// holds.
class AlleenLezen {
public:
    explicit AlleenLezen(const QString& map) : map_(map)
    {
        QFile::setPermissions(map, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        // The write bits are enough unless this process can write past them; only then is the
        // immutable flag tried.
        if (!Beschrijfbaar())
            return;
#ifdef __linux__
        const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            int vlaggen = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &vlaggen) == 0) {
                vlaggen |= FS_IMMUTABLE_FL;
                // Only a flag this object set is cleared again in the destructor.
                onveranderlijk_ = ::ioctl(fd, FS_IOC_SETFLAGS, &vlaggen) == 0;
            }
            ::close(fd);
        }
#endif
    }
    ~AlleenLezen()
    {
#ifdef __linux__
        if (onveranderlijk_) {
            const int fd = ::open(QFile::encodeName(map_).constData(), O_RDONLY | O_DIRECTORY);
            int vlaggen = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &vlaggen) == 0) {
                vlaggen &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &vlaggen);
            }
            if (fd >= 0)
                ::close(fd);
        }
#endif
        // The folder ends with owner-only rights, whatever it had before the constructor ran.
        QFile::setPermissions(map_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool Niet() const { return Beschrijfbaar(); }

private:
    bool Beschrijfbaar() const
    {
        QFile proef(QDir(map_).filePath("proef"));
        if (!proef.open(QIODevice::WriteOnly))
            return false;
        // The probe file is removed again, so the check itself leaves nothing in the folder.
        proef.remove();
        return true;
    }

    QString map_;
    bool onveranderlijk_ = false;
};
