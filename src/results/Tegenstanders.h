#pragma once

#include <QColor>

class UitslagenGrid;

// Colour k (from 1) of the opponent pairs; past the 20th the colours come round again.
QColor TegenstanderKleur(int k);

// Colours the Scratch and +Hcp cells of every game: each counted left player (a score or a
// blind score, not struck through) gets the next colour, and the right player his Tegen cell
// names gets the same; every other player cell of those columns is white.
void TegenstandersZoeken(UitslagenGrid& links, UitslagenGrid& rechts);
