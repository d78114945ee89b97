#include "TestOmgeving.h"

#include "data/Compacteren.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <iostream>

namespace {

// What the database holds, in a few figures that change when a row goes or changes.
QStringList Vingerafdruk(const QString& pad)
{
    QStringList afdruk;
    {
        QSqlDatabase db = Verbinding::Openen("afdruk", pad);
        for (const char* sql : {"PRAGMA integrity_check",
                                "SELECT COUNT(*) || ' ' || SUM(SpelerNummer) || ' ' || SUM(LENGTH(Naam)) || ' ' || "
                                "MAX(Naam) FROM Spelers"}) {
            QSqlQuery query(db);
            afdruk << (query.exec(sql) && query.next() ? query.value(0).toString() : query.lastError().text());
        }
    }
    Verbinding::Sluiten("afdruk");
    return afdruk;
}

}  // namespace

// Runs only as the second process of the kill test: compacts the database it is given over and
// over until it is killed.
TEST(CompacterenHulp, DISABLED_CompacterenTotHetWordtAfgebroken)
{
    const QString pad = qEnvironmentVariable("TORL_HULP_DATABASE");
    ASSERT_FALSE(pad.isEmpty());
    std::cout << "COMPACTEREN" << std::endl;
    for (;;)
        Compacteren::Database(pad);
}

// A compaction killed at any moment loses nothing: the next open finds the database whole,
// with every row, whether the kill came before, during or after the engine's rewrite.
TEST(CompacterenTest, AfgebrokenOpElkMomentVerliestNiets)
{
    QTemporaryDir map;
    const QString pad = map.filePath("Vendrix.mdb");
    Aanmaken::HoofdDatabase(pad);
    {
        QSqlDatabase db = Verbinding::Openen("vullen", pad);
        Transactie transactie(db);
        for (int i = 1; i <= 20000; ++i)
            Verbinding::Uitvoeren(db, "INSERT INTO Spelers (SpelerNummer, Naam) VALUES (?, ?)",
                                  {i, QString("Speler %1 ").arg(i) + QString(i % 97, 'n')});
        Verbinding::Uitvoeren(db, "DELETE FROM Spelers WHERE SpelerNummer % 3 = 0");
        transactie.Bevestigen();
    }
    Verbinding::Sluiten("vullen");
    const QStringList verwacht = Vingerafdruk(pad);
    ASSERT_EQ(verwacht[0], "ok");

    QElapsedTimer klok;
    klok.start();
    Compacteren::Database(pad);
    const qint64 duur = std::max<qint64>(klok.elapsed(), 5);
    ASSERT_EQ(Vingerafdruk(pad), verwacht);

    constexpr int Pogingen = 8;
    for (int poging = 0; poging < Pogingen; ++poging) {
        SCOPED_TRACE(poging);
        QProcess proces;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("TORL_HULP_DATABASE", pad);
        proces.setProcessEnvironment(omgeving);
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests",
                                                               "--gtest_filter=CompacterenHulp.*"});
        while (!proces.readAllStandardOutput().contains("COMPACTEREN"))
            ASSERT_TRUE(proces.waitForReadyRead(60000));
        // The moments spread over two rounds of compaction.
        QThread::msleep(static_cast<unsigned long>(2 * duur * poging / Pogingen));
        proces.kill();  // SIGKILL
        ASSERT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(Vingerafdruk(pad), verwacht);
    }
}
