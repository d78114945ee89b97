#include "admin/frmTeamZoeken.h"

#include "admin/frmTeams.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/BaanTeam.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"

#include <QLineEdit>

frmTeamZoeken::frmTeamZoeken(const QString& targetFormulier, QWidget* parent)
    : NummerZoekDialoog(StandaardIndeling("frmTeamZoeken", "Zoeken in teambestand", &Mod1::TeamZoekenGeopend),
                        Veldwaarde::TeamNummers, "Team Nr.", "Teamnaam", parent)
    , TargetFormulier(targetFormulier)
{
    cmdZoeken_Click();
}

std::shared_ptr<Recordset> frmTeamZoeken::Zoekvraag(const QString& patroon)
{
    // The number as the lane schedule shows it, in 4 digits: "0201" finds team 201, as "201" does.
    return DE1::OpdrachtUitvoeren("comTeamZoeken",
                                  "SELECT Id, TeamNummer, TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? "
                                  "AND (CASE typeof(TeamNummer) WHEN 'integer' THEN printf('%04d', TeamNummer) "
                                  "ELSE CAST(TeamNummer AS TEXT) END LIKE ? ESCAPE '\\' "
                                  "OR TeamNaam LIKE ? ESCAPE '\\') "
                                  "ORDER BY TeamNummer",
                                  {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, patroon, patroon});
}

bool frmTeamZoeken::Overdragen(int nummer)
{
    if (TargetFormulier == "frmTeams") {
        if (auto* teams = OpenScherm<frmTeams>("frmTeams")) {
            teams->txtTeamNummer->setText(QString::number(nummer));
            teams->SchermBijwerken();
        }
    } else if (TargetFormulier == "frmBaanSchemas") {
        // Team 0 is a team of the team screen, but a lane holding 0 is an empty lane: the search
        // stays open for another team, and the schedule is not touched.
        if (!BaanTeam::OpBaan(nummer)) {
            Dialogen::Huidig().Melding("Team 0 kan niet op een baan worden ingedeeld. Kies een ander team.",
                                       Dialogen::Icoon::Informatie, "Fout");
            return false;
        }
        if (auto* schema = dynamic_cast<TeamOntvanger*>(OpenScherm<KindFormulier>("frmBaanSchemas"))) {
            // Marked as changed also when the schedule refuses the team.
            schema->TeamInvullen(nummer);
            schema->SetDataGewijzigd(true);
        }
    }
    return true;
}
