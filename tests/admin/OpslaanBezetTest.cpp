#include "AdminOmgeving.h"
#include "AnderProgramma.h"
#include "lanes/DatabaseInhoud.h"

#include "admin/frmSpelers.h"

#include <QLineEdit>
#include <QTest>

class OpslaanBezetTest : public AdminOmgeving {};

// Another program holds the database locked for longer than the connection waits: with its write
// lock the save cannot write, with its exclusive lock it cannot even read, with a read in its
// transaction the save cannot commit. Each time the member screen stores nothing, says in Dutch
// that the database is in use, and keeps the edits; once the lock is gone the same save stores them.
TEST_F(OpslaanBezetTest, SpelerOpslaanTerwijlEenAnderProgrammaDeDatabaseVasthoudt)
{
    SpelerToevoegen(17, "Piet", "Jansen", 123456);
    const QStringList sloten[] = {{"BEGIN IMMEDIATE"}, {"BEGIN EXCLUSIVE"}, {"BEGIN", "SELECT count(*) FROM Spelers"}};
    int n = 0;
    for (const QStringList& slot : sloten) {
        SCOPED_TRACE(slot.join("; ").toStdString());
        auto* scherm = Openen<frmSpelers>("frmSpelers");
        ASSERT_NE(scherm, nullptr);
        scherm->txtSpelerNummer->setText("17");
        scherm->SchermBijwerken();
        const QString plaats = QString("Breda %1").arg(++n);
        scherm->txtPlaats->clear();
        QTest::keyClicks(scherm->txtPlaats, plaats);
        ASSERT_TRUE(scherm->DataGewijzigd());
        const Teksten voor = DatabaseInhoud();
        dialogen.berichten.clear();
        {
            const AnderProgrammaSlot ander(slot);
            // The connection's own wait of seconds shortened, for a quick test.
            const KortWachten kort(DE1::Hoofd(), 100);
            scherm->cmdOpslaan_Click();
        }

        ASSERT_EQ(Meldingen(), Teksten({"De database is op dit moment in gebruik door een ander programma. Probeer het "
                                        "straks opnieuw. | Fout"}));
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
        const Teksten na = DatabaseInhoud();
        EXPECT_EQ(na, voor) << Regels(na);
        EXPECT_TRUE(scherm->DataGewijzigd());
        EXPECT_EQ(scherm->txtPlaats->text(), plaats);

        scherm->cmdOpslaan_Click();
        EXPECT_EQ(Meldingen().size(), 1u);
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_EQ(Waarde("SELECT Plaats FROM Spelers WHERE SpelerNummer = 17").toString(), plaats);
        ASSERT_TRUE(Sluiten(scherm));
    }
}
