#pragma once

#include <QString>

#include <functional>

namespace PassendeTekst {

// The longest start of the text whose width, by the caller's measure (a drawing surface, a
// font), fits the room. It is found by the widths of growing starts, so a text of any length
// costs no more to measure than about twice what fits. A surrogate pair is never split.
QString Begin(const QString& tekst, double ruimte, const std::function<double(const QString&)>& breedte);

}  // namespace PassendeTekst
