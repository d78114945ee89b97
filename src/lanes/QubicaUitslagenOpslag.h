#pragma once

#include "lanes/QubicaUitslagen.h"

#include <optional>

// The database side of the Qubica result import.
namespace QubicaUitslagenOpslag {

// The stored lane schedule of a league and season, every round with its lanes 1 to 28.
// Throws DatabaseFout.
QList<QubicaUitslagen::SchemaRonde> SchemaLezen(int leagueNummer, int seizoen);

// Stores the round as raw result rows under the league and season, in one transaction: for every
// game and team its rows are deleted and written anew, the team's totals of the round deleted,
// and the players' totals of the round deleted for every team. Throws DatabaseFout; nothing is
// then kept.
void Opslaan(const QubicaUitslagen::Import& import, int leagueNummer, int seizoen);

}  // namespace QubicaUitslagenOpslag
