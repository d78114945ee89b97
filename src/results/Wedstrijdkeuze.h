#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The items of the results form's two choice lists: a playing round ("007 07-10-2012 19:30")
// and a match of a round, the team on the odd lane against the team on the even lane
// ("0012 De Keglers ... - 0005 Strike ...": left team at characters 1-4, right at 32-35).
namespace Wedstrijdkeuze {

QString SpeelrondeRegel(int ronde, const QVariant& datum);
// A team number of 0 stands for an empty lane.
QString WedstrijdRegel(int linkerTeam, const QString& linkerNaam, int rechterTeam, const QString& rechterNaam);

// The numbers in an item; nothing unless every character of the number's place is a digit.
std::optional<int> Speelronde(const QString& speelrondeRegel);
std::optional<int> LinkerTeam(const QString& wedstrijdRegel);
std::optional<int> RechterTeam(const QString& wedstrijdRegel);

// The rounds of the working league's stored schedule, and the matches of one round over the
// centre's lanes.
QStringList SpeelrondeRegels();
QStringList WedstrijdRegels(int ronde);

}  // namespace Wedstrijdkeuze
