// Starting the program on a centre database of ten seasons, as a user starts it: a new process
// that sets Qt up, takes the folder lock, reads the setup store, compacts and opens the database,
// shows the about box and the league choice (each closed at once) and stands with its main
// window. Timed from the start of the process until the main window stands; the process then
// says so on its standard output. Beside its floor: a new process of a program on SQLite alone
// (OpstartenVloerProces) that opens the same file and compacts it with VACUUM, timed the same way.
//
// The counters, each a mean over the runs of figures measured within the run itself:
//   Rest_ms       the run's time minus the floor's, started right after it: everything the
//                 start-up does but opening the file and its VACUUM;
//   Laden_ms      of that, what comes before the program's first line: a new process of this
//                 program file that ends as soon as its main begins, minus one of the floor's
//                 program that does the same (loading Qt and the other libraries);
//   Programma_ms  the rest of Rest_ms: Qt's setup and the program's own start-up.
#include "Centrum.h"
#include "Hoofdprogramma.h"

#include "platform/Tijdzone.h"
#include "shell/Programma.h"
#include "shell/mdiMain.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

const char* const OpstartenVlag = "--opstarten";
const char* const LadenVlag = "--laden";
const QByteArray Klaar = "klaar\n";

std::unique_ptr<Centrum> gedeeld;

Centrum& Gedeeld()
{
    if (!gedeeld) {
        gedeeld = std::make_unique<Centrum>();
        DE1::Sluiten();
    }
    return *gedeeld;
}

double Seconden(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The new process of Opstarten: the program's own start (as its main does) in the program folder
// given, in Dutch; a dialog is shown and its events handled before it closes.
int ProgrammaStarten(int argc, char** argv, const QString& programmaMap)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Tijdzone::EenmaalLezen();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Programma::Inrichten();
    Mod1::ProgrammaMap = programmaMap;
    Mod1::ScoringMap = QDir(programmaMap).filePath("scoring");

    GescripteDialogen dialogen;
    Dialogen::Installeer(&dialogen);
    for (int i = 0; i < 2; ++i) {
        dialogen.BijDialoog([](QDialog& dialoog) {
            dialoog.show();
            QCoreApplication::processEvents();
            dialoog.hide();
            return static_cast<int>(QDialog::Rejected);
        });
    }
    int uitkomst = 1;
    {
        mdiMain hoofd;
        if (hoofd.Form_Load()) {
            QCoreApplication::processEvents();
            std::fwrite(Klaar.constData(), 1, Klaar.size(), stdout);
            std::fflush(stdout);
            uitkomst = 0;
        }
    }
    Dialogen::Installeer(nullptr);
    return uitkomst;
}

// Starts the program file with the arguments and waits until it says it is ready; the seconds
// from the start until then, or nothing when it stopped without.
std::optional<double> Proces(const QString& programma, const QStringList& argumenten, QString& fout)
{
    QProcess proces;
    const auto begin = std::chrono::steady_clock::now();
    proces.start(programma, argumenten);
    QByteArray gezegd;
    while (!gezegd.contains(Klaar) && proces.waitForReadyRead(60000))
        gezegd += proces.readAllStandardOutput();
    const double tijd = Seconden(begin);
    proces.waitForFinished(60000);
    if (!gezegd.contains(Klaar) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        fout = QString::fromLocal8Bit(proces.readAllStandardError());
        return std::nullopt;
    }
    return tijd;
}

QString Vloerprogramma()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("OpstartenVloerProces");
}

void Opstarten(benchmark::State& state)
{
    Centrum& centrum = Gedeeld();
    double rest = 0;
    double laden = 0;
    for (auto _ : state) {
        QString fout;
        const std::optional<double> tijd =
            Proces(QCoreApplication::applicationFilePath(), {OpstartenVlag, Mod1::ProgrammaMap}, fout);
        const std::optional<double> vloer = tijd ? Proces(Vloerprogramma(), {centrum.pad}, fout) : std::nullopt;
        const std::optional<double> geladen =
            vloer ? Proces(QCoreApplication::applicationFilePath(), {LadenVlag}, fout) : std::nullopt;
        const std::optional<double> leeg = geladen ? Proces(Vloerprogramma(), {}, fout) : std::nullopt;
        if (!leeg) {
            state.SkipWithError(("A process stopped: " + fout.toStdString()).c_str());
            return;
        }
        state.SetIterationTime(*tijd);
        rest += *tijd - *vloer;
        laden += *geladen - *leeg;
    }
    const auto gemiddeld = [&](double seconden) {
        return benchmark::Counter(seconden * 1000 / static_cast<double>(state.iterations()));
    };
    state.counters["Rest_ms"] = gemiddeld(rest);
    state.counters["Laden_ms"] = gemiddeld(laden);
    state.counters["Programma_ms"] = gemiddeld(rest - laden);
}

void OpstartenVloer(benchmark::State& state)
{
    Centrum& centrum = Gedeeld();
    for (auto _ : state) {
        QString fout;
        const std::optional<double> tijd = Proces(Vloerprogramma(), {centrum.pad}, fout);
        if (!tijd) {
            state.SkipWithError(("The floor stopped: " + fout.toStdString()).c_str());
            return;
        }
        state.SetIterationTime(*tijd);
    }
}

}  // namespace

BENCHMARK(Opstarten)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(OpstartenVloer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], OpstartenVlag) == 0)
        return ProgrammaStarten(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], LadenVlag) == 0) {
        std::fwrite(Klaar.constData(), 1, Klaar.size(), stdout);
        return 0;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    Tijdzone::EenmaalLezen();
    QApplication app(argc, argv);
    const int uitkomst = BenchmarksDraaien(argc, argv);
    gedeeld.reset();
    return uitkomst;
}
