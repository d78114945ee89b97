#include "shell/Formulieren.h"

#include "admin/frmLeagues.h"
#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "core/Hoofdmenu.h"
#include "core/KindFormulier.h"
#include "core/Mod1.h"
#include "highgames/frmHoogsteGames.h"
#include "highgames/frmHoogsteStijger.h"
#include "results/frmUitslagen.h"
#include "schedule/frmBaanSchemas.h"
#include "shell/frmInstellingen.h"
#include "shell/mdiMain.h"

#include <QLabel>
#include <QVBoxLayout>
#include <optional>

namespace {

// A screen whose contents are not in this version of the program yet: its window, open flag
// and menu copy, so the menus lead to it.
class LeegFormulier : public KindFormulier {
public:
    LeegFormulier(const QString& naam, const QString& titel, bool* vlag, std::optional<Hoofdmenu::Soort> menu,
                  mdiMain& hoofd)
        : KindFormulier(naam, vlag)
    {
        setWindowTitle(titel);
        auto* indeling = new QVBoxLayout(this);
        indeling->addWidget(new QLabel(titel));
        resize(600, 400);
        if (menu)
            ZetMenu(Hoofdmenu::Maken(*menu, hoofd));
    }
};

}  // namespace

namespace Formulieren {

KindFormulier* Maken(const QString& naam, mdiMain& hoofd)
{
    using Hoofdmenu::Soort;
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
        return new LeegFormulier(naam, "Standenlijst", &Mod1::StandenlijstGeopend, std::nullopt, hoofd);
    if (naam == "frmStandenlijstPerSpeelronde")
        return new LeegFormulier(naam, "Stand per speelronde", &Mod1::StandenlijstGeopend, std::nullopt, hoofd);
    if (naam == "frmHoogsteGames")
        return new frmHoogsteGames(hoofd);
    if (naam == "frmHoogsteStijger")
        return new frmHoogsteStijger(hoofd);
    return nullptr;
}

}  // namespace Formulieren
