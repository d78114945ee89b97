#pragma once

#include <QColor>

class UitslagenGrid;

// Colour k (from 1) of the opponent pairs; past the 20th the colours come round again.
QColor TegenstanderKleur(int k);

// Colours the Scratch and +Hcp cells of every game: each counted left player (a score or a
// blind score, not struck through) gets the next colour, and the right player his Tegen cell
// names gets the same; every other player cell of those columns is white.
void TegenstandersZoeken(UitslagenGrid& links, UitslagenGrid& rechts);

// Writes the opponent text into the Tegen cell of every game of the left row.
void TegenstanderVoorAlleGames(UitslagenGrid& links, int rij, const QString& tegen);

// "Vaste tegenstander voor elke game": every left player row, marked rows included, gets the
// opponent of game 1 in all games; an empty one empties them.
void VasteTegenstandersKopieren(UitslagenGrid& links);

// The player of right row `rij` changed from `oud` to `nieuw`: every left Tegen cell naming
// `oud` (leading zeros or not) names `nieuw` from now on. Nothing changes when the two are the
// same, or when `oud` still plays in another right row that is not struck through, since the
// Tegen cells then still name him. True when a cell changed.
bool TegenstandersHernummeren(UitslagenGrid& links, const UitslagenGrid& rechts, int rij, int oud, int nieuw);
