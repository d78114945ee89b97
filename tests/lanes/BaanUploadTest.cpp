#include "schedule/SchemaOmgeving.h"

#include "lanes/AlleenLezenMap.h"
#include "lanes/Balie.h"

#include "lanes/BaanBericht.h"
#include "lanes/BaanUpload.h"
#include "lanes/QubicaLeagueBestanden.h"
#include "lanes/VantryLink.h"
#include "platform/Grid.h"
#include "schedule/frmBaanSchemas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Lokaal = QStringLiteral("127.0.0.1");

QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("(ontbreekt)");
}

// Notes, for every Yes/No question, whether the grid was drawing while it was asked.
class GridTijdensVraag : public GescripteDialogen {
public:
    Antwoord VraagJaNee(const QString& tekst, Icoon icoon, const QString& titel) override
    {
        tekenend.append(grid && grid->Redraw());
        return GescripteDialogen::VraagJaNee(tekst, icoon, titel);
    }
    Grid* grid = nullptr;
    QList<bool> tekenend;
};

}  // namespace

// The schedule of league 4 (4 players, 3 games) on 8 lanes: round 1 has team 12 on lane 1,
// team 7 on lane 2 and team 21 on lane 7; round 2 team 12 on lane 3. The front desk is a
// peer on a free loopback port.
class BaanUploadTest : public SchemaOmgeving {
protected:
    void SetUp() override
    {
        SchemaOmgeving::SetUp();
        Mod1::AantalBanen = 8;
        LeagueToevoegen(4, "Woensdag");
        TeamToevoegen(12, "De Ballen", {101, 102});
        TeamToevoegen(7, "De Pinnen");
        TeamToevoegen(21, "Strike Out");
        SpelerToevoegen(101, "Anna", "de Vries");
        SpelerToevoegen(102, "Bert", "Jansen");
        HandicapOpslaan(101, 0, 12);
        RondeOpslaan(1, Op(2012, 9, 12), {"12", "7", QVariant(), QVariant(), QVariant(), QVariant(), "21"});
        RondeOpslaan(2, Op(2012, 9, 19), {QVariant(), QVariant(), "12"});

        ASSERT_TRUE(server.listen(QHostAddress(Lokaal), 0));
        oudePoort = VantryLink::VantryPoort;
        VantryLink::VantryPoort = server.serverPort();
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }

    void TearDown() override
    {
        VantryLink::VantryPoort = oudePoort;
        SchemaOmgeving::TearDown();
    }

    frmBaanSchemas* Schema(const QString& scoreSysteem)
    {
        Mod1::ScoreSysteemOpslaan(scoreSysteem);
        return Openen<frmBaanSchemas>("frmBaanSchemas");
    }

    // Connects the main window's link and hands back the front desk's end of it.
    QTcpSocket* Verbinden()
    {
        VantryLink* link = VantryLink::Huidig();
        if (!link)
            return nullptr;
        link->Verbinden(Lokaal);
        return BalieAannemen(server, *link);
    }

    // The frames that arrive at the front desk, once aantal have come and nothing more follows.
    static QList<QByteArray> Frames(QTcpSocket* balie, int aantal)
    {
        QByteArray ontvangen;
        const auto binnen = [&] {
            ontvangen += balie->readAll();
            return ontvangen.count('}') >= aantal;
        };
        (void)QTest::qWaitFor(binnen, 10000);
        QTest::qWait(50);
        binnen();
        QList<QByteArray> frames;
        for (const QByteArray& deel : ontvangen.split('}')) {
            if (!deel.isEmpty())
                frames.append(deel + '}');
        }
        return frames;
    }

    // Nothing arrives at the front desk.
    static bool NietsOntvangen(QTcpSocket* balie)
    {
        QTest::qWait(300);
        return balie->bytesAvailable() == 0;
    }

    static QByteArray Verwacht(int team, int baan, int ronde)
    {
        return BaanBericht::Frame(*BaanBericht::Opbouwen(team, baan, ronde), baan);
    }

    // The handler left the grid drawing, the normal pointer and the same current cell.
    static void Hersteld(frmBaanSchemas* s, int rij, int kolom)
    {
        EXPECT_TRUE(s->Grid1->Redraw());
        EXPECT_FALSE(s->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(s->Grid1->Row(), rij);
        EXPECT_EQ(s->Grid1->Col(), kolom);
    }

    void Uitslag(int ronde, int team)
    {
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (4, 2012, ?, ?, 1)",
            {ronde, team});
    }

    QTcpServer server;
    quint16 oudePoort = 0;
    QTemporaryDir datamap;
};

// The round column: one frame per occupied lane, in lane order, each as the line-up message
// of its team, lane and round.
TEST_F(BaanUploadTest, PelkoRondeStuurtEenFramePerBezetteBaanInBaanvolgorde)
{
    frmBaanSchemas* s = Schema("Pelko");
    EXPECT_EQ(s->cmdUpload->text(), "Naar banen");
    QTcpSocket* balie = Verbinden();
    ASSERT_TRUE(balie);
    KlikOpCel(s, 1, 0);
    ASSERT_TRUE(s->cmdUpload->isEnabled());

    QTest::mouseClick(s->cmdUpload, Qt::LeftButton);

    const QList<QByteArray> frames = Frames(balie, 3);
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0], Verwacht(12, 1, 1));
    EXPECT_EQ(frames[1], Verwacht(7, 2, 1));
    EXPECT_EQ(frames[2], Verwacht(21, 7, 1));
    EXPECT_TRUE(frames[0].startsWith("{0000101" "00001" "       " "  12" "De Ballen"));
    EXPECT_TRUE(frames[1].startsWith("{0000201" "00002" "       " "   7" "De Pinnen"));
    EXPECT_TRUE(frames[2].startsWith("{0000104" "00001" "       " "  21" "Strike Out"));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    Hersteld(s, 1, 0);
}

// A lane cell sends that lane's team alone; stored results of the team are asked about first.
TEST_F(BaanUploadTest, PelkoEenBaanVraagtBijOpgeslagenUitslagenVanHetTeam)
{
    frmBaanSchemas* s = Schema("Pelko");
    QTcpSocket* balie = Verbinden();
    ASSERT_TRUE(balie);
    Uitslag(1, 7);
    KlikOpCel(s, 1, 4);
    GridTijdensVraag vragen;
    vragen.grid = s->Grid1;
    Dialogen::Installeer(&vragen);

    s->cmdUpload_Click();
    ASSERT_EQ(vragen.berichten.size(), 1);
    EXPECT_EQ(vragen.berichten[0].soort, GescripteDialogen::Soort::JaNee);
    EXPECT_EQ(vragen.berichten[0].tekst,
              "Er zijn al uitslagen voor team 7 aanwezig in speelronde 1. Wilt u dit team nogmaals laten spelen?");
    EXPECT_EQ(vragen.berichten[0].icoon, Dialogen::Icoon::Geen);
    EXPECT_EQ(vragen.berichten[0].titel, "Vraag");
    EXPECT_TRUE(NietsOntvangen(balie));
    Hersteld(s, 1, 4);

    vragen.Antwoorden({Dialogen::Antwoord::Ja});
    s->cmdUpload_Click();
    EXPECT_EQ(Frames(balie, 1), QList<QByteArray>{Verwacht(7, 2, 1)});
    Hersteld(s, 1, 4);
    // The grid draws while the question stands over it, and not while the lanes are handled.
    EXPECT_EQ(vragen.tekenend, (QList<bool>{true, true}));
    Dialogen::Installeer(&dialogen);
}

TEST_F(BaanUploadTest, PelkoRondeMetOpgeslagenUitslagenVraagtEenKeer)
{
    frmBaanSchemas* s = Schema("Pelko");
    QTcpSocket* balie = Verbinden();
    ASSERT_TRUE(balie);
    Uitslag(1, 21);
    Uitslag(1, 12);
    KlikOpCel(s, 1, 0);

    s->cmdUpload_Click();
    EXPECT_EQ(dialogen.Teksten(),
              QStringList{"Er zijn al uitslagen aanwezig in speelronde 1. Wilt u deze gehele ronde nogmaals spelen?"});
    EXPECT_TRUE(NietsOntvangen(balie));

    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    s->cmdUpload_Click();
    EXPECT_EQ(Frames(balie, 3).size(), 3);
    EXPECT_EQ(dialogen.berichten.size(), 2);
}

// An empty lane, the date column, a link that is down, a setting other than Pelko or Qubica.
TEST_F(BaanUploadTest, NietsTeVersturen)
{
    frmBaanSchemas* s = Schema("Pelko");
    QTcpSocket* balie = Verbinden();
    ASSERT_TRUE(balie);
    Uitslag(1, 12);
    KlikOpCel(s, 1, 5);
    s->cmdUpload_Click();
    KlikOpCel(s, 1, 1);
    s->cmdUpload_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_TRUE(NietsOntvangen(balie));

    for (const char* instelling : {"Geen", ""}) {
        Mod1::ScoreSysteemOpslaan(instelling);
        KlikOpCel(s, 1, 0);
        s->cmdUpload_Click();
        EXPECT_TRUE(dialogen.berichten.isEmpty());
        EXPECT_TRUE(NietsOntvangen(balie));
        Hersteld(s, 1, 0);
    }

    Mod1::ScoreSysteemOpslaan("Pelko");
    balie->abort();
    ASSERT_TRUE(QTest::qWaitFor([] { return VantryLink::Huidig()->State() != 7; }));
    s->cmdUpload_Click();
    EXPECT_EQ(Meldingen(), Teksten{"Geen verbinding met Vantry | Upload mislukt."});
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Waarschuwing);
}

// Qubica: the files of the whole round appear in the DataMap folder, whatever cell is selected.
TEST_F(BaanUploadTest, QubicaZetDeBestandenVanDeHeleRondeKlaar)
{
    Mod1::DataMapOpslaan(datamap.path());
    frmBaanSchemas* s = Schema("Qubica");
    EXPECT_EQ(s->cmdUpload->text(), "Naar Qubica");
    KlikOpCel(s, 1, 4);

    QTest::mouseClick(s->cmdUpload, Qt::LeftButton);

    EXPECT_EQ(Meldingen(), Teksten{"Bestanden voor speelronde 1 zijn klaargezet. | Bericht"});
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Informatie);
    const auto bestanden = QubicaLeagueBestanden::Opbouwen(
        1, {12, 7, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 21, std::nullopt});
    ASSERT_TRUE(bestanden);
    const QDir map(datamap.path());
    EXPECT_EQ(Inhoud(map.filePath("04BMLNUP.FIL")), bestanden->lineUp);
    EXPECT_EQ(Inhoud(map.filePath("04BMMEMS.FIL")), bestanden->leden);
    EXPECT_EQ(Inhoud(map.filePath("04TORL.KDV")), bestanden->conversie);
    EXPECT_EQ(bestanden->lineUp.count("\r\n"), 3);
    Hersteld(s, 1, 4);
}

// A DataMap folder that cannot be written: an error instead of the completion message, and the
// earlier files of the league as they were.
TEST_F(BaanUploadTest, QubicaInEenAlleenLezenMapLaatDeEerdereBestandenStaan)
{
    const QDir map(datamap.path());
    const QStringList namen{"04BMLNUP.FIL", "04BMMEMS.FIL", "04TORL.KDV"};
    for (const QString& naam : namen) {
        QFile bestand(map.filePath(naam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("oud " + naam.toLatin1());
    }
    Mod1::DataMapOpslaan(map.path());
    frmBaanSchemas* s = Schema("Qubica");
    KlikOpCel(s, 1, 0);
    {
        AlleenLezen slot(map.path());
        if (slot.Niet())
            GTEST_SKIP() << "de map blijft beschrijfbaar";
        QTest::mouseClick(s->cmdUpload, Qt::LeftButton);
    }

    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_TRUE(dialogen.berichten[0].tekst.startsWith("De bestanden voor speelronde 1 zijn niet klaargezet.\n" +
                                                       QDir::toNativeSeparators(map.filePath("04BMLNUP.FIL")) + ": "))
        << dialogen.berichten[0].tekst.toStdString();
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Kritiek);
    EXPECT_EQ(dialogen.berichten[0].titel, "Fout in upload");
    EXPECT_EQ(map.entryList(QDir::Files), namen);
    for (const QString& naam : namen)
        EXPECT_EQ(Inhoud(map.filePath(naam)), "oud " + naam.toLatin1());
    Hersteld(s, 1, 0);
}

TEST_F(BaanUploadTest, QubicaVraagtBijUitslagenEnMeldtMapEnLeague)
{
    const QDir map(datamap.path());
    frmBaanSchemas* s = Schema("Qubica");
    KlikOpCel(s, 1, 0);

    Mod1::DataMapOpslaan(map.filePath("weg"));
    s->cmdUpload_Click();
    EXPECT_EQ(Meldingen(), Teksten{"Map voor exportbestanden niet gevonden. Kontroleer de aangegeven map voor "
                                   "databestanden op het formulier 'Instellingen' | Fout in upload"});

    Mod1::DataMapOpslaan(map.path());
    Uitslag(1, 99);
    dialogen.berichten.clear();
    s->cmdUpload_Click();
    EXPECT_EQ(dialogen.Teksten(), QStringList{"Er zijn al uitslagen aanwezig in speelronde 1. Wilt u toch doorgaan met "
                                              "het klaarzetten van de bestanden voor deze speelronde?"});
    EXPECT_EQ(dialogen.berichten[0].titel, "Vraag");
    EXPECT_TRUE(map.isEmpty());

    Sql("DELETE FROM Leagues");
    dialogen.berichten.clear();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    s->cmdUpload_Click();
    EXPECT_EQ(Meldingen(), Teksten{"League niet gevonden. | Fout"});
    EXPECT_TRUE(map.isEmpty());
    Hersteld(s, 1, 0);
}

// "Team naar baan" on a lane cell: the team goes to the typed lane, whatever the cell's lane.
TEST_F(BaanUploadTest, TeamNaarBaanStuurtHetTeamNaarDeGetypteBaan)
{
    frmBaanSchemas* s = Schema("Geen");
    QTcpSocket* balie = Verbinden();
    ASSERT_TRUE(balie);
    KlikOpCel(s, 2, 5);
    QTest::mouseClick(s->Grid1->viewport(), Qt::RightButton, {}, CelMidden(s, 2, 5));
    ASSERT_TRUE(s->mnuOpties->isVisible());
    dialogen.Invoeren({"2,5"});
    s->mnuUploadTeam->trigger();
    s->mnuOpties->close();

    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].soort, GescripteDialogen::Soort::Invoer);
    EXPECT_EQ(dialogen.berichten[0].tekst, "Naar welke baan moet dit team?");
    EXPECT_EQ(dialogen.berichten[0].titel, "Baannummer");
    // 2,5 rounds to the even lane 2.
    EXPECT_EQ(Frames(balie, 1), QList<QByteArray>{Verwacht(12, 2, 2)});
    Hersteld(s, 2, 5);
}

TEST_F(BaanUploadTest, TeamNaarBaanWeigertOngeldigeInvoer)
{
    frmBaanSchemas* s = Schema("Pelko");
    QTcpSocket* balie = Verbinden();
    ASSERT_TRUE(balie);

    const struct {
        std::optional<QString> invoer;
        QStringList meldingen;
    } gevallen[] = {
        {"0", {"Ongeldig baannummer"}},   {"-3", {"Ongeldig baannummer"}},  {"0,4", {"Ongeldig baannummer"}},
        {"9", {"Ongeldig baannummer"}},   {"8,4", {"Ongeldig baannummer"}}, {"", {}},
        {"drie", {}},                     {std::nullopt, {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.invoer.value_or("(annuleren)").toStdString());
        KlikOpCel(s, 2, 5);
        dialogen.berichten.clear();
        dialogen.Invoeren({geval.invoer});
        s->mnuUploadTeam_Click();
        ASSERT_EQ(dialogen.berichten.size(), 1 + geval.meldingen.size());
        EXPECT_EQ(dialogen.berichten[0].soort, GescripteDialogen::Soort::Invoer);
        for (int i = 0; i < geval.meldingen.size(); ++i) {
            EXPECT_EQ(dialogen.berichten[i + 1].tekst, geval.meldingen[i]);
            EXPECT_EQ(dialogen.berichten[i + 1].icoon, Dialogen::Icoon::Geen);
            EXPECT_EQ(dialogen.berichten[i + 1].titel, Dialogen::ProgrammaTitel());
        }
        Hersteld(s, 2, 5);
    }

    // An empty lane cell has no team; the date column is no lane and asks nothing.
    dialogen.berichten.clear();
    KlikOpCel(s, 2, 4);
    s->mnuUploadTeam_Click();
    KlikOpCel(s, 2, 1);
    s->mnuUploadTeam_Click();
    EXPECT_EQ(Meldingen(), Teksten{"Geem geldig teamnummer. | " + Dialogen::ProgrammaTitel().toStdString()});
    EXPECT_TRUE(NietsOntvangen(balie));
}

// The round text must be a number; a lane without a lane code gets nothing, with a message.
TEST_F(BaanUploadTest, TeamNaarBaanZonderRondeOfNaarEenBaanZonderBaancode)
{
    Mod1::AantalBanen = 28;
    ASSERT_TRUE(Verbinden());
    dialogen.Invoeren({"3", "27"});
    BaanUpload::TeamNaarBaan(12, "Speelronde");
    BaanUpload::TeamNaarBaan(12, "1");
    EXPECT_EQ(dialogen.Teksten(), (QStringList{"Naar welke baan moet dit team?", "Ongeldige speelronde",
                                               "Naar welke baan moet dit team?",
                                               "Baan 27 heeft geen baancode in het bericht aan Vantry. Er is niets naar "
                                               "deze baan gestuurd."}));
}

// Lanes 27 and 28 of a round get one message each; the other lanes go out as usual.
TEST_F(BaanUploadTest, PelkoRondeMetTeamsOpDeBanen27En28)
{
    Mod1::AantalBanen = 28;
    Mod1::ScoreSysteemOpslaan("Pelko");
    QTcpSocket* balie = Verbinden();
    ASSERT_TRUE(balie);
    QList<std::optional<int>> teams(28);
    teams[0] = 12;
    teams[26] = 7;
    teams[27] = 21;

    BaanUpload::Uploaden("1", teams, 0, [](bool) {});

    EXPECT_EQ(Frames(balie, 1), QList<QByteArray>{Verwacht(12, 1, 1)});
    EXPECT_EQ(dialogen.Teksten(),
              (QStringList{"Baan 27 heeft geen baancode in het bericht aan Vantry. Er is niets naar deze baan gestuurd.",
                           "Baan 28 heeft geen baancode in het bericht aan Vantry. Er is niets naar deze baan gestuurd."}));
}
