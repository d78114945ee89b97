#pragma once

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Beginstand voor ...": the starting standing (round 0) of one member or one team in the
// working league and season.
//
// The caller sets every hand-over value before each showing and calls Tonen(). Afterwards,
// when NieuweTotalen holds a value, it writes those texts into its totals labels.
class frmBeginstand : public QDialog {
    Q_OBJECT

public:
    explicit frmBeginstand(QWidget* ouder = nullptr);

    bool IsTeam = false;
    QString Nummer;               // text of txtSpelerNummer, or of txtTeamNummer
    QString VoorNaam;             // text of txtVoornaam (member only)
    QString Naam;                 // text of txtNaam, or of txtTeamNaam
    QString LaatsGespeeldeRonde;  // text of the caller's lblLaatsGespeeldeRonde

    // The stored starting standing for the caller's labels of the same names; only set by a
    // save while the caller showed no round yet or round 0. Empty in team mode: Gemiddelde
    // and Handicap.
    struct Totalen {
        QString AantalGames;
        QString Pinfall;
        QString Punten;
        QString LaatsGespeeldeRonde;
        QString Gemiddelde;
        QString Handicap;
    };
    std::optional<Totalen> NieuweTotalen;

    // The caller's totals labels; a team screen has no average and handicap.
    struct Labels {
        QLabel* AantalGames;
        QLabel* Pinfall;
        QLabel* Punten;
        QLabel* LaatsGespeeldeRonde;
        QLabel* Gemiddelde = nullptr;
        QLabel* Handicap = nullptr;
    };
    // Writes NieuweTotalen into the caller's labels, when a save set them.
    void TotalenTonen(const Labels& labels) const;

    // Form_Load, then the dialog modally.
    void Tonen();
    void Form_Load();

    void GemiddeldeBerekenen();
    // The typing rules of the four boxes; keyAscii 0 drops the key, 13 (Enter) moves on.
    void Vak_KeyPress(QLineEdit* vak, int& keyAscii);
    void cmdOpslaan_Click();
    void cmdSluiten_Click();

    QLabel* Label1;
    QLineEdit* txtAantalGames;
    QLabel* Label2_0;
    QLineEdit* txtPinfall;
    QLabel* Label2_1;
    QLineEdit* txtPunten;
    QLabel* Label2_2;
    QLineEdit* txtGemiddelde;
    QGroupBox* Frame1;
    QPushButton* cmdOpslaan;
    QPushButton* cmdSluiten;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void SpelerOpslaan();
    void TeamOpslaan();
    void Fout(const QString& tekst);

    int teamGrootte_ = 0;
};
