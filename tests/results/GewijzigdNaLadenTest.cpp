#include "admin/AdminOmgeving.h"
#include "lanes/PelkoRecord.h"
#include "lanes/QubicaBestandenOpmaak.h"
#include "results/TabelMetRijnummers.h"

#include "data/BaanDatum.h"
#include "lanes/PelkoInlezer.h"
#include "lanes/frmBestandenInlezen.h"
#include "platform/Grid.h"
#include "results/UitslagenGrid.h"
#include "results/frmUitslagen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>

// The results form holds a stored match while its rows change underneath it: the lanes deliver
// (the three Qubica files, a Pelko result file) or another program writes in the database. A save
// of the form after that writes nothing and says which team's game changed; after "Annuleren" the
// form shows what is stored now, and the same edit is stored over it, keeping what came from
// elsewhere.
class GewijzigdNaLadenTest;

namespace {

constexpr int Ronde = 5;
constexpr int Links = 12;   // lane 3
constexpr int Rechts = 7;   // lane 4
constexpr int AnderTeam = 5;  // lane 5, in another match of the round

enum class Kant { Links, Rechts };

// One way the match's rows change after the form loaded them, and the edit on the form after it.
struct Geval {
    const char* naam;
    bool rechtsOpgeslagen;  // the right team's scores are stored with the match; else it opens from its roster
    std::function<void(GewijzigdNaLadenTest&)> wijzigen;
    Kant kant;  // the edit: this player's score in this game
    int speler;
    int game;
    int score;
    int gewijzigdeGame;  // the game and team the message names
    int gewijzigdTeam;
};

void PrintTo(const Geval& geval, std::ostream* uit)
{
    *uit << geval.naam;
}

// Per team, game and member of the round: the stored score.
using Scores = std::map<std::string, std::string>;

std::string Sleutel(int team, int game, int speler)
{
    return QString("team %1 game %2 lid %3").arg(team).arg(game).arg(speler).toStdString();
}

}  // namespace

// League 4 "Woensdag" of 2012: two players a team, three games, points for games and series.
// Round 5: team 12 (members 101, 102) on lane 3 against team 7 (201, 202) on lane 4; team 5 (301,
// 302) on lane 5. The lanes are Qubica's and Pelko's at once: the three files in their folder,
// the result files in the scoring folder, both for incoming season 2012.
class GewijzigdNaLadenTest : public AdminOmgeving, public ::testing::WithParamInterface<Geval> {
public:
    using TestOmgeving::Waarde;

    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::AantalBanen = 8;
        Mod1::HoogsteSeizoen = 2026;
        Mod1::InkomendSeizoenOpslaan(2012);
        Mod1::ScoreSysteemOpslaan("Qubica");
        ASSERT_TRUE(QDir(map.path()).mkpath("qubica"));
        Mod1::DataMapOpslaan(map.filePath("qubica"));
        ASSERT_TRUE(QDir().mkpath(PelkoInlezer::InkomendeMap()));
        ASSERT_TRUE(QDir().mkpath(PelkoInlezer::BackupMap()));

        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, HcpMax, "
            "PuntenPerGameIndividueel, PuntenBijGelijkeGameIndividueel, PuntenPerGameTeam, PuntenBijGelijkeGameTeam, "
            "PuntenTeamTotaal, PuntenBijGelijkTeamTotaal) VALUES (2012, 4, 'Woensdag', 2, 3, 50, 1, 0.5, 2, 1, 3, 1.5)");
        TeamToevoegen(Links, "De Keglers", {101, 102});
        TeamToevoegen(Rechts, "Strike", {201, 202});
        TeamToevoegen(AnderTeam, "Spare", {301, 302});
        for (int nummer : {101, 102, 201, 202, 301, 302})
            SpelerToevoegen(nummer, "Jan", QString("Lid%1").arg(nummer));
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, Datum, B3, B4, B5) VALUES (4, 2012, ?, ?, ?, "
            "?, ?)",
            {Ronde, BaanDatum::Coderen(QDate(2012, 9, 30), QTime(19, 30)), QString::number(Links),
             QString::number(Rechts), QString::number(AnderTeam)});

        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        scherm = qobject_cast<frmUitslagen*>(hoofd->FormulierTonen("frmUitslagen"));
        ASSERT_NE(scherm, nullptr);
    }

    // --- the form, as the user works it ---

    UitslagenGrid& Uitslagen(Kant kant) { return kant == Kant::Links ? scherm->Links() : scherm->Rechts(); }
    Grid* GridVan(Kant kant) { return kant == Kant::Links ? scherm->Grid1 : scherm->Grid2; }

    int RijVan(Kant kant, int speler)
    {
        const UitslagenGrid& grid = Uitslagen(kant);
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij)
            if (grid.SpelerNummer(rij) == speler)
                return rij;
        ADD_FAILURE() << "no row of member " << speler;
        return UitslagenGrid::EersteSpelerRij;
    }

    QString ScoreOpScherm(Kant kant, int speler, int game)
    {
        return GridVan(kant)->TextMatrix(RijVan(kant, speler), UitslagenGrid::ScratchKolom(game));
    }

    // The score typed over the cell: Delete, the digits, Enter.
    void ScoreTypen(Kant kant, int speler, int game, int score)
    {
        Grid* grid = GridVan(kant);
        grid->SetRow(RijVan(kant, speler));
        grid->SetCol(UitslagenGrid::ScratchKolom(game));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Delete);
        for (const QChar cijfer : QString::number(score))
            QTest::keyClick(grid, Qt::Key(Qt::Key_0 + cijfer.digitValue()));
        QTest::keyClick(grid, Qt::Key_Return);
    }

    // --- the stored match ---

    // The match typed on the form as it opens from the rosters, calculated and saved.
    void WedstrijdTypen(bool metRechts)
    {
        ASSERT_TRUE(scherm->WedstrijdTonen(Ronde, Links));
        const std::map<int, std::array<int, 3>> links{{101, {180, 190, 200}}, {102, {150, 160, 170}}};
        const std::map<int, std::array<int, 3>> rechts{{201, {170, 175, 180}}, {202, {140, 145, 150}}};
        for (const auto& [kant, scores] : {std::pair{Kant::Links, links}, std::pair{Kant::Rechts, rechts}}) {
            if (kant == Kant::Rechts && !metRechts)
                continue;
            for (const auto& [speler, games] : scores)
                for (int game = 1; game <= 3; ++game)
                    ScoreTypen(kant, speler, game, games.at(game - 1));
        }
        QTest::mouseClick(scherm->cmdBerekenen, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
        ASSERT_EQ(Meldingen(), Teksten{});
        ASSERT_FALSE(scherm->DataGewijzigd());
    }

    Scores OpgeslagenScores()
    {
        Scores scores;
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = ?", {Ronde});
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            for (int slot = 1; slot <= 8; ++slot) {
                const QString n = QString::number(slot);
                if (rs->Veld("SpelerNummer" + n).toInt() > 0)
                    scores[Sleutel(rs->Veld("TeamNummer").toInt(), rs->Veld("Game").toInt(),
                                   rs->Veld("SpelerNummer" + n).toInt())] = rs->Veld("SpelerGame" + n).toString().toStdString();
            }
        }
        return scores;
    }

    static std::string Inhoud()
    {
        return TabelMetRijnummers("Uitslagen") + "\n" + TabelMetRijnummers("SpelerTotalen") + "\n" + TabelMetRijnummers("TeamTotalen");
    }

    // --- what changes the rows while the form holds them ---

    // Another program's statement on the database file, through a connection of its own; the
    // number of rows it changed.
    int AnderProgramma(const QString& sql, const QVariantList& waarden = {})
    {
        int aantal = -1;
        {
            QSqlDatabase ander = QSqlDatabase::addDatabase("QSQLITE", "ander programma");
            ander.setDatabaseName(Mod1::DataPad("Vendrix.mdb"));
            EXPECT_TRUE(ander.open()) << ander.lastError().text().toStdString();
            QSqlQuery opdracht(ander);
            opdracht.prepare(sql);
            for (const QVariant& waarde : waarden)
                opdracht.addBindValue(waarde);
            EXPECT_TRUE(opdracht.exec()) << opdracht.lastError().text().toStdString();
            aantal = opdracht.numRowsAffected();
        }
        QSqlDatabase::removeDatabase("ander programma");
        return aantal;
    }

    // The Qubica files of round 5 read through their dialog, opened from the menu.
    void QubicaInlezen()
    {
        using namespace QubicaOpmaak;
        const QString qubica = map.filePath("qubica");
        const QDateTime nu = QDateTime::currentDateTime();
        const auto schrijven = [&](const QString& naam, const QList<QByteArray>& regels, int secondenGeleden) {
            QFile bestand(QDir(qubica).filePath(naam));
            ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bestand.write(Bestand(regels));
            bestand.close();
            ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
            ASSERT_TRUE(bestand.setFileTime(nu.addSecs(-secondenGeleden), QFileDevice::FileModificationTime));
        };
        // The lanes' members 120, 121, 070 and 071 are 101 (handicap 10), 102, 201 (12) and 202.
        schrijven("04BMLNUP.FIL", {LeagueRegel("04", "3", "05"), TeamRegel("12", "03"), TeamRegel("07", "04")}, 120);
        schrijven("04TORL.KDV", {"S12000101010", "S12100102000", "S07000201012", "S07100202000"}, 120);
        schrijven("04bmscrs.fil",
                  {ScoreRegel("12", {"120R183", "120R191", "120R201"}), ScoreRegel("12", {"121R152", "121R162", "121R172"}),
                   ScoreRegel("07", {"070R171", "070R176", "070R181"}), ScoreRegel("07", {"071R141", "071R146", "071R151"})},
                  60);
        dialogen.Antwoorden({Dialogen::Antwoord::Ja});  // the round's stored results are replaced
        dialogen.BijDialoog([](QDialog& dialoog) {
            dynamic_cast<frmBestandenInlezen&>(dialoog).cmdInlezen->click();
            return dialoog.result();
        });
        hoofd->mnuQubicaBestandenInlezen_Click();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        ASSERT_EQ(dialogen.Meldingen()[0].tekst, "Uitslagen zijn ingelezen.");
    }

    // A Pelko lane's result file for one game of a team of round 5, stored by a tick of the poller.
    void ResultaatbestandInlezen(int team, int game, const QList<PelkoRecord::Slot>& plaatsen)
    {
        QFile bestand(QDir(PelkoInlezer::InkomendeMap()).filePath(QString("baan%1.plk").arg(team)));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(PelkoRecord::Record(4, Ronde, team, game, plaatsen) + "\r\n");
        bestand.close();
        poller.Tik();
        ASSERT_FALSE(bestand.exists()) << "the file was not read";
        ASSERT_EQ(Meldingen(), Teksten{});
    }

    frmUitslagen* scherm = nullptr;
    PelkoInlezer poller;
};

namespace {

// Each edit falls where a save over the changed rows would lose what came from elsewhere.
const Geval Gevallen[] = {
    // The import deletes the round's rows of both teams and writes them anew under new numbers.
    {"DrieQubicaBestanden", true, [](GewijzigdNaLadenTest& t) { t.QubicaInlezen(); },
     Kant::Links, 101, 1, 190, 1, Links},
    // The poller fills the slots of team 7's game 2 in its stored row and resets the points.
    {"ResultaatbestandVanDeBaan", true,
     [](GewijzigdNaLadenTest& t) { t.ResultaatbestandInlezen(Rechts, 2, {{201, 185, 0, 101}, {202, 149, 0, 102}}); },
     Kant::Rechts, 201, 2, 177, 2, Rechts},
    // The game that is edited is gone.
    {"GameVerwijderd", true,
     [](GewijzigdNaLadenTest& t) {
         EXPECT_EQ(t.AnderProgramma("DELETE FROM Uitslagen WHERE Speelronde = ? AND TeamNummer = ? AND Game = 2",
                                    {Ronde, Links}),
                   1);
     },
     Kant::Links, 101, 2, 191, 2, Links},
    {"RijnummerVanEenAnderTeam", true,
     [](GewijzigdNaLadenTest& t) {
         // The match's game 3 of team 7 is the table's last row; a row of team 5 takes its number.
         const QVariant laatste = t.Waarde("SELECT max(rowid) FROM Uitslagen");
         ASSERT_EQ(t.Waarde("SELECT TeamNummer || ' ' || Game FROM Uitslagen WHERE rowid = ?", {laatste}).toString(),
                   "7 3");
         EXPECT_EQ(t.AnderProgramma("DELETE FROM Uitslagen WHERE rowid = ?", {laatste}), 1);
         EXPECT_EQ(t.AnderProgramma("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, "
                                    "SpelerNummer1, SpelerGame1, SpelerHcp1) VALUES (4, 2012, ?, ?, 3, 301, '210', 5)",
                                    {Ronde, AnderTeam}),
                   1);
         ASSERT_EQ(t.Waarde("SELECT rowid FROM Uitslagen WHERE TeamNummer = ?", {AnderTeam}), laatste);
     },
     Kant::Rechts, 202, 3, 151, 3, Rechts},
    // Member 102's score in the game that is edited for member 101.
    {"EenWaardeGewijzigd", true,
     [](GewijzigdNaLadenTest& t) {
         EXPECT_EQ(t.AnderProgramma("UPDATE Uitslagen SET SpelerGame2 = '107' WHERE Speelronde = ? AND TeamNummer = ? "
                                    "AND Game = 3 AND SpelerNummer2 = 102",
                                    {Ronde, Links}),
                   1);
     },
     Kant::Links, 101, 3, 201, 3, Links},
    // Team 7 opens from its roster; then the lanes deliver its first game.
    {"NieuweGame", false,
     [](GewijzigdNaLadenTest& t) { t.ResultaatbestandInlezen(Rechts, 1, {{201, 171, 0, 101}, {202, 143, 0, 102}}); },
     Kant::Links, 101, 1, 181, 1, Rechts},
};

}  // namespace

TEST_P(GewijzigdNaLadenTest, OpslaanSchrijftAlleenOverWatGeladenIs)
{
    const Geval& g = GetParam();
    WedstrijdTypen(g.rechtsOpgeslagen);
    ASSERT_FALSE(HasFatalFailure());
    // The save has loaded the match again: the form holds it as stored.
    const std::string opgeslagen = Inhoud();

    g.wijzigen(*this);
    ASSERT_FALSE(HasFatalFailure());
    const Scores ernaast = OpgeslagenScores();
    dialogen.berichten.clear();

    // The edit, calculated and saved: refused, nothing written, the edit still on the form.
    const QString eerder = ScoreOpScherm(g.kant, g.speler, g.game);
    ScoreTypen(g.kant, g.speler, g.game, g.score);
    QTest::mouseClick(scherm->cmdBerekenen, Qt::LeftButton);
    ASSERT_EQ(Meldingen(), Teksten{});
    const std::string voor = Inhoud();
    QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(Meldingen(),
              Teksten{QString("Game %1 van team %2 is gewijzigd nadat deze wedstrijd werd geopend. Er is niets "
                              "opgeslagen; uw wijzigingen staan nog op het scherm. Kies \"Annuleren\" om te zien wat nu "
                              "is opgeslagen. | Uitslagen gewijzigd")
                          .arg(g.gewijzigdeGame)
                          .arg(g.gewijzigdTeam)
                          .toStdString()});
    EXPECT_EQ(dialogen.Meldingen().value(0).icoon, Dialogen::Icoon::Waarschuwing);
    const std::string na = Inhoud();
    EXPECT_TRUE(na == voor) << "when the match was opened:\n" << opgeslagen << "\n\nbefore \"Opslaan\":\n" << voor
                            << "\n\nafter \"Opslaan\":\n" << na;
    EXPECT_EQ(ScoreOpScherm(g.kant, g.speler, g.game).toStdString(), QString::number(g.score).toStdString())
        << "was " << eerder.toStdString();
    EXPECT_TRUE(scherm->DataGewijzigd());

    // "Annuleren" shows what is stored now; the same edit is then stored over it, and what came
    // from elsewhere stays.
    dialogen.berichten.clear();
    QTest::mouseClick(scherm->cmdAnnuleren, Qt::LeftButton);
    const auto opgeslagenScore = ernaast.find(Sleutel(g.kant == Kant::Links ? Links : Rechts, g.game, g.speler));
    EXPECT_EQ(ScoreOpScherm(g.kant, g.speler, g.game).toStdString(),
              opgeslagenScore == ernaast.end() ? std::string() : opgeslagenScore->second);
    ScoreTypen(g.kant, g.speler, g.game, g.score);
    QTest::mouseClick(scherm->cmdBerekenen, Qt::LeftButton);
    QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_FALSE(scherm->DataGewijzigd());
    Scores verwacht = ernaast;
    verwacht[Sleutel(g.kant == Kant::Links ? Links : Rechts, g.game, g.speler)] = QString::number(g.score).toStdString();
    EXPECT_EQ(OpgeslagenScores(), verwacht) << Inhoud();

    // The form holds the match as the save left it: a next edit is stored as well.
    ScoreTypen(g.kant, g.speler, g.game, g.score + 1);
    QTest::mouseClick(scherm->cmdBerekenen, Qt::LeftButton);
    QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
    EXPECT_EQ(Meldingen(), Teksten{});
    verwacht[Sleutel(g.kant == Kant::Links ? Links : Rechts, g.game, g.speler)] =
        QString::number(g.score + 1).toStdString();
    EXPECT_EQ(OpgeslagenScores(), verwacht) << Inhoud();
}

INSTANTIATE_TEST_SUITE_P(Wijzigingen, GewijzigdNaLadenTest, ::testing::ValuesIn(Gevallen),
                         [](const ::testing::TestParamInfo<Geval>& info) { return std::string(info.param.naam); });
