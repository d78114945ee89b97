/*
 * Finds the longest fitting start by doubling a trial length from 16. It then halves the gap
 * between the longest start known to fit and the shortest known not to.
 */
#include "platform/PassendeTekst.h"

namespace PassendeTekst {

QString Begin(const QString& tekst, double ruimte, const std::function<double(const QString&)>& breedte)
{
    const auto past = [&](qsizetype lengte) { return breedte(tekst.left(lengte)) <= ruimte; };
    qsizetype goed = 0;
    qsizetype te = 16;
    while (te < tekst.size() && past(te)) {
        goed = te;
        te *= 2;
    }
    if (te >= tekst.size()) {
        if (past(tekst.size()))
            return tekst;
        te = tekst.size();
    }
    while (te - goed > 1) {
        const qsizetype midden = goed + (te - goed) / 2;
        (past(midden) ? goed : te) = midden;
    }
    // Steps back one unit so that a high surrogate is not kept without its pair.
    if (goed > 0 && tekst.at(goed - 1).isHighSurrogate())
        --goed;
    return tekst.left(goed);
}

}  // namespace PassendeTekst
