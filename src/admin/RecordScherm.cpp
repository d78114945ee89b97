/*
 * Builds the record screen that the concrete screens share: a number box with a search button, and
 * a bar of seven buttons in Frame1, all placed in twips. SchermBijwerken is the one path that
 * loads a record. It empties the boxes, reopens the list, finds the number the box holds and lets
 * RecordTonen fill the boxes, while laden_ keeps the changes it makes from marking the record
 * edited. SetDataGewijzigd turns the edited state into which buttons and boxes work, and leesFout_
 * carries a failed load over to cmdOpslaan_Click. Each screen supplies its own part through the
 * virtual methods, above all LijstOpenen, RecordTonen and Opslaan.
 */
#include "admin/RecordScherm.h"

#include "admin/Invoerregels.h"
#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// A magnifying glass for the search button.
QIcon ZoekIcoon()
{
    // A ring in the upper left of a transparent 16 by 16 pixmap, with a thicker round-capped
    // handle running from its lower right to the corner.
    QPixmap beeld(16, 16);
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(QPen(Qt::black, 2));
    schilder.drawEllipse(QRectF(2, 2, 8, 8));
    schilder.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    schilder.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(beeld);
}

}  // namespace

RecordScherm::RecordScherm(const Eigenschappen& eigenschappen, QWidget* parent)
    : KindFormulier(eigenschappen.naam, eigenschappen.openVlag, parent)
    , eigenschappen_(eigenschappen)
    , lijst_(std::make_shared<Recordset>())
{
    setWindowTitle(eigenschappen.titel);
    setFont(SchermLettertype());
    toetsen_ = new Toetsen(this);

    // The box lies on this window until NummerBoxPlaatsen gives it its screen's parent and place.
    nummerBox_ = new QLineEdit(this);
    nummerBox_->setObjectName(eigenschappen.nummerBoxNaam);
    nummerBox_->setAlignment(Qt::AlignRight);
    // Pasted text obeys the same rule as typed text.
    nummerBox_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("\\d{0,%1}").arg(eigenschappen.nummers.Cijfers())), nummerBox_));
    // The key-press rule may replace or drop the typed character; the key-up loads the record.
    toetsen_->Volgen(
        nummerBox_, [this](int& keyAscii) { NummerBox_KeyPress(keyAscii); },
        [this](int code) { NummerBox_KeyUp(code); });
    // A number pasted or dropped in with the mouse loads as a typed one does; a key loads
    // when it comes up.
    connect(nummerBox_, &QLineEdit::textEdited, this, [this] {
        // NummerBox_KeyUp(0) passes no key code, so an emptied box never counts as Backspace or
        // Delete: only a box holding a number loads.
        if (!toetsen_->Ingedrukt(nummerBox_))
            NummerBox_KeyUp(0);
    });
    // The filter handles F3 and the selection on focus; see eventFilter.
    nummerBox_->installEventFilter(this);

    cmdZoeken = new QPushButton(this);
    cmdZoeken->setObjectName("cmdZoeken");
    cmdZoeken->setIcon(ZoekIcoon());
    // Tab goes from the number box on to the first field; F3 there opens the search.
    cmdZoeken->setFocusPolicy(Qt::NoFocus);

    Frame1 = Plaats(new QGroupBox(this), "Frame1", 0, 0, 0, 0);
    // Places and sizes are in twips, inside Frame1, which has no size until KnoppenbalkPlaatsen
    // gives it one.
    cmdOpslaan = Plaats(new QPushButton("Opslaan", Frame1), "cmdOpslaan", 120, 240, 975, 375);
    cmdAnnuleren = Plaats(new QPushButton("Annuleren", Frame1), "cmdAnnuleren", 1080, 240, 975, 375);
    cmdNieuw = Plaats(new QPushButton("Nieuw", Frame1), "cmdNieuw", 2040, 240, 1095, 375);
    cmdEerste = Plaats(new QPushButton("|<", Frame1), "cmdEerste", 3360, 240, 495, 375);
    cmdVorige = Plaats(new QPushButton("<", Frame1), "cmdVorige", 3840, 240, 495, 375);
    cmdVolgende = Plaats(new QPushButton(">", Frame1), "cmdVolgende", 4320, 240, 495, 375);
    cmdLaatste = Plaats(new QPushButton(">|", Frame1), "cmdLaatste", 4800, 240, 495, 375);

    connect(cmdZoeken, &QPushButton::clicked, this, &RecordScherm::cmdZoeken_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &RecordScherm::cmdOpslaan_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &RecordScherm::cmdAnnuleren_Click);
    connect(cmdNieuw, &QPushButton::clicked, this, &RecordScherm::cmdNieuw_Click);
    connect(cmdEerste, &QPushButton::clicked, this, &RecordScherm::cmdEerste_Click);
    connect(cmdVorige, &QPushButton::clicked, this, &RecordScherm::cmdVorige_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &RecordScherm::cmdVolgende_Click);
    connect(cmdLaatste, &QPushButton::clicked, this, &RecordScherm::cmdLaatste_Click);
}

QLineEdit* RecordScherm::NummerBoxPlaatsen(QWidget* ouder, int links, int boven, int breedte, int zoekenLinks)
{
    nummerBox_->setParent(ouder);
    cmdZoeken->setParent(ouder);
    // Both keep their object names and are 375 twips high; the search button is 495 twips wide at
    // zoekenLinks.
    Plaats(nummerBox_, nummerBox_->objectName(), links, boven, breedte, 375);
    Plaats(cmdZoeken, cmdZoeken->objectName(), zoekenLinks, boven, 495, 375);
    return nummerBox_;
}

void RecordScherm::KnoppenbalkPlaatsen(int links, int boven, int breedte)
{
    // 735 twips high, to hold the buttons placed 240 twips down and 375 high.
    Plaats(Frame1, Frame1->objectName(), links, boven, breedte, 735);
}

QLabel* RecordScherm::Label(QWidget* ouder, const QString& tekst, int links, int boven)
{
    // Only the top-left corner is placed; adjustSize makes the label as wide as its text.
    auto* label = new QLabel(tekst, ouder);
    label->move(Twips::NaarPixels(links), Twips::NaarPixels(boven));
    label->adjustSize();
    return label;
}

QLineEdit* RecordScherm::TekstBox(QWidget* ouder, const QString& naam, int links, int boven, int breedte, bool rechts)
{
    auto* box = Plaats(new QLineEdit(ouder), naam, links, boven, breedte, 375);
    if (rechts)
        box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* RecordScherm::TotaalLabel(QWidget* ouder, const QString& naam, int links, int boven, int breedte)
{
    auto* label = Plaats(new QLabel(ouder), naam, links, boven, breedte, 375);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void RecordScherm::BewerkingVolgen(QLineEdit* box, Toetsen::KeyPress regel)
{
    // A load fills boxes with setText, which emits no textEdited, and a key released during a load
    // is stopped by laden_ in SetDataGewijzigd.
    toetsen_->Volgen(box, std::move(regel), [this](int) { SetDataGewijzigd(true); });
    connect(box, &QLineEdit::textEdited, this, [this] { SetDataGewijzigd(true); });
}

// --- Loading --------------------------------------------------------------------------------

void RecordScherm::SchermBijwerken()
{
    // The rollback restores laden_ when the method ends, after SetDataGewijzigd(false) below,
    // which laden_ does not block.
    QScopedValueRollback laden(laden_, true);
    // Cleared first, so a load that reads the record whole lets Opslaan run again.
    leesFout_ = nullptr;
    try {
        VeldenLeegmaken();
        if (NummerIsGetal()) {
            // The list is read afresh on every load, and Zoeken leaves it on the record shown,
            // from which the step buttons go on.
            lijst_ = LijstOpenen();
            if (lijst_->AantalRijen() > 0) {
                lijst_->NaarEerste();
                if (lijst_->Zoeken(eigenschappen_.nummers.veld, Nummer()))
                    RecordTonen(*lijst_);
            }
        }
    } catch (const std::exception& fout) {
        // RecordTonen may have filled part of the boxes; the kept exception makes cmdOpslaan_Click
        // show it again instead of saving.
        leesFout_ = std::current_exception();
        FoutMelden(fout);
    }
    // Runs after a failure and when the box holds no number too.
    NaHetLaden();
    SetDataGewijzigd(false);
}

void RecordScherm::LijstTonen(int voorkeur)
{
    lijst_ = LijstOpenen();
    if (lijst_->AantalRijen() == 0)
        return;
    lijst_->NaarEerste();
    // A voorkeur not in the list falls back to the first record instead of the position where the
    // failed search stopped.
    if (voorkeur != 0 && !lijst_->Zoeken(eigenschappen_.nummers.veld, voorkeur))
        lijst_->NaarEerste();
    HuidigeTonen();
}

void RecordScherm::EersteTonen(int voorkeur)
{
    SetDataGewijzigd(false);
    MetFoutmelding([this, voorkeur] { LijstTonen(voorkeur); });
    nummerBox_->selectAll();
}

void RecordScherm::HuidigeTonen()
{
    // A stored number that the box cannot hold is named, and the screen stays empty in its place;
    // the steps through the list go on from there.
    QString sleutel;
    // When SleutelTekst throws, sleutel keeps its empty text and the box is emptied.
    MetFoutmelding([&] { sleutel = SleutelTekst(); });
    nummerBox_->setText(sleutel);
    SchermBijwerken();
}

// The number of the list's current record as the number box shows it. Throws OngeldigeWaarde for
// a stored value that is no number the box holds.
QString RecordScherm::SleutelTekst() const
{
    // A field that Lezen turns into no value gives an empty key text; a value out of range throws.
    const std::optional<int> nummer = eigenschappen_.nummers.Lezen(lijst_->Veld(eigenschappen_.nummers.veld));
    return nummer ? QString::number(*nummer) : QString();
}

bool RecordScherm::NummerIsGetal() const
{
    return Getallen::IsGetal(nummerBox_->text());
}

int RecordScherm::Nummer() const
{
    return Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(nummerBox_->text()));
}

// --- Edits ----------------------------------------------------------------------------------

void RecordScherm::SetDataGewijzigd(bool gewijzigd)
{
    // The boxes and choices that a load empties and fills signal their changes as an edit
    // would; marking the record then would disable the number box under the typing user.
    if (gewijzigd && laden_)
        return;
    // With altijd false an edit in a screen whose box is empty leaves the box enabled; with box
    // "12" the edit disables it. With altijd true any edit disables the box.
    const bool altijd = eigenschappen_.altijdOpslaan;
    cmdOpslaan->setEnabled(gewijzigd || altijd);
    cmdAnnuleren->setEnabled(gewijzigd);
    cmdZoeken->setEnabled(!gewijzigd);
    nummerBox_->setEnabled(!gewijzigd || (!altijd && nummerBox_->text().isEmpty()));
    for (QPushButton* knop : {cmdEerste, cmdVorige, cmdVolgende, cmdLaatste})
        knop->setEnabled(!gewijzigd);
    if (!altijd)
        cmdNieuw->setEnabled(!gewijzigd);
    dataGewijzigd_ = gewijzigd;
}

void RecordScherm::cmdOpslaan_Click()
{
    // Rethrown inside MetFoutmelding, so the load's own message shows again and Opslaan does not
    // run.
    MetFoutmelding([this] {
        if (leesFout_)
            std::rethrow_exception(leesFout_);
        Opslaan();
    });
}

bool RecordScherm::Opgeslagen()
{
    cmdOpslaan_Click();
    // True only when the save left the record unmarked; a refused save keeps dataGewijzigd_ true.
    return !dataGewijzigd_;
}

void RecordScherm::Form_QueryUnload(bool& cancel)
{
    if (!dataGewijzigd_)
        return;
    // No leaves cancel unchanged, so the window closes and the edits are dropped.
    const auto antwoord =
        Dialogen::Huidig().VraagJaNee(eigenschappen_.sluitVraag, Dialogen::Icoon::Geen, eigenschappen_.sluitTitel);
    // A save that refuses the record keeps the window open, with the edits.
    if (antwoord == Dialogen::Antwoord::Ja && !Opgeslagen())
        cancel = true;
}

// --- Buttons --------------------------------------------------------------------------------

void RecordScherm::cmdEerste_Click()
{
    if (dataGewijzigd_ || lijst_->IsBOF())
        return;
    lijst_->NaarEerste();
    HuidigeTonen();
}

void RecordScherm::cmdLaatste_Click()
{
    if (dataGewijzigd_ || lijst_->IsEOF())
        return;
    lijst_->NaarLaatste();
    HuidigeTonen();
}

void RecordScherm::cmdVolgende_Click()
{
    if (dataGewijzigd_ || lijst_->IsEOF())
        return;
    // Stepping past the last record leaves the box naming the last one shown, so SchermBijwerken
    // reloads it and the list is read afresh on it.
    lijst_->NaarVolgende();
    if (lijst_->IsEOF())
        SchermBijwerken();
    else
        HuidigeTonen();
}

void RecordScherm::cmdVorige_Click()
{
    if (dataGewijzigd_ || lijst_->IsBOF())
        return;
    // Before the first record, the same as past the last one.
    lijst_->NaarVorige();
    if (lijst_->IsBOF())
        SchermBijwerken();
    else
        HuidigeTonen();
}

bool RecordScherm::WijzigingenAfgehandeld()
{
    if (!dataGewijzigd_)
        return true;
    const auto antwoord = Dialogen::Huidig().VraagJaNeeAnnuleren(eigenschappen_.nieuwVraag, Dialogen::Icoon::Geen,
                                                                 "Gegevens gewijzigd.");
    // No returns true: the caller's load then drops the edits.
    if (antwoord == Dialogen::Antwoord::Annuleren)
        return false;
    // A save that refuses the record keeps the edits on screen instead of going on.
    return antwoord != Dialogen::Antwoord::Ja || Opgeslagen();
}

void RecordScherm::cmdNieuw_Click()
{
    if (!WijzigingenAfgehandeld())
        return;
    // The screen is emptied first: where no number can be proposed, it stays empty, and its
    // "Opslaan" is refused for want of a number instead of saving over the record shown before.
    nummerBox_->clear();
    SchermBijwerken();
    MetFoutmelding([this] {
        Zandloper bezig;
        // Read afresh, so the proposed number takes in records stored since the screen last read
        // the list.
        lijst_ = LijstOpenen();
        // With no free number (0) the box stays empty and NieuwBegonnen does not run.
        if (const int vrij = EersteVrijNummer(); vrij > 0) {
            nummerBox_->setText(QString::number(vrij));
            NieuwBegonnen();
        }
    });
    // The new record comes after the list's last one, to which "<" goes back.
    lijst_->ZetPositie(lijst_->AantalRijen() + 1);
    EersteDataBox()->setFocus();
}

int RecordScherm::EersteVrijNummer()
{
    const Veldwaarde::Nummerveld& nummers = eigenschappen_.nummers;
    QList<int> bezet;
    // The walk leaves the list at its end; a field with no number is skipped, and one out of range
    // throws.
    for (lijst_->NaarEerste(); !lijst_->IsEOF(); lijst_->NaarVolgende()) {
        if (const std::optional<int> nummer = nummers.Lezen(lijst_->Veld(nummers.veld)))
            bezet.append(*nummer);
    }
    // For example numbers 1, 2 and 4 taken and hoogste 99 give 3.
    return Invoerregels::EersteVrijNummer(bezet, nummers.hoogste);
}

void RecordScherm::cmdAnnuleren_Click()
{
    SchermBijwerken();
}

void RecordScherm::cmdZoeken_Click()
{
    ZoekenTonen(QString());
}

// --- The number box -------------------------------------------------------------------------

void RecordScherm::NummerBox_KeyPress(int& keyAscii)
{
    const int getypt = keyAscii;
    // Overblijvend leaves out the selection, so a digit typed over a whole selected box at its
    // maximum of digits still goes in.
    keyAscii = Invoerregels::Cijfers(keyAscii, Toetsen::Overblijvend(nummerBox_), eigenschappen_.nummers.Cijfers());
    // Judged on the key as typed, since the rule above has already turned a letter into 0.
    const bool geenCijfer = getypt != 8 && (getypt < '0' || getypt > '9');
    // The box text is still the one before the key; into an empty box a letter is only dropped.
    if (geenCijfer && eigenschappen_.zoekenBijTeken && QChar(getypt).isPrint() && !nummerBox_->text().isEmpty())
        ZoekenTonen(QString(QChar(getypt)));
}

void RecordScherm::NummerBox_KeyUp(int keyCode)
{
    if (dataGewijzigd_)
        return;
    // 8 is Backspace and 46 the Delete key.
    const bool wissen = keyCode == 8 || keyCode == 46;
    // Every key released over a box holding a number reloads it, arrow keys included.
    if (NummerIsGetal() || (wissen && eigenschappen_.wissenLaadt))
        SchermBijwerken();
}

void RecordScherm::NummerBoxKiezen()
{
    // Enabled first, since SetDataGewijzigd may have disabled the box.
    nummerBox_->setEnabled(true);
    nummerBox_->setFocus();
    nummerBox_->selectAll();
}

bool RecordScherm::eventFilter(QObject* object, QEvent* event)
{
    if (object == nummerBox_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (cmdZoeken->isEnabled())
            cmdZoeken_Click();
        // F3 is used up also while the search is disabled, so the box itself never gets it.
        return true;
    }
    // A click into the box would put the caret where it landed and undo the selection.
    if (object == nummerBox_ && event->type() == QEvent::FocusIn && eigenschappen_.zoekenBijTeken)
        QTimer::singleShot(0, nummerBox_, &QLineEdit::selectAll);
    return KindFormulier::eventFilter(object, event);
}

void RecordScherm::BeginstandAanvragen(const QString& opgeslagenSql, const QVariantList& parameters,
                                       const QString& nietOpgeslagen)
{
    // League number 0 is the case the message names: no league chosen.
    if (Mod1::WerkLeagueNummer == 0) {
        Dialogen::Huidig().Melding("Er moet eerst een league gekozen worden om een beginstand bij in te vullen.",
                                   Dialogen::Icoon::Informatie, "Fout");
        return;
    }
    // A box without a number does nothing, without a message.
    if (!NummerIsGetal())
        return;
    MetFoutmelding([&] {
        // The query finds no row while the record is not stored, which the message says.
        if (DE1::PrivaatOpenen(opgeslagenSql, parameters)->AantalRijen() == 0) {
            Dialogen::Huidig().Melding(nietOpgeslagen, Dialogen::Icoon::Informatie, "Fout");
            return;
        }
        BeginstandTonen();
    });
}
