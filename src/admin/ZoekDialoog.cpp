/*
 * Builds the shared search dialog from a twips layout, routes its keys, clicks and double-clicks,
 * fills the grid from a result set and reads the chosen number back out. NummerZoekDialoog adds
 * the team and league flow. A search runs cmdZoeken_Click, then Zoekvraag, then LijstTonen, then
 * colouring and EersteKiezen; EersteKiezen goes through Grid1_Click, which enables OK. OK runs
 * GekozenNummer, then Overdragen, and accepts only when the number is taken. When a flag pointer
 * is given, it is true from construction until destruction, so the caller can see whether a search
 * dialog exists.
 */
#include "admin/ZoekDialoog.h"

#include "core/Foutmelding.h"
#include "data/Recordset.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"
#include "platform/Toetsen.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Unpacks a twips rectangle into Plaats's separate position and size arguments.
template <typename T>
T* PlaatsIn(T* control, const QString& naam, const QRect& twips)
{
    return Plaats(control, naam, twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

ZoekDialoog::ZoekDialoog(const Indeling& indeling, QWidget* parent)
    : QDialog(parent), openVlag_(indeling.openVlag), eersteKleurKolom_(indeling.eersteKleurKolom)
{
    setObjectName(indeling.naam);
    setWindowTitle(indeling.titel);
    setFont(SchermLettertype());
    // The window has only a title and a close button, and the user cannot resize it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::NaarPixels(indeling.grootte.width()), Twips::NaarPixels(indeling.grootte.height()));

    txtZoekString = PlaatsIn(new QLineEdit(this), "txtZoekString", indeling.zoekString);
    cmdZoeken = PlaatsIn(new QPushButton("Zoeken", this), "cmdZoeken", indeling.zoeken);
    Grid1 = PlaatsIn(new Grid(this), "Grid1", indeling.grid);
    // A click selects the whole row, so the row, not a single cell, is what is chosen.
    Grid1->SetSelectieModus(Grid::Selectie::PerRij);
    cmdOpslaan = PlaatsIn(new QPushButton("OK", this), "cmdOpslaan", indeling.ok);
    // Stays disabled until Grid1_Click finds a number in the current row.
    cmdOpslaan->setEnabled(false);
    // Enter belongs to the search text, not to a default button (keyPressEvent).
    cmdZoeken->setAutoDefault(false);
    cmdOpslaan->setAutoDefault(false);

    auto* toetsen = new Toetsen(this);
    // Only a KeyUp handler is given, so typed characters reach the line edit unchanged and Enter
    // or Escape act when the key comes up.
    toetsen->Volgen(txtZoekString, {}, [this](int code) { txtZoekString_KeyUp(code); });
    // The dialog itself watches the search text for Down (eventFilter).
    txtZoekString->installEventFilter(this);
    connect(cmdZoeken, &QPushButton::clicked, this, &ZoekDialoog::cmdZoeken_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &ZoekDialoog::cmdOpslaan_Click);
    connect(Grid1, &Grid::Click, this, &ZoekDialoog::Grid1_Click);
    connect(Grid1, &Grid::DblClick, this, &ZoekDialoog::Grid1_DblClick);
    // The grid's second KeyUp argument is not used.
    connect(Grid1, &Grid::KeyUp, this, [this](int& keyCode, int) { Grid1_KeyUp(keyCode); });

    // Null means the caller does not track this dialog; the destructor clears the flag again.
    if (openVlag_)
        *openVlag_ = true;
}

ZoekDialoog::~ZoekDialoog()
{
    if (openVlag_)
        *openVlag_ = false;
}

void ZoekDialoog::Grid1_DblClick()
{
    cmdOpslaan_Click();
}

void ZoekDialoog::Grid1_KeyUp(int keyCode)
{
    // A row reached with the cursor keys is chosen as a click chooses it, and the view goes
    // back to the number and name columns on the left.
    const bool cursorToets = keyCode >= 33 && keyCode <= 40;
    // Codes 33 to 40 are the page, Home/End and arrow keys. An empty grid has nothing to choose.
    if (!cursorToets || Grid1->Rows() == 0)
        return;
    Grid1_Click();
    Grid1->SetLeftCol(0);
}

void ZoekDialoog::keyPressEvent(QKeyEvent* event)
{
    // Enter is never passed to QDialog, so no default button can take it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QDialog::keyPressEvent(event);  // Esc closes the dialog without a choice
        return;
    }
    // Enter on a button presses it; on the list it presses OK for the chosen row. In the search
    // text it is the search's, when the key comes up.
    if (auto* knop = qobject_cast<QPushButton*>(focusWidget()))
        knop->click();
    else if (focusWidget() == Grid1 && Grid1->Row() >= 1)
        cmdOpslaan->click();
}

bool ZoekDialoog::eventFilter(QObject* object, QEvent* event)
{
    if (object == txtZoekString && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && Grid1->Rows() > 1) {
        Grid1->setFocus(Qt::OtherFocusReason);
        EersteKiezen();
        return true;
    }
    return QDialog::eventFilter(object, event);
}

void ZoekDialoog::txtZoekString_KeyUp(int keyCode)
{
    if (keyCode == 13)
        cmdZoeken_Click();
    else if (keyCode == 27)
        reject();
}

void ZoekDialoog::GridRegelsInkleuren()
{
    Grid1->GridRegelsInkleuren(eersteKleurKolom_);
}

void ZoekDialoog::HighlightGridRow()
{
    Grid1->HighlightGridRow();
}

void ZoekDialoog::LijstTonen(Recordset& rijen)
{
    // Clearing first means an empty result leaves an empty grid, and that Rows() == 0 is how
    // callers tell there is no result.
    Grid1->SetRows(0);
    if (rijen.AantalRijen() == 0)
        return;
    const QStringList& kolommen = rijen.Kolommen();
    Grid1->SetCols(int(kolommen.size()));
    // One row per record plus header row 0; for example, 3 records give Rows() == 4 with data in
    // rows 1 to 3.
    Grid1->SetRows(rijen.AantalRijen() + 1);
    Grid1->SetFixedRows(1);
    Grid1->SetFixedCols(0);
    for (int kolom = 0; kolom < kolommen.size(); ++kolom)
        Grid1->SetTextMatrix(0, kolom, kolommen.at(kolom));
    int rij = 1;
    for (rijen.NaarEerste(); !rijen.IsEOF(); rijen.NaarVolgende(), ++rij) {
        for (int kolom = 0; kolom < kolommen.size(); ++kolom)
            Grid1->SetTextMatrix(rij, kolom, rijen.Veld(kolom).toString());
    }
}

void ZoekDialoog::EersteKiezen()
{
    // Only the header row, or nothing at all, means there is nothing to choose.
    if (Grid1->Rows() <= 1)
        return;
    Grid1->SetRow(1);
    Grid1_Click();
}

std::optional<int> ZoekDialoog::GekozenNummer(int kolom, const Veldwaarde::Nummerveld& nummers)
{
    // Row 0 is the header and holds field names, not numbers.
    if (Grid1->Rows() == 0 || Grid1->Row() < 1)
        return std::nullopt;
    const QString tekst = Grid1->TextMatrix(Grid1->Row(), kolom);
    std::optional<int> nummer;
    // The result stays empty unless Lezen returns a value.
    MetFoutmelding([&] { nummer = nummers.Lezen(tekst); });
    return nummer;
}

// --- Team and league search -----------------------------------------------------------------

NummerZoekDialoog::NummerZoekDialoog(const Indeling& indeling, const Veldwaarde::Nummerveld& nummers,
                                     const QString& nummerKop, const QString& naamKop, QWidget* parent)
    : ZoekDialoog(indeling, parent), nummers_(nummers), nummerKop_(nummerKop), naamKop_(naamKop)
{
}

ZoekDialoog::Indeling NummerZoekDialoog::StandaardIndeling(const QString& naam, const QString& titel, bool* openVlag)
{
    // The OK button sits under the grid. Colouring starts at column 1, past the hidden Id column.
    return {naam,
            titel,
            openVlag,
            {4560, 4800},
            {240, 240, 3015, 375},
            {3360, 240, 1095, 375},
            {120, 840, 4335, 3375},
            {120, 4320, 1215, 375},
            1};
}

void NummerZoekDialoog::cmdZoeken_Click()
{
    // Disabled first, so an empty or failed search leaves no OK for an earlier row.
    cmdOpslaan->setEnabled(false);
    MetFoutmelding([this] {
        // The search text is escaped so that a typed % or _ matches itself; for example, "ab"
        // becomes "%ab%" and finds any number or name containing it.
        const auto rijen = Zoekvraag('%' + Verbinding::LikeLetterlijk(txtZoekString->text()) + '%');
        // Drawing is suspended while the grid is rebuilt and is resumed at the end of the block.
        Grid1->SetRedraw(false);
        LijstTonen(*rijen);
        if (Grid1->Rows() > 0) {
            Grid1->SetTextMatrix(0, 1, nummerKop_);
            Grid1->SetTextMatrix(0, 2, naamKop_);
            // Width 0 hides the Id in column 0 while Grid1_Click still reads it.
            Grid1->SetColWidth(0, 0);
            Grid1->SetColWidth(1, 1000);
            Grid1->SetColWidth(2, 3000);
            GridRegelsInkleuren();
            EersteKiezen();
        }
        Grid1->SetRedraw(true);
    });
}

void NummerZoekDialoog::Grid1_Click()
{
    GridRegelsInkleuren();
    HighlightGridRow();
    if (Grid1->Rows() == 0)
        return;
    // Text() then reads column 0 of the current row. On the header row that is a field name, not a
    // number, so OK stays disabled. Nothing here disables OK again; only a new search does.
    Grid1->SetCol(0);
    if (Getallen::IsGetal(Grid1->Text()))
        cmdOpslaan->setEnabled(true);
}

void NummerZoekDialoog::cmdOpslaan_Click()
{
    // Column 1 holds the number that is handed over.
    const std::optional<int> nummer = GekozenNummer(1, nummers_);
    if (!nummer)
        return;
    bool overgedragen = true;
    MetFoutmelding([&] { overgedragen = Overdragen(*nummer); });
    // A refused number keeps the dialog open for another choice.
    if (!overgedragen)
        return;
    accept();
}
