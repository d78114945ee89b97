// Sets one value of the setup store of an installation: the centre's name, the number of
// lanes, the FTP account, the web address of the pages or the front-desk address. The value
// is checked first, and the store stays readable by its owner only. Without a value on the
// command line it is read from the first line of standard input, so a password need not
// stand in the shell's history or the process list.

#include "data/Aanmaken.h"
#include "data/Verbinding.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "Gebruik: torl-instellen <Data-map> <Sleutel> [<Waarde>]\n"
                     "Sleutels: Naam, AantalBanen, WWWmap, FTPurl, FTPmap, FTPgebruikersnaam, FTPwachtwoord, "
                     "VantryAdres.\n"
                     "Zonder waarde wordt de eerste regel van de invoer de waarde.\n");
        return 2;
    }
    const QString sleutel = QString::fromLocal8Bit(argv[2]);
    QString waarde;
    if (argc == 4) {
        waarde = QString::fromLocal8Bit(argv[3]);
    } else {
        std::string regel;
        std::getline(std::cin, regel);
        waarde = QString::fromLocal8Bit(regel.c_str()).remove('\r');
    }
    const QString setup = QDir(QString::fromLocal8Bit(argv[1])).filePath("Setup.mdb");
    try {
        Aanmaken::SetupZetten(setup, sleutel, waarde);
    } catch (const DatabaseFout& fout) {
        std::fprintf(stderr, "Fout: %s\n", qPrintable(fout.Tekst()));
        return 1;
    }
    std::printf("%s ingesteld in %s.\n", qPrintable(sleutel), qPrintable(QDir::toNativeSeparators(setup)));
    return 0;
}
