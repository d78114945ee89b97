#include "FtpServer.h"
#include "TestOmgeving.h"
#include "UrlVanger.h"
#include "shell/FtpOverdracht.h"
#include "shell/frmFtpLogin.h"
#include "shell/frmUploadHTML.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

const QString Gebruiker = "torl";
const QString Wachtwoord = "Geheim-w8woord";
const QString Naam = "torlstandenlijst001.html";
// Bytes that a text-mode transfer or a wrong encoding would change.
const QByteArray Inhoud = QByteArray("<html>\r\nRe\xEBl & \xFF\n") + QByteArray(1, '\0') + "einde\r\n";

QString Tekst(const frmUploadHTML& dlg)
{
    return dlg.Text1->toPlainText();
}

bool Past(const QString& tekst, const QString& patroon)
{
    return QRegularExpression(patroon).match(tekst).hasMatch();
}

// The opening line with its dots, as a pattern.
QString Begin(const QString& naam)
{
    return "^Bestand " + QRegularExpression::escape(naam) + " uploaden\\.+";
}

}  // namespace

// A running FTP server; the setup store holds no FTP rows unless a test says so, so the
// values a test puts in Mod1 are the ones used.
class FtpTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Draait()) << server.Fout().toStdString();
        QDir().mkpath(server.Pad("standen"));
        TestOmgeving::SetUp();
    }

    QList<QPair<QString, QString>> SetupRijen() const override { return {{"Naam", ""}, {"AantalBanen", "12"}}; }

    void ServerWaarden(const QString& wachtwoord = Wachtwoord)
    {
        Mod1::FtpUrl = server.Adres();
        Mod1::FtpMap = "standen";
        Mod1::FtpGebruikersnaam = Gebruiker;
        Mod1::FtpWachtwoord = wachtwoord;
    }

    void LokaalBestand(const QString& naam = Naam)
    {
        QFile bestand(Mod1::DataPad(naam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(Inhoud);
    }

    // Opens the dialog as a caller does and lets it run until the transfer has ended.
    void Uploaden(frmUploadHTML& dlg, const QString& naam = Naam)
    {
        dlg.BestandsNaam = naam;
        dialogen.BijDialoog([](QDialog& d) {
            auto& upload = static_cast<frmUploadHTML&>(d);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !upload.Timer1->isActive() && !upload.tmrWachten->isActive(); }, 20000));
            return int(QDialog::Accepted);
        });
        dlg.Tonen();
    }

    QStringList OpDeServer() const { return QDir(server.Pad("standen")).entryList(QDir::Files); }

    FtpServer server{Gebruiker, Wachtwoord};
};

// The server's values come from the setup store.
class FtpMetSetupTest : public FtpTest {
protected:
    QList<QPair<QString, QString>> SetupRijen() const override
    {
        return {{"WWWmap", "http://www.example.nl/uitslagen"},
                {"FTPurl", server.Adres()},
                {"FTPmap", "standen"},
                {"FTPgebruikersnaam", Gebruiker},
                {"FTPwachtwoord", Wachtwoord}};
    }
};

TEST_F(FtpMetSetupTest, BestandKomtOngeschondenAan)
{
    Mod1::FtpUrl = "ftp.elders.nl";
    LokaalBestand();

    frmUploadHTML dlg;
    Uploaden(dlg);

    QFile aangekomen(server.Pad("standen/" + Naam));
    ASSERT_TRUE(aangekomen.open(QIODevice::ReadOnly));
    EXPECT_EQ(aangekomen.readAll(), Inhoud);
    EXPECT_TRUE(Past(Tekst(dlg), Begin(Naam) + "\nOK\\.*\nVerbinding beëindigd\\.$")) << Tekst(dlg).toStdString();
    EXPECT_FALSE(Tekst(dlg).contains(Wachtwoord));
    EXPECT_TRUE(dlg.cmdBestandBekijken->isEnabled());
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmUploadHTML"});
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_FALSE(dlg.Inet1.StillExecuting());

    UrlVanger vanger;
    dlg.cmdBestandBekijken_Click();
    EXPECT_EQ(vanger.geopend, QList<QUrl>{QUrl("http://www.example.nl/uitslagen/" + Naam)});
}

TEST_F(FtpTest, LoginVraagtDeWaardenEnDieGeldenVoorDeVolgendeUpload)
{
    LokaalBestand();
    LokaalBestand("torlbaanschema001.html");
    dialogen.BijDialoog([this](QDialog& d) {
        auto& login = static_cast<frmFtpLogin&>(d);
        EXPECT_EQ(login.txtFtpWachtwoord->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(login.txtFTPurl->text().isEmpty());
        login.txtFTPurl->setText(server.Adres());
        login.txtFTPmap->setText("standen");
        login.txtFtpGebruikersNaam->setText(Gebruiker);
        login.txtFtpWachtwoord->setText(Wachtwoord);
        login.cmdOK_Click();
        return login.result();
    });
    frmUploadHTML eerste;
    Uploaden(eerste);
    frmUploadHTML tweede;
    Uploaden(tweede, "torlbaanschema001.html");

    EXPECT_EQ(dialogen.dialoogNamen, (QStringList{"frmFtpLogin", "frmUploadHTML", "frmUploadHTML"}));
    for (const frmUploadHTML* dlg : {&eerste, &tweede}) {
        EXPECT_TRUE(Past(Tekst(*dlg), "\nOK\\.*\nVerbinding beëindigd\\.$")) << Tekst(*dlg).toStdString();
        EXPECT_FALSE(Tekst(*dlg).contains(Wachtwoord));
    }
    EXPECT_EQ(OpDeServer(), (QStringList{"torlbaanschema001.html", Naam}));

    // Without a web address the file name alone is opened.
    UrlVanger vanger;
    tweede.cmdBestandBekijken_Click();
    EXPECT_EQ(vanger.geopend, QList<QUrl>{QUrl::fromLocalFile("/torlbaanschema001.html")});
}

// The failure in Dutch, with the server's own refusal in brackets where it gave one and nothing
// of the FTP library's English texts.
TEST_F(FtpTest, FoutBijDeServerGeeftZijnAntwoordEnGeenOK)
{
    const QString MapGeweigerd = "\n9:De FTP server weigert de toegang tot de map \"%1\": maak die map aan op de "
                                 "server, of stel met torl-instellen een andere FTPmap in\\. \\(550 [^\n()]+\\)";
    const struct {
        const char* geval;
        QString url;
        QString map;
        QString wachtwoord;
        QString regel;  // pattern of the line of the failure
    } gevallen[] = {
        {"fout wachtwoord", "", "standen", "fout-wachtwoord",
         "\n67:De FTP server weigert de gebruikersnaam of het wachtwoord\\. \\(530 [^\n()]+\\)"},
        {"server luistert niet", QStringLiteral("127.0.0.1:%1").arg(VrijePoort()), "standen", Wachtwoord,
         "\n7:Er is geen verbinding met de FTP server mogelijk\\."},
        {"map ontbreekt", "", "standen/nieuw/", Wachtwoord, MapGeweigerd.arg("/standen/nieuw")},
        {"map is een bestand", "", "bestand", Wachtwoord, MapGeweigerd.arg("/bestand")},
    };
    LokaalBestand();
    QFile(server.Pad("bestand")).open(QIODevice::WriteOnly);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        ServerWaarden(g.wachtwoord);
        if (!g.url.isEmpty())
            Mod1::FtpUrl = g.url;
        Mod1::FtpMap = g.map;
        frmUploadHTML dlg;
        Uploaden(dlg);
        EXPECT_TRUE(Past(Tekst(dlg), Begin(Naam) + g.regel + "\\.*\nVerbinding beëindigd\\.$"))
            << Tekst(dlg).toStdString();
        EXPECT_FALSE(Tekst(dlg).contains("\nOK"));
        EXPECT_FALSE(Tekst(dlg).contains(Wachtwoord));
        EXPECT_FALSE(Tekst(dlg).contains("fout-wachtwoord"));
        EXPECT_FALSE(dlg.cmdBestandBekijken->isEnabled());
    }
    EXPECT_TRUE(OpDeServer().isEmpty());
}

TEST_F(FtpTest, GeweigerdVoordatErIetsVerstuurdWordt)
{
    const struct {
        const char* geval;
        QString url;
        QString map;
        bool bestand;
        QString omschrijving;
    } gevallen[] = {
        {"bestand ontbreekt", "", "standen", false,
         "Het bestand \"" + QDir::toNativeSeparators(Mod1::DataPad(Naam)) + "\" bestaat niet."},
        {"map omhoog", "", "standen/../..", true,
         "De FTP map wordt geweigerd: een map op de server mag geen \"..\", \"\\\" of stuurtekens bevatten."},
        {"backslash", "", "standen\\sub", true,
         "De FTP map wordt geweigerd: een map op de server mag geen \"..\", \"\\\" of stuurtekens bevatten."},
        {"stuurteken", "", "standen\r\nDELE x", true,
         "De FTP map wordt geweigerd: een map op de server mag geen \"..\", \"\\\" of stuurtekens bevatten."},
        {"wachtwoord in url", "ftp://torl:" + Wachtwoord + "@" + server.Adres(), "standen", true,
         "De FTP url mag geen gebruikersnaam of wachtwoord bevatten; die worden apart ingevuld."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        QFile::remove(Mod1::DataPad(Naam));
        if (g.bestand)
            LokaalBestand();
        ServerWaarden();
        if (!g.url.isEmpty())
            Mod1::FtpUrl = g.url;
        Mod1::FtpMap = g.map;
        frmUploadHTML dlg;
        Uploaden(dlg);
        EXPECT_TRUE(Past(Tekst(dlg), Begin(Naam) + "\n" + QRegularExpression::escape(g.omschrijving) +
                                         "\nFout in FTP verbinding\nVerbinding beëindigd\\.$"))
            << Tekst(dlg).toStdString();
        EXPECT_FALSE(Tekst(dlg).contains(Wachtwoord));
        EXPECT_FALSE(dlg.cmdBestandBekijken->isEnabled());
    }
    EXPECT_TRUE(OpDeServer().isEmpty());
    EXPECT_EQ(QDir(server.Pad("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"standen"});
}

TEST_F(FtpTest, SluitenOfAnnulerenTijdensDeOverdrachtBeeindigtDeVerbinding)
{
    // A server that accepts the connection and never answers keeps the transfer running.
    const struct {
        const char* geval;
        void (frmUploadHTML::*knop)();
        QString slot;  // what the button adds to the text
    } gevallen[] = {
        {"Sluiten", &frmUploadHTML::cmdSluiten_Click, ""},
        {"Annuleren", &frmUploadHTML::cmdAnnuleren_Click, "\nUpload geannuleerd door gebruiker.\nVerbinding beëindigd."},
    };
    LokaalBestand();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        QTcpServer stil;
        ASSERT_TRUE(stil.listen(QHostAddress::LocalHost));
        ServerWaarden();
        Mod1::FtpUrl = QStringLiteral("127.0.0.1:%1").arg(stil.serverPort());
        frmUploadHTML dlg;
        dlg.BestandsNaam = Naam;
        dlg.Form_Load();
        dlg.Timer1_Timer();
        dlg.tmrWachten_Timer();
        ASSERT_TRUE(stil.waitForNewConnection(10000));
        QTcpSocket* verbinding = stil.nextPendingConnection();
        dlg.Timer1_Timer();
        dlg.tmrWachten_Timer();
        ASSERT_TRUE(dlg.Inet1.StillExecuting());

        const QString voor = Tekst(dlg);
        (dlg.*g.knop)();
        EXPECT_FALSE(dlg.Inet1.StillExecuting());
        EXPECT_FALSE(dlg.tmrWachten->isActive());
        EXPECT_FALSE(dlg.Timer1->isActive());
        EXPECT_TRUE(verbinding->state() == QAbstractSocket::UnconnectedState || verbinding->waitForDisconnected(10000));
        EXPECT_EQ(Tekst(dlg), voor + g.slot);
        EXPECT_FALSE(stil.waitForNewConnection(0)) << "a second transfer was started";
    }
}

TEST(FtpAdresTest, AdresUitSegmenten)
{
    const struct {
        QString url;
        QString map;
        QString naam;
        QString adres;
    } gevallen[] = {
        {"127.0.0.1:2121", "standen", "a.html", "ftp://127.0.0.1:2121/%2Fstanden/a.html"},
        {" ftp://ftp.example.nl/ ", "/www/standen/", "a b.html", "ftp://ftp.example.nl/%2Fwww/standen/a%20b.html"},
        {"ftps://ftp.example.nl:990", "", "a.html", "ftps://ftp.example.nl:990/%2Fa.html"},
        {"FTP://ftp.example.nl/negeer/dit", "seizoen 2024/\u00e9#?%", "t;x.txt",
         "ftp://ftp.example.nl/%2Fseizoen%202024/%C3%A9%23%3F%25/t%3Bx.txt"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(FtpOverdracht::Adres(g.url, g.map, g.naam), g.adres) << g.url.toStdString();
}

TEST(FtpAdresTest, Geweigerd)
{
    const QString MapFout =
        "De FTP map wordt geweigerd: een map op de server mag geen \"..\", \"\\\" of stuurtekens bevatten.";
    const struct {
        QString url;
        QString map;
        QString melding;
    } gevallen[] = {
        {"", "standen", "Er is geen FTP url opgegeven."},
        {"http://www.example.nl", "standen", "De FTP url moet het adres van een FTP server zijn."},
        {"ftp://jan:geheim@ftp.example.nl", "standen",
         "De FTP url mag geen gebruikersnaam of wachtwoord bevatten; die worden apart ingevuld."},
        {"ftp://", "standen", "De FTP url is ongeldig."},
        {"ftp.example.nl", "..", MapFout},
        {"ftp.example.nl", "a/../../etc", MapFout},
        {"ftp.example.nl", "a\\b", MapFout},
        {"ftp.example.nl", "a\tb", MapFout},
        {"ftp.example.nl", QString("a") + QChar(0x7f), MapFout},
        {"ftp.example.nl", "a\nSITE CHMOD 777 x", MapFout},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.url.toStdString() + " " + g.map.toStdString());
        try {
            FtpOverdracht::Adres(g.url, g.map, "a.html");
            ADD_FAILURE() << "niet geweigerd";
        } catch (const FtpFout& fout) {
            EXPECT_EQ(fout.Tekst(), g.melding);
        }
    }
}

// A server that refuses every login and echoes the password back in its refusal, as the bytes
// the test gives.
TEST(FtpWachtwoordTest, GeenEnkeleSpellingVanHetWachtwoordInDeVoortgang)
{
    // "ß" has "SS" as its capitals: one letter, two in the other case.
    const QString wachtwoord = QString::fromUtf8("Mijn Geheim/1%\u00e9\u00df");
    const QString gecodeerd = QUrl::toPercentEncoding(wachtwoord);
    const QString cafe = QString::fromUtf8("Caf\u00e9 1");
    const QString cafeOntleed = QString::fromUtf8("Cafe\u0301 1");
    const struct {
        QString wachtwoord;
        QByteArray echo;
    } gevallen[] = {
        {wachtwoord, wachtwoord.toUtf8()},
        {wachtwoord, gecodeerd.toUtf8()},
        {wachtwoord, gecodeerd.toLower().toUtf8()},
        {wachtwoord, wachtwoord.toUpper().toUtf8()},
        {wachtwoord, wachtwoord.toCaseFolded().toUtf8()},
        {wachtwoord, "mIJN+gEHEIM%2f1%25%c3%a9sS"},
        // Composed or decomposed, in UTF-8 or Latin-1, whichever the password was typed in.
        {cafe, "Cafe\xCC\x81 1"},
        {cafe, "caf\xE9 1"},
        {cafe, "CAF\xC9+1"},
        {cafe, "Caf%e9%201"},
        {cafe, "Cafe%CC%81 1"},
        {cafeOntleed, "Caf\xC3\xA9 1"},
        {cafeOntleed, "CAF\xC9 1"},
    };
    QTemporaryDir map;
    QFile bestand(map.filePath("a.html"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("<html></html>");
    bestand.close();

    for (const auto& [wachtwoord, spelling] : gevallen) {
        SCOPED_TRACE(spelling.toStdString());
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* verbinding = server.nextPendingConnection();
            verbinding->write("220 klaar\r\n");
            QObject::connect(verbinding, &QTcpSocket::readyRead, verbinding, [verbinding, spelling] {
                while (verbinding->canReadLine()) {
                    const QByteArray regel = verbinding->readLine();
                    if (regel.startsWith("USER"))
                        verbinding->write("331 wachtwoord graag\r\n");
                    else if (regel.startsWith("PASS"))
                        verbinding->write("530 Onbekend wachtwoord: " + spelling + " !\r\n");
                    else
                        verbinding->write("500 ?\r\n");
                }
            });
        });
        FtpOverdracht ftp;
        ftp.URL = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
        ftp.UserName = "torl";
        ftp.Password = wachtwoord;
        ftp.Put(bestand.fileName(), "standen", "a.html");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                ftp.Verwerken(10);
                return !ftp.StillExecuting();
            },
            20000));
        EXPECT_TRUE(ftp.ResponseInfo().contains("530 Onbekend wachtwoord: **** !")) << ftp.ResponseInfo().toStdString();
        EXPECT_FALSE(ftp.ResponseInfo().contains(QString::fromUtf8(spelling), Qt::CaseInsensitive));
    }
    const struct {
        QString tekst;
        QString wachtwoord;
        QString gemaskeerd;
    } teksten[] = {
        {"geen wachtwoord hier", wachtwoord, "geen wachtwoord hier"},
        {"530 STRASSE of %53%53 of Stra%C3%9Fe", QString::fromUtf8("stra\u00dfe"), "530 **** of %53%53 of ****"},
        // The UTF-8 bytes of the password read as Latin-1, and one letter composed, one not.
        {QString::fromUtf8("530 Caf\u00c3\u00a9 1!"), cafe, "530 ****!"},
        {QString::fromUtf8("530 \u00e9e\u0301"), QString::fromUtf8("e\u0301\u00e9"), "530 ****"},
    };
    for (const auto& t : teksten)
        EXPECT_EQ(FtpOverdracht::Gemaskeerd(t.tekst, t.wachtwoord), t.gemaskeerd) << t.tekst.toStdString();
}

class FtpLoginTest : public TestOmgeving {
protected:
    QList<QPair<QString, QString>> SetupRijen() const override { return {{"AantalBanen", "12"}}; }
};

TEST_F(FtpLoginTest, AnnulerenEnSluitvakBrekenDeUploadAf)
{
    const struct {
        const char* geval;
        std::function<void(frmFtpLogin&)> verlaten;
    } gevallen[] = {
        {"Annuleren", [](frmFtpLogin& login) { login.cmdAnnuleren_Click(); }},
        {"sluitvak",
         [](frmFtpLogin& login) {
             login.show();
             login.close();
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Mod1::FtpUrl = "ftp.vorige.nl";
        Mod1::FtpMap.clear();
        Mod1::FtpGeannuleerd = false;
        dialogen.BijDialoog([&](QDialog& d) {
            auto& login = static_cast<frmFtpLogin&>(d);
            login.txtFTPurl->setText("ftp.getypt.nl");
            login.txtFTPmap->setText("getypt");
            g.verlaten(login);
            return login.result();
        });
        frmUploadHTML dlg;
        dlg.BestandsNaam = Naam;
        dlg.Form_Load();

        EXPECT_EQ(Tekst(dlg), "Bestand " + Naam + " uploaden.\nUpload geannuleerd door gebruiker.");
        EXPECT_TRUE(Mod1::FtpGeannuleerd);
        EXPECT_EQ(Mod1::FtpUrl, "ftp.vorige.nl");
        EXPECT_EQ(Mod1::FtpMap, "");
        EXPECT_FALSE(dlg.Timer1->isActive());
        EXPECT_FALSE(dlg.tmrWachten->isActive());
        EXPECT_FALSE(dlg.cmdBestandBekijken->isEnabled());
    }
}

// With no transfer waiting or running, Annuleren closes the dialog.
TEST_F(FtpLoginTest, AnnulerenZonderOverdrachtSluitDeDialoog)
{
    Mod1::FtpMap.clear();
    dialogen.BijDialoog([](QDialog& d) {
        static_cast<frmFtpLogin&>(d).cmdAnnuleren_Click();
        return d.result();
    });
    frmUploadHTML dlg;
    dlg.BestandsNaam = "pagina.html";
    dlg.Form_Load();
    dlg.show();
    ASSERT_FALSE(dlg.Timer1->isActive());
    QTest::mouseClick(dlg.cmdAnnuleren, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), int(QDialog::Rejected));
}

class FtpSetupTest : public TestOmgeving {
protected:
    QList<QPair<QString, QString>> SetupRijen() const override
    {
        return {{"WWWmap", "http://www.example.nl"}, {"FTPurl", "ftp.example.nl"}, {"FTPmap", "standen"},
                {"FTPgebruikersnaam", "jan"},        {"FTPwachtwoord", "opgeslagen"}};
    }
};

TEST_F(FtpSetupTest, LegeWaardeInDeSetup)
{
    const struct {
        QString sleutel;
        QString wwwMap;
        QString url;
        QString wachtwoord;
        bool login;
    } gevallen[] = {
        {"FTPwachtwoord", "http://www.example.nl", "ftp.example.nl", "getypt", false},
        {"FTPurl", "http://www.example.nl", "", "opgeslagen", true},
        {"WWWmap", "", "ftp.example.nl", "opgeslagen", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.sleutel.toStdString());
        {
            const QSqlDatabase db = Verbinding::Openen("schrijven", Mod1::DataPad("Setup.mdb"));
            for (const auto& [sleutel, waarde] : SetupRijen())
                Verbinding::Uitvoeren(db, "UPDATE Setup SET Waarde = ? WHERE Sleutel = ?", {waarde, sleutel});
            Verbinding::Uitvoeren(db, "UPDATE Setup SET Waarde = NULL WHERE Sleutel = ?", {g.sleutel});
        }
        Verbinding::Sluiten("schrijven");
        Mod1::FtpWachtwoord = "getypt";
        Mod1::FtpUrl = "ftp.getypt.nl";
        Mod1::WwwMap = "http://getypt.nl";
        dialogen.dialoogNamen.clear();
        if (g.login)
            dialogen.BijDialoog([](QDialog& d) {
                static_cast<frmFtpLogin&>(d).cmdAnnuleren_Click();
                return int(QDialog::Rejected);
            });

        frmUploadHTML dlg;
        dlg.BestandsNaam = Naam;
        dlg.Form_Load();
        EXPECT_EQ(Mod1::WwwMap, g.wwwMap);
        EXPECT_EQ(Mod1::FtpUrl, g.url);
        EXPECT_EQ(Mod1::FtpMap, "standen");
        EXPECT_EQ(Mod1::FtpWachtwoord, g.wachtwoord);
        EXPECT_EQ(dialogen.dialoogNamen.contains("frmFtpLogin"), g.login);
        EXPECT_EQ(dlg.Timer1->isActive(), !g.login);
    }
}

