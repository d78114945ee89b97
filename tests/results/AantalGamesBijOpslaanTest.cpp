#include "results/UitslagenTypenOmgeving.h"

#include "admin/frmLeagues.h"
#include "lanes/DatabaseInhoud.h"

#include <QLineEdit>

// The league screen lowers the league's number of games while a match is open on the results
// form: the form's save refuses a game the league no longer has, so nothing is stored that the
// match could not be opened with again.
class AantalGamesBijOpslaanTest : public UitslagenTypenOmgeving {
protected:
    void SetUp() override
    {
        UitslagenTypenOmgeving::SetUp();
        Sql("DELETE FROM Uitslagen");
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    }

    // The league screen saves the number of games as typed.
    void AantalGamesOpslaan(const QString& aantal)
    {
        auto* leagues = Openen<frmLeagues>("frmLeagues");
        ASSERT_NE(leagues, nullptr);
        leagues->txtAantalGames->setFocus();
        leagues->txtAantalGames->selectAll();
        QTest::keyClicks(leagues->txtAantalGames, aantal);
        Drukken(leagues->cmdOpslaan);
        ASSERT_EQ(Meldingen(), Teksten{});
        ASSERT_EQ(Waarde("SELECT AantalGames FROM Leagues WHERE LeagueNummer = 4 AND Seizoen = 2012").toString(),
                  aantal);
    }

    // Three games typed for both players of both teams, calculated and saved.
    void TypenEnOpslaan()
    {
        for (Grid* grid : {scherm->Grid1, scherm->Grid2}) {
            for (int rij : {2, 3})
                ScoresTypen(grid, rij, {"150", "160", "170"});
        }
        Drukken(scherm->cmdBerekenen);
        Drukken(scherm->cmdOpslaan);
    }
};

TEST_F(AantalGamesBijOpslaanTest, EenGameBovenHetAantalVanDeLeagueWordtNietOpgeslagen)
{
    AantalGamesOpslaan("2");
    const Teksten voor = DatabaseInhoud();

    TypenEnOpslaan();

    EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
    EXPECT_EQ(Meldingen(),
              Teksten{"Game 3 van team 12 kan niet worden opgeslagen: league 4 heeft nu 2 games. Er is niets "
                      "opgeslagen; uw wijzigingen staan nog op het scherm. Kies \"Annuleren\" om de wedstrijd te "
                      "openen met de games die de league nu heeft. | Aantal games gewijzigd"});
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_EQ(scherm->Grid2->TextMatrix(3, UitslagenGrid::ScratchKolom(3)), "170");

    // The match opens with the league's two games.
    dialogen.berichten.clear();
    Drukken(scherm->cmdAnnuleren);
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(scherm->Links().AantalGames(), 2);
    EXPECT_EQ(scherm->Rechts().AantalGames(), 2);

    // With three games again, the same keys store game 3 of both teams.
    AantalGamesOpslaan("3");
    Drukken(scherm->cmdAnnuleren);
    TypenEnOpslaan();
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Speelronde = 7 AND Game = 3 AND SpelerGame1 = '170' AND "
                     "SpelerGame2 = '170'")
                  .toInt(),
              2)
        << Regels(TabelInhoud("Uitslagen"));
}
