/*
 * Imports members from a CSV member file into a grid and then saves them as players.
 * cmdImport_Click picks the file. LedenbestandInlezen reads and checks it with LedenImport, fills
 * the grid and colours the cells that Markeren flags. cmdOpslaan_Click reads the rows back from
 * the grid and hands them, with the club number, to LedenImport::Opslaan. The bezig_ flag, set
 * during the save, makes import, save and closing do nothing until the save ends.
 */
#include "admin/frmSpelerImporteren.h"

#include "admin/LedenImport.h"
#include "core/Foutmelding.h"
#include "data/Verbinding.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "platform/Lettertype.h"
#include "platform/Meegever.h"
#include "platform/Plaatsen.h"
#include "platform/Toetsen.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>

namespace {

// The club number takes at most nine digits, enforced by both the box's maximum length and the key
// filter.
constexpr int MaxVerenigingCijfers = 9;
// Caption and borders of a sizeable window take about this much of its outer height.
constexpr int RandEnTitel = 510;

// Column 0 is the fixed column with no header. The widths are in twips, the unit that GridVullen
// compares with converted pixel widths.
const QList<QPair<QString, int>> Kolommen = {
    {"", 300},          {"NBF Nummer", 1000}, {"Naam", 1500},  {"Voornaam", 1000},
    {"M/V", 500},       {"Adres", 2000},      {"Postcode", 1000}, {"Plaats", 1500},
    {"e-mail", 1500},   {"Telefoon", 1200},   {"Mobiel", 1200},
};

}  // namespace

frmSpelerImporteren::frmSpelerImporteren(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName("frmSpelerImporteren");
    setWindowTitle("Import spelers.");
    setFont(SchermLettertype());
    // The height subtracts RandEnTitel because resize sets the inner size, without the caption and
    // borders.
    resize(Twips::NaarPixels(13995), Twips::NaarPixels(7680 - RandEnTitel));

    cmdImport = Plaats(new QPushButton("Import NBF ledenbestand", this), "cmdImport", 120, 120, 2535, 375);
    Grid1 = Plaats(new Grid(this), "Grid1", 120, 600, 13695, 5415);
    Label1 = Plaats(new QLabel("Verenigingsnummer:", this), "Label1", 120, 6150, 1695, 255);
    txtVerenigingNummer = Plaats(new QLineEdit(this), "txtVerenigingNummer", 1920, 6090, 1335, 315);
    txtVerenigingNummer->setAlignment(Qt::AlignRight);
    txtVerenigingNummer->setMaxLength(MaxVerenigingCijfers);
    txtVerenigingNummer->setContextMenuPolicy(Qt::NoContextMenu);
    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 6420, 13695, 615);
    cmdOpslaan = Plaats(new QPushButton("Opslaan", Frame1), "cmdOpslaan", 120, 180, 1215, 375);
    // No button is a default, so Enter in the club-number box starts neither an import nor a save.
    for (QPushButton* knop : {cmdImport, cmdOpslaan})
        knop->setAutoDefault(false);

    connect(cmdImport, &QPushButton::clicked, this, &frmSpelerImporteren::cmdImport_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmSpelerImporteren::cmdOpslaan_Click);
    txtVerenigingNummer->installEventFilter(this);
}

void frmSpelerImporteren::Tonen()
{
    Form_Load();
    Dialogen::Huidig().ToonModaal(*this);
}

void frmSpelerImporteren::Form_Load()
{
    Grid1->SetRows(0);
}

void frmSpelerImporteren::cmdImport_Click()
{
    if (bezig_)
        return;
    // The previous choice is cleared first, so a cancelled file dialog leads to no read.
    map_.clear();
    bestandsNaam_.clear();
    const QString pad = Dialogen::Huidig().OpenBestandKiezen(QString(), QString(), "csv (*.csv)");
    if (!pad.isEmpty()) {
        const QFileInfo bestand(pad);
        map_ = bestand.absolutePath() + '/';
        bestandsNaam_ = bestand.fileName();
    }
    if (!map_.isEmpty() && !bestandsNaam_.isEmpty()) {
        // The Zandloper lasts only as long as the file is read.
        const Zandloper zandloper;
        LedenbestandInlezen();
    }
}

void frmSpelerImporteren::LedenbestandInlezen()
{
    // A file name that LedenImport rejects stops the import here, with its message.
    const QString naamFout = LedenImport::BestandsNaamFout(bestandsNaam_);
    if (!naamFout.isEmpty()) {
        Dialogen::Huidig().Melding(naamFout, Dialogen::Icoon::Informatie, "Fout");
        return;
    }
    // The whole file is read and checked before the grid changes, so a file that cannot be
    // taken leaves the grid as it was and half a file can never be saved.
    const LedenImport::Inlezing inlezing = LedenImport::Inlezen(map_ + bestandsNaam_);
    if (!inlezing.fout.isEmpty()) {
        Dialogen::Huidig().Melding("De volgende fout is opgetreden: " + inlezing.fout, Dialogen::Icoon::Waarschuwing,
                                   "Fout");
        return;
    }
    if (inlezing.leden.isEmpty()) {
        Dialogen::Huidig().Melding("Het bestand bevat geen leden.", Dialogen::Icoon::Informatie, "Fout");
        return;
    }

    // Redraw stays off while the grid is filled and coloured and is switched on again afterwards.
    Grid1->SetRedraw(false);
    GridVullen(inlezing.leden);
    MetFoutmelding([&] {
        const QList<LedenImport::Markering> markeringen = LedenImport::Markeren(inlezing.leden);
        for (qsizetype i = 0; i < markeringen.size(); ++i) {
            // Grid row i+1 holds member i, because row 0 is the header.
            const int rij = static_cast<int>(i) + 1;
            // Column 1 holds the number and columns 2 and 3 the name and first name; each flag
            // colours its own columns.
            if (markeringen[i].nbfNummer)
                Grid1->SetCellBackColor(rij, 1, AanwezigKleur);
            if (markeringen[i].naam) {
                Grid1->SetCellBackColor(rij, 2, AanwezigKleur);
                Grid1->SetCellBackColor(rij, 3, AanwezigKleur);
            }
        }
    });
    Grid1->SetRedraw(true);
}

void frmSpelerImporteren::GridVullen(const QList<NbfLid>& leden)
{
    Grid1->Clear();
    Grid1->SetRows(2);
    Grid1->SetFixedRows(1);
    Grid1->SetCols(static_cast<int>(Kolommen.size()));
    Grid1->SetFixedCols(1);
    for (int kolom = 0; kolom < Kolommen.size(); ++kolom) {
        const auto& [kop, breedte] = Kolommen[kolom];
        // The screen font is a little wider than the one these widths were made for: a
        // column is never narrower than its header (with the cell's margins).
        const int kopBreedte = Twips::VanPixels(Grid1->fontMetrics().horizontalAdvance(kop) + 8);
        // The empty first column keeps its width. For example, "e-mail" keeps 1500 unless its
        // header text plus 8 pixels is wider.
        Grid1->SetColWidth(kolom, kop.isEmpty() ? breedte : std::max(breedte, kopBreedte));
        Grid1->SetTextMatrix(0, kolom, kop);
    }
    Grid1->SetRows(static_cast<int>(leden.size()) + 1);
    for (qsizetype i = 0; i < leden.size(); ++i) {
        const NbfLid& lid = leden[i];
        const QStringList cellen{lid.nbfNummer, lid.naam,   lid.voorNaam, lid.mv,       lid.adres,
                                 lid.postCode,  lid.plaats, lid.email,    lid.telefoon, lid.mobiel};
        // Cells start at column 1, because column 0 is the fixed column.
        for (int kolom = 1; kolom <= cellen.size(); ++kolom)
            Grid1->SetTextMatrix(static_cast<int>(i) + 1, kolom, cellen[kolom - 1]);
    }
}

void frmSpelerImporteren::cmdOpslaan_Click()
{
    if (bezig_)
        return;
    const QString vereniging = txtVerenigingNummer->text();
    // Without a numeric club number the user must confirm, and the save then passes 0.
    if (!Getallen::IsGetal(vereniging)
        && Dialogen::Huidig().VraagJaNee("Er is geen verenigingsnummer ingevoerd. Bij alle bijgewerkte spelers wordt "
                                         "het verenigingsnummer gewist. Doorgaan met opslaan?",
                                         Dialogen::Icoon::Geen, "Vraag.") != Dialogen::Antwoord::Ja)
        return;

    QList<NbfLid> leden;
    // Rows are read back from row 1 onward, after the header, in the column order GridVullen wrote
    // them.
    for (int rij = 1; rij < Grid1->Rows(); ++rij) {
        leden.append({Grid1->TextMatrix(rij, 1), Grid1->TextMatrix(rij, 2), Grid1->TextMatrix(rij, 3),
                      Grid1->TextMatrix(rij, 4), Grid1->TextMatrix(rij, 5), Grid1->TextMatrix(rij, 6),
                      Grid1->TextMatrix(rij, 7), Grid1->TextMatrix(rij, 8), Grid1->TextMatrix(rij, 9),
                      Grid1->TextMatrix(rij, 10)});
    }

    std::optional<int> opgeslagen;
    {
        const Zandloper zandloper;
        // bezig_ makes import, save and closing ignore input until Opslaan, which gets a Meegever
        // for QEventLoop::AllEvents, returns.
        bezig_ = true;
        Grid1->SetRedraw(false);
        const QString nietsOpgeslagen = "\nEr zijn geen spelers opgeslagen.";
        // Either caught error reports that no players were saved and leaves opgeslagen empty. The
        // refresh and the success message are then skipped.
        try {
            opgeslagen = LedenImport::Opslaan(leden,
                                              Getallen::IsGetal(vereniging)
                                                  ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(vereniging))
                                                  : 0,
                                              Meegever(QEventLoop::AllEvents));
        } catch (const DatabaseFout& fout) {
            Dialogen::Huidig().Melding("De volgende fout is opgetreden: " + fout.Tekst() + nietsOpgeslagen,
                                       Dialogen::Icoon::Kritiek, "Fout");
        } catch (const ImportFout& fout) {
            Dialogen::Huidig().Melding(fout.Tekst() + nietsOpgeslagen, Dialogen::Icoon::Waarschuwing, "Fout");
        }
        // Redraw and bezig_ are restored after a success and after either caught error.
        Grid1->SetRedraw(true);
        bezig_ = false;
    }
    if (!opgeslagen)
        return;
    // The optional callback lets the caller refresh its player list.
    if (SpelersBijwerken)
        SpelersBijwerken();
    // A count of 1 gives "1 speler opgeslagen." and a count of 3 gives "3 spelers opgeslagen.".
    Dialogen::Huidig().Melding(*opgeslagen == 1 ? QString("1 speler opgeslagen.") : QString("%1 spelers opgeslagen.").arg(*opgeslagen), Dialogen::Icoon::Informatie,
                               windowTitle());
}

void frmSpelerImporteren::txtVerenigingNummer_KeyPress(int& keyAscii)
{
    // Backspace (8) always passes. Any other non-digit, or a digit when Overblijvend already gives
    // nine characters, is dropped by setting keyAscii to 0.
    if (keyAscii == 8)
        return;
    const bool vol = Toetsen::Overblijvend(txtVerenigingNummer).size() >= MaxVerenigingCijfers;
    if (keyAscii < '0' || keyAscii > '9' || vol)
        keyAscii = 0;
}

bool frmSpelerImporteren::eventFilter(QObject* object, QEvent* event)
{
    if (object == txtVerenigingNummer && event->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        // Editing and navigation keys are not treated as typed characters, so they reach the box
        // unfiltered.
        const bool geenTypen = toets->key() == Qt::Key_Backspace || toets->key() == Qt::Key_Tab
                               || toets->key() == Qt::Key_Backtab || toets->key() == Qt::Key_Escape;
        if (!geenTypen && !toets->text().isEmpty()) {
            // Only the first character of the key's text is checked.
            int keyAscii = toets->text().at(0).unicode();
            txtVerenigingNummer_KeyPress(keyAscii);
            // Returning true consumes the key, so the box never receives it.
            if (keyAscii == 0)
                return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

void frmSpelerImporteren::reject()
{
    // Escape and the close button are ignored while a save runs.
    if (!bezig_)
        QDialog::reject();
}
