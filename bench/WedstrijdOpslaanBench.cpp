// Saving one match (two teams of four, three games) of the last round of the latest season in
// centre databases of 1, 10 and 30 seasons, beside its floor: the same work through SQLite's C API
// in one transaction (the league's handicap rules and number of games, the players in the match's stored rows, the
// game rows deleted and written again, the round's stored rows read to sum each player's round,
// each player's and team's totals before the round, the round rows deleted and written anew).

#include "Centrum.h"
#include "Hoofdprogramma.h"
#include "Vloer.h"

#include "data/Verbinding.h"
#include "platform/GridModel.h"
#include "platform/Tijdzone.h"
#include "core/Handicap.h"
#include "results/Berekening.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// A table's rows of the match: the players or the teams, by the field that numbers them.
struct Deel {
    QString tabel;
    QString nummerVeld;
    // Each number is read by its own query with the round's key.
    QList<int> nummers;
};

// Holds one generated centre with its match loaded into two computed grids, and the match's stored
// rows as they were before any save. Opslaan saves the grids again; Ongewijzigd reads the rows
// anew and compares them with that first reading, so repeated saves must leave every value and
// type as the generator wrote it.
class Omgeving {
public:
    explicit Omgeving(const CentrumDatabase::Omvang& omvang) : centrum_(omvang)
    {
        const CentrumDatabase::Wedstrijd& w = centrum_.wedstrijd;
        CentrumDatabase::GridsVullen(w, links_, rechts_);
        // The grids are filled from the generated match and computed before anything is read or
        // saved; a computation that does not complete stops the benchmark during setup.
        if (!Berekening::Berekenen(links_, rechts_, CentrumDatabase::BerekeningVan(w)).voltooid)
            throw std::runtime_error("De wedstrijd is niet berekend.");
        // Per side, one part of SpelerTotalen with the player number of each line of that side;
        // left is pushed first, so Delen takes index 0 for left and 1 for right.
        for (const auto* zijde : {&w.links, &w.rechts}) {
            Deel spelers{"SpelerTotalen", "SpelerNummer", {}};
            for (const CentrumDatabase::Regel& regel : *zijde)
                spelers.nummers << regel.speler;
            spelers_ << spelers;
        }
        // Taken after the grids are computed but before any save, so this is what the generator
        // stored.
        opgeslagen_ = Rijen();
    }

    bool Opslaan()
    {
        // The result is the save's success; WedstrijdOpslaan stops at the first false.
        return UitslagOpslag::WedstrijdOpslaan(links_, rechts_, CentrumDatabase::OpslagVan(centrum_.wedstrijd));
    }

    // The match's rows, every value with its type.
    QList<QStringList> Rijen() const
    {
        // Rows come in the order of Delen, then of each part's numbers, then by rowid. Each value
        // is written as field=value:typeId, so a value with the same text but another type, such
        // as 5 stored as text instead of an integer, makes the lists differ.
        QList<QStringList> rijen;
        for (const Deel& deel : Delen()) {
            for (int nummer : deel.nummers) {
                QSqlQuery query(DE1::Hoofd());
                query.prepare(Select(deel));
                for (const QVariant& w : Sleutel(nummer))
                    query.addBindValue(w);
                query.exec();
                while (query.next()) {
                    QStringList rij;
                    for (int i = 0; i < query.record().count(); ++i)
                        rij << query.record().fieldName(i) + "=" + query.value(i).toString() + ":"
                                   + QString::number(query.value(i).typeId());
                    rijen << rij;
                }
            }
        }
        return rijen;
    }

    // Reads the rows again, so each call queries the database; it is only called after the timed
    // loop.
    bool Ongewijzigd() const { return Rijen() == opgeslagen_; }

    // Per side: the game rows of the team, the players' round rows, the team's round row.
    QList<Deel> Delen() const
    {
        const CentrumDatabase::Wedstrijd& w = centrum_.wedstrijd;
        // Positions are fixed: 0 and 3 are the game rows of the left and right team, 2 and 5 their
        // round rows, which OpslaanVloer reads as deel and deel + 2.
        return {{"Uitslagen", "TeamNummer", {w.teamLinks}},
                spelers_.at(0),
                {"TeamTotalen", "TeamNummer", {w.teamLinks}},
                {"Uitslagen", "TeamNummer", {w.teamRechts}},
                spelers_.at(1),
                {"TeamTotalen", "TeamNummer", {w.teamRechts}}};
    }

    static QString Select(const Deel& deel)
    {
        // Table and field are spliced into the text; the four placeholders take Sleutel's values
        // in order. ORDER BY rowid keeps the order of the rows the same between readings.
        return QString("SELECT * FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND %2 = ? "
                       "ORDER BY rowid")
            .arg(deel.tabel, deel.nummerVeld);
    }

    QVariantList Sleutel(int nummer) const
    {
        const CentrumDatabase::Wedstrijd& w = centrum_.wedstrijd;
        // The order must match the placeholders of Select: league, season, round, then the team or
        // player number.
        return {w.league, w.seizoen, w.ronde, nummer};
    }

    const Centrum& centrum() const { return centrum_; }

private:
    Centrum centrum_;
    // Declared before links_ and rechts_, so the models exist when the grids are built on them.
    GridModel modelLinks_, modelRechts_;
    UitslagenGrid links_{modelLinks_}, rechts_{modelRechts_};
    QList<Deel> spelers_;
    // The first reading of Rijen, the reference Ongewijzigd compares against.
    QList<QStringList> opgeslagen_;
};

// The floor: the save's whole work through SQLite's C API, each statement prepared once. The
// game rows are those the program stored (what the grids hold); the round rows of the players
// are worked out from the round's stored rows and the rows before the round, as the save does.
class OpslaanVloer {
public:
    // Opens the centre's database file through its own connection and reads everything it will
    // write once, here, outside the timed loop.
    explicit OpslaanVloer(const Omgeving& omgeving) : vloer_(omgeving.centrum().pad)
    {
        const CentrumDatabase::Wedstrijd& w = omgeving.centrum().wedstrijd;
        league_ = {w.league, w.seizoen};
        // The maximum handicap comes from the generated match, not from the Leagues row.
        hcpMax_ = w.hcpMax;
        // League, season and round, bound as the first three placeholders of most statements
        // below.
        ronde_ = {AlsVloerWaarde(w.league), AlsVloerWaarde(w.seizoen), AlsVloerWaarde(w.ronde)};
        // Both numbers of each line, geladen and speler, once each: these players always have
        // their round row deleted and, with pins, written again.
        for (const auto* zijde : {&w.links, &w.rechts})
            for (const CentrumDatabase::Regel& regel : *zijde)
                for (int nummer : {regel.geladen, regel.speler})
                    if (std::find(spelers_.begin(), spelers_.end(), nummer) == spelers_.end())
                        spelers_.push_back(nummer);
        // 0 and 3 are the positions in Delen of the left and right game rows; the team's round row
        // is two positions further on.
        for (const auto& [team, deel] : {std::pair{w.teamLinks, 0}, std::pair{w.teamRechts, 3}}) {
            Zijde zijde;
            zijde.team = team;
            // Lezen fills zijde.velden with the column names, which later build the INSERT for
            // these rows.
            for (const std::vector<VloerWaarde>& rij : Lezen(omgeving, omgeving.Delen().at(deel), zijde.velden))
                zijde.games.push_back(rij);
            std::vector<std::string> teamVelden;
            const auto teamRij = Lezen(omgeving, omgeving.Delen().at(deel + 2), teamVelden);
            // The team's round values come from the row the program stored, so the floor writes
            // the same games, pins and points back.
            for (const char* veld : {"AantalGames", "Pinfall", "Punten"})
                zijde.rondeWaarden.push_back(teamRij.at(0).at(Index(teamVelden, veld)));
            zijden_.push_back(std::move(zijde));
        }
        // For slots 1 to 8, nummerVelden_ becomes SpelerNummer1 to SpelerNummer8. rondeVelden_
        // starts with a comma and adds four columns per slot, so after TeamNummer slot s sits at
        // columns 4s-3 to 4s: slot 1 at 1 to 4, slot 8 at 29 to 32.
        for (int slot = 1; slot <= 8; ++slot) {
            const std::string nr = std::to_string(slot);
            nummerVelden_ += (slot > 1 ? ", " : "") + ("SpelerNummer" + nr);
            rondeVelden_ += ", SpelerNummer" + nr + ", SpelerGame" + nr + ", SpelerHcp" + nr + ", SpelerPunten" + nr;
        }
    }

    // Returns how many round rows were read, plus one or two per round row written; the caller
    // hands this count to DoNotOptimize.
    long long Opslaan()
    {
        long long gelezen = 0;
        vloer_.Uitvoeren("BEGIN");
        sqlite3_stmt* regels = vloer_.Opdracht("SELECT HcpPercentage, HcpProcentVan, AantalGames FROM Leagues "
                                               "WHERE LeagueNummer = ? AND Seizoen = ?");
        Binden(regels, league_);
        // Without a Leagues row the rules keep their zeros and aantalGames stays 0, which the
        // check below turns into an exception.
        Handicap::Regels hcpRegels{0, 0, hcpMax_};
        int aantalGames = 0;
        if (sqlite3_step(regels) == SQLITE_ROW) {
            // The first field takes column 1, HcpProcentVan, and the second takes column 0,
            // HcpPercentage: not the order of the SELECT.
            hcpRegels = {sqlite3_column_int(regels, 1), sqlite3_column_int(regels, 0), hcpMax_};
            aantalGames = sqlite3_column_int(regels, 2);
        }
        // No game is stored that the league does not have.
        if (aantalGames < 3)
            throw std::runtime_error("Een game boven het aantal games van de league");

        // The game rows, after the players they held are noted.
        std::vector<int> spelers = spelers_;
        // Before the game rows are deleted, every nonzero number in their eight slots is added, so
        // a player who left the match still has the round row rewritten, now without these games.
        for (const Zijde& zijde : zijden_) {
            sqlite3_stmt* eerder = vloer_.Opdracht("SELECT " + nummerVelden_ + " FROM Uitslagen WHERE LeagueNummer = ? "
                                                   "AND Seizoen = ? AND Speelronde = ? AND TeamNummer = ? AND Game "
                                                   "BETWEEN 1 AND 3");
            Binden(eerder, ronde_);
            sqlite3_bind_int(eerder, 4, zijde.team);
            while (sqlite3_step(eerder) == SQLITE_ROW)
                for (int i = 0; i < 8; ++i)
                    if (const int nummer = sqlite3_column_int(eerder, i);
                        nummer != 0 && std::find(spelers.begin(), spelers.end(), nummer) == spelers.end())
                        spelers.push_back(nummer);
            // Games 1 to 3 are deleted one by one, each with its own bound game number.
            for (int game = 1; game <= 3; ++game) {
                sqlite3_stmt* wissen = vloer_.Opdracht("DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? "
                                                       "AND Speelronde = ? AND TeamNummer = ? AND Game = ?");
                Binden(wissen, ronde_);
                sqlite3_bind_int(wissen, 4, zijde.team);
                sqlite3_bind_int(wissen, 5, game);
                vloer_.Stap(wissen);
            }
            // Written back as the program stored them, in the column order Lezen found.
            for (const auto& rij : zijde.games) {
                sqlite3_stmt* schrijven = vloer_.Opdracht(Invoegen("Uitslagen", zijde.velden));
                Binden(schrijven, rij);
                vloer_.Stap(schrijven);
            }
        }

        // What the round's rows hold for the players: per team the games with a score, a team
        // without pins left out.
        std::unordered_map<int, Gebowld> inRonde, perTeam;
        // Moves one team's tallies into the round totals. A player whose slots in that team held
        // only zero scores adds nothing, not even the games.
        const auto TeamOptellen = [&] {
            for (const auto& [nummer, gebowld] : perTeam)
                if (gebowld.pinfall > 0)
                    inRonde[nummer].Optellen(gebowld);
            perTeam.clear();
        };
        // Sorted by team, so all rows of one team follow each other and a change of TeamNummer
        // marks the end of a team's tally.
        sqlite3_stmt* rondeRijen = vloer_.Opdracht("SELECT TeamNummer" + rondeVelden_ + " FROM Uitslagen WHERE "
                                                   "LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND Game "
                                                   "BETWEEN 1 AND 3 ORDER BY TeamNummer, rowid");
        Binden(rondeRijen, ronde_);
        // -1 matches no team, so the first row flushes the still empty perTeam.
        int team = -1;
        while (sqlite3_step(rondeRijen) == SQLITE_ROW) {
            ++gelezen;
            if (sqlite3_column_int(rondeRijen, 0) != team)
                TeamOptellen();
            team = sqlite3_column_int(rondeRijen, 0);
            // Columns 1, 5, …, 29 hold the player numbers; the score, handicap and points follow
            // at +1, +2 and +3.
            for (int kolom = 1; kolom < 33; kolom += 4) {
                const int nummer = sqlite3_column_int(rondeRijen, kolom);
                const char* score = reinterpret_cast<const char*>(sqlite3_column_text(rondeRijen, kolom + 1));
                // Only a score made of digits alone counts. A null, an empty text or one with any
                // other character, say B180, is passed over, as is a player not in the list.
                if (!score || !*score || std::strspn(score, "0123456789") != std::strlen(score)
                    || std::find(spelers.begin(), spelers.end(), nummer) == spelers.end())
                    continue;
                Gebowld& gebowld = perTeam[nummer];
                ++gebowld.games;
                gebowld.pinfall += std::atoi(score);
                // Null points add nothing; the sum goes through double, as in Optellen.
                if (sqlite3_column_type(rondeRijen, kolom + 3) != SQLITE_NULL)
                    gebowld.punten = float(double(gebowld.punten) + sqlite3_column_double(rondeRijen, kolom + 3));
                // Each row overwrites it, so the handicap of the team's last counted row is kept.
                gebowld.handicap = sqlite3_column_int(rondeRijen, kolom + 2);
            }
        }
        // Flushes the last team, which no change of TeamNummer follows.
        TeamOptellen();

        // Every player in the list is rewritten. One with no counted game gets an empty Gebowld,
        // so the row is only deleted.
        for (int nummer : spelers) {
            const auto gebowld = inRonde.find(nummer);
            gelezen += RondeRijSchrijven("SpelerTotalen", "SpelerNummer", nummer,
                                         gebowld == inRonde.end() ? Gebowld{} : gebowld->second, &hcpRegels);
        }
        for (const Zijde& zijde : zijden_) {
            // The stored games and pins are read as integers and the points as a double; the
            // handicap stays 0.
            const Gebowld rondeTeam{int(std::get<long long>(zijde.rondeWaarden.at(0))),
                                    std::get<long long>(zijde.rondeWaarden.at(1)),
                                    float(std::get<double>(zijde.rondeWaarden.at(2))), 0};
            gelezen += RondeRijSchrijven("TeamTotalen", "TeamNummer", zijde.team, rondeTeam, nullptr);
        }
        vloer_.Uitvoeren("COMMIT");
        return gelezen;
    }

private:
    // Games, pins and points are summed; the handicap is not summed but replaced by the last one
    // added.
    struct Gebowld {
        int games = 0;
        long long pinfall = 0;
        float punten = 0;
        int handicap = 0;

        void Optellen(const Gebowld& ander)
        {
            games += ander.games;
            pinfall += ander.pinfall;
            punten = float(double(punten) + ander.punten);
            handicap = ander.handicap;
        }
    };

    struct Zijde {
        int team = 0;
        std::vector<std::string> velden;
        std::vector<std::vector<VloerWaarde>> games;
        std::vector<VloerWaarde> rondeWaarden;  // the team's games, pins and points of the round
    };

    // The round row of a player (with the handicap rules) or a team: deleted, and written anew
    // on the latest earlier row when it has pins.
    int RondeRijSchrijven(const std::string& tabel, const std::string& nummerVeld, int nummer, const Gebowld& ronde,
                          const Handicap::Regels* regels)
    {
        // The round row is always deleted first. With no pins nothing more is done and 0 is
        // returned.
        sqlite3_stmt* wissen = vloer_.Opdracht("DELETE FROM " + tabel + " WHERE LeagueNummer = ? AND Seizoen = ? AND "
                                               "Speelronde = ? AND " + nummerVeld + " = ?");
        Binden(wissen, ronde_);
        sqlite3_bind_int(wissen, 4, nummer);
        vloer_.Stap(wissen);
        if (ronde.pinfall <= 0)
            return 0;

        // The latest earlier round of this number, and the last written row if that round holds
        // more than one; its totals carry over.
        sqlite3_stmt* vorige = vloer_.Opdracht("SELECT AantalGamesTotaal, PinfallTotaal, PuntenTotaal FROM " + tabel +
                                               " WHERE LeagueNummer = ? AND Seizoen = ? AND " + nummerVeld +
                                               " = ? AND Speelronde < ? ORDER BY Speelronde DESC, rowid DESC LIMIT 1");
        Binden(vorige, 1, ronde_.at(0));
        Binden(vorige, 2, ronde_.at(1));
        sqlite3_bind_int(vorige, 3, nummer);
        Binden(vorige, 4, ronde_.at(2));
        // Example: a round of 3 games and 540 pins on earlier totals of 60 games and 10800 pins
        // gives 63 games and 11340 pins, an average of 180. The handicap passed along keeps the
        // round's own value.
        Gebowld totaal = ronde;
        const bool gevonden = sqlite3_step(vorige) == SQLITE_ROW;
        if (gevonden)
            totaal.Optellen({sqlite3_column_int(vorige, 0), sqlite3_column_int64(vorige, 1),
                             float(sqlite3_column_double(vorige, 2)), ronde.handicap});

        const std::string velden = "LeagueNummer, Seizoen, Speelronde, " + nummerVeld + ", AantalGames, Pinfall, "
                                   "Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal";
        // Only player rows, which come with rules, add the average, the computed handicap and the
        // handicap.
        sqlite3_stmt* schrijven = vloer_.Opdracht(
            regels ? "INSERT INTO " + tabel + " (" + velden + ", Gemiddeld, BerekendeHandicap, Handicap) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                   : "INSERT INTO " + tabel + " (" + velden + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Binden(schrijven, ronde_);
        sqlite3_bind_int(schrijven, 4, nummer);
        sqlite3_bind_int(schrijven, 5, ronde.games);
        sqlite3_bind_int64(schrijven, 6, ronde.pinfall);
        sqlite3_bind_double(schrijven, 7, ronde.punten);
        sqlite3_bind_int(schrijven, 8, totaal.games);
        sqlite3_bind_int64(schrijven, 9, totaal.pinfall);
        sqlite3_bind_double(schrijven, 10, totaal.punten);
        if (regels) {
            // Player rows reach this only with pins, and pins come only with counted games, so
            // totaal.games is at least 1.
            const double gemiddeld = double(totaal.pinfall) / totaal.games;
            sqlite3_bind_double(schrijven, 11, gemiddeld);
            sqlite3_bind_int(schrijven, 12, Handicap::Berekenen(gemiddeld, *regels));
            sqlite3_bind_int(schrijven, 13, ronde.handicap);
        }
        vloer_.Stap(schrijven);
        // One for the row written, plus one for the earlier row when it was found.
        return gevonden ? 2 : 1;
    }

    // The rows the program stored for one part of the match, with their fields.
    static std::vector<std::vector<VloerWaarde>> Lezen(const Omgeving& omgeving, const Deel& deel,
                                                       std::vector<std::string>& velden)
    {
        // Runs the same query as Omgeving::Rijen for each number. velden is cleared and refilled
        // each time, so it ends with the column names of the last query.
        std::vector<std::vector<VloerWaarde>> rijen;
        for (int nummer : deel.nummers) {
            QSqlQuery lezen(DE1::Hoofd());
            lezen.prepare(Omgeving::Select(deel));
            for (const QVariant& w : omgeving.Sleutel(nummer))
                lezen.addBindValue(w);
            lezen.exec();
            velden.clear();
            for (int i = 0; i < lezen.record().count(); ++i)
                velden.push_back(lezen.record().fieldName(i).toStdString());
            while (lezen.next()) {
                std::vector<VloerWaarde> rij;
                for (int i = 0; i < lezen.record().count(); ++i)
                    rij.push_back(AlsVloerWaarde(lezen.value(i)));
                rijen.push_back(std::move(rij));
            }
        }
        return rijen;
    }

    static size_t Index(const std::vector<std::string>& velden, const std::string& veld)
    {
        // A missing field gives velden.size().
        return size_t(std::find(velden.begin(), velden.end(), veld) - velden.begin());
    }

    static std::string Invoegen(const std::string& tabel, const std::vector<std::string>& velden)
    {
        // For fields A and B on table T this gives INSERT INTO T (A, B) VALUES (?, ?).
        std::string namen, vragen;
        for (const std::string& veld : velden) {
            namen += (namen.empty() ? "" : ", ") + veld;
            vragen += vragen.empty() ? "?" : ", ?";
        }
        return "INSERT INTO " + tabel + " (" + namen + ") VALUES (" + vragen + ")";
    }

    SqliteVloer vloer_;
    std::vector<VloerWaarde> league_;
    int hcpMax_ = 0;
    std::vector<VloerWaarde> ronde_;
    std::vector<int> spelers_;
    std::vector<Zijde> zijden_;
    std::string nummerVelden_;
    std::string rondeVelden_;
};

// One centre at a time, kept across benchmarks and rebuilt when the number of seasons changes.
std::unique_ptr<Omgeving> gedeeld;
int gedeeldeSeizoenen = 0;

// The centre of the benchmark's number of seasons, built once for the program and its floor.
Omgeving& Gedeeld(const benchmark::State& state)
{
    const int seizoenen = int(state.range(0));
    if (!gedeeld || gedeeldeSeizoenen != seizoenen) {
        // The old centre is destroyed before the new one is built, so two never exist at once.
        gedeeld.reset();
        CentrumDatabase::Omvang omvang;
        omvang.seizoenen = seizoenen;
        gedeeld = std::make_unique<Omgeving>(omvang);
        gedeeldeSeizoenen = seizoenen;
    }
    return *gedeeld;
}

void WedstrijdOpslaan(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld(state);
    // Each iteration saves the same match over its own stored rows.
    for (auto _ : state) {
        if (!omgeving.Opslaan()) {
            state.SkipWithError("The save failed");
            return;
        }
    }
    // Checked once after the loop: the repeated saves must leave the rows exactly as first read.
    if (!omgeving.Ongewijzigd())
        state.SkipWithError("The save stored other rows than the generator wrote");
}

void WedstrijdOpslaanVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld(state);
    // Built outside the timed loop, so its reads of the stored rows are not timed.
    OpslaanVloer vloer(omgeving);
    for (auto _ : state)
        benchmark::DoNotOptimize(vloer.Opslaan());
    if (!omgeving.Ongewijzigd())
        state.SkipWithError("The floor wrote other rows than the generator");
}

}  // namespace

int main(int argc, char** argv)
{
    Tijdzone::EenmaalLezen();
    QCoreApplication app(argc, argv);
    // Per size of the centre (seasons) the program and then its floor, so each database is built once.
    for (int seizoenen : {1, 10, 30}) {
        benchmark::RegisterBenchmark("WedstrijdOpslaan", WedstrijdOpslaan)
            ->Arg(seizoenen)->Unit(benchmark::kMicrosecond)->UseRealTime();
        benchmark::RegisterBenchmark("WedstrijdOpslaanVloer", WedstrijdOpslaanVloer)
            ->Arg(seizoenen)->Unit(benchmark::kMicrosecond)->UseRealTime();
    }
    const int uitkomst = BenchmarksDraaien(argc, argv);
    // Destroys the shared centre while app still exists; otherwise it would be destroyed after
    // main returns, after app.
    gedeeld.reset();
    return uitkomst;
}
