/*
 * Keeps the program-wide build flag. Only the guard that set it clears it, so destroying a refused
 * guard leaves a running build marked.
 */
#include "core/LijstOpbouw.h"

#include "platform/Dialogen.h"

namespace {
bool bezig = false;
}

LijstOpbouw::LijstOpbouw()
{
    if (!bezig) {
        bezig = true;
        genomen_ = true;
    }
}

LijstOpbouw::~LijstOpbouw()
{
    if (genomen_)
        bezig = false;
}

bool LijstOpbouw::Bezig()
{
    return bezig;
}

void LijstOpbouw::Geweigerd()
{
    Dialogen::Huidig().Melding("Er wordt al een lijst opgebouwd. Probeer het opnieuw wanneer die klaar is.",
                               Dialogen::Icoon::Informatie);
}
