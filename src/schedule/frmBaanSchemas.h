#pragma once

#include "admin/frmTeamZoeken.h"
#include "core/KindFormulier.h"
#include "schedule/Baanschema.h"

#include <QElapsedTimer>

class Grid;
class Hoofdvenster;
class QAction;
class QCalendarWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// "Baanschema": the playing rounds of the working league and season, one grid row per round
// with its date, start time and the team on every lane. Edits stay in the grid until "Opslaan";
// lanes whose teams have stored results are marked orange (game rows) or yellow (also totals).
class frmBaanSchemas : public KindFormulier, public TeamOntvanger {
    Q_OBJECT
public:
    explicit frmBaanSchemas(Hoofdvenster& hoofd, QWidget* parent = nullptr);

    // Reloads the grid from BaanSchemas.
    void SchermBijwerken();
    // Gives the rows from the current row down their row colours, and marks them again.
    void GridRegelsInkleuren();
    // Selects the whole current row.
    void HighlightGridRow();
    bool DataGewijzigd() const { return dataGewijzigd_; }
    void SetDataGewijzigd(bool vNewValue) override;
    // Puts the team into the current lane cell unless it already plays in this round.
    void TeamInvullen(int TeamNummer) override;
    // Marks the lanes of one round by their stored results; keeps the current cell.
    void UitslagenMarkeren(int Ronde);

    void Form_Load();
    void cmdOpslaan_Click();
    void cmdAnnuleren_Click();
    void cmdNieuweSpeelronde_Click();
    void cmdUitslagen_Click();
    void cmdInvulLijsten_Click();
    void cmdAfdrukken_Click();
    void cmdUploadHTML_Click();
    // Hands the selected round, or the selected lane's team, to the lanes.
    void cmdUpload_Click();

    void mnuBovenSpeelronde_Click();
    void mnuOnderSpeelronde_Click();
    void mnuSpeelrondeOnderaan_Click();
    void mnuSpeelrondeVerwijderen_Click();
    void mnuMarkeren_Click();
    void mnuUploadTeam_Click();

    void Grid1_Click();
    void Grid1_DblClick();
    void Grid1_KeyDown(int& KeyCode, int Shift);
    void Grid1_KeyUp(int& KeyCode, int Shift);
    void Grid1_LeaveCell();
    void Grid1_RowColChange();
    void Grid1_Validate(bool& Cancel);
    void Grid1_MouseDown(int Button, int Shift, int x, int y);
    void Grid1_MouseUp(int Button, int Shift, int x, int y);
    void MonthView1_DblClick();
    void MonthView1_KeyUp(int KeyCode);
    void MonthView1_LostFocus();
    void tmrTerugNaarVorigeCell_Timer();

    Grid* Grid1;
    QCalendarWidget* MonthView1;
    QGroupBox* Frame1;
    QPushButton* cmdOpslaan;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdNieuweSpeelronde;
    QPushButton* cmdInvulLijsten;
    QPushButton* cmdUpload;
    QPushButton* cmdUitslagen;
    QPushButton* cmdAfdrukken;
    QPushButton* cmdUploadHTML;
    QFrame* frameStatus;
    QLabel* lblActie;
    QLabel* lblRegel;
    QLabel* lblAantalRegels;
    QMenu* mnuOpties;
    QMenu* mnuSpeelrondeInvoegen;
    QAction* mnuBovenSpeelronde;
    QAction* mnuOnderSpeelronde;
    QAction* mnuSpeelrondeOnderaan;
    QAction* mnuSpeelrondeVerwijderen;
    QAction* mnuMarkeren;
    QAction* mnuUploadTeam;
    QTimer* tmrTerugNaarVorigeCell;

protected:
    void Form_QueryUnload(bool& cancel) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Opbouwen();
    void KnoppenPlaatsen();
    void StatusPlaatsen();
    void MenuMaken(Hoofdvenster& hoofd);
    void GridVerbinden();

    void Laden();
    void StatusTonen(const QString& actie, int aantal);
    void RegelTonen(int regel);
    void RegelsKleuren();
    void RijMarkeren(int rij, Baanschema::Uitslagenmarken& marken);
    void AllesMarkeren();
    void Wachten();

    QElapsedTimer regelGetoond_;  // the progress count is drawn at most every 50 ms
    QElapsedTimer gewacht_;       // and the event loop runs as often

    bool Opslaan();
    void KopEnEersteRonde();
    void Hernummeren();
    int GekozenRonde() const;
    bool ScoresWeigeren(int ronde, bool vanafDezeRonde, const QString& melding, const QString& titel);
    bool ScoresOpBaan() const;
    bool IsRonde(int rij) const;
    bool OpTijdCel() const;
    bool TijdCelControleren();
    void KalenderTonen();
    void KalenderSluiten();
    void TeamKiezen(const QString& zoekTekst = QString());
    void TeamVerwijderen();
    void KnoppenVolgenCel();

    // The grid's rows, one list in step with them: every row is added and removed through these.
    void RijToevoegen(const QString& regel = QString(), int index = -1, const Baanschema::NietGetoond& rest = {});
    void RijVerwijderen(int index);
    void RijenLeegmaken();
    QList<Baanschema::NietGetoond> nietGetoond_;

    // A key is an edit when the text of the cell it was typed in has changed by its end.
    class CelWijziging {
    public:
        explicit CelWijziging(frmBaanSchemas& schema);
        ~CelWijziging();
        CelWijziging(const CelWijziging&) = delete;
        CelWijziging& operator=(const CelWijziging&) = delete;

    private:
        frmBaanSchemas& schema_;
        int rij_;
        int kolom_;
        QString tekst_;
    };

    bool dataGewijzigd_ = false;
    bool geladen_ = false;
    int VorigeRij = 0;
    int VorigeKolom = 0;
};
