/*
 * Builds, once, the five field names of each Uitslagen slot as Schema names them, and hands them
 * out by slot number.
 */
#include "data/UitslagVelden.h"

#include <array>

namespace UitslagVelden {

const Slot& VanSlot(int slot)
{
    static const std::array<Slot, AantalSlots + 1> velden = [] {
        std::array<Slot, AantalSlots + 1> alle;
        for (int i = 1; i <= AantalSlots; ++i) {
            const QString nr = QString::number(i);
            alle[i] = {"SpelerNummer" + nr, "SpelerGame" + nr, "SpelerHcp" + nr, "Tegenstander" + nr, "SpelerPunten" + nr};
        }
        return alle;
    }();
    // Index 0 stays empty. at() throws std::out_of_range for a slot below 0 or above AantalSlots.
    return velden.at(slot);
}

}  // namespace UitslagVelden
