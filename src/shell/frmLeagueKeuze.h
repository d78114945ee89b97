#pragma once

#include <QDialog>

class Grid;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// "Werkleague kiezen": the working season from a list, then a league of that season.
class frmLeagueKeuze : public QDialog {
    Q_OBJECT
public:
    explicit frmLeagueKeuze(QWidget* parent = nullptr);
    ~frmLeagueKeuze() override;

    void cmbSeizoen_Click();
    void cmdOpslaan_Click();
    void Grid1_DblClick();

    void GridRegelsInkleuren();
    void HighlightGridRow();

    int GekozenSeizoen = 0;

    QFrame* Frame1;
    QLabel* lblSeizoen;
    QComboBox* cmbSeizoen;
    Grid* Grid1;
    QPushButton* cmdOpslaan;

private:
    void Form_Load();
    void LeagueLijstVullen();
};
