#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The typing rules of the boxes of the administration screens. Each rule gets the typed
// character (8 is Backspace) and the text the box keeps beside it (its text without the
// selected part, which the character replaces), and gives back the character to let through,
// another character to put in its place, or 0 to drop the key.
namespace Invoerregels {

// Digits and Backspace; a digit is dropped when the box keeps maxLengte characters already
// (0: no limit).
int Cijfers(int keyAscii, const QString& tekst, int maxLengte = 0);

// Digits and one decimal separator: "." and "," both become the locale's separator, and are
// dropped when the box holds one already.
int Punten(int keyAscii, const QString& tekst);

// Digits and one "-"; no key but Backspace once the box holds four characters.
int Compensatie(int keyAscii, const QString& tekst);

// "m" and "v", also as capitals, give "M" and "V"; every other key is dropped.
int Geslacht(int keyAscii);

// A text that holds a number becomes that number as a single-precision value in the locale's
// notation ("007" -> "7", "2,50" -> "2,5"); other texts stay as they are.
QString Normaliseren(const QString& tekst);

// A date, a time of day, or both, as the locale writes them ("19:30", "7-3-2012 19:30").
// A time alone lies on the engine's day zero, 30 December 1899.
std::optional<QDateTime> DatumOfTijd(const QString& tekst);

// The lowest number from 1 to hoogste that is not among the taken ones; 0 when all are taken.
int EersteVrijNummer(const QList<int>& bezet, int hoogste);

}  // namespace Invoerregels
