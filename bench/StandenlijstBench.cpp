// The standings build of one league of 14 teams of 4 players after the last of its 36 rounds,
// in a generated centre database of several seasons and leagues: the scratch tables filled and
// the five lists read with their names. Beside it the floor: the same lists computed through
// SQLite's C API over the same rows, in one transaction, with the one pass the program makes.
#include "Hoofdprogramma.h"

#include "centrum/CentrumDatabase.h"
#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Tijdzone.h"
#include "standings/Standen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// The numbers of one list in their order. The defaulted equality compares the vectors element by
// element, so the check after the floor's runs fails on any difference in order, count or number.
struct Lijst {
    std::vector<int> nummers;
    bool operator==(const Lijst&) const = default;
};

// Builds the database once: the main database file in a temporary directory, the generated centre
// data and the league rules. It then keeps the league, season and round that both benchmarks build
// the standings of.
class Omgeving {
public:
    Omgeving()
    {
        // Installed before the database is made, so any dialog the build asks for is answered by
        // dialogen_. main installs nullptr again before the database is closed.
        Dialogen::Installeer(&dialogen_);
        // The file lives in map_, so it is removed with the directory when the QTemporaryDir is
        // destroyed.
        const QString pad = map_.filePath("Vendrix.mdb");
        Aanmaken::HoofdDatabase(pad);
        DE1::Connection1Openen(pad);

        // Three seasons and three leagues. Every other size, such as eersteSeizoen and rondes,
        // keeps Omvang's default.
        CentrumDatabase::Omvang omvang;
        omvang.seizoenen = 3;
        omvang.leagues = 3;
        QElapsedTimer klok;
        klok.start();
        const auto wedstrijden = CentrumDatabase::Maken(omvang);
        std::fprintf(stderr, "Centrumdatabase: %lld wedstrijden in %.1f s\n", qlonglong(wedstrijden.size()),
                     klok.elapsed() / 1000.0);
        // The last generated season. With a first season E and three seasons, this is E + 2.
        seizoen = omvang.eersteSeizoen + omvang.seizoenen - 1;
        // The league is taken from the last match the generator returned.
        league = wedstrijden.last().league;
        // rondes is the number of rounds, so this is the last round.
        ronde = omvang.rondes;
        // Sets the same rules for every row of Leagues. The program's build and the floor both
        // read MinAantalGames and ProcentMinAantalGames, so both work from the same minimum.
        Verbinding::Uitvoeren(DE1::Hoofd(),
                              "UPDATE Leagues SET MinAantalGames = 30, ProcentMinAantalGames = 50, SLSorteerVolgorde = 1");
    }

    // The member and team numbers of the five lists, in their order.
    std::vector<Lijst> Programma() const
    {
        // Opbouwen fills the scratch tables and returns the minimum number of games and the sort
        // order. LijstenLezen needs both of these to split and order the lists.
        const Standen::Opbouw opbouw = Standen::Opbouwen(league, seizoen, ronde, 0);
        const Standen::Lijsten l =
            Standen::LijstenLezen(league, seizoen, opbouw.minimumAantalGames, opbouw.sorteervolgorde);
        std::vector<Lijst> lijsten;
        // The order must match the floor's lijsten_ followed by its team list: men at or above the
        // minimum, men below it, women at or above it, women below it, then the teams.
        for (const auto* spelers : {&l.heren, &l.herenOnderMinimum, &l.dames, &l.damesOnderMinimum}) {
            Lijst& lijst = lijsten.emplace_back();
            for (const auto& s : *spelers)
                lijst.nummers.push_back(s.spelerNummer);
        }
        Lijst& teams = lijsten.emplace_back();
        for (const auto& t : l.teams)
            teams.nummers.push_back(t.teamNummer);
        return lijsten;
    }

    // league, seizoen and ronde stay 0 until the constructor has generated the data.
    int league = 0;
    int seizoen = 0;
    int ronde = 0;

private:
    QTemporaryDir map_;
    GescripteDialogen dialogen_;
};

// A function-local static is built on its first call only, so the slow generation runs once and
// both benchmarks share it.
Omgeving& Gedeeld()
{
    static Omgeving omgeving;
    return omgeving;
}

// The floor: statements prepared once, the scratch tables filled by INSERT ... SELECT and the
// lists read with their names, in one transaction.
class Vloer {
public:
    // Takes the raw sqlite3 handle from the Qt driver. The floor's statements therefore run on the
    // same connection and file as the program's build.
    explicit Vloer(const Omgeving& o) : o_(o)
    {
        const QVariant handle = DE1::Hoofd().driver()->handle();
        db_ = *static_cast<sqlite3* const*>(handle.constData());
        // For each player, MAX(Speelronde) makes SQLite take the other bare columns from the row
        // that holds the highest round at or below ?3. These are the player's totals as of that
        // round.
        const char* kies = "SELECT SpelerNummer, MAX(Speelronde) AS Speelronde, AantalGames, Pinfall, Punten, "
                           "AantalGamesTotaal, PinfallTotaal, PuntenTotaal, Gemiddeld, BerekendeHandicap "
                           "FROM SpelerTotalen WHERE LeagueNummer = ?1 AND Seizoen = ?2 AND Speelronde <= ?3 "
                           "AND PinfallTotaal > 0 GROUP BY SpelerNummer";
        // The season's player totals grouped once, each row with the member's sex, as the program
        // reads them; each row then goes into the table of its sex.
        const std::string spelers = std::string("SELECT k.*, (SELECT MV FROM Spelers s WHERE s.SpelerNummer = "
                                                "k.SpelerNummer ORDER BY s.rowid LIMIT 1) FROM (")
                                    + kies + ") k";
        // Shared by both sexes' inserts. The ten values are the first ten columns of the spelers
        // statement, in the same order.
        const std::string invoegen = " (SpelerNummer, Speelronde, AantalGames, Pinfall, Punten, AantalGamesTotaal, "
                                     "PinfallTotaal, PuntenTotaal, Gemiddeld, Handicap) "
                                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
        // Eleven columns: ten stored values and the name as "VoorNaam Naam". A NULL part becomes
        // empty, and the first Spelers row by rowid is used.
        const std::string lijst = "SELECT SpelerNummer, Speelronde, AantalGames, Pinfall, Punten, AantalGamesTotaal, "
                                  "PinfallTotaal, PuntenTotaal, Gemiddeld, Handicap, (SELECT IFNULL(s.VoorNaam, '') || "
                                  "' ' || IFNULL(s.Naam, '') FROM Spelers s WHERE s.SpelerNummer = h.SpelerNummer "
                                  "ORDER BY s.rowid LIMIT 1) FROM ";
        // The handicapped average decides first, then the scratch average. The player number
        // breaks the remaining ties, so the order is fully determined.
        const std::string volgorde = " ORDER BY (Gemiddeld + Handicap) DESC, Gemiddeld DESC, SpelerNummer";
        regels_ = Maak("SELECT MinAantalGames, ProcentMinAantalGames FROM Leagues WHERE LeagueNummer = ?1 "
                       "AND Seizoen = ?2");
        // The highest game count of the season up to the round. Together with the league's rules
        // it gives the minimum number of games.
        hoogste_ = Maak("SELECT MAX(AantalGamesTotaal) FROM SpelerTotalen WHERE LeagueNummer = ?1 AND Seizoen = ?2 "
                        "AND Speelronde <= ?3 AND PinfallTotaal > 0");
        // The three scratch tables are emptied at the start of each run, so repeated runs start
        // from the same empty state.
        for (const char* tabel : {"StandenLijstHeren", "StandenLijstDames", "StandenLijstTeams"})
            wissen_.push_back(Maak(std::string("DELETE FROM ") + tabel));
        spelers_ = Maak(spelers);
        heren_ = Maak("INSERT INTO StandenLijstHeren" + invoegen);
        dames_ = Maak("INSERT INTO StandenLijstDames" + invoegen);
        // Team totals are grouped like the players' totals. Only teams listed in Teams for this
        // league and season are kept. The eight selected values fill every column of
        // StandenLijstTeams.
        teams_ = Maak("INSERT INTO StandenLijstTeams SELECT k.* FROM (SELECT TeamNummer, MAX(Speelronde), "
                      "AantalGames, Pinfall, Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal FROM TeamTotalen "
                      "WHERE LeagueNummer = ?1 AND Seizoen = ?2 AND Speelronde <= ?3 AND PinfallTotaal > 0 "
                      "GROUP BY TeamNummer) k WHERE EXISTS (SELECT 1 FROM Teams t WHERE t.LeagueNummer = ?1 "
                      "AND t.Seizoen = ?2 AND t.TeamNummer = k.TeamNummer)");
        // Here ?1 is the minimum number of games, not the league, so these statements are bound in
        // Opbouwen and not through Binden.
        for (const char* tabel : {"StandenLijstHeren h", "StandenLijstDames h"}) {
            lijsten_.push_back(Maak(lijst + tabel + " WHERE AantalGamesTotaal >= ?1" + volgorde));
            lijsten_.push_back(Maak(lijst + tabel + " WHERE AantalGamesTotaal < ?1" + volgorde));
        }
        // t.* gives the eight stored columns and the team name is a ninth, so the list is read
        // with 9 columns.
        teamLijst_ = Maak("SELECT t.*, (SELECT n.TeamNaam FROM Teams n WHERE n.LeagueNummer = ?1 AND n.Seizoen = ?2 "
                          "AND n.TeamNummer = t.TeamNummer ORDER BY n.rowid LIMIT 1) FROM StandenLijstTeams t "
                          "ORDER BY PuntenTotaal DESC, PinfallTotaal DESC, TeamNummer");
    }

    // alle_ holds every statement that Maak prepared, so each one is finalized exactly once.
    ~Vloer()
    {
        for (sqlite3_stmt* s : alle_)
            sqlite3_finalize(s);
    }

    // One whole run inside BEGIN and COMMIT: rules, minimum, emptied tables, the fills and the
    // five reads.
    std::vector<Lijst> Opbouwen()
    {
        Stap("BEGIN");
        Binden(regels_);
        // Both stay 0 when the league has no row for this season.
        int minimum = 0, procent = 0;
        if (sqlite3_step(regels_) == SQLITE_ROW) {
            minimum = sqlite3_column_int(regels_, 0);
            procent = sqlite3_column_int(regels_, 1);
        }
        sqlite3_reset(regels_);
        Binden(hoogste_);
        // Without any matching totals MAX gives NULL, and the minimum stays MinAantalGames.
        // Otherwise it goes through the same Standen function the program uses.
        if (sqlite3_step(hoogste_) == SQLITE_ROW && sqlite3_column_type(hoogste_, 0) != SQLITE_NULL)
            minimum = Standen::MinimumAantalGames(minimum, procent, sqlite3_column_int(hoogste_, 0));
        sqlite3_reset(hoogste_);
        for (sqlite3_stmt* s : wissen_)
            Uitvoeren(s);
        Binden(spelers_);
        while (sqlite3_step(spelers_) == SQLITE_ROW) {
            // Column 10 is MV, after the ten columns of kies. A player whose sex is NULL, or
            // neither "M" nor "V", goes into neither table.
            const auto* mv = reinterpret_cast<const char*>(sqlite3_column_text(spelers_, 10));
            sqlite3_stmt* tabel = !mv ? nullptr : std::strcmp(mv, "M") == 0 ? heren_ : std::strcmp(mv, "V") == 0 ? dames_ : nullptr;
            if (!tabel)
                continue;
            // sqlite3_bind_value keeps each column's stored type, so the inserted rows hold the
            // same values as the grouped ones.
            for (int k = 0; k < 10; ++k)
                sqlite3_bind_value(tabel, k + 1, sqlite3_column_value(spelers_, k));
            Uitvoeren(tabel);
        }
        sqlite3_reset(spelers_);
        // teams_ has three parameters, so Binden also binds the round.
        Binden(teams_);
        Uitvoeren(teams_);

        std::vector<Lijst> lijsten;
        for (sqlite3_stmt* s : lijsten_) {
            // Bindings survive sqlite3_reset, so only the minimum is bound again here. The
            // statement was already reset at the end of its previous read.
            sqlite3_bind_int(s, 1, minimum);
            lijsten.push_back(Lezen(s, 11));
        }
        Binden(teamLijst_);
        lijsten.push_back(Lezen(teamLijst_, 9));
        Stap("COMMIT");
        return lijsten;
    }

private:
    // Every statement is registered in alle_ for the destructor. A statement that fails to prepare
    // throws with SQLite's message.
    sqlite3_stmt* Maak(const std::string& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        alle_.push_back(s);
        return s;
    }
    // regels_ and teamLijst_ have only two parameters, so ?3 is bound only for statements that
    // have one.
    void Binden(sqlite3_stmt* s)
    {
        sqlite3_bind_int(s, 1, o_.league);
        sqlite3_bind_int(s, 2, o_.seizoen);
        if (sqlite3_bind_parameter_count(s) >= 3)
            sqlite3_bind_int(s, 3, o_.ronde);
    }
    // Throws when the statement ends in anything but SQLITE_DONE, including a returned row. The
    // reset lets it be stepped again in the next run.
    void Uitvoeren(sqlite3_stmt* s)
    {
        if (sqlite3_step(s) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(s);
    }
    void Stap(const char* sql)
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    // Every column of every row is read, as the program reads them into its lists.
    static Lijst Lezen(sqlite3_stmt* s, int kolommen)
    {
        // With 11 columns, column 0 is kept as the number, columns 1 to 9 are read as doubles and
        // column 10 as the name text. DoNotOptimize keeps those reads.
        Lijst lijst;
        while (sqlite3_step(s) == SQLITE_ROW) {
            lijst.nummers.push_back(sqlite3_column_int(s, 0));
            for (int k = 1; k < kolommen - 1; ++k)
                benchmark::DoNotOptimize(sqlite3_column_double(s, k));
            benchmark::DoNotOptimize(sqlite3_column_text(s, kolommen - 1));
        }
        sqlite3_reset(s);
        return lijst;
    }

    // A reference: the shared Omgeving must outlive the floor.
    const Omgeving& o_;
    // Borrowed from the program's connection, so the destructor finalizes statements but never
    // closes it.
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> alle_;
    sqlite3_stmt *regels_, *hoogste_, *spelers_, *heren_, *dames_, *teams_, *teamLijst_;
    std::vector<sqlite3_stmt*> wissen_, lijsten_;
};

// Each iteration times the program's whole build and read of the five lists.
void StandenlijstOpbouwen(benchmark::State& state)
{
    Omgeving& o = Gedeeld();
    for (auto _ : state)
        benchmark::DoNotOptimize(o.Programma());
}

void StandenlijstOpbouwenVloer(benchmark::State& state)
{
    Omgeving& o = Gedeeld();
    // The statements are prepared before the loop, so their preparation is not timed.
    Vloer vloer(o);
    std::vector<Lijst> lijsten;
    for (auto _ : state)
        lijsten = vloer.Opbouwen();
    // Only the last run's lists are compared. Programma builds the scratch tables again itself.
    if (lijsten != o.Programma())
        state.SkipWithError("The floor made other lists than the program");
    // The counter reports how many entries the five lists hold together.
    std::size_t rijen = 0;
    for (const Lijst& l : lijsten)
        rijen += l.nummers.size();
    state.counters["rijen"] = double(rijen);
}

}  // namespace

// Reported in milliseconds of wall-clock time, not CPU time.
BENCHMARK(StandenlijstOpbouwen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StandenlijstOpbouwenVloer)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Read before the application and the benchmarks start.
    Tijdzone::EenmaalLezen();
    QCoreApplication app(argc, argv);
    const int uitkomst = BenchmarksDraaien(argc, argv);
    // Cleared before DE1::Sluiten closes the database, and after all benchmarks have run.
    Dialogen::Installeer(nullptr);
    DE1::Sluiten();
    return uitkomst;
}
