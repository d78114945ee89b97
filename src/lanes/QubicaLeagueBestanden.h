#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The line-up of a round for the QubicaAMF lanes: the league line-up file BMLNUP.FIL, the
// league members file BMMEMS.FIL and the program's own conversion file TORL.KDV, which maps
// the lanes' three-character member numbers back to player numbers and handicaps. The files
// stand in the DataMap folder under the last two digits of the league number.
namespace QubicaLeagueBestanden {

// The three files' contents: Windows-1252, CR LF between lines, none after the last.
struct Bestanden {
    QByteArray lineUp;     // BMLNUP.FIL
    QByteArray leden;      // BMMEMS.FIL
    QByteArray conversie;  // TORL.KDV
};

// "07BMLNUP.FIL", "07BMMEMS.FIL", "07TORL.KDV" for league 7 (and for league 107).
QString LineUpNaam(int leagueNummer);
QString LedenNaam(int leagueNummer);
QString ConversieNaam(int leagueNummer);

// The member number on the lanes: the team's last two digits and the last digit of slot - 1
// (team 1234, slot 3: "342").
QByteArray QubicaLidNummer(int teamNummer, int slot);

// The files of the round for the teams on the lanes (lane 1 first; nothing for a lane without
// a team), from the working league and season; nothing when the working league is not in
// Leagues. Throws DatabaseFout.
std::optional<Bestanden> Opbouwen(int ronde, const QList<std::optional<int>>& banen);

// Writes the three files of the round into the folder as one group (BestandenGroep, journal
// NNTORL.JNL): the lanes find the three of one round, also after a stop at any moment once
// Herstellen has run. An earlier stopped write is finished first. Empty on success, otherwise
// the reason of the failure; the earlier files then stay.
QString Schrijven(const QString& map, int leagueNummer, int ronde, const Bestanden& bestanden);

// Finishes the stopped writes of the three files in the folder, of every league: done at
// start-up and before each write. Empty on success, otherwise the reason.
QString Herstellen(const QString& map);

// Makes the files of the round ready for the lanes from the selected schedule row: its round
// text (a number) and the teams on its lanes, lane 1 first. Tells the user why when nothing was
// written: the league is missing, the round cannot go to the lanes, a stored number does not fit
// its field (a roster number of more than five digits), or the writing failed. True when the
// three files were written.
bool QubicaBestandenKlaarzetten(const QString& rondeTekst, const QList<std::optional<int>>& banen,
                                const QString& map);

}  // namespace QubicaLeagueBestanden
