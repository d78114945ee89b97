#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How a highest-games list ranks its members: on the scratch game, or on the game plus the
// handicap that went with it. It chooses which of a member's games is his best, the subtitle,
// the order of the blocks and the places.
enum class Sorteervolgorde { Scratch = 0, InclusiefHandicap = 1 };

// The scratch table HGames: each member's best game in one league and season, one row per
// member. Both highest-games forms empty and refill it; their lists and printouts read it.
namespace HoogsteGamesTabel {

// The highest game a stored score can be; a score outside 1 to this is never counted.
constexpr int HoogsteScore = 300;

// Empties HGames and fills it from the stored results of the league and season, of the playing
// rounds from 1 up to and including totEnMetRonde, or of every round when there is none. Only a strictly
// higher game (or game plus handicap) replaces a member's best one, so of equal games the one
// of the earliest round stays. One transaction: on a failure HGames keeps what it held.
// Throws DatabaseFout.
void Vullen(int leagueNummer, int seizoen, std::optional<int> totEnMetRonde, Sorteervolgorde volgorde);

// The highest round the round list can name in its three digits.
constexpr int HoogsteRonde = 999;

struct Speelrondes {
    QStringList regels;
    // The stored rounds that are no round from 1 to HoogsteRonde, as the message names them.
    QStringList weggelaten;
};

// The items of the round list: every round of the working league and season with stored
// results, ascending, as three digits, and when the lane schedule has the round, four blanks
// and its date and start time ("007    14-10-2012 19:30"). A stored round that is no round
// from 1 to 999 is left out of the list and named. Throws DatabaseFout.
Speelrondes SpeelrondeRegels();
// What the user is told of the rounds left out.
QString WeggelatenMelding(const QStringList& weggelaten);

// The round of an item (its first three characters); nothing when they are not all digits.
std::optional<int> Speelronde(const QString& speelrondeRegel);
// The date of an item (characters 8 to 17), empty when the round has none.
QString Datum(const QString& speelrondeRegel);

}  // namespace HoogsteGamesTabel
