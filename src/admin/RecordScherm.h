#pragma once

#include "core/KindFormulier.h"
#include "data/Veldwaarde.h"
#include "platform/Toetsen.h"

#include <exception>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Recordset;

// A child window that shows one stored record at a time: the number box names the record,
// SchermBijwerken loads it, the bar along the bottom saves, cancels, starts a new record and
// steps through the screen's list of records, and the search button beside the number box
// opens the screen's search dialog (F3 in the number box does too). While the boxes hold
// unsaved edits (DataGewijzigd) only saving, cancelling and the boxes themselves work; closing
// then asks whether to save.
class RecordScherm : public KindFormulier {
    Q_OBJECT
public:
    // What differs between the screens.
    struct Eigenschappen {
        QString naam;
        QString titel;
        bool* openVlag;
        QString nummerBoxNaam;
        // The table and key field of the records, and the numbers the number box holds: Nieuw
        // proposes one of them from 1 on, the box takes their digits, and a stored number outside
        // them is named instead of shown.
        Veldwaarde::Nummerveld nummers;
        QString nieuwVraag;
        QString sluitVraag;
        QString sluitTitel;
        // Opslaan and Nieuw stay enabled, also without edits, and edits lock the number box
        // even when it is empty (the league screen). Otherwise edits disable Nieuw and leave
        // an empty number box enabled.
        bool altijdOpslaan = false;
        // A typed character that is no digit opens the search dialog (when the box is not
        // empty), and the box selects its whole text when it gets the focus.
        bool zoekenBijTeken = true;
        // Emptying the number box with Backspace or Delete empties the screen.
        bool wissenLaadt = true;
    };

    // Loads the record that the number box names; empty boxes when it names none.
    void SchermBijwerken();
    bool DataGewijzigd() const { return dataGewijzigd_; }

    void cmdEerste_Click();
    void cmdVorige_Click();
    void cmdVolgende_Click();
    void cmdLaatste_Click();
    void cmdNieuw_Click();
    void cmdAnnuleren_Click();
    // Saves what the screen shows through Opslaan; a record that the last load could not read
    // whole is not saved (the load's message again, the edits kept) until a load reads it whole.
    void cmdOpslaan_Click();
    void cmdZoeken_Click();

    void NummerBox_KeyPress(int& keyAscii);
    void NummerBox_KeyUp(int keyCode);

    QPushButton* cmdZoeken;
    QGroupBox* Frame1;
    QPushButton* cmdOpslaan;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdNieuw;
    QPushButton* cmdEerste;
    QPushButton* cmdVorige;
    QPushButton* cmdVolgende;
    QPushButton* cmdLaatste;

protected:
    RecordScherm(const Eigenschappen& eigenschappen, QWidget* parent);

    // The Let of DataGewijzigd.
    void SetDataGewijzigd(bool gewijzigd);

    // Places the number box and the search button beside it, and the bottom bar.
    QLineEdit* NummerBoxPlaatsen(QWidget* ouder, int links, int boven, int breedte, int zoekenLinks);
    void KnoppenbalkPlaatsen(int links, int boven, int breedte);
    // A caption label whose text starts at the given place, and a text box 375 twips high.
    static QLabel* Label(QWidget* ouder, const QString& tekst, int links, int boven);
    static QLineEdit* TekstBox(QWidget* ouder, const QString& naam, int links, int boven, int breedte,
                               bool rechts = true);
    // A bordered, right-aligned label that shows a total.
    static QLabel* TotaalLabel(QWidget* ouder, const QString& naam, int links, int boven, int breedte);
    // A data box: the typed characters go through regel (when given), and every change of its
    // text by the user marks the record edited, typed, pasted, dropped or undone alike, as
    // does the release of any key in it. Loading a record sets the texts without marking.
    void BewerkingVolgen(QLineEdit* box, Toetsen::KeyPress regel = {});

    // Reads the list afresh and shows its first record, or the one whose key is voorkeur.
    void LijstTonen(int voorkeur = 0);
    // The end of a screen's set-up: LijstTonen, with the number selected in the number box,
    // which has the focus when the window opens, so a typed number replaces it.
    void EersteTonen(int voorkeur = 0);
    bool NummerIsGetal() const;
    int Nummer() const;
    // "Beginstand": needs a working league and the record stored (the query finds it), then
    // BeginstandTonen opens the dialog.
    void BeginstandAanvragen(const QString& opgeslagenSql, const QVariantList& parameters,
                             const QString& nietOpgeslagen);
    virtual void BeginstandTonen() {}
    // Focus to the number box, enabled, with its whole text selected.
    void NummerBoxKiezen();
    // Runs the save; true when it stored the record.
    bool Opgeslagen();
    // Before an action that loads the screen anew: with unsaved edits, the question of "Nieuw".
    // Yes saves them, No leaves them to be dropped; false when the user cancels, or the save
    // refuses the record (the edits stay on screen), and the action does not go on.
    bool WijzigingenAfgehandeld();

    // The screen's own part of the shared behaviour.
    virtual void Opslaan() = 0;
    virtual std::shared_ptr<Recordset> LijstOpenen() = 0;
    virtual void VeldenLeegmaken() = 0;
    virtual void RecordTonen(const Recordset& record) = 0;
    // The last step of every load, also when the number box holds no number.
    virtual void NaHetLaden() {}
    // The first free number from 1 on that Nieuw proposes, 0 when none is free; by default read
    // from the screen's list, which Nieuw has just read. A stored number that cannot be read
    // whole throws OngeldigeWaarde: the free number might be that one.
    virtual int EersteVrijNummer();
    // What a new record holds besides its number, once Nieuw proposed one.
    virtual void NieuwBegonnen() {}
    virtual void ZoekenTonen(const QString& zoekTekst) = 0;
    virtual QWidget* EersteDataBox() const = 0;

    void Form_QueryUnload(bool& cancel) override;
    bool eventFilter(QObject* object, QEvent* event) override;

    QLineEdit* nummerBox_;
    Toetsen* toetsen_;

private:
    void HuidigeTonen();
    QString SleutelTekst() const;

    Eigenschappen eigenschappen_;
    std::shared_ptr<Recordset> lijst_;
    bool dataGewijzigd_ = false;
    bool laden_ = false;  // the boxes are being emptied or filled from a record
    std::exception_ptr leesFout_;  // what stopped the last load, which showed the record in part
};
