#pragma once

#include "shell/KindFormulier.h"
#include "shell/mdiMain.h"

// The open screen of that name as its own class; nullptr while it is closed.
template <typename Scherm>
Scherm* OpenScherm(const QString& naam)
{
    mdiMain* hoofd = mdiMain::Huidig();
    return hoofd ? qobject_cast<Scherm*>(hoofd->OpenFormulier(naam)) : nullptr;
}
