// The highest-games lists of one league of the generated centre database (14 teams of four,
// 36 rounds, three games): the build of HGames up to round 18 and over the whole season, with
// the two blocks read in list order, beside their floors: the same pass written on SQLite's C
// API.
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

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int PerRonde = 18;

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

// The floor: the program's one pass through SQLite's C API. The league's rows are read once in
// the program's order with the same statement (up to the round, or every round season-wide),
// each slot's member and handicap and each counted game's round are checked as the program checks
// them (a member number of 1 to 99999, or 0 or empty for none), each member's best counted
// game is kept in memory, and HGames is emptied and written row by row (with the member's sex
// looked up), all in one transaction; then the two blocks are read in list order.
class Vloer {
public:
    Vloer(sqlite3* db, Sorteervolgorde volgorde) : db_(db), volgorde_(volgorde)
    {
        std::string velden = "Speelronde";
        for (int i = 1; i <= Slots; ++i) {
            const std::string n = std::to_string(i);
            velden += ", SpelerNummer" + n + ", SpelerGame" + n + ", SpelerHcp" + n;
        }
        const std::string blokOrde = volgorde == Sorteervolgorde::Scratch ? "Game DESC, HCP ASC"
                                                                           : "(Game + HCP) DESC, Game DESC";
        const std::string uitslagen = "SELECT " + velden + " FROM Uitslagen WHERE LeagueNummer = ?1 AND Seizoen = ?2";
        const std::string orde = " ORDER BY Speelronde, TeamNummer, Game";
        totEnMet_ = Voorbereiden(uitslagen + " AND Speelronde >= 1 AND Speelronde <= ?3" + orde);
        alle_ = Voorbereiden(uitslagen + orde);
        wissen_ = Voorbereiden("DELETE FROM HGames");
        geslacht_ = Voorbereiden("SELECT MV FROM Spelers WHERE SpelerNummer = ?1 LIMIT 1");
        schrijven_ = Voorbereiden("INSERT INTO HGames (SpelerNummer, MV, Seizoen, LeagueNummer, Speelronde, Game, HCP) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        blok_ = Voorbereiden("SELECT SpelerNummer, LeagueNummer, Speelronde, Game, HCP FROM HGames WHERE MV = ?1 "
                             "ORDER BY " + blokOrde + ", SpelerNummer, Speelronde");
        begin_ = Voorbereiden("BEGIN");
        commit_ = Voorbereiden("COMMIT");
    }

    ~Vloer()
    {
        for (sqlite3_stmt* s : {totEnMet_, alle_, wissen_, geslacht_, schrijven_, blok_, begin_, commit_})
            sqlite3_finalize(s);
    }

    std::size_t Bouwen(int league, int seizoen, std::optional<int> ronde)
    {
        beste_.clear();
        plek_.clear();
        lezen_ = ronde ? totEnMet_ : alle_;
        sqlite3_bind_int(lezen_, 1, league);
        sqlite3_bind_int(lezen_, 2, seizoen);
        if (ronde)
            sqlite3_bind_int(lezen_, 3, *ronde);
        while (sqlite3_step(lezen_) == SQLITE_ROW)
            for (int slot = 0; slot < Slots; ++slot)
                Tellen(slot);
        sqlite3_reset(lezen_);

        Stap(begin_);
        Stap(wissen_);
        for (const Game& game : beste_) {
            sqlite3_bind_int(geslacht_, 1, game.speler);
            const bool man =
                sqlite3_step(geslacht_) == SQLITE_ROW && sqlite3_column_type(geslacht_, 0) == SQLITE_TEXT &&
                sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(geslacht_, 0)), "M") == 0;
            sqlite3_reset(geslacht_);
            sqlite3_bind_int(schrijven_, 1, game.speler);
            sqlite3_bind_text(schrijven_, 2, man ? "M" : "V", 1, SQLITE_STATIC);
            sqlite3_bind_int(schrijven_, 3, seizoen);
            sqlite3_bind_int(schrijven_, 4, league);
            sqlite3_bind_int(schrijven_, 5, game.ronde);
            sqlite3_bind_int(schrijven_, 6, game.score);
            sqlite3_bind_int(schrijven_, 7, game.hcp);
            Stap(schrijven_);
        }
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
    static constexpr int Slots = 8;

    struct Game {
        int speler, ronde, score, hcp;
    };

    [[noreturn]] static void Ongeldig() { throw std::runtime_error("Een ongeldige waarde."); }

    // A text of nothing but digits, as a score is; -1 otherwise, and for a number far beyond any
    // score, member number or handicap.
    static int Cijfers(const unsigned char* tekst)
    {
        if (!*tekst)
            return -1;
        int getal = 0;
        for (; *tekst; ++tekst) {
            if (*tekst < '0' || *tekst > '9' || getal > 100000)
                return -1;
            getal = getal * 10 + (*tekst - '0');
        }
        return getal;
    }

    // A stored score that holds a number: an integer or a text of digits; nothing otherwise (a
    // blind score).
    std::optional<int> Score(int kolom) const
    {
        switch (sqlite3_column_type(lezen_, kolom)) {
        case SQLITE_INTEGER: return sqlite3_column_int(lezen_, kolom);
        case SQLITE_TEXT:
            if (const int getal = Cijfers(sqlite3_column_text(lezen_, kolom)); getal >= 0)
                return getal;
            return std::nullopt;
        default: return std::nullopt;
        }
    }

    // A whole-number field as the program reads it: nothing for Null or an empty text, the value
    // of an integer, of a whole real or of a text of digits (with a minus); anything else is
    // refused.
    std::optional<sqlite3_int64> Veld(int kolom) const
    {
        switch (sqlite3_column_type(lezen_, kolom)) {
        case SQLITE_NULL: return std::nullopt;
        case SQLITE_INTEGER: return sqlite3_column_int64(lezen_, kolom);
        case SQLITE_FLOAT: {
            const double getal = sqlite3_column_double(lezen_, kolom);
            if (getal != std::trunc(getal) || std::abs(getal) > 1e9)
                Ongeldig();
            return sqlite3_int64(getal);
        }
        default: {
            const unsigned char* tekst = sqlite3_column_text(lezen_, kolom);
            if (!*tekst)
                return std::nullopt;
            const bool min = *tekst == '-';
            const int getal = Cijfers(tekst + min);
            if (getal < 0)
                Ongeldig();
            return min ? -getal : getal;
        }
        }
    }

    static void Binnen(sqlite3_int64 waarde, sqlite3_int64 min, sqlite3_int64 max)
    {
        if (waarde < min || waarde > max)
            Ongeldig();
    }

    // The checks the program makes of a slot: a member number of 1 to 99999 or none (0 or
    // empty); of a score that holds a number, a handicap of 16 bits; of a counted game, a round of
    // 16 bits.
    void Tellen(int slot)
    {
        const int kolom = 1 + 3 * slot;
        const sqlite3_int64 speler = Veld(kolom).value_or(0);
        if (speler == 0)
            return;
        Binnen(speler, 1, 99999);
        const std::optional<int> score = Score(kolom + 1);
        if (!score)
            return;
        const std::optional<sqlite3_int64> hcp = Veld(kolom + 2);
        if (!hcp)
            return;
        Binnen(*hcp, INT16_MIN, INT16_MAX);
        if (*score < 1 || *score > 300)
            return;
        const sqlite3_int64 ronde = sqlite3_column_int64(lezen_, 0);
        Binnen(ronde, INT16_MIN, INT16_MAX);
        const Game game{int(speler), int(ronde), *score, int(*hcp)};
        const auto [gevonden, nieuw] = plek_.try_emplace(speler, beste_.size());
        if (nieuw)
            beste_.push_back(game);
        else if (Waarde(game) > Waarde(beste_[gevonden->second]))
            beste_[gevonden->second] = game;
    }

    int Waarde(const Game& game) const
    {
        return volgorde_ == Sorteervolgorde::Scratch ? game.score : game.score + game.hcp;
    }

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
    Sorteervolgorde volgorde_;
    std::vector<Game> beste_;
    std::unordered_map<int, std::size_t> plek_;
    sqlite3_stmt* totEnMet_ = nullptr;
    sqlite3_stmt* alle_ = nullptr;
    sqlite3_stmt* lezen_ = nullptr;  // one of the two
    sqlite3_stmt* wissen_ = nullptr;
    sqlite3_stmt* geslacht_ = nullptr;
    sqlite3_stmt* schrijven_ = nullptr;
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
    Vloer(omgeving.Vloer(), volgorde).Bouwen(omgeving.league, omgeving.seizoen, ronde);
    if (Lijsten(volgorde) != lijsten)
        state.SkipWithError("The floor gives other lists");
}

void MetenVloer(benchmark::State& state, std::optional<int> ronde, Sorteervolgorde volgorde)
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
    MetenVloer(state, std::nullopt, Sorteervolgorde::InclusiefHandicap);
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
