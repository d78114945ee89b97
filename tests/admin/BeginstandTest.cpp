/*
 * Tests the starting-standing dialog (frmBeginstand) for a player or team against a test database,
 * and the handicap rule it uses. The fixture creates a league with handicap rules, one player and
 * one team. Openen fills the dialog's public fields before Form_Load so that the load sees them.
 * Tests then type into the boxes or set their text directly and call cmdOpslaan_Click. They check
 * the messages collected by the dialogen helper, whether the dialog closed, the NieuweTotalen it
 * hands back and the round-0 rows in SpelerTotalen or TeamTotalen.
 */
#include "TestOmgeving.h"

#include "core/Handicap.h"
#include "admin/frmBeginstand.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// Each case gives the league's handicap rule (procentVan, percentage, max), an average and the
// expected handicap. For example, 166.67 with 200/70/100 gives 23, consistent with (200 − 166.67)
// × 0.7 = 23.33. A max of 60 caps the first case's 62 at 60. Rules of 0/0/0 give 0, and an average
// of 0 or below gives no handicap at all.
TEST(Handicap, Berekenen)
{
    struct Geval {
        int procentVan, percentage, max;
        double gemiddelde;
        std::optional<int> verwacht;
    };
    const Geval gevallen[] = {
        {200, 70, 100, 110.50, 62},  // 90 x 0,7 is just below 63
        {200, 70, 60, 110.50, 60},
        {200, 35, 100, 20, 62},
        {200, 99, 100, 199.5, 0},
        {200, 100, 100, 199.5, 1},
        {200, 70, 100, 200, 0},
        {200, 70, 100, 166.67, 23},
        {0, 0, 0, 150, 0},
        {200, 70, 100, 0, std::nullopt},
        {200, 70, 100, -5, std::nullopt},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Handicap::VoorBeginstand(g.gemiddelde, {g.procentVan, g.percentage, g.max}), g.verwacht)
            << g.gemiddelde << " " << g.percentage << " " << g.max;
}

class BeginstandTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::WerkLeagueNummer = 3;
        Mod1::WerkSeizoen = 2024;
        // The handicap rules 200/70/100 and the team size of 4 drive the later expectations:
        // handicap 23 for 166,67, and the team limit of 300 per game per player.
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, AantalSpelers, HcpProcentVan, HcpPercentage, HcpMax) "
            "VALUES (2024, 3, 4, 200, 70, 100)");
        SpelerToevoegen(54321, "Jan", "de Vries");
        Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) VALUES (3, 2024, 7, 'De Kegels')");
    }

    // Sets the fields before Form_Load runs, because Form_Load reads them to build the title, show
    // or hide the average box and load any stored totals. The ronde argument becomes
    // LaatsGespeeldeRonde.
    std::unique_ptr<frmBeginstand> Openen(bool team, const QString& nummer, const QString& ronde = QString())
    {
        auto scherm = std::make_unique<frmBeginstand>();
        scherm->IsTeam = team;
        scherm->Nummer = nummer;
        scherm->VoorNaam = team ? QString() : "Jan";
        scherm->Naam = team ? "De Kegels" : "de Vries";
        scherm->LaatsGespeeldeRonde = ronde;
        scherm->show();
        // Making the dialog the active window lets simulated key presses and hasFocus checks work.
        QApplication::setActiveWindow(scherm.get());
        scherm->Form_Load();
        return scherm;
    }

    // setText skips the key filtering of the boxes, so invalid text such as "0" games or "abc" can
    // reach the checks in cmdOpslaan_Click.
    void Invullen(frmBeginstand& scherm, const QString& games, const QString& pinfall, const QString& punten,
                  const QString& gemiddelde)
    {
        scherm.txtAantalGames->setText(games);
        scherm.txtPinfall->setText(pinfall);
        scherm.txtPunten->setText(punten);
        scherm.txtGemiddelde->setText(gemiddelde);
    }

    // Speelronde 0 rows hold the starting standing. Counting them shows whether a save added a
    // row, replaced the one that was there, or stored nothing.
    int RondeNulRijen(const QString& tabel)
    {
        return Waarde(QString("SELECT COUNT(*) FROM %1 WHERE Speelronde = 0").arg(tabel)).toInt();
    }
};

TEST_F(BeginstandTest, TypenInDeVakken)
{
    auto scherm = Openen(false, "54321");
    EXPECT_EQ(scherm->windowTitle(), "Beginstand voor Jan de Vries");
    EXPECT_TRUE(scherm->txtGemiddelde->isVisible());

    QLineEdit* games = scherm->txtAantalGames;
    // The games box drops non-digits and takes at most four digits.
    QTest::keyClicks(games, "1a2-34");
    EXPECT_EQ(games->text(), "1234");
    QTest::keyClick(games, Qt::Key_5);
    EXPECT_EQ(games->text(), "1234");
    games->selectAll();  // a typed digit replaces the selection, also in a full box
    QTest::keyClick(games, Qt::Key_5);
    EXPECT_EQ(games->text(), "5");

    QLineEdit* punten = scherm->txtPunten;
    // The points box ignores '.', accepts a single ',' and takes the first 9 of "999" only.
    QTest::keyClicks(punten, "12.5,3");
    EXPECT_EQ(punten->text(), "12,53");
    QTest::keyClicks(punten, "999");
    EXPECT_EQ(punten->text(), "12,539");

    // Tab and Return both move the focus along games, pinfall, points and then Opslaan.
    QTest::keyClick(games, Qt::Key_Tab);
    EXPECT_TRUE(scherm->txtPinfall->hasFocus());
    games->setFocus();
    QTest::keyClick(games, Qt::Key_Return);
    EXPECT_TRUE(scherm->txtPinfall->hasFocus());
    // The pinfall box holds at most six digits.
    QTest::keyClicks(scherm->txtPinfall, "1234567");
    EXPECT_EQ(scherm->txtPinfall->text(), "123456");
    QTest::keyClick(scherm->txtPinfall, Qt::Key_Return);
    EXPECT_TRUE(punten->hasFocus());
    // Entering the points box by Return selects all its text.
    EXPECT_EQ(punten->selectedText(), "12,539");
    QTest::keyClicks(punten, "7,5");  // over the selected points, separator and all
    EXPECT_EQ(punten->text(), "7,5");
    QTest::keyClick(punten, Qt::Key_Return);
    EXPECT_TRUE(scherm->cmdOpslaan->hasFocus());
}

TEST_F(BeginstandTest, GemiddeldeVooruitBerekend)
{
    auto scherm = Openen(false, "54321");
    scherm->txtGemiddelde->setText("150");
    QTest::keyClicks(scherm->txtAantalGames, "12");
    // Games without pinfall give no average, so the average typed earlier is cleared.
    EXPECT_EQ(scherm->txtGemiddelde->text(), "");
    QTest::keyClicks(scherm->txtPinfall, "2000");
    // 2000 / 12 = 166.666…, shown with two decimals and a comma.
    EXPECT_EQ(scherm->txtGemiddelde->text(), "166,67");
    scherm->txtAantalGames->setText("0");
    scherm->GemiddeldeBerekenen();
    // Zero games give an empty average instead of a division by zero.
    EXPECT_EQ(scherm->txtGemiddelde->text(), "");
}

TEST_F(BeginstandTest, SpelerOpslaanEnOpnieuwOpenen)
{
    auto scherm = Openen(false, "54321", "0");
    Invullen(*scherm, "12", "40000", "2,5", "");
    scherm->GemiddeldeBerekenen();  // 3333,33: above 300
    scherm->cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Gemiddelde groter dan 300.");
    // A refused save leaves the dialog open for correction.
    EXPECT_TRUE(scherm->isVisible());

    Invullen(*scherm, "12", "2000", "2,5", "");
    scherm->GemiddeldeBerekenen();
    scherm->cmdOpslaan_Click();
    EXPECT_FALSE(scherm->isVisible());
    EXPECT_EQ(scherm->result(), QDialog::Accepted);
    ASSERT_TRUE(scherm->NieuweTotalen);
    EXPECT_EQ(scherm->NieuweTotalen->AantalGames, "12");
    EXPECT_EQ(scherm->NieuweTotalen->Pinfall, "2000");
    EXPECT_EQ(scherm->NieuweTotalen->Punten, "2,5");
    EXPECT_EQ(scherm->NieuweTotalen->LaatsGespeeldeRonde, "0");
    EXPECT_EQ(scherm->NieuweTotalen->Gemiddelde, "166,67");
    // The handicap comes from the league's 200/70/100 rules applied to 166,67, as in the Berekenen
    // case that gives 23.
    EXPECT_EQ(scherm->NieuweTotalen->Handicap, "23");
    // Gemiddeld is compared as a single-precision value, so 166.67 matches only after the same
    // rounding to float.
    EXPECT_EQ(Waarde("SELECT Gemiddeld FROM SpelerTotalen").toDouble(), static_cast<double>(166.67f));

    // Again, with a pinfall beyond 16 bits, while the player screen shows a later round.
    scherm = Openen(false, "54321", "3");
    EXPECT_EQ(scherm->txtAantalGames->text(), "12");
    EXPECT_EQ(scherm->txtPunten->text(), "2,5");
    EXPECT_EQ(scherm->txtGemiddelde->text(), "166,67");
    Invullen(*scherm, "240", "40000", "", "");
    scherm->GemiddeldeBerekenen();
    scherm->cmdOpslaan_Click();
    // When the caller shows round 3, the save stores the round-0 row but hands back no totals.
    EXPECT_FALSE(scherm->NieuweTotalen);
    // The second save replaces the round-0 row instead of adding another one.
    EXPECT_EQ(RondeNulRijen("SpelerTotalen"), 1);
    EXPECT_EQ(Waarde("SELECT PinfallTotaal FROM SpelerTotalen").toInt(), 40000);
    EXPECT_EQ(Waarde("SELECT Pinfall FROM SpelerTotalen").toInt(), 40000);
    // An empty points box is stored as 0.
    EXPECT_EQ(Waarde("SELECT PuntenTotaal FROM SpelerTotalen").toDouble(), 0.0);
    EXPECT_EQ(Waarde("SELECT SpelerNummer FROM SpelerTotalen").toInt(), 54321);
}

TEST_F(BeginstandTest, SpelerControles)
{
    struct Geval {
        const char *games, *pinfall, *punten, *gemiddelde, *melding;
    };
    // An average typed on its own is checked without games or pinfall, which is why the last case
    // reaches the limit check with both empty.
    const Geval gevallen[] = {
        {"0", "2000", "", "", "Ongeldig aantal games."},
        {"", "", "", "", "Ongeldig aantal games."},
        {"12", "", "", "", "Ongeldige pinfall."},
        {"12", "2000", "1,2,3", "166", "Ongeldig aantal punten."},
        {"12", "2000", "", "abc", "Ongeldig gemiddelde."},
        {"", "", "", "300,01", "Gemiddelde groter dan 300."},
    };
    auto scherm = Openen(false, "54321");
    for (const Geval& g : gevallen) {
        dialogen.berichten.clear();
        Invullen(*scherm, g.games, g.pinfall, g.punten, g.gemiddelde);
        scherm->cmdOpslaan_Click();
        ASSERT_EQ(dialogen.Meldingen().size(), 1) << g.melding;
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, g.melding);
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
        EXPECT_TRUE(scherm->isVisible());
    }
    // None of the refused saves stored a row.
    EXPECT_EQ(RondeNulRijen("SpelerTotalen"), 0);

    // Only an average, of exactly 300: games and pinfall 0.
    dialogen.berichten.clear();
    Invullen(*scherm, "", "", "", "300");
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    // Empty games and pinfall are stored as 0, and an average of 300 gives handicap 0.
    EXPECT_EQ(Waarde("SELECT AantalGames || '/' || Pinfall || '/' || Gemiddeld || '/' || BerekendeHandicap "
                     "FROM SpelerTotalen").toString(),
              "0/0/300.0/0");
}

TEST_F(BeginstandTest, GemiddeldeNulLaatDeHandicapStaan)
{
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, BerekendeHandicap) "
        "VALUES (3, 2024, 0, 54321, 17)");
    auto scherm = Openen(false, "54321");
    Invullen(*scherm, "", "", "", "0");
    // An average of 0 yields no handicap, so the stored 17 is kept and handed back.
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Waarde("SELECT BerekendeHandicap FROM SpelerTotalen").toInt(), 17);
    ASSERT_TRUE(scherm->NieuweTotalen);
    EXPECT_EQ(scherm->NieuweTotalen->Handicap, "17");
}

TEST_F(BeginstandTest, ZonderLeagueregelsOfSpeler)
{
    Sql("DELETE FROM Leagues");
    auto scherm = Openen(false, "54321");
    // With no league row the handicap cannot be worked out. The save still stores a round-0 row,
    // with handicap 0, after telling the user.
    Invullen(*scherm, "", "", "", "150");
    scherm->cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Geen leagueregels gevonden voor handicapberekening.");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
    EXPECT_EQ(Waarde("SELECT BerekendeHandicap FROM SpelerTotalen").toInt(), 0);
    EXPECT_FALSE(scherm->isVisible());

    dialogen.berichten.clear();
    scherm = Openen(false, "12345");
    Invullen(*scherm, "", "", "", "150");
    scherm->cmdOpslaan_Click();
    // The league-rules message comes again before the one about the unknown player, and nothing is
    // stored for 12345.
    ASSERT_EQ(dialogen.Meldingen().size(), 2);
    EXPECT_EQ(dialogen.Meldingen()[1].tekst,
              "Deze speler bestaat nog niet. Sla deze eerst op en voer daarna de beginstand in.");
    EXPECT_EQ(dialogen.Meldingen()[1].icoon, Dialogen::Icoon::Informatie);
    EXPECT_FALSE(scherm->isVisible());
    EXPECT_EQ(RondeNulRijen("SpelerTotalen"), 1);
}

TEST_F(BeginstandTest, Team)
{
    auto scherm = Openen(true, "7", "");
    EXPECT_EQ(scherm->windowTitle(), "Beginstand voor De Kegels");
    // A team has no average box; its check works from pinfall, games and team size.
    EXPECT_FALSE(scherm->txtGemiddelde->isVisible());

    const std::pair<const char*, const char*> gevallen[] = {
        {"0", "Ongeldig aantal games."},
        {"10", "Fout in pinfall of aantal games. Gemiddelde groter dan 300"},
    };
    for (const auto& [games, melding] : gevallen) {
        dialogen.berichten.clear();
        // 12001 / 10 games / 4 players = 300.025 is above 300 and refused, while 12000 in the next
        // save gives exactly 300 and passes.
        Invullen(*scherm, games, "12001", "", "");
        scherm->cmdOpslaan_Click();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, melding);
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
        EXPECT_TRUE(scherm->isVisible());
    }

    dialogen.berichten.clear();
    Invullen(*scherm, "10", "12000", "7", "");
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_FALSE(scherm->isVisible());
    ASSERT_TRUE(scherm->NieuweTotalen);
    EXPECT_EQ(scherm->NieuweTotalen->AantalGames, "10");
    EXPECT_EQ(scherm->NieuweTotalen->Pinfall, "12000");
    EXPECT_EQ(scherm->NieuweTotalen->Punten, "7");
    // An empty LaatsGespeeldeRonde is handed back as "0".
    EXPECT_EQ(scherm->NieuweTotalen->LaatsGespeeldeRonde, "0");

    scherm = Openen(true, "7", "0");
    EXPECT_EQ(scherm->txtPinfall->text(), "12000");
    Invullen(*scherm, "10", "11000", "", "");
    scherm->cmdOpslaan_Click();
    // Saving the team again replaces its round-0 row.
    EXPECT_EQ(RondeNulRijen("TeamTotalen"), 1);
    EXPECT_EQ(Waarde("SELECT PinfallTotaal FROM TeamTotalen").toInt(), 11000);

    dialogen.berichten.clear();
    scherm = Openen(true, "8");
    Invullen(*scherm, "10", "1000", "", "");
    scherm->cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst,
              "Dit team bestaat nog niet. Sla dit eerst op en voer daarna de beginstand in.");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
    EXPECT_FALSE(scherm->isVisible());
    // Team 8 does not exist, so no row is added for it.
    EXPECT_EQ(RondeNulRijen("TeamTotalen"), 1);
}

TEST_F(BeginstandTest, TeamZonderTeamgrootteSlaatDeControleOver)
{
    Sql("UPDATE Leagues SET AantalSpelers = NULL");
    auto scherm = Openen(true, "7");
    Invullen(*scherm, "1", "5000", "", "");
    scherm->cmdOpslaan_Click();
    // Without a team size the per-player limit is not applied, so 5000 pinfall in one game is
    // stored.
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(RondeNulRijen("TeamTotalen"), 1);
}
