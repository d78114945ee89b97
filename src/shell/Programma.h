#pragma once

#include <QList>

class QLocale;
class QTranslator;

// What the program sets up once, before its main window opens.
namespace Programma {

// The program's name and icon (for every window), the keyboard of every window, and Qt's own
// texts in Dutch.
void Inrichten();

// Installs Qt's translations for the language of taal (its file dialogs, standard buttons and
// the like); returns the translators installed, none when Qt has no translation for it.
QList<QTranslator*> VertalingenLaden(const QLocale& taal);

}  // namespace Programma
