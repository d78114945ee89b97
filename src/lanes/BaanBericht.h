#pragma once

#include <QByteArray>
#include <optional>

class VantryLink;

// The line-up of one team for one lane of the Pelko lanes: the 515-byte record BaanBericht,
// sent to the front desk in a frame "{" + lane code + lane pair + record without its outer
// blanks + "}".
namespace BaanBericht {

constexpr int Lengte = 515;
// The record has lane codes for lanes 1 to 26 only.
constexpr int HoogsteBaan = 26;

// "00001" for an odd lane, "00002" for an even one; nothing above lane 26.
std::optional<QByteArray> BaanCode(int baan);

// The record of the team for a lane of 1 to 26 in the round, read from the working league and
// season; nothing when the working league is not in Leagues. Throws DatabaseFout, and
// OngeldigeWaarde for a roster number that its five positions cannot hold.
std::optional<QByteArray> Opbouwen(int teamNummer, int baan, int ronde);

// The frame of a record for a lane of 1 to 26.
QByteArray Frame(const QByteArray& record, int baan);

// Builds the team's record for the lane and round and hands its frame to the link. A lane
// without a lane code, a league missing from Leagues and a stored value the record cannot hold
// are told to the user and nothing is sent; the link tells when it is down.
void TeamNaarBaanSturen(VantryLink& link, int teamNummer, int baan, int ronde);

}  // namespace BaanBericht
