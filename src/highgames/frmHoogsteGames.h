#pragma once

#include "highgames/HoogsteGamesScherm.h"

class QComboBox;
class QLabel;

// "Hoogste games": each member's best game of the working league and season up to the
// chosen playing round, men and women apart. Choosing a round, "Maak lijst" and the sort
// options build the list; "Afdrukken" prints the list of the chosen round.
class frmHoogsteGames : public HoogsteGamesScherm {
    Q_OBJECT
public:
    explicit frmHoogsteGames(Hoofdvenster& hoofd);

    void Form_Load();
    void cmbSpeelrondes_Click();
    void cmdVernieuwen_Click();
    void optSorteervolgorde_MouseUp(int Index) override;
    void cmdAfdrukken_Click() override;

    QLabel* Label1;
    QComboBox* cmbSpeelrondes;
    QPushButton* cmdVernieuwen;

private:
    // Builds the list of the chosen round and draws it; false when nothing was drawn.
    bool HoogsteGamesLijstMaken();
    void HoogsteGamesAfdrukken();
    // The list of the chosen round item; nothing when the item holds no round.
    std::optional<HoogsteGamesKop> Kop() const;
};
