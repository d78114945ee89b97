#include "TestOmgeving.h"
#include "lanes/Balie.h"
#include "lanes/VantryLink.h"
#include "platform/Dialogen.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Lokaal = QStringLiteral("127.0.0.1");
// Nothing listens there: the test peer listens on 127.0.0.1 only.
const QString Weigert = QStringLiteral("127.0.0.2");

// A front desk on loopback on a port of its own, and a link that reads its host from adres.
class VantryLinkTest : public ::testing::Test {
protected:
    // Port 0 lets the system choose a free port, and listening comes first so serverPort() is
    // known before it is written into the static port the link connects to.
    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress(Lokaal), 0));
        oudePoort = VantryLink::VantryPoort;
        VantryLink::VantryPoort = server.serverPort();
        Dialogen::Installeer(&dialogen);
        NieuweLink();
    }

    // The reverse of SetUp: the link goes before the dialogs are removed and the port is restored.
    void TearDown() override
    {
        link.reset();
        Dialogen::Installeer(nullptr);
        VantryLink::VantryPoort = oudePoort;
    }

    void NieuweLink()
    {
        link = std::make_unique<VantryLink>();
        // The lambda reads adres at each call, so a test that changes adres later is seen by the
        // next recovery.
        link->VantryAdresLezen = [this] { return adres; };
    }

    // Waits for the link to be connected and hands back the front desk's end of it; ends of
    // earlier, abandoned attempts are closed.
    QTcpSocket* Balie()
    {
        return BalieAannemen(server, *link);
    }

    QTcpSocket* Verbonden()
    {
        link->Verbinden(Lokaal);
        return Balie();
    }

    bool WachtOpToestand(int toestand)
    {
        // qWaitFor keeps the event loop running until the state matches or its default timeout
        // passes, and returns whether it matched.
        return QTest::qWaitFor([&] { return link->State() == toestand; });
    }

    void Tikken(int aantal)
    {
        // Calling the slot directly counts ticks exactly, with no wait for the 100 ms interval.
        for (int i = 0; i < aantal; ++i)
            link->tmrNetwerkHerstellen_Timer();
    }

    QList<GescripteDialogen::Bericht> Meldingen() const { return dialogen.Meldingen(); }

    QTcpServer server;
    std::unique_ptr<VantryLink> link;
    GescripteDialogen dialogen;
    QString adres = Lokaal;
    quint16 oudePoort = 0;
};

TEST_F(VantryLinkTest, StartZetDeTimerOpHonderdMilliseconden)
{
    EXPECT_FALSE(link->tmrNetwerkHerstellen.isActive());
    link->Start();
    EXPECT_TRUE(link->tmrNetwerkHerstellen.isActive());
    EXPECT_EQ(link->tmrNetwerkHerstellen.interval(), 100);
}

TEST_F(VantryLinkTest, ZonderVerbindingMeldingEnNietsVerstuurd)
{
    // The states checked are 0 before any connect, 6 right after Verbinden, 8 after the peer
    // closes and 9 after a refused connect; in each a send only raises this warning.
    auto nietVerstuurd = [&](int toestand) {
        SCOPED_TRACE(toestand);
        EXPECT_EQ(link->State(), toestand);
        const int voor = Meldingen().size();
        link->BerichtVersturen("{00001" + QString::number(toestand) + "}");
        ASSERT_EQ(Meldingen().size(), voor + 1);
        const auto melding = Meldingen().last();
        EXPECT_EQ(melding.tekst, "Geen verbinding met Vantry.");
        EXPECT_EQ(melding.icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_EQ(melding.titel, Dialogen::ProgrammaTitel());
    };

    nietVerstuurd(0);
    link->Verbinden(Lokaal);
    nietVerstuurd(6);

    QTcpSocket* balie = Balie();
    ASSERT_TRUE(balie);
    // What was refused earlier is neither kept nor sent late: only this arrives.
    link->BerichtVersturen("{00002}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return balie->bytesAvailable() >= 7; }));
    EXPECT_EQ(balie->readAll(), "{00002}");

    // The peer closing its end moves the link to 8 without any call on the link.
    balie->disconnectFromHost();
    ASSERT_TRUE(WachtOpToestand(8));
    nietVerstuurd(8);

    link->Verbinden(Weigert);
    ASSERT_TRUE(WachtOpToestand(9));
    nietVerstuurd(9);
}

TEST_F(VantryLinkTest, VerbondenVerstuurtDeTekstInWindows1252)
{
    QTcpSocket* balie = Verbonden();
    ASSERT_TRUE(balie);
    const QString bericht = QString::fromUtf8("{00001Jansen \u00e9\u20ac\u201c\u201d \u0142}");
    // In Windows-1252 é is E9, € is 80 and the curly quotes are 93 and 94; ł has no code there and
    // becomes ?.
    const QByteArray verwacht("{00001Jansen \xE9\x80\x93\x94 ?}");

    link->BerichtVersturen(bericht);
    // Two sends in a row must arrive back to back, nothing lost or added between them.
    link->BerichtVersturen(bericht);

    ASSERT_TRUE(QTest::qWaitFor([&] { return balie->bytesAvailable() >= 2 * verwacht.size(); }));
    EXPECT_EQ(balie->readAll(), verwacht + verwacht);
    EXPECT_TRUE(Meldingen().isEmpty());
    EXPECT_EQ(link->State(), 7);
}

// Every 51st tick the supervision acts on the state; the 50 ticks before and after do nothing.
// A link that connects or closes always changes the socket's state at once, so an empty
// spy proves that a tick did nothing.
TEST_F(VantryLinkTest, ToezichtHandeltElkeEenenvijftigsteTik)
{
    struct Geval {
        const char* naam;
        std::function<void()> opzet;
        int toestand;
        QString adresBijHerstel;  // what the setting holds when the supervision acts
        bool handelt;
    };
    const QList<Geval> gevallen = {
        {"gesloten: verbindt met het adres uit de instelling", [] {}, 0, Lokaal, true},
        {"bezig met verbinden: opnieuw begonnen", [this] { link->Verbinden(Lokaal); }, 6,
         Weigert, true},
        {"verbonden: met rust gelaten", [this] { ASSERT_TRUE(Verbonden()); }, 7, Lokaal, false},
        {"partner gesloten: opnieuw met het adres dat er al stond",
         [this] {
             QTcpSocket* balie = Verbonden();
             ASSERT_TRUE(balie);
             balie->disconnectFromHost();
             ASSERT_TRUE(WachtOpToestand(8));
         },
         8, Weigert, true},
        {"fout: opnieuw met het adres uit de instelling",
         [this] {
             link->Verbinden(Weigert);
             ASSERT_TRUE(WachtOpToestand(9));
         },
         9, Lokaal, true},
    };

    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A new link per case, so no socket state or ticks carry over from the case before.
        NieuweLink();
        adres = Lokaal;
        geval.opzet();
        adres = geval.adresBijHerstel;
        ASSERT_EQ(link->State(), geval.toestand);
        // Made after the setup, so the spy counts only state changes caused by the ticks.
        QSignalSpy toestanden(&link->Socket(), &QAbstractSocket::stateChanged);

        Tikken(50);
        EXPECT_EQ(toestanden.count(), 0);
        EXPECT_EQ(link->State(), geval.toestand);

        Tikken(1);
        if (!geval.handelt) {
            Tikken(50);
            EXPECT_EQ(toestanden.count(), 0);
            EXPECT_EQ(link->State(), geval.toestand);
            continue;
        }
        // After acting, 50 more ticks must add no state change, so the next action again needs a
        // full count of ticks.
        ASSERT_GT(toestanden.count(), 0);
        const int naHerstel = toestanden.count();
        Tikken(50);
        EXPECT_EQ(toestanden.count(), naHerstel);

        // Whichever host the recovery used, the link must end connected to the listening server.
        EXPECT_TRUE(WachtOpToestand(7));
        EXPECT_EQ(link->Socket().peerAddress(), QHostAddress(Lokaal));
        EXPECT_EQ(link->Socket().peerPort(), server.serverPort());
    }
    EXPECT_TRUE(Meldingen().isEmpty());
}

// Each arrival is read on its own; the codes it recognises are reported, all else is dropped.
TEST_F(VantryLinkTest, OntvangenFramesPerAankomst)
{
    struct Geval {
        const char* naam;
        QList<QByteArray> aankomsten;
        QStringList codes;
    };
    // A frame is {, a five-character code, optionally more body, then }; only 00001 and 00002 are
    // reported, and a partial frame at the end of an arrival is dropped, not joined with the next
    // arrival.
    const QList<Geval> gevallen = {
        {"twee frames in een aankomst", {"{00001}{00002}"}, {"00001", "00002"}},
        {"frames in twee aankomsten", {"{00002}", "{00001}"}, {"00002", "00001"}},
        {"lange body en onbekende code", {"{12345}{00002xyz}"}, {"00002"}},
        {"losse } vooraan gooit alles weg", {"}{00001}{00002}"}, {}},
        {"body van vier tekens gooit de rest weg", {"{00001}{0001}{00002}"}, {"00001"}},
        {"onvoltooid frame aan het eind", {"{00001}{0000"}, {"00001"}},
        {"frame over twee aankomsten", {"{000", "01}"}, {}},
        {"kop in de eerste, hele body in de tweede", {"{", "00002}"}, {}},
        {"geen accolades", {"00001"}, {}},
    };

    QTcpSocket* balie = Verbonden();
    ASSERT_TRUE(balie);
    // Shared by all cases: each write waits for one more readyRead on the link's socket before the
    // next write.
    QSignalSpy gelezen(&link->Socket(), &QIODevice::readyRead);
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A new spy per case, so codes from earlier cases are not counted.
        QSignalSpy ontvangen(link.get(), &VantryLink::BerichtOntvangen);
        for (const QByteArray& aankomst : geval.aankomsten) {
            const int voor = gelezen.count();
            balie->write(aankomst);
            ASSERT_TRUE(QTest::qWaitFor([&] { return gelezen.count() > voor; }));
        }
        QStringList codes;
        for (const auto& argumenten : ontvangen)
            codes.append(argumenten.at(0).toString());
        EXPECT_EQ(codes, geval.codes);
    }
    EXPECT_EQ(link->State(), 7);
    EXPECT_TRUE(Meldingen().isEmpty());
}

TEST_F(VantryLinkTest, VloedWordtInStukkenGelezenEnDeLinkBlijftBruikbaar)
{
    QTcpSocket* balie = Verbonden();
    ASSERT_TRUE(balie);
    QSignalSpy gelezen(&link->Socket(), &QIODevice::readyRead);
    QSignalSpy ontvangen(link.get(), &VantryLink::BerichtOntvangen);
    const QByteArray vloed(1024 * 1024, 'x');
    // 1 MiB of x without any braces, then ten frames.
    balie->write(vloed + QByteArray("{00002}").repeated(10));

    // The frames come last, so once one is reported the whole flood has been read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ontvangen.count() > 0; }, 20000));
    // More readyRead signals than 1 MiB divided by MaxAankomst shows the flood was taken in
    // several reads, not one.
    EXPECT_GT(gelezen.count(), vloed.size() / VantryLink::MaxAankomst);
    for (const auto& argumenten : ontvangen)
        EXPECT_EQ(argumenten.at(0).toString(), "00002");
    EXPECT_EQ(link->State(), 7);

    // After the flood the link still sends normally.
    link->BerichtVersturen("{00001}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return balie->bytesAvailable() >= 7; }));
    EXPECT_EQ(balie->readAll(), "{00001}");
}

// Without a host of its own, the supervision reads VantryAdres from the setup store.
class VantryLinkInstellingTest : public TestOmgeving {
protected:
    QList<QPair<QString, QString>> SetupRijen() const override
    {
        // The standard setup rows with only VantryAdres set to 127.0.0.1.
        auto rijen = Aanmaken::StandaardSetup();
        for (auto& [sleutel, waarde] : rijen) {
            if (sleutel == "VantryAdres")
                waarde = Lokaal;
        }
        return rijen;
    }
};

TEST_F(VantryLinkInstellingTest, HerstelLeestVantryAdres)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(Lokaal), 0));
    const quint16 oudePoort = VantryLink::VantryPoort;
    VantryLink::VantryPoort = server.serverPort();
    {
        VantryLink link;
        // No address reader is set here, so the 51st tick connects to the address from the setup
        // store.
        for (int i = 0; i < 51; ++i)
            link.tmrNetwerkHerstellen_Timer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return link.State() == 7 && server.hasPendingConnections(); }));
    }
    // The inner scope has already destroyed the link when the port is put back.
    VantryLink::VantryPoort = oudePoort;
}

}  // namespace
