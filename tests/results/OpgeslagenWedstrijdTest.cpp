#include "TestOmgeving.h"
#include "results/TabelMetRijnummers.h"

#include "lanes/DatabaseInhoud.h"

#include "lanes/QubicaUitslagenOpslag.h"
#include "platform/Getallen.h"
#include "platform/GridModel.h"
#include "results/Berekening.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "results/UitslagenToetsen.h"
#include "results/WedstrijdLaden.h"
#include "results/Wedstrijdkeuze.h"

#include <functional>
#include <map>
#include <random>

// A stored match opened and saved keeps what is stored: whatever stored it (typed on the form, the
// three Qubica files, a lane's result file), saving it as it was loaded leaves every Uitslagen row
// as it was, and after one score is changed and the match calculated again only that score and
// what the calculation derives from it differ.
namespace {

constexpr int AantalGames = 3;

using Scores = std::array<const char*, AantalGames>;  // nullptr: no score in that game

// One score changed on the opened match: in the left or right grid, of the member's k-th row with
// a score in the game (member 0: the first player row).
struct Bewerking {
    bool links;
    int speler;
    int keer;
    int game;
};

class OpgeslagenWedstrijdTest : public TestOmgeving {
public:
    using TestOmgeving::Sql;

    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::WerkLeagueNummer = 4;
        Mod1::WerkSeizoen = 2012;
        // Two players a team, three games.
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, HcpPercentage, "
            "HcpProcentVan, HcpMax) VALUES (2012, 4, 'Woensdag', 2, 3, 80, 200, 80)");
        for (int nummer : {1001, 1002, 2001, 2002, 3001, 3002, 4001, 4002, 5001, 5002, 5003, 5004, 5005, 5006, 5007,
                           5008, 6001, 6002})
            SpelerToevoegen(nummer, "Jan", QString("Lid%1").arg(nummer));
        for (const auto& [team, eerste, tweede] : {std::tuple{10, 1001, 1002}, std::tuple{20, 2001, 2002},
                                                   std::tuple{30, 3001, 3002}, std::tuple{40, 4001, 4002},
                                                   std::tuple{50, 5001, 5002}, std::tuple{60, 6001, 6002}})
            Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam, SpelerNummer1, SpelerNummer2) "
                "VALUES (4, 2012, ?, ?, ?, ?)",
                {team, QString("Team %1").arg(team), eerste, tweede});
    }

    static QString RondeRegel(int ronde) { return QString("%1 ").arg(ronde, 3, 10, QChar('0')); }
    static QString WedstrijdRegel(int links, int rechts)
    {
        return Wedstrijdkeuze::WedstrijdRegel(links, QString("Team %1").arg(links), rechts, QString("Team %1").arg(rechts));
    }

    // Opens the match on the grids as the results form does.
    void Openen(int ronde, int links, int rechts)
    {
        ASSERT_TRUE(laden.Laden(RondeRegel(ronde), WedstrijdRegel(links, rechts)));
    }

    bool Opslaan(int ronde, int links, int rechts)
    {
        return UitslagOpslag::WedstrijdOpslaan(linksGrid, rechtsGrid, {ronde, links, rechts, laden.HcpMax()});
    }

    Berekening::Uitkomst Berekenen(int ronde, int links, int rechts)
    {
        return Berekening::Berekenen(linksGrid, rechtsGrid,
                                     {AantalGames, laden.AantalSpelers(), laden.HcpMax(), RondeRegel(ronde),
                                      WedstrijdRegel(links, rechts), laden.CaptionLinks(), laden.CaptionRechts()});
    }

    // A score typed into a Scratch cell as the keys do it: the cell emptied, then key by key
    // ("B" is key 66), each through the grid's key rules.
    void ScoreTypen(UitslagenGrid& grid, int rij, int game, const QString& score)
    {
        const auto kant = &grid == &linksGrid ? UitslagenToetsen::Kant::Links : UitslagenToetsen::Kant::Rechts;
        const int kolom = UitslagenGrid::ScratchKolom(game);
        UitslagenToetsen::Toets(grid, kant, rij, kolom, 46, false);
        for (QChar c : score)
            UitslagenToetsen::Toets(grid, kant, rij, kolom, c == u'B' ? 66 : 48 + c.digitValue(), false);
    }

    // A row's Hcp cell typed over as the keys do it.
    void HcpTypen(UitslagenGrid& grid, int rij, const QString& hcp)
    {
        const auto kant = &grid == &linksGrid ? UitslagenToetsen::Kant::Links : UitslagenToetsen::Kant::Rechts;
        UitslagenToetsen::Toets(grid, kant, rij, UitslagenGrid::HcpKolom, 46, false);
        for (QChar c : hcp)
            UitslagenToetsen::Toets(grid, kant, rij, UitslagenGrid::HcpKolom, 48 + c.digitValue(), false);
    }

    // A match typed on the form: opened from the rosters, scores typed, calculated and saved.
    void Typen(int ronde, int links, int rechts, const std::map<int, Scores>& scores)
    {
        Openen(ronde, links, rechts);
        for (UitslagenGrid* grid : {&linksGrid, &rechtsGrid}) {
            for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid->LaatsteSpelerRij(); ++rij) {
                const auto speler = scores.find(grid->SpelerNummer(rij));
                for (int game = 1; speler != scores.end() && game <= AantalGames; ++game)
                    ScoreTypen(*grid, rij, game, speler->second.at(game - 1));
            }
        }
        ASSERT_TRUE(Berekenen(ronde, links, rechts).voltooid);
        ASSERT_TRUE(Opslaan(ronde, links, rechts));
    }

    // The three Qubica files of a match: per game and team its bowlers (member, handicap, score).
    void Importeren(int ronde, int links, int rechts,
                    const std::map<int, QList<std::tuple<int, int, Scores>>>& bowlers)
    {
        QubicaUitslagen::Import import{ronde, AantalGames, {links, rechts}, {}, {}};
        for (int game = 1; game <= AantalGames; ++game) {
            for (int team : {links, rechts}) {
                QubicaUitslagen::TeamGame rij{game, team, {}};
                for (const auto& [speler, hcp, scores] : bowlers.at(team)) {
                    // The right team's bowler is paired with the left team's in the same place.
                    const auto& tegenover = bowlers.at(links);
                    const int plaats = int(rij.spelers.size());
                    const int tegenstander =
                        team == rechts && plaats < tegenover.size() ? std::get<0>(tegenover.at(plaats)) : 0;
                    QubicaUitslagen::Slot slot{speler, hcp, std::nullopt, tegenstander};
                    if (const char* score = scores.at(game - 1))
                        slot.game = QString(score);
                    rij.spelers << slot;
                }
                import.rijen << rij;
            }
        }
        QubicaUitslagenOpslag::Opslaan(import, 4, 2012);
    }

    // A game row as a lane's result file leaves it: each bowler in his slot with his handicap, the
    // points 0, the slots it does not fill empty.
    void Resultaatbestand(int ronde, int team, int game, const QList<std::tuple<int, int, QString>>& plaatsen)
    {
        QStringList velden{"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer", "Game", "TeamGamePunten",
                           "TeamSeriePunten", "TeamTotaalPunten"};
        QVariantList waarden{4, 2012, ronde, team, game, 0, 0, 0};
        for (int i = 0; i < plaatsen.size(); ++i) {
            const QString n = QString::number(i + 1);
            const auto& [speler, hcp, score] = plaatsen.at(i);
            velden << "SpelerNummer" + n << "SpelerGame" + n << "SpelerHcp" + n << "Tegenstander" + n
                   << "SpelerPunten" + n;
            waarden << speler << score << hcp << 0 << 0;
        }
        Sql(QString("INSERT INTO Uitslagen (%1) VALUES (%2)")
                .arg(velden.join(", "), QStringList(velden.size(), "?").join(", ")),
            waarden);
    }

    std::string Uitslagen() { return TabelMetRijnummers("Uitslagen"); }
    std::string Totalen() { return TabelMetRijnummers("SpelerTotalen") + "\n" + TabelMetRijnummers("TeamTotalen"); }

    // Per team and game of the round, per slot: member, score, handicap and opponent.
    using Slots = std::map<std::tuple<int, int, int>, QString>;
    Slots SlotsVanRonde(int ronde)
    {
        Slots plaatsen;
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = ?", {ronde});
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            for (int slot = 1; slot <= 8; ++slot) {
                const QString n = QString::number(slot);
                plaatsen[{rs->Veld("TeamNummer").toInt(), rs->Veld("Game").toInt(), slot}] =
                    QString("%1 %2 %3 %4")
                        .arg(rs->Veld("SpelerNummer" + n).toString(), rs->Veld("SpelerGame" + n).toString(),
                             rs->Veld("SpelerHcp" + n).toString(), rs->Veld("Tegenstander" + n).toString());
            }
        }
        return plaatsen;
    }

    // Per game, the member and score of every stored slot of the team that has a score, sorted;
    // and the members of its slots without one.
    struct Inhoud {
        QStringList scores;
        QStringList zonderScore;
        bool operator==(const Inhoud&) const = default;
    };
    Inhoud Opgeslagen(int ronde, int team)
    {
        Inhoud inhoud;
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = ? AND TeamNummer = ?", {ronde, team});
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            for (int slot = 1; slot <= 8; ++slot) {
                const QString n = QString::number(slot);
                const int speler = rs->Veld("SpelerNummer" + n).toInt();
                const QString score = rs->Veld("SpelerGame" + n).toString();
                if (speler <= 0)
                    continue;
                if (UitslagenGrid::IsScoreOfBlind(score))
                    inhoud.scores << QString("game %1: %2 %3").arg(rs->Veld("Game").toString()).arg(speler).arg(score);
                else
                    inhoud.zonderScore << QString::number(speler);
            }
        }
        inhoud.scores.sort();
        inhoud.zonderScore.sort();
        inhoud.zonderScore.removeDuplicates();
        return inhoud;
    }
    // The same read off a grid: its scores, and the members of its rows without any.
    static Inhoud Getoond(const UitslagenGrid& grid)
    {
        Inhoud inhoud;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
            bool heeftScore = false;
            for (int game = 1; game <= AantalGames; ++game) {
                const QString score = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
                if (score.isEmpty())
                    continue;
                heeftScore = true;
                inhoud.scores << QString("game %1: %2 %3").arg(game).arg(grid.SpelerNummer(rij)).arg(score);
            }
            if (!heeftScore && !grid.IsLegeRij(rij))
                inhoud.zonderScore << QString::number(grid.SpelerNummer(rij));
        }
        inhoud.scores.sort();
        inhoud.zonderScore.sort();
        return inhoud;
    }

    // The row of the member's k-th row (counting from 0) that has a score in the game; -1: none.
    static int RijMetScore(const UitslagenGrid& grid, int speler, int k, int game)
    {
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
            if (grid.SpelerNummer(rij) == speler && Getallen::IsGetal(grid.Tekst(rij, UitslagenGrid::ScratchKolom(game)))
                && k-- == 0)
                return rij;
        }
        return -1;
    }

    QString Hcp(const UitslagenGrid& grid, int speler)
    {
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij)
            if (grid.SpelerNummer(rij) == speler)
                return grid.Tekst(rij, UitslagenGrid::HcpKolom);
        return "geen rij";
    }

    GridModel linksModel, rechtsModel;
    UitslagenGrid linksGrid{linksModel}, rechtsGrid{rechtsModel};
    WedstrijdLaden laden{linksGrid, rechtsGrid};
};

}  // namespace

TEST_F(OpgeslagenWedstrijdTest, OpenenEnOpslaanVeranderdAlleenWatGewijzigdIs)
{
    const struct {
        const char* geval;
        int ronde, links, rechts;
        std::function<void(OpgeslagenWedstrijdTest&)> opslaan;
        std::map<int, QString> hcpLinks, hcpRechts;  // the Hcp cells the match opens with
        std::optional<QString> teVeel;                // "Berekenen" refuses the loaded match so
        QList<Bewerking> bewerkingen = {{true, 0, 0, 1}, {false, 0, 0, 1}};
    } gevallen[] = {
        {"typed",
         1, 10, 20,
         [](OpgeslagenWedstrijdTest& t) {
             t.Typen(1, 10, 20, {{1001, {"180", "190", "200"}}, {1002, {"150", "160", "170"}},
                                 {2001, {"140", "150", "160"}}, {2002, {"130", "135", "140"}}});
         },
         {{1001, "0"}, {1002, "0"}},
         {{2001, "0"}},
         {}},
        {"three Qubica files: a listed bowler without a score, a scorer in slot 3 of two; round 2",
         2, 30, 40,
         [](OpgeslagenWedstrijdTest& t) {
             // The bowler without a score has an earlier round; his Hcp comes from there.
             t.Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Handicap, "
                   "BerekendeHandicap) VALUES (4, 2012, 1, 2001, 3, 7)");
             t.Importeren(2, 30, 40,
                          {{30, {{3001, 20, {"150", "151", "152"}}, {3002, 15, {"160", "161", "162"}}}},
                           {40, {{2001, 5, {nullptr, nullptr, nullptr}}, {4002, 10, {"158", "160", "170"}},
                                 {4001, 12, {"204", "206", "199"}}}}});
         },
         {{3001, "20"}, {3002, "15"}},
         {{2001, "7"}, {4002, "10"}, {4001, "12"}},
         {},
         {{true, 3001, 0, 1}, {false, 4001, 0, 2}, {false, 4002, 0, 3}}},
        {"one member in two slots of one game",
         1, 10, 20,
         [](OpgeslagenWedstrijdTest& t) {
             t.Resultaatbestand(1, 10, 1, {{1001, 10, "180"}, {1001, 10, "150"}});
             t.Resultaatbestand(1, 10, 2, {{1001, 10, "190"}, {1002, 4, "160"}});
             t.Resultaatbestand(1, 10, 3, {{1001, 10, "200"}, {1002, 4, "170"}});
             for (int game = 1; game <= AantalGames; ++game)
                 t.Resultaatbestand(1, 20, game, {{2001, 8, "140"}, {2002, 6, "150"}});
         },
         {{1001, "10"}, {1002, "4"}},
         {{2001, "8"}, {2002, "6"}},
         {},
         {{true, 1001, 1, 1}, {true, 1001, 0, 1}, {false, 2002, 0, 2}}},
        {"the right team's opponents as the lanes stored them",
         1, 10, 20,
         [](OpgeslagenWedstrijdTest& t) {
             for (int game = 1; game <= AantalGames; ++game) {
                 t.Resultaatbestand(1, 10, game, {{1001, 10, "180"}, {1002, 4, "160"}});
                 t.Resultaatbestand(1, 20, game, {{2001, 8, "140"}, {2002, 6, "150"}});
             }
             t.Sql("UPDATE Uitslagen SET Tegenstander1 = 1001, Tegenstander2 = 1002 WHERE TeamNummer = 20");
         },
         {{1001, "10"}},
         {{2001, "8"}},
         {},
         {{false, 2001, 0, 1}, {false, 2002, 0, 3}}},
        {"a substitute with a handicap for each team",
         1, 30, 40,
         [](OpgeslagenWedstrijdTest& t) {
             t.Importeren(1, 30, 40,
                          {{30, {{3001, 25, {"150", "151", "152"}}, {1001, 20, {"180", "170", "160"}}}},
                           {40, {{4002, 10, {"158", "160", "170"}}, {1001, 19, {"181", "171", "161"}}}}});
         },
         {{1001, "20"}, {3001, "25"}},
         {{1001, "19"}, {4002, "10"}},
         {}},
        {"a result file with eight bowlers",
         1, 50, 60,
         [](OpgeslagenWedstrijdTest& t) {
             for (int game = 1; game <= AantalGames; ++game) {
                 QList<std::tuple<int, int, QString>> acht;
                 for (int i = 1; i <= 8; ++i)
                     acht << std::tuple{5000 + i, i, game == 2 && i == 8 ? QString("B150") : QString::number(120 + i)};
                 t.Resultaatbestand(1, 50, game, acht);
                 t.Resultaatbestand(1, 60, game, {{6001, 0, "170"}, {6002, 0, "180"}});
             }
         },
         {{5001, "1"}, {5008, "8"}},
         {{6001, "0"}},
         QString("Game 1 bevat te veel spelers.")},
    };

    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        for (const char* tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"})
            Sql(QString("DELETE FROM %1").arg(tabel));
        g.opslaan(*this);
        ASSERT_TRUE(dialogen.berichten.isEmpty());
        const std::string opgeslagen = Uitslagen();
        const std::string totalen = Totalen();

        // Opened, the grids show what is stored: every score in a row of its own member.
        Openen(g.ronde, g.links, g.rechts);
        EXPECT_EQ(Getoond(linksGrid), Opgeslagen(g.ronde, g.links)) << Uitslagen();
        EXPECT_EQ(Getoond(rechtsGrid), Opgeslagen(g.ronde, g.rechts)) << Uitslagen();
        for (const auto& [speler, hcp] : g.hcpLinks)
            EXPECT_EQ(Hcp(linksGrid, speler).toStdString(), hcp.toStdString()) << speler;
        for (const auto& [speler, hcp] : g.hcpRechts)
            EXPECT_EQ(Hcp(rechtsGrid, speler).toStdString(), hcp.toStdString()) << speler;

        // Saved as it is: every row as it was, value for value.
        ASSERT_TRUE(Opslaan(g.ronde, g.links, g.rechts));
        EXPECT_TRUE(dialogen.berichten.isEmpty());
        EXPECT_EQ(Uitslagen(), opgeslagen) << "before:\n" << totalen << "\nafter:\n" << Totalen();

        // One score changed by a pin, on either side, in the rows of the hard shapes too.
        for (const Bewerking& b : g.bewerkingen) {
            SCOPED_TRACE(QString("%1 %2 #%3 game %4")
                             .arg(b.links ? "links" : "rechts")
                             .arg(b.speler)
                             .arg(b.keer)
                             .arg(b.game)
                             .toStdString());
            Openen(g.ronde, g.links, g.rechts);
            UitslagenGrid& grid = b.links ? linksGrid : rechtsGrid;
            const int rij = b.speler == 0 ? UitslagenGrid::EersteSpelerRij : RijMetScore(grid, b.speler, b.keer, b.game);
            ASSERT_GE(rij, UitslagenGrid::EersteSpelerRij);
            const int kolom = UitslagenGrid::ScratchKolom(b.game);
            const QString oud = grid.Tekst(rij, kolom);
            ASSERT_TRUE(Getallen::IsGetal(oud));
            const QString nieuw = QString::number(oud.toInt() + 1);
            grid.SetTekst(rij, kolom, nieuw);
            const Slots voor = SlotsVanRonde(g.ronde);
            const std::string uitslagenVoor = Uitslagen();
            const std::string totalenVoor = Totalen();

            const Berekening::Uitkomst uitkomst = Berekenen(g.ronde, g.links, g.rechts);
            if (g.teVeel) {
                // Refused as typed input is; nothing is stored until a score is taken out.
                EXPECT_FALSE(uitkomst.voltooid);
                ASSERT_EQ(dialogen.Meldingen().size(), 1);
                EXPECT_EQ(dialogen.Meldingen()[0].tekst, *g.teVeel);
                dialogen.berichten.clear();
                EXPECT_EQ(Uitslagen(), opgeslagen);
                break;
            }
            ASSERT_TRUE(uitkomst.voltooid);
            ASSERT_TRUE(Opslaan(g.ronde, g.links, g.rechts));
            EXPECT_TRUE(dialogen.berichten.isEmpty());

            // Only the changed score differs among the round's scores, handicaps and opponents.
            const Slots na = SlotsVanRonde(g.ronde);
            ASSERT_EQ(na.size(), voor.size());
            int gewijzigd = 0;
            for (const auto& [plaats, waarde] : voor) {
                const QString nu = na.at(plaats);
                if (nu == waarde)
                    continue;
                ++gewijzigd;
                const auto& [team, game, slot] = plaats;
                EXPECT_EQ(team, b.links ? g.links : g.rechts);
                EXPECT_EQ(game, b.game);
                EXPECT_EQ(nu.toStdString(), QString(waarde).replace(" " + oud + " ", " " + nieuw + " ").toStdString())
                    << "slot " << slot;
            }
            EXPECT_EQ(gewijzigd, 1) << "before:\n" << uitslagenVoor << "\n" << totalenVoor << "\nafter:\n"
                                    << Uitslagen() << "\n" << Totalen();
        }
    }
}

// A listed bowler without a score whose row is struck leaves his slots: the save empties a struck
// row's slots, score or not, and the match opens without him.
TEST_F(OpgeslagenWedstrijdTest, DoorgestreepteRijZonderScoreLaatZijnPlaatsenLeeg)
{
    Importeren(2, 30, 40,
               {{30, {{3001, 20, {"150", "151", "152"}}, {3002, 15, {"160", "161", "162"}}}},
                {40, {{2001, 5, {nullptr, nullptr, nullptr}}, {4002, 10, {"158", "160", "170"}},
                      {4001, 12, {"204", "206", "199"}}}}});
    const std::string voor = Uitslagen();
    Openen(2, 30, 40);
    int rij = UitslagenGrid::EersteSpelerRij;
    while (rij <= rechtsGrid.LaatsteSpelerRij() && rechtsGrid.SpelerNummer(rij) != 2001)
        ++rij;
    ASSERT_LE(rij, rechtsGrid.LaatsteSpelerRij());
    rechtsGrid.Markeren(rij, true);
    ASSERT_TRUE(Berekenen(2, 30, 40).voltooid);
    ASSERT_TRUE(Opslaan(2, 30, 40));

    QStringList metHem;
    for (const auto& [plaats, waarde] : SlotsVanRonde(2))
        if (waarde.startsWith("2001 "))
            metHem << QString("team %1 game %2 slot %3").arg(std::get<0>(plaats)).arg(std::get<1>(plaats)).arg(std::get<2>(plaats));
    EXPECT_TRUE(metHem.isEmpty()) << metHem.join(", ").toStdString() << "\nbefore:\n" << voor << "\nafter:\n" << Uitslagen();
    Openen(2, 30, 40);
    EXPECT_EQ(Hcp(rechtsGrid, 2001), "geen rij");
}

// A stored slot whose number names no member: "Berekenen" names it and refuses, so his blind
// score and handicap are not worked out anew from nothing; taken out, the match is calculated.
TEST_F(OpgeslagenWedstrijdTest, NummerZonderLidWordtNietBerekend)
{
    for (int game = 1; game <= AantalGames; ++game) {
        Resultaatbestand(1, 10, game, {{1001, 10, "180"}, {7777, 22, "B162"}});
        Resultaatbestand(1, 20, game, {{2001, 8, "140"}, {2002, 6, "150"}});
    }
    const std::string voor = Uitslagen();
    Openen(1, 10, 20);

    const Berekening::Uitkomst uitkomst = Berekenen(1, 10, 20);
    EXPECT_FALSE(uitkomst.voltooid);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "SpelerNummer 7777 niet gevonden.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout in uitslagen van team " + laden.CaptionLinks());
    dialogen.berichten.clear();
    ASSERT_TRUE(Opslaan(1, 10, 20));
    EXPECT_EQ(Uitslagen(), voor);

    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= linksGrid.LaatsteSpelerRij(); ++rij)
        if (linksGrid.SpelerNummer(rij) == 7777)
            linksGrid.Markeren(rij, true);
    EXPECT_TRUE(Berekenen(1, 10, 20).voltooid);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// A member whose first game in the match is a blind score (stored with handicap 0) opens with the
// handicap of his scores, and a correction elsewhere in the match keeps it in his games.
TEST_F(OpgeslagenWedstrijdTest, HandicapKomtUitDeGamesMetEenScore)
{
    Resultaatbestand(1, 30, 1, {{3001, 0, "B150"}, {3002, 4, "160"}});
    Resultaatbestand(1, 30, 2, {{3001, 13, "170"}, {3002, 4, "161"}});
    Resultaatbestand(1, 30, 3, {{3001, 13, "180"}, {3002, 4, "162"}});
    for (int game = 1; game <= AantalGames; ++game)
        Resultaatbestand(1, 40, game, {{4001, 8, "140"}, {4002, 6, "150"}});
    Openen(1, 30, 40);
    EXPECT_EQ(Hcp(linksGrid, 3001), "13");

    const int rij = RijMetScore(linksGrid, 3002, 0, 1);
    ASSERT_GE(rij, 0);
    linksGrid.SetTekst(rij, UitslagenGrid::ScratchKolom(1), "165");
    ASSERT_TRUE(Berekenen(1, 30, 40).voltooid);
    ASSERT_TRUE(Opslaan(1, 30, 40));
    const Slots na = SlotsVanRonde(1);
    EXPECT_EQ(na.at({30, 1, 1}), "3001 B150 0 0");
    EXPECT_EQ(na.at({30, 2, 1}), "3001 170 13 0");
    EXPECT_EQ(na.at({30, 3, 1}), "3001 180 13 0");
    EXPECT_EQ(na.at({30, 1, 2}), "3002 165 4 0");
}

// The three Qubica files store no points. Calculated and saved, the match stores every point the
// calculation gave, 0 included (an empty stored value counted as equal to a calculated 0 and
// stayed empty), so it opens again with the points the calculation showed, as a typed match does.
TEST_F(OpgeslagenWedstrijdTest, PuntenVanDeDrieBestandenWordenNaBerekenenOpgeslagen)
{
    Sql("UPDATE Leagues SET PuntenPerGameIndividueel = 2, PuntenPerGameTeam = 2, PuntenTeamTotaal = 3");
    Importeren(1, 30, 40,
               {{30, {{3001, 20, {"150", "151", "152"}}, {3002, 15, {"160", "161", "162"}}}},
                {40, {{4001, 12, {"204", "140", "199"}}, {4002, 10, {"158", "160", "120"}}}}});
    // Each bowler against the one in his place on the other team, as the lanes pair them.
    Sql("UPDATE Uitslagen SET Tegenstander1 = 4001, Tegenstander2 = 4002 WHERE TeamNummer = 30");
    Sql("UPDATE Uitslagen SET Tegenstander1 = 3001, Tegenstander2 = 3002 WHERE TeamNummer = 40");
    // Every Pnt cell of the grid, the totals rows included.
    const auto punten = [](const UitslagenGrid& grid) {
        QStringList cellen;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij < grid.Rows(); ++rij) {
            for (int game = 1; game <= AantalGames; ++game)
                cellen << grid.Tekst(rij, UitslagenGrid::PntKolom(game));
            cellen << grid.Tekst(rij, grid.PntTotaalKolom()) + ";";
        }
        return cellen.join(' ').toStdString();
    };
    Openen(1, 30, 40);
    ASSERT_TRUE(Berekenen(1, 30, 40).voltooid);
    const std::string links = punten(linksGrid);
    const std::string rechts = punten(rechtsGrid);
    ASSERT_NE((links + rechts).find(" 0 "), std::string::npos) << links << "\n" << rechts;
    ASSERT_TRUE(Opslaan(1, 30, 40));

    Openen(1, 30, 40);
    EXPECT_EQ(punten(linksGrid), links) << Uitslagen();
    EXPECT_EQ(punten(rechtsGrid), rechts) << Uitslagen();
}

// Scores without a member over sequences of what a league night does to one match (10 against 20,
// team 20 with one member on its roster, so its second row is empty): scores and blind scores typed
// key by key, into that row too, some after a row's Hcp was typed over (typed back after them),
// the three files with a member the conversion file does not list, a member put into the row, an
// unedited "Berekenen" + "Opslaan", and another program's change between opening and saving.
// After every step: a round row is a member's and holds what the round's stored results hold for
// him; a calculated team's pins are every score of its stored slots, with or without a member; an
// unedited save of a calculated match changes nothing; a save over a changed row writes nothing;
// a row without a member typed into the roster's empty row opens again as the one row it was typed in;
// without a blind rule a typed blind counts with its row's handicap. Each sequence under one of the
// individual blind rules 0, 1 and 2.
TEST_F(OpgeslagenWedstrijdTest, ScoresZonderLidOverReeksen)
{
    Sql("UPDATE Leagues SET PuntenPerGameIndividueel = 2, PuntenPerGameTeam = 2, PuntenTeamTotaal = 3");
    Sql("UPDATE Teams SET SpelerNummer2 = 0 WHERE TeamNummer = 20");
    static const char* const scores[] = {"150", "163", "177", "201", "238", "B140", "B0", "B", nullptr};
    // The rows of the results with their own numbers, the totals by value (a save writes them anew).
    const auto tabellen = [this] {
        return Uitslagen() + "\n" + Regels(TabelInhoud("SpelerTotalen")) + Regels(TabelInhoud("TeamTotalen"));
    };

    // Per slot of the round: member (0 for none or NULL) and game text.
    struct Plaats {
        int team, speler;
        QString game;
    };
    const auto plaatsen = [] {
        std::vector<Plaats> alle;
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = 1 AND Game BETWEEN 1 AND 3");
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
            for (int slot = 1; slot <= 8; ++slot) {
                const QString n = QString::number(slot);
                alle.push_back({rs->Veld("TeamNummer").toInt(), rs->Veld("SpelerNummer" + n).toInt(),
                                rs->Veld("SpelerGame" + n).toString()});
            }
        return alle;
    };
    const auto pins = [](const QString& game) {
        if (Getallen::IsGetal(game))
            return game.toInt();
        return int(UitslagenGrid::BlindScore(game).value_or(0));
    };
    const auto controleren = [&](bool opgeslagen) {
        const std::vector<Plaats> alle = plaatsen();
        // Round rows: only members, each what the stored results hold for him.
        std::map<int, int> verwacht;
        for (const Plaats& p : alle)
            if (p.speler > 0 && Getallen::IsGetal(p.game))
                verwacht[p.speler] += p.game.toInt();
        std::map<int, int> rondeRijen;
        auto rs = DE1::PrivaatOpenen("SELECT IFNULL(SpelerNummer, 0), Pinfall FROM SpelerTotalen WHERE Speelronde = 1");
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
            rondeRijen[rs->Veld(0).toInt()] = rs->Veld(1).toInt();
        EXPECT_EQ(rondeRijen.count(0), 0u) << tabellen();
        for (const auto& [speler, pinfall] : rondeRijen)
            EXPECT_EQ(pinfall, verwacht[speler]) << speler << "\n" << tabellen();
        if (opgeslagen)
            for (const auto& [speler, pinfall] : verwacht)
                EXPECT_TRUE(pinfall == 0 || rondeRijen.count(speler)) << speler << "\n" << tabellen();
        // The right team's opponents from the lanes go with their rows: none is stored twice in a game.
        auto tegen = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = 1 AND TeamNummer = 20");
        for (tegen->NaarEerste(); !tegen->IsEOF(); tegen->NaarVolgende()) {
            std::map<int, int> keer;
            for (int slot = 1; slot <= 8; ++slot)
                if (const int t = tegen->Veld("Tegenstander" + QString::number(slot)).toInt(); t != 0)
                    EXPECT_EQ(++keer[t], 1) << t << "\n" << tabellen();
        }
        // A calculated team's pins: every slot that the match shows.
        for (int team : {10, 20}) {
            const QVariant pinfall = Waarde("SELECT Pinfall FROM TeamTotalen WHERE Speelronde = 1 AND TeamNummer = ?", {team});
            if (pinfall.isNull())
                continue;
            int som = 0;
            for (const Plaats& p : alle)
                if (p.team == team && (p.speler > 0 || (UitslagenGrid::IsScoreOfBlind(p.game) && p.game != "0")))
                    som += pins(p.game);
            EXPECT_EQ(pinfall.toInt(), som) << team << "\n" << tabellen();
        }
    };
    // The right grid's row without a member that holds a score; -1 when there is none.
    const auto rijZonderLid = [this] {
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= rechtsGrid.LaatsteSpelerRij(); ++rij)
            for (int game = 1; game <= AantalGames; ++game)
                if (rechtsGrid.IsLegeRij(rij) && !rechtsGrid.Tekst(rij, UitslagenGrid::ScratchKolom(game)).isEmpty())
                    return rij;
        return -1;
    };
    // The right grid's rows without a member that hold a score, each as its Scratch cells.
    const auto rijenZonderLid = [this] {
        QStringList rijen;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= rechtsGrid.LaatsteSpelerRij(); ++rij) {
            QStringList games;
            for (int game = 1; game <= AantalGames; ++game)
                games << rechtsGrid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
            if (rechtsGrid.IsLegeRij(rij) && !games.join("").isEmpty())
                rijen << games.join('/');
        }
        rijen.sort();
        return rijen.join(" | ").toStdString();
    };

    for (unsigned zaad = 1; zaad <= 30; ++zaad) {
        SCOPED_TRACE("reeks " + std::to_string(zaad));
        for (const char* tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"})
            Sql(QString("DELETE FROM %1").arg(tabel));
        // Handicaps from a starting standing, so a typed blind's +Hcp holds more than its pins.
        for (const auto& [speler, hcp] : {std::pair{1001, 12}, {1002, 7}, {2001, 20}, {2002, 3}})
            Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Handicap, "
                "BerekendeHandicap) VALUES (4, 2012, 0, ?, ?, ?)",
                {speler, hcp, hcp});
        const int blindRegel = int(zaad % 3);
        Sql("UPDATE Leagues SET BlindRegelIndividueel = ?", {blindRegel});
        std::mt19937 toeval(zaad);
        const auto score = [&] { return scores[toeval() % std::size(scores)]; };
        const auto drie = [&] { return Scores{score(), score(), score()}; };
        for (int stap = 0; stap < 8; ++stap) {
            dialogen.berichten.clear();
            const unsigned soort = toeval() % 5;
            SCOPED_TRACE("stap " + std::to_string(stap) + ", soort " + std::to_string(soort));
            if (soort == 0) {
                // Scores typed over the grids, the empty row included, calculated and saved.
                const bool vanRooster =
                    Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Speelronde = 1 AND TeamNummer = 20").toInt() == 0;
                Openen(1, 10, 20);
                std::vector<std::tuple<UitslagenGrid*, int, int>> getypteBlinds;
                for (UitslagenGrid* grid : {&linksGrid, &rechtsGrid})
                    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid->LaatsteSpelerRij(); ++rij) {
                        // A correction undone: the Hcp typed over before the scores, typed back after.
                        const QString hcp = grid->Tekst(rij, UitslagenGrid::HcpKolom);
                        const bool correctie = toeval() % 3 == 0;
                        if (correctie)
                            HcpTypen(*grid, rij, QString::number(toeval() % 30));
                        for (int game = 1; game <= AantalGames; ++game)
                            if (toeval() % 2) {
                                const QString getypt = score();
                                ScoreTypen(*grid, rij, game, getypt);
                                if (UitslagenGrid::IsBlind(getypt))
                                    getypteBlinds.emplace_back(grid, rij, game);
                            }
                        if (correctie)
                            HcpTypen(*grid, rij, hcp);
                    }
                if (Berekenen(1, 10, 20).voltooid) {
                    // Without a blind rule a typed blind's +Hcp is its pins plus the row's Hcp.
                    for (const auto& [grid, rij, game] : getypteBlinds) {
                        if (blindRegel != 0)
                            break;
                        const int hcp = grid->IsGetal(rij, UitslagenGrid::HcpKolom)
                                            ? Getallen::AfrondenNaarInt(grid->Getal(rij, UitslagenGrid::HcpKolom))
                                            : 0;
                        const std::optional<int> metHcp =
                            UitslagenGrid::BlindMetHcp(grid->Tekst(rij, UitslagenGrid::ScratchKolom(game)), hcp);
                        EXPECT_EQ(grid->Tekst(rij, UitslagenGrid::PlusHcpKolom(game)),
                                  metHcp ? QString::number(*metHcp) : QString())
                            << "rij " << rij << ", game " << game << "\n" << tabellen();
                    }
                    const std::string getypteRijen = rijenZonderLid();
                    EXPECT_TRUE(Opslaan(1, 10, 20));
                    // Typed into the roster's empty row, a row without a member opens again as the
                    // one row it was typed in.
                    if (vanRooster) {
                        Openen(1, 10, 20);
                        EXPECT_EQ(rijenZonderLid(), getypteRijen) << tabellen();
                    }
                }
                controleren(true);
            } else if (soort == 1) {
                Importeren(1, 10, 20,
                           {{10, {{1001, int(toeval() % 20), drie()}, {1002, int(toeval() % 20), drie()}}},
                            {20, {{2001, int(toeval() % 20), drie()}, {0, int(toeval() % 20), drie()}}}});
                controleren(false);
            } else if (soort == 2) {
                // A member put into the row without a member takes its scores.
                Openen(1, 10, 20);
                const int rij = rijZonderLid();
                if (rij < 0 || rechtsGrid.HeeftSpeler(2002))
                    continue;
                rechtsGrid.SpelerZetten(rij, 2002, "Jan Lid2002", "3");
                if (!Berekenen(1, 10, 20).voltooid)
                    continue;
                // Its scores as calculated: a blind rule works its blind scores out for him.
                QStringList games;
                for (int game = 1; game <= AantalGames; ++game)
                    games << rechtsGrid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
                ASSERT_TRUE(Opslaan(1, 10, 20));
                for (int game = 1; game <= AantalGames; ++game) {
                    const QVariant opgeslagen = Waarde(
                        "SELECT SpelerGame1 FROM Uitslagen WHERE Speelronde = 1 AND TeamNummer = 20 AND Game = ? AND "
                        "SpelerNummer1 = 2002 UNION SELECT SpelerGame2 FROM Uitslagen WHERE Speelronde = 1 AND "
                        "TeamNummer = 20 AND Game = ? AND SpelerNummer2 = 2002",
                        {game, game});
                    EXPECT_EQ(opgeslagen.toString(), games.at(game - 1).isEmpty() ? QString() : games.at(game - 1))
                        << game << "\n" << tabellen();
                }
                controleren(true);
            } else if (soort == 3) {
                // Opened, calculated and saved without an edit.
                Openen(1, 10, 20);
                const bool berekend = !laden.NietBerekend();
                const std::string voor = tabellen();
                if (!Berekenen(1, 10, 20).voltooid)
                    continue;
                EXPECT_TRUE(Opslaan(1, 10, 20));
                if (berekend)
                    EXPECT_EQ(tabellen(), voor);
                controleren(true);
            } else {
                // Another program changes a score of team 20 after the match was opened.
                Openen(1, 10, 20);
                if (Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Speelronde = 1 AND TeamNummer = 20").toInt() == 0)
                    continue;
                const QVariant rij = Waarde("SELECT MIN(rowid) FROM Uitslagen WHERE Speelronde = 1 AND TeamNummer = 20");
                const QVariant oud = Waarde("SELECT SpelerGame2 FROM Uitslagen WHERE rowid = ?", {rij});
                Sql("UPDATE Uitslagen SET SpelerGame2 = IIF(SpelerGame2 IS '199', '198', '199') WHERE rowid = ?", {rij});
                const std::string na = tabellen();
                if (Berekenen(1, 10, 20).voltooid) {
                    dialogen.berichten.clear();
                    EXPECT_FALSE(Opslaan(1, 10, 20));
                    EXPECT_EQ(tabellen(), na);
                    ASSERT_EQ(dialogen.Meldingen().size(), 1);
                    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Uitslagen gewijzigd");
                }
                // The other program puts its change back: what is stored is again what the program stored.
                Sql("UPDATE Uitslagen SET SpelerGame2 = ? WHERE rowid = ?", {oud, rij});
            }
        }
    }
}
