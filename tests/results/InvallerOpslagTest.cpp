#include "TestOmgeving.h"

#include "platform/GridModel.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "standings/Standen.h"

#include <algorithm>
#include <array>
#include <string>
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
        for (const auto& [nummer, naam] : {std::pair{1001, "Invaller"}, std::pair{1002, "Tien"},
                                           std::pair{1009, "Vervanger"}, std::pair{2002, "Twintig"},
                                           std::pair{3003, "Dertig"}, std::pair{4004, "Veertig"}})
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
