#pragma once

#include "data/Veldwaarde.h"

#include <QDialog>
#include <QRect>
#include <memory>
#include <optional>

class Grid;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class Recordset;

// What the three search dialogs share: a search text, a "Zoeken" button, the list of what was
// found and an "OK" button, disabled until a row is chosen. A list that is shown has its first
// row chosen; a click or the cursor keys choose another. Enter in the search text searches,
// Enter on the list takes the chosen row, Escape closes the dialog without a choice. Down in the
// search text goes to the list's first row, so a search is done by keyboard alone. Each dialog
// is made afresh for every search.
class ZoekDialoog : public QDialog {
    Q_OBJECT
public:
    // Sizes and places in twips.
    struct Indeling {
        QString naam;
        QString titel;
        bool* openVlag;
        QSize grootte;
        QRect zoekString;
        QRect zoeken;
        QRect grid;
        QRect ok;
        int eersteKleurKolom;  // the first column GridRegelsInkleuren colours
    };

    ~ZoekDialoog() override;

    virtual void cmdZoeken_Click() = 0;
    virtual void cmdOpslaan_Click() = 0;
    virtual void Grid1_Click() = 0;
    void Grid1_DblClick();
    void txtZoekString_KeyUp(int keyCode);
    void Grid1_KeyUp(int keyCode);

    void GridRegelsInkleuren();
    void HighlightGridRow();

    QLineEdit* txtZoekString;
    QPushButton* cmdZoeken;
    Grid* Grid1;
    QPushButton* cmdOpslaan;

protected:
    ZoekDialoog(const Indeling& indeling, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

    // The rows of the result set under one header row of its field names; no rows at all for
    // an empty result.
    void LijstTonen(Recordset& rijen);
    // Makes the list's first entry current and chosen, as a click on it does, so that Enter on
    // the list and OK take it; nothing without an entry.
    void EersteKiezen();
    // The number in that column of the chosen row, read whole as its field holds it. Nothing for
    // an empty cell; nothing after the checked-conversion message for a value that is no such
    // number, so that the search stays open for another choice and no other number is handed on.
    std::optional<int> GekozenNummer(int kolom, const Veldwaarde::Nummerveld& nummers);

private:
    bool* openVlag_;
    int eersteKleurKolom_;
};

// The team and the league search: the teams of the working league, or the leagues of the
// working season, whose number or name holds the search text. Column 0 holds the hidden Id,
// column 1 the number that OK hands over, read whole as `nummers` holds it.
class NummerZoekDialoog : public ZoekDialoog {
    Q_OBJECT
public:
    void cmdZoeken_Click() override;
    void cmdOpslaan_Click() override;
    void Grid1_Click() override;

protected:
    NummerZoekDialoog(const Indeling& indeling, const Veldwaarde::Nummerveld& nummers, const QString& nummerKop,
                      const QString& naamKop, QWidget* parent);

    // The rows whose number or name matches the LIKE pattern (escaped with "\").
    virtual std::shared_ptr<Recordset> Zoekvraag(const QString& patroon) = 0;
    // The chosen number to the screen that asked for it. False when that screen refuses it and
    // the search must stay open for another choice.
    virtual bool Overdragen(int nummer) = 0;

    static Indeling StandaardIndeling(const QString& naam, const QString& titel, bool* openVlag);

private:
    Veldwaarde::Nummerveld nummers_;
    QString nummerKop_;
    QString naamKop_;
};
