#include "results/OpgeslagenTypenOmgeving.h"

#include "OptieMenu.h"

#include "lanes/QubicaUitslagenOpslag.h"

#include <functional>

// A score stored without a member (a lanes' member the conversion file does not list, scores typed
// into a row without a player, a slot whose member number is empty) is a row of its own when the
// match opens: it counts for the team, an unedited "Berekenen" and "Opslaan" write the match back
// as it was, and a member put into that row takes its scores.
class ScoreZonderLidTest : public OpgeslagenTypenOmgeving {
protected:
    // The right grid's row without a player that holds the score in game 1; -1 when there is none.
    int RijZonderLid(const QString& score)
    {
        Grid* rechts = scherm->Grid2;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= scherm->Rechts().LaatsteSpelerRij(); ++rij) {
            if (rechts->TextMatrix(rij, UitslagenGrid::SpelerKolom).isEmpty()
                && rechts->TextMatrix(rij, UitslagenGrid::ScratchKolom(1)) == score)
                return rij;
        }
        return -1;
    }

    // The right grid's rows without a player that hold a score, each as its Scratch cells.
    std::string RijenZonderLid()
    {
        Grid* rechts = scherm->Grid2;
        QStringList rijen;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= scherm->Rechts().LaatsteSpelerRij(); ++rij) {
            QStringList scores;
            for (int game = 1; game <= 3; ++game)
                scores << rechts->TextMatrix(rij, UitslagenGrid::ScratchKolom(game));
            if (rechts->TextMatrix(rij, UitslagenGrid::SpelerKolom).isEmpty() && !scores.join("").isEmpty())
                rijen << scores.join('/');
        }
        return rijen.join(" | ").toStdString();
    }

    int Pinfall(int team)
    {
        return Waarde("SELECT Pinfall FROM TeamTotalen WHERE Speelronde = 7 AND TeamNummer = ?", {team}).toInt();
    }

    // The three Qubica files of round 7 as the import stores them; a member the conversion file
    // does not list comes as player number 0 with his score.
    static void Importeren(const QList<std::tuple<int, int, int, QStringList>>& bowlers)
    {
        QubicaUitslagen::Import import{7, 3, {12, 5}, {}, {}};
        for (int game = 1; game <= 3; ++game) {
            for (int team : {12, 5}) {
                QubicaUitslagen::TeamGame rij{game, team, {}};
                for (const auto& [eigenTeam, speler, hcp, scores] : bowlers)
                    if (eigenTeam == team)
                        rij.spelers << QubicaUitslagen::Slot{speler, hcp, scores.at(game - 1), 0};
                import.rijen << rij;
            }
        }
        QubicaUitslagenOpslag::Opslaan(import, 4, 2012);
    }
};

TEST_F(ScoreZonderLidTest, EenScoreZonderLidTeltEnBlijftBewaard)
{
    const struct {
        const char* weg;
        std::function<void()> openen;  // stores the match and opens it on the form
        QStringList scores;  // of the row without a player
        QString hcp;         // its Hcp cell
        int pinfall;         // team 5's pins, the row's included
    } wegen[] = {
        {"typed into the empty row of a team with one member",
         [this] {
             Sql("UPDATE Teams SET SpelerNummer2 = 0 WHERE TeamNummer = 5");
             ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
             for (int rij : {2, 3})
                 ScoresTypen(scherm->Grid1, rij, {"150", "160", "170"});
             ScoresTypen(scherm->Grid2, 2, {"140", "140", "140"});
             ASSERT_EQ(scherm->Grid2->TextMatrix(3, 0), "");
             ScoresTypen(scherm->Grid2, 3, {"190", "180", "170"});
         },
         {"190", "180", "170"},
         "0",
         420 + 540},
        {"three Qubica files with a member the conversion file does not list",
         [this] {
             Importeren({{12, 101, 10, {"180", "190", "200"}},
                         {12, 102, 8, {"150", "160", "170"}},
                         {5, 201, 5, {"150", "160", "170"}},
                         {5, 0, 0, {"250", "240", "230"}}});
             ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
         },
         {"250", "240", "230"},
         "0",
         480 + 720},
        {"a slot whose member number is empty",
         [this] {
             for (int game = 1; game <= 3; ++game) {
                 Uitslag(12, game, {{101, 10, "180", 201, 0}, {102, 8, "150", 0, 0}}, 0, 0);
                 Uitslag(5, game,
                         {{201, 5, QString::number(140 + 10 * game), 0, 0}, {0, 12, QString::number(260 - 10 * game), 0, 0}},
                         0, 0);
             }
             Sql("UPDATE Uitslagen SET SpelerNummer2 = NULL WHERE TeamNummer = 5");
             ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
         },
         {"250", "240", "230"},
         "12",
         480 + 720},
    };

    for (const auto& w : wegen) {
        SCOPED_TRACE(w.weg);
        Sql("DELETE FROM Uitslagen");
        Sql("DELETE FROM TeamTotalen");
        Sql("DELETE FROM SpelerTotalen WHERE Speelronde = 7");
        Sql("UPDATE Teams SET SpelerNummer2 = 202 WHERE TeamNummer = 5");
        w.openen();
        if (HasFatalFailure())
            return;
        // Calculated and saved once, as after typing or reading in; the row counts for its team.
        BerekenenEnOpslaan();
        ASSERT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(Pinfall(5), w.pinfall) << Wedstrijd();
        // A round row is a member's.
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM SpelerTotalen WHERE IFNULL(SpelerNummer, 0) = 0").toInt(), 0)
            << Wedstrijd();

        // Opened, the row shows its scores and handicap without a number or name.
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        const int rij = RijZonderLid(w.scores.at(0));
        ASSERT_GE(rij, UitslagenGrid::EersteSpelerRij) << Wedstrijd();
        Grid* rechts = scherm->Grid2;
        for (int game = 1; game <= 3; ++game)
            EXPECT_EQ(rechts->TextMatrix(rij, UitslagenGrid::ScratchKolom(game)), w.scores.at(game - 1)) << game;
        EXPECT_EQ(rechts->TextMatrix(rij, UitslagenGrid::HcpKolom), w.hcp);
        EXPECT_EQ(rechts->TextMatrix(rechts->Rows() - 3, rechts->Cols() - 3), QString::number(w.pinfall));

        // An unedited "Berekenen" shows the row's totals and the team's as the match opened with them, and "Opslaan" stores it as it was.
        const std::string voor = Wedstrijd();
        // The row's series and points, and the team's totals rows.
        const auto cellen = [&] {
            QStringList teksten;
            for (int r : {rij, rechts->Rows() - 4, rechts->Rows() - 3, rechts->Rows() - 2, rechts->Rows() - 1})
                for (int kolom = rechts->Cols() - 3; kolom < rechts->Cols(); ++kolom)
                    teksten << rechts->TextMatrix(r, kolom);
            return teksten.join('|').toStdString();
        };
        const std::string geopend = cellen();
        BerekenenEnOpslaan([&] { EXPECT_EQ(cellen(), geopend); });
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(Wedstrijd(), voor) << "before:\n" << voor;

        // A member put into the row by F3 takes its scores; the row's slots name him.
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        LidInvoeren(scherm->Grid2, RijZonderLid(w.scores.at(0)));
        BerekenenEnOpslaan();
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(Waarde("SELECT group_concat(SpelerGame2, ' ') FROM (SELECT SpelerGame2 FROM Uitslagen WHERE "
                         "TeamNummer = 5 AND SpelerNummer2 = 457 ORDER BY Game)")
                      .toString(),
                  w.scores.join(' '))
            << Wedstrijd();
        EXPECT_EQ(Waarde("SELECT Pinfall FROM SpelerTotalen WHERE Speelronde = 7 AND SpelerNummer = 457").toInt(),
                  w.scores.at(0).toInt() + w.scores.at(1).toInt() + w.scores.at(2).toInt())
            << Wedstrijd();
        EXPECT_EQ(Pinfall(5), w.pinfall) << Wedstrijd();
    }
}

// A row typed without a player that has no score where the member above it has one, and a score
// where he has none, is stored in one slot of every game it counts in: it opens as one row, and a
// member put into it takes all its games.
TEST_F(ScoreZonderLidTest, EenGetypteRijZonderLidOpentAlsEenRij)
{
    Sql("UPDATE Teams SET SpelerNummer2 = 0 WHERE TeamNummer = 5");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(scherm->Grid2->TextMatrix(3, UitslagenGrid::SpelerKolom), "");
    ScoresTypen(scherm->Grid2, 2, {"180", "", "200"});
    ScoresTypen(scherm->Grid2, 3, {"190", "185", "175"});
    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});

    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    EXPECT_EQ(RijenZonderLid(), "190/185/175") << Wedstrijd();
    const int rij = RijZonderLid("190");
    ASSERT_GE(rij, UitslagenGrid::EersteSpelerRij) << Wedstrijd();
    LidInvoeren(scherm->Grid2, rij);
    BerekenenEnOpslaan();
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(Waarde("SELECT AantalGames || ' ' || Pinfall FROM SpelerTotalen WHERE Speelronde = 7 AND SpelerNummer = 457")
                  .toString(),
              "3 550")
        << Wedstrijd();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    EXPECT_EQ(RijenZonderLid(), "") << Wedstrijd();
}

// A stored row without a member that gains a game whose slot a member holds moves, in every game
// it counts in, to a slot free in all of them: it opens again as one row.
TEST_F(ScoreZonderLidTest, EenRijZonderLidDieEenGameKrijgtBlijftEenRij)
{
    Sql("UPDATE Leagues SET AantalSpelers = 3");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(scherm->Grid2->TextMatrix(4, UitslagenGrid::SpelerKolom), "");
    ScoresTypen(scherm->Grid2, 2, {"160", "170", "200"});
    ScoresTypen(scherm->Grid2, 3, {"", "185", ""});
    ScoresTypen(scherm->Grid2, 4, {"190", "", "175"});
    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(RijenZonderLid(), "190//175") << Wedstrijd();

    CelTypen(scherm->Grid2, RijZonderLid("190"), UitslagenGrid::ScratchKolom(2), "200");
    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    EXPECT_EQ(RijenZonderLid(), "190/200/175") << Wedstrijd();
    EXPECT_EQ(Pinfall(5), 530 + 185 + 565) << Wedstrijd();
}

// The lanes store an opponent with the right team's slots, which the grid does not show. A row
// without a member that moves to another slot when it gains a game takes its opponent along; the
// slot it leaves keeps none, and a slot that stays keeps its own.
TEST_F(ScoreZonderLidTest, DeVerborgenTegenstanderGaatMetZijnRijMee)
{
    Sql("UPDATE Leagues SET AantalSpelers = 3");
    using Baanslot = QubicaUitslagen::Slot;
    QubicaUitslagen::Import import{7, 3, {12, 5}, {}, {}};
    for (int game = 1; game <= 3; ++game) {
        const QString score = QString::number(150 + 10 * game);
        import.rijen << QubicaUitslagen::TeamGame{
            game, 12, {Baanslot{101, 25, score, 201}, Baanslot{102, 18, score, 202}, Baanslot{103, 10, score, 0}}};
        QubicaUitslagen::TeamGame rechts{game, 5, {Baanslot{201, 30, score, 101}}};
        if (game == 2)
            rechts.spelers << Baanslot{202, 48, QString("185"), 102};
        else
            rechts.spelers << Baanslot{0, 12, QString(game == 1 ? "190" : "175"), 103};
        import.rijen << rechts;
    }
    QubicaUitslagenOpslag::Opslaan(import, 4, 2012);
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(RijenZonderLid(), "190//175") << Wedstrijd();

    CelTypen(scherm->Grid2, RijZonderLid("190"), UitslagenGrid::ScratchKolom(2), "200");
    // Member 457 in a row added for him, in game 1 only: he takes the slot the row leaves there,
    // without its opponent.
    Naar(scherm->Grid2, 2, UitslagenGrid::SpelerKolom);
    ASSERT_TRUE(OptieKiezen(scherm->Grid2, Menutoets, "s"));
    const int leeg = RijZonderLid("");
    ASSERT_GT(leeg, RijZonderLid("190"));
    LidInvoeren(scherm->Grid2, leeg);
    ScoresTypen(scherm->Grid2, leeg, {"150"});
    BerekenenEnOpslaan();
    ASSERT_EQ(Meldingen(), Teksten{});
    QStringList velden;
    for (int slot = 1; slot <= 3; ++slot)
        velden << QString("ifnull(SpelerNummer%1, '-') || '/' || ifnull(SpelerGame%1, '-') || '/' || "
                         "ifnull(Tegenstander%1, '-')")
                     .arg(slot);
    const std::string opgeslagen =
        Waarde("SELECT group_concat(plaatsen, ' | ') FROM (SELECT " + velden.join(" || ', ' || ") +
               " AS plaatsen FROM Uitslagen WHERE TeamNummer = 5 ORDER BY Game)")
            .toString()
            .toStdString();
    EXPECT_EQ(opgeslagen, "201/160/101, 457/150/0, 0/190/103 | 201/170/101, 202/185/102, 0/200/- | "
                          "201/180/101, 0/0/0, 0/175/103")
        << Wedstrijd();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    EXPECT_EQ(RijenZonderLid(), "190/200/175") << Wedstrijd();
}
