/*
 * Splits one arrival of Vantry text into the five-character codes of its frames.
 */
#include "lanes/VantryFrames.h"

namespace VantryFrames {

QStringList CodesLezen(const QString& tekst)
{
    QStringList codes;
    qsizetype vanaf = 0;
    for (;;) {
        const qsizetype open = tekst.indexOf(u'{', vanaf);
        const qsizetype dicht = tekst.indexOf(u'}', vanaf);
        // Both searches start at vanaf, so a "}" ahead of the next "{" stops the loop.
        if (open < 0 || dicht < open)
            break;
        const qsizetype lengte = dicht - open - 1;
        if (lengte < 5)
            break;
        codes.append(tekst.mid(open + 1, 5));
        vanaf = dicht + 1;
    }
    return codes;
}

}  // namespace VantryFrames
