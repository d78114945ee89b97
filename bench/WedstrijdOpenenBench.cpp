// Loading one match on the results form (two teams of four, a league of 3, 30 or 99 games) into
// the two result grids on screen, beside the floor: the same rows read through SQLite's C API
// with statements prepared once, in one transaction. The time per game should stay about flat.
#include "Hoofdprogramma.h"

#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/BaanDatum.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Grid.h"
#include "platform/Tijdzone.h"
#include "results/Tegenstanders.h"
#include "results/UitslagenGrid.h"
#include "results/WedstrijdLaden.h"
#include "results/Wedstrijdkeuze.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <map>
#include <vector>
#include <memory>
#include <stdexcept>

namespace {

// Two benchmark cases time the opening of the same stored match: one goes through the program's
// own load path into two on-screen grids, and the other reads the same tables straight through
// sqlite3. Omgeving builds a temporary database for one game count. Gedeeld shares that database
// between both cases and keeps only one alive at a time, so the floor reads the very file the load
// case uses. Both cases finish by setting a per-game counter through PerGame. main sets up an
// offscreen Qt application and scripted dialogs, runs the benchmarks, and then uninstalls the
// dialogs.
constexpr int League = 4;
constexpr int Seizoen = 2012;
constexpr int Ronde = 7;
constexpr int TeamLinks = 12;
constexpr int TeamRechts = 5;
constexpr int Spelers = 4;

// Team 12, place 3 gives 1203, so the eight players of the two teams never share a number.
int Speler(int team, int plaats)
{
    return team * 100 + plaats;
}

// A database with one league of the given number of games and the stored match of its round 7.
class Omgeving {
public:
    // The steps run in order: create the main database file inside the temporary directory, open
    // connection 1 on it, set the working league and season globals, then insert every row in one
    // transaction.
    explicit Omgeving(int games) : games_(games)
    {
        pad_ = map_.filePath("Vendrix.mdb");
        Aanmaken::HoofdDatabase(pad_);
        DE1::Connection1Openen(pad_);
        Mod1::WerkLeagueNummer = League;
        Mod1::WerkSeizoen = Seizoen;
        Mod1::AantalBanen = 8;
        QSqlDatabase db = DE1::Hoofd();
        Transactie transactie(db);
        Verbinding::Uitvoeren(db,
                              "INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, "
                              "HcpMax) VALUES (?, ?, 'Woensdag', ?, ?, 50)",
                              {Seizoen, League, Spelers, games});
        // The round's lane schedule stores the team numbers as text, with the left team in B1 and
        // the right team in B2.
        Verbinding::Uitvoeren(db,
                              "INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum, B1, B2) "
                              "VALUES (?, ?, ?, ?, ?, ?)",
                              {Seizoen, League, Ronde, BaanDatum::Coderen(QDate(2012, 10, 7), QTime(19, 30)),
                               QString::number(TeamLinks), QString::number(TeamRechts)});
        for (int team : {TeamLinks, TeamRechts}) {
            QVariantList rooster{League, Seizoen, team, QString("Team %1").arg(team)};
            for (int plaats = 1; plaats <= Spelers; ++plaats)
                rooster << Speler(team, plaats);
            Verbinding::Uitvoeren(db,
                                  "INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam, SpelerNummer1, "
                                  "SpelerNummer2, SpelerNummer3, SpelerNummer4) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                  rooster);
            for (int plaats = 1; plaats <= Spelers; ++plaats) {
                const int speler = Speler(team, plaats);
                Verbinding::Uitvoeren(db, "INSERT INTO Spelers (SpelerNummer, VoorNaam, Naam) VALUES (?, 'Jan', ?)",
                                      {speler, QString("Speler %1").arg(speler)});
                Verbinding::Uitvoeren(db,
                                      "INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, "
                                      "Handicap, BerekendeHandicap) VALUES (?, ?, ?, ?, 20, 20)",
                                      {League, Seizoen, Ronde, speler});
            }
            // Each game row gives the team 2 game points, and series points of 3 only on game 1. A
            // score is stored as text: game 2, place 3 gives 150 + (14 + 39) % 100 = 203.
            for (int game = 1; game <= games; ++game) {
                QVariantList rij{League, Seizoen, Ronde, team, game, 2.0, game == 1 ? 3.0 : 0.0};
                QString velden;
                for (int plaats = 1; plaats <= Spelers; ++plaats) {
                    const QString n = QString::number(plaats);
                    velden += QString(", SpelerNummer%1, SpelerHcp%1, SpelerGame%1, Tegenstander%1, SpelerPunten%1")
                                  .arg(n);
                    // Each player's opponent is the player in the same place on the other team.
                    const int tegen = Speler(team == TeamLinks ? TeamRechts : TeamLinks, plaats);
                    rij << Speler(team, plaats) << 20 << QString::number(150 + (game * 7 + plaats * 13) % 100)
                        << tegen << 1.0;
                }
                // The placeholder list is built from the row itself, 7 fixed values plus 5 per
                // player, so 27 for four players.
                Verbinding::Uitvoeren(db,
                                      "INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, "
                                      "TeamGamePunten, TeamSeriePunten" +
                                          velden + ") VALUES (" + QStringList(rij.size(), "?").join(", ") + ")",
                                      rij);
            }
        }
        transactie.Bevestigen();
        // The round and the match are picked the way the results form picks them, taking the first
        // line of each. If either comes back empty, construction throws and nothing is timed.
        speelronde_ = Wedstrijdkeuze::SpeelrondeRegels().value(0);
        wedstrijd_ = Wedstrijdkeuze::WedstrijdRegels(Ronde).value(0);
        if (speelronde_.isEmpty() || wedstrijd_.isEmpty())
            throw std::runtime_error("No match to load");
    }

    // Closing the DE1 connection here lets Gedeeld drop an old environment before it opens a new
    // one.
    ~Omgeving() { DE1::Sluiten(); }

    // As the results form loads a match: drawing off, the load, the widths, the opponents.
    bool Laden()
    {
        // Redraw is turned off for both grids while loading. Column widths depend on the game
        // count, so they are set again after every load.
        Grid1.SetRedraw(false);
        Grid2.SetRedraw(false);
        WedstrijdLaden laden(links_, rechts_);
        const bool gelukt = laden.Laden(speelronde_, wedstrijd_);
        for (Grid* grid : {&Grid1, &Grid2})
            for (int kolom = 0; kolom < grid->Cols(); ++kolom)
                grid->SetColWidth(kolom, UitslagenGrid::KolomBreedte(kolom, games_));
        TegenstandersZoeken(links_, rechts_);
        Grid1.SetRedraw(true);
        Grid2.SetRedraw(true);
        // A load counts only if it succeeded, the left grid holds exactly the league's number of
        // games, and its cell at row 2, column 3 is filled.
        return gelukt && links_.AantalGames() == games_ && !links_.Tekst(2, 3).isEmpty();
    }

    const QString& Pad() const { return pad_; }

    Grid Grid1;
    Grid Grid2;

private:
    int games_;
    QTemporaryDir map_;
    QString pad_;
    // Grid1 and Grid2 are declared earlier in the class, so they already exist when these
    // initialisers ask for their models.
    UitslagenGrid links_{Grid1.Model()};
    UitslagenGrid rechts_{Grid2.Model()};
    QString speelronde_;
    QString wedstrijd_;
};

Omgeving& Gedeeld(int games)
{
    // The environments are keyed by game count. Clearing the map destroys the old environment,
    // closing its connection and deleting its directory, before the new one is built.
    static std::map<int, std::unique_ptr<Omgeving>> omgevingen;
    if (!omgevingen.count(games)) {
        omgevingen.clear();  // one database connection at a time
        omgevingen[games] = std::make_unique<Omgeving>(games);
    }
    return *omgevingen[games];
}

void PerGame(benchmark::State& state)
{
    // The rate flag multiplies games by iterations and divides by elapsed time, and the invert
    // flag turns that into time per game. For example, 30 games at 6 ms an iteration gives 0.2 ms
    // per game.
    state.counters["per game"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void WedstrijdOpenen(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld(int(state.range(0)));
    for (auto _ : state) {
        // A failed load ends the run with an error and returns before the counter is set.
        if (!omgeving.Laden()) {
            state.SkipWithError("The match did not load");
            return;
        }
    }
    PerGame(state);
}

// The floor: the league, the two rosters and their names, the match's result rows and the
// players' totals of the round, each table through one statement prepared once.
class Vloer {
public:
    explicit Vloer(const QString& pad)
    {
        // The same file is opened read-only on a separate handle, beside the program's own
        // connection.
        if (sqlite3_open_v2(QFile::encodeName(pad).constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("The floor cannot open the database");
        // The parameters are ?1 league, ?2 season, ?3 and ?4 the two teams, and ?5 the round. The
        // parameter count is the highest index, so the SpelerTotalen statement also gets ?3 and ?4
        // bound. Bindings survive sqlite3_reset, so they are set only once.
        for (const char* sql :
             {"SELECT * FROM Leagues WHERE LeagueNummer = ?1 AND Seizoen = ?2",
              "SELECT * FROM Teams WHERE LeagueNummer = ?1 AND Seizoen = ?2 AND TeamNummer IN (?3, ?4)",
              "SELECT * FROM Uitslagen WHERE LeagueNummer = ?1 AND Seizoen = ?2 AND Speelronde = ?5 "
              "AND TeamNummer IN (?3, ?4) ORDER BY TeamNummer, Game",
              "SELECT * FROM SpelerTotalen WHERE LeagueNummer = ?1 AND Seizoen = ?2 AND Speelronde <= ?5",
              "SELECT SpelerNummer, VoorNaam, Naam FROM Spelers WHERE SpelerNummer IN (SELECT SpelerNummer "
              "FROM SpelerTotalen WHERE LeagueNummer = ?1 AND Seizoen = ?2)"}) {
            sqlite3_stmt* opdracht = nullptr;
            if (sqlite3_prepare_v2(db_, sql, -1, &opdracht, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db_));
            sqlite3_bind_int(opdracht, 1, League);
            sqlite3_bind_int(opdracht, 2, Seizoen);
            if (sqlite3_bind_parameter_count(opdracht) >= 4) {
                sqlite3_bind_int(opdracht, 3, TeamLinks);
                sqlite3_bind_int(opdracht, 4, TeamRechts);
            }
            if (sqlite3_bind_parameter_count(opdracht) >= 5)
                sqlite3_bind_int(opdracht, 5, Ronde);
            // The vector's order is the order in which Lezen steps the statements.
            opdrachten_.push_back(opdracht);
        }
    }
    ~Vloer()
    {
        // Every statement is finalized before the connection is closed.
        for (sqlite3_stmt* opdracht : opdrachten_)
            sqlite3_finalize(opdracht);
        sqlite3_close(db_);
    }

    // Every value of every row read; the number of values.
    qint64 Lezen()
    {
        qint64 waarden = 0;
        // The explicit BEGIN and COMMIT make all five reads share one read transaction, instead of
        // one per statement.
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* opdracht : opdrachten_) {
            while (sqlite3_step(opdracht) == SQLITE_ROW) {
                // Every column of every row is counted. Text is fetched as text and any other type
                // as a double. DoNotOptimize keeps each fetch from being dropped.
                for (int kolom = 0; kolom < sqlite3_column_count(opdracht); ++kolom, ++waarden) {
                    if (sqlite3_column_type(opdracht, kolom) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(sqlite3_column_text(opdracht, kolom));
                    else
                        benchmark::DoNotOptimize(sqlite3_column_double(opdracht, kolom));
                }
            }
            // Resetting rewinds the statement for the next iteration and keeps its bindings.
            sqlite3_reset(opdracht);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        return waarden;
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> opdrachten_;
};

void WedstrijdOpenenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld(int(state.range(0)));
    // The floor is opened and prepared outside the timing loop, so only the reads are timed.
    Vloer vloer(omgeving.Pad());
    for (auto _ : state)
        benchmark::DoNotOptimize(vloer.Lezen());
    PerGame(state);
}

}  // namespace

// Both cases run at 3, 30 and 99 games and are timed by wall clock in milliseconds.
BENCHMARK(WedstrijdOpenen)->Arg(3)->Arg(30)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WedstrijdOpenenVloer)->Arg(3)->Arg(30)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The offscreen platform is used unless the environment already names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Tijdzone::EenmaalLezen();
    QApplication app(argc, argv);
    GescripteDialogen dialogen;
    Dialogen::Installeer(&dialogen);
    const int uitkomst = BenchmarksDraaien(argc, argv);
    // The scripted dialogs are uninstalled before the local object holding them goes out of scope.
    Dialogen::Installeer(nullptr);
    return uitkomst;
}
