#pragma once

#include "data/UitslagVelden.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The result file the Pelko lanes leave per team and game: one fixed-width record of 164
// bytes. Only the first 164 bytes count; a line end after them is ignored.
namespace PelkoUitslag {

inline constexpr int RecordLengte = 164;
// A record holds a bowler for every slot of a game row.
inline constexpr int AantalSlots = UitslagVelden::AantalSlots;

struct Slot {
    int spelerNummer = 0;  // 0: an empty slot
    int score = 0;
    int handicap = 0;
    int tegenstander = 0;  // 0: none
    bool blind = false;

    // The score as stored in SpelerGame: "95" for a field of 095, "B150" for a blind 150.
    QString SpelerGame() const;
};

struct Record {
    int leagueNummer = 0;
    int speelronde = 0;
    int teamNummer = 0;
    int game = 0;
    std::array<Slot, AantalSlots> spelers;
};

struct Lezing {
    std::optional<Record> record;
    QString fout;  // why the bytes are no record, in words for the user; empty when read
};

// Reads the record from the bytes of a file. Every number field must be ASCII digits only and
// lie within its range (league and round 1 to 999, team 1 to 9999, game 1 to 99, member and
// opponent 0 to 99999, score 0 to 300, handicap 0 to 99); the blind marker is any text that
// holds a number after trimming.
Lezing Lezen(const QByteArray& bytes);

}  // namespace PelkoUitslag
