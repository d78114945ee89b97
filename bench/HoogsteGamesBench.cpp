// The highest-games lists of one league of the generated centre database (14 teams of four,
// 36 rounds, three games): the build of HGames up to round 18 and over the whole season, with
// the two blocks read in list order, beside their floors: the same lists computed by one SQL
// statement and read back through SQLite's C API, in one transaction.
#include "Hoofdprogramma.h"

#include "centrum/CentrumDatabase.h"
#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "highgames/HoogsteGamesTabel.h"
#include "highgames/HoogsteGamesVerslag.h"
#include "platform/Dialogen.h"
#include "platform/Tijdzone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int PerRonde = 18;
constexpr int HeleSeizoen = 32767;  // the floor reads every round up to the highest there can be

class Omgeving {
public:
    Omgeving()
    {
        Dialogen::Installeer(&dialogen_);
        Mod1::AantalBanen = 14;
        pad_ = map_.filePath("Vendrix.mdb");
        Aanmaken::HoofdDatabase(pad_);
        DE1::Connection1Openen(pad_);

        const CentrumDatabase::Omvang omvang;
        QElapsedTimer klok;
        klok.start();
        const auto wedstrijden = CentrumDatabase::Maken(omvang);
        std::fprintf(stderr, "Centrumdatabase: %lld wedstrijden in %.1f s\n", qlonglong(wedstrijden.size()),
                     klok.elapsed() / 1000.0);
        seizoen = omvang.eersteSeizoen + omvang.seizoenen - 1;
        league = wedstrijden.last().league;
        Mod1::WerkLeagueNummer = league;
        Mod1::WerkSeizoen = seizoen;

        if (sqlite3_open_v2(pad_.toUtf8().constData(), &vloer_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("De database opent niet voor de vloer.");
    }

    ~Omgeving() { sqlite3_close(vloer_); }

    sqlite3* Vloer() const { return vloer_; }

    int league = 0;
    int seizoen = 0;

private:
    QTemporaryDir map_;
    QString pad_;
    GescripteDialogen dialogen_;
    sqlite3* vloer_ = nullptr;
};

Omgeving& Gedeeld()
{
    static Omgeving omgeving;
    return omgeving;
}

// The lists as "member MV round game hcp place" lines, men first, from HGames.
std::vector<std::string> Lijsten(Sorteervolgorde volgorde)
{
    std::vector<std::string> regels;
    for (const char* mv : {"M", "V"})
        for (const HoogsteGamesRegel& r : HoogsteGamesVerslag::Blok(mv, volgorde))
            regels.push_back(QString("%1 %2 r%3 %4 %5 %6")
                                 .arg(r.spelerNummer)
                                 .arg(mv)
                                 .arg(r.speelronde)
                                 .arg(r.game)
                                 .arg(r.hcp)
                                 .arg(r.plaats)
                                 .toStdString());
    return regels;
}

std::size_t Bouwen(const Omgeving& omgeving, std::optional<int> ronde, Sorteervolgorde volgorde)
{
    HoogsteGamesTabel::Vullen(omgeving.league, omgeving.seizoen, ronde, volgorde);
    std::size_t rijen = 0;
    for (const char* mv : {"M", "V"})
        rijen += HoogsteGamesVerslag::Blok(mv, volgorde).size();
    return rijen;
}

// The floor: each member's best counted game by a window over the eight slots of the rows,
// written into HGames by one statement, and the two blocks read in list order.
class Vloer {
public:
    Vloer(sqlite3* db, Sorteervolgorde volgorde) : db_(db)
    {
        std::string plekken;
        for (int i = 1; i <= 8; ++i) {
            const std::string n = std::to_string(i);
            if (i > 1)
                plekken += " UNION ALL ";
            plekken += "SELECT Seizoen, LeagueNummer, Speelronde, TeamNummer, Game AS G, " + n +
                     " AS Slot, SpelerNummer" + n + " AS Nr, SpelerGame" + n + " AS Score, SpelerHcp" + n +
                     " AS Hcp FROM Uitslagen WHERE LeagueNummer = ?1 AND Seizoen = ?2 AND Speelronde <= ?3";
        }
        const std::string waarde = volgorde == Sorteervolgorde::Scratch ? "Sc" : "Sc + Hcp";
        const std::string vullen =
            "WITH Slots AS (" + plekken +
            "), Geteld AS (SELECT *, CAST(Score AS INTEGER) AS Sc FROM Slots WHERE Nr > 0 AND Hcp IS NOT NULL "
            "AND Score <> '' AND Score NOT GLOB '*[^0-9]*' AND CAST(Score AS INTEGER) BETWEEN 1 AND 300), "
            "Beste AS (SELECT *, ROW_NUMBER() OVER (PARTITION BY Nr ORDER BY " + waarde +
            " DESC, Speelronde, TeamNummer, G, Slot) AS Rang FROM Geteld) "
            "INSERT INTO HGames (SpelerNummer, MV, Seizoen, LeagueNummer, Speelronde, Game, HCP) "
            "SELECT Nr, CASE WHEN (SELECT MV FROM Spelers WHERE SpelerNummer = Nr LIMIT 1) = 'M' THEN 'M' ELSE 'V' "
            "END, Seizoen, LeagueNummer, Speelronde, Sc, Hcp FROM Beste WHERE Rang = 1";
        const std::string orde = volgorde == Sorteervolgorde::Scratch ? "Game DESC, HCP ASC"
                                                                       : "(Game + HCP) DESC, Game DESC";
        wissen_ = Voorbereiden("DELETE FROM HGames");
        vullen_ = Voorbereiden(vullen);
        blok_ = Voorbereiden("SELECT SpelerNummer, LeagueNummer, Speelronde, Game, HCP FROM HGames WHERE MV = ?1 "
                             "ORDER BY " + orde + ", SpelerNummer, Speelronde");
        begin_ = Voorbereiden("BEGIN");
        commit_ = Voorbereiden("COMMIT");
    }

    ~Vloer()
    {
        for (sqlite3_stmt* s : {wissen_, vullen_, blok_, begin_, commit_})
            sqlite3_finalize(s);
    }

    std::size_t Bouwen(int league, int seizoen, int ronde)
    {
        Stap(begin_);
        Stap(wissen_);
        sqlite3_bind_int(vullen_, 1, league);
        sqlite3_bind_int(vullen_, 2, seizoen);
        sqlite3_bind_int(vullen_, 3, ronde);
        Stap(vullen_);
        Stap(commit_);
        std::size_t rijen = 0;
        for (const char* mv : {"M", "V"}) {
            sqlite3_bind_text(blok_, 1, mv, -1, SQLITE_STATIC);
            while (sqlite3_step(blok_) == SQLITE_ROW) {
                long long som = 0;
                for (int kolom = 0; kolom < 5; ++kolom)
                    som += sqlite3_column_int(blok_, kolom);
                benchmark::DoNotOptimize(som);
                ++rijen;
            }
            sqlite3_reset(blok_);
        }
        return rijen;
    }

private:
    sqlite3_stmt* Voorbereiden(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return stmt;
    }

    void Stap(sqlite3_stmt* stmt)
    {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(stmt);
    }

    sqlite3* db_;
    sqlite3_stmt* wissen_ = nullptr;
    sqlite3_stmt* vullen_ = nullptr;
    sqlite3_stmt* blok_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

void Meten(benchmark::State& state, std::optional<int> ronde, Sorteervolgorde volgorde)
{
    Omgeving& omgeving = Gedeeld();
    std::size_t rijen = 0;
    for (auto _ : state)
        rijen = Bouwen(omgeving, ronde, volgorde);
    state.counters["leden"] = double(rijen);

    // The floor must give the very same lists.
    const std::vector<std::string> lijsten = Lijsten(volgorde);
    Vloer(omgeving.Vloer(), volgorde).Bouwen(omgeving.league, omgeving.seizoen, ronde.value_or(HeleSeizoen));
    if (Lijsten(volgorde) != lijsten)
        state.SkipWithError("The floor gives other lists");
}

void MetenVloer(benchmark::State& state, int ronde, Sorteervolgorde volgorde)
{
    Omgeving& omgeving = Gedeeld();
    Vloer vloer(omgeving.Vloer(), volgorde);
    std::size_t rijen = 0;
    for (auto _ : state)
        rijen = vloer.Bouwen(omgeving.league, omgeving.seizoen, ronde);
    state.counters["leden"] = double(rijen);
}

void HoogsteGamesPerRonde(benchmark::State& state) { Meten(state, PerRonde, Sorteervolgorde::Scratch); }
void HoogsteGamesPerRondeVloer(benchmark::State& state) { MetenVloer(state, PerRonde, Sorteervolgorde::Scratch); }
void HoogsteGamesSeizoen(benchmark::State& state) { Meten(state, std::nullopt, Sorteervolgorde::InclusiefHandicap); }
void HoogsteGamesSeizoenVloer(benchmark::State& state)
{
    MetenVloer(state, HeleSeizoen, Sorteervolgorde::InclusiefHandicap);
}

}  // namespace

BENCHMARK(HoogsteGamesPerRonde)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HoogsteGamesPerRondeVloer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HoogsteGamesSeizoen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HoogsteGamesSeizoenVloer)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    Tijdzone::EenmaalLezen();
    QCoreApplication app(argc, argv);
    const int uitkomst = BenchmarksDraaien(argc, argv);
    Dialogen::Installeer(nullptr);
    DE1::Sluiten();
    return uitkomst;
}
