#include "StandenOmgeving.h"
#include "lanes/DatabaseInhoud.h"

#include "core/LijstOpbouw.h"
#include "data/Veldwaarde.h"
#include "platform/SchermTekenvlak.h"
#include "platform/TekstBestand.h"
#include "standings/StandenPerRonde.h"
#include "standings/StandenlijstTekst.h"
#include "standings/frmStandenlijst.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray Lezen(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// The expected file, written by hand, beside this source file.
QByteArray Verwacht()
{
    const QString bron = qEnvironmentVariable("TORL_BRON") + "/tests/standings/StandenlijstTekst.txt";
    return Lezen(QFile::exists(bron) ? bron : QFINDTESTDATA("StandenlijstTekst.txt"));
}

class StandenlijstTekstTest : public StandenOmgeving {
protected:
    void SetUp() override
    {
        StandenOmgeving::SetUp();
        Seizoen();
        Sql("UPDATE Spelers SET Naam = 'Klaassen-van Oosterhout' WHERE SpelerNummer = 103");
        Sql("UPDATE Spelers SET VoorNaam = 'Renée' WHERE SpelerNummer = 201");
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum, B1, B2, B3, B4) "
            "VALUES (2012, 4, 2, '2012-10-05 19:30:00', '1', '2', '4', NULL)");
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
            "SpelerHcp1) VALUES (4, 2012, 1, 1, 1, 101, '150', 20)");
        // The blind game of 102 would be the highest; it never counts.
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
            "SpelerHcp1, SpelerNummer2, SpelerGame2, SpelerHcp2, SpelerNummer3, SpelerGame3, SpelerHcp3) "
            "VALUES (4, 2012, 2, 1, 1, 101, '190', 20, 201, '170', 38, 102, 'B280', 30)");
        hoofd->show();
        f = Openen<frmStandenlijst>("frmStandenlijst");
        f->txtKoptekst->setText("Welkom");
        f->txtVoettekst->setText("Voet");
        f->cmbSpeelrondes->setCurrentIndex(1);
        pad = map.filePath("stand.txt");
    }

    frmStandenlijst* f = nullptr;
    QString pad;
};

TEST_F(StandenlijstTekstTest, BestandGelijkAanHetVerwachteBestand)
{
    f->cmbSpeelrondes_Click();
    ASSERT_TRUE(f->TekstbestandMaken(pad));
    const QByteArray verwacht = Verwacht();
    ASSERT_FALSE(verwacht.isEmpty());
    EXPECT_EQ(Lezen(pad), verwacht);
    EXPECT_TRUE(Lezen(pad).contains("Ren\xe9" "e de Vries"));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(StandenlijstTekstTest, EenLegeHandicapBlijftLeeg)
{
    // Blanks of the field's width; the average with handicap is blank too.
    Sql("UPDATE SpelerTotalen SET BerekendeHandicap = NULL WHERE SpelerNummer = 102");
    ASSERT_TRUE(f->TekstbestandMaken(pad));
    QByteArray verwacht = Verwacht();
    ASSERT_EQ(verwacht.count("   30  170,00  200,00"), 1);
    verwacht.replace("   30  170,00  200,00", "       170,00        ");
    EXPECT_EQ(Lezen(pad), verwacht);
}

TEST_F(StandenlijstTekstTest, EenBaanZonderGeheelTeamnummerIsLeeg)
{
    // As the lane schedule reads a lane: a fraction, stored as text or as number, is no team.
    for (const QVariant& waarde : {QVariant("3,6"), QVariant(3.6), QVariant("4 ")}) {
        SCOPED_TRACE(waarde.toString().toStdString());
        Sql("UPDATE BaanSchemas SET B4 = ?", {waarde});
        ASSERT_TRUE(f->TekstbestandMaken(pad));
        EXPECT_EQ(Lezen(pad), Verwacht());
    }
}

TEST_F(StandenlijstTekstTest, EenLidnummerBuitenZijnVeldStoptDeLijst)
{
    // 2^32 + 5151 is never read as member 5151.
    SpelerToevoegen(5151, "Ander", "Lid");
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
        "SpelerHcp1) VALUES (4, 2012, 2, 2, 1, 4294972447, '300', 0)");
    ASSERT_EQ(TekstBestand::Schrijven(pad, "oud"), QString());
    EXPECT_FALSE(f->TekstbestandMaken(pad));
    EXPECT_EQ(Meldingen(), Teksten{"De waarde 4294972447 in het veld SpelerNummer1 van tabel Uitslagen is ongeldig. | Fout"});
    EXPECT_EQ(Lezen(pad), "oud");
}

// Team 65638 (65536 + 102) does not fit its 16-bit field: the screen, the text file and the
// printout refuse it, as the page does, instead of showing team 5638.
TEST_F(StandenlijstTekstTest, EenTeamnummerBuitenZijnVeldStoptDeLijst)
{
    TeamToevoegen(65638, "Te groot");
    TeamTotaal(65638, {2, 12, 2000, 4, 24, 4000, 9, 0, 0});
    const Teksten melding{"De waarde 65638 in het veld TeamNummer van tabel TeamTotalen is ongeldig. | Fout"};

    f->cmbSpeelrondes_Click();
    EXPECT_EQ(Meldingen(), melding);
    EXPECT_FALSE(f->EigenOpbouwActueel());

    dialogen.berichten.clear();
    ASSERT_EQ(TekstBestand::Schrijven(pad, "oud"), QString());
    EXPECT_FALSE(f->TekstbestandMaken(pad));
    EXPECT_EQ(Meldingen(), melding);
    EXPECT_EQ(Lezen(pad), "oud");

    dialogen.berichten.clear();
    const QString pdf = map.filePath("stand.pdf");
    dialogen.PdfBestanden({pdf});
    f->cmdAfdrukken_Click();
    EXPECT_EQ(Meldingen(), melding);
    EXPECT_FALSE(QFile::exists(pdf));
}

// A team number is 0 to 9999, the numbers the team screen stores and the lists show in four
// digits: team 0 is listed as 0000 like any other. One outside that range stops the screen, the
// text file, the printout, the page and the standings of one round, as one beyond its 16-bit field
// does, also where the field holds it (12345 would be listed as team 2345): nothing is drawn,
// written or printed, and the text build leaves the scratch tables as they were.
TEST_F(StandenlijstTekstTest, EenTeamnummerBuitenHetBereikStoptElkeUitvoer)
{
    const QString pagina = Mod1::DataPad("torlstandenlijst004.html");
    const QString pdf = map.filePath("stand.pdf");
    const auto teams = [this] {
        return Waarde("SELECT group_concat(TeamNummer, ' ') FROM StandenLijstTeams").toString().toStdString();
    };
    const auto melding = [this](int nummer, const char* tabel) {
        ASSERT_EQ(Meldingen(), Teksten{QString("De waarde %1 in het veld TeamNummer van tabel %2 is ongeldig. | Fout")
                                           .arg(QString::number(nummer), tabel)
                                           .toStdString()});
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Kritiek);
        dialogen.berichten.clear();
    };
    // Team 4 "Gelijk" carries the number; team 1 of the season is the lowest one, always listed.
    int vorige = 4;
    for (const int nummer : {9999, 0, -1, 10000, 12345, 32767, 65638}) {
        SCOPED_TRACE(nummer);
        Sql("UPDATE Teams SET TeamNummer = ? WHERE TeamNummer = ?", {nummer, vorige});
        Sql("UPDATE TeamTotalen SET TeamNummer = ? WHERE TeamNummer = ?", {nummer, vorige});
        vorige = nummer;
        const bool geldig = nummer >= 0 && nummer <= 9999;
        ASSERT_EQ(TekstBestand::Schrijven(pad, "oud"), QString());
        ASSERT_EQ(TekstBestand::Schrijven(pagina, "oud"), QString());
        QFile::remove(pdf);
        const std::string eerder = teams();
        dialogen.berichten.clear();

        f->optType_MouseDown(0);
        const bool getekend = !f->Picture1->Handelingen().empty();
        EXPECT_EQ(getekend, geldig);
        EXPECT_EQ(f->EigenOpbouwActueel(), geldig);
        if (!geldig)
            melding(nummer, "TeamTotalen");

        EXPECT_EQ(f->TekstbestandMaken(pad), geldig);
        EXPECT_EQ(Lezen(pad).contains(QString("  %1 Gelijk").arg(nummer, 4, 10, QChar('0')).toLatin1()), geldig);
        if (!geldig) {
            melding(nummer, "TeamTotalen");
            EXPECT_EQ(Lezen(pad).toStdString(), "oud");
        }

        dialogen.PdfBestanden({pdf});
        f->cmdAfdrukken_Click();
        EXPECT_EQ(QFile::exists(pdf), geldig);
        if (!geldig) {
            melding(nummer, "TeamTotalen");
            EXPECT_EQ(teams(), eerder);
        }

        // The page's own build copies the totals unchecked; its rows are read as the lists' are.
        f->HTMLbestandMaken();
        // The team's row: its number, then its name.
        const QRegularExpression rij(QString(">%1</font></div></td><td><[^>]*>Gelijk<").arg(nummer));
        EXPECT_EQ(rij.match(QString::fromLatin1(Lezen(pagina))).hasMatch(), geldig);
        if (!geldig) {
            melding(nummer, "StandenLijstTeams");
            EXPECT_TRUE(Lezen(pagina) == "oud");
        }
        EXPECT_TRUE(Meldingen().empty());

        // The standings of round 2 alone read their teams the same way.
        bool gestopt = false;
        try {
            StandenPerRonde::Opbouwen(4, 2012, 2);
        } catch (const OngeldigeWaarde&) {
            gestopt = true;
        }
        EXPECT_EQ(gestopt, !geldig);
    }
}

// What the lane lines and the round's highest games read: a team number of 0 to 9999 in Teams
// and TeamTotalen, a member number of 1 to 99999 in a result slot. Any other stored value stops
// the screen, the text file, the printout and the upload with the message naming it: nothing is
// drawn, written, printed or sent, and no table changes. Never is it shown as another team or
// member (4294967301 is no team 5).
TEST_F(StandenlijstTekstTest, EenOngeldigNummerBijDeBanenStoptElkeUitvoer)
{
    struct Lezer {
        const char* tabel;
        const char* veld;
        const char* opslaan;
    };
    // Team 5 "Wrap" with 99 points of round 2, without pins, so that only the lane line reads it;
    // a game of 299, the highest of the round.
    const Lezer lezers[] = {
        {"Teams", "TeamNummer",
         "INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) VALUES (4, 2012, ?, 'Wrap')"},
        {"TeamTotalen", "TeamNummer",
         "INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Punten, PinfallTotaal) "
         "VALUES (4, 2012, 2, ?, 99, 0)"},
        {"Uitslagen", "SpelerNummer1",
         "INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
         "SpelerHcp1) VALUES (4, 2012, 2, 4, 1, ?, '299', 0)"},
    };
    Sql("UPDATE BaanSchemas SET B4 = '5'");
    const QString upload = Mod1::DataPad("torlstandenlijst004.txt");
    const QString pdf = map.filePath("stand.pdf");
    f->cmbSpeelrondes_Click();
    ASSERT_EQ(Meldingen(), Teksten{});

    const QVariantList waarden{123456, qlonglong(2147483648), qlonglong(4294967301), -5, 101.6, "abc"};
    for (const Lezer& lezer : lezers) {
        for (const QVariant& waarde : waarden) {
            SCOPED_TRACE(std::string(lezer.tabel) + " " + waarde.toString().toStdString());
            Sql(lezer.opslaan, {waarde});
            const std::vector<std::string> eerder = DatabaseInhoud();
            const Teksten melding{QString("De waarde %1 in het veld %2 van tabel %3 is ongeldig. | Fout")
                                      .arg(waarde.toString(), lezer.veld, lezer.tabel)
                                      .toStdString()};
            ASSERT_EQ(TekstBestand::Schrijven(pad, "oud"), QString());
            ASSERT_EQ(TekstBestand::Schrijven(upload, "oud"), QString());
            QFile::remove(pdf);
            const qsizetype dialoogNamen = dialogen.dialoogNamen.size();
            dialogen.berichten.clear();

            f->cmbSpeelrondes_Click();
            EXPECT_EQ(Meldingen(), melding);
            EXPECT_TRUE(f->Picture1->Handelingen().empty());
            dialogen.berichten.clear();

            EXPECT_FALSE(f->TekstbestandMaken(pad));
            EXPECT_EQ(Meldingen(), melding);
            EXPECT_EQ(Lezen(pad).toStdString(), "oud");
            dialogen.berichten.clear();

            dialogen.PdfBestanden({pdf});
            f->cmdAfdrukken_Click();
            EXPECT_EQ(Meldingen(), melding);
            EXPECT_FALSE(QFile::exists(pdf));
            dialogen.berichten.clear();

            f->optType[0]->setChecked(true);
            f->cmdUpload_Click();
            EXPECT_EQ(Meldingen(), melding);
            EXPECT_EQ(Lezen(upload).toStdString(), "oud");
            EXPECT_EQ(dialogen.dialoogNamen.size(), dialoogNamen);

            EXPECT_EQ(Regels(DatabaseInhoud()), Regels(eerder));
            Sql(QString("DELETE FROM %1 WHERE rowid = (SELECT MAX(rowid) FROM %1)").arg(lezer.tabel));
        }
    }

    // Numbers in range are listed as before: team 5 on lane 4, member 202's 299 the women's highest.
    for (const Lezer& lezer : lezers)
        Sql(lezer.opslaan, {std::string(lezer.tabel) == "Uitslagen" ? 202 : 5});
    dialogen.berichten.clear();
    ASSERT_TRUE(f->TekstbestandMaken(pad));
    EXPECT_EQ(Meldingen(), Teksten{});
    QByteArray verwacht = Verwacht();
    verwacht.replace("0004 Gelijk       -                                      4   -   ",
                     "0004 Gelijk       -   0005 Wrap                          4   -   99");
    verwacht.replace("00201 Ren\xe9" "e de Vries     208", "00202 Bea Bakker         299");
    EXPECT_EQ(Lezen(pad).toStdString(), verwacht.toStdString());
}

TEST_F(StandenlijstTekstTest, EerstOpgebouwdWanneerDeTabellenEenAndereOpbouwHouden)
{
    // Never built in this window, then another build of round 1: the file is of round 2 all the same.
    const QByteArray verwacht = Verwacht();
    ASSERT_TRUE(f->TekstbestandMaken(pad));
    EXPECT_EQ(Lezen(pad), verwacht);
    Standen::Opbouwen(4, 2012, 1, 0);
    ASSERT_TRUE(f->TekstbestandMaken(pad));
    EXPECT_EQ(Lezen(pad), verwacht);
    EXPECT_TRUE(f->EigenOpbouwActueel());
}

TEST_F(StandenlijstTekstTest, MislukkingLaatHetOudeBestandStaanEnMeldtEenKeer)
{
    ASSERT_EQ(TekstBestand::Schrijven(pad, "oud"), QString());
    // The target is a folder: nothing can replace it.
    const QString map2 = map.filePath("map");
    QDir().mkpath(map2);
    EXPECT_FALSE(f->TekstbestandMaken(map2));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith("De volgende fout is opgetreden: "));
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    EXPECT_EQ(Lezen(pad), "oud");

    // A refused build writes nothing either.
    dialogen.berichten.clear();
    {
        LijstOpbouw anders;
        EXPECT_FALSE(f->TekstbestandMaken(pad));
    }
    EXPECT_EQ(Lezen(pad), "oud");
    EXPECT_EQ(dialogen.Meldingen().size(), 1);
}

TEST_F(StandenlijstTekstTest, StuurtekensInNamenWordenSpaties)
{
    Sql("UPDATE Spelers SET VoorNaam = 'Jan' || char(9), Naam = 'Jan' || char(13) || char(10) || 'sen' "
        "WHERE SpelerNummer = 101");
    Sql("UPDATE Teams SET TeamNaam = 'De' || char(10) || 'Ballen' WHERE TeamNummer = 1");
    ASSERT_TRUE(f->TekstbestandMaken(pad));
    const QList<QByteArray> regels = Lezen(pad).split('\n');
    EXPECT_EQ(regels.size(), 31);
    // The name keeps its 23 positions, so the round stands at 35 to 37.
    EXPECT_EQ(regels[14].left(37).toStdString(), "   1 00101 Jan  Jan  sen            2");
    EXPECT_TRUE(regels[6].startsWith("0001 De Ballen    -   "));
    for (const QByteArray& regel : regels)
        EXPECT_FALSE(regel.contains('\t'));
}

TEST_F(StandenlijstTekstTest, AfdrukkenNaarPdfBouwtEerstOpNaEenAndereOpbouw)
{
    f->cmbSpeelrondes_Click();
    // Another build filled the scratch tables since: printing builds this window's standings again.
    Standen::Opbouwen(4, 2012, 1, 0);
    EXPECT_FALSE(f->EigenOpbouwActueel());
    const QString pdf = map.filePath("stand.pdf");
    dialogen.PdfBestanden({pdf});
    f->cmdAfdrukken_Click();
    EXPECT_TRUE(f->EigenOpbouwActueel());
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(bestand.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")), 1);
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].titel, "Standenlijst afdrukken");
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);

    // A job that cannot start says so.
    dialogen.PdfBestanden({map.filePath("bestaat/niet/stand.pdf")});
    f->cmdAfdrukken_Click();
    EXPECT_EQ(Meldingen(), Teksten{"De standenlijst kon niet worden afgedrukt. | Fout"});
}

TEST_F(StandenlijstTekstTest, RondeZonderSchemaKoptekstEnRijen)
{
    Standen::Rapport r;
    r.titel = "T";
    r.ronde = 7;
    // The title, the round line, five empty lines and the three headings apart.
    EXPECT_EQ(StandenlijstTekst::Maken(r).toStdString(),
              "T\r\nUitslagen na speelronde 7 gespeeld op \r\n\r\n\r\n\r\n\r\n\r\n"
              "Stand Heren                       Rnd Serie Gms  Pnt Pinfall Gms   Pnt  Hcp   Gem   Gem+Hcp\r\n\r\n"
              "Stand Dames                       Rnd Serie Gms  Pnt Pinfall Gms   Pnt  Hcp   Gem   Gem+Hcp\r\n\r\n"
              "Stand Teams                       Rnd Serie Gms  Pnt Pinfall Gms   Pnt");
}

}  // namespace
