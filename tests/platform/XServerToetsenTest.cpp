#include "schedule/SchemaOmgeving.h"

#include "UrlVanger.h"
#include "admin/frmSpelers.h"
#include "platform/Dialogen.h"
#include "platform/Grid.h"
#include "schedule/frmBaanSchemas.h"
#include "schedule/frmUploadBaanschema.h"
#include "results/frmUitslagen.h"
#include "shell/frmLeagueKeuze.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTimer>

// Keys as an X server delivers them. A key held down comes as pairs of release and press, and
// Qt marks only some of those presses as repeats, depending on how fast the program reads its
// events. The test starts an X server of its own (Xvfb) with a window manager (openbox) and runs
// itself there on the xcb platform; the keys go through the server's test extension (xdotool),
// as from a keyboard.

namespace {

bool OpXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The real boxes on screen; each question and message is noted once it has closed.
class SchermMetVerslag : public SchermDialogen {
public:
    Antwoord VraagJaNee(const QString& tekst, Icoon icoon, const QString& titel) override
    {
        ++vragen;
        const Antwoord antwoord = SchermDialogen::VraagJaNee(tekst, icoon, titel);
        antwoorden.append(antwoord);
        return antwoord;
    }

    void Melding(const QString& tekst, Icoon icoon, const QString& titel) override
    {
        SchermDialogen::Melding(tekst, icoon, titel);
        meldingen.append(tekst);
    }

    int vragen = 0;
    QList<Antwoord> antwoorden;
    QStringList meldingen;
};

// An X server on a free display with a window manager that gives the keyboard to the window
// that opens, as on a desktop. Empty Fout() when both run. The server repeats a held key every
// 10 ms rather than every 40: the pairs that Qt leaves unmarked then come in every run of a
// second and a half, not in some runs only.
class EigenXServer {
public:
    EigenXServer()
    {
        xvfb_.setStandardErrorFile(QProcess::nullDevice());
        xvfb_.start(QStandardPaths::findExecutable("Xvfb"),
                    {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-ardelay", "300", "-arinterval", "10"});
        QByteArray nummer;
        const QDeadlineTimer grens(20000);
        while (!nummer.contains('\n') && xvfb_.waitForReadyRead(int(std::max<qint64>(grens.remainingTime(), 1))))
            nummer += xvfb_.readAllStandardOutput();
        if (!nummer.contains('\n')) {
            fout_ = "Xvfb gaf geen schermnummer";
            return;
        }
        omgeving_ = QProcessEnvironment::systemEnvironment();
        omgeving_.insert("DISPLAY", ":" + QString::fromLatin1(nummer.trimmed()));

        openbox_.setProcessEnvironment(omgeving_);
        openbox_.setStandardOutputFile(QProcess::nullDevice());
        openbox_.setStandardErrorFile(QProcess::nullDevice());
        openbox_.start(QStandardPaths::findExecutable("openbox"), {"--sm-disable"});
        // The window manager runs once it keeps the desktops of the screen.
        while (!grens.hasExpired() && openbox_.state() != QProcess::NotRunning) {
            QProcess vraag;
            vraag.setProcessEnvironment(omgeving_);
            vraag.start(QStandardPaths::findExecutable("xdotool"), {"get_desktop"});
            if (vraag.waitForFinished(5000) && vraag.exitStatus() == QProcess::NormalExit && vraag.exitCode() == 0)
                return;
            QThread::msleep(20);
        }
        fout_ = "openbox kwam niet op";
    }

    ~EigenXServer()
    {
        for (QProcess* proces : {&openbox_, &xvfb_}) {
            proces->terminate();
            if (!proces->waitForFinished(5000))
                proces->kill();
            proces->waitForFinished(5000);
        }
    }

    EigenXServer(const EigenXServer&) = delete;
    EigenXServer& operator=(const EigenXServer&) = delete;

    const QString& Fout() const { return fout_; }
    const QProcessEnvironment& Omgeving() const { return omgeving_; }

private:
    QProcess xvfb_;
    QProcess openbox_;
    QProcessEnvironment omgeving_;
    QString fout_;
};

// Notes when a key has come up in the program: a key sent after others shows that those were
// all handled. Counts the presses of the key that reached the program, each once however many
// controls it passed.
class LoslatenVanger : public QObject {
public:
    explicit LoslatenVanger(Qt::Key toets) : toets_(toets) { qApp->installEventFilter(this); }
    bool gezien = false;
    QSet<quint64> ingedrukt;  // the time stamps of the presses

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress)
            && static_cast<QKeyEvent*>(event)->key() == toets_) {
            if (event->type() == QEvent::KeyRelease)
                gezien = true;
            else
                ingedrukt.insert(static_cast<QKeyEvent*>(event)->timestamp());
        }
        return false;
    }

private:
    Qt::Key toets_;
};

QMessageBox* OpenBericht(const QString& begin)
{
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(venster);
        if (box && box->isVisible() && box->text().startsWith(begin))
            return box;
    }
    return nullptr;
}

const QString Vraag = QStringLiteral("Er zijn al uitslagen aanwezig in speelronde 1.");
const QString Klaargezet = QStringLiteral("Bestanden voor speelronde 1 zijn klaargezet.");

}  // namespace

// The lane schedule with the lanes on Qubica and round 1 holding results: "Naar Qubica" asks
// before it sets out the files of the round.
class XServerToetsenTest : public SchemaOmgeving {
protected:
    void SetUp() override
    {
        SchemaOmgeving::SetUp();
        if (!OpXServer())
            return;
        Mod1::AantalBanen = 8;
        LeagueToevoegen(4, "Woensdag");
        TeamToevoegen(12, "De Ballen", {101, 102});
        TeamToevoegen(7, "De Pinnen");
        SpelerToevoegen(101, "Anna", "de Vries");
        SpelerToevoegen(102, "Bert", "Jansen");
        HandicapOpslaan(101, 0, 12);
        RondeOpslaan(1, Op(2012, 9, 12), {"12", "7"});
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (4, 2012, 1, 7, 1)");
        Mod1::DataMapOpslaan(datamap.path());
        Mod1::ScoreSysteemOpslaan("Qubica");
        Dialogen::Installeer(&scherm);
    }

    // Runs this test again in a program of its own on an X server of its own; skipped where
    // the X server, the window manager or xdotool is not installed.
    void OpEigenXServer()
    {
        for (const char* programma : {"Xvfb", "openbox", "xdotool"}) {
            if (QStandardPaths::findExecutable(programma).isEmpty())
                GTEST_SKIP() << programma << " ontbreekt";
        }
        const EigenXServer server;
        ASSERT_EQ(server.Fout().toStdString(), "");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment omgeving = server.Omgeving();
        // The session bus library that Qt uses on X leaves memory unfreed at its end; only its own
        // leaks are let pass.
        QTemporaryDir map;
        QFile lekken(map.filePath("lekken.supp"));
        ASSERT_TRUE(lekken.open(QIODevice::WriteOnly));
        lekken.write("leak:libdbus-1.so\n");
        lekken.close();
        const QString lsan = omgeving.value("LSAN_OPTIONS");
        omgeving.insert("LSAN_OPTIONS", (lsan.isEmpty() ? "" : lsan + ":") + "suppressions=" + lekken.fileName());
        QProcess kind;
        kind.setProcessEnvironment(omgeving);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(),
                   {"-platform", "xcb",
                    QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        const bool klaar = kind.waitForFinished(600000);
        const QString uitvoer = QString::fromLocal8Bit(kind.readAll());
        EXPECT_TRUE(klaar && kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0
                    && uitvoer.contains("[  PASSED  ] 1 test."))
            << uitvoer.toStdString();
    }

    // Sends keys through the X server; the next keys go once these have been sent.
    void Toetsen(const QStringList& opdracht)
    {
        xdotool.start(QStandardPaths::findExecutable("xdotool"), opdracht);
    }

    bool ToetsenVerstuurd() const { return xdotool.state() == QProcess::NotRunning; }

    // Sends the keys and waits until xdotool has sent them.
    bool Sturen(const QStringList& opdracht)
    {
        Toetsen(opdracht);
        return xdotool.waitForFinished(20000);
    }

    static bool Wachten(const std::function<bool()>& klaar) { return QTest::qWaitFor(klaar, 10000); }

    bool Bestanden() const { return QFileInfo::exists(QDir(datamap.path()).filePath("04BMLNUP.FIL")); }

    QTemporaryDir datamap;
    SchermMetVerslag scherm;
    QProcess xdotool;
};

// Enter held down on "Naar Qubica" for one and a half seconds opens the question once and leaves
// it open, while the key is down and after it came up, and nothing is set out. An Enter pressed
// in the question then answers it, and one pressed in the message that follows closes that.
TEST_F(XServerToetsenTest, IngehoudenEnterBeantwoordtDeVraagNiet)
{
    if (!OpXServer()) {
        OpEigenXServer();
        return;
    }

    hoofd->show();
    hoofd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), 20000));
    auto* s = Openen<frmBaanSchemas>("frmBaanSchemas");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->cmdUpload->text(), "Naar Qubica");
    s->Grid1->SetRow(1);
    s->Grid1->SetCol(0);  // the round column: the whole round goes to the lanes
    ASSERT_TRUE(s->cmdUpload->isEnabled());
    // The form puts the focus in its grid once it is on screen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (QApplication::focusWidget() != s->cmdUpload)
                s->cmdUpload->setFocus(Qt::TabFocusReason);
            return QApplication::focusWidget() == s->cmdUpload;
        },
        20000));

    // The steps go on from a timer while the boxes hold their own event loops. After a fault,
    // the boxes still open are answered "Nee" or closed, so that the test ends.
    LoslatenVanger shift(Qt::Key_Shift);
    QPointer<QMessageBox> vraag;
    bool vraagDicht = false;  // the question closed before it was answered by a new Enter
    QString fout;
    int stap = 0;
    bool klaar = false;
    QElapsedTimer stapTijd;
    stapTijd.start();
    const auto volgende = [&] {
        ++stap;
        stapTijd.restart();
    };
    const auto mislukt = [&](const QString& waarom) {
        fout = waarom;
        stap = -1;
    };
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] {
        if (stap >= 0 && stapTijd.hasExpired(90000))
            mislukt(QString("stap %1 duurde te lang").arg(stap));
        switch (stap) {
        case -1:
            if (QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                QAbstractButton* knop = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok);
                if (knop)
                    knop->click();
            } else if (ToetsenVerstuurd()) {
                klaar = true;
            }
            return;
        case 0:
            Toetsen({"keydown", "Return", "sleep", "1.5", "keyup", "Return", "key", "shift"});
            volgende();
            return;
        case 1:
            // While the key is held and until its release has come in.
            if (QMessageBox* box = OpenBericht(Vraag); box && !vraag)
                vraag = box;
            if (scherm.vragen > 0 && (!vraag || !vraag->isVisible()))
                vraagDicht = true;
            if (ToetsenVerstuurd() && shift.gezien)
                volgende();
            return;
        case 2:
            if (!vraag || vraagDicht || scherm.vragen != 1 || !scherm.antwoorden.isEmpty() || Bestanden()) {
                mislukt(QString("na het vasthouden: %1 keer gevraagd, %2 keer beantwoord, vraag %3, bestanden %4")
                            .arg(scherm.vragen)
                            .arg(scherm.antwoorden.size())
                            .arg(vraag && !vraagDicht ? "open" : "dicht")
                            .arg(Bestanden() ? "klaargezet" : "niet klaargezet"));
                return;
            }
            if (QApplication::activeWindow() == vraag) {
                Toetsen({"key", "Return"});
                volgende();
            }
            return;
        case 3:
            if (QMessageBox* melding = OpenBericht(Klaargezet);
                melding && ToetsenVerstuurd() && QApplication::activeWindow() == melding) {
                Toetsen({"key", "Return"});
                volgende();
            }
            return;
        case 4:
            if (!QApplication::activeModalWidget() && ToetsenVerstuurd())
                klaar = true;
            return;
        }
    });
    klok.start(10);
    const bool beeindigd = QTest::qWaitFor([&] { return klaar; }, 300000);
    klok.stop();

    ASSERT_TRUE(beeindigd);
    EXPECT_EQ(fout.toStdString(), "");
    EXPECT_EQ(scherm.vragen, 1);
    EXPECT_EQ(scherm.antwoorden, QList<Dialogen::Antwoord>{Dialogen::Antwoord::Ja});
    EXPECT_EQ(scherm.meldingen.join(" | ").toStdString(), Klaargezet.toStdString());
    EXPECT_TRUE(Bestanden());
}

namespace {

QMenu* OpenMenuOpX()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

// The Menu key and Shift+F10 as the X server sends them open the options of the lane schedule and
// of the results form on the current cell, and their items go by their access keys: a round
// added at the bottom and deleted again, and a row of the results struck with Delete and taken
// back with its score.
TEST_F(XServerToetsenTest, OptiesMetDeMenutoetsEnShiftF10)
{
    if (!OpXServer()) {
        OpEigenXServer();
        return;
    }
    const auto focusOp = [&](QWidget* control) {
        return Wachten([&] {
            if (QApplication::focusWidget() != control)
                control->setFocus(Qt::TabFocusReason);
            return QApplication::focusWidget() == control;
        });
    };

    hoofd->show();
    hoofd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), 20000));
    auto* s = Openen<frmBaanSchemas>("frmBaanSchemas");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Grid1->Rows(), 2);
    s->Grid1->SetRow(1);
    s->Grid1->SetCol(1);
    ASSERT_TRUE(focusOp(s->Grid1));

    ASSERT_TRUE(Sturen({"key", "Menu"}));
    ASSERT_TRUE(Wachten([&] { return OpenMenuOpX() == s->mnuOpties; }));
    ASSERT_TRUE(Sturen({"key", "i"}));
    ASSERT_TRUE(Wachten([&] { return OpenMenuOpX() == s->mnuSpeelrondeInvoegen; }));
    ASSERT_TRUE(Sturen({"key", "a"}));
    ASSERT_TRUE(Wachten([&] { return s->Grid1->Rows() == 3 && !OpenMenuOpX(); }));
    EXPECT_TRUE(Wachten([&] { return QApplication::focusWidget() == s->Grid1; }));

    s->Grid1->SetRow(2);
    ASSERT_TRUE(Sturen({"key", "shift+F10"}));
    ASSERT_TRUE(Wachten([&] { return OpenMenuOpX() == s->mnuOpties; }));
    ASSERT_TRUE(Sturen({"key", "v"}));
    ASSERT_TRUE(Wachten([&] { return s->Grid1->Rows() == 2 && !OpenMenuOpX(); }));
    s->cmdAnnuleren_Click();

    auto* u = Openen<frmUitslagen>("frmUitslagen");
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(u->WedstrijdTonen(1, 12));
    Grid* links = u->Grid1;
    links->SetRow(2);
    links->SetCol(3);
    ASSERT_TRUE(focusOp(links));
    ASSERT_TRUE(Sturen({"type", "170"}));
    ASSERT_TRUE(Wachten([&] { return links->TextMatrix(2, 3) == "170"; }));
    links->SetCol(0);
    ASSERT_TRUE(Sturen({"key", "Delete"}));
    ASSERT_TRUE(Wachten([&] { return links->CellFontStrikeThrough(2, 3); }));
    ASSERT_TRUE(Sturen({"key", "Menu"}));
    ASSERT_TRUE(Wachten([&] { return OpenMenuOpX() == u->mnuOpties; }));
    ASSERT_TRUE(Sturen({"key", "g"}));
    ASSERT_TRUE(Wachten([&] { return !links->CellFontStrikeThrough(2, 3) && !OpenMenuOpX(); }));
    EXPECT_EQ(links->TextMatrix(2, 3), "170");
    EXPECT_TRUE(u->DataGewijzigd());
    EXPECT_TRUE(scherm.meldingen.isEmpty()) << scherm.meldingen.join(" | ").toStdString();
}

// Alt with a letter or digit that names no menu caption types nothing in a member's name box,
// and Alt with the access key of a caption and then of an item still chooses from the menu.
TEST_F(XServerToetsenTest, AltZonderToegangstoetsTyptNiets)
{
    if (!OpXServer()) {
        OpEigenXServer();
        return;
    }

    hoofd->show();
    hoofd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), 20000));
    auto* s = Openen<frmSpelers>("frmSpelers");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Wachten([&] {
        if (QApplication::focusWidget() != s->txtNaam)
            s->txtNaam->setFocus(Qt::TabFocusReason);
        return QApplication::focusWidget() == s->txtNaam;
    }));

    // The x typed last shows that the keys before it were handled.
    ASSERT_TRUE(Sturen({"type", "Alders"}));
    ASSERT_TRUE(Sturen({"key", "alt+m", "alt+a", "alt+o", "alt+5"}));
    ASSERT_TRUE(Sturen({"type", "x"}));
    ASSERT_TRUE(Wachten([&] { return s->txtNaam->text().endsWith('x'); }));
    EXPECT_EQ(s->txtNaam->text(), "Aldersx");

    // "Uitslagen", then "Gespeelde wedstrijden": no caption of the member screen's menu takes G.
    ASSERT_TRUE(Sturen({"key", "alt+u"}));
    ASSERT_TRUE(Wachten([&] { return OpenMenuOpX() && OpenMenuOpX()->objectName() == "mnuUitslagen"; }));
    ASSERT_TRUE(Sturen({"key", "alt+g"}));
    EXPECT_TRUE(Wachten([&] { return hoofd->OpenFormulier("frmUitslagen") && !OpenMenuOpX(); }));
    EXPECT_EQ(s->txtNaam->text(), "Aldersx");
    EXPECT_TRUE(scherm.meldingen.isEmpty()) << scherm.meldingen.join(" | ").toStdString();
    s->SetDataGewijzigd(false);  // the screen closes at the end without asking
}

// In a dialog, Alt+Down opens a list box's drop-down list, Down marks the next entry and Enter,
// held for one and a half seconds, chooses it: the list closes on the first press and the
// repeats press nothing in the dialog ("OK" of "Werkleague kiezen", which changes the working
// season; "Voorbeeld" of the lane schedule's upload dialog, which opens a page), while the key is
// down and after it came up. An Enter pressed anew then presses the dialog's default button once.
TEST_F(XServerToetsenTest, IngehoudenEnterInEenLijstDruktGeenKnopInDeDialoog)
{
    if (!OpXServer()) {
        OpEigenXServer();
        return;
    }
    Mod1::HoogsteSeizoen = 2013;
    LeagueToevoegen(5, "Donderdag", 2013);
    hoofd->show();
    hoofd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get(), 20000));
    const UrlVanger voorbeelden;

    const struct {
        const char* dialoog;
        std::function<void()> openen;  // opens the dialog; returns when it has closed
        std::function<QComboBox*(QDialog&)> lijst;
        std::function<QString()> toestand;  // what the dialog's default button changes
        QString keuze;                      // the entry that Down marks
        QString na;                         // the state after the new Enter
    } gevallen[] = {
        {"frmLeagueKeuze",
         [&] { hoofd->Hoofdmenu()->findChild<QAction*>("mnuLeagueKiezen")->trigger(); },
         [](QDialog& d) { return static_cast<frmLeagueKeuze&>(d).cmbSeizoen; },
         [] { return QString("seizoen %1, league %2").arg(Mod1::WerkSeizoen).arg(Mod1::WerkLeagueNummer); },
         "2013/2014",
         "seizoen 2013, league 5"},
        {"frmUploadBaanschema",
         [&] {
             if (auto* s = Openen<frmBaanSchemas>("frmBaanSchemas"))
                 s->cmdUploadHTML_Click();
         },
         [](QDialog& d) {
             auto& upload = static_cast<frmUploadBaanschema&>(d);
             upload.Option1[1]->click();  // "Speelronde(s) kiezen" makes the lists available
             return upload.cmbEersteSpeelronde;
         },
         [&] { return QString("%1 voorbeelden").arg(voorbeelden.geopend.size()); },
         "001 12-09-2012",
         "1 voorbeelden"},
    };

    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.dialoog);
        Mod1::WerkSeizoen = 2012;
        Mod1::WerkLeagueNummer = 4;
        const QString voor = g.toestand();
        LoslatenVanger shift(Qt::Key_Shift);
        LoslatenVanger enter(Qt::Key_Return);
        QPointer<QDialog> dialoog;
        QComboBox* lijst = nullptr;
        QString fout;
        int stap = 0;
        bool klaar = false;
        QElapsedTimer stapTijd;
        stapTijd.start();
        // Sends keys with a Shift at their end, whose release tells that they were handled.
        const auto sturen = [&](QStringList opdracht) {
            shift.gezien = false;
            Toetsen(opdracht << "key" << "shift");
            ++stap;
            stapTijd.restart();
        };
        const auto verstuurd = [&] { return ToetsenVerstuurd() && shift.gezien; };
        const auto mislukt = [&](const QString& waarom) {
            fout = waarom;
            stap = -1;
        };
        // The steps go on from a timer while the dialog holds its own event loop. After a fault
        // the dialog is closed, so that the test ends.
        QTimer klok;
        QObject::connect(&klok, &QTimer::timeout, [&] {
            if (stap >= 0 && stapTijd.hasExpired(90000))
                mislukt(QString("stap %1 duurde te lang").arg(stap));
            switch (stap) {
            case -1:
                if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    open->reject();
                else if (ToetsenVerstuurd())
                    klaar = true;
                return;
            case 0:
                // The dialog on screen with the keyboard in its list box.
                dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialoog || dialoog->objectName() != g.dialoog || QApplication::activeWindow() != dialoog)
                    return;
                if (!lijst)
                    lijst = g.lijst(*dialoog);
                lijst->setFocus(Qt::TabFocusReason);
                if (lijst->hasFocus())
                    sturen({"key", "alt+Down"});
                return;
            case 1:
                if (verstuurd() && QApplication::activePopupWidget())
                    sturen({"key", "Down"});
                return;
            case 2:
                if (!verstuurd())
                    return;
                if (!QApplication::activePopupWidget() || lijst->view()->currentIndex().data().toString() != g.keuze) {
                    mislukt("de lijst staat niet op " + g.keuze);
                    return;
                }
                sturen({"keydown", "Return", "sleep", "1.5", "keyup", "Return"});
                return;
            case 3:
                if (!verstuurd())
                    return;
                if (enter.ingedrukt.size() < 10 || !dialoog || !dialoog->isVisible() || lijst->currentText() != g.keuze
                    || g.toestand() != voor || QApplication::activePopupWidget()) {
                    mislukt(QString("na het vasthouden (%1 keer ingedrukt): dialoog %2, keuze \"%3\", %4")
                                .arg(enter.ingedrukt.size())
                                .arg(dialoog && dialoog->isVisible() ? "open" : "dicht")
                                .arg(dialoog ? lijst->currentText() : QString())
                                .arg(g.toestand()));
                    return;
                }
                sturen({"key", "Return"});
                return;
            case 4:
                // A dialog that the Enter closed leaves the Shift to whichever window the window
                // manager gives the keyboard next, maybe none of this program's.
                if (!ToetsenVerstuurd() || (!shift.gezien && dialoog && dialoog->isVisible()))
                    return;
                if (dialoog)
                    dialoog->reject();
                klaar = true;
                return;
            }
        });
        klok.start(10);
        QMetaObject::invokeMethod(qApp, g.openen, Qt::QueuedConnection);
        const bool beeindigd = QTest::qWaitFor([&] { return klaar; }, 300000);
        klok.stop();

        ASSERT_TRUE(beeindigd);
        EXPECT_EQ(fout.toStdString(), "");
        EXPECT_EQ(g.toestand().toStdString(), g.na.toStdString());
        EXPECT_EQ(scherm.meldingen.join(" | ").toStdString(), "");
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    }
}
