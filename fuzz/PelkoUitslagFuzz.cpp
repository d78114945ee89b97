// libFuzzer target: the record parser of the Pelko lanes' result files on any bytes. A record it
// accepts holds only values within their ranges. Built with the "fuzz" preset; run by tools/fuzz.sh.
#include "lanes/PelkoUitslag.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const PelkoUitslag::Lezing lezing = PelkoUitslag::Lezen(bytes);
    if (lezing.record.has_value() == !lezing.fout.isEmpty())
        __builtin_trap();
    if (!lezing.record)
        return 0;
    const PelkoUitslag::Record& r = *lezing.record;
    if (bytes.size() < PelkoUitslag::RecordLengte || r.leagueNummer < 1 || r.leagueNummer > 999 || r.speelronde < 1
        || r.speelronde > 999 || r.teamNummer < 1 || r.teamNummer > 9999 || r.game < 1 || r.game > 99)
        __builtin_trap();
    for (const PelkoUitslag::Slot& slot : r.spelers) {
        if (slot.spelerNummer < 0 || slot.spelerNummer > 99999 || slot.tegenstander < 0 || slot.tegenstander > 99999
            || slot.score < 0 || slot.score > 300 || slot.handicap < 0 || slot.handicap > 99)
            __builtin_trap();
        const QString game = slot.SpelerGame();
        if (game.isEmpty() || game.startsWith('B') != slot.blind)
            __builtin_trap();
    }
    return 0;
}
