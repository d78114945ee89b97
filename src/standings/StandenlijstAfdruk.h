#pragma once

#include "platform/Tekenvlak.h"
#include "standings/Standen.h"

// The standings report on paper, in twips: margin and first line 400, a new page when the next
// line would pass 16000, with the list heading printed again at the top of the new page. Widths
// are measured in the printer's own font. Ends the document.
namespace StandenlijstAfdruk {

void Afdrukken(Tekenvlak& vlak, const Standen::Rapport& rapport);

}  // namespace StandenlijstAfdruk
