// libFuzzer target: the CSV reader on any bytes (decoding, the end-of-file mark, quotes, line
// breaks and the bound on the fields kept). Built with the "fuzz" preset; run by tools/fuzz.sh.
#include "platform/CsvLezer.h"

#include <cstddef>
#include <cstdint>

namespace {

void Controleren(const CsvLezer::Bestand& bestand, qsizetype maxVelden)
{
    int vorigeRegel = 0;
    for (const CsvLezer::Record& record : bestand.records) {
        if (record.regel <= vorigeRegel || record.velden.isEmpty() || record.velden.size() > maxVelden)
            __builtin_trap();
        vorigeRegel = record.regel;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const CsvLezer::Tekst tekst = CsvLezer::TekstVan(bytes);
    if (!tekst.fout.isEmpty())
        return 0;
    Controleren(CsvLezer::Splitsen(tekst.tekst, true, 24), 24);
    Controleren(CsvLezer::Splitsen(tekst.tekst, false), CsvLezer::AlleVelden);
    if (CsvLezer::Citaat(CsvLezer::EersteRegel(tekst.tekst)).size() > 43)
        __builtin_trap();
    return 0;
}
