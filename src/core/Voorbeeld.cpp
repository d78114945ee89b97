/*
 * Hands a path to Mod1::BestandOpenen and shows a warning titled Voorbeeld when it returns 32 or
 * less.
 */
#include "core/Voorbeeld.h"

#include "core/Mod1.h"
#include "platform/Dialogen.h"

void VoorbeeldOpenen(const QString& pad)
{
    if (Mod1::BestandOpenen(pad) <= 32)
        Dialogen::Huidig().Melding(QString("Het bestand %1 kan niet worden geopend.").arg(pad),
                                   Dialogen::Icoon::Waarschuwing, "Voorbeeld");
}
