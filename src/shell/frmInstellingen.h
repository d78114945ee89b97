#pragma once

#include "core/KindFormulier.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Instellingen": the season of incoming results, the club number of new members, the lane
// scoring system and the folder of its exchange files. Closes only when nothing is unsaved.
class frmInstellingen : public KindFormulier {
    Q_OBJECT
public:
    explicit frmInstellingen(QWidget* parent = nullptr);

    bool DataGewijzigd() const { return dataGewijzigd_; }
    void SetDataGewijzigd(bool gewijzigd);

    void cmbSeizoen_Click();
    void cmbScoresysteem_Click();
    void txtVerenigingsNummer_KeyPress(int& keyAscii);
    void txtVerenigingsNummer_KeyUp();
    void txtDataMap_KeyPress();
    void cmdZoeken_Click();
    void cmdOpslaan_Click();

    QGroupBox* Frame3;
    QComboBox* cmbSeizoen;
    QLineEdit* txtVerenigingsNummer;
    QGroupBox* Frame2;
    QComboBox* cmbScoresysteem;
    QLineEdit* txtDataMap;
    QPushButton* cmdZoeken;
    QGroupBox* Frame1;
    QPushButton* cmdOpslaan;
    QPushButton* cmdAnnuleren;

protected:
    void Form_QueryUnload(bool& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();

    bool dataGewijzigd_ = false;
};
