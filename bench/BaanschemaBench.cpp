// The lane schedule of a league of the latest season (36 rounds, 14 lanes) in a centre database of
// ten seasons, each beside its floor: the same rows (the rounds, the league's team names, which
// teams have game rows and round totals) read through SQLite's C API in one transaction.
//
// BaanschemaOpenen times the load of the schedule into the grid of the open form with its result
// marks, as "Annuleren" reloads it: the rounds, the team names, the row colours and the marks,
// progress frame and yields included; the repaint of the grid that follows in the event loop is
// not timed. BaanschemaVensterOpenen times the whole opening of the window from the menu: the
// same load plus Qt building the child window, its widgets and menus, and painting it.
// BaanschemaPagina makes the lane schedule's web page.

#include "Centrum.h"
#include "Hoofdprogramma.h"
#include "Vloer.h"

#include "core/KindFormulier.h"
#include "platform/Tijdzone.h"
#include "schedule/BaanschemaPagina.h"
#include "schedule/frmBaanSchemas.h"
#include "shell/mdiMain.h"

#include <QApplication>
#include <QLocale>
#include <QMdiSubWindow>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Omgeving {
public:
    Omgeving()
    {
        hoofd = std::make_unique<mdiMain>();
        hoofd->show();  // a form loads once it is on screen
    }

    KindFormulier* Openen() { return hoofd->FormulierTonen("frmBaanSchemas"); }

    static void Sluiten(KindFormulier* scherm)
    {
        qobject_cast<QMdiSubWindow*>(scherm->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Centrum centrum;
    std::unique_ptr<mdiMain> hoofd;
};

std::unique_ptr<Omgeving> gedeeld;

Omgeving& Gedeeld()
{
    if (!gedeeld)
        gedeeld = std::make_unique<Omgeving>();
    return *gedeeld;
}

VloerWaarde Getal(long long waarde)
{
    return waarde;
}

// The rounds of the working league and season and the names of its teams.
long long RondesEnTeamsLezen(SqliteVloer& vloer)
{
    long long gelezen = 0;
    sqlite3_stmt* rondes =
        vloer.Opdracht("SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ? ORDER BY Speelronde");
    Binden(rondes, {Getal(Mod1::WerkSeizoen), Getal(Mod1::WerkLeagueNummer)});
    gelezen += vloer.AllesLezen(rondes);
    sqlite3_stmt* teams = vloer.Opdracht("SELECT TeamNummer, TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ?");
    Binden(teams, {Getal(Mod1::WerkLeagueNummer), Getal(Mod1::WerkSeizoen)});
    gelezen += vloer.AllesLezen(teams);
    return gelezen;
}

void BaanschemaOpenen(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    auto* scherm = qobject_cast<frmBaanSchemas*>(omgeving.Openen());
    if (!scherm) {
        state.SkipWithError("The form did not open");
        return;
    }
    for (auto _ : state) {
        scherm->cmdAnnuleren_Click();
        // The repaint of the reloaded grid comes after the load, in the event loop.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Omgeving::Sluiten(scherm);
}

void BaanschemaVensterOpenen(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    for (auto _ : state) {
        KindFormulier* scherm = omgeving.Openen();
        state.PauseTiming();
        if (!scherm) {
            state.SkipWithError("The form did not open");
            return;
        }
        Omgeving::Sluiten(scherm);
        state.ResumeTiming();
    }
}

// The floor of both ways of opening the schedule.
void BaanschemaOpenenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    SqliteVloer vloer(omgeving.centrum.pad);
    for (auto _ : state) {
        vloer.Uitvoeren("BEGIN");
        long long gelezen = RondesEnTeamsLezen(vloer);
        for (const char* tabel : {"Uitslagen", "TeamTotalen"}) {
            sqlite3_stmt* marken = vloer.Opdracht(std::string("SELECT DISTINCT Speelronde, TeamNummer FROM ") + tabel
                                                  + " WHERE LeagueNummer = ? AND Seizoen = ?");
            Binden(marken, {Getal(Mod1::WerkLeagueNummer), Getal(Mod1::WerkSeizoen)});
            gelezen += vloer.AllesLezen(marken);
        }
        vloer.Uitvoeren("COMMIT");
        benchmark::DoNotOptimize(gelezen);
    }
}

void Pagina(benchmark::State& state)
{
    Gedeeld();
    QString eerste;
    for (auto _ : state) {
        const auto selectie = BaanschemaPagina::Selecteren();
        const QString pagina = BaanschemaPagina::Tekst(*selectie);
        if (eerste.isEmpty())
            eerste = pagina;
        else if (pagina != eerste) {
            state.SkipWithError("A later page differs from the first");
            return;
        }
    }
}

void PaginaVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    SqliteVloer vloer(omgeving.centrum.pad);
    for (auto _ : state) {
        vloer.Uitvoeren("BEGIN");
        benchmark::DoNotOptimize(RondesEnTeamsLezen(vloer));
        vloer.Uitvoeren("COMMIT");
    }
}

}  // namespace

BENCHMARK(BaanschemaOpenen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BaanschemaOpenenVloer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BaanschemaVensterOpenen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BaanschemaOpenenVloer)->Name("BaanschemaVensterOpenenVloer")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Tijdzone::EenmaalLezen();
    QApplication app(argc, argv);
    // Named apart: the page's own functions live in the namespace BaanschemaPagina.
    benchmark::RegisterBenchmark("BaanschemaPagina", Pagina)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BaanschemaPaginaVloer", PaginaVloer)->Unit(benchmark::kMillisecond)->UseRealTime();
    const int uitkomst = BenchmarksDraaien(argc, argv);
    gedeeld.reset();
    return uitkomst;
}
