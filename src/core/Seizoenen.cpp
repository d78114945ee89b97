/*
 * Builds the season list from the seasons stored with the leagues, and reads the first year back
 * out of a list item.
 */
#include "core/Seizoenen.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Getallen.h"

namespace Seizoenen {

namespace {

QString Item(int jaar)
{
    return QString("%1/%2").arg(jaar).arg(jaar + 1);
}

}  // namespace

QStringList Lijst()
{
    QStringList lijst;
    auto rs = DE1::OpdrachtUitvoeren("comQuery", "SELECT DISTINCT Seizoen FROM Leagues ORDER BY Seizoen");
    if (rs->AantalRijen() > 0) {
        // The ORDER BY makes the first row the lowest season. Example: a lowest season of 2010
        // with HoogsteSeizoen 2012 gives 2010/2011, 2011/2012 and 2012/2013.
        const int start = Veldwaarde::Geheel(*rs, "Leagues", "Seizoen");
        if (start > 0 && start <= Mod1::HoogsteSeizoen) {
            for (int jaar = start; jaar <= Mod1::HoogsteSeizoen; ++jaar)
                lijst.append(Item(jaar));
        }
    }
    // A list left empty, by no rows or a lowest season of 0 or above HoogsteSeizoen, falls back to
    // the highest season alone.
    if (lijst.isEmpty())
        lijst.append(Item(Mod1::HoogsteSeizoen));
    return lijst;
}

int EersteJaar(const QString& item)
{
    // Example: "2012/2013" reads 2012.
    const QString begin = item.left(4);
    return Getallen::IsGetal(begin) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(begin)) : 0;
}

}  // namespace Seizoenen
