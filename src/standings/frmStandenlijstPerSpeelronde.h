#pragma once

#include "standings/StandenVenster.h"
#include "standings/StandenPerRonde.h"

#include <QDateTime>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class SchermTekenvlak;
class Tekenvlak;

// "Standenlijst" of one playing round: the men, women and teams who played in the chosen round,
// with the round's own figures and the totals after it, drawn on a white surface, with the
// commands to print them, save them as a text file or a web page, show the page and upload it.
//
// Like the cumulative standings window, printing, saving, the page and the upload build the round
// again first when the tables hold another build's rows or another round, or the league's stored
// results changed since the build (StandenVenster::ActueelLezen).
class frmStandenlijstPerSpeelronde : public StandenVenster {
    Q_OBJECT

public:
    explicit frmStandenlijstPerSpeelronde(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QPushButton* cmdSchermafdruk;
    QPushButton* cmdMaakHTML;
    QPushButton* cmdUploadHTML;
    QPushButton* cmdAfdrukken;
    QPushButton* cmdOpslaan;
    QGroupBox* Frame2;
    QLineEdit* txtKoptekst;
    QLineEdit* txtVoettekst;
    QWidget* Picture2;
    QScrollBar* VScroll1;
    SchermTekenvlak* Picture1;

    // The league's minimum number of games at the last build; only the titles quote it.
    int MinimumAantalGames = 0;

    void cmbSpeelrondes_Click();
    void cmdSchermafdruk_Click();
    void cmdAfdrukken_Click();
    void cmdMaakHTML_Click();
    void cmdUploadHTML_Click();
    void cmdOpslaan_Click();
    void Picture1_Click();

    // Writes the page of the chosen round to the league's page file; false when it failed (the
    // user was told). The caller holds the build guard and has built the round.
    bool HTMLbestandMaken();

    // The report on paper, drawn on the given page; for the print command and for tests.
    void StandPerRondeAfdrukken(Tekenvlak& vlak);
    // The report as text; for the save command and for tests. Throws DatabaseFout.
    QString StandPerRondeAlsTekst();

protected:
    Standen::Invoer OpbouwInvoer(int ronde) const override;

private:
    // The build of the chosen round under a guard the caller holds, its failure shown to the
    // user; false when it failed.
    bool Opbouwen();
    void StandPerRondeOpbouwen();
    // Holds the guard, builds the round again when the tables hold anything but this window's
    // build of it from the stored results as they are now, then runs the output; refused while
    // another build or output runs.
    bool MetEigenOpbouw(const std::function<void()>& uitvoer);
    StandenPerRonde::Rapport RapportLezen() const;
    bool TekstbestandMaken(const QString& pad);
    bool PaginaVanDezeRonde() const;

    // The round last drawn: another round starts at the top of the report.
    std::optional<int> getekendeRonde_;
    // The page file as this window last wrote it, to know whether it still holds that page.
    struct Pagina {
        int vulling = 0;  // of the build it was written from
        QDateTime gewijzigd;
        qint64 grootte = 0;
    };
    std::optional<Pagina> pagina_;
};
