#include "TestOmgeving.h"

#include <QSqlQuery>

class BewaardeOpdrachtenTest : public TestOmgeving {
protected:
    int Bewaard() { return Verbinding::AantalBewaardeOpdrachten(DE1::Connection1); }
};

TEST_F(BewaardeOpdrachtenTest, EenHeropendeVerbindingGebruiktDeOudeOpdrachtenNiet)
{
    const QString select = "SELECT * FROM Spelers ORDER BY SpelerNummer";
    SpelerToevoegen(1, "Piet", "Jansen");
    ASSERT_EQ(DE1::OpdrachtUitvoeren("comQuery", select)->AantalRijen(), 1);
    EXPECT_GT(Bewaard(), 0);

    // Under the same name, on another database with the same tables.
    const QString ander = map.filePath("Data/Ander.mdb");
    Aanmaken::HoofdDatabase(ander);
    DE1::Sluiten();
    EXPECT_EQ(Bewaard(), 0);
    DE1::Connection1Openen(ander);
    SpelerToevoegen(7, "An", "Smit");
    SpelerToevoegen(8, "Bo", "Smit");
    {
        auto rs = DE1::OpdrachtUitvoeren("comQuery", select);
        ASSERT_EQ(rs->AantalRijen(), 2);
        EXPECT_EQ(rs->Veld("SpelerNummer").toInt(), 7);
    }

    // And back on the first one, as a test's next fixture does.
    DE1::Sluiten();
    DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
    EXPECT_EQ(DE1::OpdrachtUitvoeren("comQuery", select)->AantalRijen(), 1);
}

TEST_F(BewaardeOpdrachtenTest, EenLezerHoudtZijnRijenAlsDezelfdeTekstOpnieuwLoopt)
{
    const QString select = "SELECT * FROM Spelers ORDER BY SpelerNummer";
    SpelerToevoegen(1, "Piet", "Jansen");
    SpelerToevoegen(2, "Klaas", "Bakker");
    auto lezer = DE1::OpdrachtUitvoeren("comQuery", select);
    lezer->NaarEerste();
    SpelerToevoegen(3, "Jan", "Smit");
    EXPECT_EQ(DE1::OpdrachtUitvoeren("comSpelerZoeken", select)->AantalRijen(), 3);
    EXPECT_EQ(lezer->AantalRijen(), 2);
    lezer->NaarVolgende();
    EXPECT_EQ(lezer->Veld("Naam").toString(), "Bakker");

    // The same text run while its statement is still being read gets a statement of its own.
    Verbinding::Opdracht buiten(DE1::Hoofd(), select, {});
    ASSERT_TRUE(buiten.Query().next());
    {
        Verbinding::Opdracht binnen(DE1::Hoofd(), select, {});
        int rijen = 0;
        while (binnen.Query().next())
            ++rijen;
        EXPECT_EQ(rijen, 3);
    }
    ASSERT_TRUE(buiten.Query().next());
    EXPECT_EQ(buiten.Query().value("SpelerNummer").toInt(), 2);
}

TEST_F(BewaardeOpdrachtenTest, EenMislukteRunLaatDeVolgendeOngemoeid)
{
    const QString invoegen = "INSERT INTO Leagues (Id, LeagueNaam) VALUES (?, ?)";
    Sql(invoegen, {1, "Maandag"});
    EXPECT_THROW(Sql(invoegen, {1, "Dinsdag"}), DatabaseFout);  // the counter already holds 1
    Sql(invoegen, {2, "Woensdag"});
    EXPECT_EQ(Waarde("SELECT group_concat(LeagueNaam) FROM Leagues").toString(), "Maandag,Woensdag");

    // Too few values fail as on a new statement; the last run's values are not used.
    EXPECT_THROW(Sql(invoegen, {3}), DatabaseFout);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Leagues").toInt(), 2);

    // A statement refused because its table does not exist yet runs once the table is there.
    const QString select = "SELECT * FROM Later";
    EXPECT_THROW(DE1::OpdrachtUitvoeren("comQuery", select), DatabaseFout);
    Sql("CREATE TABLE Later (Naam TEXT)");
    Sql("INSERT INTO Later (Naam) VALUES ('x')");
    EXPECT_EQ(DE1::OpdrachtUitvoeren("comQuery", select)->AantalRijen(), 1);
}

TEST_F(BewaardeOpdrachtenTest, EenBewaardeSelectMetSterZietEenToegevoegdeKolom)
{
    const QString select = "SELECT * FROM Spelers WHERE SpelerNummer = ?";
    SpelerToevoegen(1, "Piet", "Jansen");
    ASSERT_EQ(DE1::OpdrachtUitvoeren("comQuery", select, {1})->AantalRijen(), 1);
    Sql("ALTER TABLE Spelers ADD COLUMN Extra INTEGER DEFAULT 5");
    auto rs = DE1::OpdrachtUitvoeren("comQuery", select, {1});
    EXPECT_EQ(rs->Veld("Extra").toInt(), 5);
    EXPECT_EQ(rs->Veld("Naam").toString(), "Jansen");
}

TEST_F(BewaardeOpdrachtenTest, EenVerbindingBewaartEenBeperktAantal)
{
    for (int i = 0; i < Verbinding::MaxBewaardeOpdrachten + 10; ++i)
        EXPECT_EQ(Waarde(QString("SELECT %1").arg(i)).toInt(), i);
    EXPECT_EQ(Bewaard(), Verbinding::MaxBewaardeOpdrachten);
}
