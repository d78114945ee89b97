/*
 * Tests for the Pelko result-file importer. Each test writes fixed-width records into the incoming
 * folder with a chosen modification time, calls Tik once or more, and checks three things: the
 * Uitslagen row, where the file ended up (backup folder, set-aside folder, or left waiting), and
 * the messages the scripted dialogs caught. The season test shows that a tick takes one file: with
 * the season valid again, a.plk reaches the backup on one tick and b.plk on the next. Failures
 * that may pass (young files, a busy or failing database, an invalid season) leave the file under
 * its own name for a later tick. Broken input is moved aside with a message.
 */
#include "AlleenLezenMap.h"
#include "AnderProgramma.h"
#include "DatabaseInhoud.h"
#include "PelkoRecord.h"
#include "admin/AdminOmgeving.h"

#include "lanes/PelkoInlezer.h"
#include "lanes/PelkoUitslag.h"
#include "lanes/frmBestandenInlezen.h"
#include "platform/Grid.h"
#include "schedule/Baanschema.h"
#include "schedule/frmBaanSchemas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using PelkoRecord::Record;
using PelkoRecord::Slot;

// The main window over league 4 of 2012 with incoming season 2012 and a temporary scoring folder.
class PelkoInlezerTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        // 2026 is the highest season; the season test's 2027 lies beyond it and draws a second
        // warning.
        Mod1::HoogsteSeizoen = 2026;
        Mod1::InkomendSeizoenOpslaan(2012);
        // Created up front because tests look for files in it; one test removes it again to see
        // the importer make it.
        ASSERT_TRUE(QDir().mkpath(PelkoInlezer::BackupMap()));
    }

    static QString Inkomend(const QString& naam) { return QDir(PelkoInlezer::InkomendeMap()).filePath(naam); }
    static QString Backup(const QString& naam) { return QDir(PelkoInlezer::BackupMap()).filePath(naam); }
    static QString Apart(const QString& naam) { return QDir(PelkoInlezer::FoutMap()).filePath(naam); }

    // ASSERT_TRUE in a void helper returns from the helper on failure, not from the test.
    static void Schrijven(const QString& pad, const QByteArray& inhoud, int secondenGeleden = 60)
    {
        QFile bestand(pad);
        // The default age of 60 seconds makes the file count as finished; 0 makes it young, and
        // SchrijfTijdSeconden + 1 makes a short file old enough to be judged broken.
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        bestand.close();
        // setFileTime needs an open file, hence the reopen after the write was closed.
        ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
        ASSERT_TRUE(bestand.setFileTime(QDateTime::currentDateTime().addSecs(-secondenGeleden),
                                        QFileDevice::FileModificationTime));
    }

    // Returns the fields as text, with "Null" for SQL NULL. When the key does not match exactly
    // one row it returns only "N rijen", so an absent row compares as "0 rijen".
    QStringList Rij(int ronde, int team, int game, const QStringList& velden)
    {
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE LeagueNummer = 4 AND Seizoen = 2012 AND "
                                     "Speelronde = ? AND TeamNummer = ? AND Game = ?",
                                     {ronde, team, game});
        QStringList waarden;
        if (rs->AantalRijen() != 1)
            return {QString("%1 rijen").arg(rs->AantalRijen())};
        for (const QString& veld : velden)
            waarden << (rs->Veld(veld).isNull() ? "Null" : rs->Veld(veld).toString());
        return waarden;
    }

    // Shared by most tests; tests that model a restart or need a hook on a fresh importer build
    // their own PelkoInlezer.
    PelkoInlezer poller;
};

TEST_F(PelkoInlezerTest, GoedBestandWordtOpgeslagenEnNaarBackupVerplaatst)
{
    // An older file of the same name in the backup folder gives way.
    Schrijven(Backup("baan3.plk"), "oud");
    // The record is followed by CR LF, which must not stop it being read. Slot 2 carries the blind
    // marker "   1" and slot 3 the marker "x   ".
    Schrijven(Inkomend("baan3.plk"),
              Record(4, 2, 12, 1, {{40000, 95, 12, 99999}, {17, 150, 0, 0, "   1"}, {18, 201, 99, 5, "x   "}}) + "\r\n");

    poller.Tik();

    // The expected values show slot 2's score stored as "B150", the "x   " marker leaving slot 3
    // plain, slot 4 with player 0 left Null, and every points field reset to 0.
    EXPECT_EQ(Rij(2, 12, 1,
                  {"SpelerNummer1", "SpelerGame1", "SpelerHcp1", "Tegenstander1", "SpelerGame2", "SpelerNummer3",
                   "SpelerGame3", "SpelerHcp3", "SpelerNummer4", "SpelerGame4", "SpelerPunten1", "TeamGamePunten",
                   "TeamSeriePunten", "TeamTotaalPunten"}),
              QStringList({"40000", "95", "12", "99999", "B150", "18", "201", "99", "Null", "Null", "0", "0", "0", "0"}));
    EXPECT_FALSE(QFile::exists(Inkomend("baan3.plk")));
    QFile backup(Backup("baan3.plk"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The header is league 3, round 3, team 4 and game 2 digits: 4, 2, 12, 1 give "004" "002"
    // "0012" "01", which is "004002001201".
    EXPECT_EQ(backup.readAll().left(12), "004002001201");
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(PelkoInlezerTest, TweedeBestandWerktDeRijBijEnLaatLegeSlotsStaan)
{
    // A row already holding slot 5 and TeamGamePunten 3. The file fills slots 1 to 4; its empty
    // slots 5 to 8 must not wipe slot 5, but team points go back to 0.
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
        "SpelerNummer5, SpelerGame5, SpelerPunten5, TeamGamePunten) VALUES (4, 2012, 3, 7, 2, 1, '100', 5, '180', 2, 3)");
    Schrijven(Inkomend("a.plk"), Record(4, 3, 7, 2, {{11, 120}, {12, 130}, {13, 140}, {14, 150}}));

    poller.Tik();

    EXPECT_EQ(Rij(3, 7, 2, {"SpelerNummer1", "SpelerGame1", "SpelerNummer4", "SpelerNummer5", "SpelerGame5",
                            "SpelerPunten5", "TeamGamePunten"}),
              QStringList({"11", "120", "14", "5", "180", "2", "0"}));
}

TEST_F(PelkoInlezerTest, KortBestandWachtZolangHetJongIsEnGaatDanApart)
{
    // A full record is 12 header bytes plus 8 slots of 5+3+2+5+4 = 19, so 12 + 152 = 164; 100
    // bytes is short.
    const QByteArray half = Record(4, 2, 12, 1, {{1, 100}}).left(100);
    // Age 0 makes a.plk young, so the short file is taken to be still being written.
    Schrijven(Inkomend("a.plk"), half, 0);
    Schrijven(Inkomend("b.plk"), Record(4, 2, 12, 2, {{1, 100}}));

    // The young short file is left; the file behind it is read.
    poller.Tik();
    EXPECT_TRUE(QFile::exists(Inkomend("a.plk")));
    EXPECT_TRUE(QFile::exists(Backup("b.plk")));
    EXPECT_EQ(Rij(2, 12, 2, {"SpelerGame1"}), QStringList({"100"}));
    poller.Tik();
    EXPECT_TRUE(QFile::exists(Inkomend("a.plk")));
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    // Once old it counts as broken.
    Schrijven(Inkomend("a.plk"), half, PelkoInlezer::SchrijfTijdSeconden + 1);
    // Now older than the write time, the same 100 bytes are set aside and named in one message;
    // nothing is stored from them.
    poller.Tik();
    EXPECT_FALSE(QFile::exists(Inkomend("a.plk")));
    EXPECT_TRUE(QFile::exists(Apart("a.plk")));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst.section('\n', 0, 0),
              "Het uitslagbestand a.plk kan niet worden ingelezen: het bestand is korter dan 164 tekens.");
    EXPECT_EQ(Rij(2, 12, 1, {"SpelerGame1"}), QStringList({"0 rijen"}));
}

TEST_F(PelkoInlezerTest, FouteBestandenGaanApartMetEenMeldingEnHoudenNietsOp)
{
    QByteArray letter = Record(4, 2, 12, 1, {{1, 100}});
    // Index 5 is the third digit of the round, positions 4 to 6 counted from 1, so the round reads
    // "00a".
    letter[5] = 'a';
    QByteArray ronde0 = Record(4, 0, 12, 1, {{1, 100}});
    // Player 2's score starts at byte 12 + 19 + 5 = 36 from 0, which is positions 37 to 39 from 1,
    // giving "999".
    QByteArray score999 = Record(4, 2, 12, 1, {{1, 100}, {2, 999}});
    Schrijven(Inkomend("1.plk"), letter);
    Schrijven(Inkomend("2.plk"), ronde0);
    Schrijven(Inkomend("3.plk"), score999);
    ASSERT_TRUE(QDir().mkpath(PelkoInlezer::FoutMap()));
    // A file of the same name already set aside makes the new 3.plk go there as 3.plk.2.
    Schrijven(Apart("3.plk"), "een eerder apart gezet bestand");
    Schrijven(Inkomend("4.plk"), Record(4, 2, 12, 1, {{1, 187}}));

    // Four files need four ticks; the three bad ones hold up neither each other nor the good
    // 4.plk.
    for (int tik = 0; tik < 4; ++tik)
        poller.Tik();

    const QStringList redenen{"de speelronde op positie 4-6 is geen getal (\"00a\")",
                              "de speelronde op positie 4-6 ligt niet tussen 1 en 999 (\"000\")",
                              "de score van speler 2 op positie 37-39 ligt niet tussen 0 en 300 (\"999\")"};
    const QList<GescripteDialogen::Bericht> meldingen = dialogen.Meldingen();
    ASSERT_EQ(meldingen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const GescripteDialogen::Bericht& melding = meldingen[i];
        EXPECT_EQ(melding.tekst.section('\n', 0, 0),
                  QString("Het uitslagbestand %1.plk kan niet worden ingelezen: %2.").arg(i + 1).arg(redenen[i]));
        EXPECT_EQ(melding.icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_EQ(melding.titel, "Fout");
    }
    EXPECT_EQ(dialogen.Meldingen()[2].tekst.section('\n', 1),
              "Het bestand is verplaatst naar " + QDir::toNativeSeparators(Apart("3.plk.2")) + ".");
    EXPECT_EQ(QDir(PelkoInlezer::FoutMap()).entryList(QDir::Files),
              QStringList({"1.plk", "2.plk", "3.plk", "3.plk.2"}));
    // The good file is stored after the bad ones, and its empty slot 2 stays Null.
    EXPECT_EQ(Rij(2, 12, 1, {"SpelerGame1", "SpelerNummer2"}), QStringList({"187", "Null"}));
    EXPECT_TRUE(QFile::exists(Backup("4.plk")));
    EXPECT_TRUE(QDir(PelkoInlezer::InkomendeMap()).entryList({"*.plk"}, QDir::Files).isEmpty());
}

// A link or a pipe under a result file's name is not read through; it is set aside with one
// message, the file it points to left alone.
TEST_F(PelkoInlezerTest, SymbolischeLinkWordtNietGelezen)
{
    const QString buiten = map.filePath("buiten.plk");
    Schrijven(buiten, Record(4, 2, 12, 1, {{1, 100}}));
    // a.plk is a symlink to a valid record outside the folder, and p.plk is a FIFO; neither may be
    // read through.
    std::filesystem::create_symlink(buiten.toStdString(), Inkomend("a.plk").toStdString());
    ASSERT_EQ(::mkfifo(QFile::encodeName(Inkomend("p.plk")).constData(), 0600), 0);
    Schrijven(Inkomend("b.plk"), Record(4, 2, 12, 2, {{2, 200}}));

    // Five ticks cover the three entries with room to spare. Only b.plk is stored, and the link
    // itself, not its target, is moved aside.
    for (int tik = 0; tik < 5; ++tik)
        poller.Tik();

    EXPECT_TRUE(QFileInfo(Apart("a.plk")).isSymLink());
    EXPECT_TRUE(QFileInfo(Apart("p.plk")).exists());
    EXPECT_TRUE(QFile::exists(buiten));
    EXPECT_EQ(Rij(2, 12, 1, {"SpelerGame1"}), QStringList({"0 rijen"}));
    EXPECT_EQ(Rij(2, 12, 2, {"SpelerGame1"}), QStringList({"200"}));
    ASSERT_EQ(dialogen.Meldingen().size(), 2);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Het uitslagbestand a.plk is een symbolische koppeling en wordt niet "
                                             "ingelezen.\nHet bestand is verplaatst naar "
                                                 + QDir::toNativeSeparators(Apart("a.plk")) + ".");
    EXPECT_EQ(dialogen.Meldingen()[1].tekst.section('\n', 0, 0),
              "Het uitslagbestand p.plk is geen gewoon bestand en wordt niet ingelezen.");
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
}

// A file that could not be moved away after storing would be stored again at the next start,
// over what was edited since: while the folder cannot be written in, nothing is stored, and one
// message per run names every waiting file.
TEST_F(PelkoInlezerTest, AlleenLezenMapGeeftEenMeldingDieAlleBestandenNoemt)
{
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1) "
        "VALUES (4, 2012, 2, 12, 1, 1, '199')");
    QStringList namen;
    // Thirty files with zero-padded names, so the sorted folder listing matches namen. Games cycle
    // through 1 + i % 3, i.e. 2, 3, 1, ...
    for (int i = 1; i <= 30; ++i) {
        namen << QString("baan%1.plk").arg(i, 2, 10, QChar('0'));
        Schrijven(Inkomend(namen.last()), Record(4, 2, 12, 1 + i % 3, {{1, 100 + i}}));
    }
    const AlleenLezen alleenLezen(PelkoInlezer::InkomendeMap());
    // Where the folder stays writable the test cannot make its point and is skipped.
    if (alleenLezen.Niet())
        GTEST_SKIP() << "de map is niet alleen-lezen te maken";
    const Teksten voor = DatabaseInhoud();

    for (int tik = 0; tik < 35; ++tik)
        poller.Tik();
    // A second importer stands for the next program start; it must warn again, so two messages in
    // all, each naming all 30 files.
    PelkoInlezer volgendeStart;
    for (int tik = 0; tik < 35; ++tik)
        volgendeStart.Tik();

    // The row inserted above with score 199 must be untouched, though every file would overwrite
    // round 2, team 12.
    EXPECT_EQ(DatabaseInhoud(), voor);
    EXPECT_EQ(QDir(PelkoInlezer::InkomendeMap()).entryList({"*.plk"}, QDir::Files), namen);
    const QString tekst = "In de map " + QDir::toNativeSeparators(PelkoInlezer::InkomendeMap())
                          + " kan niet worden geschreven. De uitslagbestanden erin kunnen daarom niet uit de map worden "
                            "weggezet en worden niet ingelezen, tot er weer in de map geschreven kan worden:\n"
                          + namen.join('\n');
    ASSERT_EQ(dialogen.Meldingen().size(), 2);
    for (const GescripteDialogen::Bericht& melding : dialogen.Meldingen()) {
        EXPECT_EQ(melding.tekst, tekst);
        EXPECT_EQ(melding.titel, "Fout");
    }
}

// The file is taken in hand before it is read: what is stored is what the renamed file holds,
// and that file goes to the backup folder.
TEST_F(PelkoInlezerTest, HetBestandWordtGelezenNadatHetInBehandelingIsGenomen)
{
    Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 1, {{1, 100}}));
    const QByteArray nieuw = Record(4, 2, 12, 1, {{1, 222}});
    QStringList genomen;
    // Called with the path after the rename to the ".inlezen" name and before the read. Replacing
    // the content there shows that the stored score and the backup both come from the renamed
    // file.
    poller.BijInBehandeling = [&](const QString& pad) {
        genomen << QFileInfo(pad).fileName();
        // The lanes replace the file between the renaming and the reading.
        Schrijven(pad, nieuw);
    };

    poller.Tik();

    EXPECT_EQ(genomen, QStringList({"a.plk.inlezen"}));
    EXPECT_EQ(Rij(2, 12, 1, {"SpelerGame1"}), QStringList({"222"}));
    QFile backup(Backup("a.plk"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), nieuw);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// A file that is not stored has its own name back before the message is shown, so it waits for a
// later tick; when that fails too the message says where it is.
TEST_F(PelkoInlezerTest, NietOpgeslagenBestandKrijgtZijnNaamTerugVoorDeMelding)
{
    // Records the incoming folder's listing at the moment each message is shown, so the test can
    // see the file already had its own name back by then.
    struct KijkBijMelding : GescripteDialogen {
        void Melding(const QString& tekst, Icoon icoon, const QString& titel) override
        {
            inkomend << QDir(PelkoInlezer::InkomendeMap()).entryList(QDir::Files).join(' ');
            GescripteDialogen::Melding(tekst, icoon, titel);
        }
        QStringList inkomend;
    };
    // The trigger makes every insert into Uitslagen fail with 'schijf vol', so no tick can store.
    Sql("CREATE TRIGGER weiger BEFORE INSERT ON Uitslagen BEGIN SELECT RAISE(ABORT, 'schijf vol'); END");
    const QString fout = "De volgende fout is opgetreden: schijf vol";
    for (const bool terugMislukt : {false, true}) {
        SCOPED_TRACE(terugMislukt ? "terugzetten mislukt" : "teruggezet");
        KijkBijMelding kijker;
        Dialogen::Installeer(&kijker);
        Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 1, {{1, 100}}));
        PelkoInlezer inlezer;
        std::unique_ptr<AlleenLezen> alleenLezen;
        if (terugMislukt)
            inlezer.BijInBehandeling = [&](const QString&) { alleenLezen = std::make_unique<AlleenLezen>(PelkoInlezer::InkomendeMap()); };
        const Teksten voor = DatabaseInhoud();

        inlezer.Tik();
        if (alleenLezen && alleenLezen->Niet()) {
            Dialogen::Installeer(&dialogen);
            GTEST_SKIP() << "de map is niet alleen-lezen te maken";
        }
        // Write access comes back before the second tick. In the first case the file is tried
        // again without a second database message.
        alleenLezen.reset();
        inlezer.Tik();
        Dialogen::Installeer(&dialogen);

        EXPECT_EQ(DatabaseInhoud(), voor);
        EXPECT_FALSE(QFile::exists(Backup("a.plk")));
        EXPECT_FALSE(QFile::exists(Apart("a.plk")));
        QStringList teksten;
        for (const GescripteDialogen::Bericht& melding : kijker.Meldingen())
            teksten << melding.tekst;
        if (!terugMislukt) {
            EXPECT_EQ(teksten, QStringList({fout}));
            EXPECT_EQ(kijker.inkomend, QStringList({"a.plk"}));
            EXPECT_TRUE(QFile::exists(Inkomend("a.plk")));
        } else {
            ASSERT_EQ(teksten.size(), 2);
            EXPECT_EQ(teksten[0], fout);
            EXPECT_EQ(teksten[1].section('\n', 0, 0).section(':', 0, 0),
                      "Het uitslagbestand a.plk is niet ingelezen en kan niet onder zijn eigen naam worden teruggezet");
            EXPECT_EQ(teksten[1].section('\n', 1),
                      "Het staat nu als a.plk.inlezen in " + QDir::toNativeSeparators(PelkoInlezer::InkomendeMap())
                          + "; zet het terug onder zijn eigen naam om het alsnog in te lezen.");
            EXPECT_EQ(QDir(PelkoInlezer::InkomendeMap()).entryList(QDir::Files), QStringList({"a.plk.inlezen"}));
            // Removed by hand, since the importer leaves the .inlezen file for the user to rename.
            QFile::remove(Inkomend("a.plk.inlezen"));
        }
    }
}

// A name too long for the suffix is taken in hand under a shorter name and read like any other;
// it reaches the backup folder under its own name.
TEST_F(PelkoInlezerTest, LangeNaamWordtOokIngelezen)
{
    const QString e = QString::fromUtf8("\xc3\xa9");  // two bytes
    // With ".plk" and the 8-byte ".inlezen" added, 243 a's give 255 bytes, exactly the limit. The
    // 244, 248 and 251 names go over it, and 125 two-byte é's plus "x.plk" make 255 bytes before
    // the suffix.
    const QStringList namen{QString(243, 'a') + ".plk", QString(244, 'b') + ".plk", QString(248, 'c') + ".plk",
                            QString(251, 'd') + ".plk", e.repeated(125) + "x.plk"};
    for (int i = 0; i < namen.size(); ++i)
        Schrijven(Inkomend(namen[i]), Record(4, 2, 12, i + 1, {{1, 100 + i}}));
    QStringList genomen;
    poller.BijInBehandeling = [&](const QString& pad) { genomen << QFileInfo(pad).fileName(); };

    for (int tik = 0; tik < namen.size(); ++tik)
        poller.Tik();

    EXPECT_TRUE(dialogen.berichten.isEmpty());
    for (int i = 0; i < namen.size(); ++i) {
        SCOPED_TRACE(QFile::encodeName(namen[i]).size());
        EXPECT_EQ(Rij(2, 12, i + 1, {"SpelerGame1"}), QStringList({QString::number(100 + i)}));
        EXPECT_TRUE(QFile::exists(Backup(namen[i])));
    }
    EXPECT_TRUE(QDir(PelkoInlezer::InkomendeMap()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(genomen.size(), namen.size());
    // Only the name that fits keeps its full form plus ".inlezen"; the others are shortened, yet
    // each still ends in ".plk.inlezen" within 255 bytes.
    EXPECT_EQ(genomen[0], namen[0] + ".inlezen");
    for (const QString& naam : genomen) {
        EXPECT_LE(QFile::encodeName(naam).size(), 255);
        EXPECT_TRUE(naam.endsWith(".plk.inlezen"));
    }
}

// A file whose import was cut off (the program stopped between taking it and moving it away)
// may have been stored: it is not stored again but set aside with a message.
TEST_F(PelkoInlezerTest, AfgebrokenBestandWordtNietOpnieuwOpgeslagen)
{
    // A leftover a.plk.inlezen beside a new a.plk. The first tick sets the leftover aside as a.plk
    // without storing it; the second reads the new file.
    Schrijven(Inkomend("a.plk" + PelkoInlezer::InBehandeling), Record(4, 2, 12, 1, {{1, 151}}));
    Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 2, {{1, 160}}));
    const Teksten voor = DatabaseInhoud();

    poller.Tik();

    EXPECT_EQ(DatabaseInhoud(), voor);
    EXPECT_TRUE(QFile::exists(Apart("a.plk")));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst.section('\n', 0, 0),
              "Het uitslagbestand a.plk stond nog als a.plk.inlezen in de map: het inlezen ervan is eerder niet "
              "afgemaakt. Het wordt niet opnieuw ingelezen; kijk na of de uitslag is opgeslagen.");

    poller.Tik();
    EXPECT_EQ(Rij(2, 12, 2, {"SpelerGame1"}), QStringList({"160"}));
    EXPECT_TRUE(QFile::exists(Backup("a.plk")));
}

// A name that is no valid UTF-8 cannot be opened by its decoded name: said once, the files
// behind it are read.
TEST_F(PelkoInlezerTest, NaamZonderGeldigeTekstWordtEenKeerGemeld)
{
    // Byte 0xff makes the name invalid UTF-8. It is made through POSIX open and removed by unlink
    // because the decoded name cannot address it.
    const QByteArray naam = QFile::encodeName(PelkoInlezer::InkomendeMap()) + "/a\xff.plk";
    const int fd = ::open(naam.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    Schrijven(Inkomend("b.plk"), Record(4, 2, 12, 1, {{1, 151}}));

    // Three ticks give one message, and b.plk is still read.
    for (int tik = 0; tik < 3; ++tik)
        poller.Tik();

    EXPECT_EQ(Rij(2, 12, 1, {"SpelerGame1"}), QStringList({"151"}));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst,
              QString("De naam van het uitslagbestand a%1.plk in %2 is geen geldige tekst; het bestand kan niet worden "
                      "ingelezen en wordt overgeslagen. Geef het een andere naam.")
                  .arg(QChar(QChar::ReplacementCharacter))
                  .arg(QDir::toNativeSeparators(PelkoInlezer::InkomendeMap())));
    ::unlink(naam.constData());
}

TEST_F(PelkoInlezerTest, DatabaseFoutLaatHetBestandStaanEnMeldtEenKeer)
{
    Sql("CREATE TRIGGER weiger BEFORE INSERT ON Uitslagen BEGIN SELECT RAISE(ABORT, 'schijf vol'); END");
    Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 1, {{1, 100}}));

    // Two ticks under the failing trigger give one message; the file stays in the incoming folder.
    poller.Tik();
    poller.Tik();

    EXPECT_TRUE(QFile::exists(Inkomend("a.plk")));
    EXPECT_FALSE(QFile::exists(Backup("a.plk")));
    EXPECT_FALSE(QFile::exists(Apart("a.plk")));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst.toStdString(), "De volgende fout is opgetreden: schijf vol");

    Sql("DROP TRIGGER weiger");
    // With the trigger gone the same file is stored on the next tick and moved to the backup.
    poller.Tik();
    EXPECT_TRUE(QFile::exists(Backup("a.plk")));
    EXPECT_EQ(Rij(2, 12, 1, {"SpelerGame1"}), QStringList({"100"}));
}

// While another program holds the database's write lock (the reads go on), its exclusive lock
// (nothing goes on) or a read that the store's commit must wait for, a tick gives up within a
// moment instead of holding up the window: the file keeps its own name and waits, and one message
// in the run says why. Once the lock is gone the next tick stores the file. The connection's wait
// for other saves stays as it was.
TEST_F(PelkoInlezerTest, BezetteDatabaseHoudtDeTikNietOp)
{
    // Reads the main connection's SQLite busy_timeout, so the test can check that a tick leaves it
    // as it was.
    const auto wachttijd = [] {
        QSqlQuery query("PRAGMA busy_timeout", DE1::Hoofd());
        return query.next() ? query.value(0).toInt() : -1;
    };
    const int gewoneWachttijd = wachttijd();
    ASSERT_GT(gewoneWachttijd, 1000);
    Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 1, {{1, 100}}));
    const Teksten voor = DatabaseInhoud();

    // Three ways another connection blocks the store: a write lock, an exclusive lock, and an open
    // read that a commit must wait for.
    const QStringList sloten[] = {{"BEGIN IMMEDIATE"}, {"BEGIN EXCLUSIVE"}, {"BEGIN", "SELECT COUNT(*) FROM Uitslagen"}};
    for (const QStringList& slot : sloten) {
        SCOPED_TRACE(slot.join("; ").toStdString());
        {
            // The inner block bounds ander's lifetime; the checks after it run once it is gone.
            const AnderProgrammaSlot ander(slot);
            for (int tik = 0; tik < 3; ++tik) {
                QElapsedTimer klok;
                klok.start();
                poller.Tik();
                // Each tick must return within 2 seconds while the lock is held.
                EXPECT_LT(klok.elapsed(), 2000);
                EXPECT_EQ(QDir(PelkoInlezer::InkomendeMap()).entryList(QDir::Files), QStringList({"a.plk"}));
            }
            EXPECT_EQ(wachttijd(), gewoneWachttijd);
        }
        EXPECT_EQ(DatabaseInhoud(), voor);
        EXPECT_FALSE(QFile::exists(Backup("a.plk")));
    }
    // Nine blocked ticks over the three lock kinds yield one message.
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst,
              "De database is in gebruik door een ander programma. De uitslagbestanden in "
                  + QDir::toNativeSeparators(PelkoInlezer::InkomendeMap())
                  + " blijven staan en worden ingelezen zodra de database weer vrij is.");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);

    poller.Tik();
    EXPECT_EQ(Rij(2, 12, 1, {"SpelerGame1"}), QStringList({"100"}));
    EXPECT_TRUE(QFile::exists(Backup("a.plk")));
    EXPECT_FALSE(QFile::exists(Inkomend("a.plk")));
    // Storing once the database is free adds no further message.
    EXPECT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(wachttijd(), gewoneWachttijd);
}

TEST_F(PelkoInlezerTest, OngeldigSeizoenWaarschuwtEenKeerEnLaatDeBestandenWachten)
{
    // Season 0 is invalid. Three ticks give one warning and store nothing.
    Mod1::InkomendSeizoenOpslaan(0);
    Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 1, {{1, 100}}));
    Schrijven(Inkomend("b.plk"), Record(4, 2, 12, 2, {{1, 100}}));
    for (int tik = 0; tik < 3; ++tik)
        poller.Tik();
    EXPECT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Het seizoen voor inkomende scores is ongeldig.");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    EXPECT_TRUE(QFile::exists(Inkomend("a.plk")));

    Mod1::InkomendSeizoenOpslaan(2012);
    poller.Tik();
    EXPECT_TRUE(QFile::exists(Backup("a.plk")));
    EXPECT_TRUE(QFile::exists(Inkomend("b.plk")));
    poller.Tik();
    EXPECT_TRUE(QFile::exists(Backup("b.plk")));

    // A season past the highest one warns again after a valid spell, so the count goes to two.
    Mod1::InkomendSeizoenOpslaan(2027);
    poller.Tik();
    poller.Tik();
    EXPECT_EQ(dialogen.Meldingen().size(), 2);
}

TEST_F(PelkoInlezerTest, HetOpenBaanschemaMarkeertDeRondeEnDeBackupMapKomtTerug)
{
    Mod1::AantalBanen = 4;
    LeagueToevoegen(4, "Woensdag");
    TeamToevoegen(12, "De Ballen");
    for (int ronde = 1; ronde <= 2; ++ronde)
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, B3) VALUES (4, 2012, ?, '12')", {ronde});
    hoofd->show();
    auto* schema = Openen<frmBaanSchemas>("frmBaanSchemas");
    ASSERT_NE(schema, nullptr);
    // Removing the backup folder checks that the tick makes it again before moving the file there.
    ASSERT_TRUE(QDir(PelkoInlezer::BackupMap()).removeRecursively());
    Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 1, {{1, 100}}));

    poller.Tik();

    EXPECT_EQ(schema->Grid1->CellBackColor(2, 5), Baanschema::KleurUitslagen);
    EXPECT_NE(schema->Grid1->CellBackColor(1, 5), Baanschema::KleurUitslagen);
    EXPECT_TRUE(QFile::exists(Backup("a.plk")));
}

TEST_F(PelkoInlezerTest, VerborgenFormulierLeestDeBestandenOpZijnTimer)
{
    frmBestandenInlezen formulier;
    EXPECT_EQ(formulier.tmrPelkoBestandenInlezen->interval(), 300);
    EXPECT_TRUE(formulier.tmrPelkoBestandenInlezen->isActive());
    EXPECT_FALSE(formulier.isVisible());
    Schrijven(Inkomend("a.plk"), Record(4, 2, 12, 1, {{1, 100}}));
    Schrijven(Inkomend("b.plk"), Record(4, 2, 12, 2, {{1, 100}}));
    // The running 300 ms timer alone must read both files; the wait is capped at 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return QFile::exists(Backup("b.plk")); }, 10000));
    EXPECT_TRUE(QFile::exists(Backup("a.plk")));

    // Built with these arguments, the form's timer is not running.
    frmBestandenInlezen dialoog(nullptr, false);
    EXPECT_FALSE(dialoog.tmrPelkoBestandenInlezen->isActive());
}
