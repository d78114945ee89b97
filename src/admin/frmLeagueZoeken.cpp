/*
 * Searches the leagues of the working season by number or name and, on a choice, hands the league
 * number to the league screen. The NummerZoekDialoog base drives the dialog, and this class
 * supplies only the query and the hand-over.
 */
#include "admin/frmLeagueZoeken.h"

#include "admin/frmLeagues.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"

#include <QLineEdit>

frmLeagueZoeken::frmLeagueZoeken(QWidget* parent)
    : NummerZoekDialoog(StandaardIndeling("frmLeagueZoeken", "Zoeken in leaguebestand", &Mod1::LeagueZoekenGeopend),
                        Veldwaarde::LeagueNummers, "League Nr.", "Leaguenaam", parent)
{
    // A search runs as soon as the dialog is built, so the list already holds rows when it opens.
    cmdZoeken_Click();
}

std::shared_ptr<Recordset> frmLeagueZoeken::Zoekvraag(const QString& patroon)
{
    // The same pattern is matched against the number, cast to text, and against the name. The
    // backslash escapes wildcards in the pattern.
    return DE1::OpdrachtUitvoeren(
        "comLeagueZoeken",
        "SELECT Id, LeagueNummer, LeagueNaam FROM Leagues WHERE Seizoen = ? "
        "AND (CAST(LeagueNummer AS TEXT) LIKE ? ESCAPE '\\' OR LeagueNaam LIKE ? ESCAPE '\\') "
        "ORDER BY LeagueNummer",
        {Mod1::WerkSeizoen, patroon, patroon});
}

bool frmLeagueZoeken::Overdragen(int nummer)
{
    // The chosen number goes into the league screen's number box, and SchermBijwerken loads that
    // league. True is returned even when no league screen was opened.
    if (auto* leagues = OpenScherm<frmLeagues>("frmLeagues")) {
        leagues->txtLeagueNummer->setText(QString::number(nummer));
        leagues->SchermBijwerken();
    }
    return true;
}
