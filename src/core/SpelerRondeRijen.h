#pragma once

#include "core/Handicap.h"

#include <QList>
#include <QString>

#include <optional>

// A member's round row in SpelerTotalen holds what he bowled in that round as the round's stored
// results hold it: for every team and every game row 1 to the league's number of games that
// names him, the games whose score is a number, their pins and points, and the handicap stored
// with them; running totals on his latest earlier row. A member without pins in the round has no
// round row. The match save and the lanes' result files keep the rows so through here.
namespace SpelerRondeRijen {

struct Ronde {
    int leagueNummer = 0;
    int seizoen = 0;
    int speelronde = 0;
    int aantalGames = 0;     // the league's number of games: later game rows do not count
    Handicap::Regels regels;
};

// The round of the league and season with the league's rules; nothing when the league has no row
// for the season. Throws DatabaseFout.
std::optional<Ronde> MetLeagueRegels(int leagueNummer, int seizoen, int speelronde);

// The members named in the team's stored game rows 1 to n of the round (game: that row only), in
// the order of the rows and their slots. A slot whose number names no member is left out.
QList<int> InUitslagen(const Ronde& ronde, int teamNummer, std::optional<int> game = std::nullopt);

// The latest row of a member or team (nummerVeld: SpelerNummer in SpelerTotalen, TeamNummer in
// TeamTotalen) before the round, where running totals go on from; empty fields count as 0. Of two
// rows of one round (which no save leaves behind) the one written last counts. Throws DatabaseFout.
struct Totalen {
    int aantalGames = 0;
    qint64 pinfall = 0;
    float punten = 0;
};
Totalen VorigeTotalen(const Ronde& ronde, const QString& tabel, const QString& nummerVeld, int nummer);

// Writes each member's round row anew from the round's stored results, or removes it when they
// hold no pins of his. Run inside the caller's transaction, after its results are stored. Throws
// DatabaseFout (OngeldigeWaarde for a stored value that its field cannot hold) and
// std::runtime_error for a total too large for its field.
void Bijwerken(const Ronde& ronde, const QList<int>& spelers);

}  // namespace SpelerRondeRijen
