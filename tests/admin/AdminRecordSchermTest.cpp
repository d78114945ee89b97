#include "AdminOmgeving.h"

#include "admin/RecordScherm.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <map>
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

    static Scherm SchermGegevens(const QString& naam)
    {
        for (const Scherm& s : Schermen())
            if (s.naam == naam)
                return s;
        return {};
    }

    QLineEdit* Box(RecordScherm* scherm, const QString& naam) { return scherm->findChild<QLineEdit*>(naam); }

    // Each key goes to the control that has the focus when it is pressed, as from the keyboard.
    static void Typen(const QString& tekst)
    {
        for (const QChar teken : tekst)
            QTest::keyClick(QApplication::focusWidget(), teken.toLatin1());
    }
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

// Every change of a data box's text by the user marks the record edited, also a paste; loading
// a record does not. The settings of closing then ask as for typed edits.
TEST_F(AdminRecordSchermTest, PlakkenIsEenWijziging)
{
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    // A right click opens the box's own context menu; its item "Paste" is chosen with the keyboard.
    const auto viaMenu = [](QLineEdit* box) {
        QContextMenuEvent rechtsKlik(QContextMenuEvent::Mouse, box->rect().center(),
                                     box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &rechtsKlik);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* plakken = nullptr;
        const QString sneltoets = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* actie : menu->actions()) {
            if (actie->text().endsWith("\t" + sneltoets))
                plakken = actie;
        }
        ASSERT_NE(plakken, nullptr);
        menu->setActiveAction(plakken);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    const std::pair<const char*, std::function<void(QLineEdit*)>> manieren[] = {
        {"Ctrl+V", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Ins", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"contextmenu", viaMenu},
    };
    QApplication::clipboard()->setText("12");
    for (const Scherm& s : Schermen()) {
        DrieRecords(s.naam);
        auto* scherm = Openen<RecordScherm>(s.naam);
        ASSERT_TRUE(QTest::qWaitForWindowActive(scherm->window()));
        for (QLineEdit* box : scherm->findChildren<QLineEdit*>()) {
            if (box->objectName() == s.nummerBox || box->isReadOnly())
                continue;
            for (const auto& [manier, plakken] : manieren) {
                SCOPED_TRACE((s.naam + " " + box->objectName() + " " + manier).toStdString());
                scherm->cmdAnnuleren_Click();
                ASSERT_FALSE(scherm->DataGewijzigd());
                box->setFocus();
                box->selectAll();
                plakken(box);
                EXPECT_EQ(box->text(), "12");
                EXPECT_TRUE(scherm->DataGewijzigd());
            }
        }

        scherm->cmdAnnuleren_Click();
        Box(scherm, s.naamBox)->selectAll();
        viaMenu(Box(scherm, s.naamBox));
        dialogen.Antwoorden({Dialogen::Antwoord::Ja});
        EXPECT_TRUE(Sluiten(scherm));
        EXPECT_EQ(dialogen.berichten.value(0).tekst, s.sluitVraag);
        EXPECT_EQ(Waarde(s.opgeslagen), "12");
        dialogen.berichten.clear();
    }
}

// After a save the number box has the focus with its number selected: the next number typed
// replaces it, also when the saved one has every digit the box takes, Tab leads to the first
// field, and what is typed there goes to the new record, never to the saved one.
TEST_F(AdminRecordSchermTest, VolgendNummerOverHetOpgeslagenNummerHeen)
{
    const struct {
        const char* scherm;
        int opgeslagen;
        const char* volgend;
        QStringList velden;  // typed into the fields that Tab leads to from the number box
        const char* naamSql;
    } gevallen[] = {
        {"frmLeagues", 123, "124", {"Nieuw", "", "4", "3"},
         "SELECT LeagueNaam FROM Leagues WHERE Seizoen = 2012 AND LeagueNummer = ?"},
        {"frmTeams", 1234, "1235", {"Nieuw"},
         "SELECT TeamNaam FROM Teams WHERE LeagueNummer = 4 AND Seizoen = 2012 AND TeamNummer = ?"},
        {"frmSpelers", 12345, "12346", {"Piet", "Nieuw"}, "SELECT Naam FROM Spelers WHERE SpelerNummer = ?"},
    };
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    LeagueToevoegen(123, "Naam");
    TeamToevoegen(1234, "Naam");
    SpelerToevoegen(12345, "Voor", "Naam");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.scherm);
        auto* scherm = Openen<RecordScherm>(g.scherm);
        QLineEdit* nummer = scherm->findChild<QLineEdit*>(Schermen()[&g - gevallen].nummerBox);
        QLineEdit* naam = scherm->findChild<QLineEdit*>(Schermen()[&g - gevallen].naamBox);
        ASSERT_EQ(nummer->text(), QString::number(g.opgeslagen));
        QTest::keyClicks(naam, "x");
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), nummer);
        ASSERT_EQ(nummer->selectedText(), nummer->text());

        QTest::keyClicks(QApplication::focusWidget(), g.volgend);
        EXPECT_EQ(nummer->text(), g.volgend);
        for (const QString& tekst : g.velden) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), tekst);
        }
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
        EXPECT_TRUE(dialogen.berichten.isEmpty()) << dialogen.berichten.value(0).tekst.toStdString();
        EXPECT_EQ(Waarde(g.naamSql, {g.opgeslagen}), "Naamx");
        EXPECT_EQ(Waarde(g.naamSql, {QString(g.volgend).toInt()}), "Nieuw");
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_TRUE(Sluiten(scherm));
    }
}

// The keys of the number box: F3 opens the search as its button does (not while edits disable
// the button), and a number put in with Ctrl+V or the context menu loads its record once, as a
// typed one does.
TEST_F(AdminRecordSchermTest, ToetsenEnPlakkenInHetNummervak)
{
    const std::map<QString, QString> zoeken{
        {"frmLeagues", "frmLeagueZoeken"}, {"frmTeams", "frmTeamZoeken"}, {"frmSpelers", "frmSpelerZoeken"}};
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    for (const Scherm& s : Schermen()) {
        SCOPED_TRACE(s.naam.toStdString());
        DrieRecords(s.naam);
        auto* scherm = Openen<RecordScherm>(s.naam);
        QLineEdit* nummer = Box(scherm, s.nummerBox);
        QLineEdit* naam = Box(scherm, s.naamBox);
        dialogen.dialoogNamen.clear();

        nummer->setFocus();
        QTest::keyClick(nummer, Qt::Key_F3);
        EXPECT_EQ(dialogen.dialoogNamen, QStringList{zoeken.at(s.naam)});
        EXPECT_EQ(nummer->text(), "1");

        const struct {
            const char* manier;
            const char* plakken;
            std::function<void()> doen;
        } manieren[] = {
            {"Ctrl+V", "2", [nummer] { QTest::keyClick(nummer, Qt::Key_V, Qt::ControlModifier); }},
            {"Shift+Ins", "5", [nummer] { QTest::keyClick(nummer, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"contextmenu", "1",
             [nummer] {
                 QContextMenuEvent rechtsKlik(QContextMenuEvent::Mouse, nummer->rect().center(),
                                              nummer->mapToGlobal(nummer->rect().center()));
                 QApplication::sendEvent(nummer, &rechtsKlik);
                 auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 for (QAction* actie : menu->actions()) {
                     if (actie->text().endsWith("\t" + QKeySequence(QKeySequence::Paste).toString()))
                         menu->setActiveAction(actie);
                 }
                 QTest::keyClick(menu, Qt::Key_Return);
             }},
        };
        for (const auto& m : manieren) {
            SCOPED_TRACE(m.manier);
            QApplication::clipboard()->setText(m.plakken);
            nummer->setFocus();
            nummer->selectAll();
            m.doen();
            EXPECT_EQ(nummer->text(), m.plakken);
            EXPECT_EQ(naam->text(), QString("Naam ") + m.plakken);
            EXPECT_FALSE(scherm->DataGewijzigd());
        }
        EXPECT_EQ(dialogen.dialoogNamen.size(), 1);

        // With edits the search button is disabled and F3 does nothing either.
        QTest::keyClicks(naam, "x");
        nummer->setEnabled(true);
        QTest::keyClick(nummer, Qt::Key_F3);
        EXPECT_EQ(dialogen.dialoogNamen.size(), 1);
        scherm->cmdAnnuleren_Click();
        EXPECT_TRUE(Sluiten(scherm));
    }
}

// A new number typed digit by digit into the number box of an empty list stays whole: the load
// after each digit empties the boxes and sets the lists and options, which is no edit, so the
// number box keeps the focus and the next digit; Tab then leads to the fields of the new record.
TEST_F(AdminRecordSchermTest, NieuwNummerHeelGetyptInEenLegeLijst)
{
    const struct {
        const char* scherm;
        const char* nummer;
        QStringList velden;  // typed into the fields that Tab leads to from the number box
        const char* naam;    // the one of them that the query reads back
        const char* naamSql;
    } gevallen[] = {
        {"frmLeagues", "11", {"Dinsdag", "", "4", "3"}, "Dinsdag",
         "SELECT LeagueNaam FROM Leagues WHERE Seizoen = 2012 AND LeagueNummer = ?"},
        {"frmLeagues", "123", {"Zaterdag", "", "4", "3"}, "Zaterdag",
         "SELECT LeagueNaam FROM Leagues WHERE Seizoen = 2012 AND LeagueNummer = ?"},
        {"frmTeams", "12", {"Nieuw"}, "Nieuw",
         "SELECT TeamNaam FROM Teams WHERE LeagueNummer = 4 AND Seizoen = 2012 AND TeamNummer = ?"},
        {"frmSpelers", "123", {"Piet", "Nieuw", "m"}, "Nieuw", "SELECT Naam FROM Spelers WHERE SpelerNummer = ?"},
    };
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.scherm) + " " + g.nummer);
        Sql("DELETE FROM Leagues");
        dialogen.berichten.clear();
        auto* scherm = Openen<RecordScherm>(g.scherm);
        QLineEdit* nummer = Box(scherm, SchermGegevens(g.scherm).nummerBox);
        ASSERT_EQ(QApplication::focusWidget(), nummer);

        Typen(g.nummer);
        EXPECT_EQ(nummer->text(), g.nummer);
        EXPECT_FALSE(scherm->DataGewijzigd());
        for (const QString& tekst : g.velden) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Typen(tekst);
        }
        QTest::mouseClick(scherm->cmdOpslaan, Qt::LeftButton);
        EXPECT_TRUE(dialogen.berichten.isEmpty()) << dialogen.berichten.value(0).tekst.toStdString();
        EXPECT_EQ(Waarde(g.naamSql, {QString(g.nummer).toInt()}).toString(), g.naam);
        EXPECT_FALSE(Waarde(g.naamSql, {1}).isValid());
        EXPECT_TRUE(Sluiten(scherm));
    }
}

// The number box has the focus when a record screen opens, with its number selected: a number
// typed then replaces it and loads that record.
TEST_F(AdminRecordSchermTest, NummerGeselecteerdBijHetOpenen)
{
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    for (const Scherm& s : Schermen()) {
        SCOPED_TRACE(s.naam.toStdString());
        DrieRecords(s.naam);
        auto* scherm = Openen<RecordScherm>(s.naam);
        QLineEdit* nummer = Box(scherm, s.nummerBox);
        ASSERT_EQ(QApplication::focusWidget(), nummer);
        EXPECT_EQ(nummer->selectedText(), "1");
        Typen("5");
        EXPECT_EQ(nummer->text(), "5");
        EXPECT_EQ(Box(scherm, s.naamBox)->text(), "Naam 5");
        EXPECT_TRUE(Sluiten(scherm));
    }
}
