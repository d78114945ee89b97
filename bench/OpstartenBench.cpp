// Starting the program on a centre database of ten seasons up to its main window: the folder lock,
// the setup store, the compaction and the opening of the database, the about box and the league
// choice. Beside its floor: SQLite's VACUUM of the same file plus opening it, through the C API.
// What start-up adds to the floor is the difference of the two.

#include "Centrum.h"
#include "Vloer.h"

#include "shell/mdiMain.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Centrum> gedeeld;

Centrum& Gedeeld()
{
    if (!gedeeld) {
        gedeeld = std::make_unique<Centrum>();
        DE1::Sluiten();
    }
    return *gedeeld;
}

void Opstarten(benchmark::State& state)
{
    Gedeeld();
    for (auto _ : state) {
        auto hoofd = std::make_unique<mdiMain>();
        if (!hoofd->Form_Load()) {
            state.SkipWithError("The start-up stopped");
            return;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        hoofd.reset();
        DE1::Sluiten();
        state.ResumeTiming();
    }
}

void OpstartenVloer(benchmark::State& state)
{
    Centrum& centrum = Gedeeld();
    for (auto _ : state) {
        SqliteVloer vloer(centrum.pad);
        vloer.Uitvoeren("VACUUM");
        sqlite3_stmt* tabellen = vloer.Opdracht("SELECT COUNT(*) FROM sqlite_schema");
        benchmark::DoNotOptimize(vloer.AllesLezen(tabellen));
    }
}

}  // namespace

BENCHMARK(Opstarten)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpstartenVloer)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Mod1::Reset();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gedeeld.reset();
    return 0;
}
