#pragma once

#include "platform/Dialogen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

// The real message boxes and dialogs on screen, answered with keys as a user types them: each
// modal window that comes up (again) gets the next row of keys once it has given the focus to one
// of its own controls, as a user waits to see the cursor there; each key goes to the control that
// has the focus at that moment. A window that has not taken the focus within the deadline is
// recorded "zonder focus" and closed. Nothing helps the window behind to take the keyboard back.
class EchteDialogen {
public:
    // How long a window may take to give the focus to a control, on a busy machine too.
    static constexpr int FocusTermijnMs = 10000;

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
        if (!modaal || m_toetsen.isEmpty())
            return;
        if (modaal != m_laatste) {
            m_laatste = modaal;
            const auto* box = qobject_cast<QMessageBox*>(modaal);
            vensters << (box ? box->text() : modaal->objectName());
            m_termijn.setRemainingTime(FocusTermijnMs);
            m_wacht = true;
        }
        if (!m_wacht)
            return;
        const QWidget* focus = QApplication::focusWidget();
        const bool eigenFocus = focus && focus->window() == modaal;
        if (!eigenFocus && !m_termijn.hasExpired())
            return;
        m_wacht = false;
        const QList<Qt::Key> toetsen = m_toetsen.takeFirst();
        if (!eigenFocus) {
            ZonderFocus();
            return;
        }
        // Outside this timer's own call: a key may open the next window, whose loop needs the timer.
        QTimer::singleShot(0, [this, toetsen] {
            for (const Qt::Key toets : toetsen) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus) {
                    ZonderFocus();
                    return;
                }
                QTest::keyClick(focus, toets);
            }
        });
    }

    // The keys would go nowhere, or to a window behind; the window is closed lest the test wait
    // forever.
    void ZonderFocus()
    {
        vensters << "zonder focus";
        if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialoog->reject();
    }

    Dialogen& m_vorige;
    SchermDialogen m_echt;
    QList<QList<Qt::Key>> m_toetsen;
    QPointer<QWidget> m_laatste;
    bool m_wacht = false;  // m_laatste has not had its keys yet
    QDeadlineTimer m_termijn;
    QTimer m_klok;
};
