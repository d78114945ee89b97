#pragma once

#include "admin/ZoekDialoog.h"

// A screen that takes the team chosen in the team search (the lane schedule).
class TeamOntvanger {
public:
    virtual void TeamInvullen(int teamNummer) = 0;
    virtual void SetDataGewijzigd(bool gewijzigd) = 0;

protected:
    ~TeamOntvanger() = default;
};

// "Zoeken in teambestand": the teams of the working league and season. OK hands the chosen
// team to the screen that TargetFormulier names: "frmTeams" or "frmBaanSchemas".
class frmTeamZoeken : public NummerZoekDialoog {
    Q_OBJECT
public:
    explicit frmTeamZoeken(const QString& targetFormulier, QWidget* parent = nullptr);

    QString TargetFormulier;

protected:
    std::shared_ptr<Recordset> Zoekvraag(const QString& patroon) override;
    bool Overdragen(int nummer) override;
};
