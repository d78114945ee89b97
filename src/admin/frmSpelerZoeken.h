#pragma once

#include "admin/ZoekDialoog.h"

// The results form, which puts the member chosen in the search into a player row of one of its
// result grids: the row the search was opened for.
class UitslagenSpelerOntvanger {
public:
    // grid: 1 the left team's grid, 2 the right team's. False when the member is refused because
    // he already plays in the match; the search then stays open for another choice.
    virtual bool SpelerInGridZetten(int grid, int spelerNummer, const QString& voorNaam, const QString& naam) = 0;

protected:
    ~UitslagenSpelerOntvanger() = default;
};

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
    void KolommenVanZoekresultaat();
    std::shared_ptr<Recordset> LedenZoeken(const QString& tekst);
    bool Overdragen(int spelerNummer);
};
