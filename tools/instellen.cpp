// Sets one value of the setup store of an installation: the centre's name, the number of
// lanes, the FTP account, the web address of the pages or the front-desk address. The value
// is checked first, and the store stays readable by its owner only. Without a value on the
// command line it is read from the next line of standard input, so a password need not
// stand in the shell's history or the process list; at a terminal it is asked for, and the
// password is not shown while it is typed.

#include "data/Aanmaken.h"
#include "data/Verbinding.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings from before the password was asked for; echoUit while they are to
// be put back.
termios terminalVoorheen;
volatile std::sig_atomic_t echoUit = 0;

void EchoTerugzetten()
{
    if (echoUit) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &terminalVoorheen);
        echoUit = 0;
    }
}

// Ctrl+C, a closed terminal or a kill while the password is typed: the terminal gets its echo
// back before the signal ends the program as it would have.
void BijSignaal(int signaal)
{
    EchoTerugzetten();
    std::signal(signaal, SIG_DFL);
    std::raise(signaal);
}

// The echo of the terminal off for as long as the object lives.
class ZonderEcho {
public:
    ZonderEcho()
    {
        if (::tcgetattr(STDIN_FILENO, &terminalVoorheen) != 0)
            return;
        for (const int signaal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            std::signal(signaal, BijSignaal);
        termios zonder = terminalVoorheen;
        zonder.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        echoUit = 1;
        if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &zonder) != 0)
            echoUit = 0;
    }
    ~ZonderEcho()
    {
        const bool wasUit = echoUit;
        EchoTerugzetten();
        // The Enter that ended the password was not shown either.
        if (wasUit)
            std::fputs("\n", stderr);
    }
    ZonderEcho(const ZonderEcho&) = delete;
    ZonderEcho& operator=(const ZonderEcho&) = delete;
};

// The next line of standard input without its line end; nothing when the input ended before
// a line began. A line may hold any byte; what is allowed is checked afterwards.
std::optional<std::string> RegelLezen()
{
    std::string regel;
    if (!std::getline(std::cin, regel))
        return std::nullopt;
    if (!regel.empty() && regel.back() == '\r')
        regel.pop_back();
    return regel;
}

// At a terminal the value is asked for, the password without echo.
std::optional<std::string> WaardeVragen(const QString& sleutel)
{
    if (!::isatty(STDIN_FILENO))
        return RegelLezen();
    const bool wachtwoord = sleutel == "FTPwachtwoord";
    std::optional<ZonderEcho> zonderEcho;
    if (wachtwoord)
        zonderEcho.emplace();
    std::fputs(wachtwoord ? "Wachtwoord: " : qPrintable("Waarde van " + sleutel + ": "), stderr);
    std::fflush(stderr);
    return RegelLezen();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "Gebruik: torl-instellen <Data-map> <Sleutel> [<Waarde>]\n"
                     "Sleutels: Naam, AantalBanen, WWWmap, FTPurl, FTPmap, FTPgebruikersnaam, FTPwachtwoord, "
                     "VantryAdres.\n"
                     "Zonder waarde wordt de volgende regel van de invoer de waarde; aan een terminal wordt "
                     "erom gevraagd.\n");
        return 2;
    }
    const QString setup = QDir(QString::fromLocal8Bit(argv[1])).filePath("Setup.mdb");
    const QString gegeven = QString::fromLocal8Bit(argv[2]);
    const QString sleutel = Aanmaken::SetupSleutel(gegeven);
    if (sleutel.isEmpty()) {
        std::fprintf(stderr, "Fout: %s\n", qPrintable(Aanmaken::SetupWaardeFout(gegeven, QString())));
        return 1;
    }

    const auto niets = [&](const QString& waarom) {
        std::fprintf(stderr, "%s\n%s is niet veranderd.\n", qPrintable(waarom), qPrintable(sleutel));
        return 1;
    };
    std::string bytes;
    if (argc == 4) {
        bytes = argv[3];
    } else if (const std::optional<std::string> regel = WaardeVragen(sleutel)) {
        bytes = *regel;
    } else {
        return niets("Geen waarde gelezen: de invoer eindigde zonder regel.");
    }
    // Stateless: a sequence cut off at the end is an error too, not a wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString waarde = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError())
        return niets("Fout: de waarde is geen geldige UTF-8-tekst.");
    try {
        Aanmaken::SetupZetten(setup, sleutel, waarde);
    } catch (const DatabaseFout& fout) {
        return niets("Fout: " + fout.Tekst());
    }
    std::printf("%s ingesteld in %s.\n", qPrintable(sleutel), qPrintable(QDir::toNativeSeparators(setup)));
    return 0;
}
