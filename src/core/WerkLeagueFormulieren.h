#pragma once

#include <QString>

// Which forms show or store data of the working league. While one of them is open the working
// league and season do not change: the form would show one league's data under another's name,
// or store what it holds under a league it does not show. The one table of the program's forms
// lives in the .cpp; a form of the program that the table does not name counts as one that holds
// the working league, so a new form is never left out.
namespace WerkLeagueFormulieren {

// True when the form of that name (its object name) shows or stores data of the working league.
bool HoudtWerkLeague(const QString& naam);

// The name of an open form that shows or stores data of the working league, or empty when none
// is open. A child form counts from its creation until it is gone (minimised too), a dialog while
// it is on screen (the hidden result-file import of the lanes is no open form).
QString Open();

}  // namespace WerkLeagueFormulieren
