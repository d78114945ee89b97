#include "TestOmgeving.h"

class SchrijvenTest : public TestOmgeving {
protected:
    std::string Spelers()
    {
        return Waarde("SELECT group_concat(SpelerNummer || Naam, ' ') FROM "
                      "(SELECT SpelerNummer, Naam FROM Spelers ORDER BY SpelerNummer)")
            .toString()
            .toStdString();
    }
};

// A write runs to its end and tells how many rows it inserted, changed or deleted; a statement
// that is no INSERT, UPDATE or DELETE changed none, whatever the write before it changed.
TEST_F(SchrijvenTest, GeeftHetAantalGewijzigdeRijen)
{
    SpelerToevoegen(1, "Piet", "Jansen");
    SpelerToevoegen(2, "Eva", "Bakker");
    const struct {
        const char* sql;
        QVariantList parameters;
        qint64 aantal;
        const char* daarna;  // the members afterwards
    } stappen[] = {
        {"INSERT INTO Spelers (SpelerNummer, Naam) VALUES (?, ?)", {3, "Smit"}, 1, "1Jansen 2Bakker 3Smit"},
        {"UPDATE Spelers SET Naam = Naam || ? WHERE SpelerNummer >= ?", {"-x", 2}, 2,
         "1Jansen 2Bakker-x 3Smit-x"},
        {"CREATE TABLE Later (Naam TEXT)", {}, 0, "1Jansen 2Bakker-x 3Smit-x"},
        {"DELETE FROM Spelers WHERE SpelerNummer = ?", {9}, 0, "1Jansen 2Bakker-x 3Smit-x"},
        // Every row changed, not only the one handed back first.
        {"UPDATE Spelers SET Naam = upper(Naam) RETURNING SpelerNummer", {}, 3, "1JANSEN 2BAKKER-X 3SMIT-X"},
        {"DELETE FROM Spelers WHERE SpelerNummer <> ?", {2}, 2, "2BAKKER-X"},
        {"INSERT INTO Spelers (SpelerNummer, Naam) VALUES (?, ?)", {4, "de Vries"}, 1, "2BAKKER-X 4de Vries"},
    };
    for (const auto& stap : stappen) {
        SCOPED_TRACE(stap.sql);
        EXPECT_EQ(Verbinding::Schrijven(DE1::Hoofd(), stap.sql, stap.parameters), stap.aantal);
        EXPECT_EQ(Spelers(), stap.daarna);
    }

    // A write the engine refuses gives its text and changes nothing.
    try {
        Verbinding::Schrijven(DE1::Hoofd(), "UPDATE Spelers SET Naam = ? WHERE Nergens = 1", {"y"});
        ADD_FAILURE() << "geen fout";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.Tekst().toStdString(), "no such column: Nergens");
    }
    EXPECT_EQ(Spelers(), "2BAKKER-X 4de Vries");
}
