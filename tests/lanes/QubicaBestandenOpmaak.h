#pragma once

#include <QByteArray>
#include <QList>

// The three files of a Qubica round, line by line as their layouts give them.
namespace QubicaOpmaak {

// Line 1 of BMLNUP.FIL: "11", 9 blanks, the league name in 22, the league 2, players 1, lanes 2,
// games 1, "3", the handicap rules 4 x 3, 17 blanks, the round 2 and 183 blanks: 254 in all.
inline QByteArray LeagueRegel(const QByteArray& league, const QByteArray& games, const QByteArray& ronde,
                              const QByteArray& naam = "Woensdag")
{
    return "11" + QByteArray(9, ' ') + naam.leftJustified(22, ' ') + league + "4" + "28" + games + "3"
           + "090090200050" + QByteArray(17, ' ') + ronde + QByteArray(183, ' ');
}

// A team line of BMLNUP.FIL: the team name in 23, the team 2, the lane 2, then four player
// records of 31 and 41 blanks (not read back).
inline QByteArray TeamRegel(const QByteArray& team, const QByteArray& baan)
{
    return QByteArray("Team " + team).leftJustified(23, ' ') + team + baan + QByteArray(31 * 4 + 41, ' ');
}

// A line of BMSCRS.FIL: the team 2, then per game a block of 27: the member 3, the flag 1, the
// score 3 and 20 bytes not read. Each block is given by its first seven bytes, such as "342R187".
inline QByteArray ScoreRegel(const QByteArray& team, const QList<QByteArray>& blokken)
{
    QByteArray regel = team;
    for (const QByteArray& blok : blokken)
        regel += blok.leftJustified(27, '.');
    return regel;
}

// The lines with CR LF between them, or the given line end.
inline QByteArray Bestand(const QList<QByteArray>& regels, const QByteArray& regelEinde = "\r\n")
{
    QByteArray inhoud;
    for (const QByteArray& regel : regels)
        inhoud += (inhoud.isEmpty() ? "" : regelEinde) + regel;
    return inhoud;
}

}  // namespace QubicaOpmaak
