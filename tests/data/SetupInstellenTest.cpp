#include "data/Aanmaken.h"
#include "data/Verbinding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

QMap<QString, QString> Rijen(const QString& pad)
{
    QMap<QString, QString> rijen;
    {
        QSqlDatabase db = Verbinding::Openen("SetupLezen", pad, true);
        QSqlQuery query("SELECT Sleutel, Waarde FROM Setup", db);
        while (query.next())
            rijen.insert(query.value(0).toString(), query.value(1).toString());
    }
    Verbinding::Sluiten("SetupLezen");
    return rijen;
}

std::filesystem::perms Rechten(const QString& pad)
{
    return std::filesystem::status(pad.toStdString()).permissions() & std::filesystem::perms::mask;
}

// torl-instellen as it was built beside the test program.
QString Programma()
{
    return QCoreApplication::applicationDirPath() + "/torl-instellen";
}

struct Afloop {
    int code = -1;  // -1: did not end by itself in time, or ended by a signal
    QByteArray uit;
    QByteArray fout;
};

// The tool with its standard input on a pipe that carries invoer and then ends.
Afloop Instellen(const QStringList& argumenten, const QByteArray& invoer = QByteArray())
{
    QProcess proces;
    proces.start(Programma(), argumenten);
    Afloop afloop;
    if (!proces.waitForStarted())
        return afloop;
    proces.write(invoer);
    proces.closeWriteChannel();
    if (!proces.waitForFinished(20000)) {
        proces.kill();
        proces.waitForFinished();
        return afloop;
    }
    if (proces.exitStatus() == QProcess::NormalExit)
        afloop.code = proces.exitCode();
    afloop.uit = proces.readAllStandardOutput();
    afloop.fout = proces.readAllStandardError();
    return afloop;
}

QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// What the terminal showed while the tool ran on it, and how it ended.
struct TerminalAfloop {
    QByteArray scherm;
    int status = 0;  // as waitpid gives it
    bool echoNaAfloop = false;
};

QByteArray Lezen(int meester, int wachtMs)
{
    pollfd klaar{meester, POLLIN, 0};
    char buffer[512];
    if (::poll(&klaar, 1, wachtMs) <= 0)
        return QByteArray();
    const ssize_t gelezen = ::read(meester, buffer, sizeof buffer);
    return gelezen > 0 ? QByteArray(buffer, gelezen) : QByteArray();
}

// The tool on a pseudo-terminal of its own, as at a shell prompt: once it has shown vraag, typen
// is typed. The test keeps the terminal's other end, so its settings can be read after the end.
TerminalAfloop OpTerminal(const QStringList& argumenten, const QByteArray& vraag, const QByteArray& typen)
{
    TerminalAfloop afloop;
    int meester = -1;
    int terminal = -1;
    if (::openpty(&meester, &terminal, nullptr, nullptr, nullptr) != 0)
        return afloop;
    QList<QByteArray> delen{QFile::encodeName(Programma())};
    for (const QString& argument : argumenten)
        delen.append(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& deel : delen)
        argv.push_back(deel.data());
    argv.push_back(nullptr);

    const pid_t kind = ::fork();
    if (kind == 0) {
        ::setsid();
        ::ioctl(terminal, TIOCSCTTY, 0);
        for (int nummer = 0; nummer < 3; ++nummer)
            ::dup2(terminal, nummer);
        ::close(meester);
        ::close(terminal);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!afloop.scherm.contains(vraag) && std::chrono::steady_clock::now() < einde)
        afloop.scherm += Lezen(meester, 100);
    if (afloop.scherm.contains(vraag)) {
        EXPECT_EQ(::write(meester, typen.constData(), static_cast<size_t>(typen.size())), typen.size());
    }
    while (::waitpid(kind, &afloop.status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > einde) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, &afloop.status, 0);
        }
        afloop.scherm += Lezen(meester, 50);
    }
    for (QByteArray rest = Lezen(meester, 0); !rest.isEmpty(); rest = Lezen(meester, 0))
        afloop.scherm += rest;
    termios instelling{};
    afloop.echoNaAfloop = ::tcgetattr(terminal, &instelling) == 0 && (instelling.c_lflag & ECHO) != 0;
    ::close(meester);
    ::close(terminal);
    return afloop;
}

}  // namespace

TEST(SetupInstellenTest, WaardenWordenGecontroleerd)
{
    const struct {
        const char* sleutel;
        const char* waarde;
        bool goed;
    } gevallen[] = {
        {"Naam", "Bowling De Kegel", true},
        {"AantalBanen", "12", true},
        {"aantalbanen", "28", true},
        {"AantalBanen", "29", false},
        {"AantalBanen", "0", false},
        {"AantalBanen", "12,5", false},
        {"AantalBanen", "twaalf", false},
        {"FTPurl", "ftp.example.nl:21", true},
        {"FTPurl", "ftp://piet:geheim@ftp.example.nl", false},
        {"FTPmap", "www/standen", true},
        {"FTPmap", "www/../etc", false},
        {"FTPmap", "www\\standen", false},
        {"FTPgebruikersnaam", "piet", true},
        {"FTPwachtwoord", "g3he!m wachtw00rd", true},
        {"FTPwachtwoord", "twee\nregels", false},
        {"WWWmap", "https://www.example.nl/standen", true},
        {"WWWmap", "", true},
        {"WWWmap", "file:///etc", false},
        {"VantryAdres", "192.168.1.20", true},
        {"VantryAdres", "balie pc", false},
        {"Wachtwoord", "x", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.sleutel) + " " + g.waarde);
        EXPECT_EQ(Aanmaken::SetupWaardeFout(g.sleutel, QString::fromUtf8(g.waarde)).isEmpty(), g.goed);
    }
}

// The value replaces its key's row; the other rows stay; the store ends readable by its owner
// only, also when it was readable by others before.
TEST(SetupInstellenTest, ZettenVervangtDeRijEnHoudtHetBestandVoorDeEigenaar)
{
    QTemporaryDir map;
    const QString setup = map.filePath("Setup.mdb");
    Aanmaken::SetupStore(setup, Aanmaken::StandaardSetup());
    std::filesystem::permissions(setup.toStdString(), std::filesystem::perms(0644));

    Aanmaken::SetupZetten(setup, "aantalbanen", "16");
    Aanmaken::SetupZetten(setup, "FTPwachtwoord", "geheim");
    Aanmaken::SetupZetten(setup, "Naam", QString::fromUtf8("Bowling Café"));

    QMap<QString, QString> verwacht;
    for (const auto& [sleutel, waarde] : Aanmaken::StandaardSetup())
        verwacht.insert(sleutel, waarde);
    verwacht["AantalBanen"] = "16";
    verwacht["FTPwachtwoord"] = "geheim";
    verwacht["Naam"] = QString::fromUtf8("Bowling Café");
    EXPECT_EQ(Rijen(setup), verwacht);
    EXPECT_EQ(Rechten(setup), std::filesystem::perms(0600));

    EXPECT_THROW(Aanmaken::SetupZetten(setup, "AantalBanen", "40"), DatabaseFout);
    EXPECT_EQ(Rijen(setup).value("AantalBanen"), "16");
}

TEST(SetupInstellenTest, ZonderStoreWordtDieEerstGemaakt)
{
    QTemporaryDir map;
    const QString setup = map.filePath("Setup.mdb");
    Aanmaken::SetupZetten(setup, "VantryAdres", "balie");
    EXPECT_EQ(Rechten(setup), std::filesystem::perms(0600));
    EXPECT_EQ(Rijen(setup).size(), Aanmaken::StandaardSetup().size());
    EXPECT_EQ(Rijen(setup).value("VantryAdres"), "balie");
}

// At a terminal the value is asked for; the password is not shown while it is typed, and the
// terminal shows what is typed again afterwards, also after Ctrl+C.
TEST(SetupInstellenTest, AanEenTerminalWordtErOmGevraagd)
{
    const struct {
        const char* sleutel;
        const char* vraag;
        QByteArray typen;
        QString opgeslagen;  // empty: nothing stored
        bool getoond;        // what was typed appears on the terminal
    } gevallen[] = {
        {"FTPwachtwoord", "Wachtwoord: ", "Geheim-w8\n", "Geheim-w8", false},
        {"Naam", "Waarde van Naam: ", "De Kegel\n", "De Kegel", true},
        {"FTPwachtwoord", "Wachtwoord: ", "Geheim-w8\x03", "", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.sleutel) + " " + g.typen.toStdString());
        QTemporaryDir map;
        const QString setup = map.filePath("Setup.mdb");
        Aanmaken::SetupStore(setup, Aanmaken::StandaardSetup());
        const QByteArray voor = Inhoud(setup);

        const TerminalAfloop afloop = OpTerminal({map.path(), g.sleutel}, g.vraag, g.typen);
        EXPECT_TRUE(afloop.scherm.startsWith(g.vraag)) << afloop.scherm.toStdString();
        EXPECT_EQ(afloop.scherm.contains(g.typen.left(6)), g.getoond) << afloop.scherm.toStdString();
        EXPECT_TRUE(afloop.echoNaAfloop);
        if (g.opgeslagen.isEmpty()) {
            EXPECT_TRUE(WIFSIGNALED(afloop.status) && WTERMSIG(afloop.status) == SIGINT);
            EXPECT_EQ(Inhoud(setup), voor);
        } else {
            EXPECT_TRUE(WIFEXITED(afloop.status) && WEXITSTATUS(afloop.status) == 0);
            EXPECT_EQ(Rijen(setup).value(g.sleutel), g.opgeslagen);
        }
    }
}

// A value the store must not hold, or no value at all, leaves the store's bytes and mode as they
// were and says why; read from a pipe, nothing is asked.
TEST(SetupInstellenTest, GeweigerdeWaardeLaatDeStoreOngemoeid)
{
    const QByteArray teLang = QByteArray(Aanmaken::SetupWaardeMaxLengte + 1, 'x');
    const struct {
        const char* sleutel;
        QByteArray invoer;
        const char* argument;  // the value on the command line instead
        const char* reden;
    } gevallen[] = {
        {"FTPwachtwoord", "", nullptr, "Geen waarde gelezen"},
        {"Naam", "De\x01Kegel\n", nullptr, "stuurtekens"},
        {"Naam", "De\rKegel\n", nullptr, "stuurtekens"},
        {"Naam", QByteArray("De\0Kegel\n", 9), nullptr, "stuurtekens"},
        {"Naam", "", "De\tKegel", "stuurtekens"},
        {"Naam", "Caf\xE9\n", nullptr, "geen geldige UTF-8"},
        {"Naam", "De\xE2\x80\xA8Kegel\n", nullptr, "regelscheidingen"},     // U+2028
        {"Naam", "De\xE2\x80\xA9Kegel\n", nullptr, "regelscheidingen"},     // U+2029
        {"Naam", "De\xE2\x80\xAEKegel\n", nullptr, "schrijfrichting"},      // U+202E
        {"Naam", "De\xE2\x81\xA6Kegel\n", nullptr, "schrijfrichting"},      // U+2066
        {"FTPmap", "www\xE2\x80\x8F\n", nullptr, "schrijfrichting"},        // U+200F
        {"Naam", "De\xD8\x9CKegel\n", nullptr, "schrijfrichting"},           // U+061C
        {"FTPwachtwoord", teLang + "\n", nullptr, "ten hoogste 255 tekens"},
    };
    QTemporaryDir map;
    const QString setup = map.filePath("Setup.mdb");
    Aanmaken::SetupStore(setup, Aanmaken::StandaardSetup());
    std::filesystem::permissions(setup.toStdString(), std::filesystem::perms(0644));
    const QByteArray voor = Inhoud(setup);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.sleutel) + " " + g.invoer.toStdString());
        QStringList argumenten{map.path(), g.sleutel};
        if (g.argument)
            argumenten.append(QString::fromUtf8(g.argument));
        const Afloop afloop = Instellen(argumenten, g.invoer);
        EXPECT_EQ(afloop.code, 1);
        EXPECT_TRUE(afloop.fout.contains(g.reden)) << afloop.fout.toStdString();
        EXPECT_TRUE(afloop.fout.contains(QByteArray(g.sleutel) + " is niet veranderd.")) << afloop.fout.toStdString();
        EXPECT_FALSE(afloop.fout.contains("Wachtwoord:"));
        EXPECT_EQ(Inhoud(setup), voor);
        EXPECT_EQ(Rechten(setup), std::filesystem::perms(0644));
    }

    // Just within the rules: the longest value, a line ended by CR LF, a letter outside ASCII.
    const QByteArray langste = QByteArray(Aanmaken::SetupWaardeMaxLengte - 1, 'x') + "\xC3\xA9";
    for (const auto& [sleutel, invoer, opgeslagen] :
         {std::tuple{"FTPwachtwoord", langste + "\n", QString::fromUtf8(langste)},
          std::tuple{"Naam", QByteArray("Bowling Caf\xC3\xA9\r\n"), QString::fromUtf8("Bowling Caf\u00e9")}}) {
        const Afloop afloop = Instellen({map.path(), sleutel}, invoer);
        EXPECT_EQ(afloop.code, 0) << afloop.fout.toStdString();
        EXPECT_TRUE(afloop.fout.isEmpty()) << afloop.fout.toStdString();
        EXPECT_EQ(Rijen(setup).value(sleutel), opgeslagen);
    }
}

// Only a setup store is written: a link (also one to a store) is not followed, and a folder, a
// pipe, a text file, a damaged database or store cut short (named with the engine's own error)
// or a database without the table Setup is refused, each left as it was.
TEST(SetupInstellenTest, AlleenEenSetupStoreWordtBeschreven)
{
    const struct {
        const char* geval;
        std::function<void(const QString& pad, const QString& doel)> maken;
        const char* reden;
    } gevallen[] = {
        {"koppeling naar een store",
         [](const QString& pad, const QString& doel) {
             Aanmaken::SetupStore(doel, Aanmaken::StandaardSetup());
             std::filesystem::permissions(doel.toStdString(), std::filesystem::perms(0644));
             QFile::link(doel, pad);
         },
         "symbolische koppeling"},
        {"koppeling naar niets", [](const QString& pad, const QString& doel) { QFile::link(doel, pad); },
         "symbolische koppeling"},
        {"map", [](const QString& pad, const QString&) { QDir().mkdir(pad); }, "is een map"},
        {"pijp", [](const QString& pad, const QString&) { ::mkfifo(QFile::encodeName(pad).constData(), 0644); },
         "geen gewoon bestand"},
        {"tekstbestand",
         [](const QString& pad, const QString&) {
             QFile bestand(pad);
             bestand.open(QIODevice::WriteOnly);
             bestand.write("Naam=De Kegel\n");
         },
         "geen database met instellingen"},
        {"beschadigde database",
         [](const QString& pad, const QString&) {
             Aanmaken::SetupStore(pad, Aanmaken::StandaardSetup());
             QFile bestand(pad);
             bestand.open(QIODevice::ReadWrite);
             bestand.seek(16);  // the page size and what follows it in the file's header
             bestand.write(QByteArray(84, '\xff'));
         },
         "gaf een fout: file is not a database."},
        {"afgekorte store",
         [](const QString& pad, const QString&) {
             // Made by the tool itself, then the end of its last page is lost: the engine reads
             // the lost bytes as zeros and opens the store, whose rows no longer hold together.
             EXPECT_EQ(Instellen({QFileInfo(pad).path(), "Naam", "De Kegel"}).code, 0);
             QFile bestand(pad);
             bestand.resize(bestand.size() - 100);
         },
         "gaf een fout: database disk image is malformed."},
        {"andere database",
         [](const QString& pad, const QString&) {
             {
                 const QSqlDatabase db = Verbinding::Openen("AndereDatabase", pad);
                 Verbinding::Uitvoeren(db, "CREATE TABLE Leden (Naam TEXT)");
             }
             Verbinding::Sluiten("AndereDatabase");
         },
         "de tabel Setup ontbreekt"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        QTemporaryDir map;
        QDir(map.path()).mkdir("Data");
        const QString pad = map.filePath("Data/Setup.mdb");
        const QString doel = map.filePath("elders.mdb");
        g.maken(pad, doel);
        if (!std::filesystem::is_symlink(pad.toStdString()))
            std::filesystem::permissions(pad.toStdString(), std::filesystem::perms(0644));
        const auto soort = std::filesystem::symlink_status(pad.toStdString()).type();
        const bool doelBestaat = QFileInfo::exists(doel);
        // A pipe is not read: that would wait for a writer.
        const bool pijp = soort == std::filesystem::file_type::fifo;
        const QByteArray inhoud = pijp ? QByteArray() : Inhoud(pad);

        const Afloop afloop = Instellen({map.filePath("Data"), "FTPwachtwoord", "geheim"});
        EXPECT_EQ(afloop.code, 1);
        EXPECT_TRUE(afloop.fout.contains(g.reden)) << afloop.fout.toStdString();
        EXPECT_EQ(std::filesystem::symlink_status(pad.toStdString()).type(), soort);
        EXPECT_EQ(QFileInfo::exists(doel), doelBestaat);
        if (!pijp) {
            EXPECT_EQ(Inhoud(pad), inhoud);
        }
        if (QFileInfo::exists(pad)) {
            EXPECT_EQ(Rechten(pad), std::filesystem::perms(0644));
        }
        EXPECT_EQ(QDir(map.filePath("Data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{"Setup.mdb"});
    }
}

// A good store that another program holds locked is named as such, not as a file that is no
// store, and left as it was; once the other program lets go, the value is stored. The tool gives
// up after the usual wait of a connection.
TEST(SetupInstellenTest, VergrendeldeStoreIsInGebruikEnBlijftOngemoeid)
{
    for (const char* slot : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(slot);
        QTemporaryDir map;
        const QString setup = map.filePath("Setup.mdb");
        Aanmaken::SetupStore(setup, Aanmaken::StandaardSetup());
        std::filesystem::permissions(setup.toStdString(), std::filesystem::perms(0644));
        {
            const QSqlDatabase ander = Verbinding::Openen("AnderProgramma", setup);
            Verbinding::Uitvoeren(ander, "UPDATE Setup SET Waarde = 'oud' WHERE Sleutel = 'FTPwachtwoord'");
            const QByteArray voor = Inhoud(setup);
            Verbinding::Uitvoeren(ander, slot);

            const Afloop afloop = Instellen({map.path(), "FTPwachtwoord", "geheim"});
            EXPECT_EQ(afloop.code, 1);
            EXPECT_TRUE(afloop.fout.startsWith("Fout: De instellingen zijn in gebruik door een ander programma: "
                                               + QFile::encodeName(setup)
                                               + " is vergrendeld. Sluit dat programma en probeer het opnieuw.\n"
                                                 "FTPwachtwoord is niet veranderd.\n"))
                << afloop.fout.toStdString();
            EXPECT_FALSE(afloop.fout.contains("geen database met instellingen"));
            EXPECT_TRUE(afloop.uit.isEmpty());
            EXPECT_EQ(Inhoud(setup), voor);
            EXPECT_EQ(Rechten(setup), std::filesystem::perms(0644));
            Verbinding::Uitvoeren(ander, "ROLLBACK");
        }
        Verbinding::Sluiten("AnderProgramma");
        EXPECT_EQ(Rijen(setup).value("FTPwachtwoord"), "oud");

        const Afloop afloop = Instellen({map.path(), "FTPwachtwoord", "geheim"});
        EXPECT_EQ(afloop.code, 0) << afloop.fout.toStdString();
        EXPECT_EQ(Rijen(setup).value("FTPwachtwoord"), "geheim");
        EXPECT_EQ(Rechten(setup), std::filesystem::perms(0600));
    }
}
