#include "platform/Toetsenbord.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace Toetsenbord {

namespace {

// The application's style: the platform's own, with the menu bar reachable by Alt and a focus
// frame on the controls whose own look does not show the focus.
class Stijl : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* optie, const QWidget* widget,
                  QStyleHintReturn* terug) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, optie, widget, terug);
    }

    void drawControl(ControlElement element, const QStyleOption* optie, QPainter* schilder,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, optie, schilder, widget);
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget))
            FocusRand(optie, schilder);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* optie, QPainter* schilder,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, optie, schilder, widget);
        if (control == CC_ScrollBar || control == CC_ComboBox)
            FocusRand(optie, schilder);
    }

private:
    static void FocusRand(const QStyleOption* optie, QPainter* schilder)
    {
        if (!(optie->state & State_HasFocus))
            return;
        schilder->save();
        schilder->setPen(QPen(optie->palette.color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap,
                              Qt::MiterJoin));
        schilder->setBrush(Qt::NoBrush);
        schilder->drawRect(QRectF(optie->rect).adjusted(1, 1, -1, -1));
        schilder->restore();
    }
};

bool IsEnter(const QKeyEvent& toets)
{
    return (toets.key() == Qt::Key_Return || toets.key() == Qt::Key_Enter)
           && (toets.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QMenuBar* ZichtbareMenubalk(const QWidget& venster)
{
    for (QMenuBar* balk : venster.findChildren<QMenuBar*>()) {
        if (balk->isVisible() && !balk->actions().isEmpty())
            return balk;
    }
    return nullptr;
}

class Filter : public QObject {
public:
    using QObject::QObject;

    bool HerhaaltLoslaten(const QKeyEvent& toets) const
    {
        const auto losgelaten = losgelatenOp_.constFind(toets.key());
        return toets.timestamp() != 0 && losgelaten != losgelatenOp_.constEnd() && *losgelaten == toets.timestamp();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
            LoslatenNoteren(*static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::Show:
            if (IsDialoog(object))
                VensterVergeten(object);
            return false;
        case QEvent::KeyPress: break;
        default: return false;
        }
        const auto& toets = *static_cast<QKeyEvent*>(event);
        if (Elders(object, toets) || AltZonderToegangstoets(object, toets))
            return true;
        if (IsEnter(toets))
            return KnopIndrukken(object, toets);
        if (toets.key() == Qt::Key_Space)
            return HerhalingOpKnop(object, toets);
        if (toets.key() == Qt::Key_Down && toets.modifiers() == Qt::NoModifier)
            OngemarkeerdeRegelLoslaten(object);
        if (toets.key() == Qt::Key_F10 && toets.modifiers() == Qt::NoModifier)
            return MenubalkOpenen(object);
        return false;
    }

private:
    static bool IsDialoog(const QObject* object)
    {
        const auto* dialoog = qobject_cast<const QDialog*>(object);
        return dialoog && dialoog->isWindow();
    }

    // Alt with a character that no menu caption and no control took as its access key: Qt tries
    // the shortcuts before a key press reaches a control, and a box would type the character.
    // Ctrl+Alt is AltGr on some systems and types its character; an open menu and the menu bar
    // in use take Alt with an access key of their own.
    static bool AltZonderToegangstoets(QObject* object, const QKeyEvent& toets)
    {
        const auto met = toets.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (met != Qt::AltModifier || toets.text().isEmpty() || !toets.text().at(0).isPrint())
            return false;
        return qobject_cast<QWidget*>(object) && !qobject_cast<QMenu*>(object) && !qobject_cast<QMenuBar*>(object);
    }

    void LoslatenNoteren(const QKeyEvent& toets)
    {
        if (toets.timestamp() != 0)
            losgelatenOp_.insert(toets.key(), toets.timestamp());
    }

    // A held key repeats only in the window it went down in: the press that opened a message,
    // question or dialog, held, does nothing in it, and the repeats of a key that a box took do
    // nothing in the window behind it once it has closed. A dialog takes no repeat of a key that
    // went down before it was shown. A pop-up (a menu, a box's list) belongs to its window, so a
    // key held in the window goes on in the pop-up it opens; but a key that went down in a pop-up
    // acts in pop-ups only: the Enter that chose an entry of a box's list or an item of a menu,
    // held, neither presses the default button of the dialog behind it nor reaches its controls.
    bool Elders(QObject* object, const QKeyEvent& toets)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            return false;
        QWidget* venster = Thuisvenster(*widget);
        const bool inPopup = IsPopup(*widget);
        if (!IsHerhaling(toets)) {
            neerIn_.insert(toets.key(), {venster, inPopup});
            return false;
        }
        const auto neer = neerIn_.constFind(toets.key());
        if (neer == neerIn_.constEnd())
            return IsDialoog(venster);
        return neer->venster != venster || (neer->inPopup && !inPopup);
    }

    static bool IsPopup(const QWidget& widget) { return widget.window()->windowType() == Qt::Popup; }

    // The window of a control; for a pop-up (a menu, a box's list) the window it belongs to.
    static QWidget* Thuisvenster(QWidget& widget)
    {
        QWidget* venster = widget.window();
        while (venster->windowType() == Qt::Popup && venster->parentWidget())
            venster = venster->parentWidget()->window();
        return venster;
    }

    // A dialog shown again starts without the keys of its last showing.
    void VensterVergeten(const QObject* venster)
    {
        for (auto neer = neerIn_.begin(); neer != neerIn_.end();) {
            if (neer->venster == venster)
                neer = neerIn_.erase(neer);
            else
                ++neer;
        }
    }

    // Only a push button that has the focus itself: a key that reaches one from elsewhere
    // keeps its meaning there. A held key presses it once: its repeats go nowhere.
    static bool KnopIndrukken(QObject* object, const QKeyEvent& toets)
    {
        auto* knop = qobject_cast<QPushButton*>(object);
        if (!knop || knop != QApplication::focusWidget() || !knop->isEnabled() || !knop->isVisible())
            return false;
        if (!IsHerhaling(toets))
            knop->click();
        return true;
    }

    // A button takes Space down on its press and is clicked on its release; a repeat that took
    // it down again would click it once for every repeat of a held key.
    static bool HerhalingOpKnop(QObject* object, const QKeyEvent& toets)
    {
        return qobject_cast<QAbstractButton*>(object) && object == QApplication::focusWidget() && IsHerhaling(toets);
    }

    // A drop-down list that opens on a box without a chosen entry takes its first entry as its
    // current one when it gets the focus, without marking it; Down would then mark the second.
    // The list shows what is current: from an unmarked entry Down starts as from none, at the first.
    static void OngemarkeerdeRegelLoslaten(QObject* object)
    {
        auto* lijst = qobject_cast<QAbstractItemView*>(object);
        QWidget* houder = lijst ? lijst->parentWidget() : nullptr;
        auto* box = houder ? qobject_cast<QComboBox*>(houder->parentWidget()) : nullptr;
        if (!box || box->view() != lijst || !lijst->selectionModel())
            return;
        if (!lijst->selectionModel()->hasSelection())
            lijst->selectionModel()->clearCurrentIndex();
    }

    // F10 does what Alt pressed and released alone does: the menu bar of the window takes the
    // keyboard, its first menu marked.
    static bool MenubalkOpenen(QObject* object)
    {
        // The key reaches the focus widget, or the window itself when nothing in it has the focus.
        auto* widget = qobject_cast<QWidget*>(object);
        QWidget* focus = QApplication::focusWidget();
        if (!widget || widget != (focus ? focus : widget->window()))
            return false;
        QWidget* venster = widget->window();
        if (!ZichtbareMenubalk(*venster))
            return false;
        QKeyEvent ingedrukt(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(venster, &ingedrukt);
        QKeyEvent losgelaten(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(venster, &losgelaten);
        return true;
    }

    // Where the last press of a key went: its window, and whether to a pop-up of that window.
    struct Neer {
        QPointer<QWidget> venster;
        bool inPopup = false;
    };

    QHash<int, quint64> losgelatenOp_;  // Qt key and the time stamp of its last release
    QHash<int, Neer> neerIn_;           // Qt key and where its last press went
};

QPointer<Filter> filter;

}  // namespace

void Inrichten()
{
    if (filter || !qApp)
        return;
    QApplication::setStyle(new Stijl);
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

bool IsHerhaling(const QKeyEvent& toets)
{
    return toets.isAutoRepeat() || (filter && filter->HerhaaltLoslaten(toets));
}

}  // namespace Toetsenbord
