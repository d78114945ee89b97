#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Handing a round of the lane schedule to the lanes, by the setting ScoreSysteem: the
// QubicaAMF league files of the whole round, or a line-up message to the front desk for each
// Pelko lane. The schedule passes its selected row: the text of its round column and the team
// on each lane (lane 1 first; nothing for an empty cell or one without a team number).
namespace BaanUpload {

// The schedule's upload button. kolom is the grid's current column: 0 the round, 1 and 2 its
// date and time, 3 and on the lanes. tekenen switches the grid's redrawing, which is on only
// while the question about one team's stored results is asked.
void Uploaden(const QString& rondeTekst, const QList<std::optional<int>>& teams, int kolom,
              const std::function<void(bool aan)>& tekenen);

// "Team naar baan": sends the team of the selected lane cell to a lane that the user types.
void TeamNaarBaan(std::optional<int> team, const QString& rondeTekst);

}  // namespace BaanUpload
