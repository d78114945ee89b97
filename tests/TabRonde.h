#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The controls that Tab visits from the first one, by name, once round: each step a real Tab
// key on the focused control.
inline QStringList TabRonde(QWidget* eerste)
{
    QStringList namen;
    eerste->setFocus(Qt::TabFocusReason);
    QWidget* huidig = eerste;
    for (int stap = 0; stap < 80; ++stap) {
        namen << huidig->objectName();
        QTest::keyClick(huidig, Qt::Key_Tab);
        huidig = QApplication::focusWidget();
        if (!huidig || huidig == eerste)
            break;
    }
    return namen;
}

// The control that has the focus after one real Tab (or Shift+Tab) from `van`.
inline QWidget* NaTab(QWidget* van, Qt::KeyboardModifiers toetsen = Qt::NoModifier)
{
    van->setFocus(Qt::TabFocusReason);
    QTest::keyClick(van, Qt::Key_Tab, toetsen);
    return QApplication::focusWidget();
}
