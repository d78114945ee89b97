// Installer step: creates the empty database and the setup store of a new installation in
// the given Data folder. An existing file is never touched.

#include "data/Aanmaken.h"
#include "data/Verbinding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Gebruik: torl-maakdatabase <Data-map>\n");
        return 2;
    }
    const QDir map(QString::fromLocal8Bit(argv[1]));
    if (!map.exists() && !QDir().mkpath(map.path())) {
        std::fprintf(stderr, "Map %s kan niet worden gemaakt.\n", qPrintable(map.path()));
        return 1;
    }
    try {
        const QString database = map.filePath("Vendrix.mdb");
        if (!QFileInfo::exists(database)) {
            Aanmaken::HoofdDatabase(database);
            std::printf("Lege database gemaakt: %s\n", qPrintable(database));
        }
        const QString setup = map.filePath("Setup.mdb");
        if (!QFileInfo::exists(setup)) {
            Aanmaken::SetupStore(setup, Aanmaken::StandaardSetup());
            std::printf("Instellingen gemaakt: %s\n", qPrintable(setup));
        }
    } catch (const DatabaseFout& fout) {
        std::fprintf(stderr, "Fout: %s\n", fout.what());
        return 1;
    }
    return 0;
}
