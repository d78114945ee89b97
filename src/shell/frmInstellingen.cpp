/*
 * Runs the settings window. It loads the incoming season, club number, score system and data
 * folder from Mod1 into its boxes, and saves them all back through Mod1 on Opslaan. Each way the
 * user can edit (a combo choice, a key in a box, pasted or dropped text, a browsed folder) calls
 * SetDataGewijzigd(true), which also enables Opslaan. Loading and a finished save set the flag
 * back to false. Form_QueryUnload refuses to close while it is set, and resizeEvent keeps the
 * button frame tied to the bottom edge.
 */
#include "shell/frmInstellingen.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "core/Seizoenen.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"
#include "platform/Toetsen.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPushButton>

frmInstellingen::frmInstellingen(QWidget* parent) : KindFormulier("frmInstellingen", &Mod1::InstellingenGeopend, parent)
{
    setWindowTitle("Instellingen");
    setFont(SchermLettertype());
    // Opened as high as the button frame needs to sit below the other two, 1350 twips above
    // the bottom edge.
    VensterGrootte(7380, 3240 + 1350);

    Frame3 = Plaats(new QGroupBox("Algemeen", this), "Frame3", 120, 120, 7095, 1455);
    Plaats(new QLabel("Seizoen voor inkomende uitslagen:", Frame3), "Label1_2", 120, 360, 2895, 255);
    cmbSeizoen = Plaats(new QComboBox(Frame3), "cmbSeizoen", 3120, 360, 1335, 315);
    Plaats(new QLabel("Verenigingsnummer:", Frame3), "Label1_3", 120, 960, 2535, 255);
    txtVerenigingsNummer = Plaats(new QLineEdit(Frame3), "txtVerenigingsNummer", 3120, 840, 1335, 375);
    txtVerenigingsNummer->setAlignment(Qt::AlignRight);

    Frame2 = Plaats(new QGroupBox("Scoresysteem", this), "Frame2", 120, 1680, 7095, 1575);
    Plaats(new QLabel("Koppeling met scoresysteem:", Frame2), "Label2_0", 240, 480, 2415, 375);
    cmbScoresysteem = Plaats(new QComboBox(Frame2), "cmbScoresysteem", 2760, 480, 3255, 315);
    cmbScoresysteem->addItems({"Geen", "Pelko", "Qubica"});
    Plaats(new QLabel("Map voor databestanden:", Frame2), "Label2_1", 240, 960, 2415, 375);
    txtDataMap = Plaats(new QLineEdit(Frame2), "txtDataMap", 2760, 960, 3255, 285);
    cmdZoeken = Plaats(new QPushButton("Bladeren", Frame2), "cmdZoeken", 6120, 960, 855, 285);

    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 3240, 7095, 735);
    cmdOpslaan = Plaats(new QPushButton("Opslaan", Frame1), "cmdOpslaan", 120, 240, 975, 375);
    cmdAnnuleren = Plaats(new QPushButton("Annuleren", Frame1), "cmdAnnuleren", 1080, 240, 975, 375);
    cmdAnnuleren->hide();

    connect(cmbSeizoen, &QComboBox::activated, this, &frmInstellingen::cmbSeizoen_Click);
    connect(cmbScoresysteem, &QComboBox::activated, this, &frmInstellingen::cmbScoresysteem_Click);
    // currentIndexChanged also fires when code sets the index, as Form_Load does. That is why the
    // constructor clears the flag after loading. A user choice fires both signals, which does no
    // harm because the handler only sets true.
    connect(cmbScoresysteem, &QComboBox::currentIndexChanged, this, &frmInstellingen::cmbScoresysteem_Click);
    connect(cmdZoeken, &QPushButton::clicked, this, &frmInstellingen::cmdZoeken_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmInstellingen::cmdOpslaan_Click);
    // A key released in a box counts only when it went down there: the Tab that brings the
    // focus into a box is no edit.
    auto* toetsen = new Toetsen(this);
    toetsen->Volgen(
        txtVerenigingsNummer, [this](int& keyAscii) { txtVerenigingsNummer_KeyPress(keyAscii); },
        [this](int) { txtVerenigingsNummer_KeyUp(); });
    toetsen->Volgen(txtDataMap, [this](int&) { txtDataMap_KeyPress(); });
    // A pasted or dropped club number holds digits only, as a typed one does.
    txtVerenigingsNummer->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), txtVerenigingsNummer));
    // Whatever way the user changes a box (typing, pasting, dropping), it is an edit; a text
    // that the program sets is not.
    for (QLineEdit* box : {txtVerenigingsNummer, txtDataMap})
        connect(box, &QLineEdit::textEdited, this, [this] { SetDataGewijzigd(true); });

    MetFoutmelding([this] { Form_Load(); });
    // Needed after Form_Load, whose setText and setCurrentIndex calls may have set the flag
    // through currentIndexChanged.
    SetDataGewijzigd(false);
}

void frmInstellingen::Form_Load()
{
    cmbSeizoen->addItems(Seizoenen::Lijst());
    const int inkomend = Mod1::InkomendSeizoenLezen();
    int index = -1;
    // Takes the first item whose EersteJaar equals the stored season: a stored 2023 selects the
    // first item for which EersteJaar gives 2023. With no match the index stays -1 and the box
    // shows no season.
    for (int i = 0; i < cmbSeizoen->count() && index < 0; ++i) {
        if (Seizoenen::EersteJaar(cmbSeizoen->itemText(i)) == inkomend)
            index = i;
    }
    cmbSeizoen->setCurrentIndex(index);

    const int vereniging = Mod1::VerenigingLezen();
    // A club number of 0 or less shows as an empty box rather than "0".
    txtVerenigingsNummer->setText(vereniging > 0 ? QString::number(vereniging) : QString());
    // findText gives -1 for a stored name that is not Geen, Pelko or Qubica, which leaves the box
    // without a selection.
    cmbScoresysteem->setCurrentIndex(cmbScoresysteem->findText(Mod1::ScoreSysteemLezen(), Qt::MatchExactly));
    txtDataMap->setText(Mod1::DataMapLezen());
}

void frmInstellingen::SetDataGewijzigd(bool gewijzigd)
{
    dataGewijzigd_ = gewijzigd;
    // Opslaan is clickable only while there is something to save.
    cmdOpslaan->setEnabled(gewijzigd);
}

void frmInstellingen::cmbSeizoen_Click()
{
    SetDataGewijzigd(true);
}

void frmInstellingen::cmbScoresysteem_Click()
{
    SetDataGewijzigd(true);
}

void frmInstellingen::txtVerenigingsNummer_KeyPress(int& keyAscii)
{
    // Backspace (8) always passes, so a full six-digit number can still be shortened.
    if (keyAscii == 8)
        return;
    const bool cijfer = keyAscii >= '0' && keyAscii <= '9';
    // A typed digit replaces the selected text: the limit counts what remains.
    if (!cijfer || Toetsen::Overblijvend(txtVerenigingsNummer).size() >= 6)
        keyAscii = 0;
}

void frmInstellingen::txtVerenigingsNummer_KeyUp()
{
    SetDataGewijzigd(true);
}

void frmInstellingen::txtDataMap_KeyPress()
{
    SetDataGewijzigd(true);
}

void frmInstellingen::cmdZoeken_Click()
{
    // The browser opens in the folder the box names when that exists, else in the user's home.
    const QString huidig = txtDataMap->text().trimmed();
    const QString start = !huidig.isEmpty() && QFileInfo(huidig).isDir() ? huidig : QDir::homePath();
    const QString map = Dialogen::Huidig().MapKiezen("Map voor databestanden.", start);
    // An empty result leaves both the box and the flag as they were.
    if (map.isEmpty())
        return;
    // Shown with the platform's own separators; on Windows, slashes become backslashes.
    txtDataMap->setText(QDir::toNativeSeparators(map));
    SetDataGewijzigd(true);
}

void frmInstellingen::cmdOpslaan_Click()
{
    MetFoutmelding([this] {
        const int seizoen = Seizoenen::EersteJaar(cmbSeizoen->currentText());
        // EersteJaar giving 0 counts as no valid season. The warning is shown, but the other
        // settings are still saved and the flag is still cleared.
        if (seizoen != 0)
            Mod1::InkomendSeizoenOpslaan(seizoen);
        else
            Dialogen::Huidig().Melding("Geen geldig seizoen.", Dialogen::Icoon::Waarschuwing, "Fout");

        const QString vereniging = txtVerenigingsNummer->text();
        // A non-numeric or empty club number is stored as 0, which Form_Load then shows as an
        // empty box.
        Mod1::VerenigingOpslaan(
            Getallen::IsGetal(vereniging) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(vereniging)) : 0);
        Mod1::ScoreSysteemOpslaan(cmbScoresysteem->currentText());
        Mod1::DataMapOpslaan(txtDataMap->text());
        // Cleared last: if one of the saves above throws, this line does not run and Opslaan stays
        // enabled.
        SetDataGewijzigd(false);
    });
}

void frmInstellingen::Form_QueryUnload(bool& cancel)
{
    if (!dataGewijzigd_)
        return;
    Dialogen::Huidig().Melding("Sla eerst de gegevens op.", Dialogen::Icoon::Informatie, "Instellingen");
    cancel = true;
}

void frmInstellingen::resizeEvent(QResizeEvent* event)
{
    KindFormulier::resizeEvent(event);
    // The button frame keeps 1350 twips above the outer bottom edge and is 350 narrower.
    Frame1->setGeometry(Frame1->x(), height() - Twips::NaarPixels(1350 - RandHoogte),
                        width() - Twips::NaarPixels(350 - RandBreedte), Frame1->height());
}
