#pragma once

#include "standings/StandenVenster.h"
#include "standings/Standen.h"
#include "standings/StandenlijstOpslaan.h"

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextBrowser;
class SchermTekenvlak;

// "Standenlijst": the cumulative standings of the working league after a chosen round, drawn as
// a listing on a white surface (mode "Tekst") or shown as the HTML page (mode "HTML"), with the
// commands to print, save and upload them.
//
// Every output first makes sure that the list is built from the stored results as they are then
// (StandenVenster::ActueelLezen); the page is built anew for every output anyway.
class frmStandenlijst : public StandenVenster {
    Q_OBJECT

public:
    explicit frmStandenlijst(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QRadioButton* optType[2];
    QPushButton* cmdUpload;
    QPushButton* cmdAfdrukken;
    QPushButton* cmdOpslaan;
    QGroupBox* Frame2;
    QLineEdit* txtKoptekst;
    QLineEdit* txtVoettekst;
    QWidget* Picture2;
    QTextBrowser* Browser;
    QScrollBar* VScroll1;
    SchermTekenvlak* Picture1;

    // What the last text build left.
    int MinimumAantalGames = 0;
    int Sorteervolgorde = 0;

    void cmbSpeelrondes_Click();
    void optType_MouseDown(int index);
    void Form_Resize();
    void Picture1_Click();
    void cmdAfdrukken_Click();
    void cmdOpslaan_Click();
    void cmdUpload_Click();

    // The HTML build of the chosen round, shown in Browser.
    void HTMLbestandMaken();

    // Writes the standings of the chosen round as a text file at the path; first builds them
    // when the scratch tables do not hold this window's build of that round from the stored
    // results as they are now. The whole text is written at once or not at all (the earlier file
    // stays); a failure is shown to the user and gives false, as does a refused build.
    bool TekstbestandMaken(const QString& pad);

protected:
    Standen::Invoer OpbouwInvoer(int ronde) const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Runs a build of this window: when it fails the user is told once and the print and upload
    // buttons come back as they were; a close asked for meanwhile follows when it is done.
    // False when it failed.
    bool Bouwen(const std::function<void()>& bouw);
    void Opbouwen();
    // The page build under the program-wide guard, shown in Browser; false when it was refused
    // or failed, and then no page was written by it.
    bool PaginaMaken();
    StandenlijstOpslaan::Soort GekozenSoort() const;
    // The text build under the program-wide guard, with its failure shown to the user;
    // false when it was refused or failed.
    bool TekstOpbouwen();
    void StandenlijstOpbouwen();
    // The report of the chosen round as the stored results are now, built again first where
    // needed (see StandenVenster::ActueelLezen); the caller holds the build guard.
    std::optional<Standen::Rapport> ActueelRapport();
    void StandenlijstAfdrukken(const Standen::Rapport& rapport);
    Standen::Rapport RapportLezen(int ronde) const;

    // The round the text view last drew: another round starts at the top of the report.
    std::optional<int> getekendeRonde_;
    // True from a key on an option until the click it gives: a choice by the keyboard builds as
    // a mouse press does (the press builds itself, so its click does not).
    bool toetsOpOptie_ = false;
};
