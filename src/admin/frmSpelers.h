#pragma once

#include "admin/RecordScherm.h"

class QComboBox;
class Hoofdvenster;

// "Spelers": the centre's members, common to all leagues and seasons, each with the latest
// totals in the working league.
class frmSpelers : public RecordScherm {
    Q_OBJECT
public:
    explicit frmSpelers(Hoofdvenster& hoofd, QWidget* parent = nullptr);

    void cmdBeginstand_Click();
    using RecordScherm::SetDataGewijzigd;
    void cmdUitslagen_Click();
    void cmbMV_KeyPress(int& keyAscii);

    QLineEdit* txtSpelerNummer;
    QLineEdit* txtVoornaam;
    QLineEdit* txtNaam;
    QComboBox* cmbMV;
    QLineEdit* txtAdres;
    QLineEdit* txtPostcode;
    QLineEdit* txtPlaats;
    QLineEdit* txtTelefoon;
    QLineEdit* txtMobiel;
    QLineEdit* txtNBFnummer;
    QLineEdit* txtVerenigingsNummer;
    QLineEdit* txtEmail;
    QGroupBox* frameSpelerTotalen;
    QLabel* lblAantalGames;
    QLabel* lblPinfall;
    QLabel* lblGemiddelde;
    QLabel* lblHandicap;
    QLabel* lblPunten;
    QLabel* lblLaatsGespeeldeRonde;
    QPushButton* cmdBeginstand;
    QPushButton* cmdUitslagen;

protected:
    void Opslaan() override;
    std::shared_ptr<Recordset> LijstOpenen() override;
    void VeldenLeegmaken() override;
    void RecordTonen(const Recordset& record) override;
    // Found in the index on the member number, without reading every member.
    int EersteVrijNummer() override;
    void NieuwBegonnen() override;
    void ZoekenTonen(const QString& zoekTekst) override;
    QWidget* EersteDataBox() const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Opbouwen();
    void InvoerregelsZetten();
    // M/V shows the text with its item current, as a choice from the list leaves it.
    void MVTonen(const QString& mv);
    void TotalenTonen();
    void Weigeren(const QString& melding, QWidget* box);
    void NummerWeigeren(const QString& melding);
    void BeginstandTonen() override;
    void UitslagenPerSpeelrondeTonen();
    void Importeren();

    // The member that the last load found; 0 after a load that found none, also one with an
    // empty number box. A save under another stored member's number is refused.
    int geladenSpelerNummer_ = 0;
};
