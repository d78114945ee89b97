// Loading one match of the last round of the latest season onto the two result grids, in a centre
// database of ten seasons, beside its floor. What is timed is the load procedure itself
// (WedstrijdLaden) on the grids' models: no window is built, and the grids on screen, which on the
// open form follow the models' changes, are not part of it.
//
// The floor does the load's whole work as a plain program on SQLite's C API would, in one
// transaction: it reads the league's rules, both teams' names and every column of their stored
// rows of the round (kept, as the load keeps them for the save's check), whether the teams have
// round totals, the players' names in one read and the round rows of the players without a game
// in the match in one read; it checks each number it uses against its field's range, and builds
// both grids as a vector of QString cells per grid, row after row: the headings and labels, each
// player's row (player cell, number, Hcp, per game Scratch, +Hcp, Tegen and Pnt; the scores of a
// slot without a member in a row of their own, without a number or name), his series, the
// team's games and series with their points, and the points totals. The cells' marks (bold,
// merges, alignment, colours), which the load also sets, are not built. The program's benchmark
// checks that the floor's cells are the load's, text for text.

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

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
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

// --- The floor -------------------------------------------------------------------------------

constexpr int Slots = 8;

std::string Vragen(size_t aantal, int eerste)
{
    std::string vragen;
    for (size_t i = 0; i < aantal; ++i)
        vragen += (i ? ", ?" : "?") + std::to_string(eerste + int(i));
    return vragen;
}

[[noreturn]] void Ongeldig(const char* veld)
{
    throw std::runtime_error(std::string("Ongeldige waarde in ") + veld);
}

// A whole number of a field of the given range; nothing for Null.
std::optional<int> Geheel(const VloerWaarde& waarde, long long min, long long max, const char* veld)
{
    if (std::holds_alternative<std::monostate>(waarde))
        return std::nullopt;
    const long long* getal = std::get_if<long long>(&waarde);
    if (!getal || *getal < min || *getal > max)
        Ongeldig(veld);
    return int(*getal);
}

std::optional<int> Int16(const VloerWaarde& waarde, const char* veld)
{
    return Geheel(waarde, std::numeric_limits<short>::min(), std::numeric_limits<short>::max(), veld);
}

std::optional<int> Int32(const VloerWaarde& waarde, const char* veld)
{
    return Geheel(waarde, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), veld);
}

// A single-precision number; nothing for Null.
std::optional<float> Single(const VloerWaarde& waarde, const char* veld)
{
    if (std::holds_alternative<std::monostate>(waarde))
        return std::nullopt;
    double getal = 0;
    if (const long long* geheel = std::get_if<long long>(&waarde))
        getal = double(*geheel);
    else if (const double* reeel = std::get_if<double>(&waarde))
        getal = *reeel;
    else
        Ongeldig(veld);
    if (!std::isfinite(getal) || std::abs(getal) > std::numeric_limits<float>::max())
        Ongeldig(veld);
    return float(getal);
}

VloerWaarde Kolom(sqlite3_stmt* stmt, int kolom)
{
    switch (sqlite3_column_type(stmt, kolom)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(stmt, kolom);
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, kolom);
    case SQLITE_NULL: return std::monostate{};
    default:
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, kolom)),
                          sqlite3_column_bytes(stmt, kolom));
    }
}

QString Tekst(sqlite3_stmt* stmt, int kolom)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, kolom)),
                             sqlite3_column_bytes(stmt, kolom));
}

// A points value as a cell shows it: at most 7 significant digits, a decimal comma.
QString PuntenTekst(float punten)
{
    if (punten == std::trunc(punten) && std::abs(punten) < 1e7f)
        return QString::number(int(punten));
    return QString::number(double(punten), 'g', 7).replace(u'.', u',');
}

// A stored score: a score (187), a blind score (B150) or "B" alone; anything else is none.
struct Score {
    bool telt = false;   // a score or a blind score
    bool getal = false;  // a score
    bool blindPins = false;  // a blind score with its pins (not "B" alone)
    int pins = 0;
};

Score ScoreVan(const VloerWaarde& waarde)
{
    const QByteArray* tekst = std::get_if<QByteArray>(&waarde);
    if (!tekst || tekst->isEmpty())
        return {};
    const bool blind = tekst->front() == 'B';
    Score score{true, !blind, blind && tekst->size() > 1, 0};
    for (qsizetype i = blind ? 1 : 0; i < tekst->size(); ++i) {
        const char c = tekst->at(i);
        if (c < '0' || c > '9')
            return blind ? Score{true, false, false, 0} : Score{};
        score.pins = score.pins * 10 + (c - '0');
        if (score.pins > std::numeric_limits<short>::max())
            Ongeldig("SpelerGame");
    }
    return score;
}

// One grid's cells, row after row.
struct Grid {
    int kolommen = 0;
    std::vector<QString> cellen;

    int Rijen() const { return int(cellen.size()) / kolommen; }
    QString& Cel(int rij, int kolom) { return cellen[size_t(rij * kolommen + kolom)]; }
    int RijToevoegen()
    {
        cellen.resize(cellen.size() + size_t(kolommen));
        return Rijen() - 1;
    }
};

class Vloer {
public:
    explicit Vloer(const Omgeving& omgeving) : vloer_(omgeving.centrum.pad), w_(omgeving.centrum.wedstrijd)
    {
        // The places of the stored rows' fields, found once for the statement.
        sqlite3_stmt* rijen = vloer_.Opdracht(rijenSql_);
        std::map<std::string, int> plaats;
        for (int i = 0; i < sqlite3_column_count(rijen); ++i)
            plaats[sqlite3_column_name(rijen, i)] = i;
        game_ = size_t(plaats.at("Game"));
        teamGamePunten_ = size_t(plaats.at("TeamGamePunten"));
        teamSeriePunten_ = size_t(plaats.at("TeamSeriePunten"));
        for (int i = 1; i <= Slots; ++i) {
            const std::string n = std::to_string(i);
            slot_[size_t(i)] = {size_t(plaats.at("SpelerNummer" + n)), size_t(plaats.at("SpelerGame" + n)),
                                size_t(plaats.at("SpelerHcp" + n)), size_t(plaats.at("Tegenstander" + n)),
                                size_t(plaats.at("SpelerPunten" + n))};
        }
    }

    // Both grids' cells, left then right, row after row.
    QStringList Cellen() const
    {
        QStringList cellen;
        for (const Grid& grid : grids_)
            for (const QString& cel : grid.cellen)
                cellen << cel;
        return cellen;
    }

    long long Laden()
    {
        vloer_.Uitvoeren("BEGIN");
        sqlite3_stmt* league = vloer_.Opdracht("SELECT AantalGames, AantalSpelers, HcpMax FROM Leagues WHERE "
                                                "LeagueNummer = ? AND Seizoen = ?");
        Binden(league, {w_.league, w_.seizoen});
        if (sqlite3_step(league) != SQLITE_ROW)
            vloer_.Fout();
        games_ = std::max(0, Int16(Kolom(league, 0), "AantalGames").value_or(0));
        spelers_ = std::max(0, Int16(Kolom(league, 1), "AantalSpelers").value_or(0));
        hcpMax_ = Int16(Kolom(league, 2), "HcpMax").value_or(0);
        sqlite3_reset(league);

        std::set<long long> spelers, metGame;
        for (int zijde = 0; zijde < 2; ++zijde) {
            Team& team = teams_[zijde];
            const int nummer = zijde == 0 ? w_.teamLinks : w_.teamRechts;
            sqlite3_stmt* naam = vloer_.Opdracht(
                "SELECT TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ? LIMIT 1");
            Binden(naam, {w_.league, w_.seizoen, nummer});
            team.caption = QString::number(nummer).rightJustified(4, u'0') + " " +
                           (sqlite3_step(naam) == SQLITE_ROW ? Tekst(naam, 0) : QString());
            sqlite3_reset(naam);

            sqlite3_stmt* rijen = vloer_.Opdracht(rijenSql_);
            Binden(rijen, {w_.league, w_.seizoen, w_.ronde, nummer});
            team.rijen.clear();
            team.games.assign(size_t(games_) + 1, -1);
            const int aantal = sqlite3_column_count(rijen);
            while (sqlite3_step(rijen) == SQLITE_ROW) {
                std::vector<VloerWaarde> rij(static_cast<size_t>(aantal));
                for (int i = 0; i < aantal; ++i)
                    rij[size_t(i)] = Kolom(rijen, i);
                const int game = Int16(rij[game_], "Game").value_or(0);
                if (game < 1 || game > games_ || team.games[size_t(game)] >= 0)
                    Ongeldig("Game");
                team.games[size_t(game)] = int(team.rijen.size());
                for (int i = 1; i <= Slots; ++i) {
                    // 0 or empty: no member; anything but a member number of 1 to 99999 stops the load.
                    const int speler = Int32(rij[slot_[size_t(i)].nummer], "SpelerNummer").value_or(0);
                    if (speler < 0 || speler > 99999)
                        Ongeldig("SpelerNummer");
                    if (speler == 0)
                        continue;
                    spelers.insert(speler);
                    if (ScoreVan(rij[slot_[size_t(i)].game]).getal)
                        metGame.insert(speler);
                }
                team.rijen.push_back(std::move(rij));
            }
            sqlite3_stmt* totalen = vloer_.Opdracht("SELECT 1 FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? "
                                                     "AND Speelronde = ? AND TeamNummer = ? LIMIT 1");
            Binden(totalen, {w_.league, w_.seizoen, w_.ronde, nummer});
            team.berekend = team.rijen.empty() || sqlite3_step(totalen) == SQLITE_ROW;
            sqlite3_reset(totalen);
        }

        namen_.clear();
        std::vector<VloerWaarde> nummers(spelers.begin(), spelers.end());
        sqlite3_stmt* namen = vloer_.Opdracht("SELECT SpelerNummer, VoorNaam, Naam FROM Spelers WHERE SpelerNummer IN (" +
                                              Vragen(nummers.size(), 1) + ")");
        Binden(namen, nummers);
        while (sqlite3_step(namen) == SQLITE_ROW)
            namen_.try_emplace(int(sqlite3_column_int64(namen, 0)), Tekst(namen, 1) + ' ' + Tekst(namen, 2));

        handicaps_.clear();
        std::vector<VloerWaarde> zonderGame{w_.league, w_.seizoen, w_.ronde};
        for (long long speler : spelers)
            if (!metGame.count(speler))
                zonderGame.push_back(speler);
        if (zonderGame.size() > 3) {
            sqlite3_stmt* hcp = vloer_.Opdracht(
                "SELECT SpelerNummer, Speelronde, Handicap, BerekendeHandicap FROM SpelerTotalen AS t WHERE "
                "LeagueNummer = ?1 AND Seizoen = ?2 AND SpelerNummer IN (" + Vragen(zonderGame.size() - 3, 4) +
                ") AND (Speelronde = ?3 OR Speelronde = (SELECT MAX(Speelronde) FROM SpelerTotalen WHERE "
                "LeagueNummer = ?1 AND Seizoen = ?2 AND SpelerNummer = t.SpelerNummer AND Speelronde < ?3)) "
                "ORDER BY SpelerNummer, Speelronde, rowid");
            Binden(hcp, zonderGame);
            while (sqlite3_step(hcp) == SQLITE_ROW) {
                Handicaps& speler = handicaps_[int(sqlite3_column_int64(hcp, 0))];
                if (sqlite3_column_int64(hcp, 1) == w_.ronde) {
                    if (!speler.ronde)
                        speler.ronde = Int16(Kolom(hcp, 2), "Handicap");
                } else if (sqlite3_column_type(hcp, 3) != SQLITE_NULL) {
                    speler.berekend = sqlite3_column_double(hcp, 3);
                }
            }
        }
        vloer_.Uitvoeren("COMMIT");

        long long gebouwd = hcpMax_;
        for (int zijde = 0; zijde < 2; ++zijde)
            gebouwd += Bouwen(zijde) + teams_[zijde].caption.size();
        return gebouwd;
    }

private:
    struct Team {
        QString caption;
        bool berekend = true;
        std::vector<std::vector<VloerWaarde>> rijen;  // every column of every stored row
        std::vector<int> games;                       // per game its row; -1: none
    };
    struct Handicaps {
        std::optional<int> ronde;       // Handicap of his row of this round
        std::optional<double> berekend;  // BerekendeHandicap of his latest earlier round
    };

    struct SlotPlaatsen {
        size_t nummer, game, hcp, tegenstander, punten;
    };

    // One grid from what was read: the cells' texts and the totals worked out as they are filled.
    long long Bouwen(int zijde)
    {
        const Team& team = teams_[zijde];
        Grid& grid = grids_[zijde];
        const int kolommen = 4 * games_ + 6;
        grid.kolommen = kolommen;
        grid.cellen.assign(size_t((2 + spelers_) * kolommen), QString());
        for (int kolom = 0; kolom <= 2; ++kolom)
            grid.Cel(0, kolom) = QStringLiteral(" ");
        grid.Cel(1, 0) = QStringLiteral("Speler");
        grid.Cel(1, 2) = QStringLiteral("Hcp");
        for (int game = 1; game <= games_ + 1; ++game) {
            const QString kop = game <= games_ ? QStringLiteral("Game %1").arg(game) : QStringLiteral("Totaal");
            for (int kolom = 4 * game - 1; kolom < std::min(4 * game + 3, kolommen); ++kolom)
                grid.Cel(0, kolom) = kop;
            grid.Cel(1, 4 * game - 1) = QStringLiteral("Scratch");
            grid.Cel(1, 4 * game) = QStringLiteral("+Hcp");
            if (game <= games_) {
                grid.Cel(1, 4 * game + 1) = QStringLiteral("Tegen");
                grid.Cel(1, 4 * game + 2) = QStringLiteral("Pnt");
            } else {
                grid.Cel(1, 4 * game + 1) = QStringLiteral("Pnt");
            }
        }

        // Per row: its player, the handicap of his first score and of his first blind score, his
        // series; per game the team's.
        std::vector<int> rijSpeler;
        std::vector<std::optional<int>> rijHcp, rijBlindHcp;
        std::vector<int> rijScratch, rijMetHcp;
        std::vector<float> rijPunten;
        std::vector<int> teamScratch(size_t(games_) + 1), teamMetHcp(size_t(games_) + 1);
        // A row's player is 0 while the row is free, -1 for a row of scores without a member.
        const auto vrij = [](int rij, const std::vector<int>& bezet) {
            return std::find(bezet.begin(), bezet.end(), rij) == bezet.end();
        };
        const auto rijVan = [&](int speler, const std::vector<int>& bezet) {
            for (int rij = 0; rij < int(rijSpeler.size()); ++rij)
                if (speler > 0 && rijSpeler[size_t(rij)] == speler && vrij(rij, bezet))
                    return rij;
            for (int rij = 0; rij < int(rijSpeler.size()); ++rij)
                if (rijSpeler[size_t(rij)] == 0)
                    return rij;
            if (int(rijSpeler.size()) >= spelers_)
                grid.RijToevoegen();
            rijSpeler.push_back(0);
            rijHcp.emplace_back();
            rijBlindHcp.emplace_back();
            rijScratch.push_back(0);
            rijMetHcp.push_back(0);
            rijPunten.push_back(0);
            return int(rijSpeler.size()) - 1;
        };
        std::map<int, int> zonderLid;  // per slot the row of its scores without a member
        for (int game = 1; game <= games_; ++game) {
            if (team.games[size_t(game)] < 0)
                continue;
            const std::vector<VloerWaarde>& rij = team.rijen[size_t(team.games[size_t(game)])];
            std::vector<int> bezet;
            for (int i = 1; i <= Slots; ++i) {
                const int speler = Int32(rij[slot_[size_t(i)].nummer], "SpelerNummer").value_or(0);
                const Score score = ScoreVan(rij[slot_[size_t(i)].game]);
                // A slot without a member is a row of its own when it holds a score other than "0".
                if (speler == 0 && (!score.telt || std::get<QByteArray>(rij[slot_[size_t(i)].game]) == "0"))
                    continue;
                int r = -1;
                if (speler == 0) {
                    const auto eigen = zonderLid.find(i);
                    r = eigen != zonderLid.end() && vrij(eigen->second, bezet) ? eigen->second : rijVan(0, bezet);
                    zonderLid[i] = r;
                    rijSpeler[size_t(r)] = -1;
                } else {
                    r = rijVan(speler, bezet);
                }
                bezet.push_back(r);
                const int cel = 2 + r;
                if (rijSpeler[size_t(r)] == 0) {
                    rijSpeler[size_t(r)] = speler;
                    grid.Cel(cel, 0) = QString::number(speler).rightJustified(5, u'0') + ' ' + namen_[speler];
                    grid.Cel(cel, 1) = QString::number(speler);
                }
                if (!score.telt)
                    continue;
                grid.Cel(cel, 4 * game - 1) = QString::fromLatin1(std::get<QByteArray>(rij[slot_[size_t(i)].game]));
                rijScratch[size_t(r)] += score.pins;
                teamScratch[size_t(game - 1)] += score.pins;
                const int hcp = Int16(rij[slot_[size_t(i)].hcp], "SpelerHcp").value_or(0);
                std::optional<int>& eersteHcp = score.getal ? rijHcp[size_t(r)] : rijBlindHcp[size_t(r)];
                if (!eersteHcp)
                    eersteHcp = hcp;
                // A blind score counts with its handicap when that makes 1 or more; "B" never.
                const bool metHcp = score.getal || (score.blindPins && score.pins + hcp >= 1);
                if (metHcp) {
                    grid.Cel(cel, 4 * game) = QString::number(score.pins + hcp);
                    rijMetHcp[size_t(r)] += score.pins + hcp;
                    teamMetHcp[size_t(game - 1)] += score.pins + hcp;
                }
                // Both teams' opponents are checked; the left team's are shown.
                const int tegen = Int32(rij[slot_[size_t(i)].tegenstander], "Tegenstander").value_or(0);
                if (zijde == 0)
                    grid.Cel(cel, 4 * game + 1) = tegen == 0 ? QString() : QString::number(tegen);
                const std::optional<float> punten = Single(rij[slot_[size_t(i)].punten], "SpelerPunten");
                if (punten && metHcp) {
                    grid.Cel(cel, 4 * game + 2) = PuntenTekst(*punten);
                    rijPunten[size_t(r)] += *punten;
                }
            }
        }

        float individueel = 0;
        for (size_t r = 0; r < rijSpeler.size(); ++r) {
            const int cel = 2 + int(r);
            const auto handicaps = handicaps_.find(rijSpeler[r]);
            if (rijHcp[r])
                grid.Cel(cel, 2) = QString::number(*rijHcp[r]);
            else if (rijSpeler[r] == -1 && rijBlindHcp[r])
                grid.Cel(cel, 2) = QString::number(*rijBlindHcp[r]);
            else if (handicaps != handicaps_.end() && handicaps->second.ronde)
                grid.Cel(cel, 2) = QString::number(*handicaps->second.ronde);
            else if (handicaps != handicaps_.end() && handicaps->second.berekend)
                grid.Cel(cel, 2) = QString::number(*handicaps->second.berekend);
            if (rijScratch[r] > 0) {
                grid.Cel(cel, kolommen - 3) = QString::number(rijScratch[r]);
                teamScratch[size_t(games_)] += rijScratch[r];
            }
            if (rijMetHcp[r] > 0) {
                grid.Cel(cel, kolommen - 2) = QString::number(rijMetHcp[r]);
                grid.Cel(cel, kolommen - 1) = PuntenTekst(rijPunten[r]);
                teamMetHcp[size_t(games_)] += rijMetHcp[r];
                individueel += rijPunten[r];
            }
        }

        // The totals rows: individual points, Teamgames, team points, the round's points.
        const int individueleRij = grid.RijToevoegen();
        const int teamgames = grid.RijToevoegen();
        const int teamRij = grid.RijToevoegen();
        const int eindRij = grid.RijToevoegen();
        for (int kolom = 0; kolom < kolommen - 1; ++kolom) {
            grid.Cel(individueleRij, kolom) = individueelLabel_;
            grid.Cel(teamRij, kolom) = teamLabel_;
            grid.Cel(eindRij, kolom) = eindLabel_;
        }
        for (int kolom = 0; kolom <= 2; ++kolom)
            grid.Cel(teamgames, kolom) = teamgamesLabel_;
        float teamPunten = 0;
        for (int game = 1; game <= games_ + 1; ++game) {
            const size_t i = size_t(game - 1);
            if (teamScratch[i] > 0)
                grid.Cel(teamgames, 4 * game - 1) = QString::number(teamScratch[i]);
            if (teamMetHcp[i] <= 0)
                continue;
            grid.Cel(teamgames, 4 * game) = QString::number(teamMetHcp[i]);
            // A game's points are in its own row, the series' in game 1's row.
            const int eigen = team.games[size_t(game <= games_ ? game : 1)];
            if (eigen < 0)
                continue;
            const std::vector<VloerWaarde>& rij = team.rijen[size_t(eigen)];
            const std::optional<float> punten = game <= games_ ? Single(rij[teamGamePunten_], "TeamGamePunten")
                                                               : Single(rij[teamSeriePunten_], "TeamSeriePunten");
            if (punten) {
                grid.Cel(teamgames, game <= games_ ? 4 * game + 2 : kolommen - 1) = PuntenTekst(*punten);
                teamPunten += *punten;
            }
        }
        grid.Cel(individueleRij, kolommen - 1) = PuntenTekst(individueel);
        grid.Cel(teamRij, kolommen - 1) = PuntenTekst(teamPunten);
        grid.Cel(eindRij, kolommen - 1) = PuntenTekst(individueel + teamPunten);
        return grid.Rijen() + team.berekend;
    }

    const QString individueelLabel_ = QStringLiteral("Totaal aantal individuele punten: ");
    const QString teamgamesLabel_ = QStringLiteral("Teamgames:");
    const QString teamLabel_ = QStringLiteral("Totaal aantal punten voor teamgames en teamserie: ");
    const QString eindLabel_ = QStringLiteral("Totaal aantal punten deze speelronde: ");
    SqliteVloer vloer_;
    const CentrumDatabase::Wedstrijd& w_;
    const std::string rijenSql_ = "SELECT rowid, * FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND "
                                  "Speelronde = ? AND TeamNummer = ? ORDER BY rowid";
    size_t game_ = 0, teamGamePunten_ = 0, teamSeriePunten_ = 0;
    std::array<SlotPlaatsen, Slots + 1> slot_{};  // 1 to 8
    int games_ = 0, spelers_ = 0, hcpMax_ = 0;
    std::array<Team, 2> teams_;
    std::map<int, QString> namen_;
    std::map<int, Handicaps> handicaps_;
    std::array<Grid, 2> grids_;
};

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

    // The floor must build the very same cells.
    Vloer vloer(omgeving);
    vloer.Laden();
    if (vloer.Cellen() != eerste)
        state.SkipWithError("The floor builds other cells than the load");
}

void LadenVloer(benchmark::State& state)
{
    Vloer vloer(Gedeeld());
    long long gebouwd = 0;
    for (auto _ : state)
        gebouwd += vloer.Laden();
    benchmark::DoNotOptimize(gebouwd);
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
