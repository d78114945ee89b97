#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <set>
#include <utility>

class QKeyEvent;
class QWidget;

// Hands the keys typed into a form's controls to the form's handlers: KeyPress with the typed
// character, which the handler may drop (set it to 0) or replace by another character, and
// KeyUp with the key's Windows key code (8 Backspace, 13 Enter, 27 Escape, 46 Delete, the
// digits and capitals by their character code). KeyUp comes only for a key that went down in
// the same control.
class Toetsen : public QObject {
public:
    using KeyPress = std::function<void(int& keyAscii)>;
    using KeyUp = std::function<void(int keyCode)>;

    explicit Toetsen(QObject* parent) : QObject(parent) {}

    void Volgen(QWidget* control, KeyPress keyPress, KeyUp keyUp = {});

    static int ToetsCode(const QKeyEvent& event);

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
