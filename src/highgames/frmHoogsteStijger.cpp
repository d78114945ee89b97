/*
 * Shows and prints the season-wide highest-games list. Kop always has no round, so LijstMaken and
 * LijstAfdrukken of HoogsteGamesScherm receive a season-wide header in the current sort mode. No
 * opened-flag is passed, unlike the round form.
 */
#include "highgames/frmHoogsteStijger.h"

#include "platform/Plaatsen.h"
#include "platform/TabVolgorde.h"

#include <QGroupBox>
#include <QPushButton>

frmHoogsteStijger::frmHoogsteStijger(Hoofdvenster& hoofd)
    : HoogsteGamesScherm("frmHoogsteStijger", "Hoogste stijger", nullptr, Hoofdmenu::Soort::HoogsteStijger, hoofd)
{
    Command1 = Plaats(new QPushButton("Vernieuwen", Frame1), "Command1", 2280, 240, 1095, 375);
    Command1->setAutoDefault(false);
    Plaats(cmdAfdrukken, "cmdAfdrukken", 2280, 960, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &frmHoogsteStijger::Command1_Click);
    TabVolgordeNaarPlaats(this);

    Form_Load();
}

void frmHoogsteStijger::Form_Load()
{
    VolgordeVanLeague();
}

void frmHoogsteStijger::Command1_Click()
{
    StijgerLijstMaken();
}

void frmHoogsteStijger::optSorteervolgorde_MouseUp(int)
{
    // Only records the mode; nothing is rebuilt until "Vernieuwen" or "Afdrukken".
    VolgordeVanOpties();
}

void frmHoogsteStijger::cmdAfdrukken_Click()
{
    StijgerAfdrukken();
}

void frmHoogsteStijger::StijgerLijstMaken()
{
    LijstMaken(Kop());
}

void frmHoogsteStijger::StijgerAfdrukken()
{
    LijstAfdrukken(Kop());
}
