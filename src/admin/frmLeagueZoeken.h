#pragma once

#include "admin/ZoekDialoog.h"

// "Zoeken in leaguebestand": the leagues of the working season. OK shows the chosen league on
// the league screen.
class frmLeagueZoeken : public NummerZoekDialoog {
    Q_OBJECT
public:
    explicit frmLeagueZoeken(QWidget* parent = nullptr);

protected:
    std::shared_ptr<Recordset> Zoekvraag(const QString& patroon) override;
    bool Overdragen(int nummer) override;
};
