#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class Grid;

// "Totalen per speelronde voor ...": the stored round totals of one team or one member in the
// working league and season, one line per round, with the running totals that do not follow
// from the line before marked. A double-click on a line, or Enter or Space on the current one,
// opens that round's match on the results form, or for round 0 the opener's starting standing.
//
// The opener sets the hand-over values and calls Tonen().
class frmUitslagenPerSpeelronde : public QDialog {
    Q_OBJECT

public:
    explicit frmUitslagenPerSpeelronde(QWidget* ouder = nullptr);

    bool IsTeam = false;
    QString Nummer;    // text of txtTeamNummer, or of txtSpelerNummer
    QString VoorNaam;  // text of txtVoornaam (member only)
    QString Naam;      // text of txtTeamNaam, or of txtNaam
    // The opener's cmdBeginstand_Click, for the line of round 0.
    std::function<void()> BeginstandTonen;

    static inline const QColor AfwijkendKleur{255, 200, 100};

    // Form_Load, then the dialog modally; only the message when the list could not be read.
    void Tonen();
    void Form_Load();
    void Grid1_DblClick();
    void Grid1_KeyUp(int& KeyCode, int Shift);

    Grid* Grid1;

private:
    void TotalenPerSpeelrondeTonen();
    void RegelsVullen();
    void LopendeTotalenControleren();
    // The team or member number of the opener's box; nothing unless it is a number from 1 up.
    // Throws OngeldigeWaarde for a number above what its field holds.
    std::optional<int> Onderwerp() const;
    void RondeOpenen(int ronde, const QString& rondeTekst);
    void SpelerRondeOpenen(int spelerNummer, int ronde, const QString& rondeTekst);
    void Fout(const QString& tekst);

    bool gelezen_ = false;
};
