#pragma once

#include "admin/frmSpelerZoeken.h"
#include "core/KindFormulier.h"
#include "results/UitslagenGrid.h"
#include "results/UitslagenToetsen.h"

#include <exception>
#include <optional>

class Grid;
class Hoofdvenster;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

// "Uitslagen": one match of one playing round of the working league, the left team in Grid1
// and the right team in Grid2, chosen in cmbSpeelronde and cmbTeams.
class frmUitslagen : public KindFormulier, public UitslagenSpelerOntvanger {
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

    // Typing: every key goes through these; there is no cell editor.
    void Grid1_KeyDown(int& KeyCode, int Shift);
    void Grid2_KeyDown(int& KeyCode, int Shift);
    void Grid1_LeaveCell();
    void Grid2_LeaveCell();

    // Opponents: the fixed opponent of game 1 for every game, and the left Tegen cells that
    // follow the replaced player of the current row of Grid2.
    void chkVasteTegenstander_Click();
    void TegenstandersBijwerken();

    // Player rows: the popup menu on the Speler column (its caption names the grid, "1" or "2"),
    // and the member search on a double-click or F3 on a player's name.
    void Grid1_MouseDown(int Button, int Shift, int x, int y);
    void Grid2_MouseDown(int Button, int Shift, int x, int y);
    void Grid1_DblClick();
    void Grid2_DblClick();
    void mnuSpelerToevoegen_Click();
    void mnuSpelerVerwijderen_Click();
    void mnuSpelerTerughalen_Click();
    bool SpelerInGridZetten(int grid, int spelerNummer, const QString& voorNaam, const QString& naam) override;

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
    QMenu* mnuOpties;
    QAction* mnuSpelerToevoegen;
    QAction* mnuSpelerTerughalen;
    QAction* mnuSpelerVerwijderen;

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
    bool WedstrijdenLezen();
    void EersteScoreCelKiezen();
    void TeamsBreedteZetten();
    bool WedstrijdOpslaan(std::optional<int> ronde);
    void TeamsEnSpelersBijwerken(bool teamsBijwerken);
    void MenuOpbouwen();

    using Kant = UitslagenToetsen::Kant;
    Grid* GridVan(Kant kant) const { return kant == Kant::Links ? Grid1 : Grid2; }
    UitslagenGrid& UitslagenVan(Kant kant) { return kant == Kant::Links ? m_links : m_rechts; }
    Kant MenuKant() const;
    std::optional<int> Team(Kant kant) const;
    void GeenTeamMelden(Kant kant);
    void GridKeyDown(Kant kant, int& toets);
    void GridMouseDown(Kant kant, int knop, int x, int y);
    void GridDblClick(Kant kant);

    Hoofdvenster& m_hoofd;
    UitslagenGrid m_links;
    UitslagenGrid m_rechts;
    bool m_dataGewijzigd = false;
    // What stopped the last load, if anything: the grids are then empty and there is nothing to
    // calculate or save.
    std::exception_ptr m_ladenFout;
    // The round's matches could not be read (another program's lock): there is no match to load
    // until they are.
    bool m_wedstrijdenNietGelezen = false;
    // Repeats what stopped the last load; false when it did not stop.
    bool LadenGestopt();
    // The grids hold results that no calculation has run over to its end: the match's stored
    // results have no team totals yet, or the last calculation was refused.
    bool m_nietBerekend = false;
    bool m_geplaatst = false;
    int m_grid1Hoogte;  // twips
};
