#pragma once

#include "platform/Tekenvlak.h"
#include "standings/Standen.h"

// The standings report as the standings window draws it on its surface, in points: the title
// block, the round's lane pairs and highest games, the men's and women's lists each followed by
// those below the minimum, the team list and the footer. Each print ends its line; a line with
// several columns sets y back to the line's top for every further column; right edges and the
// lane column are measured in the window's own font, not the surface's; the surface grows with
// every line, so its height ends at the bottom of the last line.
namespace StandenlijstScherm {

// The window's own font, the measure of the right edges.
Letter VensterLetter();

// Draws the whole report on a cleared surface; meegeven is called after every list row.
void Tekenen(Tekenvlak& vlak, const Standen::Rapport& rapport, const Standen::Meegeven& meegeven = {});

}  // namespace StandenlijstScherm
