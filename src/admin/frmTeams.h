#pragma once

#include "admin/RecordScherm.h"

class Grid;

// "Teams": the teams of the working league and season, each with its name, its roster of at
// most 20 members in a fixed order, and its latest running totals.
class frmTeams : public RecordScherm {
    Q_OBJECT
public:
    explicit frmTeams(QWidget* parent = nullptr);

    void cmdBeginstand_Click();
    using RecordScherm::SetDataGewijzigd;
    void GridRegelsInkleuren();
    // Appends the member to the roster, unless he is on it already or does not exist.
    void SpelerToevoegen(int spelerNummer);

    void cmdUitslagen_Click();
    void cmdToevoegen_Click();
    void cmdOmhoog_Click();
    void cmdOmlaag_Click();
    void cmdVerwijderen_Click();
    void Grid1_Click();
    void Grid1_KeyUp(int& keyCode, int shift);
    void Grid1_DblClick();

    static constexpr int MaxSpelers = 20;

    QGroupBox* Frame3;
    QLineEdit* txtTeamNummer;
    QLineEdit* txtTeamNaam;
    Grid* Grid1;
    QGroupBox* Frame2;
    QPushButton* cmdOmhoog;
    QPushButton* cmdOmlaag;
    QPushButton* cmdToevoegen;
    QPushButton* cmdVerwijderen;
    QGroupBox* frameTeamTotalen;
    QLabel* lblAantalGames;
    QLabel* lblPinfall;
    QLabel* lblPunten;
    QLabel* lblLaatsGespeeldeRonde;
    QPushButton* cmdBeginstand;
    QPushButton* cmdUitslagen;

protected:
    void Opslaan() override;
    std::shared_ptr<Recordset> LijstOpenen() override;
    void VeldenLeegmaken() override;
    void RecordTonen(const Recordset& record) override;
    void NaHetLaden() override;
    void ZoekenTonen(const QString& zoekTekst) override;
    QWidget* EersteDataBox() const override;

private:
    void Opbouwen();
    void SpelerNummerWeigeren(int rij);
    void TotalenTonen();
    int AantalSpelers() const;
    void RijToevoegen(int spelerNummer, const QString& voorNaam, const QString& naam);
    void Hernummeren();
    void RijKiezen(int rij);
    void Verplaatsen(int naar);
    void BeginstandTonen() override;
    void UitslagenPerSpeelrondeTonen();
};
