#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <set>
#include <utility>

class QKeyEvent;
class QLineEdit;
class QWidget;

// Hands the keys typed into a form's controls to the form's handlers: KeyPress with the typed
// character, which the handler may drop (set it to 0) or replace by another character, and
// KeyUp with the key's Windows key code (8 Backspace, 13 Enter, 27 Escape, 46 Delete, the
// digits and capitals by their character code). KeyUp comes only for a key that went down in
// the same control. A key held with Ctrl or Alt is a shortcut (Ctrl+V pastes), not a typed
// character: it goes to the control without KeyPress.
class Toetsen : public QObject {
public:
    using KeyPress = std::function<void(int& keyAscii)>;
    using KeyUp = std::function<void(int keyCode)>;

    explicit Toetsen(QObject* parent) : QObject(parent) {}

    void Volgen(QWidget* control, KeyPress keyPress, KeyUp keyUp = {});

    static int ToetsCode(const QKeyEvent& event);
    // The box's text as a typed character leaves it: without the selected part, which the
    // character replaces.
    static QString Overblijvend(const QLineEdit* box);
    // True while a key that went down in the control is not yet up.
    bool Ingedrukt(const QObject* control) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Handlers {
        KeyPress keyPress;
        KeyUp keyUp;
    };
    QHash<QObject*, Handlers> handlers_;
    std::set<std::pair<QObject*, int>> ingedrukt_;  // control and Qt key, down and not yet up
};
