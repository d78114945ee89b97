/*
 * Tests what mdiMain::Form_Load does with the data folder at start-up: a missing, corrupt,
 * read-only or foreign database, compaction at start, settings that cannot be read, a second start
 * on the same database, links, file permissions, a full disk and an unfinished Qubica journal.
 * Each fixture test begins with player 1 'Jansen' stored and the database closed. The test then
 * calls Form_Load and checks three things: the messages and dialog names recorded by the scripted
 * dialogs, the files on disk, and the Mod1 settings. For a concurrent start, the test relaunches
 * this same test binary as a child process that runs a disabled helper test. That child keeps Torl
 * open until its standard input ends. A replacement SQLite file layer makes journal writes fail as
 * on a full disk.
 */
#include "TestOmgeving.h"

#include "core/Hoofdmenu.h"
#include "lanes/frmBestandenInlezen.h"
#include "shell/frmLeagueKeuze.h"
#include "shell/mdiMain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QTimer>
#include <QProcess>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Start-up begins with the database closed, as a new run does.
class OpstartenTest : public TestOmgeving {
protected:
    // Stores a known row so later tests can check that compaction and refused starts keep the
    // data, then closes the connection so Form_Load has to open the database itself.
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Sql("INSERT INTO Spelers (SpelerNummer, Naam) VALUES (1, 'Jansen')");
        DE1::Sluiten();
    }

    // A file that cannot be opened gives an empty array, so a missing file compares equal to an
    // empty one.
    QByteArray Inhoud(const QString& pad)
    {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }
};

TEST_F(OpstartenTest, ZonderDatabaseAlleenDeMelding)
{
    // With no database, Form_Load must fail with exactly one critical message and show no dialog.
    // It must also create neither the scoring folder nor a new database file.
    QFile::remove(Mod1::DataPad("Vendrix.mdb"));
    mdiMain hoofd;
    EXPECT_FALSE(hoofd.Form_Load());
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].tekst, "Database niet gevonden. Programma moet worden afgesloten");
    EXPECT_EQ(dialogen.berichten[0].titel, "Fout");
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Kritiek);
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
    EXPECT_FALSE(QDir(Mod1::ScoringMap).exists());
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("Vendrix.mdb")));
}

TEST_F(OpstartenTest, CompacterenRuimtOudeKopieOpEnHoudtDeGegevens)
{
    {
        // A leftover, half-written compaction file. The start must remove it rather than mistake
        // it for a finished compaction.
        QFile oud(Mod1::DataPad("VendrixCompact.mdb"));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("half geschreven");
    }
    mdiMain hoofd;
    ASSERT_TRUE(hoofd.Form_Load());
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 1").toString(), "Jansen");
    // The about box and then the league choice are shown, in that order, and no warning is given.
    EXPECT_EQ(dialogen.dialoogNamen, QStringList({"frmInfo", "frmLeagueKeuze"}));
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    EXPECT_EQ(Mod1::AantalBanen, 12);
    EXPECT_EQ(Mod1::OrganisatieNaam, "Torl");
    EXPECT_EQ(hoofd.windowTitle(), "Korvendal Torl");
    // The empty name checks the scoring folder itself, before its two subfolders.
    for (const QString map : {"", "leaguedata", "leaguedata/backup"})
        EXPECT_TRUE(QDir(QDir(Mod1::ScoringMap).filePath(map)).exists()) << map.toStdString();
    // No league was chosen, so no child window is open.
    EXPECT_TRUE(hoofd.MdiArea()->subWindowList().isEmpty());
}

TEST_F(OpstartenTest, MisluktCompacterenLaatDeDatabaseOngemoeid)
{
    {
        // 4096 bytes of 'x' are not an SQLite database, so compaction fails on them.
        QFile kapot(Mod1::DataPad("Vendrix.mdb"));
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
        kapot.write(QByteArray(4096, 'x'));
    }
    const QByteArray voor = Inhoud(Mod1::DataPad("Vendrix.mdb"));
    mdiMain hoofd;
    EXPECT_FALSE(hoofd.Form_Load());
    // The failed start must leave the file byte for byte as it was and leave no compaction file
    // behind.
    EXPECT_EQ(Inhoud(Mod1::DataPad("Vendrix.mdb")), voor);
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith("De volgende fout is opgetreden: "));
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
}

TEST_F(OpstartenTest, GekozenLeagueOpentHetBaanschemaEnQubicaToontHetMenuItem)
{
    // Prepares league 7 in the current year's season with the Qubica score system, then closes
    // again so that Form_Load opens the database fresh.
    DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
    Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam) VALUES (?, 7, 'Dinsdag')",
        {QDate::currentDate().year()});
    Mod1::InkomendSeizoenOpslaan(QDate::currentDate().year());
    Mod1::ScoreSysteemOpslaan("Qubica");
    DE1::Sluiten();

    mdiMain hoofd;
    // Scripted dialogs are used in the order they are registered: the first one accepts the about
    // box, the second presses save in the league choice.
    dialogen.BijDialoog([](QDialog&) { return QDialog::Accepted; });  // about box
    dialogen.BijDialoog([](QDialog& keuze) {
        static_cast<frmLeagueKeuze&>(keuze).cmdOpslaan_Click();
        return keuze.result();
    });
    ASSERT_TRUE(hoofd.Form_Load());
    EXPECT_EQ(Mod1::WerkLeagueNummer, 7);
    // The league number is padded to three digits, so league 7 shows as "007".
    EXPECT_TRUE(hoofd.windowTitle().startsWith("Torl: League 007 Dinsdag Seizoen "));
    // Choosing a league opens the lane schedule form and sets the flag that records it as open.
    EXPECT_NE(hoofd.OpenFormulier("frmBaanSchemas"), nullptr);
    EXPECT_TRUE(Mod1::BaanSchemasGeopend);
    EXPECT_TRUE(Hoofdmenu::QubicaItem(*hoofd.Hoofdmenu())->isVisible());
}

TEST_F(OpstartenTest, PelkoLaadtHetVerborgenInleesformulierTotHetVensterSluit)
{
    DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
    Mod1::ScoreSysteemOpslaan("Pelko");
    DE1::Sluiten();

    mdiMain hoofd;
    ASSERT_TRUE(hoofd.Form_Load());
    // QPointer becomes null when the form is destroyed, which is what the last check relies on.
    QPointer<frmBestandenInlezen> inlezen = hoofd.BestandenInlezen();
    ASSERT_FALSE(inlezen.isNull());
    EXPECT_FALSE(inlezen->isVisible());
    EXPECT_TRUE(inlezen->tmrPelkoBestandenInlezen->isActive());
    EXPECT_FALSE(Hoofdmenu::QubicaItem(*hoofd.Hoofdmenu())->isVisible());

    // The menu's dialog leaves the polling to the hidden form.
    dialogen.BijDialoog([](QDialog& dialoog) {
        // The dialog shown from the menu is an input form whose own timer is off while it is open.
        // After it is rejected, the hidden form polls again.
        EXPECT_FALSE(dynamic_cast<frmBestandenInlezen&>(dialoog).tmrPelkoBestandenInlezen->isActive());
        return QDialog::Rejected;
    });
    hoofd.mnuQubicaBestandenInlezen_Click();
    EXPECT_TRUE(inlezen->tmrPelkoBestandenInlezen->isActive());

    // Closing the main window must also destroy the hidden input form.
    hoofd.close();
    EXPECT_TRUE(inlezen.isNull());
}

// --- What a start does to the data folder ----------------------------------------------------

namespace {

// A file that cannot be opened gives an empty array.
QByteArray Bytes(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Truncate makes shorter contents replace the whole file; an empty array leaves a zero-length
// file. A failed ASSERT here only returns from this helper.
void Schrijven(const QString& pad, const QByteArray& inhoud)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bestand.write(inhoud);
}

std::filesystem::path AlsPad(const QString& pad)
{
    return std::filesystem::path(pad.toStdString());
}

// Keeps only the permission bits, so the result compares directly with values such as perms(0660).
// std::filesystem::status follows a symbolic link to its target.
std::filesystem::perms Rechten(const QString& pad)
{
    return std::filesystem::status(AlsPad(pad)).permissions() & std::filesystem::perms::mask;
}

// The test program itself, run as a second process that starts Torl on the given program
// folder and holds it open until its input ends (see OpstartHulp below).
class TweedeProces {
public:
    // The program folder reaches the child through an environment variable. The filter runs only
    // the disabled helper test, which needs --gtest_also_run_disabled_tests.
    explicit TweedeProces(const QString& programmaMap)
    {
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("TORL_HULP_MAP", programmaMap);
        proces.setProcessEnvironment(omgeving);
        // The child's standard error goes straight to this process's error output, while its
        // standard output is read for the start marker.
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_also_run_disabled_tests", "--gtest_filter=OpstartHulp.DISABLED_StartEnWachtOpInvoer"});
    }
    // Kills a child that is still running, so a failed assertion does not leave it waiting on its
    // input.
    ~TweedeProces()
    {
        if (proces.state() != QProcess::NotRunning) {
            proces.kill();
            proces.waitForFinished();
        }
    }

    // True once the process has started Torl and holds its database open.
    bool Gestart()
    {
        // Reads output until the marker appears. If no new output arrives within 60 seconds, it
        // gives up and returns false.
        while (!proces.readAllStandardOutput().contains("TORL GESTART")) {
            if (!proces.waitForReadyRead(60000))
                return false;
        }
        return true;
    }

    // Public so that tests can close its input, kill it, wait for it and read its exit code.
    QProcess proces;
};

}  // namespace

// Runs only as the second process of the tests below: starts Torl on the folder it is given,
// waits until its input ends, then saves a member and ends.
TEST(OpstartHulp, DISABLED_StartEnWachtOpInvoer)
{
    // Without the folder set by TweedeProces the helper cannot run, so it fails at once.
    const QString programmaMap = qEnvironmentVariable("TORL_HULP_MAP");
    ASSERT_FALSE(programmaMap.isEmpty());
    // Reset first, then point both folders at the given program folder, so this run touches only
    // that folder.
    Mod1::Reset();
    Mod1::ProgrammaMap = programmaMap;
    Mod1::ScoringMap = QDir(programmaMap).filePath("scoring");
    GescripteDialogen dialogen;
    Dialogen::Installeer(&dialogen);
    {
        mdiMain hoofd;
        // The first dialog prints the marker and then blocks until a line arrives or input ends.
        // The parent uses that pause for its own starts.
        dialogen.BijDialoog([](QDialog&) {
            std::cout << "TORL GESTART" << std::endl;
            std::string regel;
            std::getline(std::cin, regel);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(hoofd.Form_Load());
        // Written after the pause, so the parent can find player 2 only if this start went on
        // normally after its attempts.
        Verbinding::Uitvoeren(DE1::Hoofd(), "INSERT INTO Spelers (SpelerNummer, Naam) VALUES (2, 'Eerste')");
        EXPECT_TRUE(dialogen.Meldingen().isEmpty());
        DE1::Sluiten();
    }
    // Removed before the scripted dialogs go out of scope.
    Dialogen::Installeer(nullptr);
}

TEST_F(OpstartenTest, TweedeStartOpDezelfdeDataMapRaaktNietsAan)
{
    TweedeProces eerste(map.path());
    ASSERT_TRUE(eerste.Gestart());
    const QString database = Mod1::DataPad("Vendrix.mdb");
    const QByteArray inhoud = Bytes(database);
    // Content and modification time are kept to prove that the refused starts write nothing.
    const QDateTime gewijzigd = QFileInfo(database).lastModified();

    // An old lock file beside the database (as earlier versions left one) changes nothing: the
    // running first start holds the lock of the database file itself.
    QFile slot(Mod1::DataPad("Vendrix.mdb.lock"));
    ASSERT_TRUE(slot.open(QIODevice::ReadWrite));
    // Dates the lock file two days back, so that it looks like a lock left by a run that stopped
    // long ago.
    ASSERT_TRUE(slot.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    slot.close();

    // Two refused starts in a row show that a refusal leaves nothing that changes the next
    // attempt.
    for (int start = 0; start < 2; ++start) {
        dialogen.berichten.clear();
        mdiMain tweede;
        EXPECT_FALSE(tweede.Form_Load());
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst,
                  "Torl is al gestart met de database in " + QDir::toNativeSeparators(Mod1::DataPad()) +
                      ".\nDit programma wordt afgesloten.");
        EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
        // A refused start must not leave the main connection registered.
        EXPECT_FALSE(QSqlDatabase::contains(DE1::Connection1));
    }
    EXPECT_EQ(Bytes(database), inhoud);
    EXPECT_EQ(QFileInfo(database).lastModified(), gewijzigd);
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
    EXPECT_EQ(QFileInfo(database).size(), inhoud.size());

    // The first start goes on and its save is in the database.
    eerste.proces.closeWriteChannel();
    ASSERT_TRUE(eerste.proces.waitForFinished(60000));
    EXPECT_EQ(eerste.proces.exitCode(), 0);
    DE1::Connection1Openen(database);
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 2").toString(), "Eerste");
}

TEST_F(OpstartenTest, SlotVanEenAfgebrokenStartWordtOvergenomen)
{
    {
        TweedeProces afgebroken(map.path());
        ASSERT_TRUE(afgebroken.Gestart());
        // The child is killed while it holds the database open. The next start must still succeed
        // without a message and keep the data.
        afgebroken.proces.kill();
        ASSERT_TRUE(afgebroken.proces.waitForFinished(60000));
    }
    mdiMain hoofd;
    EXPECT_TRUE(hoofd.Form_Load());
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 1").toString(), "Jansen");
}

TEST_F(OpstartenTest, OnleesbareSetupGeeftEenMeldingEnDeStandaardwaarden)
{
    const QString setup = Mod1::DataPad("Setup.mdb");
    const QString andereDatabase = map.filePath("ander.mdb");
    Aanmaken::HoofdDatabase(andereDatabase);
    // Three unreadable settings files: an empty one, garbage bytes, and a real main database that
    // has no Setup table.
    const std::pair<const char*, QByteArray> gevallen[] = {
        {"leeg", QByteArray()},
        {"kapot", QByteArray(4096, 'x')},
        {"geen tabel Setup", Bytes(andereDatabase)},
    };
    for (const auto& [geval, inhoud] : gevallen) {
        SCOPED_TRACE(geval);
        // Reset so that each case starts from the default settings rather than those read in the
        // case before.
        Mod1::Reset();
        dialogen.berichten.clear();
        dialogen.dialoogNamen.clear();
        Schrijven(setup, inhoud);
        {
            mdiMain hoofd;
            ASSERT_TRUE(hoofd.Form_Load());
            ASSERT_EQ(dialogen.Meldingen().size(), 1);
            EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith(
                "De instellingen in " + QDir::toNativeSeparators(setup) + " kunnen niet worden gelezen: "))
                << dialogen.Meldingen()[0].tekst.toStdString();
            EXPECT_TRUE(dialogen.Meldingen()[0].tekst.endsWith(
                "\nHet programma gaat verder met de standaardinstellingen."));
            EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
            EXPECT_EQ(dialogen.dialoogNamen, QStringList({"frmInfo", "frmLeagueKeuze"}));
            // The defaults after an unreadable settings file: zero lanes, the name "Torl" and no
            // stored value.
            EXPECT_EQ(Mod1::AantalBanen, 0);
            EXPECT_EQ(Mod1::OrganisatieNaam, "Torl");
            EXPECT_EQ(Mod1::SetupLezen("VantryAdres"), std::nullopt);
        }
        // Closes after the window is destroyed, so the next case's Form_Load opens the database
        // again.
        DE1::Sluiten();
    }
}

TEST_F(OpstartenTest, CompacterenHoudtDeRechtenVanDeDatabase)
{
    using std::filesystem::perms;
    const QString database = Mod1::DataPad("Vendrix.mdb");
    // Each mode is set before a start; after Form_Load has compacted the database, the mode must
    // be unchanged.
    for (const perms rechten : {perms(0660), perms(0600), perms(0640)}) {
        SCOPED_TRACE(static_cast<int>(rechten));
        std::filesystem::permissions(AlsPad(database), rechten);
        {
            mdiMain hoofd;
            ASSERT_TRUE(hoofd.Form_Load());
        }
        DE1::Sluiten();
        EXPECT_EQ(Rechten(database), rechten);
    }
}

// Compaction rewrites the database in place: the same file (inode), its permission bits and its
// group stay, so a database shared by the users of one group stays theirs.
TEST_F(OpstartenTest, CompacterenHoudtHetBestandZelfMetRechtenEnGroep)
{
    const QString database = Mod1::DataPad("Vendrix.mdb");
    const QByteArray pad = QFile::encodeName(database);
    // A group the test user belongs to: a supplementary one when there is one.
    gid_t groepen[64];
    // getgroups returns -1 on failure, and the loop then does not run. Otherwise the last
    // supplementary group that differs from the effective group is chosen, falling back to the
    // effective group.
    const int aantal = ::getgroups(64, groepen);
    gid_t groep = ::getegid();
    for (int i = 0; i < aantal; ++i) {
        if (groepen[i] != ::getegid())
            groep = groepen[i];
    }
    // uid_t(-1) leaves the owner unchanged and changes only the group.
    ASSERT_EQ(::chown(pad.constData(), uid_t(-1), groep), 0);
    ASSERT_EQ(::chmod(pad.constData(), 0660), 0);

    // Free pages for the compaction to remove.
    DE1::Connection1Openen(database);
    {
        // 2000 rows with 200-character names, about 400 KB, are inserted in one transaction and
        // deleted again. This leaves free pages for the compaction to remove.
        Transactie transactie(DE1::Hoofd());
        for (int i = 0; i < 2000; ++i)
            Sql("INSERT INTO Spelers (SpelerNummer, Naam) VALUES (?, ?)", {100 + i, QString(200, 'x')});
        transactie.Bevestigen();
    }
    Sql("DELETE FROM Spelers WHERE SpelerNummer >= 100");
    DE1::Sluiten();

    struct stat voor {};
    ASSERT_EQ(::stat(pad.constData(), &voor), 0);
    {
        mdiMain hoofd;
        ASSERT_TRUE(hoofd.Form_Load());
        EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    }
    DE1::Sluiten();
    struct stat na {};
    ASSERT_EQ(::stat(pad.constData(), &na), 0);
    // The same device and inode mean the file was rewritten in place, not replaced by a new file.
    EXPECT_EQ(na.st_ino, voor.st_ino);
    EXPECT_EQ(na.st_dev, voor.st_dev);
    EXPECT_EQ(na.st_mode & 07777, 0660u);
    EXPECT_EQ(na.st_gid, groep);
    EXPECT_EQ(na.st_uid, voor.st_uid);
    // A file under a quarter of its earlier size shows that the compaction actually ran.
    EXPECT_LT(na.st_size, voor.st_size / 4);
    DE1::Connection1Openen(database);
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 1").toString(), "Jansen");
}

// A second program folder whose database is a link to the running program's database is the
// same database, a symbolic link as much as a hard link: the second start is refused and
// compacts nothing.
TEST_F(OpstartenTest, TweedeProgrammamapMetEenLinkNaarDeDatabaseStartNiet)
{
    TweedeProces eerste(map.path());
    ASSERT_TRUE(eerste.Gestart());
    const QString database = Mod1::DataPad("Vendrix.mdb");
    const QByteArray inhoud = Bytes(database);

    // The same database reached through a symbolic link and through a hard link. ::link returns 0
    // on success.
    const std::pair<const char*, std::function<bool(const QString&)>> links[] = {
        {"symbolisch", [&](const QString& pad) { return QFile::link(database, pad); }},
        {"hard", [&](const QString& pad) { return ::link(QFile::encodeName(database), QFile::encodeName(pad)) == 0; }},
    };
    for (const auto& [soort, leggen] : links) {
        SCOPED_TRACE(soort);
        dialogen.berichten.clear();
        QTemporaryDir tweedeMap;
        QDir(tweedeMap.path()).mkpath("Data");
        // The settings are copied so that the second folder's start gets past reading them and
        // reaches the lock check.
        ASSERT_TRUE(QFile::copy(map.filePath("Data/Setup.mdb"), tweedeMap.filePath("Data/Setup.mdb")));
        ASSERT_TRUE(leggen(tweedeMap.filePath("Data/Vendrix.mdb")));
        // From here on DataPad points into the second folder, so the message names that folder's
        // data path.
        Mod1::ProgrammaMap = tweedeMap.path();
        {
            mdiMain tweede;
            EXPECT_FALSE(tweede.Form_Load());
            ASSERT_EQ(dialogen.Meldingen().size(), 1);
            EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Torl is al gestart met de database in " +
                                                         QDir::toNativeSeparators(Mod1::DataPad()) +
                                                         ".\nDit programma wordt afgesloten.");
            EXPECT_FALSE(QSqlDatabase::contains(DE1::Connection1));
        }
        // Neither link kind may let the refused start change the running database.
        EXPECT_EQ(Bytes(database), inhoud);
    }

    eerste.proces.closeWriteChannel();
    ASSERT_TRUE(eerste.proces.waitForFinished(60000));
    EXPECT_EQ(eerste.proces.exitCode(), 0);
    DE1::Connection1Openen(database);
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 2").toString(), "Eerste");
}

TEST_F(OpstartenTest, EenLinkNaarDeDatabaseBlijftEenLink)
{
    const QString database = Mod1::DataPad("Vendrix.mdb");
    QDir(map.path()).mkpath("elders");
    const QString doel = map.filePath("elders/echt.mdb");
    // The real database moves to elders/echt.mdb, and the data path becomes a relative symbolic
    // link to it.
    ASSERT_TRUE(QFile::rename(database, doel));
    std::filesystem::permissions(AlsPad(doel), std::filesystem::perms(0600));
    // A relative link target is resolved from the link's own folder, Data.
    ASSERT_TRUE(QFile::link("../elders/echt.mdb", database));
    {
        mdiMain hoofd;
        ASSERT_TRUE(hoofd.Form_Load());
        EXPECT_TRUE(dialogen.Meldingen().isEmpty());
        Sql("INSERT INTO Spelers (SpelerNummer, Naam) VALUES (2, 'Nieuw')");
    }
    DE1::Sluiten();
    // After start-up and a write, the data path must still be a link to the same target.
    EXPECT_TRUE(QFileInfo(database).isSymLink());
    EXPECT_EQ(QFileInfo(database).symLinkTarget(), QFileInfo(doel).absoluteFilePath());
    // The target keeps mode 0600.
    EXPECT_EQ(Rechten(doel), std::filesystem::perms(0600));
    // No journal, temporary or copied file is left beside the target.
    EXPECT_EQ(QDir(map.filePath("elders")).entryList(QDir::Files), QStringList({"echt.mdb"}));
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
    DE1::Connection1Openen(doel);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers WHERE Naam IN ('Jansen', 'Nieuw')").toInt(), 2);
}

TEST_F(OpstartenTest, AlleenLezenDatabaseBlijftOnaangeroerd)
{
    const QString database = Mod1::DataPad("Vendrix.mdb");
    // 0444 makes the database read-only. The start must refuse it with a message and leave both
    // its mode and its contents unchanged.
    std::filesystem::permissions(AlsPad(database), std::filesystem::perms(0444));
    const QByteArray inhoud = Bytes(database);
    mdiMain hoofd;
    EXPECT_FALSE(hoofd.Form_Load());
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_EQ(dialogen.Meldingen()[0].tekst, "De volgende fout is opgetreden: De database " +
                                                 QDir::toNativeSeparators(database) +
                                                 " is alleen-lezen; het programma verandert dat niet.");
    EXPECT_EQ(Rechten(database), std::filesystem::perms(0444));
    EXPECT_EQ(Bytes(database), inhoud);
    EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
    EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
}

TEST_F(OpstartenTest, DatabaseZonderDeTabellenVanHetProgrammaStopt)
{
    const QString database = Mod1::DataPad("Vendrix.mdb");
    const QString vreemd = map.filePath("vreemd.db");
    // A real SQLite file that holds only an unrelated table. It is closed so that its bytes can be
    // copied.
    Verbinding::Uitvoeren(Verbinding::Openen("vreemd", vreemd), "CREATE TABLE Boeken (Titel TEXT)");
    Verbinding::Sluiten("vreemd");
    const std::pair<const char*, QByteArray> gevallen[] = {{"leeg", QByteArray()}, {"andere tabellen", Bytes(vreemd)}};
    for (const auto& [geval, inhoud] : gevallen) {
        SCOPED_TRACE(geval);
        dialogen.berichten.clear();
        // First an empty file, then the foreign database. Each must be refused without being
        // changed or compacted.
        Schrijven(database, inhoud);
        mdiMain hoofd;
        EXPECT_FALSE(hoofd.Form_Load());
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Het bestand " + QDir::toNativeSeparators(database) +
                                                     " is geen database van Torl: de tabellen van het programma "
                                                     "ontbreken. Programma moet worden afgesloten");
        EXPECT_EQ(Bytes(database), inhoud);
        EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
        EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
    }
}

// --- A full disk ---------------------------------------------------------------------------

namespace {

// The engine's own file layer, except that every write into a rollback journal (the first
// thing an in-place compaction writes) fails as on a full disk. Installed as the default for
// as long as it lives.
class VolleSchijf {
public:
    VolleSchijf()
    {
        // Copies the current default file layer and replaces only its name and xOpen. Registering
        // it with 1 makes it the default for every connection opened afterwards.
        echt_ = sqlite3_vfs_find(nullptr);
        vfs_ = *echt_;
        vfs_.zName = "torl-volle-schijf";
        vfs_.xOpen = Openen;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~VolleSchijf()
    {
        // Puts the original layer back as the default. The state is static, so only one instance
        // may exist at a time.
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(echt_, 1);
    }

private:
    // Opens through the real layer. For a main rollback journal that opened, it then swaps in a
    // copy of the method table whose writes all return SQLITE_FULL.
    static int Openen(sqlite3_vfs*, sqlite3_filename naam, sqlite3_file* bestand, int vlaggen, int* uit)
    {
        const int resultaat = echt_->xOpen(echt_, naam, bestand, vlaggen, uit);
        // pMethods is checked because a file whose open did not succeed may have no method table.
        if (resultaat == SQLITE_OK && (vlaggen & SQLITE_OPEN_MAIN_JOURNAL) && bestand->pMethods) {
            // One static copy of the table is shared by every journal opened while the layer is
            // installed.
            methoden_ = *bestand->pMethods;
            methoden_.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; };
            bestand->pMethods = &methoden_;
        }
        return resultaat;
    }

    static inline sqlite3_vfs* echt_ = nullptr;
    static inline sqlite3_io_methods methoden_{};
    sqlite3_vfs vfs_{};
};

}  // namespace

TEST_F(OpstartenTest, VolleSchijfMeldtHetEnGaatDoorMetDeDatabase)
{
    const QString database = Mod1::DataPad("Vendrix.mdb");
    const QByteArray inhoud = Bytes(database);
    {
        VolleSchijf vol;
        mdiMain hoofd;
        // A full disk is only a warning: the start goes on with the database unchanged, and both
        // dialogs are still shown.
        ASSERT_TRUE(hoofd.Form_Load());
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Er is te weinig vrije schijfruimte om de database te comprimeren.\n"
                                                 "Het programma werkt verder met de database zoals die was.");
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_EQ(dialogen.dialoogNamen, QStringList({"frmInfo", "frmLeagueKeuze"}));
        EXPECT_FALSE(QFile::exists(Mod1::DataPad("VendrixCompact.mdb")));
        EXPECT_EQ(Bytes(database), inhoud);
        EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 1").toString(), "Jansen");
        // Closes the connection opened through the replacement layer before that layer is removed.
        DE1::Sluiten();
    }
}

// A run that stopped while it put a round's files in place for the Qubica lanes: the next start
// finishes the renames its journal names.
TEST_F(OpstartenTest, GestopteQubicaBestandenWordenBijDeStartAfgemaakt)
{
    QTemporaryDir datamap;
    DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
    // Stores the data folder where the Qubica lane files are placed.
    Mod1::DataMapOpslaan(datamap.path());
    DE1::Sluiten();
    const QDir map(datamap.path());
    // Each file has an old version with round 4 and a ".nieuw" version with round 5, as a run that
    // stopped partway would leave them.
    for (const QString naam : {"12BMLNUP.FIL", "12BMMEMS.FIL", "12TORL.KDV"}) {
        QFile oud(map.filePath(naam)), nieuw(map.filePath(naam + ".nieuw"));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly) && nieuw.open(QIODevice::WriteOnly));
        oud.write("ronde 4");
        nieuw.write("ronde 5");
    }
    QFile journaal(map.filePath("12TORL.JNL"));
    ASSERT_TRUE(journaal.open(QIODevice::WriteOnly));
    // The journal holds a header line, then one line per rename with source and target separated
    // by a tab, then "einde".
    journaal.write("speelronde 5\n12BMLNUP.FIL.nieuw\t12BMLNUP.FIL\n12BMMEMS.FIL.nieuw\t12BMMEMS.FIL\n"
                   "12TORL.KDV.nieuw\t12TORL.KDV\neinde\n");
    journaal.close();

    mdiMain hoofd;
    ASSERT_TRUE(hoofd.Form_Load());
    // Only the three target files remain: every ".nieuw" file and the journal are gone, and each
    // target now holds round 5.
    EXPECT_EQ(map.entryList(QDir::Files), (QStringList{"12BMLNUP.FIL", "12BMMEMS.FIL", "12TORL.KDV"}));
    for (const QString naam : {"12BMLNUP.FIL", "12BMMEMS.FIL", "12TORL.KDV"})
        EXPECT_EQ(Inhoud(map.filePath(naam)), "ronde 5");
}
