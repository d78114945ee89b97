#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// What a lane field of the lane schedule (B1 to B28) holds, read the one way every screen, page
// and list reads it: a team number from 1 to MaxTeamNummer (what a lane cell shows in 4
// digits), or no team. A text counts when it is digits only; a stored number when it is whole.
// A fraction ("3,6"), any other text, Null or a number out of range is no team. Nummer reads
// a team's own number against the numbers the team screen stores (Veldwaarde::TeamNummers).
namespace BaanTeam {

constexpr int MaxTeamNummer = 9999;

// Whether the team can stand on a lane. The team screen stores team 0 as well, but a lane that
// holds 0 holds no team, for every screen, page, list and file that reads a lane.
constexpr bool OpBaan(int team)
{
    return team >= 1 && team <= MaxTeamNummer;
}

// The number a text holds when it consists of digits only (at most 9); nothing otherwise.
std::optional<int> Cijfers(const QString& tekst);

std::optional<int> Lezen(const QVariant& waarde);
// Whether the lane field holds no team as an empty lane does: Null, an empty text or team 0,
// unlike a value that is no team number at all.
bool IsLeeg(const QVariant& waarde);

// A team's own number as a table of teams or team totals stores it in its field TeamNummer: a
// team is numbered as the team screen numbers it, 0 to MaxTeamNummer, so every team the program
// stores is read and the lists that show it in four digits never cut it. Any other value, one
// that fits the 16-bit field too, throws OngeldigeWaarde.
int Nummer(const QVariant& waarde, const QString& tabel);

}  // namespace BaanTeam
