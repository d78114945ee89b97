#include "results/UitslagenOmgeving.h"
#include "results/TabelMetRijnummers.h"

#include "lanes/DatabaseInhoud.h"
#include "platform/Grid.h"
#include "results/frmUitslagen.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>

// A roster or a stored match that another program wrote and that the results form cannot read
// whole: the match does not open, "Berekenen" and "Opslaan" store nothing of it, and the other
// match of the round (team 30 against team 31 on lanes 5 and 6) opens and saves as before.
namespace {

const QString Ongeldig = "De waarde %1 in het veld %2 van tabel %3 is ongeldig. | Fout";

class HeelGelezenWedstrijdTest : public UitslagenOmgeving {
protected:
    void SetUp() override
    {
        UitslagenOmgeving::SetUp();
        TeamToevoegen(30, "Pin Up", {301, 302});
        TeamToevoegen(31, "Spare", {311, 312});
        for (int speler : {301, 302, 311, 312})
            SpelerToevoegen(speler, "Lid", QString::number(speler));
        Sql("UPDATE BaanSchemas SET B5 = '30', B6 = '31' WHERE Speelronde = 7");
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        scherm = Openen<frmUitslagen>("frmUitslagen");
    }

    // Scores in every game of the first players of each grid, as many as a team bowls with.
    void ScoresTypen()
    {
        for (UitslagenGrid* grid : {&scherm->Links(), &scherm->Rechts()}) {
            const int laatste = std::min(grid->LaatsteSpelerRij(),
                                         UitslagenGrid::EersteSpelerRij + scherm->LeagueAantalSpelers - 1);
            for (int rij = UitslagenGrid::EersteSpelerRij; rij <= laatste; ++rij) {
                for (int game = 1; game <= scherm->LeagueAantalGames; ++game)
                    grid->SetTekst(rij, UitslagenGrid::ScratchKolom(game), QString::number(150 + 10 * game));
            }
        }
    }

    static void Klikken(QPushButton* knop) { QTest::mouseClick(knop, Qt::LeftButton); }

    void BerekenenEnOpslaan()
    {
        Klikken(scherm->cmdBerekenen);
        Klikken(scherm->cmdOpslaan);
    }

    // Team 12's match against team 5 in round 7, typed, calculated and saved anew.
    void WedstrijdVanTeam12Opslaan()
    {
        Sql("DELETE FROM Uitslagen");
        Sql("DELETE FROM SpelerTotalen WHERE Speelronde = 7");
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        ScoresTypen();
        BerekenenEnOpslaan();
        ASSERT_EQ(Meldingen(), Teksten{});
    }

    // The other match of the round opens without a word, and its results typed, calculated and
    // saved are stored.
    void AndereWedstrijdOpslaan()
    {
        dialogen.berichten.clear();
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 30));
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(scherm->Grid1->TextMatrix(UitslagenGrid::EersteSpelerRij, UitslagenGrid::SpelerKolom),
                  "00301 Lid 301");
        ScoresTypen();
        BerekenenEnOpslaan();
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Speelronde = 7 AND TeamNummer IN (30, 31)").toInt(), 6)
            << Tabellen();
        EXPECT_EQ(Waarde("SELECT Pinfall FROM SpelerTotalen WHERE Speelronde = 7 AND SpelerNummer = 312").toInt(),
                  160 + 170 + 180)
            << Tabellen();
    }

    static std::string Tabellen()
    {
        return TabelMetRijnummers("Uitslagen") + "\n" + TabelMetRijnummers("SpelerTotalen") + "\n" +
               TabelMetRijnummers("TeamTotalen");
    }

    frmUitslagen* scherm = nullptr;
};

}  // namespace

// A roster slot of team 5 that holds no member number of five digits at most stops the new match
// of team 12 against team 5 with one message naming the slot's value; nothing of the match is
// stored, where before a slot of 123456 was stored as member 12345 and one of -5 as member 0.
TEST_F(HeelGelezenWedstrijdTest, OngeldigRoosterSlotOpentGeenNieuweWedstrijd)
{
    SpelerToevoegen(123456, "Zes", "Cijfers");
    SpelerToevoegen(100000, "Honderd", "Duizend");
    const struct {
        QVariant waarde;
        QString tekst;
    } gevallen[] = {
        {123456, "123456"}, {100000, "100000"}, {-5, "-5"}, {"abc", "abc"}, {qint64(1) << 31, "2147483648"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.tekst.toStdString());
        // Round 7 without results: both teams from their rosters.
        for (const char* tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"})
            Sql(QString("DELETE FROM %1 WHERE Speelronde = 7").arg(tabel));
        Sql("UPDATE Teams SET SpelerNummer2 = ? WHERE TeamNummer = 5", {geval.waarde});
        const std::vector<std::string> voor = DatabaseInhoud();
        dialogen.berichten.clear();

        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        EXPECT_EQ(Meldingen(), Teksten{Ongeldig.arg(geval.tekst, "SpelerNummer2", "Teams").toStdString()});
        ScoresTypen();
        BerekenenEnOpslaan();
        EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
        Klikken(scherm->cmdAnnuleren);
    }
    AndereWedstrijdOpslaan();
}

// A stored match of team 12 against team 5 whose rows hold a game twice or a game the league does
// not have: opening it names the value of the Game field, and neither button writes any of the
// three tables, where before "Opslaan" rewrote the round rows from the stray row or without it.
// Once the rows are right again, the match opens as before.
TEST_F(HeelGelezenWedstrijdTest, WedstrijdMetOngeldigeGameOpentNiet)
{
    ASSERT_NO_FATAL_FAILURE(WedstrijdVanTeam12Opslaan());
    ASSERT_EQ(Waarde("SELECT COUNT(*) FROM TeamTotalen WHERE Speelronde = 7").toInt(), 2) << Tabellen();

    const struct {
        int team;
        bool tweemaal;  // game 1 stored a second time; else game 1 stored as `game`
        QVariant game;
        QString tekst;
    } gevallen[] = {
        {12, true, 1, "1"},
        {5, false, 0, "0"},
        {12, false, 99, "99"},
        {5, false, -1, "-1"},
        {12, false, QVariant(), ""},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(testing::Message() << "team " << geval.team << " game "
                                        << (geval.game.isNull() ? "Null" : geval.tekst.toStdString()));
        if (geval.tweemaal)
            Sql("INSERT INTO Uitslagen SELECT * FROM Uitslagen WHERE TeamNummer = ? AND Game = 1", {geval.team});
        else
            Sql("UPDATE Uitslagen SET Game = ? WHERE TeamNummer = ? AND Game = 1", {geval.game, geval.team});
        const std::string voor = Tabellen();
        dialogen.berichten.clear();

        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        EXPECT_EQ(Meldingen(), Teksten{Ongeldig.arg(geval.tekst, "Game", "Uitslagen").toStdString()});
        Klikken(scherm->cmdOpslaan);
        EXPECT_EQ(Tabellen(), voor);
        Klikken(scherm->cmdBerekenen);
        Klikken(scherm->cmdOpslaan);
        EXPECT_EQ(Tabellen(), voor);

        Klikken(scherm->cmdAnnuleren);
        if (geval.tweemaal)
            Sql("DELETE FROM Uitslagen WHERE rowid = (SELECT MAX(rowid) FROM Uitslagen)");
        else
            Sql("UPDATE Uitslagen SET Game = 1 WHERE TeamNummer = ? AND Game IS ?", {geval.team, geval.game});
        dialogen.berichten.clear();
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(scherm->Grid2->TextMatrix(UitslagenGrid::EersteSpelerRij, UitslagenGrid::ScratchKolom(1)), "160");
    }
    AndereWedstrijdOpslaan();
}

// A stored game slot of team 5 whose member number another program wrote outside 0 (empty) and
// 1 to 99999 stops the load with one message naming the value, as a roster slot does: "Berekenen"
// and "Opslaan" repeat that message and change nothing, where before a slot of -5
// was read as an empty one and the calculation rewrote the team totals without its pins. With its
// member in the slot again the match opens as before. The same holds for the slot's opponent,
// which the grid does not show but the save moves with its row.
TEST_F(HeelGelezenWedstrijdTest, OngeldigSpelerNummerInEenOpgeslagenGame)
{
    ASSERT_NO_FATAL_FAILURE(WedstrijdVanTeam12Opslaan());
    const auto slot = [](const QString& veld) {
        return "UPDATE Uitslagen SET " + veld + " = ? WHERE TeamNummer = 5 AND Game = 1";
    };

    const struct {
        QString veld;
        QVariant waarde;
        QString tekst;
    } gevallen[] = {
        {"SpelerNummer1", -5, "-5"},
        {"SpelerNummer1", 123456, "123456"},
        {"SpelerNummer1", qint64(1) << 31, "2147483648"},
        {"SpelerNummer1", qint64(4294967301), "4294967301"},
        {"SpelerNummer1", 101.6, "101.6"},
        {"SpelerNummer1", "abc", "abc"},
        {"Tegenstander1", qint64(1) << 31, "2147483648"},
        {"Tegenstander1", "abc", "abc"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE((geval.veld + " " + geval.tekst).toStdString());
        Sql(slot("SpelerNummer1"), {201});
        Sql(slot("Tegenstander1"), {0});
        Sql(slot(geval.veld), {geval.waarde});
        const std::vector<std::string> voor = DatabaseInhoud();
        const Teksten melding{Ongeldig.arg(geval.tekst, geval.veld, "Uitslagen").toStdString()};
        dialogen.berichten.clear();

        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        EXPECT_EQ(Meldingen(), melding);
        dialogen.berichten.clear();
        Klikken(scherm->cmdBerekenen);
        EXPECT_EQ(Meldingen(), melding);
        EXPECT_FALSE(scherm->DataGewijzigd());
        dialogen.berichten.clear();
        Klikken(scherm->cmdOpslaan);
        EXPECT_EQ(Meldingen(), melding);
        EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
        Klikken(scherm->cmdAnnuleren);
    }

    Sql(slot("SpelerNummer1"), {201});
    Sql(slot("Tegenstander1"), {123456});
    dialogen.berichten.clear();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(scherm->Grid2->TextMatrix(UitslagenGrid::EersteSpelerRij, UitslagenGrid::SpelerKolom),
              "00201 Anna Bakker");
    EXPECT_EQ(scherm->Grid2->TextMatrix(UitslagenGrid::EersteSpelerRij, UitslagenGrid::ScratchKolom(1)), "160");
    AndereWedstrijdOpslaan();
}
