#pragma once

#include <QString>

class KindFormulier;
class mdiMain;

// Where the main window gets its child forms from, by name.
namespace Formulieren {

// A new child form of that name; nullptr for an unknown name.
KindFormulier* Maken(const QString& naam, mdiMain& hoofd);

}  // namespace Formulieren
