#include "AdminOmgeving.h"

#include "admin/RecordScherm.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QTest>

// The behaviour the league, team and player screens share, run on each of them.
class AdminRecordSchermTest : public AdminOmgeving {
protected:
    struct Scherm {
        QString naam;
        QString nummerBox;
        QString naamBox;     // a data box that every stored record fills
        QString opgeslagen;  // the stored name of record 1
        QString nieuwVraag;
        QString sluitVraag;
        QString sluitTitel;
        QString foutBox;  // emptying this box makes the save refuse the record
        QString foutMelding;
    };

    static QList<Scherm> Schermen()
    {
        return {
            {"frmLeagues", "txtLeagueNummer", "txtLeagueNaam",
             "SELECT LeagueNaam FROM Leagues WHERE Seizoen = 2012 AND LeagueNummer = 1",
             "Wilt u de gegevens van de huidige league opslaan?", "Wilt u de wijzigingen in deze league opslaan?",
             "Leaguegegevens gewijzigd.", "txtLeagueNaam", "Geen leaguenaam ingevuld."},
            {"frmTeams", "txtTeamNummer", "txtTeamNaam",
             "SELECT TeamNaam FROM Teams WHERE LeagueNummer = 4 AND Seizoen = 2012 AND TeamNummer = 1",
             "Wilt u de gegevens van het huidige team opslaan?", "Wilt u de wijzigingen bij dit team opslaan?",
             "Teamgegevens gewijzigd.", "txtTeamNummer", "Ongeldig teamnummer."},
            {"frmSpelers", "txtSpelerNummer", "txtNaam", "SELECT Naam FROM Spelers WHERE SpelerNummer = 1",
             "Wilt u de gegevens van de huidige speler opslaan?", "Wilt u de wijzigingen bij deze speler opslaan?",
             "Speler gegevens gewijzigd.", "txtNaam", "Geen naam ingevoerd"},
        };
    }

    // Records 1, 2 and 5 of the screen, named "Naam 1", "Naam 2" and "Naam 5".
    void DrieRecords(const QString& scherm)
    {
        for (int nummer : {1, 2, 5}) {
            const QString naam = QString("Naam %1").arg(nummer);
            if (scherm == "frmLeagues")
                LeagueToevoegen(nummer, naam);
            else if (scherm == "frmTeams")
                TeamToevoegen(nummer, naam);
            else
                SpelerToevoegen(nummer, "Voor", naam);
        }
    }

    QLineEdit* Box(RecordScherm* scherm, const QString& naam) { return scherm->findChild<QLineEdit*>(naam); }
};

TEST_F(AdminRecordSchermTest, BladerenEnNieuwOpElkScherm)
{
    for (const Scherm& s : Schermen()) {
        SCOPED_TRACE(s.naam.toStdString());
        DrieRecords(s.naam);
        auto* scherm = Openen<RecordScherm>(s.naam);
        QLineEdit* nummer = Box(scherm, s.nummerBox);
        QLineEdit* naam = Box(scherm, s.naamBox);
        const auto toont = [&](const QString& n) {
            return nummer->text() == n && naam->text() == "Naam " + n && !scherm->DataGewijzigd();
        };
        EXPECT_TRUE(toont("1"));

        scherm->cmdLaatste_Click();
        EXPECT_TRUE(toont("5"));
        scherm->cmdVolgende_Click();  // on the last record: the same one again
        EXPECT_TRUE(toont("5"));
        scherm->cmdVorige_Click();
        EXPECT_TRUE(toont("2"));
        scherm->cmdEerste_Click();
        scherm->cmdVorige_Click();  // on the first record: the same one again
        EXPECT_TRUE(toont("1"));

        scherm->cmdNieuw_Click();
        EXPECT_EQ(nummer->text(), "3");
        EXPECT_EQ(naam->text(), "");
        EXPECT_FALSE(scherm->DataGewijzigd());
        scherm->cmdVolgende_Click();
        scherm->cmdLaatste_Click();
        EXPECT_EQ(nummer->text(), "3");
        scherm->cmdVorige_Click();
        EXPECT_TRUE(toont("5"));
        scherm->cmdNieuw_Click();
        scherm->cmdEerste_Click();
        EXPECT_TRUE(toont("1"));

        // Typing a number that names no record empties the boxes without a message.
        nummer->setText("4");
        scherm->NummerBox_KeyUp('4');
        EXPECT_EQ(naam->text(), "");
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_TRUE(dialogen.berichten.isEmpty());
        EXPECT_TRUE(Sluiten(scherm));
    }
}

TEST_F(AdminRecordSchermTest, LegeLijst)
{
    for (const Scherm& s : Schermen()) {
        SCOPED_TRACE(s.naam.toStdString());
        auto* scherm = Openen<RecordScherm>(s.naam);
        QLineEdit* nummer = Box(scherm, s.nummerBox);
        for (auto knop : {&RecordScherm::cmdEerste_Click, &RecordScherm::cmdVorige_Click,
                          &RecordScherm::cmdVolgende_Click, &RecordScherm::cmdLaatste_Click})
            (scherm->*knop)();
        EXPECT_EQ(nummer->text(), "");
        scherm->cmdNieuw_Click();
        EXPECT_EQ(nummer->text(), "1");
        EXPECT_TRUE(Sluiten(scherm));
    }
}

TEST_F(AdminRecordSchermTest, OngeslagenWijzigingenBijNieuwEnSluiten)
{
    using A = Dialogen::Antwoord;
    for (const Scherm& s : Schermen()) {
        SCOPED_TRACE(s.naam.toStdString());
        DrieRecords(s.naam);
        auto* scherm = Openen<RecordScherm>(s.naam);
        QLineEdit* nummer = Box(scherm, s.nummerBox);
        QLineEdit* naam = Box(scherm, s.naamBox);
        const auto bewerken = [&] {
            QTest::keyClicks(naam, "x");
            ASSERT_TRUE(scherm->DataGewijzigd());
        };

        bewerken();
        EXPECT_FALSE(nummer->isEnabled());
        for (QPushButton* knop :
             {scherm->cmdEerste, scherm->cmdVorige, scherm->cmdVolgende, scherm->cmdLaatste, scherm->cmdZoeken})
            EXPECT_FALSE(knop->isEnabled());
        EXPECT_EQ(scherm->cmdNieuw->isEnabled(), s.naam == "frmLeagues");
        EXPECT_TRUE(scherm->cmdOpslaan->isEnabled());
        EXPECT_TRUE(scherm->cmdAnnuleren->isEnabled());
        scherm->cmdLaatste_Click();
        EXPECT_EQ(nummer->text(), "1");

        dialogen.Antwoorden({A::Annuleren});
        scherm->cmdNieuw_Click();
        ASSERT_EQ(dialogen.berichten.size(), 1);
        EXPECT_EQ(dialogen.berichten[0].soort, GescripteDialogen::Soort::JaNeeAnnuleren);
        EXPECT_EQ(dialogen.berichten[0].tekst, s.nieuwVraag);
        EXPECT_EQ(dialogen.berichten[0].titel, "Gegevens gewijzigd.");
        EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Geen);
        EXPECT_EQ(naam->text(), "Naam 1x");
        EXPECT_TRUE(scherm->DataGewijzigd());

        dialogen.Antwoorden({A::Nee});
        scherm->cmdNieuw_Click();
        EXPECT_EQ(nummer->text(), "3");
        EXPECT_EQ(Waarde(s.opgeslagen), "Naam 1");

        // A save refused after "Ja" keeps the edits on screen, on Nieuw and on closing.
        scherm->cmdEerste_Click();
        bewerken();
        Box(scherm, s.foutBox)->clear();
        dialogen.berichten.clear();
        dialogen.Antwoorden({A::Ja, A::Ja});
        scherm->cmdNieuw_Click();
        EXPECT_FALSE(Sluiten(scherm));
        ASSERT_EQ(dialogen.berichten.size(), 4);
        EXPECT_EQ(dialogen.berichten[1].tekst, s.foutMelding);
        EXPECT_EQ(dialogen.berichten[2].tekst, s.sluitVraag);
        EXPECT_EQ(dialogen.berichten[2].titel, s.sluitTitel);
        EXPECT_EQ(dialogen.berichten[2].soort, GescripteDialogen::Soort::JaNee);
        EXPECT_EQ(dialogen.berichten[3].tekst, s.foutMelding);
        EXPECT_TRUE(scherm->DataGewijzigd());
        EXPECT_EQ(naam->text(), s.foutBox == s.naamBox ? "" : "Naam 1x");

        scherm->cmdAnnuleren_Click();
        EXPECT_FALSE(scherm->DataGewijzigd());
        nummer->setText("1");
        scherm->SchermBijwerken();
        bewerken();
        dialogen.Antwoorden({A::Nee});
        EXPECT_TRUE(Sluiten(scherm));
        EXPECT_EQ(Waarde(s.opgeslagen), "Naam 1");

        scherm = Openen<RecordScherm>(s.naam);
        naam = Box(scherm, s.naamBox);
        QTest::keyClicks(naam, "y");
        dialogen.Antwoorden({A::Ja});
        EXPECT_TRUE(Sluiten(scherm));
        EXPECT_EQ(Waarde(s.opgeslagen), "Naam 1y");
        dialogen.berichten.clear();
    }
}

// On screen, Esc and the close box do not answer the closing question: the window stays open
// with its edits until the user says Ja or Nee.
TEST_F(AdminRecordSchermTest, EscEnSluitvakBeantwoordenDeSluitvraagNiet)
{
    Dialogen::Installeer(nullptr);
    for (const Scherm& s : Schermen()) {
        SCOPED_TRACE(s.naam.toStdString());
        DrieRecords(s.naam);
        QPointer<RecordScherm> scherm = Openen<RecordScherm>(s.naam);
        QLineEdit* naam = Box(scherm, s.naamBox);
        QTest::keyClicks(naam, "z");

        bool gevraagd = false;
        QTimer::singleShot(0, [&] {
            auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(vraag, nullptr);
            gevraagd = vraag->text() == s.sluitVraag;
            QTest::keyClick(vraag, Qt::Key_Escape);
            vraag->close();
            EXPECT_TRUE(vraag->isVisible());
            EXPECT_FALSE(scherm.isNull());
            EXPECT_EQ(naam->text(), "Naam 1z");
            for (QAbstractButton* knop : vraag->buttons()) {
                if (knop->text() == "Ja")
                    knop->click();
            }
        });
        EXPECT_TRUE(Sluiten(scherm));
        EXPECT_TRUE(gevraagd);
        EXPECT_EQ(Waarde(s.opgeslagen), "Naam 1z");
    }
}
