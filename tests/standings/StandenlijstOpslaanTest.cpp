/*
 * Tests that check how the standings list is saved and uploaded. The working league number, cut to
 * three digits, names the proposed file, and Soort picks the filter. The extension of the chosen
 * name decides whether the HTML page in the Data folder is copied or the text callback writes the
 * file. Tests also cover the replace question, failed copies, and uploads. Scripted dialogs supply
 * chosen paths and Ja/Nee answers in order. The callback from Tekstbestand records each path it is
 * asked to write, so a test can tell a page copy from a text write. StandenlijstUploadTest repeats
 * the upload path against a running FTP server.
 */
#include "PaginaOmgeving.h"

#include "shell/UploadAfwachten.h"
#include "shell/frmUploadHTML.h"
#include "standings/StandenlijstOpslaan.h"
#include "standings/StandenlijstPagina.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using StandenlijstOpslaan::Soort;

class StandenlijstOpslaanTest : public PaginaOmgeving {
protected:
    void SetUp() override
    {
        PaginaOmgeving::SetUp();
        ASSERT_TRUE(doel.isValid());
        LeagueToevoegen(4, "Woensdag");
        SpelerToevoegen(101, "Jan", "Jansen");
        // League 4 with player 101's totals, so the page built by HTMLbestandMaken has a player
        // row; the upload test finds "Jan Jansen" in it.
        SpelerTotalen({1, 101, 3, 540, 2, 3, 540, 2, 180.0, 10, 12});
    }

    // League 4 padded to three digits gives torlstandenlijst004.html.
    QString Pagina() const { return Mod1::DataPad("torlstandenlijst004.html"); }

    // The text report as the form writes it; records where.
    StandenlijstOpslaan::TekstbestandMaken Tekstbestand()
    {
        // The callback returns what Schrijven returns, so a write that fails shows up as a failed
        // text file.
        return [this](const QString& pad) {
            tekstPaden << pad;
            return Schrijven(pad, "tekst");
        };
    }

    // Only the save choices are kept. Their tekst is the name or path the dialog proposed.
    QList<GescripteDialogen::Bericht> Keuzes() const
    {
        QList<GescripteDialogen::Bericht> keuzes;
        for (const auto& b : dialogen.berichten) {
            if (b.soort == GescripteDialogen::Soort::OpslaanBestand)
                keuzes << b;
        }
        return keuzes;
    }

    QTemporaryDir doel;
    QStringList tekstPaden;
};

TEST_F(StandenlijstOpslaanTest, NaamEnFilterVanDeKeuze)
{
    // League 7 is written as "007" in both proposed names.
    Mod1::WerkLeagueNummer = 7;
    for (const auto& [soort, naam, filter] :
         {std::tuple{Soort::Tekst, "torlstandenlijst007.txt", "Tekstbestand (*.txt)"},
          std::tuple{Soort::Html, "torlstandenlijst007.html", "HTML-bestand (*.html)"}}) {
        dialogen.berichten.clear();
        // Cancelled: nothing written, nothing said.
        StandenlijstOpslaan::Opslaan(soort, Tekstbestand());
        const auto keuzes = Keuzes();
        ASSERT_EQ(keuzes.size(), 1);
        EXPECT_EQ(keuzes[0].tekst, naam);
        EXPECT_EQ(keuzes[0].filter, filter);
        // The choice was the only message, so a cancel reports nothing.
        EXPECT_EQ(dialogen.berichten.size(), 1);
    }
    EXPECT_TRUE(tekstPaden.isEmpty());
}

TEST_F(StandenlijstOpslaanTest, NamenVanEenLeagueBovenDe999HoudenDrieCijfers)
{
    // 1234 keeps its last three digits, "234", and never becomes a four-digit name.
    Mod1::WerkLeagueNummer = 1234;
    StandenlijstPagina::HTMLbestandMaken(1);
    EXPECT_TRUE(QFile::exists(Mod1::DataPad("torlstandenlijst234.html")));
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("torlstandenlijst1234.html")));

    StandenlijstOpslaan::Opslaan(Soort::Tekst, Tekstbestand());
    StandenlijstOpslaan::Opslaan(Soort::Html, Tekstbestand());
    // The choice offered for text or page has no extension.
    StandenlijstOpslaan::OpslaanTekstOfPagina(Tekstbestand(), [] { return false; });
    QStringList namen;
    for (const auto& keuze : Keuzes())
        namen << keuze.tekst;
    EXPECT_EQ(namen, (QStringList{"torlstandenlijst234.txt", "torlstandenlijst234.html", "torlstandenlijst234"}));

    Mod1::FtpGeannuleerd = true;
    StandenlijstOpslaan::Uploaden(Soort::Tekst, Tekstbestand(), [] { return false; });
    // The text upload still has the callback write its file, under the three-digit name, in the
    // Data folder.
    EXPECT_EQ(tekstPaden, QStringList{Mod1::DataPad("torlstandenlijst234.txt")});
}

TEST_F(StandenlijstOpslaanTest, DeGekozenNaamBepaaltWatErWordtGeschreven)
{
    StandenlijstPagina::HTMLbestandMaken(1);
    const QByteArray pagina = Lezen(Pagina());
    struct Geval {
        Soort soort;
        QString getypt;
        QString bestand;
        bool alsPagina;
    };
    // The typed extension wins over Soort, whatever its case: .html or .htm copies the page, and
    // any other extension goes to the text callback. Only the last extension counts, so
    // "stand.html.bak" is text. A name with no extension, or ending in a bare dot, gets the
    // extension of Soort.
    const Geval gevallen[] = {
        {Soort::Html, "stand.html", "stand.html", true},
        {Soort::Html, "STAND.HTM", "STAND.HTM", true},
        {Soort::Html, "stand.Html", "stand.Html", true},
        {Soort::Html, "stand.txt", "stand.txt", false},
        {Soort::Html, "stand", "stand.html", true},
        {Soort::Tekst, "stand", "stand.txt", false},
        {Soort::Tekst, "stand.", "stand.txt", false},
        {Soort::Tekst, "stand.htm", "stand.htm", true},
        {Soort::Tekst, "stand.lst", "stand.lst", false},
        {Soort::Tekst, "stand.html.bak", "stand.html.bak", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt.toStdString());
        // The target folder is emptied for each case, so entryList sees only the file this case
        // wrote.
        QDir(doel.path()).removeRecursively();
        QDir().mkpath(doel.path());
        tekstPaden.clear();
        dialogen.berichten.clear();
        dialogen.Paden({doel.filePath(g.getypt)});

        StandenlijstOpslaan::Opslaan(g.soort, Tekstbestand());

        const QString pad = doel.filePath(g.bestand);
        EXPECT_EQ(QDir(doel.path()).entryList(QDir::Files), QStringList{g.bestand});
        EXPECT_EQ(Lezen(pad), g.alsPagina ? pagina : QByteArray("tekst"));
        EXPECT_EQ(tekstPaden, g.alsPagina ? QStringList() : QStringList{pad});
        EXPECT_EQ(dialogen.berichten.size(), 1);  // the choice alone
    }
}

TEST_F(StandenlijstOpslaanTest, ZonderPaginaBestandNietGevonden)
{
    // No page was made, so even Soort::Tekst with a .html name ends in the warning, and the text
    // callback is never called.
    for (const Soort soort : {Soort::Html, Soort::Tekst}) {
        dialogen.berichten.clear();
        dialogen.Paden({doel.filePath("stand.html")});
        StandenlijstOpslaan::Opslaan(soort, Tekstbestand());
        EXPECT_EQ(Meldingen(), Teksten{"Bestand niet gevonden. | Fout bij opslaan HTML"});
        EXPECT_EQ(dialogen.Meldingen().at(0).icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_FALSE(QFile::exists(doel.filePath("stand.html")));
    }
    EXPECT_TRUE(tekstPaden.isEmpty());
}

TEST_F(StandenlijstOpslaanTest, VervangenAlleenNaDeVraag)
{
    const QString bestaand = doel.filePath("stand.txt");
    ASSERT_TRUE(Schrijven(bestaand, "oud"));

    // "Nee" shows the choice again with the name chosen; cancelling it then writes nothing.
    dialogen.Paden({doel.filePath("stand")});
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});
    StandenlijstOpslaan::Opslaan(Soort::Tekst, Tekstbestand());
    ASSERT_EQ(dialogen.berichten.size(), 3);
    EXPECT_EQ(dialogen.berichten[1].soort, GescripteDialogen::Soort::JaNee);
    EXPECT_EQ(dialogen.berichten[1].tekst, "stand.txt bestaat al.\nWilt u het vervangen?");
    EXPECT_EQ(dialogen.berichten[1].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_EQ(dialogen.berichten[2].soort, GescripteDialogen::Soort::OpslaanBestand);
    EXPECT_EQ(dialogen.berichten[2].tekst, bestaand);
    EXPECT_EQ(Lezen(bestaand), "oud");
    EXPECT_TRUE(tekstPaden.isEmpty());

    // "Nee", another name; then "Ja" replaces.
    dialogen.berichten.clear();
    // ander.txt does not exist, so it is written without a question.
    dialogen.Paden({bestaand, doel.filePath("ander.txt")});
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});
    StandenlijstOpslaan::Opslaan(Soort::Tekst, Tekstbestand());
    EXPECT_EQ(tekstPaden, QStringList{doel.filePath("ander.txt")});
    EXPECT_EQ(Lezen(bestaand), "oud");

    tekstPaden.clear();
    dialogen.berichten.clear();
    dialogen.Paden({bestaand});
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    StandenlijstOpslaan::Opslaan(Soort::Tekst, Tekstbestand());
    EXPECT_EQ(tekstPaden, QStringList{bestaand});
    EXPECT_EQ(Lezen(bestaand), "tekst");

    // The page copied over an existing page, after "Ja".
    StandenlijstPagina::HTMLbestandMaken(1);
    const QString kopie = doel.filePath("stand.html");
    ASSERT_TRUE(Schrijven(kopie, "oud"));
    dialogen.Paden({kopie});
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    StandenlijstOpslaan::Opslaan(Soort::Html, Tekstbestand());
    EXPECT_EQ(Lezen(kopie), Lezen(Pagina()));
}

TEST_F(StandenlijstOpslaanTest, EenKopieDieMisluktWordtGemeld)
{
    StandenlijstPagina::HTMLbestandMaken(1);
    // The target's folder does not exist.
    dialogen.Paden({doel.filePath("weg/stand.html")});
    StandenlijstOpslaan::Opslaan(Soort::Html, Tekstbestand());
    const auto meldingen = dialogen.Meldingen();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].tekst.startsWith("De standenlijst kon niet worden opgeslagen als stand.html: "))
        << meldingen[0].tekst.toStdString();
    EXPECT_EQ(meldingen[0].titel, "Fout");
}

TEST_F(StandenlijstOpslaanTest, EenMisluktBestandWordtNietVerstuurd)
{
    Mod1::FtpGeannuleerd = true;
    for (const Soort soort : {Soort::Tekst, Soort::Html}) {
        // A callback that fails stops the upload before any dialog opens, and FtpGeannuleerd is
        // set back to false.
        StandenlijstOpslaan::Uploaden(soort, [](const QString&) { return false; }, [] { return false; });
        EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
        EXPECT_FALSE(Mod1::FtpGeannuleerd);
    }
}

// The upload sends the file this click wrote, over a real FTP server.
class StandenlijstUploadTest : public StandenlijstOpslaanTest {
protected:
    void SetUp() override
    {
        // The server must run, and its web folder must exist, before any upload can land there.
        ASSERT_TRUE(server.Draait()) << server.Fout().toStdString();
        QDir().mkpath(server.Pad("web"));
        StandenlijstOpslaanTest::SetUp();
        // upload receives the name and log that the tests below check.
        UploadAfwachten(dialogen, upload);
    }

    QList<QPair<QString, QString>> SetupRijen() const override
    {
        return FtpSetupRijen(server, "3");
    }

    FtpServer server{"torl", "geheim"};
    Upload upload;
};

TEST_F(StandenlijstUploadTest, DePaginaKomtOngewijzigdOpDeServer)
{
    // The stale content is overwritten by the callback, so the server receives the page it made,
    // identical to the file in the Data folder.
    ASSERT_TRUE(Schrijven(Pagina(), "eerder"));
    StandenlijstOpslaan::Uploaden(Soort::Html, Tekstbestand(), [] {
        StandenlijstPagina::HTMLbestandMaken(1);
        return true;
    });

    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmUploadHTML"});
    EXPECT_EQ(upload.naam, "torlstandenlijst004.html");
    EXPECT_TRUE(upload.log.contains("OK")) << upload.log.toStdString();
    const QByteArray verstuurd = Lezen(server.Pad("web/torlstandenlijst004.html"));
    EXPECT_TRUE(verstuurd.startsWith("<!DOCTYPE HTML PUBLIC"));
    EXPECT_TRUE(verstuurd.contains("Jan Jansen"));
    EXPECT_EQ(verstuurd, Lezen(Pagina()));
    EXPECT_TRUE(tekstPaden.isEmpty());
}

TEST_F(StandenlijstUploadTest, HetTekstbestandUitDeDataMap)
{
    // The text callback writes into the Data folder, and that file's content, "tekst", is what
    // reaches the server.
    StandenlijstOpslaan::Uploaden(Soort::Tekst, Tekstbestand(), [] { return false; });
    EXPECT_EQ(tekstPaden, QStringList{Mod1::DataPad("torlstandenlijst004.txt")});
    EXPECT_EQ(upload.naam, "torlstandenlijst004.txt");
    EXPECT_EQ(Lezen(server.Pad("web/torlstandenlijst004.txt")), "tekst");
}
