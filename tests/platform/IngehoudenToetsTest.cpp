#include "platform/Dialogen.h"
#include "platform/Toetsen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>
#include <utility>

// A key held down as the X server sends it: its first press, then a release and a press every
// 40 ms, each pair with one time stamp and none of them marked as a repeat (Qt marks them only
// when the pair has come in at once), and at last the release. Each key goes, from a timer, to
// the control that has the focus at that moment, also while a box holds its own event loop; while
// a menu or a box's list is open, to that pop-up. As in Qt, a press is offered first as a
// shortcut override (where a box's list takes Enter and closes).
class XToetsen {
public:
    explicit XToetsen(Qt::Key toets) : toets_(toets)
    {
        QObject::connect(&klok_, &QTimer::timeout, [this] { Volgende(); });
    }

    // daarna runs once the last key has gone, in the event loop of whatever box is open then.
    void Vasthouden(int herhalingen, std::function<void()> daarna = {})
    {
        daarna_ = std::move(daarna);
        tijd_ += 1000;
        rij_.append({QEvent::KeyPress, tijd_});
        for (int keer = 0; keer < herhalingen; ++keer) {
            tijd_ += 40;
            rij_.append({QEvent::KeyRelease, tijd_});
            rij_.append({QEvent::KeyPress, tijd_});
        }
        rij_.append({QEvent::KeyRelease, tijd_ + 25});
        klok_.start(1);
    }

    void Indrukken(std::function<void()> daarna = {}) { Vasthouden(0, std::move(daarna)); }

    bool Verstuurd() const { return rij_.isEmpty() && onderweg_ == 0; }

private:
    void Volgende()
    {
        if (rij_.isEmpty()) {
            klok_.stop();
            if (daarna_)
                QMetaObject::invokeMethod(qApp, std::exchange(daarna_, {}), Qt::QueuedConnection);
            return;
        }
        // Outside this timer's own call: a key may open a box, whose loop needs the timer.
        QMetaObject::invokeMethod(
            qApp,
            [this, toets = toets_, stap = rij_.takeFirst()] {
                --onderweg_;
                QWidget* venster = QApplication::activePopupWidget();
                if (!venster)
                    venster = QApplication::activeModalWidget();
                QWidget* doel = venster && venster->focusWidget() ? venster->focusWidget() : venster;
                if (!doel)
                    doel = QApplication::focusWidget();
                if (!doel)
                    return;
                const Qt::KeyboardModifiers met = toets == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
                const QString tekst = toets == Qt::Key_Space ? " " : "\r";
                if (stap.first == QEvent::KeyPress) {
                    QKeyEvent voorrang(QEvent::ShortcutOverride, toets, met, tekst);
                    voorrang.setTimestamp(stap.second);
                    QApplication::sendEvent(doel, &voorrang);
                }
                QKeyEvent event(stap.first, toets, met, tekst);
                event.setTimestamp(stap.second);
                QApplication::sendEvent(doel, &event);
            },
            Qt::QueuedConnection);
        ++onderweg_;
    }

    Qt::Key toets_;
    quint64 tijd_ = 0;
    QList<std::pair<QEvent::Type, quint64>> rij_;
    std::function<void()> daarna_;
    int onderweg_ = 0;  // keys handed to the event loop and not yet sent
    QTimer klok_;
};

// A key held down on a button that asks something presses the button once, and its repeats
// neither answer the question nor close the input box, while the key is down and after it is up.
// A key pressed anew in the box answers it then.
TEST(IngehoudenToetsTest, EenIngehoudenToetsBeantwoordtDeVraagNiet)
{
    QWidget venster;
    auto* knop = new QPushButton("Doorgaan", &venster);
    (new QVBoxLayout(&venster))->addWidget(knop);
    venster.show();
    QApplication::setActiveWindow(&venster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    SchermDialogen scherm;
    Dialogen::Installeer(&scherm);
    const std::function<QString()> jaNee = [] {
        return Dialogen::Huidig().VraagJaNee("Wilt u toch doorgaan?") == Dialogen::Antwoord::Ja ? "Ja" : "Nee";
    };
    const std::function<QString()> invoer = [] {
        return Dialogen::Huidig().Invoer("Baan?", QString(), "7").value_or("geannuleerd");
    };
    const struct {
        const char* soort;
        Qt::Key toets;
        const std::function<QString()>& vragen;
        QString antwoord;
    } gevallen[] = {
        {"ja/nee met Enter", Qt::Key_Return, jaNee, "Ja"},
        {"ja/nee met Enter op het numeriek blok", Qt::Key_Enter, jaNee, "Ja"},
        {"ja/nee met de spatiebalk", Qt::Key_Space, jaNee, "Ja"},
        {"invoer met Enter", Qt::Key_Return, invoer, "7"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.soort);
        knop->setFocus();
        int gevraagd = 0;
        QStringList antwoorden;
        const auto verbinding = QObject::connect(knop, &QPushButton::clicked, [&] {
            ++gevraagd;
            antwoorden << g.vragen();
        });
        // After the held key: what is open, then the same key pressed anew.
        bool vraagOpen = false;
        QStringList antwoordenVooraf;
        XToetsen toetsen(g.toets);
        toetsen.Vasthouden(20, [&] {
            vraagOpen = QApplication::activeModalWidget() != nullptr;
            antwoordenVooraf = antwoorden;
            toetsen.Indrukken();
        });
        // A box left open after a fault is closed, so that the test ends.
        QTimer nooduitgang;
        QObject::connect(&nooduitgang, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
            else if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialoog->reject();
        });
        nooduitgang.start(20000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return toetsen.Verstuurd() && !antwoorden.isEmpty(); }, 30000));
        nooduitgang.stop();

        EXPECT_TRUE(vraagOpen);
        EXPECT_EQ(antwoordenVooraf.join(" ").toStdString(), "");
        EXPECT_EQ(gevraagd, 1);
        EXPECT_EQ(antwoorden.join(" ").toStdString(), g.antwoord.toStdString());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QObject::disconnect(verbinding);
    }
    Dialogen::Installeer(nullptr);
}

// A key held down in a box comes up once for its handler, however often the X server repeats it.
TEST(IngehoudenToetsTest, EenIngehoudenToetsKomtEenmaalOp)
{
    QWidget venster;
    auto* box = new QLineEdit(&venster);
    (new QVBoxLayout(&venster))->addWidget(box);
    Toetsen toetsen(&venster);
    int op = 0;
    toetsen.Volgen(box, {}, [&](int keyCode) { op += keyCode == 13; });
    venster.show();
    QApplication::setActiveWindow(&venster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    box->setFocus();

    XToetsen enter(Qt::Key_Return);
    enter.Vasthouden(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return enter.Verstuurd(); }, 5000));
    EXPECT_EQ(op, 1);
}

// Enter held in a question that a dialog's default button asked answers the question once; its
// repeats press nothing in the dialog once the question has closed.
TEST(IngehoudenToetsTest, EenToetsDieEenVraagBeantwoorddeDruktNietsInDeDialoogErachter)
{
    SchermDialogen scherm;
    Dialogen::Installeer(&scherm);
    QDialog dialoog;
    auto* box = new QLineEdit(&dialoog);
    auto* ok = new QPushButton("OK", &dialoog);
    ok->setDefault(true);
    auto* indeling = new QVBoxLayout(&dialoog);
    indeling->addWidget(box);
    indeling->addWidget(ok);
    int gedrukt = 0;
    QStringList antwoorden;
    QObject::connect(ok, &QPushButton::clicked, [&] {
        ++gedrukt;
        antwoorden << (Dialogen::Huidig().VraagJaNee("Wilt u toch doorgaan?") == Dialogen::Antwoord::Ja ? "Ja" : "Nee");
    });
    dialoog.setWindowModality(Qt::ApplicationModal);
    dialoog.show();
    QApplication::setActiveWindow(&dialoog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialoog));
    box->setFocus();

    // Enter in the box presses OK; then Enter held in the question that OK asked.
    XToetsen enter(Qt::Key_Return);
    bool gevraagd = false;
    enter.Indrukken([&] {
        gevraagd = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        enter.Vasthouden(20);
    });
    // A question left open after a fault is answered "Nee", so that the test ends.
    QTimer nooduitgang;
    QObject::connect(&nooduitgang, &QTimer::timeout, [] {
        if (auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            vraag->button(QMessageBox::No)->click();
    });
    nooduitgang.start(20000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gevraagd && enter.Verstuurd() && !antwoorden.isEmpty(); }, 30000));
    QTest::qWait(50);
    nooduitgang.stop();

    EXPECT_TRUE(gevraagd);
    EXPECT_EQ(gedrukt, 1);
    EXPECT_EQ(antwoorden.join(" ").toStdString(), "Ja");
    EXPECT_EQ(QApplication::activeModalWidget(), &dialoog);
    dialoog.reject();
    Dialogen::Installeer(nullptr);
}

// An entry chosen with Enter in a box's drop-down list, or an item of a menu, and the key held:
// the list or menu closes on the first press, and the repeats that then reach the dialog press
// none of its buttons, while the key is down and after it is up. An Enter pressed anew presses
// the dialog's default button once.
TEST(IngehoudenToetsTest, EenToetsUitEenLijstOfMenuDruktNietsInDeDialoogErachter)
{
    enum class Pop { Lijst, BewerkbareLijst, Menu };
    const struct {
        const char* soort;
        Pop pop;
        Qt::Key toets;
    } gevallen[] = {
        {"lijst met Enter", Pop::Lijst, Qt::Key_Return},
        {"lijst met Enter op het numeriek blok", Pop::Lijst, Qt::Key_Enter},
        {"bewerkbare lijst met Enter", Pop::BewerkbareLijst, Qt::Key_Return},
        {"menu met Enter", Pop::Menu, Qt::Key_Return},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.soort);
        QDialog dialoog;
        auto* box = new QComboBox(&dialoog);
        box->addItems({"2011/2012", "2012/2013", "2013/2014"});
        box->setEditable(g.pop == Pop::BewerkbareLijst);
        box->setCurrentIndex(0);
        auto* ok = new QPushButton("OK", &dialoog);
        ok->setDefault(true);
        auto* indeling = new QVBoxLayout(&dialoog);
        indeling->addWidget(box);
        indeling->addWidget(ok);
        QMenu menu(&dialoog);
        int gekozen = 0;
        QObject::connect(menu.addAction("Eerste"), &QAction::triggered, [&] { gekozen = 1; });
        QObject::connect(menu.addAction("Tweede"), &QAction::triggered, [&] { gekozen = 2; });
        int gedrukt = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++gedrukt; });
        dialoog.setWindowModality(Qt::ApplicationModal);
        dialoog.show();
        QApplication::setActiveWindow(&dialoog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialoog));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());

        // Alt+Down opens the list, Down marks the next entry; a menu opens over the dialog, its
        // second item marked.
        if (g.pop == Pop::Menu) {
            menu.popup(dialoog.mapToGlobal(QPoint(10, 10)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Down);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
            ASSERT_EQ(QApplication::activePopupWidget()->focusWidget(), box->view());
            QTest::keyClick(box->view(), Qt::Key_Down);
        }

        XToetsen enter(g.toets);
        int gedruktNaVasthouden = -1;
        enter.Vasthouden(20, [&] {
            gedruktNaVasthouden = gedrukt;
            enter.Indrukken();
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return enter.Verstuurd() && gedruktNaVasthouden >= 0; }, 10000));
        QTest::qWait(20);

        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (g.pop == Pop::Menu)
            EXPECT_EQ(gekozen, 2);
        else
            EXPECT_EQ(box->currentText(), "2012/2013");
        EXPECT_EQ(gedruktNaVasthouden, 0);
        EXPECT_EQ(gedrukt, 1);
        dialoog.reject();
    }
}
