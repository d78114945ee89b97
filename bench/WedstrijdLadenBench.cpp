// Loading one match of the last round of the latest season onto the two result grids, in a centre
// database of ten seasons, beside its floor: the same rows (the league, both teams' names and game
// rows, the players' names, the round rows of players without a game in the match) read through
// SQLite's C API in one transaction. What is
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

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// The columns of a game row the load reads, in its order.
std::string GameKolommen()
{
    std::string kolommen = "rowid, Game, TeamGamePunten, TeamSeriePunten";
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        kolommen += ", SpelerNummer" + n + ", SpelerGame" + n + ", SpelerHcp" + n + ", Tegenstander" + n +
                    ", SpelerPunten" + n;
    }
    return kolommen;
}

std::string Vragen(size_t aantal, int eerste)
{
    std::string vragen;
    for (size_t i = 0; i < aantal; ++i)
        vragen += (i ? ", ?" : "?") + std::to_string(eerste + int(i));
    return vragen;
}

// The load's work: the league, both teams' names and game rows (a player with a score or blind
// score in a slot has a game), the names of all players in one read, and the round rows of only
// the players without a game in one read.
void LadenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    const CentrumDatabase::Wedstrijd& w = omgeving.centrum.wedstrijd;
    SqliteVloer vloer(omgeving.centrum.pad);
    const auto getal = [](long long waarde) { return VloerWaarde(waarde); };
    const std::string gameSql = "SELECT " + GameKolommen() +
                                " FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                                "TeamNummer = ? ORDER BY rowid";
    for (auto _ : state) {
        long long gelezen = 0;
        vloer.Uitvoeren("BEGIN");
        sqlite3_stmt* league =
            vloer.Opdracht("SELECT AantalGames, AantalSpelers, HcpMax FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?");
        Binden(league, {getal(w.league), getal(w.seizoen)});
        gelezen += vloer.AllesLezen(league);
        std::set<long long> spelers, metGame;
        for (int team : {w.teamLinks, w.teamRechts}) {
            sqlite3_stmt* naam = vloer.Opdracht(
                "SELECT TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ? LIMIT 1");
            Binden(naam, {getal(w.league), getal(w.seizoen), getal(team)});
            gelezen += vloer.AllesLezen(naam);
            sqlite3_stmt* games = vloer.Opdracht(gameSql);
            Binden(games, {getal(w.league), getal(w.seizoen), getal(w.ronde), getal(team)});
            while (sqlite3_step(games) == SQLITE_ROW) {
                gelezen += sqlite3_column_int64(games, 1);
                for (int i = 0; i < 8; ++i) {
                    const int kolom = 4 + 5 * i;
                    const long long speler = sqlite3_column_int64(games, kolom);
                    const unsigned char* score = sqlite3_column_text(games, kolom + 1);
                    gelezen += sqlite3_column_int64(games, kolom + 2) + sqlite3_column_int64(games, kolom + 3) +
                               static_cast<long long>(sqlite3_column_double(games, kolom + 4));
                    if (speler <= 0)
                        continue;
                    spelers.insert(speler);
                    if (score && (std::isdigit(score[0]) || score[0] == 'B'))
                        metGame.insert(speler);
                }
            }
        }
        std::vector<VloerWaarde> nummers;
        for (long long speler : spelers)
            nummers.push_back(speler);
        sqlite3_stmt* namen = vloer.Opdracht("SELECT SpelerNummer, VoorNaam, Naam FROM Spelers WHERE SpelerNummer IN (" +
                                             Vragen(nummers.size(), 1) + ")");
        Binden(namen, nummers);
        gelezen += vloer.AllesLezen(namen);
        std::vector<VloerWaarde> zonderGame{getal(w.league), getal(w.seizoen), getal(w.ronde)};
        for (long long speler : spelers)
            if (!metGame.count(speler))
                zonderGame.push_back(speler);
        if (zonderGame.size() > 3) {
            sqlite3_stmt* hcp = vloer.Opdracht(
                "SELECT SpelerNummer, Speelronde, Handicap, BerekendeHandicap FROM SpelerTotalen AS t WHERE "
                "LeagueNummer = ?1 AND Seizoen = ?2 AND SpelerNummer IN (" + Vragen(zonderGame.size() - 3, 4) +
                ") AND (Speelronde = ?3 OR Speelronde = (SELECT MAX(Speelronde) FROM SpelerTotalen WHERE "
                "LeagueNummer = ?1 AND Seizoen = ?2 AND SpelerNummer = t.SpelerNummer AND Speelronde < ?3)) "
                "ORDER BY SpelerNummer, Speelronde, rowid");
            Binden(hcp, zonderGame);
            gelezen += vloer.AllesLezen(hcp);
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
