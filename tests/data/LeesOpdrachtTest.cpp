#include "TestOmgeving.h"

#include "data/Veldwaarde.h"

#include <QSqlError>
#include <QSqlQuery>


using Verbinding::LeesOpdracht;

class LeesOpdrachtTest : public TestOmgeving {
protected:
    int Bewaard() { return Verbinding::AantalBewaardeOpdrachten(DE1::Connection1); }

    // A write through a connection of its own that does not wait for a lock. Throws DatabaseFout.
    void TweedeSchrijft()
    {
        QSqlDatabase db = Verbinding::Openen("LeesOpdrachtTest", Mod1::DataPad("Vendrix.mdb"));
        KortWachten kort(db, 0);
        Verbinding::Uitvoeren(db, "UPDATE Spelers SET Plaats = 'Breda'");
    }
};

TEST_F(LeesOpdrachtTest, LeestDeRijenVanDeGebondenWaardenEnBegintOpnieuwBijNieuweWaarden)
{
    SpelerToevoegen(1, "Ömer", "Çelik", 0, "M");
    SpelerToevoegen(2, "Eva", "Çelik", 0, "V");
    SpelerToevoegen(3, "Piet", "Jansen");
    Sql("UPDATE Spelers SET NBFNummer = NULL WHERE SpelerNummer = 2");

    LeesOpdracht rij(DE1::Hoofd(), "SELECT SpelerNummer, VoorNaam, NBFNummer FROM Spelers "
                                   "WHERE Naam = ? AND SpelerNummer >= ? ORDER BY SpelerNummer",
                     "Spelers");
    rij.Binden(1, u"çelik");  // texts compare without case, also beyond ASCII
    rij.Binden(2, 1);
    ASSERT_TRUE(rij.Volgende());
    EXPECT_EQ(rij.Geheel(0), 1);
    EXPECT_EQ(rij.Tekst(1), "Ömer");
    EXPECT_EQ(rij.Tekst(0), "1");
    EXPECT_FALSE(rij.IsNull(2));
    EXPECT_EQ(rij.Getal(2), 0.0);
    ASSERT_TRUE(rij.Volgende());
    EXPECT_EQ(rij.Geheel(0), 2);
    EXPECT_TRUE(rij.IsNull(2));
    EXPECT_EQ(rij.Geheel(2), std::nullopt);
    EXPECT_TRUE(rij.Tekst(2).isNull());
    EXPECT_FALSE(rij.Volgende());

    // After the last row the same values read the rows again; new values midway start anew.
    ASSERT_TRUE(rij.Volgende());
    EXPECT_EQ(rij.Geheel(0), 1);
    rij.Binden(2, 2);
    ASSERT_TRUE(rij.Volgende());
    EXPECT_EQ(rij.Geheel(0), 2);
    rij.Binden(1, u"Jansen");
    rij.Binden(2, 0);
    ASSERT_TRUE(rij.Volgende());
    EXPECT_EQ(rij.Tekst(1), "Piet");
    EXPECT_FALSE(rij.Volgende());
}

// Every stored form of a number reads as Veldwaarde reads the value the driver hands over: the
// same number, nothing, or the same refusal naming the field.
TEST_F(LeesOpdrachtTest, GetallenGaanDoorDeGecontroleerdeOmzetting)
{
    const auto ongeldig = [](const char* waarde, const char* veld) {
        return QString("De waarde %1 in het veld %2 van tabel Uitslagen is ongeldig.").arg(waarde, veld);
    };
    const struct {
        const char* veld;
        QVariant opgeslagen;
        QString geheel;  // the number, "(niets)" or the refusal
        QString getal;
    } gevallen[] = {
        {"SpelerHcp1", 300, "300", "300"},
        {"SpelerHcp1", -32768, "-32768", "-32768"},
        {"SpelerHcp1", 40000, ongeldig("40000", "SpelerHcp1"), ongeldig("40000", "SpelerHcp1")},
        {"SpelerHcp1", -32769, ongeldig("-32769", "SpelerHcp1"), ongeldig("-32769", "SpelerHcp1")},
        {"SpelerHcp1", 12.5, ongeldig("12.5", "SpelerHcp1"), ongeldig("12.5", "SpelerHcp1")},
        {"SpelerHcp1", "abc", ongeldig("abc", "SpelerHcp1"), ongeldig("abc", "SpelerHcp1")},
        {"SpelerHcp1", "", "(niets)", "(niets)"},
        {"SpelerHcp1", QVariant(), "(niets)", "(niets)"},
        {"SpelerNummer1", 40000, "40000", "40000"},
        {"SpelerNummer1", qlonglong(1) << 31, ongeldig("2147483648", "SpelerNummer1"),
         ongeldig("2147483648", "SpelerNummer1")},
        {"SpelerGame1", "180", "180", "180"},  // a number kept as text
        {"SpelerGame1", "B180", ongeldig("B180", "SpelerGame1"), ongeldig("B180", "SpelerGame1")},
        {"SpelerPunten1", 2.5, ongeldig("2.5", "SpelerPunten1"), "2.5"},
        {"SpelerPunten1", 3, "3", "3"},
        {"SpelerPunten1", 1e39, ongeldig("1e+39", "SpelerPunten1"), ongeldig("1e+39", "SpelerPunten1")},
    };
    const auto lezen = [](const auto& lees) {
        try {
            const auto waarde = lees();
            return (waarde ? QString::number(*waarde) : QString("(niets)")).toStdString();
        } catch (const OngeldigeWaarde& fout) {
            return fout.Tekst().toStdString();
        }
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(std::string(geval.veld) + " " + geval.opgeslagen.toString().toStdString());
        Sql("DELETE FROM Uitslagen");
        Sql(QString("INSERT INTO Uitslagen (%1) VALUES (?)").arg(geval.veld), {geval.opgeslagen});
        const QByteArray sql = QString("SELECT %1 FROM Uitslagen").arg(geval.veld).toUtf8();
        LeesOpdracht rij(DE1::Hoofd(), sql.constData(), "Uitslagen");
        ASSERT_TRUE(rij.Volgende());
        EXPECT_EQ(lezen([&] { return rij.Geheel(0); }), geval.geheel.toStdString());
        EXPECT_EQ(lezen([&] { return rij.Getal(0); }), geval.getal.toStdString());
        // What Veldwaarde makes of the driver's value.
        EXPECT_EQ(lezen([&] { return Veldwaarde::Geheel(rij.Waarde(0), "Uitslagen", geval.veld); }),
                  geval.geheel.toStdString());
        EXPECT_EQ(lezen([&] { return Veldwaarde::Getal(rij.Waarde(0), "Uitslagen", geval.veld); }),
                  geval.getal.toStdString());
    }

    // A column given another name is checked as the field of that name.
    Sql("DELETE FROM Uitslagen");
    Sql("INSERT INTO Uitslagen (SpelerNummer1) VALUES (40000)");
    LeesOpdracht alias(DE1::Hoofd(), "SELECT SpelerNummer1, SpelerNummer1 AS SpelerHcp1 FROM Uitslagen", "Uitslagen");
    ASSERT_TRUE(alias.Volgende());
    EXPECT_EQ(alias.Geheel(0), 40000);
    try {
        alias.Geheel(1);
        ADD_FAILURE() << "geen fout";
    } catch (const OngeldigeWaarde& fout) {
        EXPECT_EQ(fout.Tekst(), "De waarde 40000 in het veld SpelerHcp1 van tabel Uitslagen is ongeldig.");
    }
}

// Prepared once per connection and kept; while it is not being read it holds no lock on the file.
TEST_F(LeesOpdrachtTest, BlijftBewaardEnLaatDeDatabaseVrij)
{
    const char* sql = "SELECT SpelerNummer FROM Spelers ORDER BY SpelerNummer";
    SpelerToevoegen(1, "Piet", "Jansen");
    SpelerToevoegen(2, "Klaas", "Bakker");
    const int voor = Bewaard();
    const auto tweede = [&] { TweedeSchrijft(); };
    {
        LeesOpdracht buiten(DE1::Hoofd(), sql, "Spelers");
        ASSERT_TRUE(buiten.Volgende());
        EXPECT_THROW(tweede(), DatabaseFout);  // a read in progress holds the file
        {
            // The same text while it is being read: a statement of its own.
            LeesOpdracht binnen(DE1::Hoofd(), sql, "Spelers");
            int rijen = 0;
            while (binnen.Volgende())
                ++rijen;
            EXPECT_EQ(rijen, 2);
        }
        ASSERT_TRUE(buiten.Volgende());
        EXPECT_EQ(buiten.Geheel(0), 2);
    }
    EXPECT_EQ(Bewaard(), voor + 1);
    {
        LeesOpdracht weer(DE1::Hoofd(), sql, "Spelers");
        ASSERT_TRUE(weer.Volgende());  // left in the middle of its rows
        EXPECT_EQ(Bewaard(), voor);    // taken out while it runs
    }
    EXPECT_EQ(Bewaard(), voor + 1);
    EXPECT_NO_THROW(tweede());
    {
        // A statement that was at its end holds no lock either.
        LeesOpdracht eind(DE1::Hoofd(), sql, "Spelers");
        while (eind.Volgende()) {
        }
        EXPECT_NO_THROW(tweede());
    }
    Verbinding::Sluiten("LeesOpdrachtTest");
}

// Only a statement that returns rows and writes nothing is a read. SQLite calls transaction control
// read-only, yet it ends or undoes what a save wrote so far; and a statement after the first one
// would never be run. SQLite applies many pragmas while it prepares them, and a table-valued pragma
// function runs its pragma while the read runs, so a pragma that is not one of the reading ones is
// refused before either. Of the functions only those that compute a value from what they are given
// and what is stored are taken; one that changes the connection or shows its state is refused. Each
// is tried in the middle of a save: the save's row stays and is committed, the connection's settings
// are as they were, no tokenizer was registered, no statistics were gathered, and another
// connection can write after it.
TEST_F(LeesOpdrachtTest, EenOpdrachtDieSchrijftOfNietBestaatWordtGeweigerd)
{
    SpelerToevoegen(1, "Piet", "Jansen");
    const struct {
        const char* sql;
        const char* fout;  // nullptr: read
        int rijen = 2;
    } gevallen[] = {
        {"DELETE FROM Spelers", "Een leesopdracht mag niets schrijven: DELETE FROM Spelers"},
        {"UPDATE Spelers SET Naam = 'x' RETURNING SpelerNummer",
         "Een leesopdracht mag niets schrijven: UPDATE Spelers SET Naam = 'x' RETURNING SpelerNummer"},
        {"SELECT Niets FROM Spelers", "no such column: Niets"},
        {"ROLLBACK", "Een leesopdracht mag niets schrijven: ROLLBACK"},
        {"COMMIT", "Een leesopdracht mag niets schrijven: COMMIT"},
        {"BEGIN", "Een leesopdracht mag niets schrijven: BEGIN"},
        {"SAVEPOINT lezen", "Een leesopdracht mag niets schrijven: SAVEPOINT lezen"},
        {"SELECT SpelerNummer FROM Spelers; DELETE FROM Spelers",
         "Een leesopdracht is één opdracht: SELECT SpelerNummer FROM Spelers; DELETE FROM Spelers"},
        {"SELECT SpelerNummer FROM Spelers;;SELECT 1",
         "Een leesopdracht is één opdracht: SELECT SpelerNummer FROM Spelers;;SELECT 1"},
        {"SELECT SpelerNummer FROM Spelers; -- de spelers\n ; /* alle */", nullptr},
        {"PRAGMA locking_mode = EXCLUSIVE", "Deze pragma is geen leesopdracht: PRAGMA locking_mode = EXCLUSIVE"},
        {"PRAGMA busy_timeout = 0", "Deze pragma is geen leesopdracht: PRAGMA busy_timeout = 0"},
        {"PRAGMA query_only = 1", "Deze pragma is geen leesopdracht: PRAGMA query_only = 1"},
        {"PRAGMA cache_size = 1", "Deze pragma is geen leesopdracht: PRAGMA cache_size = 1"},
        {"-- instelling\n /* van de verbinding */\tPragma MAIN.Locking_Mode=Exclusive",
         "Deze pragma is geen leesopdracht: -- instelling\n /* van de verbinding */\tPragma MAIN.Locking_Mode=Exclusive"},
        {"PRAGMA [main].\"cache_size\"(1)", "Deze pragma is geen leesopdracht: PRAGMA [main].\"cache_size\"(1)"},
        {"explain PRAGMA query_only = 1", "Deze pragma is geen leesopdracht: explain PRAGMA query_only = 1"},
        {"EXPLAIN QUERY PLAN PRAGMA 'query_only' = 1",
         "Deze pragma is geen leesopdracht: EXPLAIN QUERY PLAN PRAGMA 'query_only' = 1"},
        {";PRAGMA query_only = 1", "Deze pragma is geen leesopdracht: ;PRAGMA query_only = 1"},
        {"PRAGMA user_version = 7", "Deze pragma is geen leesopdracht: PRAGMA user_version = 7"},
        {"PRAGMA table_info = Spelers; PRAGMA query_only = 1",
         "Een leesopdracht is één opdracht: PRAGMA table_info = Spelers; PRAGMA query_only = 1"},
        {"PRAGMA compile_options", "Deze pragma is geen leesopdracht: PRAGMA compile_options"},
        // SQLite passes a vertical tab as a blank.
        {" \vPRAGMA locking_mode = EXCLUSIVE", "Deze pragma is geen leesopdracht:  \vPRAGMA locking_mode = EXCLUSIVE"},
        {" \vPRAGMA busy_timeout = 0", "Deze pragma is geen leesopdracht:  \vPRAGMA busy_timeout = 0"},
        {"EXPLAIN \vPRAGMA query_only = 1", "Deze pragma is geen leesopdracht: EXPLAIN \vPRAGMA query_only = 1"},
        {" \t\n\f\r\vPRAGMA query_only = 1", "Deze pragma is geen leesopdracht:  \t\n\f\r\vPRAGMA query_only = 1"},
        {"SELECT SpelerNummer FROM Spelers; \v", nullptr, 2},
        // PRAGMA optimize runs ANALYZE on a table whose index the connection used.
        {"SELECT 1 AS SpelerNummer FROM pragma_optimize",
         "Deze pragma is geen leesopdracht: SELECT 1 AS SpelerNummer FROM pragma_optimize"},
        {"SELECT count(*) AS SpelerNummer FROM Spelers, pragma_optimize WHERE Naam = 'Jansen'",
         "Deze pragma is geen leesopdracht: SELECT count(*) AS SpelerNummer FROM Spelers, pragma_optimize WHERE Naam = 'Jansen'"},
        {"SELECT count(*) AS SpelerNummer FROM pragma_index_list('Spelers')", nullptr, 1},
        {"PRAGMA schema_version", nullptr, 1},
        {"PRAGMA quick_check(1)", nullptr, 1},
        {" /* de kolommen */ pragma MAIN.Index_Info('SpelersNaam')", nullptr, 2},
        // A function that changes the connection or shows what it holds is no read: fts3_tokenizer
        // with two arguments takes a value as the address of a tokenizer, with one it gives one.
        {"SELECT fts3_tokenizer('rel', X'4141414141414141') AS SpelerNummer",
         "Een leesopdracht mag niets schrijven: SELECT fts3_tokenizer('rel', X'4141414141414141') AS SpelerNummer"},
        {"SELECT SpelerNummer FROM Spelers WHERE Naam <> FTS3_Tokenizer('simple')",
         "Een leesopdracht mag niets schrijven: SELECT SpelerNummer FROM Spelers WHERE Naam <> FTS3_Tokenizer('simple')"},
        {"SELECT load_extension('libm') AS SpelerNummer",
         "Een leesopdracht mag niets schrijven: SELECT load_extension('libm') AS SpelerNummer"},
        {"SELECT last_insert_rowid() AS SpelerNummer",
         "Een leesopdracht mag niets schrijven: SELECT last_insert_rowid() AS SpelerNummer"},
        {"SELECT sqlite_compileoption_get(0) AS SpelerNummer",
         "Een leesopdracht mag niets schrijven: SELECT sqlite_compileoption_get(0) AS SpelerNummer"},
        {"EXPLAIN SELECT fts3_tokenizer('rel', X'4141414141414141')",
         "Een leesopdracht mag niets schrijven: EXPLAIN SELECT fts3_tokenizer('rel', X'4141414141414141')"},
        // The functions of the program's own reads.
        {"SELECT count(*) AS SpelerNummer, max(SpelerNummer), total(abs(NBFNummer)), "
         "round(avg(ifnull(NBFNummer, 0)), 2), coalesce(min(Naam), '') FROM Spelers "
         "WHERE Naam LIKE 'j%' OR lower(upper(trim(Naam))) = 'bakker' OR typeof(Naam) = 'integer'",
         nullptr, 1},
        {"SELECT row_number() OVER (ORDER BY Naam) AS SpelerNummer, printf('%05d', SpelerNummer), "
         "substr(replace(Naam, 'a', 'e'), 1, length(Naam)), date('now'), json_extract('{\"a\":1}', '$.a') "
         "FROM Spelers",
         nullptr, 2},
    };
    // What the tokenizer named "rel" is: no tokenizer is registered under that name.
    const auto tokenizer = [] {
        QSqlQuery query(DE1::Hoofd());
        if (!query.exec("SELECT fts3_tokenizer('rel')") || !query.next())
            return "(" + query.lastError().databaseText().toStdString() + ")";
        return query.value(0).toByteArray().toHex().toStdString();
    };
    const auto instellingen = [] {
        std::string tekst;
        for (const char* naam : {"locking_mode", "busy_timeout", "query_only", "cache_size", "user_version"}) {
            QSqlQuery query(DE1::Hoofd());
            if (!query.exec(QString("PRAGMA %1").arg(naam)) || !query.next())
                return "(" + query.lastError().text().toStdString() + ")";
            tekst += std::string(naam) + "=" + query.value(0).toString().toStdString() + " ";
        }
        return tekst;
    };
    const std::string voor = instellingen();
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.sql);
        // Each case on a connection opened anew, so that no setting a case changed hides another.
        DE1::Sluiten();
        DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
        Sql("DELETE FROM Spelers WHERE SpelerNummer <> 1");
        {
            Transactie transactie(DE1::Hoofd());
            SpelerToevoegen(2, "Eva", "Bakker");
            try {
                LeesOpdracht opdracht(DE1::Hoofd(), geval.sql, "Spelers");
                int rijen = 0;
                while (opdracht.Volgende())
                    ++rijen;
                if (geval.fout)
                    ADD_FAILURE() << "geen fout";
                else
                    EXPECT_EQ(rijen, geval.rijen);
            } catch (const DatabaseFout& fout) {
                EXPECT_EQ(fout.Tekst().toStdString(), geval.fout ? geval.fout : "");
            }
            EXPECT_NO_THROW(transactie.Bevestigen());
        }
        EXPECT_EQ(Waarde("SELECT group_concat(SpelerNummer || Naam) FROM Spelers").toString().toStdString(),
                  "1Jansen,2Bakker");
        EXPECT_EQ(instellingen(), voor);
        EXPECT_EQ(tokenizer(), "(unknown tokenizer: rel)");
        EXPECT_EQ(Waarde("SELECT group_concat(name) FROM sqlite_master WHERE name LIKE 'sqlite_stat%'").toString().toStdString(), "");
        EXPECT_NO_THROW(TweedeSchrijft());
    }
    Verbinding::Sluiten("LeesOpdrachtTest");
}

// A connection that Openen did not open is held to reading the same way, and its own statements
// are free again after the read.
TEST_F(LeesOpdrachtTest, EenAndereVerbindingLeestOokAlleen)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "LeesOpdrachtTest");
        db.setDatabaseName(Mod1::DataPad("Vendrix.mdb"));
        ASSERT_TRUE(db.open());
        try {
            LeesOpdracht(db, " \vPRAGMA query_only = 1", "Spelers");
            ADD_FAILURE() << "geen fout";
        } catch (const DatabaseFout& fout) {
            EXPECT_EQ(fout.Tekst(), "Deze pragma is geen leesopdracht:  \vPRAGMA query_only = 1");
        }
        LeesOpdracht rij(db, "SELECT count(*) AS SpelerNummer FROM Spelers", "Spelers");
        ASSERT_TRUE(rij.Volgende());
        EXPECT_EQ(rij.Geheel(0), 0);
        EXPECT_FALSE(rij.Volgende());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec("UPDATE Spelers SET Plaats = 'Breda'")) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("LeesOpdrachtTest");
}
