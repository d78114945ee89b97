/*
 * Builds the Spelers record screen on RecordScherm, which walks the member list and calls back to
 * clear, show and save one member. Showing fills the boxes from the Spelers row and adds the
 * member's latest SpelerTotalen row for the working league and season. Opslaan checks the number,
 * the names, M/V and that the NBF number and name are not in use before it writes the row and
 * reloads. geladenSpelerNummer_ ties a save to the member last shown, so a save never overwrites
 * another stored member. Search, beginstand, results per round and import run in their own
 * dialogs.
 */
#include "admin/frmSpelers.h"

#include "admin/Invoerregels.h"
#include "admin/frmBeginstand.h"
#include "admin/frmSpelerImporteren.h"
#include "admin/frmSpelerZoeken.h"
#include "core/Foutmelding.h"
#include "core/Hoofdmenu.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Plaatsen.h"
#include "platform/TabVolgorde.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// What RecordScherm needs from this screen: its name, title, open flag, the number box and range,
// and the questions asked before a new record or a close with unsaved edits.
RecordScherm::Eigenschappen SpelerEigenschappen()
{
    RecordScherm::Eigenschappen e;
    e.naam = "frmSpelers";
    e.titel = "Spelers";
    e.openVlag = &Mod1::SpelersGeopend;
    e.nummerBoxNaam = "txtSpelerNummer";
    e.nummers = Veldwaarde::SpelerNummers;
    e.nieuwVraag = "Wilt u de gegevens van de huidige speler opslaan?";
    e.sluitVraag = "Wilt u de wijzigingen bij deze speler opslaan?";
    e.sluitTitel = "Speler gegevens gewijzigd.";
    return e;
}


// Text that IsGetal rejects gives 0, which is stored as "no number".
int GetalVan(const QLineEdit* box)
{
    const QString tekst = box->text().trimmed();
    return Getallen::IsGetal(tekst) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(tekst)) : 0;
}

}  // namespace

frmSpelers::frmSpelers(Hoofdvenster& hoofd, QWidget* parent) : RecordScherm(SpelerEigenschappen(), parent)
{
    // The boxes must exist before the input rules and the tab order use them. The first member is
    // shown only once everything is in place.
    Opbouwen();
    InvoerregelsZetten();
    Hoofdmenu::Eigen eigen;
    // The Spelers menu gets this screen's own import handler.
    eigen.handlers.insert("mnuSpelersImporteren", [this] { Importeren(); });
    ZetMenu(Hoofdmenu::Maken(Hoofdmenu::Soort::Spelers, hoofd, eigen));
    VensterGrootte(7440, 8430);
    TabVolgordeNaarPlaats(this);

    EersteTonen();
}

void frmSpelers::Opbouwen()
{
    Label(this, "Speler nummer:", 360, 240);
    txtSpelerNummer = NummerBoxPlaatsen(this, 1680, 240, 975, 2760);
    Label(this, "Voornaam:", 360, 840);
    txtVoornaam = TekstBox(this, "txtVoornaam", 1680, 840, 2415, false);
    Label(this, "Naam:", 360, 1440);
    txtNaam = TekstBox(this, "txtNaam", 1680, 1440, 3015, false);
    Label(this, "M/V:", 4920, 1440);
    cmbMV = Plaats(new QComboBox(this), "cmbMV", 5520, 1440, 855, 315);
    // Editable so the box has a text field, which the M/V key filter watches.
    cmbMV->setEditable(true);
    cmbMV->addItems({"M", "V"});
    // No item is current and the text is empty, which Opslaan refuses until M or V is chosen.
    cmbMV->setCurrentIndex(-1);
    Label(this, "Adres:", 360, 2040);
    txtAdres = TekstBox(this, "txtAdres", 1680, 2040, 3015, false);
    Label(this, "Postcode:", 360, 2640);
    txtPostcode = TekstBox(this, "txtPostcode", 1680, 2640, 1215, false);
    Label(this, "Plaats:", 3360, 2640);
    txtPlaats = TekstBox(this, "txtPlaats", 4200, 2640, 2895, false);
    Label(this, "Telefoon:", 360, 3240);
    txtTelefoon = TekstBox(this, "txtTelefoon", 1680, 3240, 1695);
    Label(this, "Mobiel:", 4080, 3240);
    txtMobiel = TekstBox(this, "txtMobiel", 5400, 3240, 1695);
    Label(this, "NBF Lidnummer", 360, 3840);
    txtNBFnummer = TekstBox(this, "txtNBFnummer", 1680, 3840, 1215);
    Label(this, "Verenigingsnummer:", 4080, 3840);
    txtVerenigingsNummer = TekstBox(this, "txtVerenigingsNummer", 5880, 3840, 1215);
    Label(this, "E-mail:", 360, 4440);
    txtEmail = TekstBox(this, "txtEmail", 1680, 4440, 3255, false);

    // Positions inside the group box count from its own corner.
    frameSpelerTotalen = Plaats(new QGroupBox("Spelertotalen", this), "frameSpelerTotalen", 120, 5040, 7095, 2055);
    QGroupBox* totalen = frameSpelerTotalen;
    Label(totalen, "Aantal games:", 240, 480);
    lblAantalGames = TotaalLabel(totalen, "lblAantalGames", 1440, 360, 615);
    Label(totalen, "Pinfall:", 2760, 480);
    lblPinfall = TotaalLabel(totalen, "lblPinfall", 3480, 360, 855);
    Label(totalen, "Gemiddeld:", 4800, 480);
    lblGemiddelde = TotaalLabel(totalen, "lblGemiddelde", 5880, 360, 975);
    Label(totalen, "Handicap:", 240, 1080);
    lblHandicap = TotaalLabel(totalen, "lblHandicap", 1440, 960, 615);
    Label(totalen, "Punten:", 2760, 1080);
    lblPunten = TotaalLabel(totalen, "lblPunten", 3480, 960, 855);
    Label(totalen, "Laatste speelronde:", 4800, 1080);
    lblLaatsGespeeldeRonde = TotaalLabel(totalen, "lblLaatsGespeeldeRonde", 6360, 960, 495);
    cmdBeginstand = Plaats(new QPushButton("Beginstand", totalen), "cmdBeginstand", 240, 1560, 975, 375);
    cmdUitslagen = Plaats(new QPushButton("Uitslagen per speelronde", totalen), "cmdUitslagen", 1200, 1560, 2055, 375);
    // Both stay off until RecordTonen shows a stored member.
    cmdBeginstand->setEnabled(false);
    cmdUitslagen->setEnabled(false);
    connect(cmdBeginstand, &QPushButton::clicked, this, &frmSpelers::cmdBeginstand_Click);
    connect(cmdUitslagen, &QPushButton::clicked, this, &frmSpelers::cmdUitslagen_Click);

    KnoppenbalkPlaatsen(120, 7080, 7095);
}

void frmSpelers::InvoerregelsZetten()
{
    for (QLineEdit* box : {txtVoornaam, txtNaam, txtAdres, txtPostcode, txtPlaats, txtEmail})
        BewerkingVolgen(box);
    // Each digit box with its maximum length, e.g. at most 9 digits for the NBF number.
    const std::pair<QLineEdit*, int> cijferBoxen[] = {
        {txtTelefoon, 10}, {txtMobiel, 10}, {txtNBFnummer, 9}, {txtVerenigingsNummer, 6}};
    for (const auto& [box, maximum] : cijferBoxen) {
        BewerkingVolgen(box, [box, maximum](int& k) {
            k = Invoerregels::Cijfers(k, Toetsen::Overblijvend(box), maximum);
        });
        // Pasted text obeys the same rule as typed text.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("\\d{0,%1}").arg(maximum)), box));
    }

    // M/V takes the keys m and v only, also as capitals; its text is never typed, pasted or
    // dropped into.
    cmbMV->lineEdit()->setReadOnly(true);
    for (QWidget* box : {static_cast<QWidget*>(cmbMV), static_cast<QWidget*>(cmbMV->lineEdit())}) {
        box->setAcceptDrops(false);
        box->installEventFilter(this);
    }
    // When the box loses the focus, the combo box makes the item that matches its text current and
    // reports that as a choice, unless that item is current already; its completer would match
    // without regard to case.
    cmbMV->setCompleter(nullptr);
    // Only a real choice from the list marks the record changed. Setting the index in code does
    // not emit activated.
    connect(cmbMV, &QComboBox::activated, this, [this] { SetDataGewijzigd(true); });
}

void frmSpelers::MVTonen(const QString& mv)
{
    // findText matches exactly and with case by default. A stored "V" makes that item current,
    // while a stored "x" leaves none current but still shows "x".
    const int item = cmbMV->findText(mv);
    cmbMV->setCurrentIndex(item);
    if (item < 0)
        cmbMV->setEditText(mv);
}

void frmSpelers::cmbMV_KeyPress(int& keyAscii)
{
    // Any key the rule turns into a letter shows it and marks the record changed. Every key is
    // consumed by setting keyAscii to 0.
    const int letter = Invoerregels::Geslacht(keyAscii);
    if (letter != 0) {
        MVTonen(QString(QChar(letter)));
        SetDataGewijzigd(true);
    }
    keyAscii = 0;
}

bool frmSpelers::eventFilter(QObject* object, QEvent* event)
{
    // The box itself has the focus and hands the keys to its text field directly, so both are
    // watched. Tab still moves on; every other key goes to the M/V rule and no further.
    if ((object == cmbMV || object == cmbMV->lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab)
            return RecordScherm::eventFilter(object, event);
        // Only a single printable character without Ctrl or Alt reaches the rule as itself. Other
        // keys reach it as 0.
        const bool teken = toets->text().size() == 1 && !(toets->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        int keyAscii = teken ? toets->text().at(0).unicode() : 0;
        cmbMV_KeyPress(keyAscii);
        // Eating the event also stops arrows, Backspace and Delete from changing the choice.
        return true;
    }
    return RecordScherm::eventFilter(object, event);
}

// --- Loading --------------------------------------------------------------------------------

std::shared_ptr<Recordset> frmSpelers::LijstOpenen()
{
    // The list RecordScherm walks, in member-number order.
    return DE1::OpdrachtUitvoeren("comSpelers", "SELECT * FROM Spelers ORDER BY SpelerNummer");
}

void frmSpelers::VeldenLeegmaken()
{
    // They belong to a stored member; RecordTonen gives them back.
    geladenSpelerNummer_ = 0;
    cmdBeginstand->setEnabled(false);
    cmdUitslagen->setEnabled(false);
    // The number box and M/V are not cleared here.
    for (QLineEdit* box : {txtVoornaam, txtNaam, txtAdres, txtPostcode, txtPlaats, txtTelefoon, txtMobiel, txtNBFnummer,
                           txtVerenigingsNummer, txtEmail})
        box->clear();
    for (QLabel* label : {lblAantalGames, lblPinfall, lblGemiddelde, lblHandicap, lblPunten, lblLaatsGespeeldeRonde})
        label->clear();
}

void frmSpelers::RecordTonen(const Recordset& record)
{
    const std::pair<QLineEdit*, const char*> teksten[] = {
        {txtVoornaam, "VoorNaam"}, {txtNaam, "Naam"},         {txtAdres, "Adres"},   {txtPostcode, "PostCode"},
        {txtPlaats, "Plaats"},     {txtTelefoon, "Telefoon"}, {txtMobiel, "Mobiel"}, {txtEmail, "Email"}};
    // A null field shows as an empty box.
    for (const auto& [box, veld] : teksten)
        box->setText(record.Veld(veld).toString());
    if (const QVariant mv = record.Veld("MV"); !mv.isNull())
        MVTonen(mv.toString());
    for (const auto& [box, veld] :
         {std::pair{txtNBFnummer, "NBFNummer"}, std::pair{txtVerenigingsNummer, "Vereniging"}}) {
        const std::optional<int> waarde = Veldwaarde::Geheel(record.Veld(veld), "Spelers", veld);
        // A missing or zero NBF number or club shows as an empty box, e.g. Vereniging 0 gives ""
        // and 1234 gives "1234".
        box->setText(waarde.value_or(0) == 0 ? QString() : QString::number(*waarde));
    }
    TotalenTonen();
    // Taken from the number box after the row is shown. Opslaan compares against it.
    geladenSpelerNummer_ = Nummer();
    cmdBeginstand->setEnabled(true);
    cmdUitslagen->setEnabled(true);
}

void frmSpelers::TotalenTonen()
{
    // The title says which league the totals belong to, or that none is chosen.
    frameSpelerTotalen->setTitle(
        Mod1::WerkLeagueNummer == 0
            ? QString("Spelertotalen in league: ***geen league gekozen***")
            : QString("Spelertotalen in league: %1 %2").arg(Mod1::WerkLeagueNummer).arg(Mod1::WerkLeagueNaam));
    auto totalen = DE1::PrivaatOpenen(
        "SELECT * FROM SpelerTotalen WHERE LeagueNummer = ? AND Seizoen = ? "
        "AND SpelerNummer = ? ORDER BY Speelronde",
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, Nummer()});
    if (totalen->AantalRijen() == 0)
        return;
    // Ordered by Speelronde, so the last row is the most recent round's totals. Without rows the
    // labels are left untouched.
    totalen->NaarLaatste();
    const QString tabel = "SpelerTotalen";
    const std::optional<double> gemiddeld = Veldwaarde::Getal(totalen->Veld("Gemiddeld"), tabel, "Gemiddeld");
    const std::optional<double> punten = Veldwaarde::Getal(totalen->Veld("PuntenTotaal"), tabel, "PuntenTotaal");
    lblAantalGames->setText(Veldwaarde::GeheelTekst(*totalen, tabel, "AantalGamesTotaal"));
    lblPinfall->setText(Veldwaarde::GeheelTekst(*totalen, tabel, "PinfallTotaal"));
    // An unreadable value leaves its label empty.
    lblGemiddelde->setText(gemiddeld ? Getallen::TweeDecimalen(*gemiddeld) : QString());
    lblHandicap->setText(Veldwaarde::GeheelTekst(*totalen, tabel, "BerekendeHandicap"));
    lblPunten->setText(punten ? Getallen::SingleTekst(float(*punten)) : QString());
    lblLaatsGespeeldeRonde->setText(Veldwaarde::GeheelTekst(*totalen, tabel, "Speelronde"));
}

int frmSpelers::EersteVrijNummer()
{
    return Mod1::EersteVrijeSpelerNummer();
}

void frmSpelers::NieuwBegonnen()
{
    // A new member starts with the configured club number unless that number is 0.
    if (const int vereniging = Mod1::VerenigingLezen(); vereniging != 0)
        txtVerenigingsNummer->setText(QString::number(vereniging));
    cmdAnnuleren->setEnabled(true);
}

void frmSpelers::ZoekenTonen(const QString& zoekTekst)
{
    // Team 0 opens on every member. On OK, Overdragen puts the chosen number in this screen's
    // number box and reloads.
    frmSpelerZoeken zoeken("frmSpelers", 0, this);
    // The text is only pre-filled; the search itself runs when the user starts it.
    zoeken.txtZoekString->setText(zoekTekst);
    Dialogen::Huidig().ToonModaal(zoeken);
}

QWidget* frmSpelers::EersteDataBox() const
{
    return txtVoornaam;
}

// --- Opslaan --------------------------------------------------------------------------------

void frmSpelers::Weigeren(const QString& melding, QWidget* box)
{
    Dialogen::Huidig().Melding(melding, Dialogen::Icoon::Waarschuwing, "Spelersadministratie.");
    box->setFocus();
}

void frmSpelers::NummerWeigeren(const QString& melding)
{
    // The unsaved edits stay in the boxes.
    Dialogen::Huidig().Melding(melding, Dialogen::Icoon::Waarschuwing, "Spelersadministratie.");
    // Enabled although the edits stay unsaved, so another number can be typed and saved.
    NummerBoxKiezen();
}

void frmSpelers::Opslaan()
{
    // Text that is not a number gets the first message. A number outside 1 to 99999, such as 0,
    // gets the second.
    if (!NummerIsGetal()) {
        NummerWeigeren("Ongeldig SpelerNummer. (Moet een getal van 1 t/m 99999 zijn.)");
        return;
    }
    const int nummer = Nummer();
    if (nummer < 1 || nummer > 99999) {
        NummerWeigeren("Ongeldig SpelerNummer. (Mag 1 t/m 99999 zijn.)");
        return;
    }
    // Both names are checked untrimmed here but stored trimmed below.
    if (txtNaam->text().isEmpty()) {
        Weigeren("Geen naam ingevoerd", txtNaam);
        return;
    }
    if (txtVoornaam->text().isEmpty()) {
        Weigeren("Geen voornaam ingevoerd", txtVoornaam);
        return;
    }
    if (cmbMV->currentText().isEmpty()) {
        Weigeren("Geen Man/Vrouw ingevoerd", cmbMV);
        return;
    }
    const int nbf = GetalVan(txtNBFnummer);
    const QString naam = txtNaam->text().trimmed();
    const QString voorNaam = txtVoornaam->text().trimmed();
    Mod1::Speler ander;
    // Builds the message from the member that the check wrote into ander, e.g. "... bij speler 42:
    // Jan Jansen".
    const auto inGebruik = [&ander](const QString& begin) {
        return QString("%1%2: %3 %4").arg(begin).arg(ander.nummer).arg(ander.voorNaam, ander.naam);
    };
    // NBF number 0 means none, which many members share.
    if (nbf != 0 && Mod1::NBFnummerInGebruik(nbf, nummer, &ander)) {
        Dialogen::Huidig().Melding(inGebruik("NBF nummer is al in gebruik bij speler "), Dialogen::Icoon::Informatie,
                                   "Fout");
        txtNBFnummer->setFocus();
        return;
    }
    // The name check gets the NBF number and the member's own number as well. ander names the
    // clashing member.
    if (Mod1::NaamInGebruik(naam, voorNaam, nbf, nummer, &ander)) {
        Dialogen::Huidig().Melding(inGebruik("Naam is al in gebruik bij speler "), Dialogen::Icoon::Informatie, "Fout");
        txtVoornaam->setFocus();
        return;
    }

    auto rij = DE1::PrivaatOpenen("SELECT * FROM Spelers WHERE SpelerNummer = ?", {nummer});
    // A number held by a stored member other than the one shown is refused. The shown member's own
    // number updates his row.
    if (rij->AantalRijen() > 0 && nummer != geladenSpelerNummer_) {
        NummerWeigeren(QString("SpelerNummer %1 bestaat al.").arg(txtSpelerNummer->text()));
        return;
    }
    // A free number adds a new row. With member 42 shown and 43 typed, row 43 is added and row 42
    // stays.
    if (rij->AantalRijen() == 0)
        rij->Toevoegen();
    rij->ZetVeld("SpelerNummer", nummer);
    rij->ZetVeld("Naam", naam);
    rij->ZetVeld("VoorNaam", voorNaam);
    rij->ZetVeld("MV", cmbMV->currentText());
    rij->ZetVeld("Adres", txtAdres->text().trimmed());
    rij->ZetVeld("PostCode", txtPostcode->text().trimmed());
    rij->ZetVeld("Plaats", txtPlaats->text().trimmed());
    rij->ZetVeld("Telefoon", txtTelefoon->text().trimmed());
    rij->ZetVeld("Mobiel", txtMobiel->text().trimmed());
    // 0 when the box holds no number.
    rij->ZetVeld("NBFNummer", nbf);
    rij->ZetVeld("Email", txtEmail->text().trimmed());
    rij->ZetVeld("Vereniging", GetalVan(txtVerenigingsNummer));
    rij->Bijwerken();

    // The reload sets geladenSpelerNummer_ to the saved member. The number box then gets the
    // focus.
    SchermBijwerken();
    NummerBoxKiezen();
}

// --- Beginstand, Uitslagen per speelronde, Importeren ---------------------------------------

void frmSpelers::cmdBeginstand_Click()
{
    // RecordScherm runs the query with the shown number. The message covers a member that is not
    // stored yet.
    BeginstandAanvragen("SELECT SpelerNummer FROM Spelers WHERE SpelerNummer = ?", {Nummer()},
                        "Speler moet eerst opgeslagen worden voordat de beginstand kan worden ingevoerd.");
}

void frmSpelers::cmdUitslagen_Click()
{
    // A league number of 0 or below means none is chosen, so there are no results per round.
    if (Mod1::WerkLeagueNummer <= 0) {
        Dialogen::Huidig().Melding("Geen league gekozen.", Dialogen::Icoon::Informatie, "Fout");
        return;
    }
    UitslagenPerSpeelrondeTonen();
}

void frmSpelers::BeginstandTonen()
{
    frmBeginstand beginstand(this);
    beginstand.IsTeam = false;
    beginstand.Nummer = txtSpelerNummer->text();
    beginstand.VoorNaam = txtVoornaam->text();
    beginstand.Naam = txtNaam->text();
    beginstand.LaatsGespeeldeRonde = lblLaatsGespeeldeRonde->text();
    // The six total labels are passed after Tonen has set up the dialog.
    beginstand.Tonen();
    beginstand.TotalenTonen(
        {lblAantalGames, lblPinfall, lblPunten, lblLaatsGespeeldeRonde, lblGemiddelde, lblHandicap});
}

void frmSpelers::UitslagenPerSpeelrondeTonen()
{
    Hoofdvenster* hoofd = Hoofdvenster::Huidig();
    // Without a main window nothing is shown.
    if (!hoofd)
        return;
    PerSpeelrondeVraag vraag;
    vraag.nummer = txtSpelerNummer->text();
    vraag.voorNaam = txtVoornaam->text();
    vraag.naam = txtNaam->text();
    // A beginstand asked for from the results goes through the same stored-member check as the
    // button.
    vraag.beginstandTonen = [this] { cmdBeginstand_Click(); };
    hoofd->TotalenPerSpeelrondeTonen(vraag, this);
}

void frmSpelers::Importeren()
{
    // The import loads the screen anew after it stored members: edits typed here are saved or
    // dropped first, as the user answers.
    if (!WijzigingenAfgehandeld())
        return;
    // Edits still marked changed after the answer are replaced by the stored values.
    if (DataGewijzigd())
        SchermBijwerken();
    frmSpelerImporteren importeren(this);
    // Runs after each import save that went through, so newly stored members appear here.
    importeren.SpelersBijwerken = [this] { SchermBijwerken(); };
    importeren.Tonen();
}
