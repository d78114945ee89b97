#include "UrlVanger.h"
#include "lanes/PelkoRecord.h"
#include "results/UitslagenOmgeving.h"

#include "lanes/PelkoInlezer.h"
#include "platform/SchermTekenvlak.h"
#include "results/frmUitslagen.h"
#include "standings/frmStandenlijst.h"
#include "standings/frmStandenlijstPerSpeelronde.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTest>

#include <functional>
#include <map>
#include <sstream>

namespace {

QByteArray Lezen(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// A printed PDF without what differs between two prints of the same drawing: the moment it was
// made and the document's identity.
QByteArray ZonderMoment(QByteArray pdf)
{
    static const QRegularExpression moment(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<]*|D:\d{14}[^)]*|uuid:[0-9a-f-]+|<[0-9a-f]{32}>))");
    return QString::fromLatin1(pdf).replace(moment, "X").toLatin1();
}

// A drawing as text, one step a line, for a readable difference.
std::string Tekst(const std::vector<Tekenhandeling>& handelingen)
{
    std::ostringstream uit;
    for (const Tekenhandeling& h : handelingen)
        uit << h << '\n';
    return uit.str();
}

}  // namespace

// League 4 of 2012, round 7: team 12 against team 5, its results saved through the results form.
// A standings list of round 7 is built; then the league's stored results change by each writer
// the program has beside the list (the results form, the lanes' result file, another program
// on the database file), and every output of both standings windows is made: each must hold
// exactly what a build made after the change gives, and the window must show that list.
class UitvoerActueelTest : public UitslagenOmgeving {
protected:
    void SetUp() override
    {
        UitslagenOmgeving::SetUp();
        Mod1::OrganisatieNaam = "Bowling";
        Mod1::HoogsteSeizoen = 2026;
        Mod1::InkomendSeizoenOpslaan(2012);
        ASSERT_TRUE(QDir().mkpath(PelkoInlezer::BackupMap()));
        Sql("UPDATE Leagues SET MinAantalGames = 0, PuntenPerGameIndividueel = 1, PuntenBijGelijkeGameIndividueel = 0.5, "
            "PuntenPerGameTeam = 2, PuntenBijGelijkeGameTeam = 1, PuntenTeamTotaal = 3, PuntenBijGelijkTeamTotaal = 1.5");
        // The match starts without stored results: the roster's players, of whom two bowl.
        Sql("DELETE FROM Uitslagen");
        Sql("DELETE FROM SpelerTotalen");
        hoofd->show();
        Uitslagen({{101, {"180", "190", "200"}}, {102, {"150", "160", "170"}}},
                  {{201, {"170", "175", "180"}}, {202, {"140", "145", "150"}}});
    }

    // Types the scores of the players named into round 7's match of team 12 on the results form,
    // then "Berekenen" and "Opslaan".
    void Uitslagen(const std::map<int, QStringList>& links, const std::map<int, QStringList>& rechts)
    {
        auto* scherm = qobject_cast<frmUitslagen*>(hoofd->FormulierTonen("frmUitslagen"));
        ASSERT_NE(scherm, nullptr);
        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        for (const auto& [grid, scores] :
             {std::pair{&scherm->Links(), links}, std::pair{&scherm->Rechts(), rechts}}) {
            for (int rij = UitslagenGrid::EersteSpelerRij; grid->IsSpelerRij(rij); ++rij) {
                const auto speler = scores.find(grid->SpelerNummer(rij));
                if (speler == scores.end())
                    continue;
                for (int game = 1; game <= 3; ++game)
                    grid->SetTekst(rij, UitslagenGrid::ScratchKolom(game), speler->second.at(game - 1));
            }
        }
        scherm->OpnieuwBerekenen = true;
        scherm->SetDataGewijzigd(true);
        QTest::mouseClick(scherm->cmdBerekenen, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
        ASSERT_EQ(Meldingen(), Teksten{});
        ASSERT_FALSE(scherm->DataGewijzigd());
    }

    // The ways the stored results change; each call gives other figures than the one before.
    struct Wijziging {
        const char* naam;
        std::function<void(int)> doen;
    };

    std::vector<Wijziging> Wijzigingen()
    {
        return {
            {"een correctie op het uitslagenformulier",
             [this](int n) {
                 Uitslagen({{101, {QString::number(200 + n), "190", "200"}}}, {});
             }},
            {"een uitslagbestand van de banen",
             [this](int n) {
                 const QString pad = QDir(PelkoInlezer::InkomendeMap()).filePath("baan1.plk");
                 QFile bestand(pad);
                 ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
                 bestand.write(PelkoRecord::Record(4, 7, 12, 2, {{101, 100 + n}, {102, 210, 0, 0}}) + "\r\n");
                 bestand.close();
                 ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
                 ASSERT_TRUE(bestand.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                                 QFileDevice::FileModificationTime));
                 bestand.close();
                 PelkoInlezer poller;
                 poller.Tik();
                 ASSERT_FALSE(QFile::exists(pad));
                 ASSERT_EQ(Meldingen(), Teksten{});
             }},
            {"een ander programma op het databasebestand",
             [](int n) {
                 {
                     QSqlDatabase ander = Verbinding::Openen("ander", Mod1::DataPad("Vendrix.mdb"));
                     Verbinding::Uitvoeren(ander,
                                           "UPDATE SpelerTotalen SET Pinfall = 500 + ?, PinfallTotaal = 500 + ?, "
                                           "Gemiddeld = (500.0 + ?) / 3 WHERE LeagueNummer = 4 AND Seizoen = 2012 "
                                           "AND Speelronde = 7 AND SpelerNummer = 201",
                                           {n, n, n});
                     Verbinding::Uitvoeren(ander,
                                           "UPDATE TeamTotalen SET PuntenTotaal = ? WHERE LeagueNummer = 4 "
                                           "AND Seizoen = 2012 AND Speelronde = 7 AND TeamNummer = 5",
                                           {n});
                 }
                 Verbinding::Sluiten("ander");
             }},
        };
    }

    // One output of a window, made as the user makes it; gives what it wrote.
    struct Uitvoer {
        const char* naam;
        std::function<QByteArray()> maken;
        bool toontTekst;  // the window shows the text view afterwards
    };

    // Builds the list, makes the output, changes the results, makes it again, then builds anew
    // and makes it once more: the second must equal the third, and differ from the first.
    void Vergelijken(const std::function<void()>& bouwen, SchermTekenvlak* scherm, const std::vector<Uitvoer>& uitvoer)
    {
        int n = 0;
        for (const Uitvoer& u : uitvoer) {
            for (const Wijziging& w : Wijzigingen()) {
                SCOPED_TRACE(std::string(u.naam) + " na " + w.naam);
                bouwen();
                const QByteArray voor = u.maken();
                ASSERT_FALSE(voor.isEmpty());
                w.doen(++n);
                if (::testing::Test::HasFatalFailure())
                    return;
                const QByteArray na = u.maken();
                const std::vector<Tekenhandeling> getoond = scherm->Handelingen();
                bouwen();
                const QByteArray vers = u.maken();
                EXPECT_NE(vers, voor) << "the change does not show in the output";
                EXPECT_EQ(na.toStdString(), vers.toStdString());
                if (u.toontTekst) {
                    EXPECT_EQ(Tekst(getoond), Tekst(scherm->Handelingen()));
                }
                EXPECT_EQ(Meldingen(), Teksten{});
            }
        }
    }

    QByteArray Afdrukken(QPushButton* knop)
    {
        const QString pdf = Nieuw("stand.pdf");
        dialogen.PdfBestanden({pdf});
        QTest::mouseClick(knop, Qt::LeftButton);
        return ZonderMoment(Lezen(pdf));
    }

    QByteArray Opslaan(QPushButton* knop, const QString& naam)
    {
        const QString pad = Nieuw(naam);
        dialogen.Paden({pad});
        QTest::mouseClick(knop, Qt::LeftButton);
        return Lezen(pad);
    }

    // The output's file in the Data folder, as the upload dialog was handed it.
    QByteArray Uploaden(QPushButton* knop, const QString& naam)
    {
        const qsizetype eerder = dialogen.dialoogNamen.count("frmUploadHTML");
        QTest::mouseClick(knop, Qt::LeftButton);
        EXPECT_EQ(dialogen.dialoogNamen.count("frmUploadHTML"), eerder + 1);
        return Lezen(Mod1::DataPad(naam));
    }

    // A name not used before in the test's folder, so that no save asks about replacing.
    QString Nieuw(const QString& naam)
    {
        return map.filePath(QString::number(++bestanden) + naam);
    }

    int bestanden = 0;
    UrlVanger urls;
};

TEST_F(UitvoerActueelTest, StandenlijstNaElkeWijziging)
{
    auto* f = Openen<frmStandenlijst>("frmStandenlijst");
    ASSERT_NE(f, nullptr);
    f->txtKoptekst->setText("Welkom");
    ASSERT_EQ(f->cmbSpeelrondes->count(), 1);
    f->cmbSpeelrondes->setCurrentIndex(0);
    const auto bouwen = [f] { QTest::mouseClick(f->optType[0], Qt::LeftButton); };
    Vergelijken(bouwen, f->Picture1,
                {
                    {"Afdrukken", [&] { return Afdrukken(f->cmdAfdrukken); }, true},
                    {"Opslaan als tekst", [&] { return Opslaan(f->cmdOpslaan, "stand.txt"); }, true},
                    {"Naar Internet als tekst", [&] { return Uploaden(f->cmdUpload, "torlstandenlijst004.txt"); }, true},
                    {"Opslaan als pagina", [&] { return Opslaan(f->cmdOpslaan, "stand.html"); }, false},
                });
}

TEST_F(UitvoerActueelTest, StandPerSpeelrondeNaElkeWijziging)
{
    auto* f = Openen<frmStandenlijstPerSpeelronde>("frmStandenlijstPerSpeelronde");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->cmbSpeelrondes->count(), 1);
    f->cmbSpeelrondes->setCurrentIndex(0);
    const auto bouwen = [f] { QTest::mouseClick(f->cmdSchermafdruk, Qt::LeftButton); };
    const QString pagina = "torlstandenlijst004.html";
    Vergelijken(bouwen, f->Picture1,
                {
                    {"Afdrukken", [&] { return Afdrukken(f->cmdAfdrukken); }, true},
                    {"Opslaan als tekst", [&] { return Opslaan(f->cmdOpslaan, "ronde.txt"); }, true},
                    {"Opslaan als pagina", [&] { return Opslaan(f->cmdOpslaan, "ronde.html"); }, true},
                    {"Voorbeeld HTML",
                     [&] {
                         QFile::remove(Mod1::DataPad(pagina));
                         QTest::mouseClick(f->cmdMaakHTML, Qt::LeftButton);
                         return Lezen(Mod1::DataPad(pagina));
                     },
                     true},
                    {"Upload HTML", [&] { return Uploaden(f->cmdUploadHTML, pagina); }, true},
                });
}
