#pragma once

#include "core/KindFormulier.h"
#include "results/UitslagenGrid.h"

#include <optional>

class Grid;
class Hoofdvenster;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Uitslagen": one match of one playing round of the working league, the left team in Grid1
// and the right team in Grid2, chosen in cmbSpeelronde and cmbTeams.
class frmUitslagen : public KindFormulier {
    Q_OBJECT
public:
    explicit frmUitslagen(Hoofdvenster& hoofd, QWidget* parent = nullptr);

    // Results were edited since the last calculation.
    bool OpnieuwBerekenen = false;

    // Rebuilds both grids for the round and match chosen in the two lists.
    void SchermBijwerken();

    // The screen holds results that are not stored; while it does, no other round or match can
    // be chosen and the form does not close.
    bool DataGewijzigd() const { return m_dataGewijzigd; }
    void SetDataGewijzigd(bool gewijzigd);

    void TegenstandersZoeken();
    void PuntenTotalenLinksBijwerken();
    void PuntenTotalenRechtsBijwerken();

    // Chooses the round and then the match in which the team plays, and loads it. A round that
    // is not listed is looked up in the stored schedule again; when it is not there either, a
    // message says so and the form keeps its match. False when no match of the team was loaded.
    // The caller makes sure the form holds no unsaved results first.
    bool WedstrijdTonen(int ronde, int teamNummer);

    // The results form is open with results that are not stored, or edited since the last
    // calculation: the lane schedule and the per-round totals then leave it alone.
    static bool UitslagenOnverwerkt();
    // Opens the results form on the team's match of the round, when the stored schedule of that
    // round lists a match of the team; otherwise opens and changes nothing and returns false.
    // Throws DatabaseFout.
    static bool WedstrijdOpenen(int ronde, int teamNummer);

    void SpeelrondesVullen();
    void cmbSpeelronde_Change();
    void cmbTeams_Change();
    void cmdAnnuleren_Click();
    void cmdBerekenen_Click();
    void cmdOpslaan_Click();
    void mnuGespeeldeWedstrijden_Click();
    void mnuStandenLijsten_Click();

    UitslagenGrid& Links() { return m_links; }
    UitslagenGrid& Rechts() { return m_rechts; }

    // The working league's rules as the last load read them.
    int LeagueAantalGames = 0;
    int LeagueAantalSpelers = 0;
    int LeagueHcpMax = 0;

    QGroupBox* Frame2;
    QComboBox* cmbSpeelronde;
    QComboBox* cmbTeams;
    QCheckBox* chkVasteTegenstander;
    QLabel* lblTeamLinks;
    QLabel* lblTeamRechts;
    Grid* Grid1;
    Grid* Grid2;
    QGroupBox* Frame1;
    QPushButton* cmdOpslaan;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdBerekenen;

protected:
    void Form_QueryUnload(bool& cancel) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Opbouwen();
    void GridInstellen(Grid* grid);
    void KolomBreedtesZetten(Grid* grid);
    void Form_Resize();
    void WedstrijdenVullen();
    bool WedstrijdOpslaan(std::optional<int> ronde);
    void TeamsEnSpelersBijwerken(bool teamsBijwerken);

    Hoofdvenster& m_hoofd;
    UitslagenGrid m_links;
    UitslagenGrid m_rechts;
    bool m_dataGewijzigd = false;
    bool m_geplaatst = false;
    int m_grid1Hoogte;  // twips
};
