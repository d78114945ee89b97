/*
 * Tests the window that shows the standings of one chosen round. Setup stores a game for member
 * 101 in rounds 1 and 2, and a lane schedule date only for round 2, before the main window is
 * shown. Each test opens the window and mostly picks round 2 by keyboard. The tests then check
 * saving as text or HTML, printing to PDF and uploading the page. They also cover rebuilding when
 * another build has since filled the shared standings tables, and refusing output while a list is
 * being built.
 */
#include "StandPerRondeOmgeving.h"

#include "core/LijstOpbouw.h"
#include "platform/SchermTekenvlak.h"
#include "standings/StandenlijstPagina.h"
#include "standings/frmStandenlijstPerSpeelronde.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

class StandenlijstPerSpeelrondeTest : public StandPerRondeOmgeving {
protected:
    void SetUp() override
    {
        StandPerRondeOmgeving::SetUp();
        // The same game of 190 with handicap 20 goes into both rounds, so each round has results
        // to build from.
        for (int ronde : {1, 2})
            Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, "
                "SpelerGame1, SpelerHcp1) VALUES (4, 2012, ?, 1, 1, 101, '190', 20)",
                {ronde});
        // Only round 2 gets a schedule row, which is why the list shows a date and time for "002"
        // and none for "001".
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum) VALUES (2012, 4, 2, '2012-10-05 19:30:00')");
        hoofd->show();
    }

    frmStandenlijstPerSpeelronde* Openen()
    {
        return StandenOmgeving::Openen<frmStandenlijstPerSpeelronde>("frmStandenlijstPerSpeelronde");
    }

    // Chooses round 2 with the keyboard, as the user does.
    static void RondeTweeKiezen(frmStandenlijstPerSpeelronde* f)
    {
        // The list starts with no choice (index -1), so the first Down selects item 0 and the
        // second selects item 1, which the assert confirms.
        f->cmbSpeelrondes->setFocus();
        QTest::keyClick(f->cmbSpeelrondes, Qt::Key_Down);
        QTest::keyClick(f->cmbSpeelrondes, Qt::Key_Down);
        ASSERT_EQ(f->cmbSpeelrondes->currentIndex(), 1);
    }

    // The page file that building the HTML writes into the data folder; the upload and HTML tests
    // read it back.
    QString PaginaPad() const { return Mod1::DataPad("torlstandenlijst004.html"); }

    static QByteArray VerwachteTekstVanVandaag()
    {
        // The expected file holds a fixed date; it is swapped for today's date in dd-MM-yyyy,
        // since the written text carries the current date.
        return Verwacht("StandPerRonde.txt").replace("05-03-2013", QDate::currentDate().toString("dd-MM-yyyy").toLatin1());
    }
};

// With no round chosen, Afdrukken is enabled but Opslaan is not, and none of the four buttons
// shows a message, draws, writes the page or sets a scroll range.
TEST_F(StandenlijstPerSpeelrondeTest, OpenenToontDeRondesZonderKeuzeEnDoetZonderRondeNiets)
{
    frmStandenlijstPerSpeelronde* f = Openen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Standenlijst");
    EXPECT_TRUE(Mod1::StandPerSpeelrondeGeopend);
    ASSERT_EQ(f->cmbSpeelrondes->count(), 2);
    EXPECT_EQ(f->cmbSpeelrondes->itemText(0), "001");
    EXPECT_EQ(f->cmbSpeelrondes->itemText(1), "002    05-10-2012 19:30");
    EXPECT_EQ(f->cmbSpeelrondes->currentIndex(), -1);
    EXPECT_FALSE(f->cmdOpslaan->isEnabled());
    EXPECT_TRUE(f->cmdAfdrukken->isEnabled());

    for (QPushButton* knop : {f->cmdSchermafdruk, f->cmdAfdrukken, f->cmdMaakHTML, f->cmdUploadHTML})
        QTest::mouseClick(knop, Qt::LeftButton);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_TRUE(f->Picture1->Handelingen().empty());
    EXPECT_FALSE(QFileInfo::exists(PaginaPad()));
    EXPECT_EQ(f->VScroll1->maximum(), 0);

    // Closing must clear the flag that opening set.
    EXPECT_TRUE(Sluiten(f));
    EXPECT_FALSE(Mod1::StandPerSpeelrondeGeopend);
}

TEST_F(StandenlijstPerSpeelrondeTest, RondeKiezenBouwtEnTekentDeRonde)
{
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    // Choosing the round builds the tables for this window, so its own build counts as current;
    // member 101's stored handicap comes out as 12.
    EXPECT_TRUE(f->EigenOpbouwActueel());
    EXPECT_EQ(f->MinimumAantalGames, 6);
    EXPECT_TRUE(f->cmdOpslaan->isEnabled());
    EXPECT_EQ(Waarde("SELECT Handicap FROM StandenLijstHeren WHERE SpelerNummer = 101").toInt(), 12);
    bool rondeRegel = false;
    for (const Tekenhandeling& h : f->Picture1->Handelingen())
        rondeRegel |= h.tekst == "Uitslagen van speelronde 2 gespeeld op   05-10-2012.";
    EXPECT_TRUE(rondeRegel);
    // After building, the wait cursor is gone and no list build is left running.
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(LijstOpbouw::Bezig());
}

TEST_F(StandenlijstPerSpeelrondeTest, OpslaanAlsTekstByteVoorByte)
{
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    f->txtKoptekst->setText("Koptekst   ");
    f->txtVoettekst->setText("Nooit in de tekst");
    // Typed without an extension: the text filter's is added.
    dialogen.Paden({map.filePath("ronde")});
    QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);

    // One message: the save dialog, proposing the page's base name with the text filter listed
    // first.
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].tekst, "torlstandenlijst004");
    EXPECT_EQ(dialogen.berichten[0].filter, "Tekstbestand (*.txt);;HTML-bestand (*.html)");
    EXPECT_EQ(Lezen(map.filePath("ronde.txt")).toStdString(), VerwachteTekstVanVandaag().toStdString());
}

TEST_F(StandenlijstPerSpeelrondeTest, MislukteTekstLaatHetBestaandeBestandOngemoeid)
{
    const QString pad = map.filePath("ronde.txt");
    {
        QFile oud(pad);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        // The old content includes a CR/LF and two non-ASCII bytes, so the check at the end
        // compares it byte for byte.
        oud.write("oude stand\r\n\x01\xff");
    }
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    // A value the text cannot read, in the rows of this window's own build.
    Sql("UPDATE StandenLijstHeren SET Gemiddeld = 'x' WHERE SpelerNummer = 103");
    dialogen.Paden({pad});
    // The file already exists, so the replace question is answered Ja; the write still must not
    // happen because the build fails first.
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    f->cmdOpslaan_Click();

    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst,
              "De waarde x in het veld Gemiddeld van tabel StandenLijstHeren is ongeldig.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    EXPECT_EQ(Lezen(pad), QByteArray("oude stand\r\n\x01\xff"));
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(LijstOpbouw::Bezig());
}

TEST_F(StandenlijstPerSpeelrondeTest, OpslaanAlsHtmlSchrijftDePaginaVanDezeRonde)
{
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    // ".HTM" in capitals is a page name too.
    dialogen.Paden({map.filePath("ronde.HTM")});
    f->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    const QByteArray pagina = Lezen(PaginaPad());
    EXPECT_TRUE(pagina.contains(">Gem</font></td></tr>"));
    EXPECT_TRUE(pagina.contains("Strike &amp; &lt;Spare&gt;"));
    // The saved file is the same page that was written into the data folder.
    EXPECT_EQ(Lezen(map.filePath("ronde.HTM")), pagina);
}

TEST_F(StandenlijstPerSpeelrondeTest, HtmlFilterGeeftEenNaamZonderExtensieDePaginaEnVraagtVoorVervangen)
{
    const QString pad = map.filePath("pagina.html");
    {
        QFile oud(pad);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    // "Nee" to replacing shows the choice again; the name typed then is kept as it is.
    dialogen.Paden({map.filePath("pagina"), map.filePath("pagina")});
    dialogen.FiltersKiezen({"HTML-bestand (*.html)", "HTML-bestand (*.html)"});
    dialogen.Antwoorden({Dialogen::Antwoord::Nee, Dialogen::Antwoord::Ja});
    f->cmdOpslaan_Click();

    // Four messages: the save dialog, the replace question answered Nee, the save dialog again,
    // and the question answered Ja.
    ASSERT_EQ(dialogen.berichten.size(), 4);
    EXPECT_EQ(dialogen.berichten[1].tekst, "pagina.html bestaat al.\nWilt u het vervangen?");
    EXPECT_EQ(dialogen.berichten[2].tekst, map.filePath("pagina.html"));  // proposed again
    EXPECT_EQ(Lezen(pad), Lezen(PaginaPad()));
    // With the HTML filter chosen, no text file is made next to the page.
    EXPECT_FALSE(QFileInfo::exists(map.filePath("pagina.txt")));
}

TEST_F(StandenlijstPerSpeelrondeTest, UitvoerNaEenAndereOpbouwBouwtDeRondeOpnieuw)
{
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    // The cumulative window filled the tables since: another round's rows, another handicap.
    Standen::Opbouwen(4, 2012, 3, 0);
    // The round 3 build replaced this window's rows, so its own build is no longer current.
    EXPECT_FALSE(f->EigenOpbouwActueel());

    const QString pdf = map.filePath("stand.pdf");
    dialogen.PdfBestanden({pdf});
    QTest::mouseClick(f->cmdAfdrukken, Qt::LeftButton);
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    EXPECT_TRUE(f->EigenOpbouwActueel());
    // Printing rebuilt round 2 first, so the handicap is back to 12 and the PDF is not empty.
    EXPECT_EQ(Waarde("SELECT Handicap FROM StandenLijstHeren WHERE SpelerNummer = 101").toInt(), 12);
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // Choosing the other round in the list and saving builds that round first.
    f->cmbSpeelrondes->setCurrentIndex(0);
    dialogen.Paden({map.filePath("een.txt")});
    f->cmdOpslaan_Click();
    EXPECT_TRUE(Lezen(map.filePath("een.txt")).contains("Bijgewerkt t/m speelronde 1\r\n"));
    // Round 1 was built before saving: four men's rows now carry Speelronde 1.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren WHERE Speelronde = 1").toInt(), 4);
}

TEST_F(StandenlijstPerSpeelrondeTest, UitvoerTerwijlEenLijstWordtOpgebouwdGeweigerd)
{
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    {
        // While this object is alive a list counts as being built, so both outputs are refused
        // with the same message and no page is written.
        LijstOpbouw anders;
        f->cmdAfdrukken_Click();
        f->cmdMaakHTML_Click();
    }
    ASSERT_EQ(dialogen.Meldingen().size(), 2);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Er wordt al een lijst opgebouwd. Probeer het opnieuw wanneer die klaar is.");
    EXPECT_FALSE(QFileInfo::exists(PaginaPad()));
}

TEST_F(StandenlijstPerSpeelrondeTest, UploadStuurtDePaginaVanDezeRonde)
{
    frmStandenlijstPerSpeelronde* f = Openen();
    RondeTweeKiezen(f);
    // No page yet: it is written first.
    QTest::mouseClick(f->cmdUploadHTML, Qt::LeftButton);
    // The upload dialog opens once after the page is written.
    EXPECT_EQ(dialogen.dialoogNamen.count("frmUploadHTML"), 1);
    const QByteArray pagina = Lezen(PaginaPad());
    EXPECT_TRUE(pagina.contains("Bijgewerkt t/m speelronde 2."));

    // The cumulative window wrote its page over it since: this round's page is written again.
    {
        QFile ander(PaginaPad());
        ASSERT_TRUE(ander.open(QIODevice::WriteOnly));
        ander.write("de pagina van de andere lijst");
    }
    f->cmdUploadHTML_Click();
    EXPECT_EQ(dialogen.dialoogNamen.count("frmUploadHTML"), 2);
    // The second upload rewrites the page, so it again matches this round's page rather than the
    // text written over it.
    EXPECT_EQ(Lezen(PaginaPad()), pagina);
}

}  // namespace
