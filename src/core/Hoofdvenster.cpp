/*
 * Registers the main window that Huidig hands out, and writes the caption for the working league
 * and season, leaving out each part whose number is 0 or less.
 */
#include "core/Hoofdvenster.h"

#include "platform/Getallen.h"

namespace {
Hoofdvenster* huidig = nullptr;
}

Hoofdvenster::Hoofdvenster()
{
    huidig = this;
}

Hoofdvenster::~Hoofdvenster()
{
    // Only the registered window clears the pointer, so destroying an older window leaves a newer
    // one current.
    if (huidig == this)
        huidig = nullptr;
}

Hoofdvenster* Hoofdvenster::Huidig()
{
    return huidig;
}

QString Hoofdvenster::WerkLeagueCaption(int leagueNummer, const QString& leagueNaam, int seizoen)
{
    QString caption = "Torl:";
    if (leagueNummer > 0)
        caption += " League " + Getallen::MetNullen(leagueNummer, 3).right(3) + ' ' + leagueNaam;
    if (seizoen > 0)
        caption += QString(" Seizoen %1/%2").arg(seizoen).arg(seizoen + 1);
    return caption;
}
