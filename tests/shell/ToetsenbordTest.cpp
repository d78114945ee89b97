#include "admin/AdminOmgeving.h"

#include "EchteDialogen.h"

#include "admin/frmSpelers.h"
#include "platform/Dialogen.h"
#include "platform/Grid.h"
#include "shell/frmInstellingen.h"
#include "shell/frmLeagueKeuze.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <optional>

// The keyboard in the program's windows, opened through the main window as the menus open them.
class ToetsenbordTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::HoogsteSeizoen = 2013;
        hoofd->resize(1024, 768);
        hoofd->show();
        hoofd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    }

    // A key as the user types it: to the control that has the focus, or to an open pop-up menu.
    void Toets(Qt::Key toets, Qt::KeyboardModifiers met = Qt::NoModifier)
    {
        QWidget* doel = QApplication::activePopupWidget();
        if (!doel)
            doel = QApplication::focusWidget() ? QApplication::focusWidget() : hoofd.get();
        QTest::keyClick(doel, toets, met);
    }

    frmInstellingen* Instellingen()
    {
        hoofd->Hoofdmenu()->findChild<QAction*>("mnuInstellingen")->trigger();
        return qobject_cast<frmInstellingen*>(hoofd->OpenFormulier("frmInstellingen"));
    }
};

TEST_F(ToetsenbordTest, AltEnF10OpenenDeMenubalk)
{
    for (const Qt::Key toets : {Qt::Key_Alt, Qt::Key_F10}) {
        SCOPED_TRACE(QKeySequence(toets).toString().toStdString());
        QMenuBar* balk = hoofd->ZichtbaarMenu();
        Toets(toets);
        EXPECT_TRUE(balk->hasFocus());
        EXPECT_EQ(balk->activeAction(), balk->actions().first());
        // Right and Enter open the next caption's window: "Leagues".
        Toets(Qt::Key_Right);
        Toets(Qt::Key_Return);
        ASSERT_NE(hoofd->OpenFormulier("frmLeagues"), nullptr);
        EXPECT_FALSE(balk->hasFocus());
        ASSERT_TRUE(Sluiten(hoofd->OpenFormulier("frmLeagues")));
        hoofd->activateWindow();
    }
}

TEST_F(ToetsenbordTest, AltMetDeToegangstoetsKiestMenuEnItem)
{
    // Alt+P opens "Programma", I chooses "Instellingen".
    Toets(Qt::Key_P, Qt::AltModifier);
    auto* programma = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(programma, nullptr);
    EXPECT_EQ(programma->objectName(), "mnuProgramma");
    Toets(Qt::Key_I);
    EXPECT_NE(hoofd->OpenFormulier("frmInstellingen"), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Alt+T on the menu bar's own item opens the team screen at once.
    Toets(Qt::Key_T, Qt::AltModifier);
    EXPECT_NE(hoofd->OpenFormulier("frmTeams"), nullptr);
}

// Alt with a character that no menu caption or control takes types nothing: not in the team
// search, a dialog without menus where Alt+P names nothing, nor in a member's name box. Alt with
// a caption's or an item's access key still opens its menu or chooses the item, and AltGr
// (Ctrl+Alt on some systems) still types.
TEST_F(ToetsenbordTest, AltMetEenTekenZonderToegangstoetsTyptNiets)
{
    auto* teams = Openen<KindFormulier>("frmTeams");
    ASSERT_NE(teams, nullptr);
    auto* teamNummer = teams->findChild<QLineEdit*>("txtTeamNummer");
    teamNummer->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), teamNummer);
    QString gezocht = "(niet gezocht)";
    SchermDialogen echt;
    Dialogen::Installeer(&echt);
    QTimer::singleShot(0, [&] {
        auto* zoeken = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(zoeken, nullptr);
        auto* box = zoeken->findChild<QLineEdit*>("txtZoekString");
        if (QTest::qWaitFor([box] { return box->hasFocus(); }, EchteDialogen::FocusTermijnMs)) {
            QTest::keyClicks(box, "1103");
            QTest::keyClick(box, 'p', Qt::AltModifier);
            QTest::keyClick(box, 'w', Qt::AltModifier);
            gezocht = box->text();
        }
        zoeken->reject();
    });
    Toets(Qt::Key_F3);
    Dialogen::Installeer(&dialogen);
    EXPECT_EQ(gezocht, "1103");
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), EchteDialogen::FocusTermijnMs));

    auto* spelers = Openen<frmSpelers>("frmSpelers");
    ASSERT_NE(spelers, nullptr);
    spelers->txtNaam->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), spelers->txtNaam);
    QTest::keyClicks(spelers->txtNaam, "Alders");
    for (const char teken : {'m', 'a', 'o', '5', ' '})
        QTest::keyClick(spelers->txtNaam, teken, Qt::AltModifier);
    EXPECT_EQ(spelers->txtNaam->text(), "Alders");
    QTest::sendKeyEvent(QTest::Click, spelers->txtNaam, Qt::Key_E, QString("€"),
                        Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(spelers->txtNaam->text(), "Alders€");

    // In the open menu Alt with an item's access key chooses it, as the key alone does.
    Toets(Qt::Key_U, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mnuUitslagen");
    Toets(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NE(hoofd->OpenFormulier("frmUitslagen"), nullptr);
    EXPECT_EQ(spelers->txtNaam->text(), "Alders€");
}

// Enter on a focused button presses it as Space does; in a box it keeps its own meaning.
TEST_F(ToetsenbordTest, EnterOpEenKnopDruktHemIn)
{
    const struct {
        const char* naam;
        Qt::Key toets;
        Qt::KeyboardModifiers met;
    } gevallen[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Enter van het numerieke deel", Qt::Key_Enter, Qt::KeypadModifier},
        {"spatie", Qt::Key_Space, Qt::NoModifier},
    };
    int nummer = 11;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        frmInstellingen* scherm = Instellingen();
        ASSERT_NE(scherm, nullptr);
        scherm->txtVerenigingsNummer->setFocus();
        scherm->txtVerenigingsNummer->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QString::number(++nummer));
        Toets(g.toets, g.met);
        EXPECT_TRUE(scherm->DataGewijzigd()) << "the key saved from the box";
        scherm->cmdOpslaan->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), scherm->cmdOpslaan);
        Toets(g.toets, g.met);
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_EQ(Mod1::VerenigingLezen(), nummer);
    }
}

// The working-league dialog opens on its league list: Down goes to the next league, Enter
// chooses it.
TEST_F(ToetsenbordTest, LeagueKeuzeBegintInDeLijstMetLeagues)
{
    LeagueToevoegen(4, "Woensdag");
    LeagueToevoegen(7, "Vrijdag");
    Mod1::WerkLeagueNummer = 0;
    QString focus;
    dialogen.BijDialoog([&](QDialog& dialoog) {
        dialoog.show();
        QApplication::setActiveWindow(&dialoog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialoog));
        if (QApplication::focusWidget())
            focus = QApplication::focusWidget()->objectName();
        Toets(Qt::Key_Down);
        Toets(Qt::Key_Return);
        return dialoog.result();
    });
    hoofd->Hoofdmenu()->findChild<QAction*>("mnuLeagueKiezen")->trigger();
    EXPECT_EQ(focus, "Grid1");
    EXPECT_EQ(Mod1::WerkSeizoen, 2012);
    EXPECT_EQ(Mod1::WerkLeagueNummer, 7);
    EXPECT_EQ(Mod1::WerkLeagueNaam, "Vrijdag");
}

// A grid's, a scroll bar's and a list box's edge show whether the control has the focus.
TEST_F(ToetsenbordTest, FocusIsZichtbaarOpGridsEnSchuifbalken)
{
    Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames) "
        "VALUES (2012, 4, 'Woensdag', 4, 3)");
    const struct {
        const char* menu;
        const char* scherm;
        const char* control;
    } gevallen[] = {
        {"mnuBaanSchema", "frmBaanSchemas", "Grid1"},
        {"mnuStandenlijsten", "frmStandenlijst", "VScroll1"},
        {"mnuInstellingen", "frmInstellingen", "cmbSeizoen"},
    };
    // The two outer rings of pixels, where the frame lies.
    const auto rand = [](QWidget* control) {
        const QImage beeld = control->grab().toImage();
        QList<QRgb> punten;
        for (int d = 0; d < 2; ++d) {
            for (int x = 0; x < beeld.width(); ++x)
                punten << beeld.pixel(x, d) << beeld.pixel(x, beeld.height() - 1 - d);
            for (int y = 0; y < beeld.height(); ++y)
                punten << beeld.pixel(d, y) << beeld.pixel(beeld.width() - 1 - d, y);
        }
        return punten;
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.scherm);
        hoofd->Hoofdmenu()->findChild<QAction*>(g.menu)->trigger();
        KindFormulier* scherm = hoofd->OpenFormulier(g.scherm);
        ASSERT_NE(scherm, nullptr);
        auto* control = scherm->findChild<QWidget*>(g.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible());
        control->clearFocus();
        const QList<QRgb> zonder = rand(control);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        EXPECT_NE(rand(control), zonder);
    }
}

// Whatever way the user changes a box of the settings screen, pasting included, the screen
// holds an edit and asks before it closes; loading the values is no edit.
TEST_F(ToetsenbordTest, InstellingenPlakkenIsEenWijziging)
{
    const struct {
        const char* wijze;
        std::function<void(QLineEdit*)> plakken;
    } wijzen[] = {
        {"Shift+Insert", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"contextmenu of middelste muisknop", [](QLineEdit* box) { box->paste(); }},
    };
    for (const char* naam : {"txtVerenigingsNummer", "txtDataMap"}) {
        for (const auto& w : wijzen) {
            SCOPED_TRACE(std::string(naam) + " " + w.wijze);
            dialogen.berichten.clear();
            frmInstellingen* scherm = Instellingen();
            ASSERT_NE(scherm, nullptr);
            ASSERT_FALSE(scherm->DataGewijzigd());
            auto* box = scherm->findChild<QLineEdit*>(naam);
            box->setFocus();
            QApplication::clipboard()->setText("4321");
            w.plakken(box);
            ASSERT_EQ(box->text(), "4321");
            EXPECT_TRUE(scherm->DataGewijzigd());
            EXPECT_FALSE(Sluiten(scherm));
            ASSERT_EQ(dialogen.Meldingen().size(), 1);
            EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Sla eerst de gegevens op.");
            scherm->SetDataGewijzigd(false);
            ASSERT_TRUE(Sluiten(scherm));
        }
    }
}

// A club number pasted with anything but digits, or more than six, is refused whole.
TEST_F(ToetsenbordTest, InstellingenGeplakteVerenigingAlleenCijfers)
{
    frmInstellingen* scherm = Instellingen();
    ASSERT_NE(scherm, nullptr);
    QLineEdit* box = scherm->txtVerenigingsNummer;
    box->setFocus();
    for (const char* geplakt : {"12a", "1234567", " 12"}) {
        SCOPED_TRACE(geplakt);
        QApplication::clipboard()->setText(geplakt);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "");
    }
    QApplication::clipboard()->setText("123456");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "123456");
}

// A digit typed over the selected club number replaces it: the limit of six digits counts
// what remains.
TEST_F(ToetsenbordTest, InstellingenCijferVervangtDeSelectie)
{
    frmInstellingen* scherm = Instellingen();
    ASSERT_NE(scherm, nullptr);
    scherm->txtVerenigingsNummer->setFocus();
    QTest::keyClicks(scherm->txtVerenigingsNummer, "123456");
    scherm->txtVerenigingsNummer->selectAll();
    QTest::keyClicks(scherm->txtVerenigingsNummer, "78");
    EXPECT_EQ(scherm->txtVerenigingsNummer->text(), "78");
}

// Tabbing through the settings screen is no edit: the Tab goes down in one box and comes up in
// the next, and only a key that went down in a box counts there. The screen then closes.
TEST_F(ToetsenbordTest, InstellingenDoorlopenMetTabIsGeenWijziging)
{
    frmInstellingen* scherm = Instellingen();
    ASSERT_NE(scherm, nullptr);
    scherm->cmbSeizoen->setFocus();
    for (int i = 0; i < 6; ++i) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_FALSE(scherm->DataGewijzigd());
    EXPECT_TRUE(Sluiten(scherm));
    EXPECT_TRUE(dialogen.Meldingen().empty());
}

// A held Enter presses a button once: the key's repeats neither press it again nor answer the
// question that its first press opened.
TEST_F(ToetsenbordTest, IngehoudenEnterDruktEenKnopEenmaalIn)
{
    QPushButton knop("Verwijderen", hoofd.get());
    knop.show();
    knop.setFocus();
    int gevraagd = 0;
    std::optional<Dialogen::Antwoord> antwoord;
    QObject::connect(&knop, &QPushButton::clicked, [&] {
        ++gevraagd;
        antwoord = Dialogen::Huidig().VraagJaNee("Wilt u deze speler verwijderen?");
    });
    const auto herhaling = [](QWidget* doel) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(doel, &toets);
    };

    // On screen: the question has the focus on its default button when the repeats come.
    SchermDialogen echt;
    Dialogen::Installeer(&echt);
    QTimer::singleShot(0, [&] {
        auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(vraag, nullptr);
        QApplication::setActiveWindow(vraag);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        for (int keer = 0; keer < 3 && vraag->isVisible(); ++keer)
            herhaling(QApplication::focusWidget());
        ASSERT_TRUE(vraag->isVisible());
        vraag->button(QMessageBox::No)->click();
    });
    QTest::keyPress(&knop, Qt::Key_Return);
    Dialogen::Installeer(&dialogen);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(antwoord, Dialogen::Antwoord::Nee);

    // A repeat that reaches the button itself presses it not again.
    QApplication::setActiveWindow(hoofd.get());
    knop.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &knop);
    herhaling(&knop);
    QTest::keyRelease(&knop, Qt::Key_Return);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// When a search or a message on a record screen closes, the keyboard is back in the main window,
// on the control that had it: the number box after F3, "Toevoegen" after the member search that
// ended in "Speler bestaat al in dit team.".
TEST_F(ToetsenbordTest, FocusTerugNaEenZoekvensterOfMelding)
{
    SpelerToevoegen(12, "Piet", "Jansen");
    TeamToevoegen(7, "Pinnenjagers", {12});
    LeagueToevoegen(4, "Woensdag");
    const struct {
        const char* scherm;
        const char* control;
        Qt::Key toets;
        QList<QList<Qt::Key>> toetsenPerVenster;
        QStringList vensters;
    } gevallen[] = {
        {"frmTeams", "txtTeamNummer", Qt::Key_F3, {{Qt::Key_Escape}}, {"frmTeamZoeken"}},
        {"frmTeams",
         "cmdToevoegen",
         Qt::Key_Return,
         {{Qt::Key_Down, Qt::Key_Return}, {Qt::Key_Return}},
         {"frmSpelerZoeken", "Speler bestaat al in dit team."}},
        {"frmSpelers", "txtSpelerNummer", Qt::Key_F3, {{Qt::Key_Escape}}, {"frmSpelerZoeken"}},
        {"frmLeagues", "txtLeagueNummer", Qt::Key_F3, {{Qt::Key_Escape}}, {"frmLeagueZoeken"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.scherm) + " " + g.control);
        KindFormulier* scherm = Openen<KindFormulier>(g.scherm);
        ASSERT_NE(scherm, nullptr);
        auto* control = scherm->findChild<QWidget*>(g.control);
        ASSERT_NE(control, nullptr);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        {
            EchteDialogen gebruiker(g.toetsenPerVenster);
            QTest::keyClick(control, g.toets);
            EXPECT_EQ(gebruiker.vensters, g.vensters);
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), 10000));
        EXPECT_EQ(QApplication::focusWidget(), control);
        ASSERT_TRUE(Sluiten(scherm));
    }
}
