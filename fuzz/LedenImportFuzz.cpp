// libFuzzer target: the federation's member file parser on any bytes, with the number helpers
// on the texts it hands on. Built with the "fuzz" preset; run by tools/fuzz.sh.
#include "admin/LedenImport.h"
#include "platform/CsvLezer.h"
#include "platform/Getallen.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const CsvLezer::Tekst tekst = CsvLezer::TekstVan(bytes);
    if (!tekst.fout.isEmpty())
        return 0;
    const LedenImport::Inlezing inlezing = LedenImport::UitTekst(tekst.tekst);
    if (!inlezing.fout.isEmpty() && !inlezing.leden.isEmpty())
        __builtin_trap();
    for (const NbfLid& lid : inlezing.leden) {
        if (const auto nummer = LedenImport::NbfNummer(lid.nbfNummer); nummer && *nummer <= 0)
            __builtin_trap();
        for (const QString& waarde : {lid.nbfNummer, lid.postCode, lid.telefoon}) {
            const double getal = Getallen::TekstNaarGetal(waarde);
            Getallen::AfrondenNaarInt(getal);
            Getallen::Floor(getal);
        }
        LedenImport::AlleenCijfers(lid.mobiel);
    }
    return 0;
}
