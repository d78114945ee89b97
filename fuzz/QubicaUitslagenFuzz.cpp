// libFuzzer target: the three-file import of the Qubica lanes' scores. The input is cut into the
// line-up, the scores and the conversion file at the first two bytes 0x00; the working league is
// 107 "Woensdag" and the schedule holds round 5 with team b on lane b, round 105 with team
// 101 + b % 28 on lane b and round 7. An import it accepts stays within the limits of a result
// row. Built with the "fuzz" preset; run by tools/fuzz.sh.
#include "lanes/QubicaUitslagen.h"

#include <cstddef>
#include <cstdint>

namespace {

QList<QubicaUitslagen::SchemaRonde> Schema()
{
    QList<QubicaUitslagen::SchemaRonde> schema;
    for (const int ronde : {5, 105, 7}) {
        QubicaUitslagen::SchemaRonde r;
        r.ronde = ronde;
        for (int baan = 1; baan <= QubicaUitslagen::MaxBanen; ++baan)
            r.banen[baan] = ronde == 105 ? 101 + baan % 28 : baan;
        schema.append(r);
    }
    return schema;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    static const QList<QubicaUitslagen::SchemaRonde> schema = Schema();
    const QByteArray invoer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const QList<QByteArray> delen = invoer.split('\0');
    QubicaUitslagen::Bestanden bestanden{{"07BMLNUP.FIL", delen.value(0)},
                                         {"07BMSCRS.FIL", delen.value(1)},
                                         {"07TORL.KDV", delen.value(2)}};
    const QubicaUitslagen::Uitkomst uitkomst = QubicaUitslagen::Lezen(bestanden, 107, "Woensdag", schema);
    if (uitkomst.import.has_value() == !uitkomst.fout.isEmpty())
        __builtin_trap();
    if (!uitkomst.import)
        return 0;
    const QubicaUitslagen::Import& import = *uitkomst.import;
    if (import.aantalGames < 1 || import.aantalGames > 9 || (import.speelronde != 5 && import.speelronde != 105 && import.speelronde != 7)
        || import.rijen.size() != import.aantalGames * import.teams.size())
        __builtin_trap();
    for (const QubicaUitslagen::TeamGame& rij : import.rijen) {
        if (rij.spelers.size() > QubicaUitslagen::MaxSpelersPerTeam || !import.teams.contains(rij.team) || rij.game < 1
            || rij.game > import.aantalGames)
            __builtin_trap();
        for (const QubicaUitslagen::Slot& slot : rij.spelers) {
            if (slot.spelerNummer < 0 || slot.spelerNummer > 99999 || slot.tegenstander < 0 || slot.tegenstander > 99999
                || slot.handicap < 0 || slot.handicap > 999)
                __builtin_trap();
        }
    }
    return 0;
}
