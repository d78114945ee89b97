/*
 * Tests the DE1 layer and the helpers around it. DE1::OpdrachtUitvoeren looks up a named command
 * without regard to case, optionally sets new SQL and bound values into it, and returns a shared
 * Recordset that can be navigated, searched, edited and written back with Bijwerken or
 * AllesBijwerken. The tests check that these result sets, which read and write SQLite directly,
 * store and return values the same way as Qt's driver does. They also check that a write-back
 * changing anything but exactly one row stops with an error dialog and leaves the database
 * unchanged. BaanDatum's packing of a round's date and optional time into one value, and the
 * nesting of Transactie inside LeesTransactie, are tested alongside.
 */
#include "TestOmgeving.h"
#include "lanes/DatabaseInhoud.h"

#include "core/Foutmelding.h"
#include "data/BaanDatum.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

// An empty subclass, so that these tests run under the DE1Test name with TestOmgeving's helpers
// such as SpelerToevoegen, Sql, Waarde and dialogen.
class DE1Test : public TestOmgeving {};

// An empty result set is open, has zero rows, and is at BOF and EOF together. NaarEerste on it
// does not throw, and a search on it fails and stays at EOF.
TEST_F(DE1Test, SelectZonderRijenHeeftGeenRijenEnStaatOpEOF)
{
    auto rs = DE1::OpdrachtUitvoeren("comSpelers", "SELECT * FROM Spelers WHERE SpelerNummer = ?", {42});
    EXPECT_TRUE(rs->IsOpen());
    EXPECT_EQ(rs->AantalRijen(), 0);
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_TRUE(rs->IsBOF());
    rs->NaarEerste();
    EXPECT_FALSE(rs->Zoeken("SpelerNummer", 42));
    EXPECT_TRUE(rs->IsEOF());
}

TEST_F(DE1Test, ZoekenZonderTrefferEindigtOpEOF)
{
    SpelerToevoegen(1, "Piet", "Jansen");
    SpelerToevoegen(2, "Klaas", "de Vries");
    auto rs = DE1::OpdrachtUitvoeren("comSpelers");
    ASSERT_EQ(rs->AantalRijen(), 2);
    // A failed search leaves the cursor at EOF, which is why NaarEerste has to come before the
    // next Zoeken.
    EXPECT_FALSE(rs->Zoeken("SpelerNummer", 3));
    EXPECT_TRUE(rs->IsEOF());
    rs->NaarEerste();
    // Both the field name "naam" and the value "DE VRIES" match without regard to case. "de Vries"
    // sorts first, so the expected Positie of 1 shows that positions count from 1.
    EXPECT_TRUE(rs->Zoeken("naam", "DE VRIES"));
    EXPECT_EQ(rs->Positie(), 1);  // ordered by Naam: "de Vries" before "Jansen"
    EXPECT_EQ(rs->Veld("Voornaam").toString(), "Klaas");
}

// A DELETE run through a command gives a closed result set, and the command's stored set is closed
// as well. The names "comQuery", "comquery" and "COMQUERY" all refer to the same command.
TEST_F(DE1Test, NaDeleteIsResultaatGeslotenEnWerktDeVolgendeRun)
{
    SpelerToevoegen(1, "Piet", "Jansen");
    auto verwijderd = DE1::OpdrachtUitvoeren("comQuery", "DELETE FROM Spelers WHERE SpelerNummer = ?", {1});
    EXPECT_FALSE(verwijderd->IsOpen());
    EXPECT_FALSE(DE1::rs("comquery")->IsOpen());
    auto rs = DE1::OpdrachtUitvoeren("COMQUERY", "SELECT COUNT(*) AS Aantal FROM Spelers");
    EXPECT_TRUE(rs->IsOpen());
    EXPECT_EQ(rs->Veld("Aantal").toInt(), 0);
}

// The expected texts include the double space before FROM and the trailing space, so the stored
// SQL is compared character for character. Names that differ only in case give the same text, and
// an unknown name throws DatabaseFout.
TEST_F(DE1Test, OpgeslagenTekstenEnNamenZonderHoofdletters)
{
    EXPECT_EQ(DE1::CommandoTekst("comTeamZoeken"),
              "SELECT LeagueNummer, Seizoen, Teamnummer, TeamNaam  FROM Teams ORDER BY TeamNaam");
    EXPECT_EQ(DE1::CommandoTekst("comSpelerTotalen"), "SELECT * FROM SpelerTotalen ");
    EXPECT_EQ(DE1::CommandoTekst("comStandenLijstdames"), DE1::CommandoTekst("comStandenLijstDames"));
    EXPECT_THROW(DE1::OpdrachtUitvoeren("comBestaatNiet"), DatabaseFout);
    // A command keeps the last text set into it.
    DE1::OpdrachtUitvoeren("comQuery", "SELECT * FROM Leagues");
    EXPECT_EQ(DE1::CommandoTekst("comQuery"), "SELECT * FROM Leagues");
}

// Toevoegen opens a new pending row, ZetVeld fills it and Bijwerken writes it. After the write,
// the result set holds the key that the database gave the row.
TEST_F(DE1Test, ToevoegenEnBijwerkenSchrijvenTerug)
{
    auto rs = DE1::OpdrachtUitvoeren("comLeagues");
    rs->Toevoegen();
    rs->ZetVeld("Seizoen", 2012);
    rs->ZetVeld("LeagueNummer", 7);
    rs->ZetVeld("LeagueNaam", "Dinsdag");
    rs->ZetVeld("PuntenPerGameTeam", 2.5f);
    rs->ZetVeld("Tijd", QTime(19, 30));
    rs->Bijwerken();
    EXPECT_GT(rs->Veld("Id").toInt(), 0);

    auto terug = DE1::OpdrachtUitvoeren("comLeagues");
    ASSERT_EQ(terug->AantalRijen(), 1);
    EXPECT_EQ(terug->Veld("LEAGUENAAM").toString(), "Dinsdag");
    EXPECT_EQ(terug->Veld("PuntenPerGameTeam").toFloat(), 2.5f);
    // A QTime stored in Tijd comes back as a date-time, so only its time part is compared.
    EXPECT_EQ(terug->Veld("Tijd").toDateTime().time(), QTime(19, 30));
    terug->ZetVeld("LeagueNaam", "Woensdag");
    // Annuleren throws away the pending change, so the field shows the value that was read again.
    terug->Annuleren();
    EXPECT_EQ(terug->Veld("LeagueNaam").toString(), "Dinsdag");
    terug->ZetVeld("LeagueNaam", "Woensdag");
    terug->Bijwerken();
    EXPECT_EQ(Waarde("SELECT LeagueNaam FROM Leagues").toString(), "Woensdag");
}

// After this loop, three existing rows have pending changes and one added row is pending.
// AllesBijwerken writes all four, giving B1 values 10, 20, 30 and a count of 4.
TEST_F(DE1Test, AllesBijwerkenSchrijftElkeGewijzigdeRij)
{
    for (int ronde = 1; ronde <= 3; ++ronde)
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde) VALUES (2012, 1, ?)", {ronde});
    auto rs = DE1::OpdrachtUitvoeren("comBaanSchemas", "SELECT * FROM Baanschemas ORDER BY SpeelRonde");
    // Each row's change stays pending while the cursor moves on, so nothing is written until
    // AllesBijwerken.
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
        rs->ZetVeld("B1", QString::number(rs->Veld("Speelronde").toInt() * 10));
    rs->Toevoegen();
    rs->ZetVeld("Speelronde", 4);
    rs->AllesBijwerken();
    EXPECT_EQ(Waarde("SELECT group_concat(B1) FROM (SELECT B1 FROM BaanSchemas ORDER BY Speelronde)").toString(),
              "10,20,30");
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM BaanSchemas").toInt(), 4);
}

// Running another query on the same command gives that command a new result set. A Recordset
// already handed out keeps its own rows.
TEST_F(DE1Test, EenVolgendeRunVeranderdtDeRijenVanEenLezerNiet)
{
    SpelerToevoegen(1, "Piet", "Jansen");
    SpelerToevoegen(2, "Klaas", "Bakker");
    auto lezer = DE1::OpdrachtUitvoeren("comQuery", "SELECT * FROM Spelers ORDER BY SpelerNummer");
    lezer->NaarEerste();
    // A timer handler runs its own query on the same command between two rows.
    DE1::OpdrachtUitvoeren("comQuery", "SELECT * FROM Teams");
    lezer->NaarVolgende();
    EXPECT_EQ(lezer->Veld("Naam").toString(), "Bakker");
    // DE1::rs now returns the Teams result, which is open but empty, while lezer still walks the
    // Spelers rows.
    EXPECT_TRUE(DE1::rs("comQuery")->IsOpen());
    EXPECT_EQ(DE1::rs("comQuery")->AantalRijen(), 0);
}

// Table and column names in any spelling refer to the same objects, and Veld looks up columns
// without regard to case.
TEST_F(DE1Test, NamenInAndereSchrijfwijzeWijzenHetzelfdeAan)
{
    Sql("INSERT INTO SPELERS (Spelernummer, Voornaam, Naam, NBFnummer, vereniging, Postcode, email) "
        "VALUES (5, 'An', 'Smit', 1, 2, '1234AB', 'a@b.nl')");
    Sql("INSERT INTO Teamtotalen (Leaguenummer, Seizoen, SpeelRonde, Teamnummer) VALUES (1, 2012, 0, 3)");
    auto rs = DE1::OpdrachtUitvoeren("comQuery", "SELECT * FROM spelers WHERE SPELERNUMMER = 5");
    ASSERT_EQ(rs->AantalRijen(), 1);
    EXPECT_EQ(rs->Veld("VoorNaam").toString(), "An");
    EXPECT_EQ(rs->Veld("PostCode").toString(), "1234AB");
    EXPECT_EQ(Waarde("SELECT TeamNummer FROM TeamTotalen WHERE LeagueNummer = 1").toInt(), 3);
}

// Each text is passed as a bound value, so quotes and SQL inside it stay data. LikeLetterlijk
// escapes % and _ to match literally under ESCAPE '\'.
TEST_F(DE1Test, GetypteTekstBlijftEenWaarde)
{
    const QString naam = "x'); DROP TABLE Spelers;--";
    SpelerToevoegen(1, "Jan", "D'Hondt");
    SpelerToevoegen(2, "Jan", naam);
    SpelerToevoegen(3, "Jan", "100% zeker_niet");
    SpelerToevoegen(4, "Jan", "100 procent zekerXniet");

    // The text "d'hondt" finds "D'Hondt": the quote is part of the value, and equality ignores
    // case.
    auto rs = DE1::OpdrachtUitvoeren("comSpelers", "SELECT * FROM Spelers WHERE Naam = ?", {"d'hondt"});
    ASSERT_EQ(rs->AantalRijen(), 1);
    EXPECT_EQ(rs->Veld("SpelerNummer").toInt(), 1);
    rs = DE1::OpdrachtUitvoeren("comSpelers", "SELECT * FROM Spelers WHERE Naam = ?", {naam});
    ASSERT_EQ(rs->AantalRijen(), 1);

    const auto zoek = [](const QString& tekst) {
        return DE1::OpdrachtUitvoeren("comSpelerZoeken", "SELECT * FROM Spelers WHERE Naam LIKE ? ESCAPE '\\'",
                                      {'%' + Verbinding::LikeLetterlijk(tekst) + '%'})
            ->AantalRijen();
    };
    // Traced cases: "% zeker_" matches only "100% zeker_niet" because the escaped _ no longer
    // matches the X. A lone quote matches D'Hondt and the text with the DROP, giving 2. An empty
    // text becomes "%%", which matches all 4 names.
    EXPECT_EQ(zoek("%'_"), 0);
    EXPECT_EQ(zoek("% zeker_"), 1);
    EXPECT_EQ(zoek("'"), 2);
    EXPECT_EQ(zoek(""), 4);
}

// Case is ignored beyond ASCII too: É matches é and Æ matches æ. "ær_" matches the three letters
// of "Ærø", "ær__" needs four, and Waarde gives null when no row matches.
TEST_F(DE1Test, HoofdlettersVanAlleLettersTellenNiet)
{
    SpelerToevoegen(1, "élodie", "Ærø");
    EXPECT_EQ(Waarde("SELECT SpelerNummer FROM Spelers WHERE VoorNaam = ?", {"ÉLODIE"}).toInt(), 1);
    EXPECT_EQ(Waarde("SELECT SpelerNummer FROM Spelers WHERE Naam LIKE ?", {"æR%"}).toInt(), 1);
    EXPECT_FALSE(Waarde("SELECT SpelerNummer FROM Spelers WHERE Naam LIKE ?", {"ær_"}).isNull());
    EXPECT_TRUE(Waarde("SELECT SpelerNummer FROM Spelers WHERE Naam LIKE ?", {"ær__"}).isNull());
}

// 54321 does not fit a signed 16-bit field and 99999 does not fit an unsigned one. Each listed
// field is written through a result set and read back through the driver.
TEST_F(DE1Test, LedennummersBovenDe16BitInElkVeld)
{
    const QList<QPair<QString, QString>> velden{
        {"Spelers", "SpelerNummer"},          {"Teams", "SpelerNummer1"},       {"Teams", "SpelerNummer20"},
        {"Uitslagen", "SpelerNummer8"},       {"Uitslagen", "Tegenstander1"},   {"SpelerTotalen", "SpelerNummer"},
        {"StandenLijstHeren", "SpelerNummer"}, {"StandenLijstDames", "SpelerNummer"}, {"HGames", "SpelerNummer"},
    };
    for (const auto& [tabel, veld] : velden) {
        for (const int nummer : {54321, 99999}) {
            SCOPED_TRACE((tabel + '.' + veld + ' ' + QString::number(nummer)).toStdString());
            // Emptying the table first leaves the row just added as the only one that Waarde can
            // read.
            Sql(QString("DELETE FROM %1").arg(tabel));
            auto rs = DE1::PrivaatOpenen(QString("SELECT * FROM %1").arg(tabel));
            rs->Toevoegen();
            rs->ZetVeld(veld, nummer);
            rs->Bijwerken();
            EXPECT_EQ(Waarde(QString("SELECT %1 FROM %2").arg(veld, tabel)).toInt(), nummer);
        }
    }
    Sql("INSERT INTO TeamTotalen (PinfallTotaal) VALUES (40000)");
    EXPECT_EQ(Waarde("SELECT PinfallTotaal FROM TeamTotalen").toInt(), 40000);
}

// The thrown DatabaseFout carries the database's own message, which names the missing table.
TEST_F(DE1Test, EenGeweigerdeOpdrachtGeeftDeTekstVanDeDatabase)
{
    try {
        DE1::OpdrachtUitvoeren("comQuery", "SELECT * FROM BestaatNiet");
        FAIL() << "geen fout";
    } catch (const DatabaseFout& fout) {
        EXPECT_TRUE(fout.Tekst().contains("BestaatNiet")) << fout.what();
    }
    auto rs = DE1::OpdrachtUitvoeren("comQuery", "SELECT * FROM Teams");
    // Teams is empty, so the result set has no current row and Veld throws instead of returning a
    // value.
    EXPECT_THROW(rs->Veld("TeamNaam"), DatabaseFout);  // no current row
}

// A Transactie that ends without Bevestigen undoes what was written inside it.
TEST_F(DE1Test, EenTransactieZonderBevestigingLaatNietsAchter)
{
    {
        Transactie transactie(DE1::Hoofd());
        SpelerToevoegen(1, "Piet", "Jansen");
    }
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), 0);
}

// Coderen drops the seconds (19:30:45 is stored as 19:30). A typed midnight becomes 00:00:01, so
// that it can be told apart from "no time", which is stored as 00:00:00 and read back as nullopt.
// An invalid QTime counts as no time.
TEST(BaanDatum, CoderingHeenEnTerug)
{
    const QDate dag(2012, 9, 4);
    struct Geval {
        std::optional<QTime> getypt;
        QTime opgeslagen;
        std::optional<QTime> gelezen;
    };
    const Geval gevallen[] = {
        {QTime(19, 30, 45), QTime(19, 30), QTime(19, 30)},
        {QTime(0, 0), QTime(0, 0, 1), QTime(0, 0)},
        {std::nullopt, QTime(0, 0), std::nullopt},
        {QTime(), QTime(0, 0), std::nullopt},
    };
    for (const Geval& g : gevallen) {
        const QVariant opgeslagen = BaanDatum::Coderen(dag, g.getypt);
        EXPECT_EQ(opgeslagen.toDateTime(), QDateTime(dag, g.opgeslagen));
        const BaanDatum::Ronde ronde = BaanDatum::Lezen(opgeslagen);
        EXPECT_EQ(ronde.datum, dag);
        EXPECT_EQ(ronde.tijd, g.gelezen);
    }
    // An invalid date encodes to a null value, and a null value reads as an invalid date.
    EXPECT_TRUE(BaanDatum::Coderen(QDate(), QTime(19, 30)).isNull());
    EXPECT_FALSE(BaanDatum::Lezen(QVariant()).datum.isValid());
    // Seconds other than the midnight marker within the first minute: a date without a time.
    EXPECT_EQ(BaanDatum::Lezen(QDateTime(dag, QTime(0, 0, 30))).tijd, std::nullopt);
}

// The 00:00:01 marker is what lands in the table, and Lezen turns it back into a time of midnight.
TEST_F(DE1Test, BaanDatumOverDeDatabase)
{
    Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum) VALUES (2012, 1, 1, ?)",
        {BaanDatum::Coderen(QDate(2012, 9, 4), QTime(0, 0))});
    auto rs = DE1::OpdrachtUitvoeren("comBaanSchemas", "SELECT * FROM BaanSchemas");
    const BaanDatum::Ronde ronde = BaanDatum::Lezen(rs->Veld("Datum"));
    EXPECT_EQ(ronde.datum, QDate(2012, 9, 4));
    EXPECT_EQ(ronde.tijd, QTime(0, 0));
    EXPECT_EQ(Waarde("SELECT Datum FROM BaanSchemas").toDateTime(), QDateTime(QDate(2012, 9, 4), QTime(0, 0, 1)));
}

// A stored date-time reads as Qt's own parser reads "yyyy-MM-dd HH:mm:ss" from the text; a text it
// does not take stays the text.
TEST_F(DE1Test, OpgeslagenDatumTijdZoalsQtHetLeest)
{
    // The texts include impossible dates, hours and minutes, other layouts, a trailing space,
    // full-width digits and an empty text. Only QDateTime::fromString decides which of them must
    // come back as a date-time.
    const QStringList opgeslagen{"2012-09-04 19:30:00", "2012-09-04 00:00:01", "1899-12-30 19:30:00",
                                 "2012-12-31 23:59:59", "2012-02-29 10:00:00", "2011-02-29 10:00:00",
                                 "2012-09-04 24:00:00", "2012-09-04 19:60:00", "2012-09-04 19:30:60",
                                 "0000-01-01 00:00:00", "2012-9-4 7:05:00",    "2012-09-04T19:30:00",
                                 "2012-09-04 19:30",    "2012-09-04",          "+012-09-04 19:30:00",
                                 "2012-09-04 19:30:00 ", "２０１２-09-04 19:30:00", "",
                                 "2012-13-01 10:00:00", "2012-03-25 02:30:00", "-012-09-04 19:30:01",
                                 "2012-09-04 19:30:0x"};
    // Speelronde i + 1 gives every text its own row and fixes the order in which they are read
    // back.
    for (int i = 0; i < opgeslagen.size(); ++i)
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum) VALUES (2012, 1, ?, ?)",
            {i + 1, opgeslagen[i]});
    auto rs = DE1::OpdrachtUitvoeren("comBaanSchemas", "SELECT * FROM BaanSchemas ORDER BY Speelronde");
    ASSERT_EQ(rs->AantalRijen(), opgeslagen.size());
    for (const QString& tekst : opgeslagen) {
        SCOPED_TRACE(tekst.toStdString());
        const QDateTime verwacht = QDateTime::fromString(tekst, "yyyy-MM-dd HH:mm:ss");
        const QVariant gelezen = rs->Veld("Datum");
        // QDateTime equality compares moments in time, so timeSpec and the ISO text are checked as
        // well to catch a value that matches in time but differs in form.
        if (verwacht.isValid()) {
            ASSERT_EQ(gelezen.typeId(), QMetaType::QDateTime);
            EXPECT_EQ(gelezen.toDateTime(), verwacht);
            EXPECT_EQ(gelezen.toDateTime().timeSpec(), verwacht.timeSpec());
            EXPECT_EQ(gelezen.toDateTime().toString(Qt::ISODateWithMs), verwacht.toString(Qt::ISODateWithMs));
        } else {
            // A text that Qt rejects must come back as the same QString, not as null or as a
            // partly parsed date.
            EXPECT_EQ(gelezen, QVariant(tekst));
        }
        rs->NaarVolgende();
    }
}

// A new row holds what the database holds for it: the counter, and Null for every field it left
// unset, with the type a read gives it; whether the row was opened by a statement or for adding.
TEST_F(DE1Test, EenNieuweRijHoudtWatDeDatabaseErVanHeeft)
{
    // Reopens the row by using its Id as the rowid, then compares every column of the in-memory
    // row with a fresh read of it.
    const auto zoalsGelezen = [this](const std::shared_ptr<Recordset>& rs) {
        auto gelezen = DE1::PrivaatOpenen("SELECT * FROM Teams WHERE rowid = ?", {rs->Veld("Id")});
        EXPECT_EQ(gelezen->AantalRijen(), 1);
        EXPECT_EQ(gelezen->Kolommen(), rs->Kolommen());
        for (const QString& kolom : rs->Kolommen()) {
            SCOPED_TRACE(kolom.toStdString());
            EXPECT_EQ(rs->Veld(kolom), gelezen->Veld(kolom));
            EXPECT_EQ(rs->Veld(kolom).isNull(), gelezen->Veld(kolom).isNull());
            // A field the row set keeps the value as it was given.
            if (!QStringList{"TeamNummer", "TeamNaam"}.contains(kolom, Qt::CaseInsensitive)) {
                EXPECT_EQ(rs->Veld(kolom).typeId(), gelezen->Veld(kolom).typeId());
            }
        }
    };
    // The filter matches no row, yet Toevoegen still adds one using the columns of the statement.
    auto uitStatement = DE1::OpdrachtUitvoeren("comTeams", "SELECT * FROM Teams WHERE TeamNummer = ?", {3});
    uitStatement->Toevoegen();
    uitStatement->ZetVeld("TeamNummer", 3);
    uitStatement->ZetVeld("teamnaam", "De Rollers");
    uitStatement->Bijwerken();
    zoalsGelezen(uitStatement);

    // NieuweRij opens a row for adding to a table under a command, with the same columns as a
    // SELECT * would give, and becomes that command's result set.
    auto nieuw = DE1::NieuweRij("comTeams", "Teams");
    EXPECT_EQ(nieuw->Kolommen(), uitStatement->Kolommen());
    nieuw->ZetVeld("TeamNummer", 4);
    nieuw->Bijwerken();
    zoalsGelezen(nieuw);
    // The second insert gets the next key, one above the first.
    EXPECT_EQ(nieuw->Veld("Id").toInt(), uitStatement->Veld("Id").toInt() + 1);
    EXPECT_EQ(DE1::rs("comTeams"), nieuw);

    // A field with a default of the database's own is read back from the new row.
    Sql("CREATE TABLE MetStandaard (Naam TEXT, Stand INTEGER DEFAULT 7)");
    auto standaard = DE1::NieuweRij("comQuery", "MetStandaard");
    standaard->ZetVeld("Naam", "x");
    standaard->Bijwerken();
    EXPECT_EQ(standaard->Veld("Stand").toInt(), 7);
    EXPECT_THROW(DE1::NieuweRij("comQuery", "BestaatNiet"), DatabaseFout);
}

// A transaction inside an open read transaction is a part of it: dropped on its own, kept when
// confirmed, and the read transaction keeps what was confirmed inside it.
TEST_F(DE1Test, TransactieBinnenEenLeesTransactie)
{
    {
        // Inside the read transaction, the unconfirmed inner transaction takes back only player 1.
        // Closing and reopening the connection shows that the confirmed player 2 reached the file.
        LeesTransactie lezen(DE1::Hoofd());
        {
            Transactie fout(DE1::Hoofd());
            SpelerToevoegen(1, "Jan", "Jansen");
        }
        EXPECT_TRUE(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 1").isNull());
        Transactie goed(DE1::Hoofd());
        SpelerToevoegen(2, "Piet", "Pietersen");
        goed.Bevestigen();
    }
    DE1::Sluiten();
    DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), 1);
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 2").toString(), "Pietersen");
}

// Result sets read and write straight on SQLite, the rest of the program through Qt's driver:
// every kind of value is stored the same way by both and read back with the same type and value.
TEST_F(DE1Test, ElkeSoortWaardeAlsDoorDeDriver)
{
    // The column has no declared type, so SQLite keeps each value in the storage class it was
    // given and any difference between the two writers shows.
    Sql("CREATE TABLE Soorten (Waarde)");
    // Includes null, empty texts, number-like texts such as "007" and "15a", a lone surrogate,
    // integers beyond 32 bits, a blob with an embedded zero, and date and time values.
    const QVariant waarden[] = {
        QVariant(), QVariant(QString()), QString(""), QString("Jansen"), QString::fromUtf8("Élodie ☃ 日本"),
        QString(QChar(0xD800)), QString("0"), QString("150"), QString("999"), QString("007"), QString("1000"),
        QString("-5"), QString("15a"), QString("B99"), 7, qlonglong(1) << 40, 2.5, 1.5f, true, 4000000000u,
        qulonglong(18000000000000000000ull), QByteArray("a\0b", 3), QByteArray(""), QDate(2012, 9, 4),
        QDateTime(QDate(2012, 9, 4), QTime(19, 30, 1)), QTime(19, 30),
    };
    for (const QVariant& waarde : waarden) {
        Sql("DELETE FROM Soorten");
        QSqlQuery driver(DE1::Hoofd());
        // The first row is written by Qt's driver after AlsParameter converts the value. The
        // second is written by a result set opened on the empty "WHERE 0" query.
        ASSERT_TRUE(driver.prepare("INSERT INTO Soorten (Waarde) VALUES (?)"));
        driver.addBindValue(Verbinding::AlsParameter(waarde));
        ASSERT_TRUE(driver.exec()) << driver.lastError().text().toStdString();
        auto nieuw = DE1::PrivaatOpenen("SELECT * FROM Soorten WHERE 0");
        nieuw->Toevoegen();
        nieuw->ZetVeld("Waarde", waarde);
        nieuw->Bijwerken();

        // typeof and hex compare the storage class and the bytes of the two rows.
        QSqlQuery opgeslagen("SELECT typeof(Waarde), hex(Waarde), Waarde FROM Soorten ORDER BY rowid", DE1::Hoofd());
        QStringList soorten;
        QVariantList doorDeDriver;
        while (opgeslagen.next()) {
            soorten << opgeslagen.value(0).toString() + " " + opgeslagen.value(1).toString();
            doorDeDriver << opgeslagen.value(2);
        }
        ASSERT_EQ(soorten.size(), 2) << waarde.typeName();
        EXPECT_EQ(soorten[0], soorten[1]) << waarde.typeName();

        auto gelezen = DE1::PrivaatOpenen("SELECT Waarde FROM Soorten ORDER BY rowid");
        // Each row as the result set reads it must equal the driver's read of that row in type,
        // nullness and value.
        for (const QVariant& verwacht : doorDeDriver) {
            const QVariant veld = gelezen->Veld(0);
            EXPECT_EQ(veld.typeId(), verwacht.typeId()) << waarde.typeName();
            EXPECT_EQ(veld.isNull(), verwacht.isNull()) << waarde.typeName();
            EXPECT_EQ(veld, verwacht) << waarde.typeName();
            gelezen->NaarVolgende();
        }
    }
}

// A refused statement tells the engine's own text and nothing after it, on every way a
// statement is run: prepared by Qt or by the engine itself, refused at its start or midway.
TEST_F(DE1Test, FoutTekstIsDieVanDeDatabaseAlleen)
{
    struct Geval {
        const char* wijze;
        std::function<void()> uitvoeren;
        QString tekst;
    };
    // One way fails while being run, one while being prepared, and one only after it has started
    // stepping.
    const Geval gevallen[] = {
        {"opdracht", [] { Verbinding::Uitvoeren(DE1::Hoofd(), "DELETE FROM Nergens"); }, "no such table: Nergens"},
        {"lezing", [] { Verbinding::Lezing(DE1::Hoofd(), "SELECT * FROM Nergens", {}); },
         "no such table: Nergens"},
        {"lezing halverwege", [] { Verbinding::Lezing(DE1::Hoofd(), "SELECT abs(-9223372036854775807 - 1)", {}); },
         "integer overflow"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wijze);
        try {
            g.uitvoeren();
            ADD_FAILURE() << "no error";
        } catch (const DatabaseFout& fout) {
            EXPECT_EQ(fout.Tekst(), g.tekst);
        }
    }
}

// A row written back through a result set is exactly one row. A write that changes none (the
// row was deleted since it was read, or a trigger dropped the write) or more than one (a table
// with a column of its own named rowid) stops the action with the program's error message and
// changes nothing, also not what a trigger did; the row stays pending, so once the cause is gone
// the same row writes.
TEST_F(DE1Test, EenSchrijfactieDieNietPreciesEenRijWijzigtStoptZonderIetsTeWijzigen)
{
    // The triggers write to Logboek before they ignore the write. Any log row left behind would
    // change DatabaseInhoud and fail the comparison.
    Sql("CREATE TABLE Logboek (Tekst TEXT)");
    struct Geval {
        const char* naam;
        std::function<std::shared_ptr<Recordset>()> voorbereiden;  // the result set on the row to write
        QString veld;
        QVariant waarde;
        QString tekst;
        QString herstel;     // takes the cause away; empty when nothing can
        QString opgeslagen;  // reads the field as stored
    };
    const Geval gevallen[] = {
        {"rij verwijderd",
         [this] {
             // Once player 7 is deleted, no herstel can bring the row back, so this case is not
             // written a second time.
             SpelerToevoegen(17, "Piet", "Jansen");
             SpelerToevoegen(7, "Klaas", "de Vries");
             auto rs = DE1::PrivaatOpenen("SELECT * FROM Spelers WHERE SpelerNummer = ?", {7});
             Sql("DELETE FROM Spelers WHERE SpelerNummer = 7");
             return rs;
         },
         "Naam", "Bos",
         "De rij van de tabel Spelers die bijgewerkt moest worden, is niet gevonden. Er is niets opgeslagen.", {}, {}},
        {"bijwerken door een trigger tegengehouden",
         [this] {
             Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam) VALUES (2012, 3, 'Dinsdag')");
             // RAISE(IGNORE) drops the UPDATE, so it changes zero rows even though the row exists.
             Sql("CREATE TRIGGER LeagueVast BEFORE UPDATE ON Leagues BEGIN "
                 "INSERT INTO Logboek VALUES ('bijgewerkt'); SELECT RAISE(IGNORE); END");
             return DE1::PrivaatOpenen("SELECT * FROM Leagues WHERE LeagueNummer = ?", {3});
         },
         "LeagueNaam", "Donderdag",
         "De rij van de tabel Leagues die bijgewerkt moest worden, is niet gevonden. Er is niets opgeslagen.",
         "DROP TRIGGER LeagueVast", "SELECT group_concat(LeagueNaam) FROM Leagues"},
        {"twee rijen onder een rowid",
         [this] {
             // A column of its own named rowid hides SQLite's hidden rowid, so a write keyed on
             // rowid 1 reaches both rows.
             Sql("CREATE TABLE Dubbel (rowid INTEGER, Naam TEXT)");
             Sql("INSERT INTO Dubbel VALUES (1, 'eerste'), (1, 'tweede')");
             return DE1::PrivaatOpenen("SELECT * FROM Dubbel WHERE Naam = ?", {"eerste"});
         },
         "Naam", "derde", "Het bijwerken van één rij van de tabel Dubbel zou 2 rijen wijzigen. Er is niets opgeslagen.",
         "DELETE FROM Dubbel WHERE Naam = 'tweede'", "SELECT group_concat(Naam) FROM Dubbel"},
        {"toevoegen door een trigger tegengehouden",
         [this] {
             Sql("CREATE TRIGGER TeamVast BEFORE INSERT ON Teams BEGIN "
                 "INSERT INTO Logboek VALUES ('toegevoegd'); SELECT RAISE(IGNORE); END");
             auto rs = DE1::PrivaatOpenen("SELECT * FROM Teams WHERE TeamNummer = ?", {5});
             rs->Toevoegen();
             return rs;
         },
         "TeamNaam", "De Rollers", "De nieuwe rij is niet aan de tabel Teams toegevoegd. Er is niets opgeslagen.",
         "DROP TRIGGER TeamVast", "SELECT group_concat(TeamNaam) FROM Teams"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Cleared so that each case sees only its own messages.
        dialogen.berichten.clear();
        const std::shared_ptr<Recordset> rs = g.voorbereiden();
        // Each setup must leave the result set on a row, so that ZetVeld has a row to change.
        ASSERT_FALSE(rs->IsEOF());
        rs->ZetVeld(g.veld, g.waarde);
        const std::vector<std::string> voor = DatabaseInhoud();

        // MetFoutmelding runs the write, shows its error, and is expected to report failure.
        EXPECT_FALSE(MetFoutmelding([&] { rs->Bijwerken(); }));

        const std::vector<std::string> na = DatabaseInhoud();
        EXPECT_EQ(na, voor) << "voor:\n" << Regels(voor) << "na:\n" << Regels(na);
        std::vector<std::string> meldingen;
        for (const auto& m : dialogen.Meldingen()) {
            meldingen.push_back((m.tekst + " | " + m.titel).toStdString());
            EXPECT_EQ(m.icoon, Dialogen::Icoon::Kritiek);
        }
        // Exactly one message is expected, with the program's prefix, the title "Fout" and the
        // critical icon.
        EXPECT_EQ(meldingen,
                  std::vector<std::string>{("De volgende fout is opgetreden: " + g.tekst + " | Fout").toStdString()});
        // Once the cause is removed, the same result set writes its still pending value without
        // another ZetVeld.
        if (!g.herstel.isEmpty()) {
            Sql(g.herstel);
            rs->Bijwerken();
            EXPECT_EQ(Waarde(g.opgeslagen).toString().toStdString(), g.waarde.toString().toStdString());
        }
    }
}

// Inside a save's own transaction, a write refused for its number of rows takes back only itself:
// the save can go on, and what it wrote before is kept when it confirms.
TEST_F(DE1Test, EenGeweigerdeSchrijfactieBinnenEenTransactieNeemtAlleenZichzelfTerug)
{
    // A write refused inside the save's transaction throws only for itself. The earlier change to
    // player 17 is kept when the transaction is confirmed.
    SpelerToevoegen(17, "Piet", "Jansen");
    SpelerToevoegen(7, "Klaas", "de Vries");
    auto blijft = DE1::PrivaatOpenen("SELECT * FROM Spelers WHERE SpelerNummer = ?", {17});
    auto weg = DE1::PrivaatOpenen("SELECT * FROM Spelers WHERE SpelerNummer = ?", {7});
    Sql("DELETE FROM Spelers WHERE SpelerNummer = 7");
    {
        Transactie transactie(DE1::Hoofd());
        blijft->ZetVeld("Naam", "Jansen-Bos");
        blijft->Bijwerken();
        weg->ZetVeld("Naam", "Bos");
        EXPECT_THROW(weg->Bijwerken(), DatabaseFout);
        transactie.Bevestigen();
    }
    EXPECT_EQ(Waarde("SELECT group_concat(SpelerNummer || ' ' || Naam) FROM Spelers").toString(), "17 Jansen-Bos");
}
