// Loading one match of the last round of the latest season onto the two result grids, in a centre
// database of ten seasons, beside its floor: the same rows (the league, both teams' names and game
// rows, each player's name and round row) read through SQLite's C API in one transaction. What is
// timed is the load procedure itself (WedstrijdLaden) on the grids' models: no window is built, and
// the grids on screen, which on the open form follow the models' changes, are not part of it.

#include "Centrum.h"
#include "Hoofdprogramma.h"
#include "Vloer.h"

#include "platform/GridModel.h"
#include "platform/Tijdzone.h"
#include "results/UitslagenGrid.h"
#include "results/WedstrijdLaden.h"

#include <QCoreApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Omgeving {
public:
    // Everything both grids show, cell by cell.
    QStringList Cellen() const
    {
        QStringList cellen;
        for (const GridModel* model : {&modelLinks_, &modelRechts_})
            for (int rij = 0; rij < model->Rows(); ++rij)
                for (int kolom = 0; kolom < model->Cols(); ++kolom)
                    cellen << model->TextMatrix(rij, kolom);
        return cellen;
    }

    bool Laden()
    {
        WedstrijdLaden laden(links_, rechts_);
        return laden.Laden(centrum.wedstrijd.speelrondeRegel, centrum.wedstrijd.wedstrijdRegel);
    }

    Centrum centrum;

private:
    GridModel modelLinks_, modelRechts_;
    UitslagenGrid links_{modelLinks_}, rechts_{modelRechts_};
};

std::unique_ptr<Omgeving> gedeeld;

Omgeving& Gedeeld()
{
    if (!gedeeld)
        gedeeld = std::make_unique<Omgeving>();
    return *gedeeld;
}

void Laden(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    if (!omgeving.Laden()) {
        state.SkipWithError("The match was not loaded");
        return;
    }
    const QStringList eerste = omgeving.Cellen();
    for (auto _ : state)
        omgeving.Laden();
    if (omgeving.Cellen() != eerste)
        state.SkipWithError("A later load showed other cells than the first");
}

void LadenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    const CentrumDatabase::Wedstrijd& w = omgeving.centrum.wedstrijd;
    SqliteVloer vloer(omgeving.centrum.pad);
    const auto getal = [](long long waarde) { return VloerWaarde(waarde); };
    for (auto _ : state) {
        long long gelezen = 0;
        vloer.Uitvoeren("BEGIN");
        sqlite3_stmt* league =
            vloer.Opdracht("SELECT AantalGames, AantalSpelers, HcpMax FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?");
        Binden(league, {getal(w.league), getal(w.seizoen)});
        gelezen += vloer.AllesLezen(league);
        for (const auto& [team, regels] : {std::pair{w.teamLinks, &w.links}, std::pair{w.teamRechts, &w.rechts}}) {
            sqlite3_stmt* naam =
                vloer.Opdracht("SELECT TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?");
            Binden(naam, {getal(w.league), getal(w.seizoen), getal(team)});
            gelezen += vloer.AllesLezen(naam);
            sqlite3_stmt* games = vloer.Opdracht("SELECT * FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND "
                                                 "Speelronde = ? AND TeamNummer = ? ORDER BY Game");
            Binden(games, {getal(w.league), getal(w.seizoen), getal(w.ronde), getal(team)});
            gelezen += vloer.AllesLezen(games);
            for (const CentrumDatabase::Regel& regel : *regels) {
                sqlite3_stmt* speler = vloer.Opdracht("SELECT VoorNaam, Naam FROM Spelers WHERE SpelerNummer = ?");
                Binden(speler, {getal(regel.speler)});
                gelezen += vloer.AllesLezen(speler);
                sqlite3_stmt* ronde = vloer.Opdracht("SELECT Handicap FROM SpelerTotalen WHERE LeagueNummer = ? AND "
                                                     "Seizoen = ? AND Speelronde = ? AND SpelerNummer = ?");
                Binden(ronde, {getal(w.league), getal(w.seizoen), getal(w.ronde), getal(regel.speler)});
                gelezen += vloer.AllesLezen(ronde);
            }
        }
        vloer.Uitvoeren("COMMIT");
        benchmark::DoNotOptimize(gelezen);
    }
}

}  // namespace


int main(int argc, char** argv)
{
    Tijdzone::EenmaalLezen();
    QCoreApplication app(argc, argv);
    // Named apart: the class of the load itself is WedstrijdLaden.
    benchmark::RegisterBenchmark("WedstrijdLaden", Laden)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("WedstrijdLadenVloer", LadenVloer)->Unit(benchmark::kMicrosecond)->UseRealTime();
    const int uitkomst = BenchmarksDraaien(argc, argv);
    gedeeld.reset();
    return uitkomst;
}
