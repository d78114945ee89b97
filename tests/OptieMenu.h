#pragma once

#include <QApplication>
#include <QMenu>
#include <QString>
#include <QTest>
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

// Opens a form's options ("mnuOpties") on the control with the key, then chooses in them by access
// keys, each letter in the menu that is open at that moment. False when the options did not
// open or a letter found no menu open.
inline bool OptieKiezen(QWidget* control, const MenuToets& toets, const QString& letters)
{
    QTest::keyClick(control, toets.first, toets.second);
    if (!OpenMenu() || OpenMenu()->objectName() != "mnuOpties")
        return false;
    for (const QChar letter : letters) {
        if (!OpenMenu())
            return false;
        QTest::keyClick(OpenMenu(), letter.toLatin1());
    }
    return true;
}
