#include "schedule/SchemaOmgeving.h"

#include "lanes/Balie.h"
#include "lanes/DatabaseInhoud.h"

#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "lanes/BaanBericht.h"
#include "lanes/VantryLink.h"
#include "platform/Grid.h"
#include "schedule/frmBaanSchemas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

const QString Lokaal = QStringLiteral("127.0.0.1");
// Sent after every case: what reaches the front desk before it is what the case sent.
const QByteArray Sluitstuk = "{einde}";
const QStringList LeagueBestanden{"04BMLNUP.FIL", "04BMMEMS.FIL", "04TORL.KDV"};

const QString TeLang = "De waarde 123456 in het veld SpelerNummer2 van tabel Teams is ongeldig.";

std::map<QString, QByteArray> Bestanden(const QString& pad)
{
    std::map<QString, QByteArray> inhoud;
    const QDir map(pad);
    for (const QString& naam : map.entryList(QDir::Files | QDir::Hidden)) {
        QFile bestand(map.filePath(naam));
        inhoud[naam] = bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("(onleesbaar)");
    }
    return inhoud;
}

std::string Tekst(const std::map<QString, QByteArray>& bestanden)
{
    std::string tekst;
    for (const auto& [naam, inhoud] : bestanden)
        tekst += "  " + naam.toStdString() + ": " + inhoud.toStdString() + "\n";
    return tekst;
}

}  // namespace

class LidNummerNaarDeBanenTest;

struct LidNummerGeval {
    const char* naam;
    void (LidNummerNaarDeBanenTest::*actie)();
    QString melding;
    QString titel;
    Dialogen::Icoon icoon;
    QList<int> verzondenTeams;  // the teams whose line-up reaches the front desk, on their lane of round 1
};

// Member 123456 stands in roster slot 2 of team 12, as another program stored him; team 7 is
// sound. Round 1 has team 12 on lane 1 and team 7 on lane 2. The front desk is a loopback peer;
// the DataMap folder holds the league files of an earlier round.
class LidNummerNaarDeBanenTest : public SchemaOmgeving, public ::testing::WithParamInterface<LidNummerGeval> {
public:
    void SetUp() override
    {
        SchemaOmgeving::SetUp();
        Mod1::AantalBanen = 8;
        LeagueToevoegen(4, "Woensdag");
        SpelerToevoegen(101, "Anna", "de Vries");
        SpelerToevoegen(123456, "Zeno", "Zescijfer");
        SpelerToevoegen(102, "Bert", "Jansen");
        TeamToevoegen(12, "De Ballen", {101, 123456});
        TeamToevoegen(7, "De Pinnen", {102});
        HandicapOpslaan(123456, 0, 12);
        RondeOpslaan(1, Op(2012, 9, 12), {"12", "7"});

        const QDir map(datamap.path());
        for (const QString& naam : LeagueBestanden) {
            QFile bestand(map.filePath(naam));
            ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
            bestand.write("oud " + naam.toLatin1());
        }
        Mod1::DataMapOpslaan(map.path());

        ASSERT_TRUE(server.listen(QHostAddress(Lokaal), 0));
        oudePoort = VantryLink::VantryPoort;
        VantryLink::VantryPoort = server.serverPort();
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
        Verbinden();
        ASSERT_TRUE(balie);
    }

    void TearDown() override
    {
        VantryLink::VantryPoort = oudePoort;
        SchemaOmgeving::TearDown();
    }

    // The cases, each up to the user's last step; Vastleggen just before it.

    void PelkoRonde()
    {
        frmBaanSchemas* s = Schema("Pelko");
        KlikOpCel(s, 1, 0);
        Vastleggen();
        QTest::mouseClick(s->cmdUpload, Qt::LeftButton);
    }

    void TeamNaarBaan()
    {
        frmBaanSchemas* s = Schema("Geen");
        KlikOpCel(s, 1, 3);
        QTest::mouseClick(s->Grid1->viewport(), Qt::RightButton, {}, CelMidden(s, 1, 3));
        ASSERT_TRUE(s->mnuOpties->isVisible());
        dialogen.Invoeren({"3"});
        Vastleggen();
        s->mnuUploadTeam->trigger();
        s->mnuOpties->close();
    }

    void QubicaBestanden()
    {
        frmBaanSchemas* s = Schema("Qubica");
        KlikOpCel(s, 1, 0);
        Vastleggen();
        QTest::mouseClick(s->cmdUpload, Qt::LeftButton);
    }

    // The roster cannot be read whole, so the screen names the slot as it opens; an edit of the
    // team's name, then "Opslaan": the same message, the edit stays and nothing is stored.
    void TeamSchermOpslaan()
    {
        frmTeams* scherm = TeamScherm();
        scherm->txtTeamNaam->setFocus();
        QTest::keyClick(scherm->txtTeamNaam, Qt::Key_End);
        QTest::keyClicks(scherm->txtTeamNaam, " Nieuw");
        ASSERT_TRUE(scherm->cmdOpslaan->isEnabled());
        Vastleggen();
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
        EXPECT_TRUE(scherm->DataGewijzigd());
        EXPECT_EQ(scherm->txtTeamNaam->text(), "De Ballen Nieuw");
    }

    // The member screen stepped to its last member: the message and no number in the box, so his
    // rounds cannot be asked for under a cut number.
    void SpelerSchermLaatste()
    {
        auto* spelers = Openen<frmSpelers>("frmSpelers");
        Vastleggen();
        QTest::mouseClick(spelers->cmdLaatste, Qt::LeftButton);
        EXPECT_EQ(spelers->txtSpelerNummer->text(), "");
    }

    void Vastleggen()
    {
        tabellenVoor = DatabaseInhoud();
        bestandenVoor = Bestanden(datamap.path());
        meldingenVoor = dialogen.Meldingen().size();
        vastgelegd = true;
    }

    // The frames that reached the front desk before the closing one sent after them.
    QList<QByteArray> Ontvangen()
    {
        VantryLink::Huidig()->BerichtVersturen(QString::fromLatin1(Sluitstuk));
        QByteArray ontvangen;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                ontvangen += balie->readAll();
                return ontvangen.endsWith(Sluitstuk);
            },
            5000));
        ontvangen.chop(Sluitstuk.size());
        QList<QByteArray> frames;
        for (const QByteArray& deel : ontvangen.split('}')) {
            if (!deel.isEmpty())
                frames.append(deel + '}');
        }
        return frames;
    }

    std::vector<std::string> tabellenVoor;
    std::map<QString, QByteArray> bestandenVoor;
    bool vastgelegd = false;
    qsizetype meldingenVoor = 0;
    QTemporaryDir datamap;

private:
    frmBaanSchemas* Schema(const QString& scoreSysteem)
    {
        Mod1::ScoreSysteemOpslaan(scoreSysteem);
        return Openen<frmBaanSchemas>("frmBaanSchemas");
    }

    frmTeams* TeamScherm()
    {
        auto* scherm = Openen<frmTeams>("frmTeams");
        scherm->txtTeamNummer->setText("12");
        scherm->SchermBijwerken();
        EXPECT_EQ(dialogen.Teksten(), QStringList{TeLang});
        EXPECT_EQ(scherm->Grid1->Rows(), 2);  // the roster up to the slot it could not read
        return scherm;
    }

    // Connects the main window's link and keeps the front desk's end of it.
    void Verbinden()
    {
        VantryLink* link = VantryLink::Huidig();
        if (!link)
            return;
        link->Verbinden(Lokaal);
        if (!balie)
            balie = BalieAannemen(server, *link);
    }

    QTcpServer server;
    QTcpSocket* balie = nullptr;
    quint16 oudePoort = 0;
};

// A roster number that five digits cannot hold never reaches the lanes cut to another member's
// number: the line-up message, the league files and the team screen's save stop with a message
// naming it; nothing is sent, written or stored. Another team's line-up in the same round goes.
TEST_P(LidNummerNaarDeBanenTest, ZesCijfersGaanNietAfgekaptNaarDeBanen)
{
    const LidNummerGeval& geval = GetParam();
    (this->*geval.actie)();
    ASSERT_TRUE(vastgelegd);

    const auto meldingen = dialogen.Meldingen().mid(meldingenVoor);
    ASSERT_EQ(meldingen.size(), 1) << dialogen.Teksten().join("\n").toStdString();
    EXPECT_EQ(meldingen[0].tekst.toStdString(), geval.melding.toStdString());
    EXPECT_EQ(meldingen[0].titel.toStdString(), geval.titel.toStdString());
    EXPECT_EQ(meldingen[0].icoon, geval.icoon);

    QList<QByteArray> verwacht;
    for (const int team : geval.verzondenTeams) {
        const int baan = team == 12 ? 1 : 2;
        verwacht.append(BaanBericht::Frame(*BaanBericht::Opbouwen(team, baan, 1), baan));
    }
    EXPECT_EQ(Ontvangen(), verwacht);

    const auto bestanden = Bestanden(datamap.path());
    EXPECT_EQ(bestanden, bestandenVoor) << "voor:\n" << Tekst(bestandenVoor) << "na:\n" << Tekst(bestanden);
    const auto tabellen = DatabaseInhoud();
    EXPECT_EQ(tabellen, tabellenVoor) << "voor:\n" << Regels(tabellenVoor) << "na:\n" << Regels(tabellen);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, LidNummerNaarDeBanenTest,
    ::testing::Values(
        LidNummerGeval{"PelkoRonde", &LidNummerNaarDeBanenTest::PelkoRonde, TeLang, "Fout", Dialogen::Icoon::Kritiek,
                       {7}},
        LidNummerGeval{"TeamNaarBaan", &LidNummerNaarDeBanenTest::TeamNaarBaan, TeLang, "Fout",
                       Dialogen::Icoon::Kritiek, {}},
        LidNummerGeval{"QubicaBestanden", &LidNummerNaarDeBanenTest::QubicaBestanden, TeLang, "Fout",
                       Dialogen::Icoon::Kritiek, {}},
        LidNummerGeval{"TeamSchermOpslaan", &LidNummerNaarDeBanenTest::TeamSchermOpslaan, TeLang, "Fout",
                       Dialogen::Icoon::Kritiek, {}},
        LidNummerGeval{"SpelerSchermLaatste", &LidNummerNaarDeBanenTest::SpelerSchermLaatste,
                       "De waarde 123456 in het veld SpelerNummer van tabel Spelers is ongeldig.", "Fout",
                       Dialogen::Icoon::Kritiek, {}}),
    [](const ::testing::TestParamInfo<LidNummerGeval>& info) { return std::string(info.param.naam); });
