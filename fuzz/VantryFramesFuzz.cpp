// libFuzzer target: the reader of the front desk's frames on any bytes, decoded as the link
// decodes an arrival. Every code it takes is five characters of a frame of at least seven.
// Built with the "fuzz" preset; run by tools/fuzz.sh.
#include "lanes/VantryFrames.h"
#include "platform/TekstBestand.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const QString tekst = TekstBestand::VanWindows1252(bytes);
    const QStringList codes = VantryFrames::CodesLezen(tekst);
    if (codes.size() * 7 > tekst.size())
        __builtin_trap();
    qsizetype vanaf = 0;
    for (const QString& code : codes) {
        const qsizetype plek = tekst.indexOf(u'{' + code, vanaf);
        if (code.size() != 5 || plek < 0 || code.contains(u'}'))
            __builtin_trap();
        vanaf = plek + 1;
    }
    return 0;
}
