#include "TestOmgeving.h"
#include "AnderProgramma.h"

#include <QSqlError>
#include <QSqlQuery>
#include <functional>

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

// A save while another program holds the database longer than the connection waits: its write lock
// stops the write, its exclusive lock also the reads, a read in its transaction stops the commit.
// Each way of saving, the program's own and Qt's transaction, fails as the lock it met (Bezet())
// and changes nothing.
TEST_F(SchrijvenTest, EenSlotVanEenAnderProgrammaIsBezet)
{
    SpelerToevoegen(1, "Piet", "Jansen");
    const auto metQt = [](bool gelukt, const QSqlError& fout) {
        if (!gelukt)
            throw DatabaseFout(fout);
    };
    const struct {
        const char* naam;
        std::function<void(QSqlDatabase)> opslaan;
    } manieren[] = {
        {"Uitvoeren",
         [](QSqlDatabase db) {
             Transactie transactie(db);
             Verbinding::Uitvoeren(db, "UPDATE Spelers SET Naam = 'Smit'");
             transactie.Bevestigen();
         }},
        {"Schrijven",
         [](QSqlDatabase db) {
             Transactie transactie(db);
             Verbinding::Schrijven(db, "UPDATE Spelers SET Naam = 'Smit'", {});
             transactie.Bevestigen();
         }},
        {"Qt",
         [&](QSqlDatabase db) {
             metQt(db.transaction(), db.lastError());
             QSqlQuery query(db);
             const bool geschreven = query.exec("UPDATE Spelers SET Naam = 'Smit'");
             const bool bevestigd = geschreven && db.commit();
             const QSqlError fout = geschreven ? db.lastError() : query.lastError();
             if (!bevestigd)
                 db.rollback();
             metQt(bevestigd, fout);
         }},
    };
    const QStringList sloten[] = {{"BEGIN IMMEDIATE"}, {"BEGIN EXCLUSIVE"}, {"BEGIN", "SELECT count(*) FROM Spelers"}};
    for (const QStringList& slot : sloten) {
        for (const auto& manier : manieren) {
            SCOPED_TRACE(slot.join("; ").toStdString() + " " + manier.naam);
            try {
                const AnderProgrammaSlot ander(slot);
                const KortWachten kort(DE1::Hoofd(), 30);
                manier.opslaan(DE1::Hoofd());
                ADD_FAILURE() << "geen fout";
            } catch (const DatabaseFout& fout) {
                EXPECT_TRUE(fout.Bezet()) << fout.Tekst().toStdString() << " " << fout.Code();
            }
            EXPECT_EQ(Spelers(), "1Jansen");
        }
    }
}
