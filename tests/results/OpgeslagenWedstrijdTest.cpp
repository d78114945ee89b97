#include "TestOmgeving.h"
#include "results/TabelInhoud.h"

#include "lanes/QubicaUitslagenOpslag.h"
#include "platform/Getallen.h"
#include "platform/GridModel.h"
#include "results/Berekening.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "results/WedstrijdLaden.h"
#include "results/Wedstrijdkeuze.h"

#include <functional>
#include <map>

// A stored match opened and saved keeps what is stored: whatever stored it (typed on the form, the
// three Qubica files, a lane's result file), saving it as it was loaded leaves every Uitslagen row
// as it was, and after one score is changed and the match calculated again only that score and
// what the calculation derives from it differ.
namespace {

constexpr int AantalGames = 3;

using Scores = std::array<const char*, AantalGames>;  // nullptr: no score in that game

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

    // A match typed on the form: opened from the rosters, scores typed, calculated and saved.
    void Typen(int ronde, int links, int rechts, const std::map<int, Scores>& scores)
    {
        Openen(ronde, links, rechts);
        for (UitslagenGrid* grid : {&linksGrid, &rechtsGrid}) {
            for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid->LaatsteSpelerRij(); ++rij) {
                const auto speler = scores.find(grid->SpelerNummer(rij));
                for (int game = 1; speler != scores.end() && game <= AantalGames; ++game)
                    grid->SetTekst(rij, UitslagenGrid::ScratchKolom(game), speler->second.at(game - 1));
            }
        }
        ASSERT_TRUE(Berekenen(ronde, links, rechts).voltooid);
        ASSERT_TRUE(Opslaan(ronde, links, rechts));
    }

    // The three Qubica files of a match: per game and team its bowlers (member, handicap, score).
    void Importeren(int ronde, int links, int rechts,
                    const std::map<int, QList<std::tuple<int, int, Scores>>>& bowlers)
    {
        QubicaUitslagen::Import import{ronde, AantalGames, {links, rechts}, {}};
        for (int game = 1; game <= AantalGames; ++game) {
            for (int team : {links, rechts}) {
                QubicaUitslagen::TeamGame rij{game, team, {}};
                for (const auto& [speler, hcp, scores] : bowlers.at(team)) {
                    QubicaUitslagen::Slot slot{speler, hcp, std::nullopt, 0};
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

    std::string Uitslagen() { return TabelInhoud("Uitslagen"); }
    std::string Totalen() { return TabelInhoud("SpelerTotalen") + "\n" + TabelInhoud("TeamTotalen"); }

    // Per team and game of the round, per slot: member, score and handicap.
    using Slots = std::map<std::tuple<int, int, int>, QString>;
    Slots SlotsVanRonde(int ronde)
    {
        Slots plaatsen;
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = ?", {ronde});
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            for (int slot = 1; slot <= 8; ++slot) {
                const QString n = QString::number(slot);
                plaatsen[{rs->Veld("TeamNummer").toInt(), rs->Veld("Game").toInt(), slot}] =
                    QString("%1 %2 %3")
                        .arg(rs->Veld("SpelerNummer" + n).toString(), rs->Veld("SpelerGame" + n).toString(),
                             rs->Veld("SpelerHcp" + n).toString());
            }
        }
        return plaatsen;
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
         {}},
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
         {}},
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

        // Opened and saved as it is: every row as it was, value for value.
        Openen(g.ronde, g.links, g.rechts);
        for (const auto& [speler, hcp] : g.hcpLinks)
            EXPECT_EQ(Hcp(linksGrid, speler).toStdString(), hcp.toStdString()) << speler;
        for (const auto& [speler, hcp] : g.hcpRechts)
            EXPECT_EQ(Hcp(rechtsGrid, speler).toStdString(), hcp.toStdString()) << speler;
        ASSERT_TRUE(Opslaan(g.ronde, g.links, g.rechts));
        EXPECT_TRUE(dialogen.berichten.isEmpty());
        EXPECT_EQ(Uitslagen(), opgeslagen) << "before:\n" << totalen << "\nafter:\n" << Totalen();

        // One score of the left team's first player in game 1 changed by a pin.
        Openen(g.ronde, g.links, g.rechts);
        const int rij = UitslagenGrid::EersteSpelerRij;
        const int kolom = UitslagenGrid::ScratchKolom(1);
        const QString oud = linksGrid.Tekst(rij, kolom);
        ASSERT_TRUE(Getallen::IsGetal(oud));
        const QString nieuw = QString::number(oud.toInt() + 1);
        linksGrid.SetTekst(rij, kolom, nieuw);
        const Slots voor = SlotsVanRonde(g.ronde);

        const Berekening::Uitkomst uitkomst = Berekenen(g.ronde, g.links, g.rechts);
        if (g.teVeel) {
            // Refused as typed input is; nothing is stored until a score is taken out.
            EXPECT_FALSE(uitkomst.voltooid);
            ASSERT_EQ(dialogen.Meldingen().size(), 1);
            EXPECT_EQ(dialogen.Meldingen()[0].tekst, *g.teVeel);
            dialogen.berichten.clear();
            EXPECT_EQ(Uitslagen(), opgeslagen);
            continue;
        }
        ASSERT_TRUE(uitkomst.voltooid);
        ASSERT_TRUE(Opslaan(g.ronde, g.links, g.rechts));
        EXPECT_TRUE(dialogen.berichten.isEmpty());

        // Only the changed score differs among the round's scores and handicaps.
        const Slots na = SlotsVanRonde(g.ronde);
        ASSERT_EQ(na.size(), voor.size());
        int gewijzigd = 0;
        for (const auto& [plaats, waarde] : voor) {
            const QString nu = na.at(plaats);
            if (nu == waarde)
                continue;
            ++gewijzigd;
            const auto& [team, game, slot] = plaats;
            EXPECT_EQ(team, g.links);
            EXPECT_EQ(game, 1);
            EXPECT_EQ(nu.toStdString(), QString(waarde).replace(" " + oud + " ", " " + nieuw + " ").toStdString())
                << "slot " << slot;
        }
        EXPECT_EQ(gewijzigd, 1) << "before:\n" << opgeslagen << "\n" << totalen << "\nafter:\n" << Uitslagen() << "\n"
                                << Totalen();
    }
}
