#pragma once

class UitslagenGrid;

// Brings the points totals of one result grid up to date from the points that are in its
// cells, without computing any points: each player's total (only for a row with a player and a
// +Hcp series), the individual points, the team points (games and series of the Teamgames row)
// and the grand total of the round. Sums are kept in single precision, as the points are.
void PuntenTotalenBijwerken(UitslagenGrid& grid);
