#pragma once

#include "core/Hoofdmenu.h"
#include "core/KindFormulier.h"
#include "highgames/HoogsteGamesVerslag.h"

#include <array>

class Hoofdvenster;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SchermTekenvlak;

// What the two highest-games forms share: the sort options, the list drawn on the surface
// Picture1 inside the viewport Picture2 with the scroll bar VScroll1, the build and the
// printout of the list, the resize and the menu copy. Each form adds its own buttons and
// decides when to build.
class HoogsteGamesScherm : public KindFormulier {
    Q_OBJECT
public:
    Sorteervolgorde Volgorde() const { return volgorde_; }

    // The mouse released over a sort option.
    virtual void optSorteervolgorde_MouseUp(int Index) = 0;
    virtual void cmdAfdrukken_Click() = 0;
    void Form_Resize();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    std::array<QRadioButton*, 2> optSorteervolgorde;
    QPushButton* cmdAfdrukken;
    QWidget* Picture2;
    SchermTekenvlak* Picture1;
    QScrollBar* VScroll1;

protected:
    HoogsteGamesScherm(const QString& naam, const QString& titel, bool* openVlag, Hoofdmenu::Soort menu,
                       Hoofdvenster& hoofd);

    // The sort mode of the working league, when its row gives one; the options follow it.
    void VolgordeVanLeague();
    // The sort mode of the marked option.
    void VolgordeVanOpties();

    // Fills HGames for the list and draws it; false when the build was refused or failed. The
    // focus stays where it was.
    bool LijstMaken(const HoogsteGamesKop& kop);
    // Fills HGames for the list and prints it; the list on screen stays as it is.
    void LijstAfdrukken(const HoogsteGamesKop& kop);

    void resizeEvent(QResizeEvent* event) override;

private:
    void ScrollbalkZetten();

    Sorteervolgorde volgorde_ = Sorteervolgorde::Scratch;
};
