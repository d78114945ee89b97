#include "core/WerkLeagueFormulieren.h"

#include "core/KindFormulier.h"

#include <QApplication>
#include <QDialog>

namespace WerkLeagueFormulieren {

namespace {

struct Formulier {
    const char* naam;
    bool werkLeague;
};

// Every form of the program, child window or dialog.
constexpr Formulier formulieren[] = {
    // Child windows.
    {"frmLeagues", true},  // the leagues of the working season
    {"frmTeams", true},
    {"frmSpelers", true},  // "Spelertotalen in league", the start standing
    {"frmBaanSchemas", true},
    {"frmUitslagen", true},
    {"frmStandenlijst", true},
    {"frmStandenlijstPerSpeelronde", true},
    {"frmHoogsteGames", true},  // the rounds of the working league
    {"frmHoogsteStijger", true},
    {"frmInstellingen", false},
    // Dialogs.
    {"frmBeginstand", true},
    {"frmUitslagenPerSpeelronde", true},
    {"frmUploadHTML", true},
    {"frmUploadBaanschema", true},
    {"frmLeagueZoeken", true},
    {"frmTeamZoeken", true},
    {"frmSpelerZoeken", true},
    {"frmBestandenInlezen", true},  // the working league's files from the lanes
    {"frmLeagueKeuze", false},
    {"frmInfo", false},
    {"frmFtpLogin", false},
    {"frmSpelerImporteren", false},  // the member file, no league
};

bool IsOpenFormulier(const QWidget* widget)
{
    if (qobject_cast<const KindFormulier*>(widget))
        return true;
    // Qt's own dialogs (messages, file choices, printing) carry no name of the program's forms.
    return qobject_cast<const QDialog*>(widget) && widget->objectName().startsWith("frm") && widget->isVisible();
}

}  // namespace

bool HoudtWerkLeague(const QString& naam)
{
    for (const Formulier& formulier : formulieren) {
        if (naam == QLatin1String(formulier.naam))
            return formulier.werkLeague;
    }
    return true;
}

QString Open()
{
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (IsOpenFormulier(widget) && HoudtWerkLeague(widget->objectName()))
            return widget->objectName();
    }
    return QString();
}

}  // namespace WerkLeagueFormulieren
