#include "TestOmgeving.h"

#include "lanes/PelkoInlezer.h"
#include "lanes/PelkoUitslag.h"
#include "lanes/QubicaUitslagenOpslag.h"
#include "platform/GridModel.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "standings/Standen.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int Leeg = -1;

// A player row as "Berekenen" leaves it: the member in it, the member it was loaded with, his
// handicap and his three scores (Leeg: none), each game worth one point.
struct Rij {
    int speler = 0;
    int geladen = 0;
    int hcp = 0;
    std::array<int, 3> scores{};
};

struct Wedstrijd {
    int links = 0;
    int rechts = 0;
    QList<Rij> spelersLinks;
    QList<Rij> spelersRechts;
    bool vanDeBanen = false;  // read from the lanes' files, not typed and saved on the form

    bool Bowlt(int speler) const
    {
        for (const QList<Rij>* zijde : {&spelersLinks, &spelersRechts})
            for (const Rij& rij : *zijde)
                if (rij.speler == speler && rij.scores != std::array{Leeg, Leeg, Leeg})
                    return true;
        return false;
    }
};

void Vullen(UitslagenGrid& grid, const QList<Rij>& rijen)
{
    grid.Opbouwen(3, int(rijen.size()));
    grid.TotaalRijenToevoegen();
    int serie = 0;
    for (int i = 0; i < rijen.size(); ++i) {
        const Rij& r = rijen.at(i);
        const int rij = UitslagenGrid::EersteSpelerRij + i;
        grid.SetTekst(rij, UitslagenGrid::SpelerKolom, QString("%1 Speler").arg(r.speler, 5, 10, QChar('0')));
        grid.SetTekst(rij, UitslagenGrid::NummerKolom, QString::number(r.geladen));
        grid.SetTekst(rij, UitslagenGrid::HcpKolom, QString::number(r.hcp));
        for (int game = 1; game <= 3; ++game) {
            const int score = r.scores.at(game - 1);
            if (score == Leeg)
                continue;
            serie += score;
            grid.SetTekst(rij, UitslagenGrid::ScratchKolom(game), QString::number(score));
            grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game), QString::number(score + r.hcp));
            grid.SetTekst(rij, UitslagenGrid::PntKolom(game), "1");
        }
    }
    grid.SetTekst(grid.TeamgamesRij(), grid.ScratchTotaalKolom(), QString::number(serie));
    grid.SetTekst(grid.EindTotaalRij(), grid.PntTotaalKolom(), "2");
}

// Member 1001 is on the rosters of teams 10, 20 and 30; each team has a player of its own.
// Round 1: 10 against 20, 30 against 40.
const Rij Eigen10{1002, 1002, 0, {150, 160, 170}};
const Rij Eigen20{2002, 2002, 0, {140, 150, 160}};
const Rij Eigen30{3003, 3003, 0, {130, 140, 150}};
const Rij Eigen40{4004, 4004, 0, {120, 130, 140}};
const Rij Bowlt{1001, 1001, 10, {180, 190, 200}};
const Rij BowltVoor30{1001, 1001, 10, {160, 170, 180}};
const Rij Afwezig{1001, 1001, 10, {Leeg, Leeg, Leeg}};
const Rij Vervangen{1009, 1001, 0, {100, 100, 100}};

const Wedstrijd LinksBowlt{10, 20, {Eigen10, Bowlt}, {Eigen20, Afwezig}};
const Wedstrijd RechtsBowlt{10, 20, {Eigen10, Afwezig}, {Eigen20, Bowlt}};
const Wedstrijd NietIn30{30, 40, {Eigen30, Afwezig}, {Eigen40}};
const Wedstrijd Ook30{30, 40, {Eigen30, BowltVoor30}, {Eigen40}};
const Wedstrijd VervangenIn10{10, 20, {Eigen10, Vervangen}, {Eigen20, Afwezig}};

// For the rule that a round row holds what the round's stored results hold.
const Rij Extra10{1003, 1003, 0, {110, 120, 130}};
const Rij NogEens{1001, 0, 10, {100, 110, 120}};
const Rij Hcp15Voor30{1001, 1001, 15, {160, 170, 180}};
const Wedstrijd AfwezigIn10{10, 20, {Eigen10, Afwezig}, {Eigen20}};
const Wedstrijd MetInvaller{10, 20, {Eigen10, Extra10, Bowlt}, {Eigen20}};
const Wedstrijd InvallerVerwijderd{10, 20, {Eigen10, Extra10}, {Eigen20}};
const Wedstrijd TweeRijen{10, 20, {Eigen10, Bowlt, NogEens}, {Eigen20}};
const Wedstrijd Banen30{30, 40, {Eigen30, Hcp15Voor30}, {Eigen40}, true};

// For the result files of the lanes: member 5001 bowls one game for team 10 on the form.
const Rij Een5001{5001, 5001, 8, {170, Leeg, Leeg}};
const Rij Een5001Anders{5001, 5001, 8, {210, Leeg, Leeg}};
const Rij BowltAnders{1001, 1001, 10, {200, 210, 220}};
const Wedstrijd Met5001{10, 20, {Eigen10, Een5001}, {Eigen20}};
const Wedstrijd Met5001Anders{10, 20, {Eigen10, Een5001Anders}, {Eigen20}};
const Wedstrijd LinksBowltAnders{10, 20, {Eigen10, BowltAnders}, {Eigen20, Afwezig}};

// The result file of one team and game of round 1; a slot without a member leaves the stored
// one as it is.
PelkoUitslag::Record Bestand(int team, int game, const QList<PelkoUitslag::Slot>& plaatsen)
{
    PelkoUitslag::Record record{4, 1, team, game, {}};
    for (int i = 0; i < plaatsen.size(); ++i)
        record.spelers[i] = plaatsen.at(i);
    return record;
}

// The record as the lanes write it: fixed-width digits, a blind score marked "   1".
QByteArray RecordTekst(const PelkoUitslag::Record& record)
{
    const auto Cijfers = [](int getal, int breedte) { return QByteArray::number(getal).rightJustified(breedte, '0'); };
    QByteArray tekst = Cijfers(record.leagueNummer, 3) + Cijfers(record.speelronde, 3) +
                       Cijfers(record.teamNummer, 4) + Cijfers(record.game, 2);
    for (const PelkoUitslag::Slot& slot : record.spelers)
        tekst += Cijfers(slot.spelerNummer, 5) + Cijfers(slot.score, 3) + Cijfers(slot.handicap, 2) +
                 Cijfers(slot.tegenstander, 5) + (slot.blind ? "   1" : "    ");
    return tekst + "\r\n";
}

// A match typed on the form or read with the three files, or a result file of the lanes.
using Stap = std::variant<Wedstrijd, PelkoUitslag::Record>;

}  // namespace

class InvallerOpslagTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::WerkLeagueNummer = 4;
        Mod1::WerkSeizoen = 2012;
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, HcpPercentage, "
            "HcpProcentVan, HcpMax) VALUES (2012, 4, 'Woensdag', 2, 3, 50, 200, 80)");
        for (const auto& [nummer, naam] : {std::pair{1001, "Invaller"}, std::pair{1002, "Tien"}, std::pair{1003, "Extra"},
                                           std::pair{1009, "Vervanger"}, std::pair{2002, "Twintig"},
                                           std::pair{3003, "Dertig"}, std::pair{4004, "Veertig"},
                                           std::pair{5001, "Vijftig"}})
            SpelerToevoegen(nummer, "Jan", naam);
        for (const auto& [team, eigen, invaller] :
             {std::tuple{10, 1002, 1001}, std::tuple{20, 2002, 1001}, std::tuple{30, 3003, 1001}, std::tuple{40, 4004, 0}})
            Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam, SpelerNummer1, SpelerNummer2) "
                "VALUES (4, 2012, ?, 'Team', ?, ?)",
                {team, eigen, invaller});
        // His starting standing: 12 games, 2000 pins, 5 points.
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 0, 1001, 12, 2000, 5, 12, 2000, 5)");
    }

    bool Opslaan(const Wedstrijd& w)
    {
        if (w.vanDeBanen) {
            BanenInlezen(w);
            return true;
        }
        GridModel modelLinks, modelRechts;
        UitslagenGrid links(modelLinks), rechts(modelRechts);
        Vullen(links, w.spelersLinks);
        Vullen(rechts, w.spelersRechts);
        return UitslagOpslag::WedstrijdOpslaan(links, rechts, {1, w.links, w.rechts, 80});
    }

    // The round's SpelerTotalen rows, in key order.
    std::vector<std::string> RondeRijen(const QString& waar = "1")
    {
        auto rs = DE1::PrivaatOpenen("SELECT * FROM SpelerTotalen WHERE Speelronde = 1 AND " + waar +
                                     " ORDER BY SpelerNummer, rowid");
        std::vector<std::string> rijen;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            QStringList velden;
            for (const char* veld : {"SpelerNummer", "AantalGames", "Pinfall", "Punten", "AantalGamesTotaal",
                                     "PinfallTotaal", "PuntenTotaal", "BerekendeHandicap", "Handicap"})
                velden << rs->Veld(veld).toString();
            velden << QString::number(rs->Veld("Gemiddeld").toDouble(), 'f', 2);
            rijen.push_back(velden.join(' ').toStdString());
        }
        return rijen;
    }

    // The lanes' import of the match: its game rows, the round's totals deleted.
    void BanenInlezen(const Wedstrijd& w)
    {
        QubicaUitslagen::Import import;
        import.speelronde = 1;
        import.aantalGames = 3;
        import.teams = {w.links, w.rechts};
        for (int game = 1; game <= 3; ++game) {
            for (const auto& [team, rijen] : {std::pair{w.links, w.spelersLinks}, std::pair{w.rechts, w.spelersRechts}}) {
                QubicaUitslagen::TeamGame teamGame{game, team, {}};
                for (const Rij& r : rijen)
                    if (r.scores.at(game - 1) != Leeg)
                        teamGame.spelers << QubicaUitslagen::Slot{r.speler, r.hcp, QString::number(r.scores.at(game - 1)), 0};
                import.rijen << teamGame;
            }
        }
        QubicaUitslagenOpslag::Opslaan(import, 4, 2012);
    }

    // What the round's stored results hold per member: games 1 to 3 with a score, their pins and
    // points and the handicap stored with his last game for the highest team he has pins for, a
    // team without his pins left out.
    std::map<int, std::string> UitDeUitslagen()
    {
        struct Deel {
            int games = 0, pinfall = 0, hcp = 0;
            double punten = 0;
        };
        std::map<std::pair<int, int>, Deel> perTeam;
        auto rs = DE1::PrivaatOpenen(
            "SELECT * FROM Uitslagen WHERE Speelronde = 1 AND Game BETWEEN 1 AND 3 ORDER BY TeamNummer, Game, rowid");
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            for (int slot = 1; slot <= 8; ++slot) {
                const QString nr = QString::number(slot);
                const QString score = rs->Veld("SpelerGame" + nr).toString();
                bool getal = false;
                const int pins = score.toInt(&getal);
                if (!getal || rs->Veld("SpelerNummer" + nr).toInt() == 0)
                    continue;
                Deel& deel = perTeam[{rs->Veld("SpelerNummer" + nr).toInt(), rs->Veld("TeamNummer").toInt()}];
                ++deel.games;
                deel.pinfall += pins;
                deel.punten += rs->Veld("SpelerPunten" + nr).toDouble();
                deel.hcp = rs->Veld("SpelerHcp" + nr).toInt();
            }
        }
        std::map<int, Deel> perSpeler;
        for (const auto& [sleutel, deel] : perTeam) {
            if (deel.pinfall == 0)
                continue;
            Deel& totaal = perSpeler[sleutel.first];
            totaal.games += deel.games;
            totaal.pinfall += deel.pinfall;
            totaal.punten += deel.punten;
            totaal.hcp = deel.hcp;
        }
        std::map<int, std::string> rijen;
        for (const auto& [speler, deel] : perSpeler)
            rijen[speler] = QString("%1 %2 %3 %4").arg(deel.games).arg(deel.pinfall).arg(deel.punten).arg(deel.hcp).toStdString();
        return rijen;
    }

    // The round's rows in the same form.
    std::map<int, std::string> RondeRijenPerSpeler()
    {
        std::map<int, std::string> rijen;
        auto rs = DE1::PrivaatOpenen("SELECT * FROM SpelerTotalen WHERE Speelronde = 1");
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            const int speler = rs->Veld("SpelerNummer").toInt();
            EXPECT_EQ(rijen.count(speler), 0u) << "two round rows of " << speler;
            rijen[speler] = QString("%1 %2 %3 %4")
                                .arg(rs->Veld("AantalGames").toInt())
                                .arg(rs->Veld("Pinfall").toInt())
                                .arg(rs->Veld("Punten").toDouble())
                                .arg(rs->Veld("Handicap").toInt())
                                .toStdString();
        }
        return rijen;
    }

    // The members named in the round's stored game rows 1 to 3 of the team (game: that row only).
    QSet<int> GenoemdIn(int team, std::optional<int> game = std::nullopt)
    {
        auto rs = game ? DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = 1 AND TeamNummer = ? AND "
                                            "Game = ?",
                                            {team, *game})
                       : DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = 1 AND TeamNummer = ? AND "
                                            "Game BETWEEN 1 AND 3",
                                            {team});
        QSet<int> spelers;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
            for (int slot = 1; slot <= 8; ++slot)
                if (const int speler = rs->Veld("SpelerNummer" + QString::number(slot)).toInt(); speler > 0)
                    spelers << speler;
        return spelers;
    }

    // The round's TeamTotalen rows, in key order.
    std::vector<std::string> TeamRijen(const QString& waar = "1")
    {
        auto rs = DE1::PrivaatOpenen("SELECT * FROM TeamTotalen WHERE Speelronde = 1 AND " + waar +
                                     " ORDER BY TeamNummer, rowid");
        std::vector<std::string> rijen;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            QStringList velden;
            for (const char* veld : {"TeamNummer", "AantalGames", "Pinfall", "Punten", "AantalGamesTotaal",
                                     "PinfallTotaal", "PuntenTotaal"})
                velden << rs->Veld(veld).toString();
            rijen.push_back(velden.join(' ').toStdString());
        }
        return rijen;
    }

    // The round as stored, for a failure message: the game rows' filled slots (member/score/hcp/
    // points) and the round rows of members and teams.
    std::string RondeInhoud()
    {
        std::string inhoud = "Uitslagen (team game: member/score/hcp/points):\n";
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = 1 ORDER BY TeamNummer, Game, rowid");
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            QStringList plaatsen;
            for (int slot = 1; slot <= 8; ++slot) {
                const QString nr = QString::number(slot);
                if (rs->Veld("SpelerNummer" + nr).toInt() != 0)
                    plaatsen << QString("%1/%2/%3/%4")
                                 .arg(rs->Veld("SpelerNummer" + nr).toString(), rs->Veld("SpelerGame" + nr).toString(),
                                      rs->Veld("SpelerHcp" + nr).toString(), rs->Veld("SpelerPunten" + nr).toString());
            }
            inhoud += QString("  %1 %2: %3\n")
                          .arg(rs->Veld("TeamNummer").toString(), rs->Veld("Game").toString(), plaatsen.join(' '))
                          .toStdString();
        }
        inhoud += "SpelerTotalen:\n";
        for (const std::string& rij : RondeRijen())
            inhoud += "  " + rij + "\n";
        inhoud += "TeamTotalen:\n";
        for (const std::string& rij : TeamRijen())
            inhoud += "  " + rij + "\n";
        return inhoud;
    }

    // The result file as the lanes leave it in the scoring folder, stored by one tick of the
    // poller.
    void BestandInlezen(const PelkoUitslag::Record& record, const QString& naam)
    {
        Mod1::HoogsteSeizoen = 2026;
        Mod1::InkomendSeizoenOpslaan(2012);
        ASSERT_TRUE(QDir().mkpath(PelkoInlezer::InkomendeMap()));
        QFile bestand(QDir(PelkoInlezer::InkomendeMap()).filePath(naam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(RecordTekst(record));
        bestand.close();
        poller.Tik();
        EXPECT_FALSE(QFile::exists(bestand.fileName())) << "the file was not read";
    }

    PelkoInlezer poller;

    void RondeWissen()
    {
        for (const char* tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"})
            Sql(QString("DELETE FROM %1 WHERE Speelronde = 1").arg(tabel));
    }
};

// A member on the rosters of several teams keeps his round row whatever match of the round is
// saved and in whatever order: the row holds what he bowled in the round, for every team. The
// first save of a match in which he bowled nothing leaves his row as it was.
TEST_F(InvallerOpslagTest, RondeRijVanEenInvallerBlijft)
{
    // Number, games, pins, points, running games, pins and points, computed and played
    // handicap, average: three games of 180, 190 and 200 on his 12 games of 2000 pins.
    const std::string alleen10 = "1001 3 570 3 15 2570 8 14 10 171.33";
    const struct {
        const char* geval;
        std::vector<std::vector<Wedstrijd>> volgordes;
        std::string rij;
    } gevallen[] = {
        {"for the left team, in the right grid without games", {{LinksBowlt}}, alleen10},
        {"for the right team, in the left grid without games", {{RechtsBowlt}}, alleen10},
        {"for 10, on the roster of 30", {{LinksBowlt, NietIn30}, {NietIn30, LinksBowlt}}, alleen10},
        {"for 10 and for 30", {{LinksBowlt, Ook30}, {Ook30, LinksBowlt}}, "1001 6 1080 6 18 3080 11 14 10 171.11"},
        {"for 30, replaced in a match of 10 saved again", {{LinksBowlt, Ook30, VervangenIn10}},
         "1001 3 510 3 15 2510 8 16 10 167.33"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        std::vector<std::string> eerste;
        for (const auto& volgorde : g.volgordes) {
            RondeWissen();
            QSet<int> opgeslagen;
            for (const Wedstrijd& w : volgorde) {
                const auto voor = RondeRijen("SpelerNummer = 1001");
                ASSERT_TRUE(Opslaan(w));
                if (!w.Bowlt(1001) && !opgeslagen.contains(w.links)) {
                    EXPECT_EQ(RondeRijen("SpelerNummer = 1001"), voor);
                }
                opgeslagen.insert(w.links);
            }
            EXPECT_TRUE(dialogen.berichten.isEmpty());
            EXPECT_EQ(RondeRijen("SpelerNummer = 1001"), std::vector{g.rij});
            // Every order stores the same rows.
            if (eerste.empty())
                eerste = RondeRijen();
            EXPECT_EQ(RondeRijen(), eerste);
        }

        // The standings after the round list him with those totals.
        const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 1, 0);
        const Standen::Lijsten lijsten = Standen::LijstenLezen(4, 2012, opbouw.minimumAantalGames, 0);
        const auto invaller = std::find_if(lijsten.heren.begin(), lijsten.heren.end(),
                                           [](const Standen::SpelerStand& s) { return s.spelerNummer == 1001; });
        ASSERT_NE(invaller, lijsten.heren.end());
        const QStringList velden = QString::fromStdString(g.rij).split(' ');
        EXPECT_EQ(invaller->aantalGamesTotaal, velden.at(4).toInt());
        EXPECT_EQ(invaller->pinfallTotaal, velden.at(5).toInt());
    }
}

// After any sequence of saves and lane imports, a member's round row is exactly what the round's
// stored results hold for him (games with a score, pins, points, the handicap he bowled with),
// every member of a saved match who knocked down pins in the round has one, and nobody else.
// The standings list each of them once, with those games.
TEST_F(InvallerOpslagTest, RondeRijIsWatDeUitslagenBevatten)
{
    const struct {
        const char* geval;
        std::vector<std::vector<Wedstrijd>> volgordes;  // each order stores the same rows
        std::string invaller;                           // his round row, "" for none
    } gevallen[] = {
        {"typed, both orders", {{LinksBowlt, Ook30}, {Ook30, LinksBowlt}}, "6 1080 6 10"},
        {"for the right team and for 30", {{RechtsBowlt, Ook30}, {Ook30, RechtsBowlt}}, "6 1080 6 10"},
        {"from the lanes for 30, then on 10's roster without games", {{Banen30, AfwezigIn10}}, "3 510 0 15"},
        {"from the lanes, then both teams of 10's match", {{Banen30, LinksBowlt}}, "6 1080 3 15"},
        {"removed from the grid, no other games", {{MetInvaller, InvallerVerwijderd}}, ""},
        {"removed from the grid, games for 30",
         {{MetInvaller, Ook30, InvallerVerwijderd}, {Ook30, MetInvaller, InvallerVerwijderd}},
         "3 510 3 10"},
        {"two rows in one grid", {{TweeRijen, Ook30}, {Ook30, TweeRijen}}, "9 1410 9 10"},
        {"saved again", {{LinksBowlt, Ook30, LinksBowlt}, {Ook30, LinksBowlt, Ook30}}, "6 1080 6 10"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        std::map<int, std::string> eerste;
        for (const auto& volgorde : g.volgordes) {
            RondeWissen();
            QSet<int> inGrids;  // the members of the matches saved on the form since the last import
            for (const Wedstrijd& w : volgorde) {
                ASSERT_TRUE(Opslaan(w));
                if (w.vanDeBanen)
                    inGrids.clear();
                else
                    for (const QList<Rij>* zijde : {&w.spelersLinks, &w.spelersRechts})
                        for (const Rij& rij : *zijde)
                            inGrids << rij.speler << rij.geladen;

                const std::map<int, std::string> rondeRijen = RondeRijenPerSpeler();
                std::map<int, std::string> verwacht;
                for (const auto& [speler, rij] : UitDeUitslagen())
                    if (inGrids.contains(speler))
                        verwacht[speler] = rij;
                EXPECT_EQ(rondeRijen, verwacht);
            }
            EXPECT_TRUE(dialogen.berichten.isEmpty());
            const std::map<int, std::string> rondeRijen = RondeRijenPerSpeler();
            EXPECT_EQ(rondeRijen.count(1001) ? rondeRijen.at(1001) : "", g.invaller);
            if (eerste.empty())
                eerste = rondeRijen;
            EXPECT_EQ(rondeRijen, eerste);
        }

        const Standen::Opbouw opbouw = Standen::Opbouwen(4, 2012, 1, 0);
        const Standen::Lijsten lijsten = Standen::LijstenLezen(4, 2012, opbouw.minimumAantalGames, 0);
        for (const auto& [speler, rij] : eerste) {
            const int games = std::stoi(rij) + (speler == 1001 ? 12 : 0);
            EXPECT_EQ(std::count_if(lijsten.heren.begin(), lijsten.heren.end(),
                                    [&](const Standen::SpelerStand& s) {
                                        return s.spelerNummer == speler && s.aantalGamesTotaal == games;
                                    }),
                      1)
                << speler;
        }
    }
}

// A result file of the lanes changes stored results; the round rows follow them as after a save
// on the form. After every step of a sequence of typed saves, corrections, result files and
// three-file imports, each member's round row is what the round's stored results hold for him,
// for every member whose rows a step keeps (the members of a saved match, those the game row
// of a result file names before and after it); a member without pins has none. A result file
// removes the team's round totals and nothing else's, and a slot it fills holds no points.
TEST_F(InvallerOpslagTest, RondeRijVolgtDeUitslagbestandenVanDeBanen)
{
    using Slot = PelkoUitslag::Slot;
    const struct {
        const char* geval;
        std::vector<Stap> stappen;
        std::map<int, std::string> eind;  // round rows at the end, "" for none
    } gevallen[] = {
        {"a file gives a typed member's slot to another member, then the match is typed anew",
         {LinksBowlt, Bestand(10, 2, {Slot{1002, 165, 0}, Slot{5001, 150, 8}}), LinksBowltAnders},
         {{1001, "3 630 3 10"}, {1002, "3 480 3 0"}, {5001, ""}}},
        {"a member typed for one game gets three from the files",
         {Met5001, Met5001Anders, Bestand(10, 2, {Slot{}, Slot{5001, 180, 8}}),
          Bestand(10, 3, {Slot{}, Slot{5001, 190, 9}}), Bestand(10, 1, {Slot{}, Slot{5001, 175, 8}})},
         {{1002, "3 480 3 0"}, {5001, "3 545 0 9"}}},
        {"files of a team's games in another order than the games: the last game's handicap counts",
         {LinksBowlt, Bestand(40, 3, {Slot{4004, 150, 0}, Slot{1001, 200, 12}}),
          Bestand(40, 1, {Slot{4004, 140, 0}, Slot{1001, 190, 14}})},
         {{1001, "5 960 3 12"}, {4004, "2 290 0 0"}}},
        {"a file for another team of his, then that match typed",
         {LinksBowlt, Bestand(30, 1, {Slot{3003, 140, 0}, Slot{1001, 160, 15}}), Ook30},
         {{1001, "6 1080 6 10"}, {3003, "3 420 3 0"}}},
        {"a blind score",
         {LinksBowlt, Bestand(20, 3, {Slot{2002, 150, 0}, Slot{1001, 150, 12, 0, true}})},
         {{1001, "3 570 3 10"}, {2002, "3 440 2 0"}, {5001, ""}}},
        {"files between three-file imports",
         {Banen30, Bestand(30, 2, {Slot{3003, 200, 0}, Slot{1001, 100, 15}}), LinksBowlt, Banen30,
          Bestand(30, 3, {Slot{}, Slot{5001, 150, 5}})},
         {{1001, "5 900 3 15"}, {3003, "3 420 0 0"}, {5001, "1 150 0 5"}}},
    };
    int bestandNummer = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        RondeWissen();
        QSet<int> bijgehouden;  // the members whose round rows the steps since the last import keep
        for (size_t stap = 0; stap < g.stappen.size(); ++stap) {
            SCOPED_TRACE("step " + std::to_string(stap + 1) + "; the round before it:\n" + RondeInhoud());
            if (const auto* w = std::get_if<Wedstrijd>(&g.stappen[stap])) {
                if (w->vanDeBanen) {
                    bijgehouden.clear();
                } else {
                    bijgehouden += GenoemdIn(w->links) + GenoemdIn(w->rechts);
                    for (const QList<Rij>* zijde : {&w->spelersLinks, &w->spelersRechts})
                        for (const Rij& rij : *zijde)
                            bijgehouden << rij.speler << rij.geladen;
                }
                ASSERT_TRUE(Opslaan(*w));
            } else {
                const PelkoUitslag::Record& record = std::get<PelkoUitslag::Record>(g.stappen[stap]);
                const QString team = QString("TeamNummer = %1").arg(record.teamNummer);
                bijgehouden += GenoemdIn(record.teamNummer, record.game);
                const std::vector<std::string> andereTeams = TeamRijen("NOT " + team);
                BestandInlezen(record, QString("baan%1.plk").arg(++bestandNummer));

                EXPECT_EQ(TeamRijen(team), std::vector<std::string>{}) << RondeInhoud();
                EXPECT_EQ(TeamRijen("NOT " + team), andereTeams) << RondeInhoud();
                auto rij = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = 1 AND " + team +
                                                  " AND Game = ?",
                                              {record.game});
                ASSERT_EQ(rij->AantalRijen(), 1);
                for (int i = 0; i < PelkoUitslag::AantalSlots; ++i) {
                    const Slot& slot = record.spelers[i];
                    if (slot.spelerNummer == 0)
                        continue;
                    bijgehouden << slot.spelerNummer;
                    const QString nr = QString::number(i + 1);
                    // Member, score, handicap and points of the slot.
                    EXPECT_EQ(QString("%1/%2/%3/%4")
                                  .arg(rij->Veld("SpelerNummer" + nr).toString(), rij->Veld("SpelerGame" + nr).toString(),
                                       rij->Veld("SpelerHcp" + nr).toString(), rij->Veld("SpelerPunten" + nr).toString())
                                  .toStdString(),
                              QString("%1/%2/%3/0").arg(slot.spelerNummer).arg(slot.SpelerGame()).arg(slot.handicap).toStdString())
                        << "slot " << nr.toStdString() << "\n" << RondeInhoud();
                }
            }

            std::map<int, std::string> verwacht;
            for (const auto& [speler, rij] : UitDeUitslagen())
                if (bijgehouden.contains(speler))
                    verwacht[speler] = rij;
            EXPECT_EQ(RondeRijenPerSpeler(), verwacht) << "the round after it:\n" << RondeInhoud();
        }
        EXPECT_TRUE(dialogen.berichten.isEmpty()) << dialogen.Teksten().join('\n').toStdString();
        const std::map<int, std::string> rondeRijen = RondeRijenPerSpeler();
        for (const auto& [speler, rij] : g.eind)
            EXPECT_EQ(rondeRijen.count(speler) ? rondeRijen.at(speler) : "", rij) << speler;
    }
}
