#pragma once

#include "admin/ZoekDialoog.h"

// "Zoeken in ledenbestand": opens on a team's roster, or on every member when TeamNummer is 0;
// a search always covers the whole member file. OK hands the chosen member to the screen that
// TargetFormulier names.
class frmSpelerZoeken : public ZoekDialoog {
    Q_OBJECT
public:
    frmSpelerZoeken(const QString& targetFormulier, int teamNummer, QWidget* parent = nullptr);

    void cmdZoeken_Click() override;
    void cmdOpslaan_Click() override;
    void Grid1_Click() override;

    QString TargetFormulier;
    int TeamNummer;

    QPushButton* cmdAnnuleren;

private:
    void Form_Load();
    void TeamTonen();
    void LedenTonen();
    void RijToevoegen(const QStringList& teksten);
    std::shared_ptr<Recordset> LedenZoeken(const QString& tekst);
    void Overdragen(int spelerNummer);
};
