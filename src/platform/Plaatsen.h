#pragma once

#include "platform/Twips.h"

#include <QString>

// Names a control and places it by its position and size in twips within its parent.
template <typename T>
T* Plaats(T* control, const QString& naam, int links, int boven, int breedte, int hoogte)
{
    control->setObjectName(naam);
    control->setGeometry(Twips::NaarPixels(links), Twips::NaarPixels(boven), Twips::NaarPixels(breedte),
                         Twips::NaarPixels(hoogte));
    return control;
}
