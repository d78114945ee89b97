/*
 * Routes the keys of watched controls to their form's handlers through one event filter that
 * Volgen installs on each control. eventFilter records each non-repeated press as a (control, key)
 * pair in ingedrukt_ and drops a control's pairs when it loses the focus. A release calls KeyUp
 * only if it removes such a pair. KeyPress gets the typed character by reference: left unchanged,
 * the event goes on to the control; changed, the filter consumes it.
 */
#include "platform/Toetsen.h"

#include "platform/Toetsenbord.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <iterator>

void Toetsen::Volgen(QWidget* control, KeyPress keyPress, KeyUp keyUp)
{
    // Watching a control again replaces its handlers.
    handlers_.insert(control, {std::move(keyPress), std::move(keyUp)});
    control->installEventFilter(this);
}

int Toetsen::ToetsCode(const QKeyEvent& event)
{
    const int toets = event.key();
    // Qt's codes for digits and A–Z equal their ASCII codes, e.g. Key_A is 65, so they pass
    // through unchanged.
    if ((toets >= Qt::Key_0 && toets <= Qt::Key_9) || (toets >= Qt::Key_A && toets <= Qt::Key_Z))
        return toets;
    switch (toets) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Delete:
            return 46;
        default:
            // Other keys, such as the arrows, have no code here.
            return 0;
    }
}

QString Toetsen::Overblijvend(const QLineEdit* box)
{
    QString tekst = box->text();
    if (box->hasSelectedText())
        tekst.remove(box->selectionStart(), box->selectionLength());
    return tekst;
}

bool Toetsen::Ingedrukt(const QObject* control) const
{
    return std::any_of(ingedrukt_.begin(), ingedrukt_.end(),
                       [control](const auto& toets) { return toets.first == control; });
}

bool Toetsen::eventFilter(QObject* object, QEvent* event)
{
    const auto gevonden = handlers_.constFind(object);
    if (gevonden == handlers_.constEnd())
        return false;
    const Handlers& handlers = *gevonden;

    // A release counts only for a key that went down in this control: the Enter that closed a
    // message box comes up in whatever has the focus afterwards.
    if (event->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (!Toetsenbord::IsHerhaling(*toets))
            ingedrukt_.insert({object, toets->key()});
    } else if (event->type() == QEvent::FocusOut) {
        // A key still down when the focus leaves gets no KeyUp here, and Ingedrukt turns false.
        for (auto it = ingedrukt_.begin(); it != ingedrukt_.end();)
            it = it->first == object ? ingedrukt_.erase(it) : std::next(it);
    }

    if (event->type() == QEvent::KeyPress && handlers.keyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        // Tab moves the focus before any box sees it as a character. Ctrl+Alt is AltGr on some
        // systems and types a character.
        const auto sneltoets = toets->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (toets->text().isEmpty() || toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab
            || sneltoets == Qt::ControlModifier || sneltoets == Qt::AltModifier)
            return false;
        // Only the text's first UTF-16 unit is passed.
        const int getypt = toets->text().at(0).unicode();
        int keyAscii = getypt;
        handlers.keyPress(keyAscii);
        if (keyAscii == getypt)
            return false;
        // A replacement is typed only into a line edit; 0 drops the key.
        if (keyAscii != 0) {
            if (auto* box = qobject_cast<QLineEdit*>(object))
                box->insert(QString(QChar(keyAscii)));
        }
        return true;
    }
    if (event->type() == QEvent::KeyRelease && handlers.keyUp) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        // erase counts 1 only for a pair that a press in this control recorded.
        if (!toets->isAutoRepeat() && ingedrukt_.erase({object, toets->key()}) > 0)
            handlers.keyUp(ToetsCode(*toets));
    }
    return false;
}
