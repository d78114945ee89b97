/*
 * Tests that read a league's three Qubica files (line-up, scores and conversion) into the results
 * of one round. Most tests go through the menu dialog; one calls QubicaUitslagen::Lezen directly.
 * SetUp fixes the incoming season 2012, schedule rows for rounds 4 and 5, and earlier results and
 * totals for those rounds. Each test then edits the lineup, scores and conversie lines, writes
 * them with BestandenSchrijven and scripts the answers to the questions in advance. It compares
 * the database through Dump, Uitslagen or Totalen. Failure cases take a Dump before the click and
 * compare it with one taken after, so any write that slips through shows as a difference.
 */
#include "DatabaseInhoud.h"
#include "QubicaBestandenOpmaak.h"
#include "QubicaInlezen.h"
#include "admin/AdminOmgeving.h"

#include "lanes/QubicaLeagueBestanden.h"
#include "lanes/QubicaUitslagen.h"
#include "lanes/QubicaUitslagenOpslag.h"
#include "lanes/frmBestandenInlezen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

using namespace QubicaOpmaak;

// League 4 "Woensdag" of 2012 on the Qubica lanes: round 5 of its schedule has team 12 on lane 3
// opposite team 7 on lane 4, and team 105 (on the lanes "05") on lane 5. The exchange folder is
// temporary; the incoming season is 2012.
class BestandenInlezenTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::HoogsteSeizoen = 2026;
        Mod1::InkomendSeizoenOpslaan(2012);
        Mod1::ScoreSysteemOpslaan("Qubica");
        // The exchange files live in a "qubica" subfolder of the temporary map, which DataMap
        // points at; Pad and BestandenSchrijven build every path inside that same subfolder.
        ASSERT_TRUE(QDir(map.path()).mkpath("qubica"));
        Mod1::DataMapOpslaan(map.filePath("qubica"));
        // Round 4 gets the same lanes as round 5 so that an import of round 5 that also touched
        // round 4 would show: round 4 keeps its single result row, as the first test checks.
        for (int ronde = 4; ronde <= 5; ++ronde)
            Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B3, B4, B5) VALUES (4, 2012, ?, 12, 7, 105)",
                {ronde});
        // What the round held before: results and totals of its teams and of a team not on the files.
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1) "
            "VALUES (4, 2012, 5, 12, 1, 999, '111'), (4, 2012, 5, 21, 1, 998, '112'), (4, 2012, 4, 12, 1, 997, '113')");
        // Player totals of round 5 exist for player 999 (team 12) and for player 998 (team 21,
        // which is not on the files); the round-4 row must survive the import of round 5.
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer) VALUES (4, 2012, 5, 999), "
            "(4, 2012, 5, 998), (4, 2012, 4, 999)");
        // Team totals of round 5 for team 12, which is on the files, and team 21, which is not;
        // after an import only "5 21" remains.
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer) VALUES (4, 2012, 5, 12), "
            "(4, 2012, 5, 21)");

        // In LeagueRegel, the second field is read as the game count and the third as the round:
        // "0" games gives the "Aantal games" error, and "05" is the round the label names.
        // TeamRegel gives a team and its lane, so team 12 is on lane 03, team 07 on lane 04 and
        // team 05 on lane 05.
        lineup = {LeagueRegel("04", "2", "05"), TeamRegel("12", "03"), TeamRegel("07", "04"), TeamRegel("05", "05")};
        // Two games per line: team 12 has two lines, teams 07 and 05 one each. Team 05's second
        // game "000   " has a blank score, so team 105 ends up with a game-1 row only.
        scores = {ScoreRegel("12", {"120R187", "120R190"}), ScoreRegel("12", {"121A150", "121R095"}),
                  ScoreRegel("07", {"070R200", "070R201"}), ScoreRegel("05", {"050R160", "000   "})};
        // The conversion lines are kept apart from the other two because a test replaces them as a
        // whole to leave lane members without a player.
        conversie = {"S12000101010", "S12100102", "S07000201012", "S05000301003"};
    }

    QString Pad(const QString& naam) const { return QDir(map.filePath("qubica")).filePath(naam); }

    // Writes the three files with the league prefix, the scores a minute after the line-up.
    void BestandenSchrijven(const QString& voorvoegsel = "04", const QByteArray& regelEinde = "\r\n")
    {
        QubicaInlezen::BestandenSchrijven(QDir(map.filePath("qubica")), lineup, scores, conversie, voorvoegsel,
                                          regelEinde);
    }

    // Writes a file with a chosen modification time; tests use it to make the scores file older
    // than the line-up or to replace one file alone.
    static void Schrijven(const QString& pad, const QByteArray& inhoud, const QDateTime& tijd)
    {
        QubicaInlezen::Schrijven(pad, inhoud, tijd);
    }

    // Opens the dialog from the menu, checks its label and clicks "Bestand inlezen" when asked to;
    // intussen runs while the dialog is open, before the click.
    QString MenuKlikken(bool inlezen = true, const std::function<void()>& intussen = {})
    {
        // Returns the dialog's label text, so a test can check which round the dialog announced
        // before the click.
        return QubicaInlezen::MenuKlikken(dialogen, *hoofd, inlezen, intussen);
    }

    // The whole database as text lines; equal dumps before and after a click show that nothing was
    // written.
    Teksten Dump() { return DatabaseInhoud(); }

    // Formats each round-5 result row as "game team:" followed by "player/handicap/score/opponent"
    // for each slot. For example, "1 12: 101/10/187/201" is game 1 of team 12 with player 101,
    // handicap 10, score 187 and opponent 201.
    Teksten Uitslagen()
    {
        Teksten rijen;
        // Sorting by Game and then TeamNummer puts team 7 before 12 and 21 before 105 within a
        // game, which is the order the expected lists use.
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE Speelronde = 5 ORDER BY Game, TeamNummer");
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            QString rij = QString("%1 %2:").arg(rs->Veld("Game").toInt()).arg(rs->Veld("TeamNummer").toInt());
            for (int i = 1; i <= 3; ++i) {
                const QString n = QString::number(i);
                // Slots with a null player number are left out, so a row shows only as many slots
                // as it has filled. A player number of 0 still shows, as in "0/0/140/0".
                if (!rs->Veld("SpelerNummer" + n).isNull())
                    rij += QString(" %1/%2/%3/%4")
                               .arg(rs->Veld("SpelerNummer" + n).toInt())
                               .arg(rs->Veld("SpelerHcp" + n).toInt())
                               .arg(rs->Veld("SpelerGame" + n).isNull() ? "Null" : rs->Veld("SpelerGame" + n).toString())
                               .arg(rs->Veld("Tegenstander" + n).toInt());
            }
            rijen.push_back(rij.toStdString());
        }
        return rijen;
    }

    Teksten Totalen(const QString& tabel, const QString& nummer)
    {
        Teksten rijen;
        // The table and column names are spliced into the SQL; callers pass only fixed names. Each
        // line reads "round number", for example "5 21".
        auto rs = DE1::PrivaatOpenen(QString("SELECT Speelronde, %1 FROM %2 ORDER BY Speelronde, %1").arg(nummer, tabel));
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
            rijen.push_back(QString("%1 %2").arg(rs->Veld(0).toInt()).arg(rs->Veld(1).toInt()).toStdString());
        return rijen;
    }

    // The three files' lines as SetUp sets them. Tests change them before calling
    // BestandenSchrijven, and the error-case test restores them on each pass.
    QList<QByteArray> lineup;
    QList<QByteArray> scores;
    QList<QByteArray> conversie;
};

TEST_F(BestandenInlezenTest, RondeWordtIngelezenMetTegenstandersVanDeGepaardeBaan)
{
    BestandenSchrijven();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});

    // The label takes the round as the files spell it, "05", and not as the number 5.
    EXPECT_EQ(MenuKlikken(), "Er staan uitslagen klaar voor speelronde 05. Wilt u deze inlezen?");

    // Team 21 is not on the files, so its earlier row with player 998 stays. Team 12's old row
    // with player 999 is replaced. Teams 12 and 7, on the paired lanes 3 and 4, get each other's
    // players as opponents. Team 105 has opponent 0 and one game, because its second game was
    // blank.
    EXPECT_EQ(Uitslagen(), Teksten({"1 7: 201/12/200/101", "1 12: 101/10/187/201 102/0/B150/0", "1 21: 998/0/112/0",
                                    "1 105: 301/3/160/0", "2 7: 201/12/201/101", "2 12: 101/10/190/201 102/0/95/0"}));
    // The round's player totals go for every team, its team totals for the teams on the files.
    EXPECT_EQ(Totalen("SpelerTotalen", "SpelerNummer"), Teksten({"4 999"}));
    EXPECT_EQ(Totalen("TeamTotalen", "TeamNummer"), Teksten({"5 21"}));
    // The round-4 result inserted in SetUp is still the only row of round 4.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Speelronde = 4").toInt(), 1);
    // Two messages: the overwrite question, answered Ja by the script, and then the completion
    // message.
    ASSERT_EQ(dialogen.berichten.size(), 2);
    EXPECT_EQ(dialogen.berichten[0].tekst,
              "Er zijn al uitslagen opgeslagen bij League 4 speelronde 5. De bestaande uitslagen worden overschreven en "
              "kunnen NIET meer teruggehaald worden! Ook de spelertotalen van deze speelronde worden voor alle teams "
              "verwijderd. Wilt u doorgaan met opslaan van de nieuwe uitslagen?");
    EXPECT_EQ(dialogen.berichten[0].titel, "Vraag:");
    EXPECT_EQ(dialogen.berichten[1].tekst, "Uitslagen zijn ingelezen.");
    EXPECT_EQ(dialogen.berichten[1].titel, "Klaar");
    EXPECT_EQ(dialogen.berichten[1].icoon, Dialogen::Icoon::Informatie);
    // The files stay where they are.
    EXPECT_TRUE(QFile::exists(Pad("04bmscrs.fil")));
}

TEST_F(BestandenInlezenTest, EenFoutInDeBestandenLaatDeDatabaseOngemoeid)
{
    struct Geval {
        const char* naam;
        std::function<void(QList<QByteArray>& lineup, QList<QByteArray>& scores)> wijziging;
        QString melding;
    };
    const QString niets = "\nEr is niets ingelezen.";
    using Regels = QList<QByteArray>;
    // Each case changes the lines in one way. Widths follow from the 2-character team prefix and
    // 27-character game blocks: left(31) keeps two characters of game 2's member, and left(35)
    // keeps six characters of its block, which cuts into the score.
    const Geval gevallen[] = {
        {"negende speler",
         [](Regels&, Regels& scores) {
             for (int speler = 2; speler <= 9; ++speler)
                 scores.insert(1, ScoreRegel("12", {"000R000", QByteArray::number(120 + speler) + "R100"}));
         },
         "04bmscrs.fil, regel 9: een negende speler van team 12 in game 2." + niets},
        {"lidnummer buiten het bereik", [](Regels&, Regels& scores) { scores[2] = ScoreRegel("07", {"-70R200", "070R201"}); },
         "04bmscrs.fil, regel 3: het lidnummer van game 1 op positie 3-5 (\"-70\") is geen getal." + niets},
        {"regel afgebroken in het lidnummer", [](Regels&, Regels& scores) { scores[3] = scores[3].left(31); },
         "04bmscrs.fil, regel 4: de regel is te kort voor game 2." + niets},
        {"nul games", [](Regels& lineup, Regels&) { lineup[0] = LeagueRegel("04", "0", "05"); },
         "Aantal games voor inkomende scores niet gevonden."},
        {"line-up van een andere league met dezelfde cijfers",
         [](Regels& lineup, Regels&) { lineup[0] = LeagueRegel("04", "2", "05", "Dinsdagavond"); },
         "04BMLNUP.FIL, regel 1: de league op positie 12-35 (\"Dinsdagavond          04\") is niet de werkleague 4 "
         "Woensdag." + niets},
        {"regel afgebroken in de score", [](Regels&, Regels& scores) { scores[2] = scores[2].left(2 + 27 + 6); },
         "04bmscrs.fil, regel 3: de regel is te kort voor game 2." + niets},
        {"team op een baan die leeg is in het baanschema",
         [](Regels& lineup, Regels&) { lineup[3] = TeamRegel("05", "06"); },
         "04BMLNUP.FIL, regel 4: team 05 staat op baan 06, maar die baan is leeg in het baanschema van speelronde 5."
             + niets},
        {"teams op elkaars baan",
         [](Regels& lineup, Regels&) {
             lineup[1] = TeamRegel("12", "04");
             lineup[2] = TeamRegel("07", "03");
         },
         "04BMLNUP.FIL, regel 2: team 12 staat op baan 04, maar daar staat in het baanschema van speelronde 5 team 7."
             + niets},
        {"lege scores", [](Regels&, Regels& scores) { scores.clear(); },
         "04bmscrs.fil: er staan geen scores in van de teams van 04BMLNUP.FIL." + niets},
        {"alleen scores van een team buiten de line-up",
         [](Regels&, Regels& scores) { scores = {ScoreRegel("33", {"330R187", "330R190"})}; },
         "04bmscrs.fil: er staan geen scores in van de teams van 04BMLNUP.FIL." + niets},
        {"ongeldig inkomend seizoen", [](Regels&, Regels&) { Mod1::InkomendSeizoenOpslaan(0); },
         "Het seizoen voor inkomende scores is ongeldig. Het is niet mogelijk om automatisch de scores in te lezen."},
    };
    // A snapshot of SetUp's lines, so that every case starts from the same files whatever the
    // previous case changed.
    const auto origineel = std::tuple(lineup, scores, conversie);
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        std::tie(lineup, scores, conversie) = origineel;
        // Reset on each pass because the last case sets the incoming season to 0, and the next run
        // through the table must not inherit that.
        Mod1::InkomendSeizoenOpslaan(2012);
        geval.wijziging(lineup, scores);
        BestandenSchrijven();
        const Teksten voor = Dump();
        dialogen.berichten.clear();
        dialogen.Antwoorden({Dialogen::Antwoord::Ja});

        MenuKlikken();

        // The database matches the dump taken just before, so no case leaves part of an import
        // behind.
        EXPECT_EQ(Dump(), voor);
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, geval.melding);
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    }
}

TEST_F(BestandenInlezenTest, NeeOpDeVraagOverBestaandeUitslagenLaatAllesStaan)
{
    BestandenSchrijven();
    const Teksten voor = Dump();
    // With Nee, only the overwrite question is shown: no completion or error message follows.
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});

    MenuKlikken();

    EXPECT_EQ(Dump(), voor);
    EXPECT_EQ(dialogen.berichten.size(), 1);
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
}

TEST_F(BestandenInlezenTest, ScoresNietNieuwerDanDeLineupVragenEerst)
{
    BestandenSchrijven();
    // Rewrites the scores file with a time five minutes in the past, so it is not newer than the
    // line-up and the age question comes up.
    Schrijven(Pad("04bmscrs.fil"), Bestand(scores), QDateTime::currentDateTime().addSecs(-300));
    // Removing round 5's results takes the overwrite question away, so the single scripted answer
    // goes to the age question.
    Sql("DELETE FROM Uitslagen WHERE Speelronde = 5");
    const Teksten voor = Dump();
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});

    MenuKlikken();

    EXPECT_EQ(Dump(), voor);
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].tekst,
              "Het bestand 04bmscrs.fil is niet nieuwer dan 04BMLNUP.FIL: het kan de scores van een eerdere speelronde "
              "bevatten. Wilt u het toch inlezen?");

    dialogen.berichten.clear();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    MenuKlikken();
    // Five rows: team 12 and team 7 with two games each and team 105 with one. Team 21's earlier
    // row was deleted above.
    EXPECT_EQ(Uitslagen().size(), 5u);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Uitslagen zijn ingelezen.");
}

TEST_F(BestandenInlezenTest, League107LeestDeBestandenVan07EnSlaatOpOnder107)
{
    // Working league 107 reads the files with prefix "07" and stores its rows under 107.
    Mod1::WerkLeagueNummer = 107;
    // League 107 needs its own schedule row for round 5; SetUp only made rows for league 4.
    Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B3, B4, B5) VALUES (107, 2012, 5, 12, 7, 105)");
    lineup[0] = LeagueRegel("07", "2", "05");
    BestandenSchrijven("07");

    MenuKlikken();

    // Five rows, counted as in the round-5 import of league 4: 2 + 2 + 1.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE LeagueNummer = 107 AND Speelronde = 5").toInt(), 5);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Uitslagen zijn ingelezen.");
}

// The lanes' members the conversion file gives no player are stored with their scores under no
// member; the closing message names them with their team and games, so the user knows whom to put in.
TEST_F(BestandenInlezenTest, ScoresZonderSpelerWordenGenoemd)
{
    // Only two of the four conversion lines are kept, so members 121 and 050 have no player; the
    // closing message lists them.
    conversie = {"S12000101010", "S07000201012"};
    // 072 bowled 0 in both games: kept as empty slots, nothing to put a player to, so not named.
    scores << ScoreRegel("07", {"071R140", "071   "}) << ScoreRegel("07", {"072R000", "072R000"});
    BestandenSchrijven();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});

    MenuKlikken();

    // Members without a player are stored as player 0 with their scores. Member 072, with 0 in
    // both games, gives 0/0/0/0 slots. Member 071's blank second game is stored as Null.
    EXPECT_EQ(Uitslagen(), Teksten({"1 7: 201/12/200/101 0/0/140/0 0/0/0/0", "1 12: 101/10/187/201 0/0/B150/0",
                                    "1 21: 998/0/112/0", "1 105: 0/0/160/0", "2 7: 201/12/201/101 0/0/Null/0 0/0/0/0",
                                    "2 12: 101/10/190/201 0/0/95/0"}));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst.toStdString(),
              "Uitslagen zijn ingelezen.\n\nDeze lidnummers van de banen hebben geen speler in 04TORL.KDV; hun scores "
              "zijn zonder speler opgeslagen:\nlid 121: team 12, game 1, 2\nlid 071: team 7, game 1\nlid 050: team "
              "105, game 1\nZet de spelers erbij bij \"Gespeelde wedstrijden\".");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Klaar");
}

TEST_F(BestandenInlezenTest, OntbrekendBestandLaatAlleenSluitenToe)
{
    BestandenSchrijven();
    // Without the conversion file, the dialog opens with the "no results" label and offers only a
    // close button.
    QFile::remove(Pad("04TORL.KDV"));
    frmBestandenInlezen dialoog(nullptr, false);
    EXPECT_EQ(dialoog.windowTitle(), "Bestanden inlezen");
    EXPECT_EQ(dialoog.lblBericht->text(), "Er staan geen uitslagen klaar voor league 4 Woensdag");
    EXPECT_FALSE(dialoog.cmdInlezen->isEnabled());
    EXPECT_EQ(dialoog.cmdAnnuleren->text(), "Sluiten");

    // A DataMap folder that does not exist gives a different label, which points the user to the
    // settings form.
    Mod1::DataMapOpslaan(map.filePath("bestaat-niet"));
    frmBestandenInlezen zonderMap(nullptr, false);
    EXPECT_EQ(zonderMap.lblBericht->text(),
              "Map voor leaguedata niet gevonden! Kontroleer op het formulier 'Instellingen' of de map voor leaguedata "
              "goed is ingesteld.");
    EXPECT_FALSE(zonderMap.cmdInlezen->isEnabled());
}

TEST_F(BestandenInlezenTest, DatabaseFoutTijdensHetSchrijvenHoudtNietsVast)
{
    BestandenSchrijven();
    // The trigger aborts only the insert of team 105's row, after rows of other teams may already
    // have gone in. The unchanged dump shows that the import is undone as a whole.
    Sql("CREATE TRIGGER weiger BEFORE INSERT ON Uitslagen WHEN NEW.TeamNummer = 105 "
        "BEGIN SELECT RAISE(ABORT, 'schijf vol'); END");
    const Teksten voor = Dump();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});

    MenuKlikken();

    EXPECT_EQ(Dump(), voor);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    // The message carries the database's own error text from RAISE, followed by the line saying
    // nothing was read in.
    EXPECT_EQ(dialogen.Meldingen()[0].tekst.toStdString(),
              "De volgende fout is opgetreden: schijf vol\nEr is niets ingelezen.");
}

TEST_F(BestandenInlezenTest, DeImportLeestDeLeagueBestandenVanDeUploadTerug)
{
    Mod1::AantalBanen = 5;
    // Sets up league, players and teams so that QubicaLeagueBestanden can build real upload files,
    // which are then read back by the import.
    LeagueToevoegen(4, "Woensdag");
    for (const auto& [nummer, naam] : {std::pair{101, "Jansen"}, {102, "Pietersen"}, {201, "Klaassen"}, {301, "Bakker"}})
        SpelerToevoegen(nummer, "Jan", naam);
    TeamToevoegen(12, "De Ballen", {101, 102});
    TeamToevoegen(7, "De Pinnen", {201});
    TeamToevoegen(105, "Strike Out", {301});
    // Player 101's handicap of 10 in round 4 comes back as the handicap of 101's slot in the
    // imported round 5.
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Gemiddeld, BerekendeHandicap) "
        "VALUES (4, 2012, 4, 101, 170.5, 10)");
    // The list is indexed by lane, counting from 1: lanes 1 and 2 are empty, and lanes 3, 4 and 5
    // hold teams 12, 7 and 105.
    const auto bestanden = QubicaLeagueBestanden::Opbouwen(5, {std::nullopt, std::nullopt, 12, 7, 105});
    ASSERT_TRUE(bestanden);

    // The lanes' scores of the three games, by the member numbers the upload gave out.
    const QByteArray scores = Bestand({ScoreRegel("12", {"120R187", "120R190", "120R191"}),
                                       ScoreRegel("12", {"121R150", "121R151", "121R152"}),
                                       ScoreRegel("07", {"070R200", "070R201", "070R202"}),
                                       ScoreRegel("05", {"050R160", "050R161", "050R162"})});
    // Lezen receives the files as name-to-content pairs, with the league number and name and round
    // 4 and 5's schedule read for 2012, without touching the dialog or the folder.
    const QubicaUitslagen::Uitkomst uitkomst = QubicaUitslagen::Lezen(
        {{"04BMLNUP.FIL", bestanden->lineUp}, {"04BMSCRS.FIL", scores}, {"04TORL.KDV", bestanden->conversie}}, 4,
        Mod1::WerkLeagueNaam, QubicaUitslagenOpslag::SchemaLezen(4, 2012));

    ASSERT_TRUE(uitkomst.import) << uitkomst.fout.toStdString();
    EXPECT_EQ(uitkomst.import->speelronde, 5);
    EXPECT_EQ(uitkomst.import->aantalGames, 3);
    EXPECT_EQ(uitkomst.import->teams, QList<int>({12, 7, 105}));
    Teksten rijen;
    for (const QubicaUitslagen::TeamGame& rij : uitkomst.import->rijen) {
        QString tekst = QString("%1 %2:").arg(rij.game).arg(rij.team);
        for (const QubicaUitslagen::Slot& slot : rij.spelers)
            tekst += QString(" %1/%2/%3/%4").arg(slot.spelerNummer).arg(slot.handicap).arg(*slot.game).arg(slot.tegenstander);
        rijen.push_back(tekst.toStdString());
    }
    EXPECT_EQ(rijen[0], "1 12: 101/10/187/201 102/0/150/0");
    EXPECT_EQ(rijen[1], "1 7: 201/0/200/101");
    EXPECT_EQ(rijen[2], "1 105: 301/0/160/0");
    // Nine rows: three games times three teams.
    EXPECT_EQ(rijen.size(), 9u);
}

// CR LF, LF and CR each end a line: the round is stored alike whatever the lanes end their lines
// with, also when only the scores file differs.
TEST_F(BestandenInlezenTest, ElkRegeleindeGeeftDezelfdeRonde)
{
    BestandenSchrijven();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    MenuKlikken();
    // The dump after the CR LF import is the reference that each other line ending must reproduce.
    const Teksten ingelezen = Dump();
    ASSERT_EQ(Uitslagen().size(), 6u);

    struct Geval {
        const char* naam;
        QByteArray regelEinde;
        QByteArray scoresEinde;
    };
    // The cases mix endings: the first keeps CR LF for line-up and conversion but ends the score
    // lines with CR only.
    for (const Geval& geval : {Geval{"scores met CR", "\r\n", "\r"}, {"alles met CR", "\r", "\r"}, {"alles met LF", "\n", "\n"}}) {
        SCOPED_TRACE(geval.naam);
        // What the round held before this import: other scores and its totals.
        Sql("UPDATE Uitslagen SET SpelerGame1 = '100' WHERE Speelronde = 5 AND TeamNummer <> 21");
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer) VALUES (4, 2012, 5, 999)");
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer) VALUES (4, 2012, 5, 12)");
        BestandenSchrijven("04", geval.regelEinde);
        Schrijven(Pad("04bmscrs.fil"), Bestand(scores, geval.scoresEinde), QDateTime::currentDateTime().addSecs(-60));
        dialogen.berichten.clear();
        dialogen.Antwoorden({Dialogen::Antwoord::Ja});

        MenuKlikken();

        EXPECT_EQ(Dump(), ingelezen);
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Uitslagen zijn ingelezen.");
    }
}

// A file far beyond what the layouts allow is refused before it is read whole.
TEST_F(BestandenInlezenTest, TeGrootBestandWordtGeweigerd)
{
    BestandenSchrijven();
    // One byte over MaxBestandGrootte, made of newlines only. The import refuses it by size, and
    // the message gives the path in native separators.
    Schrijven(Pad("04bmscrs.fil"), QByteArray(QubicaUitslagen::MaxBestandGrootte + 1, '\n'),
              QDateTime::currentDateTime());
    const Teksten voor = Dump();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});

    MenuKlikken();

    EXPECT_EQ(Dump(), voor);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Het bestand " + QDir::toNativeSeparators(Pad("04bmscrs.fil"))
                                                 + " is groter dan 256 kB en kan geen Qubica-bestand zijn.\n"
                                                   "Er is niets ingelezen.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
}

// The schedule's round is read as its 16-bit field holds it: a value the field cannot hold is named
// when the dialog opens and again on "Bestand inlezen", and nothing is read in. Round 101 ends in
// the files' "01" as 4294967297 would if it were cut to 32 bits.
TEST_F(BestandenInlezenTest, EenOngeldigeRondeInHetBaanschemaLeestNietsIn)
{
    // The line-up names round "01", so only a schedule round that reads as 101 can match it.
    lineup[0] = LeagueRegel("04", "2", "01");
    BestandenSchrijven();
    for (const QVariant& waarde : QVariantList{qlonglong(4294967297), 101.6, "abc", 101}) {
        SCOPED_TRACE(waarde.toString().toStdString());
        // Keeps SetUp's two schedule rows and drops the one the previous pass added, so each pass
        // has exactly one row for the value under test.
        Sql("DELETE FROM BaanSchemas WHERE rowid > 2");
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B3, B4, B5) VALUES (4, 2012, ?, 12, 7, 105)",
            {waarde});
        const Teksten voor = Dump();
        // Fresh scripted dialogs for each pass, so messages and answers of an earlier pass do not
        // carry over.
        dialogen = GescripteDialogen();

        MenuKlikken();

        // Only the plain integer 101 is a round the field can hold: the import stores the same
        // five rows as for round 5.
        if (waarde == QVariant(101)) {
            EXPECT_EQ(Meldingen(), Teksten{"Uitslagen zijn ingelezen. | Klaar"});
            EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Speelronde = 101").toInt(), 5) << Regels(Dump());
        } else {
            const std::string melding =
                ("De waarde " + waarde.toString() + " in het veld Speelronde van tabel BaanSchemas is ongeldig. | Fout")
                    .toStdString();
            // The same message twice, once when the dialog opens and once on "Bestand inlezen".
            EXPECT_EQ(Meldingen(), Teksten(2, melding));
            EXPECT_EQ(Dump(), voor) << Regels(Dump());
        }
    }
}

// The rows go under the incoming season, so its schedule maps the round and the teams, not the
// working season's.
TEST_F(BestandenInlezenTest, HetBaanschemaVanHetInkomendeSeizoenTelt)
{
    // A working season of 2013 with a different schedule row for round 5. If the import used it,
    // the teams and the season of the rows would differ from 2012's.
    Mod1::WerkSeizoen = 2013;
    Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B3, B4, B5) VALUES (4, 2013, 5, 112, 107, 5)");
    BestandenSchrijven();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});

    EXPECT_EQ(MenuKlikken(), "Er staan uitslagen klaar voor speelronde 05. Wilt u deze inlezen?");

    EXPECT_EQ(Uitslagen(), Teksten({"1 7: 201/12/200/101", "1 12: 101/10/187/201 102/0/B150/0", "1 21: 998/0/112/0",
                                    "1 105: 301/3/160/0", "2 7: 201/12/201/101", "2 12: 101/10/190/201 102/0/95/0"}));
    // No row is stored outside the incoming season 2012.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE Seizoen <> 2012").toInt(), 0);
}

// The import stores the round the dialog named: files the lanes rewrite while it is open are not
// stored over another round.
TEST_F(BestandenInlezenTest, BestandenDieNaHetOpenenVeranderenWordenNietIngelezen)
{
    BestandenSchrijven();
    const Teksten voor = Dump();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});

    // While the dialog is open, the files are rewritten to round 04 with other scores. The label
    // still names round 05, the one read when the dialog opened.
    const QString label = MenuKlikken(true, [&] {
        lineup[0] = LeagueRegel("04", "2", "04");
        scores = {ScoreRegel("12", {"120R100", "120R101"}), ScoreRegel("07", {"070R102", "070R103"})};
        BestandenSchrijven();
    });

    EXPECT_EQ(label, "Er staan uitslagen klaar voor speelronde 05. Wilt u deze inlezen?");
    EXPECT_EQ(Dump(), voor);
    // The overwrite question for round 5 is still asked and answered Ja; only then is the change
    // to the files found, and nothing is stored.
    ASSERT_EQ(dialogen.berichten.size(), 2);
    EXPECT_TRUE(dialogen.berichten[0].tekst.startsWith("Er zijn al uitslagen opgeslagen bij League 4 speelronde 5."));
    EXPECT_EQ(dialogen.berichten[1].tekst,
              "De Qubicabestanden van league 4 zijn gewijzigd nadat dit venster is geopend.\nEr is niets ingelezen. "
              "Open 'Qubicabestanden inlezen' opnieuw om de uitslagen in te lezen die er nu staan.");
    EXPECT_EQ(dialogen.berichten[1].titel, "Fout");
}

// Of a game block only the member, the flag and the score are read: lines whose trailing blanks a
// copy trimmed off, a blank flag among them, store the same rows as the lanes' own lines.
TEST_F(BestandenInlezenTest, RegelsZonderBlankeStaartGevenDezelfdeRijen)
{
    // An extra line for member 071 with a blank flag and blank score in game 2.
    scores.insert(3, ScoreRegel("07", {"071R160", "071   "}));
    // The lines now hold blanks where they held dots, so the trimming below has trailing blanks to
    // take off.
    for (QByteArray& regel : scores)
        regel.replace('.', ' ');
    BestandenSchrijven();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    MenuKlikken();
    const Teksten ingelezen = Dump();
    ASSERT_EQ(Uitslagen().size(), 6u);
    // Member 071's blank second game is stored as NULL, not as 0.
    EXPECT_EQ(Waarde("SELECT SpelerGame2 IS NULL FROM Uitslagen WHERE Speelronde = 5 AND TeamNummer = 7 AND Game = 2")
                  .toInt(),
              1);

    // What the round held before this import: other scores and its totals.
    Sql("UPDATE Uitslagen SET SpelerGame1 = '100' WHERE Speelronde = 5 AND TeamNummer <> 21");
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer) VALUES (4, 2012, 5, 999)");
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer) VALUES (4, 2012, 5, 12)");
    // Strips trailing blanks from each score line, as a copy of the files might.
    for (QByteArray& regel : scores) {
        while (regel.endsWith(' '))
            regel.chop(1);
    }
    // Shape of a trimmed line: team "12", then member, flag and score, 20 blanks, and the second
    // block without its trailing blanks.
    ASSERT_EQ(scores[0], "12120R187" + QByteArray(20, ' ') + "120R190");
    // A game with a blank flag and blank score trims down to the member alone.
    ASSERT_EQ(scores[3], "07071R160" + QByteArray(20, ' ') + "071");
    ASSERT_EQ(scores[4], "05050R160" + QByteArray(20, ' ') + "000");
    BestandenSchrijven();
    dialogen.berichten.clear();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});

    MenuKlikken();

    // The trimmed lines store the same rows, scores and totals as the full ones.
    EXPECT_EQ(Dump(), ingelezen);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith("Uitslagen zijn ingelezen.\n\n"));
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.contains("\nlid 071: team 7, game 1\n"));
}

// A symbolic link under a file's name that points at a pipe counts as no file, as a pipe itself
// does, when the dialog opens and when it imports; nothing waits for a writer to the pipe.
TEST_F(BestandenInlezenTest, KoppelingNaarEenPijpWordtMeteenGeweigerd)
{
    BestandenSchrijven();
    const QString pijp = map.filePath("pijp");
    // A named pipe outside the qubica folder; the links made below point at it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    // Should the pipe be opened to read after all, a writer lets it go after ten seconds, so a
    // blocked open shows as a wait far beyond what a loaded test machine needs for the dialog.
    std::atomic<bool> klaar = false;
    // A writer that opens the pipe non-blocking after ten seconds. A read open that blocked would
    // then return, and the time checks below, far under ten seconds, would fail instead of
    // hanging.
    std::thread schrijver([&] {
        const auto begin = std::chrono::steady_clock::now();
        while (!klaar) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() - begin < std::chrono::seconds(10))
                continue;
            if (const int fd = ::open(QFile::encodeName(pijp).constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                ::close(fd);
        }
    });
    // Stops and joins the writer however the test ends, including a failed ASSERT.
    const auto stoppen = qScopeGuard([&] {
        klaar = true;
        schrijver.join();
    });
    // Replaces a file in the qubica folder with a symbolic link to the pipe.
    const auto koppelen = [&](const QString& naam) {
        QFile::remove(Pad(naam));
        std::filesystem::create_symlink(pijp.toStdString(), Pad(naam).toStdString());
    };
    // A link to a regular file is read through.
    ASSERT_TRUE(QFile::rename(Pad("04TORL.KDV"), map.filePath("04TORL.KDV")));
    std::filesystem::create_symlink(map.filePath("04TORL.KDV").toStdString(), Pad("04TORL.KDV").toStdString());
    // With the scores file now a link to the pipe, the dialog must find no complete set of files.
    koppelen("04bmscrs.fil");
    QElapsedTimer tijd;
    tijd.start();
    {
        frmBestandenInlezen dialoog(nullptr, false);
        EXPECT_EQ(dialoog.lblBericht->text(), "Er staan geen uitslagen klaar voor league 4 Woensdag");
        EXPECT_FALSE(dialoog.cmdInlezen->isEnabled());
    }
    // Five seconds is half the writer's ten, so an open that waited on the pipe would fail this
    // check.
    EXPECT_LT(tijd.elapsed(), 5000);

    // Puts a real scores file back, so that the dialog opens with round 05 announced.
    QFile::remove(Pad("04bmscrs.fil"));
    BestandenSchrijven();
    const Teksten voor = Dump();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    tijd.restart();
    // The link to the pipe is made only while the dialog is open. The label still names round 05,
    // but the import must refuse the files.
    EXPECT_EQ(MenuKlikken(true, [&] { koppelen("04bmscrs.fil"); }),
              "Er staan uitslagen klaar voor speelronde 05. Wilt u deze inlezen?");
    EXPECT_LT(tijd.elapsed(), 5000);
    EXPECT_EQ(Dump(), voor);
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    // The import ends with the incomplete-files message, and the dump shows nothing was stored.
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Qubicabestanden van league 4 zijn niet kompleet.");
}
