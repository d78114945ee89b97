#pragma once

#include <QString>

// Opens a page just written with the program the system has for it, as a preview; when no
// program can open it the user is told so: "Het bestand <pad> kan niet worden geopend."
// (title "Voorbeeld").
void VoorbeeldOpenen(const QString& pad);
