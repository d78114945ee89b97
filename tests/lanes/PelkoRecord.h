#pragma once

#include "lanes/PelkoUitslag.h"

#include <QByteArray>
#include <QList>

// The result file of a Pelko lane as the lanes write it.
namespace PelkoRecord {

struct Slot {
    int speler = 0;
    int score = 0;
    int handicap = 0;
    int tegenstander = 0;
    QByteArray blind = "    ";
};

inline QByteArray Nullen(int getal, int breedte)
{
    return QByteArray::number(getal).rightJustified(breedte, '0');
}

// A result record as the layout gives it: league 3, round 3, team 4 and game 2 digits, then
// eight blocks of player 5, score 3, handicap 2, opponent 5 and the blind marker 4.
inline QByteArray Record(int league, int ronde, int team, int game, const QList<Slot>& spelers)
{
    QByteArray record = Nullen(league, 3) + Nullen(ronde, 3) + Nullen(team, 4) + Nullen(game, 2);
    for (int i = 0; i < PelkoUitslag::AantalSlots; ++i) {
        const Slot slot = spelers.value(i);
        record += Nullen(slot.speler, 5) + Nullen(slot.score, 3) + Nullen(slot.handicap, 2)
                  + Nullen(slot.tegenstander, 5) + slot.blind;
    }
    return record;
}

}  // namespace PelkoRecord
