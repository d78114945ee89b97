/*
 * Tests the member file import: the static checks of LedenImport (file name, federation number,
 * reading from text) and the frmSpelerImporteren screen that reads a chosen CSV into Grid1 and
 * saves its rows into Spelers. Test files are built from Kop, Regel and Lid, and Bestand writes
 * them into the fixture's folder. Inlezen queues the path as the file dialog's answer and presses
 * import, so reading takes the same path as a user's choice. Row 0 of the grid holds the headers
 * and columns 1 to 10 the member fields; Rij reads one row and Spelers lists the stored members
 * for comparison. Saving takes the club number from txtVerenigingNummer, and the tests count the
 * calls to SpelersBijwerken.
 */
#include "TestOmgeving.h"
#include "LedenBestand.h"

#include "admin/LedenImport.h"
#include "admin/frmSpelerImporteren.h"
#include "platform/CsvLezer.h"
#include "platform/Grid.h"
#include "platform/Lettertype.h"
#include "platform/Twips.h"
#include "platform/TekstBestand.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <map>

// Fixture that writes test files, reads them through the screen and lists the stored members.
class LedenImportTest : public TestOmgeving {
protected:
    // Writes the bytes unchanged, so the encoding and line ends are exactly those of the test.
    QString Bestand(const QByteArray& inhoud, const QString& naam = "leden.csv")
    {
        const QString pad = map.filePath(naam);
        QFile bestand(pad);
        // The QFile closes when it goes out of scope, so the content is on disk before the path is
        // used.
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
        return pad;
    }

    // The screen after reading the file through "Import NBF ledenbestand".
    void Inlezen(frmSpelerImporteren& scherm, const QString& pad)
    {
        // The queued path is what the open-file dialog returns when import asks for a file.
        dialogen.Paden({pad});
        scherm.cmdImport_Click();
    }

    QStringList Rij(const frmSpelerImporteren& scherm, int rij)
    {
        QStringList cellen;
        // Columns 1 to 10 only; column 0 is not a member field.
        for (int kolom = 1; kolom <= 10; ++kolom)
            cellen.append(scherm.Grid1->TextMatrix(rij, kolom));
        return cellen;
    }

    // SpelerNummer, NBFNummer, Naam, VoorNaam of every member, by number.
    QStringList Spelers()
    {
        QStringList rijen;
        auto rs =
            DE1::PrivaatOpenen("SELECT SpelerNummer, NBFNummer, Naam, VoorNaam FROM Spelers ORDER BY SpelerNummer");
        // One line per member, in the form "SpelerNummer NBFNummer Naam VoorNaam".
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
            rijen.append(QString("%1 %2 %3 %4").arg(rs->Veld(0).toString(), rs->Veld(1).toString(),
                                                   rs->Veld(2).toString(), rs->Veld(3).toString()));
        return rijen;
    }
};

TEST_F(LedenImportTest, BestandsNaamRegels)
{
    // An empty text means the name is accepted; ".CSV" is refused, so the extension check is
    // case-sensitive.
    const std::pair<const char*, const char*> gevallen[] = {
        {"leden.csv", ""},
        {"leden.CSV", "Ongeldige bestandsnaam. Bestand moet een .csv bestand zijn"},
        {"leden.txt", "Ongeldige bestandsnaam. Bestand moet een .csv bestand zijn"},
        {"mijn leden.csv", "Ongeldige bestandsnaam. Verwijder de spaties uit de bestandsnaam en probeer opnieuw."},
    };
    for (const auto& [naam, fout] : gevallen)
        EXPECT_EQ(LedenImport::BestandsNaamFout(naam), fout) << naam;

    frmSpelerImporteren scherm;
    scherm.Form_Load();
    for (const char* naam : {"mijn leden.csv", "leden.txt"}) {
        dialogen.berichten.clear();
        // The content is valid, so only the file name causes the refusal.
        Inlezen(scherm, Bestand(Kop + Lid("1", "Jansen", "Piet"), naam));
        ASSERT_EQ(dialogen.Meldingen().size(), 1) << naam;
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, LedenImport::BestandsNaamFout(naam));
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
        // A refused name leaves the grid without any rows.
        EXPECT_EQ(scherm.Grid1->Rows(), 0);
    }

    // Spaces in a folder name are allowed; only the file name itself is checked for them.
    QDir(map.path()).mkpath("map met spaties");
    Inlezen(scherm, Bestand(Kop + Lid("1", "Jansen", "Piet"), "map met spaties/leden.csv"));
    // The count stays at the one message left by the last loop case, so this read added none.
    EXPECT_EQ(dialogen.Meldingen().size(), 1);
    // One header row plus one member.
    EXPECT_EQ(scherm.Grid1->Rows(), 2);
}

TEST_F(LedenImportTest, VeldenNaarDeKolommen)
{
    const QByteArray inhoud =
        Kop
        + Regel({{0, "1001"}, {1, "Dijk"}, {3, "van"}, {4, "V"}, {5, "Anna"}, {9, "Kerkstraat"}, {10, "12"},
                 {11, "a"}, {12, "1234 AB"}, {13, "Zwolle"}, {20, "anna@voorbeeld.nl"}, {21, "038-1234567"},
                 {23, "+31 6 12345678"}})
        + Regel({{0, "1002"}, {1, "Jansen"}, {5, "Piet"}, {9, "Dorpsweg"}, {13, "Kampen"}})
        + Regel({{1, "Zonder"}, {5, "Nummer"}, {9, "\"Laan, Oost\""}}, 26);
    frmSpelerImporteren scherm;
    Inlezen(scherm, Bestand(inhoud));
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    ASSERT_EQ(scherm.Grid1->Rows(), 4);
    // Column 0 plus the ten member fields.
    EXPECT_EQ(scherm.Grid1->Cols(), 11);
    EXPECT_EQ(scherm.Grid1->TextMatrix(0, 1), "NBF Nummer");
    EXPECT_EQ(scherm.Grid1->TextMatrix(0, 10), "Mobiel");
    // The prefix goes in front of the surname, and street, house number and addition are joined as
    // "Kerkstraat 12a".
    EXPECT_EQ(Rij(scherm, 1), QStringList({"1001", "van Dijk", "Anna", "V", "Kerkstraat 12a", "1234 AB", "Zwolle",
                                           "anna@voorbeeld.nl", "038-1234567", "+31 6 12345678"}));
    EXPECT_EQ(Rij(scherm, 2), QStringList({"1002", "Jansen", "Piet", "", "Dorpsweg", "", "Kampen", "", "", ""}));
    // A line without a federation number is still shown, with that cell empty.
    EXPECT_EQ(Rij(scherm, 3)[0], "");
    // The quoted field keeps its comma, and more than 24 fields are accepted.
    EXPECT_EQ(Rij(scherm, 3)[4], "Laan, Oost");
}

TEST_F(LedenImportTest, EenKolomWordtBijElkeKommaGesplitst)
{
    // A header of one column makes the reader split each line at every comma, without treating
    // quotes as quoting.
    QByteArray inhoud = "Leden\r\n";
    inhoud += Regel({{0, "1001"}, {1, "Dijk"}, {3, "van"}, {5, "Anna"}, {9, "Kerkstraat"}, {10, "12"}, {11, "a"}});
    inhoud += Regel({{0, "1002"}, {1, "\"Jansen"}, {5, "Piet"}, {9, "Dorpsweg"}});
    frmSpelerImporteren scherm;
    Inlezen(scherm, Bestand(inhoud));
    // The one-column header still counts as the header row, so two members give three rows.
    ASSERT_EQ(scherm.Grid1->Rows(), 3);
    EXPECT_EQ(Rij(scherm, 1).mid(0, 5), QStringList({"1001", "van Dijk", "Anna", "", "Kerkstraat 12a"}));
    // The stray quote stays in the surname, and the address keeps a trailing space where the house
    // number is empty.
    EXPECT_EQ(Rij(scherm, 2).mid(0, 5), QStringList({"1002", "\"Jansen", "Piet", "", "Dorpsweg "}));
}

TEST_F(LedenImportTest, OngeschiktBestandLaatHetGridZoalsHetWas)
{
    frmSpelerImporteren scherm;
    // A good file is read first, so each failing read below can be shown to keep this grid.
    Inlezen(scherm, Bestand(Kop + Lid("1", "Jansen", "Piet")));
    ASSERT_EQ(scherm.Grid1->Rows(), 2);

    const std::pair<QByteArray, QString> gevallen[] = {
        {Kop + Lid("2", "Bos", "Els") + Regel({{0, "3"}}, 23),
         "De volgende fout is opgetreden: Regel 3 heeft minder dan 24 velden."},
        {"Relatienummer,Naam\r\n" + Lid("2", "Bos", "Els"),
         "De volgende fout is opgetreden: Het bestand heeft minder dan 24 kolommen."},
        {"Leden\r\n1,2,3\r\n", "De volgende fout is opgetreden: Regel 2 heeft minder dan 24 velden."},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "De volgende fout is opgetreden: Het bestand is geen tekstbestand."},
        {Kop + Lid("99999999999", "Bos", "Els"),
         "De volgende fout is opgetreden: Regel 2: het NBF nummer 99999999999 is te groot."},
        // A number pasted by mistake is quoted in part only.
        {Kop + Lid(QString(100000, '7'), "Bos", "Els"),
         "De volgende fout is opgetreden: Regel 2: het NBF nummer " + QString(40, '7') + "... is te groot."},
        {Kop + Lid("1", "M\u00fcller", "Zo\u00eb") + "2,Bos,\xE9\r\n",
         "De volgende fout is opgetreden: Regel 3 bevat tekens die geen UTF-8 zijn, terwijl de rest van het "
         "bestand UTF-8 is. Sla het bestand op als UTF-8 en probeer het opnieuw."},
        {Kop + "2,\"Bos\r\n", "De volgende fout is opgetreden: Regel 2: een aanhalingsteken wordt niet gesloten."},
        {"", "Het bestand bevat geen leden."},
        {Kop, "Het bestand bevat geen leden."},
    };
    for (const auto& [inhoud, melding] : gevallen) {
        dialogen.berichten.clear();
        Inlezen(scherm, Bestand(inhoud));
        ASSERT_EQ(dialogen.Meldingen().size(), 1) << melding.toStdString();
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, melding);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
        // A file that cannot be read warns; a file without members informs.
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, melding.startsWith("De volgende fout is opgetreden: ")
                                                     ? Dialogen::Icoon::Waarschuwing
                                                     : Dialogen::Icoon::Informatie);
        // Every failed read leaves the earlier grid in place.
        EXPECT_EQ(scherm.Grid1->Rows(), 2) << melding.toStdString();
        EXPECT_EQ(scherm.Grid1->TextMatrix(1, 2), "Jansen");
    }
    // Reading alone never stores members.
    EXPECT_EQ(Spelers().size(), 0);

    QFile groot(Bestand(Kop));
    // Padded to one byte over CsvLezer::MaximumGrootte, so the size is refused before any line is
    // read.
    ASSERT_TRUE(groot.resize(CsvLezer::MaximumGrootte + 1));
    dialogen.berichten.clear();
    Inlezen(scherm, groot.fileName());
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst,
              "De volgende fout is opgetreden: Het bestand is groter dan 50 MB en wordt niet ingelezen.");
    EXPECT_EQ(scherm.Grid1->Rows(), 2);
}

// Many short lines stay within the size limit; their number is bounded too.
TEST(LedenImport, TeVeelLedenWordenNietIngelezen)
{
    // A line of MinimumVelden fields: "1" followed by MinimumVelden - 1 commas.
    const QByteArray kort = QByteArray("1") + QByteArray(LedenImport::MinimumVelden - 1, ',') + "\n";
    // One line more than MaximumLeden, so the whole text is refused and no member is kept.
    const LedenImport::Inlezing teVeel = LedenImport::UitTekst(Kop + kort.repeated(LedenImport::MaximumLeden + 1));
    EXPECT_EQ(teVeel.fout, "Het bestand bevat meer dan 200000 leden en wordt niet ingelezen.");
    EXPECT_TRUE(teVeel.leden.isEmpty());
}

// Old programs close a file with an end-of-file mark after the last line.
TEST_F(LedenImportTest, EindeBestandTekenNaDeLaatsteRegel)
{
    frmSpelerImporteren scherm;
    // The mark after the last line is ignored, so two members give three rows and no message.
    Inlezen(scherm, Bestand(Kop + Lid("1", "Jansen", "Piet") + Lid("2", "Bos", "Els") + "\x1A"));
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    EXPECT_EQ(scherm.Grid1->Rows(), 3);
}

TEST_F(LedenImportTest, AlleenEenPositiefGeheelGetalIsEenNbfNummer)
{
    // Leading zeros and surrounding spaces are allowed; zero, signs, decimals, exponents,
    // non-ASCII characters and a value above the int maximum of 2147483647 give no number.
    const std::pair<const char*, std::optional<int>> gevallen[] = {
        {"1001", 1001}, {" 42 ", 42},          {"007", 7},  {"2147483647", 2147483647},
        {"0", {}},      {"000", {}},           {"-0", {}},  {"0,4", {}},
        {"-7", {}},     {"+5", {}},            {"12,0", {}}, {"1e3", {}},
        {"", {}},       {"\u0661\u0662", {}}, {"2147483648", {}},
    };
    for (const auto& [cel, nummer] : gevallen)
        EXPECT_EQ(LedenImport::NbfNummer(QString::fromUtf8(cel)), nummer) << cel;

    // The members without a federation number hold 0; a line with 0 or another value that is
    // no federation number is skipped and overwrites none of them.
    SpelerToevoegen(1, "Kees", "Bos", 0);
    SpelerToevoegen(2, "Els", "Kok", 0);
    frmSpelerImporteren scherm;
    Inlezen(scherm, Bestand(Kop + Lid("0", "Vreemd", "Een") + Lid("-0", "Vreemd", "Twee") + Lid("0,4", "Vreemd", "Drie")
                            + Lid("-7", "Vreemd", "Vier") + Lid("12", "Nieuw", "Lid")));
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    // All five lines are shown, including the ones with an invalid number.
    EXPECT_EQ(scherm.Grid1->Rows(), 6);
    // No invalid number is marked as present, not even 0, which the stored members hold.
    for (int rij = 1; rij <= 4; ++rij)
        EXPECT_FALSE(scherm.Grid1->CellBackColor(rij, 1).isValid()) << rij;
    scherm.txtVerenigingNummer->setText("3");
    scherm.cmdOpslaan_Click();
    // Only the line with 12 is added, under the first free number, 3; members 1 and 2 keep their
    // data.
    EXPECT_EQ(Spelers(), QStringList({"1 0 Bos Kees", "2 0 Kok Els", "3 12 Nieuw Lid"}));
}

TEST_F(LedenImportTest, Windows1252Bestand)
{
    frmSpelerImporteren scherm;
    const QString regel = QString::fromUtf8(Regel({{0, "7"}, {1, "Müller"}, {5, "Zoë"}}));
    // The same line converted to Windows-1252 is decoded back to the original umlauts.
    Inlezen(scherm, Bestand(Kop + TekstBestand::NaarWindows1252(regel)));
    EXPECT_EQ(scherm.Grid1->TextMatrix(1, 2), QString::fromUtf8("Müller"));
    EXPECT_EQ(scherm.Grid1->TextMatrix(1, 3), QString::fromUtf8("Zoë"));
}

TEST_F(LedenImportTest, AanwezigeLedenWordenGemarkeerd)
{
    SpelerToevoegen(1, "Piet", "Jansen", 1001);
    SpelerToevoegen(2, "Anna", "van Dijk", 555);
    SpelerToevoegen(3, "Kees", "Bos", 0);
    frmSpelerImporteren scherm;
    Inlezen(scherm, Bestand(Kop + Lid("1001", "Jansen", "Piet") + Lid("1002", "Dijk", "anna", "van")
                            + Lid("2002", "Bos", "Kees") + Lid("", "Bos", "Kees") + Lid("1004", "Nieuw", "Lid")));
    // Colour used for cells that match a stored member.
    const QColor oranje = frmSpelerImporteren::AanwezigKleur;
    struct Verwacht {
        bool nbf;
        bool naam;
    };
    // A member without a federation number (0) does not make the name of a line without one in use.
    const Verwacht verwacht[] = {{true, false}, {false, true}, {false, true}, {false, false}, {false, false}};
    for (int rij = 1; rij <= 5; ++rij) {
        // Row 1 is matched by number and its name is not marked; rows 2 and 3 match by prefix,
        // surname and first name, where "anna" matches "Anna".
        EXPECT_EQ(scherm.Grid1->CellBackColor(rij, 1) == oranje, verwacht[rij - 1].nbf) << rij;
        EXPECT_EQ(scherm.Grid1->CellBackColor(rij, 2) == oranje, verwacht[rij - 1].naam) << rij;
        EXPECT_EQ(scherm.Grid1->CellBackColor(rij, 3) == oranje, verwacht[rij - 1].naam) << rij;
        // Column 4 is never marked.
        EXPECT_FALSE(scherm.Grid1->CellBackColor(rij, 4).isValid()) << rij;
    }
}

TEST_F(LedenImportTest, OpslaanWerktBijOfVoegtToe)
{
    SpelerToevoegen(1, "Piet", "Jansen", 1001);
    Sql("UPDATE Spelers SET Adres = 'Oud 1', Email = 'oud@voorbeeld.nl', Vereniging = 5 WHERE SpelerNummer = 1");
    SpelerToevoegen(2, "Anna", "van Dijk", 555);
    SpelerToevoegen(4, "Kees", "Bos", 0);
    SpelerToevoegen(54321, "Hoog", "Nummer", 777);
    // The line for 1001 changes the first name and gives a phone number with spaces and
    // punctuation.
    const QByteArray inhoud = Kop + Regel({{0, "1001"}, {1, "Jansen"}, {5, "Pieter"}, {4, "M"}, {21, "(038) 12-34"}})
                              + Lid("1002", "Dijk", "Anna", "van") + Lid("", "Overgeslagen", "Lid")
                              + Regel({{0, "1003"}, {1, "Nieuw"}, {5, "Eerste"}, {23, "+31 6-1234 5678"}})
                              + Lid("1004", "Nieuw", "Tweede");
    frmSpelerImporteren scherm;
    int bijgewerkt = 0;
    // Counts the refresh calls, to check that each completed save refreshes once.
    scherm.SpelersBijwerken = [&] { ++bijgewerkt; };
    Inlezen(scherm, Bestand(inhoud));
    scherm.txtVerenigingNummer->setText("123456789");
    scherm.cmdOpslaan_Click();

    ASSERT_EQ(dialogen.Meldingen().size(), 1);  // the line without a federation number is skipped
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "4 spelers opgeslagen.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Import spelers.");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Informatie);
    EXPECT_EQ(bijgewerkt, 1);
    // Members 1 and 2 are updated, the latter found by name and given number 1002; new members
    // take the free numbers 3 and 5, and 54321 is untouched.
    EXPECT_EQ(Spelers(), QStringList({"1 1001 Jansen Pieter", "2 1002 van Dijk Anna", "3 1003 Nieuw Eerste",
                                      "4 0 Bos Kees", "5 1004 Nieuw Tweede", "54321 777 Nummer Hoog"}));
    const auto veld = [&](int nummer, const QString& naam) {
        return Waarde(QString("SELECT %1 FROM Spelers WHERE SpelerNummer = ?").arg(naam), {nummer});
    };
    // An empty address in the file overwrites the old one with an empty text, not NULL.
    EXPECT_EQ(veld(1, "Adres").toString(), "");
    EXPECT_FALSE(veld(1, "Adres").isNull());
    EXPECT_EQ(veld(1, "Email").toString(), "");
    // Phone numbers keep only their digits: "(038) 12-34" becomes "0381234" and "+31 6-1234 5678"
    // becomes "31612345678".
    EXPECT_EQ(veld(1, "Telefoon").toString(), "0381234");
    EXPECT_EQ(veld(3, "Mobiel").toString(), "31612345678");
    // The club number is set on both updated and added members.
    EXPECT_EQ(veld(1, "Vereniging").toInt(), 123456789);
    EXPECT_EQ(veld(5, "Vereniging").toInt(), 123456789);

    // Again: every member is now found by its federation number.
    scherm.cmdOpslaan_Click();
    EXPECT_EQ(Spelers().size(), 6);
    EXPECT_EQ(bijgewerkt, 2);
}

TEST_F(LedenImportTest, EenOpgeslagenSpelerInHetEnkelvoud)
{
    frmSpelerImporteren scherm;
    Inlezen(scherm, Bestand(Kop + Lid("1001", "Jansen", "Piet")));
    scherm.txtVerenigingNummer->setText("123456789");
    scherm.cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    // The singular form is used for one member.
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "1 speler opgeslagen.");
}

TEST_F(LedenImportTest, ZonderVerenigingsnummerEerstDeVraag)
{
    SpelerToevoegen(1, "Piet", "Jansen", 1001);
    Sql("UPDATE Spelers SET Vereniging = 5");
    frmSpelerImporteren scherm;
    int bijgewerkt = 0;
    scherm.SpelersBijwerken = [&] { ++bijgewerkt; };
    Inlezen(scherm, Bestand(Kop + Lid("1001", "Jansen", "Piet") + Lid("1002", "Bos", "Els")));
    dialogen.berichten.clear();

    // Answering "Nee" to the question about the missing club number stops the save before anything
    // is stored.
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});
    scherm.cmdOpslaan_Click();
    // Only the question was shown, with no success message.
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].tekst, "Er is geen verenigingsnummer ingevoerd. Bij alle bijgewerkte spelers wordt "
                                           "het verenigingsnummer gewist. Doorgaan met opslaan?");
    EXPECT_EQ(dialogen.berichten[0].titel, "Vraag.");
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Geen);
    EXPECT_EQ(Spelers().size(), 1);
    EXPECT_EQ(bijgewerkt, 0);

    // Answering "Ja" saves, and the updated member's club number is cleared to 0.
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    scherm.cmdOpslaan_Click();
    EXPECT_EQ(Spelers().size(), 2);
    EXPECT_EQ(Waarde("SELECT Vereniging FROM Spelers WHERE SpelerNummer = 1").toInt(), 0);
    EXPECT_EQ(bijgewerkt, 1);
}

TEST_F(LedenImportTest, LeegGridOpslaanVerversAlleen)
{
    frmSpelerImporteren scherm;
    // Save on a grid that was never filled still refreshes and reports zero members.
    scherm.Form_Load();
    int bijgewerkt = 0;
    scherm.SpelersBijwerken = [&] { ++bijgewerkt; };
    scherm.txtVerenigingNummer->setText("12");
    scherm.cmdOpslaan_Click();
    EXPECT_EQ(bijgewerkt, 1);
    EXPECT_EQ(dialogen.Teksten(), QStringList{"0 spelers opgeslagen."});
    EXPECT_TRUE(Spelers().isEmpty());
}

TEST_F(LedenImportTest, VerenigingsnummerNeemtNegenCijfers)
{
    frmSpelerImporteren scherm;
    scherm.show();
    QApplication::setActiveWindow(&scherm);
    scherm.txtVerenigingNummer->setFocus();
    // Tab leaves the box, so the box does not take in the Tab key.
    QTest::keyClick(scherm.txtVerenigingNummer, Qt::Key_Tab);
    EXPECT_FALSE(scherm.txtVerenigingNummer->hasFocus());
    // Only digits are kept, and at most nine: "12a3456-789012" ends as "123456789".
    QTest::keyClicks(scherm.txtVerenigingNummer, "12a3456-789012");
    EXPECT_EQ(scherm.txtVerenigingNummer->text(), "123456789");
    QTest::keyClick(scherm.txtVerenigingNummer, Qt::Key_Backspace);
    EXPECT_EQ(scherm.txtVerenigingNummer->text(), "12345678");
    // A digit typed over a selection replaces it, also in a full box.
    QTest::keyClick(scherm.txtVerenigingNummer, Qt::Key_9);
    // The box holds "123456789"; selecting "345" and typing 0 gives "12" + "0" + "6789" =
    // "1206789".
    scherm.txtVerenigingNummer->setSelection(2, 3);
    QTest::keyClick(scherm.txtVerenigingNummer, Qt::Key_0);
    EXPECT_EQ(scherm.txtVerenigingNummer->text(), "1206789");
}

TEST_F(LedenImportTest, MisluktOpslaanLaatSpelersZoalsHetWas)
{
    SpelerToevoegen(1, "Piet", "Jansen", 1001);
    // The trigger refuses only the third line, after the first two have been processed.
    Sql("CREATE TRIGGER Weigeren BEFORE INSERT ON Spelers WHEN NEW.Naam = 'Kapot' "
        "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
    frmSpelerImporteren scherm;
    int bijgewerkt = 0;
    scherm.SpelersBijwerken = [&] { ++bijgewerkt; };
    Inlezen(scherm,
            Bestand(Kop + Lid("1001", "Jansen", "Pieter") + Lid("1002", "Bos", "Els") + Lid("1003", "Kapot", "Ka")));
    scherm.txtVerenigingNummer->setText("12");
    scherm.cmdOpslaan_Click();

    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith("De volgende fout is opgetreden: geweigerd"));
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.endsWith("Er zijn geen spelers opgeslagen."));
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    // Member 1 still has the old first name, so the update made before the failure was rolled back
    // too.
    EXPECT_EQ(Spelers(), QStringList({"1 1001 Jansen Piet"}));
    // A failed save does not refresh.
    EXPECT_EQ(bijgewerkt, 0);
}

TEST_F(LedenImportTest, GeenVrijNummerStoptZonderIetsOpTeSlaan)
{
    // Every number from 1 to 99999 is taken except 77.
    Sql("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 99999) "
        "INSERT INTO Spelers (SpelerNummer, NBFNummer) SELECT x, 0 FROM n WHERE x <> 77");
    frmSpelerImporteren scherm;
    // The first new member can take 77; the second finds no free number.
    Inlezen(scherm, Bestand(Kop + Lid("1002", "Bos", "Els") + Lid("1003", "Kok", "Jan")));
    scherm.txtVerenigingNummer->setText("12");
    scherm.cmdOpslaan_Click();

    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Er is geen vrij spelernummer meer voor Jan Kok: de nummers 1 tot en met "
                                             "99999 zijn alle in gebruik.\nEr zijn geen spelers opgeslagen.");
    // Still 99998 rows, and 77 is unused, so the insertion of the first new member was rolled
    // back.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), 99998);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers WHERE SpelerNummer IN (0, 77)").toInt(), 0);
}

TEST_F(LedenImportTest, OpschriftenEnKoppenPassenInHetSchermLettertype)
{
    frmSpelerImporteren scherm;
    Inlezen(scherm, Bestand(Kop + Lid("1", "Jansen", "Piet")));
    EXPECT_EQ(scherm.font(), SchermLettertype());
    // Each label and button is at least as wide as its text needs.
    for (const QWidget* control : {static_cast<QWidget*>(scherm.Label1), static_cast<QWidget*>(scherm.cmdImport),
                                   static_cast<QWidget*>(scherm.cmdOpslaan)})
        EXPECT_LE(control->sizeHint().width(), control->width()) << control->objectName().toStdString();
    const QFontMetrics maten(scherm.Grid1->font());
    for (int kolom = 1; kolom < scherm.Grid1->Cols(); ++kolom) {
        const QString kop = scherm.Grid1->TextMatrix(0, kolom);
        // Each header is narrower than its column, whose width is in twips, less 4 pixels of
        // margin.
        EXPECT_LT(maten.horizontalAdvance(kop), Twips::NaarPixels(scherm.Grid1->ColWidth(kolom)) - 4)
            << kop.toStdString();
    }
    EXPECT_EQ(scherm.Grid1->ColWidth(2), 1500);  // as designed where the header fits
}
