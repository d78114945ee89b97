#include "lanes/GamesOmgeving.h"

#include "admin/frmLeagues.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

// The league screen over league 4 of three games, whose match of round 7 holds games 1 and 2.
class AantalGamesTest : public GamesOmgeving {
protected:
    void SetUp() override
    {
        GamesOmgeving::SetUp();
        // Games of another season and of another league do not hold league 4 of 2012.
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (4, 2011, 3, 12, 9), "
            "(5, 2012, 3, 12, 9)");
        scherm = Openen<frmLeagues>("frmLeagues");
        ASSERT_NE(scherm, nullptr);
        ASSERT_EQ(scherm->txtAantalGames->text(), "3");
    }

    void AantalGamesTypen(const QString& aantal)
    {
        scherm->txtAantalGames->selectAll();
        QTest::keyClicks(scherm->txtAantalGames, aantal);
        ASSERT_TRUE(scherm->DataGewijzigd());
    }

    frmLeagues* scherm = nullptr;
};

// Fewer games than the league's stored results hold is refused by every way the screen saves,
// naming the game and the round, with the record kept as edited; the match still opens.
TEST_F(AantalGamesTest, MinderGamesDanErOpgeslagenZijnWordtGeweigerd)
{
    const struct {
        const char* naam;
        QString aantal;
        std::function<void()> opslaan;
    } manieren[] = {
        {"Opslaan", "1", [this] { QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton); }},
        {"sluiten", "0", [this] { EXPECT_FALSE(Sluiten(scherm)); }},
        {"Nieuw", "1", [this] { QTest::mouseClick(scherm->cmdNieuw, Qt::LeftButton); }},
    };
    for (const auto& manier : manieren) {
        SCOPED_TRACE(manier.naam);
        const Teksten voor = DatabaseInhoud();
        dialogen = GescripteDialogen();
        dialogen.Antwoorden({Dialogen::Antwoord::Ja});
        AantalGamesTypen(manier.aantal);

        manier.opslaan();

        EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst,
                  "Ongeldig aantal games: in speelronde 7 zijn al uitslagen van game 2 opgeslagen.");
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "League administratie");
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_EQ(scherm->txtAantalGames->text(), manier.aantal);
        EXPECT_EQ(scherm->txtLeagueNummer->text(), "4");
        EXPECT_TRUE(scherm->DataGewijzigd());
        scherm->cmdAnnuleren_Click();
    }
    WedstrijdWerkt();

    // Game 3 is stored now: two games are refused, three are saved.
    dialogen = GescripteDialogen();
    AantalGamesTypen("2");
    QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(Meldingen(), Teksten{"Ongeldig aantal games: in speelronde 7 zijn al uitslagen van game 3 opgeslagen. | "
                                   "League administratie"});
    AantalGamesTypen("3");
    dialogen.berichten.clear();
    QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_FALSE(scherm->DataGewijzigd());
    EXPECT_EQ(Waarde("SELECT AantalGames FROM Leagues WHERE LeagueNummer = 4 AND Seizoen = 2012").toInt(), 3);
    WedstrijdOpent();
}
