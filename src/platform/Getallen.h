#pragma once

#include <QString>

// Number texts as the whole program shows and reads them, in the user's locale.
namespace Getallen {

// True when the whole text (blanks around it allowed) reads as a decimal number in the
// user's locale: an optional sign, digits and at most one decimal separator. An empty
// text holds no number; exponents and thousands separators are not accepted.
bool IsGetal(const QString& tekst);

// The value of a text that IsGetal accepts; 0 for any other text.
double TekstNaarGetal(const QString& tekst);

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
// A value beyond the int range gives the nearest end of that range, NaN gives 0.
int AfrondenNaarInt(double waarde);

// Largest whole number not above the value, limited to the int range as AfrondenNaarInt.
int Floor(double waarde);

// Whole-number division that drops the fraction (towards zero); 0 when deler is 0.
int DelenZonderRest(int deeltal, int deler);

// QString::number(getal); the texts of small numbers are made once and shared.
QString Tekst(int getal);

// A single-precision value with at most 7 significant digits: 2.5f -> "2,5", 2.1f -> "2,1".
QString SingleTekst(float waarde);

// The format "###0.00": at least one digit before and exactly two after the separator.
QString TweeDecimalen(double waarde);

// The locale's decimal separator.
QChar Decimaalteken();

// Number with leading zeros to the given width (league 3, team 4, member 5, round 3).
QString MetNullen(int getal, int breedte);

}  // namespace Getallen
