/*
 * Drives the standings window through its text and HTML views with simulated clicks and keys, then
 * checks the page file it writes, the HTML view, the three enabled buttons, the cursor and the
 * messages recorded in dialogen. The fixture seeds results for rounds 1 and 2 of league 4, so the
 * tests treat round-list index 1 as round 2. Nummers pulls the member and team numbers out of a
 * page, so a whole ranking can be compared as one string. A second fixture starts an FTP server
 * first and checks what "Naar Internet" sends for each view.
 */
#include "StandenOmgeving.h"

#include "core/LijstOpbouw.h"
#include "shell/UploadAfwachten.h"
#include "shell/frmUploadHTML.h"
#include "standings/frmStandenlijst.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

class StandenlijstPaginaFormulierTest : public StandenOmgeving {
protected:
    void SetUp() override
    {
        StandenOmgeving::SetUp();
        // doel is the temporary folder the save tests write into, so every copy made by "Opslaan"
        // must land inside it.
        ASSERT_TRUE(doel.isValid());
        Seizoen();
        // One results row per round gives the round list its two entries; the pages then read
        // "Bijgewerkt t/m speelronde 2" for index 1.
        for (int ronde : {1, 2})
            Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (4, 2012, ?, 1, 1)",
                {ronde});
        hoofd->show();
    }

    // Opens the window by its form name through the base fixture's template.
    frmStandenlijst* Openen() { return StandenOmgeving::Openen<frmStandenlijst>("frmStandenlijst"); }

    // Round 2 chosen with the keyboard in the HTML view, as the user does.
    frmStandenlijst* HtmlVanRonde2()
    {
        frmStandenlijst* f = Openen();
        // The HTML option is set before the round, so the round change is what builds and shows
        // the page.
        QTest::mouseClick(f->optType[1], Qt::LeftButton);
        f->cmbSpeelrondes->setFocus();
        // Two Down presses; the first test checks that they end on index 1.
        QTest::keyClick(f->cmbSpeelrondes, Qt::Key_Down);
        QTest::keyClick(f->cmbSpeelrondes, Qt::Key_Down);
        return f;
    }

    static std::array<bool, 3> Knoppen(frmStandenlijst* f)
    {
        // The order is upload, print, save, and every three-element array compared in the tests
        // follows it.
        return {f->cmdUpload->isEnabled(), f->cmdAfdrukken->isEnabled(), f->cmdOpslaan->isEnabled()};
    }

    // The member and team numbers on the page, in its order.
    static QString Nummers(const QByteArray& pagina)
    {
        QStringList nummers;
        // The first alternative finds a player row's number cell, which is 4% wide. The second
        // skips a team row's place cell (height 21) and takes the number in the cell after it.
        // Example: players 101 and 103 followed by team 2 give "101 103 2".
        static const QRegularExpression nummer(
            R"((?:<td nowrap width="4%">|<td height="21"> <div align="right"><font size="-1" face="Tahoma">\d+)"
            R"(</font></div></td><td>) <div align="right"><font size="-1" face="Tahoma">(\d+)<)");
        for (const auto& m : nummer.globalMatch(QString::fromLatin1(pagina)))
            nummers << m.captured(1);
        return nummers.join(' ');
    }

    QString Pagina() const { return Mod1::DataPad("torlstandenlijst004.html"); }

    static QByteArray Lezen(const QString& pad)
    {
        QFile bestand(pad);
        // A missing or unreadable file yields an empty array, so the comparisons fail instead of
        // throwing.
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    static bool Schrijven(const QString& pad, const QByteArray& inhoud)
    {
        QFile bestand(pad);
        // True only when the file opened and every byte was written; the tests use it to plant
        // stale content at a path.
        return bestand.open(QIODevice::WriteOnly) && bestand.write(inhoud) == inhoud.size();
    }

    QTemporaryDir doel;
};

}  // namespace

TEST_F(StandenlijstPaginaFormulierTest, HtmlViewBouwtDePaginaEnToontHem)
{
    frmStandenlijst* f = HtmlVanRonde2();
    ASSERT_TRUE(f->optType[1]->isChecked());
    EXPECT_EQ(f->cmbSpeelrondes->currentIndex(), 1);

    // Men and women with 6 games or more by their average, the teams by points and pins.
    EXPECT_EQ(Nummers(Lezen(Pagina())).toStdString(), "101 103 201 2 1 4");
    // The title names the round and the minimum games the build used.
    EXPECT_TRUE(Lezen(Pagina()).contains("Bijgewerkt t/m speelronde 2. Spelers met minimaal 6 game(s). </font>"));
    EXPECT_EQ(f->MinimumAantalGames, 6);
    EXPECT_TRUE(f->Browser->isVisible());
    EXPECT_TRUE(f->Browser->toPlainText().contains("Jan Jansen")) << f->Browser->toPlainText().toStdString();
    // After an HTML build alone, upload and print are on and save is off; once the text view has
    // been built, all three are on.
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, false}));
    EXPECT_FALSE(f->EigenOpbouwActueel());
    // The build must leave the arrow cursor and not a wait cursor.
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    // The text view draws its own build again; the HTML option builds the page again.
    QTest::mouseClick(f->optType[0], Qt::LeftButton);
    EXPECT_FALSE(f->Browser->isVisible());
    EXPECT_TRUE(f->EigenOpbouwActueel());
    // Removing the page proves that the next HTML click writes it again rather than showing the
    // old file.
    ASSERT_TRUE(QFile::remove(Pagina()));
    QTest::mouseClick(f->optType[1], Qt::LeftButton);
    EXPECT_TRUE(f->Browser->isVisible());
    EXPECT_FALSE(f->EigenOpbouwActueel());
    EXPECT_TRUE(QFile::exists(Pagina()));
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, true}));
}

// "HTML" chosen with the arrow key in the window as it opens, before or after the round: the view
// is shown for the first time by that build, and each name fits its column as the view is shown,
// whole, as in the page file.
TEST_F(StandenlijstPaginaFormulierTest, HtmlViewToontDeNamenHeelWaarZePassen)
{
    // Names of 14 characters or more, each of which its column holds.
    const QStringList namen{"Jan Jansen-Bakker", "Kees van Klaassen", "Anna de Vries-Smit", "De Ballenjongens",
                            "Strike en Spare"};
    Sql("UPDATE Spelers SET Naam = 'Jansen-Bakker' WHERE SpelerNummer = 101");
    Sql("UPDATE Spelers SET Naam = 'van Klaassen' WHERE SpelerNummer = 103");
    Sql("UPDATE Spelers SET Naam = 'de Vries-Smit' WHERE SpelerNummer = 201");
    Sql("UPDATE Teams SET TeamNaam = 'De Ballenjongens' WHERE TeamNummer = 1");
    Sql("UPDATE Teams SET TeamNaam = 'Strike en Spare' WHERE TeamNummer = 2");

    // End chooses the last round at once: one build.
    const auto ronde2 = [](frmStandenlijst* f) {
        f->cmbSpeelrondes->setFocus();
        QTest::keyClick(f->cmbSpeelrondes, Qt::Key_End);
    };
    const auto html = [](frmStandenlijst* f) {
        f->optType[0]->setFocus();
        // The Right key moves the check from the text option to the HTML option, as arrow keys do
        // among radio buttons of one group.
        QTest::keyClick(f->optType[0], Qt::Key_Right);
    };
    const struct {
        const char* volgorde;
        std::function<void(frmStandenlijst*)> eerst, dan;
    } gevallen[] = {
        {"ronde, dan HTML", ronde2, html},
        {"HTML, dan ronde", html, ronde2},
    };
    // Each order opens a fresh window and closes it at the end, so the second case starts without
    // the first case's view.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.volgorde);
        frmStandenlijst* f = Openen();
        // The key clicks reach the widgets only once the main window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
        g.eerst(f);
        g.dan(f);
        ASSERT_TRUE(f->Browser->isVisible());
        ASSERT_EQ(f->cmbSpeelrondes->currentIndex(), 1);
        const QString pagina = QString::fromLatin1(Lezen(Pagina()));
        const auto heel = [&] {
            const QString tekst = f->Browser->toPlainText();
            return std::all_of(namen.begin(), namen.end(), [&](const QString& naam) { return tekst.contains(naam); });
        };
        // Names are fitted as the view is shown, so the check polls for up to 5 seconds instead of
        // reading the text once.
        EXPECT_TRUE(QTest::qWaitFor(heel, 5000)) << f->Browser->toPlainText().toStdString();
        for (const QString& naam : namen)
            EXPECT_TRUE(pagina.contains(">" + naam + "</font>")) << naam.toStdString();
        ASSERT_TRUE(Sluiten(f));
    }
}

TEST_F(StandenlijstPaginaFormulierTest, EenTweedeOpbouwWordtGeweigerd)
{
    frmStandenlijst* f = Openen();
    QTest::mouseClick(f->optType[1], Qt::LeftButton);
    {
        // While this second LijstOpbouw lives, the window's own build is refused. The block ends
        // it before the checks, so only the refusal is left to see.
        LijstOpbouw ander;
        f->cmbSpeelrondes->setCurrentIndex(1);
        // Calling the handler directly runs the same round change a click would.
        f->cmbSpeelrondes_Click();
    }
    EXPECT_EQ(Meldingen(),
              Teksten{"Er wordt al een lijst opgebouwd. Probeer het opnieuw wanneer die klaar is. | Torl"});
    // The refused build leaves no page, no view, and all three buttons off.
    EXPECT_FALSE(QFile::exists(Pagina()));
    EXPECT_FALSE(f->Browser->isVisible());
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{false, false, false}));
}

TEST_F(StandenlijstPaginaFormulierTest, EenMislukteBouwMeldtEenmaalEnHerstelt)
{
    frmStandenlijst* f = Openen();
    f->cmbSpeelrondes->setCurrentIndex(1);
    f->cmbSpeelrondes_Click();  // the text build: every button on
    ASSERT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, true}));

    // A folder in the place of the page: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(Pagina()));
    QTest::mouseClick(f->optType[1], Qt::LeftButton);
    ASSERT_TRUE(f->optType[1]->isChecked());
    // Exactly one message: the failure is reported once, not at each step that follows it.
    const auto meldingen = dialogen.Meldingen();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].tekst.startsWith(
        "De volgende fout is opgetreden: De standenlijst kon niet worden opgeslagen als torlstandenlijst004.html: "))
        << meldingen[0].tekst.toStdString();
    EXPECT_EQ(meldingen[0].titel, "Fout");
    // The buttons keep the state the text build gave them, and the view stays hidden.
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(f->Browser->isVisible());
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);

    // "Naar Internet" in the HTML view: the same single message, and nothing is sent.
    dialogen.berichten.clear();
    // In the HTML view, upload first builds the page, fails again with one message, and opens no
    // upload dialog.
    QTest::mouseClick(f->cmdUpload, Qt::LeftButton);
    EXPECT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
    EXPECT_EQ(Knoppen(f), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StandenlijstPaginaFormulierTest, OpslaanKopieertDePaginaNaarDeGekozenNaam)
{
    frmStandenlijst* f = Openen();
    f->cmbSpeelrondes->setCurrentIndex(1);
    f->cmbSpeelrondes_Click();  // a text build enables "Opslaan"
    QTest::mouseClick(f->optType[1], Qt::LeftButton);
    const QByteArray pagina = Lezen(Pagina());
    ASSERT_FALSE(pagina.isEmpty());

    struct Geval {
        QString getypt;
        QString bestand;
    };
    // Each case gives the typed name and the file expected. .html and .htm names are kept as
    // typed, case included, and a name without an extension gets ".html".
    for (const Geval& g : {Geval{"stand.html", "stand.html"}, Geval{"STAND.HTM", "STAND.HTM"}, Geval{"stand", "stand.html"}}) {
        SCOPED_TRACE(g.getypt.toStdString());
        dialogen.berichten.clear();
        // The path the save dialog answers with for this click.
        dialogen.Paden({doel.filePath(g.getypt)});
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        ASSERT_FALSE(dialogen.berichten.isEmpty());
        // berichten[0] records the save dialog with its suggested name and filter.
        EXPECT_EQ(dialogen.berichten[0].tekst, "torlstandenlijst004.html");
        EXPECT_EQ(dialogen.berichten[0].filter, "HTML-bestand (*.html)");
        EXPECT_EQ(Lezen(doel.filePath(g.bestand)), pagina);
        EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    }

    // An existing file is replaced only after "Ja".
    ASSERT_TRUE(Schrijven(doel.filePath("stand.html"), "oud"));
    dialogen.berichten.clear();
    dialogen.Paden({doel.filePath("stand.html")});
    // A "Nee" answer leaves the stale file as it was; berichten[1] holds the replace question.
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});
    QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(Lezen(doel.filePath("stand.html")), "oud");
    ASSERT_GE(dialogen.berichten.size(), 2);
    EXPECT_EQ(dialogen.berichten[1].tekst, "stand.html bestaat al.\nWilt u het vervangen?");

    dialogen.Paden({doel.filePath("stand.html")});
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    // A "Ja" answer replaces the stale file with the page bytes.
    QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(Lezen(doel.filePath("stand.html")), pagina);

    // The text view offers the text name; a page name still gets the page.
    QTest::mouseClick(f->optType[0], Qt::LeftButton);
    dialogen.berichten.clear();
    dialogen.Paden({doel.filePath("tekst.htm")});
    QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(dialogen.berichten[0].tekst, "torlstandenlijst004.txt");
    EXPECT_EQ(dialogen.berichten[0].filter, "Tekstbestand (*.txt)");
    // In the text view, a .htm name still receives the page file's bytes.
    EXPECT_EQ(Lezen(doel.filePath("tekst.htm")), Lezen(Pagina()));

    // Any other name gets the text report, with the text name's extension when none was typed.
    for (const Geval& g : {Geval{"lijst.txt", "lijst.txt"}, Geval{"lijst", "lijst.txt"}, Geval{"lijst.TXT", "lijst.TXT"}}) {
        SCOPED_TRACE(g.getypt.toStdString());
        // The old file is removed first, so a file left by an earlier case cannot pass the check.
        QFile::remove(doel.filePath(g.bestand));
        dialogen.berichten.clear();
        dialogen.Paden({doel.filePath(g.getypt)});
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        const QByteArray tekst = Lezen(doel.filePath(g.bestand));
        EXPECT_TRUE(tekst.startsWith("Bowling. Seizoen 2012/2013. League 4 Woensdag\r\n")) << tekst.left(200).toStdString();
        // The report starts with its CRLF header line, and the absence of any '<' shows it is not
        // the page.
        EXPECT_FALSE(tekst.contains("<"));
        EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    }
}

TEST_F(StandenlijstPaginaFormulierTest, OpslaanAlsPaginaBouwtEerstDePaginaVanDeGekozenRonde)
{
    frmStandenlijst* f = Openen();
    f->cmbSpeelrondes->setCurrentIndex(1);
    f->cmbSpeelrondes_Click();
    // Another page in the file meanwhile (another round, or the per-round window's).
    ASSERT_TRUE(Schrijven(Pagina(), "eerder"));

    dialogen.Paden({doel.filePath("stand.html")});
    // Saving under a page name rebuilds round 2 first, so the copy is not "eerder".
    QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);

    const QByteArray kopie = Lezen(doel.filePath("stand.html"));
    EXPECT_TRUE(kopie.contains("Bijgewerkt t/m speelronde 2. ")) << kopie.left(300).toStdString();
    // The copy equals the rebuilt page file, and the HTML view is now shown.
    EXPECT_EQ(kopie, Lezen(Pagina()));
    EXPECT_TRUE(f->Browser->isVisible());
    EXPECT_TRUE(f->optType[1]->isChecked());
}

TEST_F(StandenlijstPaginaFormulierTest, DeOptieNoemtAltijdDeGetoondeView)
{
    frmStandenlijst* f = Openen();
    f->cmbSpeelrondes->setCurrentIndex(1);
    f->cmbSpeelrondes_Click();
    QTest::mouseClick(f->optType[1], Qt::LeftButton);
    ASSERT_TRUE(f->Browser->isVisible());

    // Saving the text from the page view builds and shows the text view: the option follows.
    dialogen.Paden({doel.filePath("lijst.txt")});
    // Saving a .txt name from the HTML view builds and shows the text report.
    QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
    EXPECT_TRUE(Lezen(doel.filePath("lijst.txt")).startsWith("Bowling. Seizoen 2012/2013."));
    EXPECT_FALSE(f->Browser->isVisible());
    EXPECT_TRUE(f->optType[0]->isChecked());
    EXPECT_FALSE(f->optType[1]->isChecked());
}

// "Naar Internet" over a real FTP server.
class StandenlijstPaginaUploadTest : public StandenlijstPaginaFormulierTest {
protected:
    void SetUp() override
    {
        // The server is checked first, so a server that did not start stops the test with its own
        // error text.
        ASSERT_TRUE(server.Draait()) << server.Fout().toStdString();
        // The server's web folder is where the tests read the uploaded files from.
        QDir().mkpath(server.Pad("web"));
        StandenlijstPaginaFormulierTest::SetUp();
        // Links dialogen with upload, whose naam and log the tests check afterwards.
        UploadAfwachten(dialogen, upload);
    }

    QList<QPair<QString, QString>> SetupRijen() const override
    {
        // FTP setup rows that point league "4" at this test server.
        return FtpSetupRijen(server, "4");
    }

    FtpServer server{"torl", "geheim"};
    Upload upload;
};

TEST_F(StandenlijstPaginaUploadTest, DeZojuistGebouwdePaginaKomtOngewijzigdOpDeServer)
{
    frmStandenlijst* f = HtmlVanRonde2();
    // Another page in the file meanwhile, by another build: the upload builds its own first.
    ASSERT_TRUE(Schrijven(Pagina(), "eerder"));
    // Set beforehand, so the check afterwards shows the upload cleared it.
    Mod1::FtpGeannuleerd = true;

    QTest::mouseClick(f->cmdUpload, Qt::LeftButton);

    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmUploadHTML"});
    EXPECT_EQ(upload.naam, "torlstandenlijst004.html");
    EXPECT_FALSE(Mod1::FtpGeannuleerd);
    EXPECT_TRUE(upload.log.contains("OK")) << upload.log.toStdString();
    const QByteArray verstuurd = Lezen(server.Pad("web/torlstandenlijst004.html"));
    // The server copy equals the page built by the click, not the planted "eerder".
    EXPECT_EQ(verstuurd, Lezen(Pagina()));
    EXPECT_EQ(Nummers(verstuurd).toStdString(), "101 103 201 2 1 4");
    EXPECT_TRUE(f->Browser->isVisible());
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);

    // No round chosen: nothing is built or sent.
    f->cmbSpeelrondes->setCurrentIndex(-1);
    dialogen.dialoogNamen.clear();
    QTest::mouseClick(f->cmdUpload, Qt::LeftButton);
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
}

TEST_F(StandenlijstPaginaUploadTest, InDeTekstviewHetTekstbestand)
{
    frmStandenlijst* f = Openen();
    f->cmbSpeelrondes->setCurrentIndex(1);
    f->cmbSpeelrondes_Click();

    QTest::mouseClick(f->cmdUpload, Qt::LeftButton);

    // The text view uploads the text report under its .txt name.
    EXPECT_EQ(upload.naam, "torlstandenlijst004.txt");
    const QByteArray tekst = Lezen(Mod1::DataPad("torlstandenlijst004.txt"));
    EXPECT_TRUE(tekst.startsWith("Bowling. Seizoen 2012/2013. League 4 Woensdag\r\n"));
    EXPECT_EQ(Lezen(server.Pad("web/torlstandenlijst004.txt")), tekst);
    // Uploading from the text view never builds the page.
    EXPECT_FALSE(QFile::exists(Pagina()));
}
