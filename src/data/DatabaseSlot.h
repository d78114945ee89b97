#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running program per database file. The lock belongs to the file itself (its device and
// inode), not to a path: every path that leads to the file, a symbolic link or a hard link in
// another program folder, meets the same lock. The system releases it when the process ends,
// however it ends.
class DatabaseSlot {
public:
    enum class Uitkomst { Genomen, InGebruik, Mislukt };

    DatabaseSlot() = default;
    ~DatabaseSlot();
    DatabaseSlot(const DatabaseSlot&) = delete;
    DatabaseSlot& operator=(const DatabaseSlot&) = delete;

    // Takes the lock of the database file at pad for as long as this object lives. A file that
    // cannot be opened needs none, since no run can open it either: Genomen, holding nothing.
    Uitkomst Nemen(const QString& pad);

private:
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> slot_;
#else
    int bestand_ = -1;
#endif
};
