#pragma once

#include "platform/Dialogen.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

// The real message boxes and dialogs on screen, answered with keys as a user types them: each
// modal window that comes up (again) gets the next row of keys, each key sent to the control that
// has the focus at that moment. Nothing helps the window behind to take the keyboard back.
class EchteDialogen {
public:
    explicit EchteDialogen(std::initializer_list<QList<Qt::Key>> toetsenPerVenster)
        : EchteDialogen(QList<QList<Qt::Key>>(toetsenPerVenster))
    {
    }
    explicit EchteDialogen(QList<QList<Qt::Key>> toetsenPerVenster)
        : m_vorige(Dialogen::Huidig()), m_toetsen(std::move(toetsenPerVenster))
    {
        Dialogen::Installeer(&m_echt);
        QObject::connect(&m_klok, &QTimer::timeout, [this] { Kijken(); });
        m_klok.start(20);
    }
    EchteDialogen(const EchteDialogen&) = delete;
    EchteDialogen& operator=(const EchteDialogen&) = delete;
    ~EchteDialogen() { Dialogen::Installeer(&m_vorige); }

    // Each modal window met: a message's text, a dialog's object name.
    QStringList vensters;

private:
    void Kijken()
    {
        QWidget* modaal = QApplication::activeModalWidget();
        if (!modaal || modaal == m_laatste || m_toetsen.isEmpty())
            return;
        m_laatste = modaal;
        const auto* box = qobject_cast<QMessageBox*>(modaal);
        vensters << (box ? box->text() : modaal->objectName());
        // Outside this timer's own call: a key may open the next window, whose loop needs the timer.
        QTimer::singleShot(0, [this, toetsen = m_toetsen.takeFirst()] {
            for (const Qt::Key toets : toetsen) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus) {
                    // The keys would go nowhere; the window is closed lest the test wait forever.
                    vensters << "zonder focus";
                    if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                        dialoog->reject();
                    return;
                }
                QTest::keyClick(focus, toets);
            }
        });
    }

    Dialogen& m_vorige;
    SchermDialogen m_echt;
    QList<QList<Qt::Key>> m_toetsen;
    QPointer<QWidget> m_laatste;
    QTimer m_klok;
};
