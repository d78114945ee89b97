/*
 * Builds and prints the highest-games list of the working league and season up to a playing round
 * chosen from a combo box. Form_Load fills the combo from SpeelrondeRegels, leaves nothing
 * selected with both buttons off, and warns about left-out rounds. Each action turns the chosen
 * item into a HoogsteGamesKop through Kop(), then hands it to LijstMaken or LijstAfdrukken of
 * HoogsteGamesScherm. The list is rebuilt on choosing a round, on "Maak lijst" and on changing the
 * sort option.
 */
#include "highgames/frmHoogsteGames.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Plaatsen.h"
#include "platform/TabVolgorde.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmHoogsteGames::frmHoogsteGames(Hoofdvenster& hoofd)
    : HoogsteGamesScherm("frmHoogsteGames", "Hoogste games", &Mod1::HoogsteGamesGeopend, Hoofdmenu::Soort::HoogsteGames,
                         hoofd)
{
    Label1 = Plaats(new QLabel("Stand t/m speelronde:", Frame1), "Label1", 2280, 360, 1935, 255);
    cmbSpeelrondes = Plaats(new QComboBox(Frame1), "cmbSpeelrondes", 4440, 240, 2295, 315);
    cmdVernieuwen = Plaats(new QPushButton("Maak lijst", Frame1), "cmdVernieuwen", 2280, 840, 1095, 375);
    cmdVernieuwen->setAutoDefault(false);
    Plaats(cmdAfdrukken, "cmdAfdrukken", 3480, 840, 1095, 375);

    // activated fires only on a choice by the user, so setting the index in Form_Load does not
    // build a list.
    connect(cmbSpeelrondes, &QComboBox::activated, this, &frmHoogsteGames::cmbSpeelrondes_Click);
    connect(cmdVernieuwen, &QPushButton::clicked, this, &frmHoogsteGames::cmdVernieuwen_Click);
    TabVolgordeNaarPlaats(this);

    // Form_Load runs last, after every widget exists and is connected.
    Form_Load();
}

void frmHoogsteGames::Form_Load()
{
    BezigPointer bezig(this);
    VolgordeVanLeague();
    HoogsteGamesTabel::Speelrondes rondes;
    // When the read fails, rondes keeps its empty lists, so the combo gets no items and no warning
    // follows.
    MetFoutmelding([&rondes] { rondes = HoogsteGamesTabel::SpeelrondeRegels(); });
    cmbSpeelrondes->addItems(rondes.regels);
    // Without a selection Kop() returns nothing, so both buttons stay off until a round is chosen.
    cmbSpeelrondes->setCurrentIndex(-1);
    cmdVernieuwen->setEnabled(false);
    cmdAfdrukken->setEnabled(false);
    if (!rondes.weggelaten.isEmpty())
        Dialogen::Huidig().Melding(HoogsteGamesTabel::WeggelatenMelding(rondes.weggelaten),
                                   Dialogen::Icoon::Waarschuwing, windowTitle());
}

std::optional<HoogsteGamesKop> frmHoogsteGames::Kop() const
{
    const QString regel = cmbSpeelrondes->currentText();
    const std::optional<int> ronde = HoogsteGamesTabel::Speelronde(regel);
    if (!ronde)
        return std::nullopt;
    return HoogsteGamesKop{Volgorde(), ronde, HoogsteGamesTabel::Datum(regel)};
}

void frmHoogsteGames::cmbSpeelrondes_Click()
{
    // An item whose first three characters are not all digits is refused, and both buttons are
    // turned off again.
    if (!Kop()) {
        Dialogen::Huidig().Melding("Geen geldige speelronde gekozen", Dialogen::Icoon::Waarschuwing);
        cmdVernieuwen->setEnabled(false);
        cmdAfdrukken->setEnabled(false);
        return;
    }
    BezigPointer bezig(this);
    HoogsteGamesLijstMaken();
    // Both buttons are turned on after the attempt, whatever HoogsteGamesLijstMaken returned.
    cmdVernieuwen->setEnabled(true);
    cmdAfdrukken->setEnabled(true);
}

void frmHoogsteGames::cmdVernieuwen_Click()
{
    HoogsteGamesLijstMaken();
}

void frmHoogsteGames::optSorteervolgorde_MouseUp(int)
{
    // The new sort mode is read from the options before the rebuild, so the list is built in it.
    VolgordeVanOpties();
    HoogsteGamesLijstMaken();
}

void frmHoogsteGames::cmdAfdrukken_Click()
{
    HoogsteGamesAfdrukken();
}

bool frmHoogsteGames::HoogsteGamesLijstMaken()
{
    const std::optional<HoogsteGamesKop> kop = Kop();
    if (!kop) {
        Dialogen::Huidig().Melding("Geen geldige speelronde gekozen.", Dialogen::Icoon::Waarschuwing);
        return false;
    }
    // Afdrukken is enabled only after a list was actually drawn.
    if (!LijstMaken(*kop))
        return false;
    cmdAfdrukken->setEnabled(true);
    return true;
}

void frmHoogsteGames::HoogsteGamesAfdrukken()
{
    // Without a valid round nothing is printed and nothing is said.
    if (const std::optional<HoogsteGamesKop> kop = Kop())
        LijstAfdrukken(*kop);
}
