#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QWindow>
#include <QWidget>
#include <utility>

using MenuToets = std::pair<Qt::Key, Qt::KeyboardModifiers>;

// The two keys that open a context menu.
inline const MenuToets Menutoets{Qt::Key_Menu, Qt::NoModifier};
inline const MenuToets ShiftF10{Qt::Key_F10, Qt::ShiftModifier};

inline QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Waits, with a deadline of seconds, until the window system has given the keyboard to the menu
// that opened, as a user sees the menu before typing in it. A menu closed before that would leave
// the window system's late hand-over to the closed menu, and the keyboard nowhere.
inline bool ToetsenbordIn(QMenu* menu)
{
    return QTest::qWaitFor(
        [menu] { return menu->windowHandle() && QGuiApplication::focusWindow() == menu->windowHandle(); }, 10000);
}

// Opens a form's options ("mnuOpties") on the control with the key, then chooses in them by access
// keys, each letter in the menu that is open at that moment once it has the keyboard. False when
// the options did not open or a letter found no menu open with the keyboard.
inline bool OptieKiezen(QWidget* control, const MenuToets& toets, const QString& letters)
{
    QTest::keyClick(control, toets.first, toets.second);
    if (!OpenMenu() || OpenMenu()->objectName() != "mnuOpties")
        return false;
    for (const QChar letter : letters) {
        if (!OpenMenu() || !ToetsenbordIn(OpenMenu()))
            return false;
        QTest::keyClick(OpenMenu(), letter.toLatin1());
    }
    return true;
}
