/*
 * Tests the settings stored as key and value rows in Instellingen, the Setup lookups, and the Mod1
 * lookups of teams, players, names in use and free player numbers. Each test starts from the
 * fixture's empty tables. Missing or non-numeric settings read as 0 or an empty string, and a save
 * adds a row once and overwrites it afterwards. Team names are found only in the working league
 * and season, and name checks ignore case, accented letters included.
 */
#include "TestOmgeving.h"

#include "data/Veldwaarde.h"

class InstellingenTest : public TestOmgeving {};

TEST_F(InstellingenTest, LegeTabelGeeftDeStandaarden)
{
    EXPECT_EQ(Mod1::InkomendSeizoenLezen(), 0);
    EXPECT_EQ(Mod1::VerenigingLezen(), 0);
    EXPECT_EQ(Mod1::ScoreSysteemLezen(), "");
    EXPECT_EQ(Mod1::DataMapLezen(), "");
}

TEST_F(InstellingenTest, OpslaanVoegtEenRijToeEnOverschrijftDieDaarna)
{
    // A row inserted directly must survive the saves of other keys.
    Sql("INSERT INTO Instellingen (Sleutel, Waarde) VALUES ('DataMap', 'c:\\qubica')");
    Mod1::InkomendSeizoenOpslaan(2012);
    EXPECT_EQ(Mod1::InkomendSeizoenLezen(), 2012);
    Mod1::InkomendSeizoenOpslaan(2013);
    EXPECT_EQ(Mod1::InkomendSeizoenLezen(), 2013);
    // Two saves of the same key leave one row.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Instellingen WHERE Sleutel = 'InkomendSeizoen'").toInt(), 1);
    EXPECT_EQ(Mod1::DataMapLezen(), "c:\\qubica");

    Mod1::VerenigingOpslaan(123456);
    Mod1::ScoreSysteemOpslaan("Qubica");
    // Surrounding spaces are kept on reading back.
    Mod1::DataMapOpslaan(" /srv/qubica ");
    EXPECT_EQ(Mod1::VerenigingLezen(), 123456);
    EXPECT_EQ(Mod1::ScoreSysteemLezen(), "Qubica");
    EXPECT_EQ(Mod1::DataMapLezen(), " /srv/qubica ");
    // Four distinct keys give four rows, the directly inserted one included.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Instellingen").toInt(), 4);
}

TEST_F(InstellingenTest, NietNumeriekeWaardeLeestAlsNul)
{
    // Both 'abc' and an empty string read as 0.
    Sql("INSERT INTO Instellingen (Sleutel, Waarde) VALUES ('Vereniging', 'abc'), ('InkomendSeizoen', '')");
    EXPECT_EQ(Mod1::VerenigingLezen(), 0);
    EXPECT_EQ(Mod1::InkomendSeizoenLezen(), 0);
}

TEST_F(InstellingenTest, SetupSleutels)
{
    // A present key gives its text, an empty one gives "", and an absent key gives nullopt.
    EXPECT_EQ(Mod1::SetupLezen("AantalBanen"), "12");
    EXPECT_EQ(Mod1::SetupLezen("Naam"), "");
    EXPECT_EQ(Mod1::SetupLezen("BestaatNiet"), std::nullopt);
    // Removing the Setup rows is refused with a DatabaseFout.
    EXPECT_THROW(Verbinding::Uitvoeren(QSqlDatabase::database(DE1::conSetup), "DELETE FROM Setup"), DatabaseFout);
}

class OpzoekTest : public TestOmgeving {};

TEST_F(OpzoekTest, TeamNaamAlleenInDeWerkleagueEnHetWerkseizoen)
{
    Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) VALUES (1, 2012, 5, 'De Ballen'), "
        "(2, 2012, 5, 'Andere league'), (1, 2013, 5, 'Ander seizoen')");
    // Before a working league and season are set, number 5 gives no name.
    EXPECT_EQ(Mod1::TeamNaamBijNummer(5), "");
    Mod1::WerkLeagueNummer = 1;
    Mod1::WerkSeizoen = 2012;
    EXPECT_EQ(Mod1::TeamNaamBijNummer(5), "De Ballen");
    EXPECT_EQ(Mod1::TeamNaamBijNummer(6), "");
}

TEST_F(OpzoekTest, SpelerNaamEnGeslacht)
{
    SpelerToevoegen(54321, "Piet", "Jansen", 0, "V");
    Sql("INSERT INTO Spelers (SpelerNummer, Naam) VALUES (7, 'Zonder')");
    EXPECT_EQ(Mod1::SpelerNaamBijNummer(54321), "Piet Jansen");
    EXPECT_EQ(Mod1::GeslachtBijSpelerNummer(54321), "V");
    // A player without a first name gets a leading space.
    EXPECT_EQ(Mod1::SpelerNaamBijNummer(7), " Zonder");
    EXPECT_EQ(Mod1::SpelerNaamBijNummer(8), "");
    EXPECT_EQ(Mod1::GeslachtBijSpelerNummer(8), "");
}

TEST_F(OpzoekTest, NBFnummerInGebruik)
{
    SpelerToevoegen(17, "Piet", "Jansen", 123456);
    Mod1::Speler conflict;
    EXPECT_TRUE(Mod1::NBFnummerInGebruik(123456, 0, &conflict));
    EXPECT_EQ(conflict.nummer, 17);
    EXPECT_EQ(conflict.voorNaam, "Piet");
    EXPECT_FALSE(Mod1::NBFnummerInGebruik(123456, 17));
    EXPECT_TRUE(Mod1::NBFnummerInGebruik(123456, 18));
    EXPECT_FALSE(Mod1::NBFnummerInGebruik(654321, 0));
}

TEST_F(OpzoekTest, NaamInGebruik)
{
    SpelerToevoegen(17, "Piet", "Jansen", 0);
    EXPECT_FALSE(Mod1::NaamInGebruik("Jansen", "Piet", 0, 0));  // same federation number 0
    // With different federation numbers, a match ignoring case counts as in use and fills the
    // conflict.
    Sql("UPDATE Spelers SET NBFNummer = 999 WHERE SpelerNummer = 17");
    Mod1::Speler conflict;
    EXPECT_TRUE(Mod1::NaamInGebruik("JANSEN", "piet", 0, 0, &conflict));
    EXPECT_EQ(conflict.nummer, 17);
    EXPECT_EQ(conflict.naam, "Jansen");
    // The player's own number is excluded from the check.
    EXPECT_FALSE(Mod1::NaamInGebruik("Jansen", "Piet", 0, 17));
    Sql("UPDATE Spelers SET NBFNummer = NULL WHERE SpelerNummer = 17");
    // A NULL federation number counts as no conflict.
    EXPECT_FALSE(Mod1::NaamInGebruik("Jansen", "Piet", 0, 0));

    SpelerToevoegen(18, "Jan", "D'Hondt", 5);
    SpelerToevoegen(19, "élodie", "Ærø", 6);
    EXPECT_TRUE(Mod1::NaamInGebruik("d'hondt", "JAN", 0, 0));
    EXPECT_TRUE(Mod1::NaamInGebruik("ærø", "ÉLODIE", 0, 0));
    // The doubled quote is compared as two characters, so it matches no name.
    EXPECT_FALSE(Mod1::NaamInGebruik("D''Hondt", "Jan", 0, 0));
}

TEST_F(OpzoekTest, EersteVrijeSpelerNummer)
{
    EXPECT_EQ(Mod1::EersteVrijeSpelerNummer(), 1);
    for (int n = 2; n <= 10; ++n)
        SpelerToevoegen(n, "", "Lid");
    EXPECT_EQ(Mod1::EersteVrijeSpelerNummer(), 1);
    Sql("DELETE FROM Spelers");
    for (const int n : {1, 2, 3, 5})
        SpelerToevoegen(n, "", "Lid");
    EXPECT_EQ(Mod1::EersteVrijeSpelerNummer(), 4);
    Sql("DELETE FROM Spelers");
    Sql("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 99999) "
        "INSERT INTO Spelers (SpelerNummer, Naam) SELECT x, 'Lid' FROM n");
    // With every number from 1 to 99999 taken, the result is 0.
    EXPECT_EQ(Mod1::EersteVrijeSpelerNummer(), 0);
}

// Member 1.4 would make member 2 look free; a member without a number takes none.
TEST_F(OpzoekTest, EersteVrijeSpelerNummerNaastEenOnleesbaarNummer)
{
    for (const QVariant& nummer : {QVariant(1), QVariant(1.4), QVariant(2), QVariant()})
        Sql("INSERT INTO Spelers (SpelerNummer, Naam) VALUES (?, 'Lid')", {nummer});
    try {
        Mod1::EersteVrijeSpelerNummer();
        ADD_FAILURE() << "geen melding";
    } catch (const OngeldigeWaarde& fout) {
        EXPECT_EQ(fout.Tekst(), "De waarde 1.4 in het veld SpelerNummer van tabel Spelers is ongeldig.");
    }
    Sql("DELETE FROM Spelers WHERE SpelerNummer = 1.4");
    // Once 1.4 is gone, 1 and 2 are taken and the row without a number is ignored, so 3 is the
    // first free number.
    EXPECT_EQ(Mod1::EersteVrijeSpelerNummer(), 3);
}

TEST_F(OpzoekTest, BestandOpenenWeigertAndereAdressenDanHttp)
{
    // Addresses that are not http give 0.
    EXPECT_EQ(Mod1::BestandOpenen("javascript:alert(1)"), 0);
    EXPECT_EQ(Mod1::BestandOpenen("file:///etc/passwd"), 0);
    EXPECT_EQ(Mod1::BestandOpenen("mailto:info@torl.nl"), 0);
}
