#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class Hoofdvenster;

// The main menu and the copies the larger child forms carry. Each copy differs a little from
// the main menu (names, captions, order, hidden items); its items call the main window's
// handler of the same item unless the form handles an item itself.
namespace Hoofdmenu {

enum class Soort { Hoofd, Leagues, Spelers, BaanSchemas, Uitslagen, HoogsteGames, HoogsteStijger };

struct Eigen {
    // Items the form handles itself, by item name; an empty function means no action.
    QHash<QString, std::function<void()>> handlers;
    // The form's own pop-up menu, placed in the menu bar as the hidden menu "Opties".
    QMenu* opties = nullptr;
};

QMenuBar* Maken(Soort soort, Hoofdvenster& hoofd, const Eigen& eigen = {});

// The Qubica import item of a menu bar, whatever its spelling on that copy.
QAction* QubicaItem(const QMenuBar& menu);

}  // namespace Hoofdmenu
