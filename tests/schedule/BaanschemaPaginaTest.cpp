/*
 * Drives the schedule dialog end to end and checks the HTML page it writes to the data folder for
 * league 4. The page is compared byte for byte against pages built from the helpers below, and
 * checked for escaping, control characters and the chosen range of rounds. The tests also check
 * how the page reaches the viewer (caught by a UrlVanger), the printer or an FTP upload. The
 * fixture sets three lanes and one team before each test; each test stores its own rounds, opens a
 * fresh dialog and reads the file back. Refused choices are checked against a file written
 * beforehand, which must stay untouched.
 */
#include "SchemaOmgeving.h"
#include "TabRonde.h"
#include "UrlVanger.h"

#include "shell/UploadAfwachten.h"
#include "data/DE1.h"
#include "platform/Twips.h"
#include "schedule/BaanschemaPagina.h"
#include "schedule/frmUploadBaanschema.h"
#include "shell/frmFtpLogin.h"
#include "shell/frmUploadHTML.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The fixed head every expected page begins with; it declares iso-8859-1, so comparisons turn the
// expected text into Latin-1 bytes.
const QString Kop =
    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN"><html><head><title>Torl Baanschema</title>)"
    R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1"></head><body><table width="100%" border="0">)";

// The black title row spans every column: three fixed ones plus one per lane, so three lanes give
// colspan 6.
QString Titel(int kolommen, const QString& league)
{
    return QString(R"(<tr bgcolor="#000000"><td width="100%" colspan=")") + QString::number(kolommen) +
           R"("><font color="#FFFFFF" size="+1" face="Tahoma">Baanschema league )" + league + "</font></td></tr>";
}

// Ronde, Datum and Tijd at 1% width, then one "Baan n" cell for each lane from 1 up to banen; zero
// lanes leave only the three.
QString Koprij(int banen)
{
    QString rij = R"(<tr bgcolor="#FFFF99">)";
    for (const char* kop : {"Ronde", "Datum", "Tijd"})
        rij += QString(R"(<td nowrap width="1%" bgcolor="#000000"><font color="#FFFFFF" size="-1" face="tahoma">)") +
               kop + "</font></td>";
    for (int baan = 1; baan <= banen; ++baan)
        rij += R"(<td width="5%" bgcolor="#000000"><font color="#FFFFFF" size="-1" face="tahoma">Baan )" +
               QString::number(baan) + "</font></td>";
    return rij + "</tr>";
}

// The round sits in a right-aligned div, which is what Rondes below looks for, then date and time,
// then one cell per lane text, so banen must hold as many texts as the header has lanes.
QString Rij(int ronde, const QString& datum, const QString& tijd, const QStringList& banen)
{
    QString rij = R"(<tr bgcolor="#FFFF99"><td nowrap width="1%"><div align="right"><font size = "-1" face="Tahoma">)" +
                  QString::number(ronde) + "</font></div></td>";
    for (const QString& tekst : {datum, tijd})
        rij += R"(<td nowrap width="1%"><font size = "-1" face="Tahoma">)" + tekst + "</font></td>";
    for (const QString& tekst : banen)
        rij += R"(<td width="5%"><font size = "-1" face="Tahoma">)" + tekst + "</font></td>";
    return rij + "</tr>";
}

// Closes the table, body and html, so an expected page ends exactly here when compared byte for
// byte.
QString Voet(int kolommen)
{
    return R"(<tr bgcolor="#FFFF99"><td colspan=")" + QString::number(kolommen) +
           R"(" bgcolor="#000000"><div align="center"><font size = "-1"color="#FFFFFF" face="Tahoma">)"
           "Torl Leaguesoftware. https://www.torl.nl - info@torl.nl</font></div></td></tr></table></body></html>";
}

// Cell text the page writes for a missing date, time or lane.
const QString Leeg = "&nbsp; ";

// A missing or unreadable file reads as an empty array, so a failed write shows as a mismatch
// instead of aborting the test.
QByteArray Lezen(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// The rounds of the rows of a written page.
QList<int> Rondes(const QByteArray& pagina)
{
    QList<int> rondes;
    // Only round cells carry the right-aligned div, so date and lane cells never match; static so
    // the pattern is compiled once.
    static const QRegularExpression cel(R"(<div align="right"><font size = "-1" face="Tahoma">(\d+)<)");
    for (const auto& m : cel.globalMatch(QString::fromLatin1(pagina)))
        rondes << m.captured(1).toInt();
    return rondes;
}

}  // namespace

class BaanschemaPaginaTest : public SchemaOmgeving {
protected:
    void SetUp() override
    {
        SchemaOmgeving::SetUp();
        // Three lanes keep the expected rows short; tests may change AantalBanen afterwards.
        Mod1::AantalBanen = 3;
        LeagueToevoegen(4, "Woensdag");
        TeamToevoegen(12, "De Ballen");
    }

    // The page always goes to this one name in the data folder, with league 4 written as 004.
    QString Pad() const { return Mod1::DataPad("torlbaanschema004.html"); }

    // The dialog on screen, as the schedule opens it.
    std::unique_ptr<frmUploadBaanschema> Openen()
    {
        auto dlg = std::make_unique<frmUploadBaanschema>();
        dlg->show();
        return dlg;
    }

    // Switches to a range by clicking the second choice, which enables the lists, then replaces
    // each list's edit text by typing; an empty string leaves that edit empty.
    static void Kiezen(frmUploadBaanschema& dlg, const QString& eerste, const QString& laatste)
    {
        QTest::mouseClick(dlg.Option1[1], Qt::LeftButton);
        for (auto [lijst, tekst] : {std::pair{dlg.cmbEersteSpeelronde, eerste}, {dlg.cmbLaatsteSpeelronde, laatste}}) {
            lijst->lineEdit()->selectAll();
            QTest::keyClick(lijst->lineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(lijst->lineEdit(), tekst);
        }
    }

    // Records each URL the code asks to open, so no viewer starts and tests can check what would
    // be shown.
    UrlVanger vanger;
};

TEST_F(BaanschemaPaginaTest, PaginaByteVoorByte)
{
    // Lane 2 is empty and lane 3 holds team 99, which has no Teams row and is expected as "0099 "
    // with no name.
    RondeOpslaan(1, Op(2014, 9, 12, QTime(19, 30)), {"12", QVariant(), "99"});
    // No time given, an empty lane and a non-numeric lane: all three are expected as Leeg.
    RondeOpslaan(2, Op(2014, 9, 19), {"12", "", "x"});
    // A midnight given explicitly is still printed as 00:00, unlike round 2's missing time.
    RondeOpslaan(3, Op(2014, 9, 26, QTime(0, 0)));
    // A null date-time empties both date and time, while the lane is still filled.
    RondeOpslaan(4, QVariant(QMetaType::fromType<QDateTime>()), {"12"});
    // Another season and another league stay off the page.
    Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, B1) VALUES (2013, 4, 5, '12'), (2012, 5, 6, '12')");

    auto dlg = Openen();
    QTest::mouseClick(dlg->cmdVoorbeeld, Qt::LeftButton);

    // Six columns: three fixed plus three lanes; rows follow round order and the other season and
    // league are absent.
    const QString verwacht = Kop + Titel(6, "4 Woensdag") + Koprij(3) +
                             Rij(1, "12-09-2014", "19:30", {"0012 De Ballen", Leeg, "0099 "}) +
                             Rij(2, "19-09-2014", Leeg, {"0012 De Ballen", Leeg, Leeg}) +
                             Rij(3, "26-09-2014", "00:00", {Leeg, Leeg, Leeg}) +
                             Rij(4, Leeg, Leeg, {"0012 De Ballen", Leeg, Leeg}) + Voet(6);
    EXPECT_EQ(Lezen(Pad()).toStdString(), verwacht.toLatin1().toStdString());
    // Exactly one open, of the written file, and no message box.
    EXPECT_EQ(vanger.geopend, QList<QUrl>{QUrl::fromLocalFile(Pad())});
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    // No lanes: three columns only. Written again, the page replaces the earlier one.
    Mod1::AantalBanen = 0;
    QTest::mouseClick(dlg->cmdVoorbeeld, Qt::LeftButton);
    // Colspan drops to 3 and every row keeps only round, date and time.
    const QString zonderBanen = Kop + Titel(3, "4 Woensdag") + Koprij(0) + Rij(1, "12-09-2014", "19:30", {}) +
                                Rij(2, "19-09-2014", Leeg, {}) + Rij(3, "26-09-2014", "00:00", {}) +
                                Rij(4, Leeg, Leeg, {}) + Voet(3);
    EXPECT_EQ(Lezen(Pad()).toStdString(), zonderBanen.toLatin1().toStdString());
}

TEST_F(BaanschemaPaginaTest, NamenWordenGeescaped)
{
    Mod1::WerkLeagueNaam = "A&B <x>";
    Sql("UPDATE Teams SET TeamNaam = ? WHERE TeamNummer = 12", {QString::fromUtf8("\"Zé\" Ω 😀 €")});
    RondeOpslaan(1, Op(2014, 9, 12), {"12"});

    auto dlg = Openen();
    QTest::mouseClick(dlg->cmdVoorbeeld, Qt::LeftButton);
    const QByteArray pagina = Lezen(Pad());
    EXPECT_TRUE(pagina.contains(">Baanschema league 4 A&amp;B &lt;x&gt;</font>")) << pagina.toStdString();
    // é fits Latin-1 and is written as its byte; Ω and the emoji become numeric references to
    // their code points, the emoji as one reference and not two surrogates; the euro sign is byte
    // 0x80 and quotes become &quot;.
    EXPECT_TRUE(pagina.contains(">0012 &quot;Z\xE9&quot; &#937; &#128512; \x80</font>")) << pagina.toStdString();
    // No character was replaced by a question mark, as a plain Latin-1 conversion would do.
    EXPECT_FALSE(pagina.contains('?'));
}

// A control character in a name would break the page's one line: each is written as a blank.
TEST_F(BaanschemaPaginaTest, StuurtekensInNamenWordenSpaties)
{
    // Tab, CR and LF each become one blank, so the CR LF pair leaves two blanks before &lt;1&gt;.
    Mod1::WerkLeagueNaam = QString::fromUtf8("Dins\tdag\r\n<1>");
    Sql("UPDATE Teams SET TeamNaam = ? WHERE TeamNummer = 12",
        {QString::fromUtf8("De\nBal") + QChar(0) + QString::fromUtf8("len\x01\x7F\u0085&\u20ac")});
    RondeOpslaan(1, Op(2014, 9, 12), {"12"});

    auto dlg = Openen();
    QTest::mouseClick(dlg->cmdVoorbeeld, Qt::LeftButton);
    const QByteArray pagina = Lezen(Pad());
    EXPECT_TRUE(pagina.contains(">Baanschema league 4 Dins dag  &lt;1&gt;</font>")) << pagina.toStdString();
    // NUL, 0x01, DEL and U+0085 each become one blank too, giving three in a row before the
    // escaped &.
    EXPECT_TRUE(pagina.contains(">0012 De Bal len   &amp;\x80</font>")) << pagina.toStdString();
    // Every byte of the page, markup included, is at least 0x20, so the page holds no line break
    // at all.
    for (const char teken : pagina)
        EXPECT_GE(static_cast<unsigned char>(teken), 0x20);
}

TEST_F(BaanschemaPaginaTest, ReeksVanSpeelronden)
{
    // Rounds dated 1 to 6 September, except round 4 without a date, whose list item is then "004
    // ".
    for (int ronde = 1; ronde <= 6; ++ronde)
        RondeOpslaan(ronde, ronde == 4 ? QVariant() : Op(2014, 9, ronde), {"12"});
    const QString geenBegin = "Kies eerst een begin speelronde. | Speelronde kiezen.";
    const QString geenRondes = "Het baanschema heeft geen speelronden in deze keuze. | Speelronde kiezen.";
    struct Geval {
        bool reeks;
        QString eerste, laatste;
        QList<int> rondes;
        QString melding;
    };
    // With a range: 5 to 3 gives only 5, an empty or unreadable last round runs to the end, a
    // first round needs leading digits ("2" works, " 5", "5x" and "-1" don't), and 9 is past every
    // round.
    const Geval gevallen[] = {
        // The lists count only while a range is chosen.
        {false, "", "", {1, 2, 3, 4, 5, 6}, ""},
        {true, "003 03-09-2014", "005 05-09-2014", {3, 4, 5}, ""},
        {true, "005 05-09-2014", "003 03-09-2014", {5}, ""},
        {true, "005 05-09-2014", "005 05-09-2014", {5}, ""},
        {true, "005 05-09-2014", "", {5, 6}, ""},
        {true, "2", "004 ", {2, 3, 4}, ""},
        {true, "4", "x", {4, 5, 6}, ""},
        {true, "", "005", {}, geenBegin},
        {true, " 5", "", {}, geenBegin},
        {true, "5x", "", {}, geenBegin},
        {true, "-1", "", {}, geenBegin},
        {true, "9", "", {}, geenRondes},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE((g.eerste + " t/m " + g.laatste).toStdString());
        QFile::remove(Pad());
        // For a refused choice a file already holds "eerder", to show nothing overwrites it.
        if (g.rondes.isEmpty()) {
            QFile oud(Pad());
            ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
            oud.write("eerder");
        }
        // Messages and opened URLs are cleared per case, since the fixture lives across the whole
        // loop.
        dialogen.berichten.clear();
        vanger.geopend.clear();

        auto dlg = Openen();
        // Without a range, the "003" typed in the first list must be ignored.
        if (g.reeks)
            Kiezen(*dlg, g.eerste, g.laatste);
        else
            dlg->cmbEersteSpeelronde->setEditText("003");
        QTest::mouseClick(dlg->cmdVoorbeeld, Qt::LeftButton);

        if (g.rondes.isEmpty()) {
            EXPECT_EQ(Meldingen(), Teksten{g.melding.toStdString()});
            EXPECT_EQ(Lezen(Pad()), "eerder");
            EXPECT_TRUE(vanger.geopend.isEmpty());
        } else {
            EXPECT_TRUE(dialogen.berichten.isEmpty());
            // Rounds are compared in page order, so order matters as well as membership.
            EXPECT_EQ(Rondes(Lezen(Pad())), g.rondes);
            EXPECT_EQ(vanger.geopend.size(), 1);
        }
    }
}

TEST_F(BaanschemaPaginaTest, DeLijstenBijHetOpenenEnDeKeuze)
{
    RondeOpslaan(1, Op(2014, 9, 12, QTime(19, 30)));
    RondeOpslaan(4, QVariant());
    RondeOpslaan(12, Op(2015, 1, 2));

    // Two openings: the second must show the same lists and state as the first, despite the range
    // chosen before closing.
    for (int keer = 0; keer < 2; ++keer) {
        auto dlg = Openen();
        EXPECT_EQ(dlg->windowTitle(), "Upload baanschema");
        // The size is given in twips and converted to pixels.
        EXPECT_EQ(dlg->size(), QSize(Twips::NaarPixels(4440), Twips::NaarPixels(2985)));
        EXPECT_TRUE(dlg->Option1[0]->isChecked());
        for (QComboBox* lijst : {dlg->cmbEersteSpeelronde, dlg->cmbLaatsteSpeelronde}) {
            QStringList items;
            for (int i = 0; i < lijst->count(); ++i)
                items << lijst->itemText(i);
            // One item per stored round: three-digit round, a blank, then the date, or nothing
            // after the blank for a round without one.
            EXPECT_EQ(items, (QStringList{"001 12-09-2014", "004 ", "012 02-01-2015"}));
            EXPECT_FALSE(lijst->isEnabled());
            EXPECT_EQ(lijst->currentText(), "");
        }
        // A range chosen and the window closed: the next opening starts afresh.
        Kiezen(*dlg, "004", "012");
        EXPECT_TRUE(dlg->cmbEersteSpeelronde->isEnabled());
        EXPECT_TRUE(dlg->cmbLaatsteSpeelronde->isEnabled());
        // Going back to all rounds disables the lists but keeps the typed text.
        QTest::mouseClick(dlg->Option1[0], Qt::LeftButton);
        EXPECT_FALSE(dlg->cmbEersteSpeelronde->isEnabled());
        EXPECT_TRUE(dlg->cmbEersteSpeelronde->currentText().startsWith("004"));
        dlg->close();
    }
}

// The two choices are one Tab stop, on the chosen one: Tab round from the last button and
// Shift+Tab from the control behind them land there, and a second Tab leaves them, whether the
// choice was changed by the keys, by a click or in code.
TEST_F(BaanschemaPaginaTest, TabLandtOpDeGekozenKeuze)
{
    RondeOpslaan(1, Op(2014, 9, 12), {"12"});
    auto dlg = Openen();
    // The window must be active for key clicks to reach the focused widget.
    QApplication::setActiveWindow(dlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    const auto naam = [](const QWidget* widget) { return widget ? widget->objectName().toStdString() : std::string(); };
    const auto& keuzes = dlg->Option1;
    // Cases run in order, each starting from the choice the previous one left; the arrows act on
    // the choice that Tab from the last button reaches.
    const struct {
        const char* keuze;
        std::function<void()> kiezen;
        int gekozen;
    } gevallen[] = {
        {"pijl omlaag", [&] { QTest::keyClick(NaTab(dlg->cmdSluiten), Qt::Key_Down); }, 1},
        {"in code", [&] { keuzes[0]->setChecked(true); }, 0},
        {"klik", [&] { QTest::mouseClick(keuzes[1], Qt::LeftButton); }, 1},
        {"pijl omhoog", [&] { QTest::keyClick(NaTab(dlg->cmdSluiten), Qt::Key_Up); }, 0},
        {"weer in code", [&] { keuzes[1]->setChecked(true); }, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.keuze);
        g.kiezen();
        QRadioButton* gekozen = keuzes[g.gekozen];
        ASSERT_TRUE(gekozen->isChecked());
        // The round lists follow the choice the user made; a choice in code leaves them as they are.
        QWidget* achter = dlg->cmbEersteSpeelronde->isEnabled() ? static_cast<QWidget*>(dlg->cmbEersteSpeelronde)
                                                                : dlg->cmdVoorbeeld;
        EXPECT_EQ(naam(NaTab(dlg->cmdSluiten)), naam(gekozen));
        EXPECT_EQ(naam(NaTab(gekozen)), naam(achter));
        EXPECT_EQ(naam(NaTab(achter, Qt::ShiftModifier)), naam(gekozen));
    }
}

TEST_F(BaanschemaPaginaTest, AfdrukModusSchrijftEnOpentGeenPagina)
{
    RondeOpslaan(1, Op(2014, 9, 12), {"12"});
    auto dlg = Openen();
    const QPoint voorbeeld = dlg->cmdVoorbeeld->pos();
    // In print mode the upload button takes over the hidden preview button's position and gets new
    // text.
    dlg->AfdrukModusZetten();
    EXPECT_EQ(dlg->windowTitle(), "Baanschema afdrukken");
    EXPECT_FALSE(dlg->cmdVoorbeeld->isVisible());
    EXPECT_EQ(dlg->cmdUpload->text(), "Afdrukken");
    EXPECT_EQ(dlg->cmdUpload->pos(), voorbeeld);

    // Printing asks for the printer (cancelled here) and writes no page.
    QTest::mouseClick(dlg->cmdUpload, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(Pad()));
    EXPECT_TRUE(vanger.geopend.isEmpty());
    // The scripted dialogs record one printer request and no other dialog.
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].soort, GescripteDialogen::Soort::Printer);
    EXPECT_EQ(dialogen.berichten[0].titel, "Baanschema afdrukken");
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
}

TEST_F(BaanschemaPaginaTest, EenPaginaDieNietGeschrevenKanWordenWordtNietVerstuurd)
{
    RondeOpslaan(1, Op(2014, 9, 12), {"12"});
    // A folder in the place of the page: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(Pad()));

    auto dlg = Openen();
    // Both actions write the page first, so each fails once with the same message and neither
    // shows nor sends anything.
    for (QPushButton* knop : {dlg->cmdVoorbeeld, dlg->cmdUpload})
        QTest::mouseClick(knop, Qt::LeftButton);

    const auto meldingen = dialogen.Meldingen();
    ASSERT_EQ(meldingen.size(), 2);
    for (const auto& m : meldingen) {
        EXPECT_TRUE(m.tekst.startsWith("Het baanschema kon niet worden opgeslagen als torlbaanschema004.html: "))
            << m.tekst.toStdString();
        EXPECT_EQ(m.titel, "Fout");
    }
    EXPECT_TRUE(vanger.geopend.isEmpty());
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
}

// The upload sends the page this click wrote, over a real FTP server.
class BaanschemaUploadTest : public BaanschemaPaginaTest {
protected:
    // The server is checked before the base setup, so a missing FTP server stops the test before
    // any data exists; its web folder receives the upload.
    void SetUp() override
    {
        ASSERT_TRUE(server.Draait()) << server.Fout().toStdString();
        QDir().mkpath(server.Pad("web"));
        BaanschemaPaginaTest::SetUp();
    }

    // Setup rows that point the program at this server.
    QList<QPair<QString, QString>> SetupRijen() const override
    {
        return FtpSetupRijen(server, "3");
    }

    FtpServer server{"torl", "geheim"};
};

TEST_F(BaanschemaUploadTest, UploadVerstuurtDeZojuistGeschrevenPagina)
{
    RondeOpslaan(1, Op(2014, 9, 12), {"12"});
    RondeOpslaan(2, Op(2014, 9, 19), {"12"});
    {
        QFile oud(Pad());
        // A stale page on disk, to show the upload sends the page rewritten by this click.
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("eerder");
    }
    Upload upload;
    // Set up before the click; afterwards upload holds the sent file's name and the log.
    UploadAfwachten(dialogen, upload);

    auto dlg = Openen();
    // From round 2 with an empty last round: up to the end, here round 2 only.
    Kiezen(*dlg, "002", "");
    QTest::mouseClick(dlg->cmdUpload, Qt::LeftButton);

    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmUploadHTML"});
    EXPECT_EQ(upload.naam, "torlbaanschema004.html");
    EXPECT_TRUE(upload.log.contains("OK")) << upload.log.toStdString();
    const QByteArray verstuurd = Lezen(server.Pad("web/torlbaanschema004.html"));
    // The sent bytes equal the local file, which the click rewrote over "eerder".
    EXPECT_EQ(verstuurd, Lezen(Pad()));
    EXPECT_EQ(Rondes(verstuurd), QList<int>{2});
    // Uploading does not also open the page for viewing.
    EXPECT_TRUE(vanger.geopend.isEmpty());
}
