#pragma once

#include "standings/Standen.h"

// The standings report as a fixed-width text (the footer text is not part of it): lines
// separated by CR LF, the last line without a line end. Control characters in names and texts
// become blanks, so the columns hold.
namespace StandenlijstTekst {

QString Maken(const Standen::Rapport& rapport, const Standen::Meegeven& meegeven = {});

}  // namespace StandenlijstTekst
