/*
 * Creates a new child form from its name for the main window. Some forms are given the main
 * window, others are built without it. An unrecognised name yields nullptr.
 */
#include "shell/Formulieren.h"

#include "admin/frmLeagues.h"
#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "core/KindFormulier.h"
#include "highgames/frmHoogsteGames.h"
#include "highgames/frmHoogsteStijger.h"
#include "results/frmUitslagen.h"
#include "schedule/frmBaanSchemas.h"
#include "shell/frmInstellingen.h"
#include "standings/frmStandenlijst.h"
#include "standings/frmStandenlijstPerSpeelronde.h"
#include "shell/mdiMain.h"

namespace Formulieren {

// Names are compared exactly, so a different case or a trailing blank does not match.
KindFormulier* Maken(const QString& naam, mdiMain& hoofd)
{
    if (naam == "frmInstellingen")
        return new frmInstellingen;
    if (naam == "frmLeagues")
        return new frmLeagues(hoofd);
    if (naam == "frmTeams")
        return new frmTeams;
    if (naam == "frmSpelers")
        return new frmSpelers(hoofd);
    if (naam == "frmBaanSchemas")
        return new frmBaanSchemas(hoofd);
    if (naam == "frmUitslagen")
        return new frmUitslagen(hoofd);
    if (naam == "frmStandenlijst")
        return new frmStandenlijst;
    if (naam == "frmStandenlijstPerSpeelronde")
        return new frmStandenlijstPerSpeelronde;
    if (naam == "frmHoogsteGames")
        return new frmHoogsteGames(hoofd);
    if (naam == "frmHoogsteStijger")
        return new frmHoogsteStijger(hoofd);
    // Any name not listed, an empty one included, ends here, so callers must check for nullptr
    // before using the form.
    return nullptr;
}

}  // namespace Formulieren
