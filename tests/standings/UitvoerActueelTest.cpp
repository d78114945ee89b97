#include "StandenUitvoer.h"
#include "AnderProgramma.h"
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
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <map>

namespace {

// Another program that changes the stored results each time this program's connection begins a
// transaction, for as long as it lives and at most `grens` times: between a build and the check
// of what it read, and between that check and the next build, the results change again.
class SchrijverZonderPauze {
public:
    SchrijverZonderPauze(std::function<void(int)> wijzigen, int grens) : wijzigen_(std::move(wijzigen)), grens_(grens)
    {
        const QVariant handle = DE1::Hoofd().driver()->handle();
        handle_ = *static_cast<sqlite3* const*>(handle.constData());
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &SchrijverZonderPauze::Begonnen, this);
    }
    ~SchrijverZonderPauze() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
    SchrijverZonderPauze(const SchrijverZonderPauze&) = delete;
    SchrijverZonderPauze& operator=(const SchrijverZonderPauze&) = delete;

    int aantal = 0;  // the changes made
    QString fout;    // why a change failed

private:
    static int Begonnen(unsigned, void* context, void*, void* sql)
    {
        auto* schrijver = static_cast<SchrijverZonderPauze*>(context);
        if (qstrncmp(static_cast<const char*>(sql), "BEGIN", 5) != 0 || schrijver->aantal >= schrijver->grens_)
            return 0;
        try {
            schrijver->wijzigen_(++schrijver->aantal);
        } catch (const DatabaseFout& fout) {
            schrijver->fout = fout.Tekst();
        }
        return 0;
    }

    std::function<void(int)> wijzigen_;
    int grens_;
    sqlite3* handle_ = nullptr;
};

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
            {"een ander programma op het databasebestand", &UitvoerActueelTest::AnderProgramma},
        };
    }

    // Another program on the database file gives player 201 and team 5 other totals of round 7.
    static void AnderProgramma(int n)
    {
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
    }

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
                ASSERT_FALSE(na.isEmpty());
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

    // Every output is made while another program changes the results between every build: each
    // gives up after a few builds with one message, writes and prints nothing, and shows no
    // dialog. Once the other program stops, the last output is made.
    void TegenSchrijverZonderPauze(const std::vector<Uitvoer>& uitvoer)
    {
        constexpr int Grens = 200;
        for (const Uitvoer& u : uitvoer) {
            SCOPED_TRACE(u.naam);
            const qsizetype berichten = dialogen.berichten.size();
            const qsizetype dialogenGetoond = dialogen.dialoogNamen.size();
            const int vulling = Standen::LaatsteVulling();
            QByteArray geschreven;
            {
                SchrijverZonderPauze schrijver(&AnderProgramma, Grens);
                geschreven = u.maken();
                EXPECT_EQ(schrijver.fout, QString());
                EXPECT_LT(schrijver.aantal, Grens);
            }
            EXPECT_LE(Standen::LaatsteVulling() - vulling, 1 + StandenVenster::MaxOpnieuwOpbouwen);
            EXPECT_TRUE(geschreven.isEmpty());
            EXPECT_EQ(dialogen.dialoogNamen.size(), dialogenGetoond);
            QList<GescripteDialogen::Bericht> getoond = dialogen.berichten.mid(berichten);
            getoond.removeIf([](const auto& b) { return b.soort == GescripteDialogen::Soort::OpslaanBestand; });
            ASSERT_EQ(getoond.size(), 1) << ::testing::PrintToString(Meldingen());
            EXPECT_EQ(getoond[0].soort, GescripteDialogen::Soort::Melding);
            EXPECT_EQ(getoond[0].tekst.toStdString(),
                      "De uitslagen worden op dit moment door een ander programma gewijzigd. Probeer het straks "
                      "opnieuw.");
            EXPECT_EQ(getoond[0].icoon, Dialogen::Icoon::Waarschuwing);
            EXPECT_EQ(getoond[0].titel, "Fout");
        }
        const qsizetype meldingen = dialogen.Meldingen().size();
        EXPECT_FALSE(uitvoer.back().maken().isEmpty());
        EXPECT_EQ(dialogen.Meldingen().size(), meldingen);
    }

    // The output is made after a change of the results while another program holds the database
    // locked longer than the connection waits: with its write lock the output's build cannot write
    // the list, with its exclusive lock the output cannot read what changed. The output stops with
    // a message, writes nothing, and is made once the lock is gone.
    void TegenVergrendeling(const Uitvoer& uitvoer)
    {
        int n = 1000;
        for (const char* slot : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
            SCOPED_TRACE(slot);
            AnderProgramma(++n);
            const qsizetype meldingen = dialogen.Meldingen().size();
            {
                const AnderProgrammaSlot ander({slot});
                // The connection's own wait of seconds shortened, for a quick test.
                const KortWachten kort(DE1::Hoofd(), 100);
                EXPECT_TRUE(uitvoer.maken().isEmpty());
            }
            const QList<GescripteDialogen::Bericht> getoond = dialogen.Meldingen().mid(meldingen);
            ASSERT_EQ(getoond.size(), 1) << ::testing::PrintToString(Meldingen());
            EXPECT_EQ(getoond[0].tekst.toStdString(),
                      "De database is op dit moment in gebruik door een ander programma. Probeer het straks "
                      "opnieuw.");
            EXPECT_EQ(getoond[0].icoon, Dialogen::Icoon::Waarschuwing);
            EXPECT_EQ(getoond[0].titel, "Fout");
            EXPECT_FALSE(uitvoer.maken().isEmpty());
            EXPECT_EQ(dialogen.Meldingen().size(), meldingen + 1);
        }
    }

    Uitvoermaker maker{dialogen, map};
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
                    {"Afdrukken", [&] { return maker.Afdrukken(f->cmdAfdrukken); }, true},
                    {"Opslaan als tekst", [&] { return maker.Opslaan(f->cmdOpslaan, "stand.txt"); }, true},
                    {"Naar Internet als tekst", [&] { return maker.Uploaden(f->cmdUpload, "torlstandenlijst004.txt"); }, true},
                    {"Opslaan als pagina", [&] { return maker.Opslaan(f->cmdOpslaan, "stand.html"); }, false},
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
                    {"Afdrukken", [&] { return maker.Afdrukken(f->cmdAfdrukken); }, true},
                    {"Opslaan als tekst", [&] { return maker.Opslaan(f->cmdOpslaan, "ronde.txt"); }, true},
                    {"Opslaan als pagina", [&] { return maker.Opslaan(f->cmdOpslaan, "ronde.html"); }, true},
                    {"Voorbeeld HTML", [&] { return maker.Voorbeeld(f->cmdMaakHTML, pagina); }, true},
                    {"Upload HTML", [&] { return maker.Uploaden(f->cmdUploadHTML, pagina); }, true},
                });
}

TEST_F(UitvoerActueelTest, StandenlijstBijEenAnderProgrammaDatNietStopt)
{
    auto* f = Openen<frmStandenlijst>("frmStandenlijst");
    ASSERT_NE(f, nullptr);
    f->cmbSpeelrondes->setCurrentIndex(0);
    QTest::mouseClick(f->optType[0], Qt::LeftButton);
    const Uitvoer opslaan{"Opslaan als tekst", [&] { return maker.Opslaan(f->cmdOpslaan, "stand.txt"); }, true};
    TegenSchrijverZonderPauze({
        {"Afdrukken", [&] { return maker.Afdrukken(f->cmdAfdrukken); }, true},
        {"Naar Internet als tekst", [&] { return maker.Uploaden(f->cmdUpload, "torlstandenlijst004.txt"); }, true},
        opslaan,
    });
    TegenVergrendeling(opslaan);
    EXPECT_TRUE(Sluiten(f));
}

TEST_F(UitvoerActueelTest, StandPerSpeelrondeBijEenAnderProgrammaDatNietStopt)
{
    auto* f = Openen<frmStandenlijstPerSpeelronde>("frmStandenlijstPerSpeelronde");
    ASSERT_NE(f, nullptr);
    f->cmbSpeelrondes->setCurrentIndex(0);
    QTest::mouseClick(f->cmdSchermafdruk, Qt::LeftButton);
    const QString pagina = "torlstandenlijst004.html";
    const Uitvoer opslaan{"Opslaan als tekst", [&] { return maker.Opslaan(f->cmdOpslaan, "ronde.txt"); }, true};
    TegenSchrijverZonderPauze({
        {"Afdrukken", [&] { return maker.Afdrukken(f->cmdAfdrukken); }, true},
        {"Voorbeeld HTML", [&] { return maker.Voorbeeld(f->cmdMaakHTML, pagina); }, true},
        {"Upload HTML", [&] { return maker.Uploaden(f->cmdUploadHTML, pagina); }, true},
        {"Opslaan als pagina", [&] { return maker.Opslaan(f->cmdOpslaan, "ronde.html"); }, true},
        opslaan,
    });
    TegenVergrendeling(opslaan);
    EXPECT_TRUE(Sluiten(f));
}
