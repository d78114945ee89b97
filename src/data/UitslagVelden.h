#pragma once

#include <QString>

// The fields of one player's place (slot 1 to 8) in a row of Uitslagen, named once.
namespace UitslagVelden {

inline constexpr int AantalSlots = 8;

struct Slot {
    QString nummer, game, hcp, tegenstander, punten;
};

// The fields of slot 1 to AantalSlots.
const Slot& VanSlot(int slot);

}  // namespace UitslagVelden
