/*
 * Builds the dialog that picks either the whole lane schedule or a range of rounds, and then
 * publishes or prints that choice. The constructor lays out the controls, wires the buttons and
 * fills both round lists from a private query of the working league and season. Every action
 * button goes through Uitvoeren. Uitvoeren first stores a fresh selection in selectie_ through
 * Selecteren, then either prints it or writes the HTML page and previews or uploads it. Which of
 * these happens depends on the upload button's caption, which AfdrukModusZetten changes.
 */
#include "schedule/frmUploadBaanschema.h"

#include "core/Foutmelding.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "core/Voorbeeld.h"
#include "data/BaanDatum.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"
#include "platform/TabVolgorde.h"
#include "schedule/BaanschemaAfdruk.h"
#include "schedule/BaanschemaPagina.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Titel = QStringLiteral("Speelronde kiezen.");

// Both round lists share this set-up. They are editable so a round can be typed, but typing never
// adds an item. They stay disabled until "Speelronde(s) kiezen" is picked.
QComboBox* Rondelijst(QWidget* ouder, const QString& naam, int boven)
{
    auto* lijst = Plaats(new QComboBox(ouder), naam, 2280, boven, 1695, 315);
    lijst->setEditable(true);
    lijst->setInsertPolicy(QComboBox::NoInsert);
    lijst->setEnabled(false);
    return lijst;
}

// An item of the round lists: the round as three digits, a blank and the date (no time).
QString Rondetekst(const Recordset& rij)
{
    const QDate datum = BaanDatum::Lezen(rij.Veld("Datum")).datum;
    return Getallen::MetNullen(Veldwaarde::Geheel(rij, "BaanSchemas", "Speelronde"), 3) + ' ' +
           (datum.isValid() ? datum.toString("dd-MM-yyyy") : QString());
}

}  // namespace

frmUploadBaanschema::frmUploadBaanschema(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmUploadBaanschema");
    setWindowTitle("Upload baanschema");
    setFont(SchermLettertype());
    setFixedSize(Twips::NaarPixels(4440), Twips::NaarPixels(2985));

    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 0, 4215, 2175);
    Option1 = {Plaats(new QRadioButton("Volledige baanschema", Frame1), "Option1_0", 240, 360, 2055, 255),
               Plaats(new QRadioButton("Speelronde(s) kiezen", Frame1), "Option1_1", 240, 840, 2055, 255)};
    // The whole schedule is the default, which matches the round lists starting disabled.
    Option1[0]->setChecked(true);
    Label1 = Plaats(new QLabel("vanaf speelronde:", Frame1), "Label1", 720, 1320, 1335, 255);
    cmbEersteSpeelronde = Rondelijst(Frame1, "cmbEersteSpeelronde", 1320);
    Label2 = Plaats(new QLabel("t/m speelronde:", Frame1), "Label2", 720, 1680, 1335, 255);
    cmbLaatsteSpeelronde = Rondelijst(Frame1, "cmbLaatsteSpeelronde", 1680);

    Frame2 = Plaats(new QGroupBox(this), "Frame2", 120, 2160, 4215, 735);
    cmdVoorbeeld = Plaats(new QPushButton("Voorbeeld", Frame2), "cmdVoorbeeld", 120, 240, 1215, 375);
    cmdUpload = Plaats(new QPushButton("Upload", Frame2), "cmdUpload", 1320, 240, 1095, 375);
    cmdSluiten = Plaats(new QPushButton("Sluiten", Frame2), "cmdSluiten", 3000, 240, 1095, 375);

    // The captured index tells Option1_Click which button was clicked: 0 for the whole schedule, 1
    // for a range.
    for (int index = 0; index < 2; ++index)
        connect(Option1[index], &QRadioButton::clicked, this, [this, index] { Option1_Click(index); });
    connect(cmdVoorbeeld, &QPushButton::clicked, this, &frmUploadBaanschema::cmdVoorbeeld_Click);
    connect(cmdUpload, &QPushButton::clicked, this, &frmUploadBaanschema::cmdUpload_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmUploadBaanschema::cmdSluiten_Click);
    TabVolgordeNaarPlaats(this);

    // Form_Load runs from the constructor, so the lists are filled before Tonen shows the dialog.
    MetFoutmelding([this] { Form_Load(); });
}

frmUploadBaanschema::~frmUploadBaanschema() = default;

void frmUploadBaanschema::Form_Load()
{
    // A result set of its own, so the rows the schedule holds stay as they are.
    auto rs = DE1::PrivaatOpenen("SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ? ORDER BY Speelronde",
                                 {Mod1::WerkSeizoen, Mod1::WerkLeagueNummer});
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        const QString tekst = Rondetekst(*rs);
        cmbEersteSpeelronde->addItem(tekst);
        cmbLaatsteSpeelronde->addItem(tekst);
    }
    // After filling, no item is selected and the edit text is empty. Until the user picks or types
    // a first round, Selecteren shows its warning.
    for (QComboBox* lijst : {cmbEersteSpeelronde, cmbLaatsteSpeelronde}) {
        lijst->setCurrentIndex(-1);
        lijst->clearEditText();
    }
}

void frmUploadBaanschema::AfdrukModusZetten()
{
    setWindowTitle("Baanschema afdrukken");
    cmdVoorbeeld->hide();
    // The upload button takes the preview's place. Uitvoeren prints whenever this caption is not
    // "Upload", so print mode depends on this text.
    cmdUpload->move(cmdVoorbeeld->pos());
    cmdUpload->setText("Afdrukken");
}

void frmUploadBaanschema::Tonen()
{
    Dialogen::Huidig().ToonModaal(*this);
}

void frmUploadBaanschema::Option1_Click(int index)
{
    cmbEersteSpeelronde->setEnabled(index == 1);
    cmbLaatsteSpeelronde->setEnabled(index == 1);
}

void frmUploadBaanschema::cmdVoorbeeld_Click()
{
    Uitvoeren(Actie::Voorbeeld);
}

void frmUploadBaanschema::cmdUpload_Click()
{
    Uitvoeren(Actie::Upload);
}

void frmUploadBaanschema::cmdSluiten_Click()
{
    reject();
}

bool frmUploadBaanschema::Selecteren()
{
    // The old selection is dropped first, so a run that stops at the warning leaves no earlier
    // selection behind.
    selectie_.reset();
    if (Option1[0]->isChecked()) {
        selectie_ = BaanschemaPagina::Selecteren();
        return true;
    }
    // Only the first round is required. The last round's text is parsed the same way and passed on
    // even when it yields no round.
    const std::optional<int> eerste = BaanschemaPagina::SpeelrondeUitTekst(cmbEersteSpeelronde->currentText());
    if (!eerste) {
        Dialogen::Huidig().Melding("Kies eerst een begin speelronde.", Dialogen::Icoon::Waarschuwing, Titel);
        return false;
    }
    selectie_ =
        BaanschemaPagina::Selecteren(eerste, BaanschemaPagina::SpeelrondeUitTekst(cmbLaatsteSpeelronde->currentText()));
    return true;
}

void frmUploadBaanschema::Uitvoeren(Actie actie)
{
    // The cursor is reset after the lambda, so every early return inside it still restores the
    // normal cursor.
    setCursor(Qt::WaitCursor);
    MetFoutmelding([&] {
        if (!Selecteren())
            return;
        // In print mode the action argument is ignored; only the print button is visible then.
        if (cmdUpload->text() != "Upload") {
            BaanschemaAfdrukken();
            return;
        }
        // A page that was not written now is neither shown nor sent.
        if (!HTMLbestandMaken())
            return;
        // The preview opens the written file under the data path, while the upload is given only
        // the file name. Without a main window nothing is uploaded.
        const QString naam = BaanschemaPagina::BestandsNaam(Mod1::WerkLeagueNummer);
        if (actie == Actie::Voorbeeld)
            VoorbeeldOpenen(Mod1::DataPad(naam));
        else if (Hoofdvenster* hoofd = Hoofdvenster::Huidig())
            hoofd->BestandUploaden(naam);
    });
    unsetCursor();
}

bool frmUploadBaanschema::HTMLbestandMaken()
{
    // A missing selection or one with zero rows gives an information message instead of writing an
    // empty page.
    if (!selectie_ || selectie_->AantalRijen() == 0) {
        Dialogen::Huidig().Melding("Het baanschema heeft geen speelronden in deze keuze.",
                                   Dialogen::Icoon::Informatie, Titel);
        return false;
    }
    // An empty string means the page was written. Any other text is the reason, shown with the
    // file name as a critical message.
    const QString fout = BaanschemaPagina::HTMLbestandMaken(*selectie_);
    if (!fout.isEmpty()) {
        Dialogen::Huidig().Melding("Het baanschema kon niet worden opgeslagen als " +
                                       BaanschemaPagina::BestandsNaam(Mod1::WerkLeagueNummer) + ": " + fout,
                                   Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    return true;
}

void frmUploadBaanschema::BaanschemaAfdrukken()
{
    // Nothing is printed when no selection was made.
    if (selectie_)
        BaanschemaAfdruk::Afdrukken(*selectie_);
}
