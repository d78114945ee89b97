#pragma once

#include <QDate>
#include <QString>

class QTextBrowser;

// The cumulative standings of the working league after a round as a web page for the centre's
// site: one line of HTML in Windows-1252, torlstandenlijst followed by the league number in the
// Data folder. The page has its own computation: the league's minimum number of games without
// the percentage rule, and the players ranked by the scoring-system setting.
namespace StandenlijstPagina {

// The name of the league's standings files without extension: "torlstandenlijst" and the last
// three digits of the league number ("torlstandenlijst007" for league 7, "...234" for 1234).
QString NaamZonderExtensie(int leagueNummer);
// "torlstandenlijst007.html" for league 7.
QString BestandsNaam(int leagueNummer);

// The page file of the working league in the Data folder.
QString Pad();

// Empties StandenLijstHeren, StandenLijstDames and StandenLijstTeams and fills them with each
// player's and team's latest totals row up to the round with pins (round 0 included), a player
// by his sex "M" or "V" exactly, a team only when it belongs to the working league and season.
// Returns the minimum number of games of the page: the league's MinAantalGames, 0 without a
// league row or a number there. All or nothing. Throws DatabaseFout.
int StandenlijstBerekenen(int ronde);

// The page of what the scratch tables hold, dated on the given day; the men's and women's
// lists hold the players with at least the minimum number of games. Runs the three list
// commands of DE1. Throws DatabaseFout.
QString Tekst(int ronde, int minimumAantalGames, const QDate& datum);

// The page of one round's standings from what its build left in the scratch tables: every
// player in the round's order (average, then the total pins lowest first) with the plain
// average under "Gem"; the title still names the minimum, which filters no list.
QString TekstPerRonde(int ronde, int minimumAantalGames, const QDate& datum);

// Computes the standings after the round and writes the page of today, replacing the earlier
// page only when everything was written. Returns the minimum number of games of the build.
// Throws DatabaseFout when a statement fails and std::runtime_error when the file cannot be
// written; the old page file then stays as it was.
int HTMLbestandMaken(int ronde);

// Shows the page that HTMLbestandMaken wrote for the round from the scratch tables in the view,
// which runs no scripts and follows no links, with every member's and team's name cut to what
// its column (17% of the view's width) can show, as the text view cuts them: a stored name of
// any length is laid out at once. The names are fitted again whenever the view's width changes
// (it has its width only once it is shown), so each is whole where it fits; a view scrolled down
// keeps at its top the row it showed there. Throws DatabaseFout.
void Voorbeeld(QTextBrowser& browser, int ronde, int minimumAantalGames);

}  // namespace StandenlijstPagina
