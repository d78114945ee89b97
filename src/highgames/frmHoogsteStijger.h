#pragma once

#include "highgames/HoogsteGamesScherm.h"

// "Hoogste stijger": each member's best game of the working league over the whole season,
// men and women apart. "Vernieuwen" builds the list; a sort option only sets the mode that the
// next "Vernieuwen" or "Afdrukken" uses, and "Afdrukken" prints the season-wide list in that
// mode whatever the other form built last. Despite its name it ranks single games.
class frmHoogsteStijger : public HoogsteGamesScherm {
    Q_OBJECT
public:
    explicit frmHoogsteStijger(Hoofdvenster& hoofd);

    void Form_Load();
    void Command1_Click();
    void optSorteervolgorde_MouseUp(int Index) override;
    void cmdAfdrukken_Click() override;

    QPushButton* Command1;

private:
    void StijgerLijstMaken();
    void StijgerAfdrukken();
    HoogsteGamesKop Kop() const { return HoogsteGamesKop{Volgorde(), std::nullopt, QString()}; }
};
