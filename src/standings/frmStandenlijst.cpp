/*
 * Runs the standings window: pick a round, then build it as text drawn on Picture1 or as the HTML
 * page shown in Browser. Print, save and upload act on the result. Every build first takes a
 * LijstOpbouw, and a refused one shows Geweigerd and stops. Builds run through Bouwen, which puts
 * back the button states and forgets the recorded build on failure. A text build records its
 * tables with OpbouwOnthouden, and a page build forgets them because it fills the same tables.
 * Printing and text files get their report from ActueelRapport, which lets ActueelLezen rebuild
 * when needed before reading.
 */
#include "standings/frmStandenlijst.h"

#include "core/Foutmelding.h"
#include "core/LijstOpbouw.h"
#include "core/Mod1.h"
#include "platform/BezigPointer.h"
#include "platform/Lettertype.h"
#include "platform/Meegever.h"
#include "platform/Plaatsen.h"
#include "platform/Dialogen.h"
#include "platform/PrinterTekenvlak.h"
#include "platform/SchermTekenvlak.h"
#include "platform/TabVolgorde.h"
#include "platform/TekstBestand.h"
#include "standings/StandenlijstAfdruk.h"
#include "standings/StandenlijstPagina.h"
#include "standings/StandenlijstScherm.h"
#include "standings/StandenlijstTekst.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include <utility>


// Sizes are in twips through Plaats. Browser stays hidden until a page build, and Tekst starts
// checked.
frmStandenlijst::frmStandenlijst(QWidget* parent) : StandenVenster("frmStandenlijst", &Mod1::StandenlijstGeopend, parent)
{
    setWindowTitle("Standenlijst");
    setFont(SchermLettertype());

    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 120, 11535, 735);
    Label1 = Plaats(new QLabel("Kies speelronde:", Frame1), "Label1", 120, 240, 1335, 375);
    cmbSpeelrondes = Plaats(new QComboBox(Frame1), "cmbSpeelrondes", 1560, 240, 2295, 315);
    optType[0] = Plaats(new QRadioButton("Tekst", Frame1), "optType0", 4080, 240, 975, 375);
    optType[1] = Plaats(new QRadioButton("HTML", Frame1), "optType1", 5040, 240, 975, 375);
    optType[0]->setChecked(true);
    // Buttons start disabled and only a successful build enables them. setAutoDefault(false) keeps
    // a focused button from becoming the default.
    const auto knop = [this](const QString& naam, const QString& caption, int links, int breedte) {
        auto* k = Plaats(new QPushButton(caption, Frame1), naam, links, 240, breedte, 375);
        k->setEnabled(false);
        k->setAutoDefault(false);
        return k;
    };
    cmdUpload = knop("cmdUpload", "Naar Internet", 7560, 1215);
    cmdAfdrukken = knop("cmdAfdrukken", "Afdrukken", 8760, 1335);
    cmdOpslaan = knop("cmdOpslaan", "Opslaan", 10080, 1335);

    Frame2 = Plaats(new QGroupBox(this), "Frame2", 120, 840, 11535, 975);
    Plaats(new QLabel("Koptekst:", Frame2), "Label2_0", 120, 240, 735, 255);
    txtKoptekst = Plaats(new QLineEdit(Frame2), "txtKoptekst", 960, 240, 10455, 285);
    Plaats(new QLabel("Voettekst:", Frame2), "Label2_1", 120, 600, 735, 255);
    txtVoettekst = Plaats(new QLineEdit(Frame2), "txtVoettekst", 960, 600, 10455, 285);

    Picture2 = Plaats(new QWidget(this), "Picture2", 120, 1920, 11535, 7215);
    WitteAchtergrond(Picture2);
    Picture1 = Plaats(new SchermTekenvlak(Picture2), "Picture1", 0, 120, 15015, 6975);
    // 15015 twips is 750.75 points at 20 twips a point, the same width the drawing code cuts its
    // texts to.
    Picture1->ZetBreedte(Twips::NaarPunten(15015));
    Browser = Plaats(new QTextBrowser(Picture2), "Browser", 0, 0, 10095, 7215);
    Browser->hide();
    VScroll1 = Plaats(new QScrollBar(Qt::Vertical, Picture2), "VScroll1", 11160, 0, 375, 6015);
    // Starts with maximum 0 until a build.
    VScroll1->setMaximum(0);
    VScroll1->raise();
    Lijstvenster::Koppel(*VScroll1, *Picture1);

    connect(cmbSpeelrondes, &QComboBox::activated, this, &frmStandenlijst::cmbSpeelrondes_Click);
    // Handles a click on an option. A mouse press already built in eventFilter and cleared the
    // flag, so clicked builds only after the keys that eventFilter marked. std::exchange also
    // clears the flag for the next click.
    for (int index = 0; index < 2; ++index) {
        optType[index]->installEventFilter(this);
        connect(optType[index], &QRadioButton::clicked, this, [this, index] {
            if (std::exchange(toetsOpOptie_, false))
                optType_MouseDown(index);
        });
    }
    connect(Picture1, &SchermTekenvlak::Geklikt, this, &frmStandenlijst::Picture1_Click);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmStandenlijst::cmdAfdrukken_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmStandenlijst::cmdOpslaan_Click);
    connect(cmdUpload, &QPushButton::clicked, this, &frmStandenlijst::cmdUpload_Click);

    TabVolgordeNaarPlaats(this);
    VensterGrootte(11865, 10275);
}

// --- Opening, closing, resizing ------------------------------------------------------------------

void frmStandenlijst::resizeEvent(QResizeEvent* event)
{
    StandenVenster::resizeEvent(event);
    Form_Resize();
}

// For example, with 5 points as 7 pixels, a window 600 high with Picture2 at y 128 gives 465.
void frmStandenlijst::Form_Resize()
{
    // Steps that do not fit (a window smaller than the report area's top) are skipped.
    const int hoogte = height() - Picture2->y() - SchermTekenvlak::PixelsVanPunten(5);
    if (hoogte >= 0)
        Picture2->resize(Picture2->width(), hoogte);
    // The scroll bar runs along the right edge at full height, and Browser covers the whole area.
    VScroll1->setGeometry(Picture2->width() - VScroll1->width(), 0, VScroll1->width(), Picture2->height());
    Lijstvenster::PasAan(*VScroll1, *Picture1, *Picture2);
    Browser->setGeometry(Picture1->x(), 0, Picture2->width(), Picture2->height());
}

// A click on the drawing gives the keyboard focus to the scroll bar.
void frmStandenlijst::Picture1_Click()
{
    VScroll1->setFocus();
}

bool frmStandenlijst::eventFilter(QObject* object, QEvent* event)
{
    const bool optie = object == optType[0] || object == optType[1];
    // Any mouse button on an option builds in that option's mode, before the option changes.
    if (optie && event->type() == QEvent::MouseButtonPress) {
        // Clearing the flag keeps the clicked signal that follows from building a second time.
        toetsOpOptie_ = false;
        optType_MouseDown(object == optType[0] ? 0 : 1);
    }
    // The arrow keys choose an option on their press, Space on its release.
    if (optie && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        const bool pijl = toets == Qt::Key_Left || toets == Qt::Key_Right || toets == Qt::Key_Up || toets == Qt::Key_Down;
        if ((event->type() == QEvent::KeyPress && pijl) || (event->type() == QEvent::KeyRelease && toets == Qt::Key_Space))
            toetsOpOptie_ = true;
    }
    // The option still gets the event, so it changes as usual.
    return StandenVenster::eventFilter(object, event);
}

// --- The round choice and the modes ----------------------------------------------------------------

void frmStandenlijst::cmbSpeelrondes_Click()
{
    // Choosing a round rebuilds in the mode whose option is checked.
    optType_MouseDown(optType[0]->isChecked() ? 0 : 1);
}

// Does nothing while no round is chosen.
void frmStandenlijst::optType_MouseDown(int index)
{
    if (!GekozenRonde())
        return;
    BezigPointer bezig(this);
    if (index == 0)
        TekstOpbouwen();
    else
        HTMLbestandMaken();
}

void frmStandenlijst::HTMLbestandMaken()
{
    PaginaMaken();
}

// Needs a chosen round and a taken LijstOpbouw. It writes the page, shows it and returns success,
// which saving and uploading use. Print and upload stay disabled during the build, and Bouwen
// restores them if the build fails.
bool frmStandenlijst::PaginaMaken()
{
    const std::optional<int> ronde = GekozenRonde();
    if (!ronde)
        return false;
    LijstOpbouw opbouw;
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return false;
    }
    BezigPointer bezig(this);
    const bool gelukt = Bouwen([this, ronde] {
        cmdUpload->setEnabled(false);
        cmdAfdrukken->setEnabled(false);
        MinimumAantalGames = StandenlijstPagina::HTMLbestandMaken(*ronde);
        StandenlijstPagina::Voorbeeld(*Browser, *ronde, MinimumAantalGames);
    });
    // The tables hold the page's build now, not a text build of this window.
    OpbouwVergeten();
    if (!gelukt)
        return false;
    cmdAfdrukken->setEnabled(true);
    cmdUpload->setEnabled(true);
    // The view covers the whole list area, the text view's scroll bar included.
    Browser->show();
    Browser->raise();
    optType[1]->setChecked(true);
    return true;
}

// --- The text build -----------------------------------------------------------------------------

bool frmStandenlijst::TekstOpbouwen()
{
    LijstOpbouw opbouw;
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return false;
    }
    Opbouwen();
    return EigenOpbouwActueel();
}

// Runs the build under MetFoutmelding and Bezig. On failure, the buttons the build turned off get
// their earlier state back, and the recorded build is forgotten, so no output reads these tables
// as this window's build.
bool frmStandenlijst::Bouwen(const std::function<void()>& bouw)
{
    const bool upload = cmdUpload->isEnabled();
    const bool afdrukken = cmdAfdrukken->isEnabled();
    Bezig bezig(*this);
    const bool gelukt = MetFoutmelding(bouw);
    if (!gelukt) {
        cmdUpload->setEnabled(upload);
        cmdAfdrukken->setEnabled(afdrukken);
        OpbouwVergeten();
    }
    return gelukt;
}

void frmStandenlijst::Opbouwen()
{
    Bouwen([this] { StandenlijstOpbouwen(); });
}

// Forgets the recorded build before building, then records the result with OpbouwOnthouden. The
// sort order and minimum the build returns are kept, because RapportLezen reads the lists with
// them.
void frmStandenlijst::StandenlijstOpbouwen()
{
    const std::optional<int> ronde = GekozenRonde();
    if (!ronde)
        return;
    cmdUpload->setEnabled(false);
    cmdAfdrukken->setEnabled(false);
    BezigPointer bezig(this);
    Picture1->Wissen();
    Picture1->ZetHoogte(1);
    OpbouwVergeten();

    Meegever meegever;
    const Standen::Opbouw opbouw =
        Standen::Opbouwen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *ronde, Sorteervolgorde, std::ref(meegever));
    Sorteervolgorde = opbouw.sorteervolgorde;
    MinimumAantalGames = opbouw.minimumAantalGames;
    OpbouwOnthouden(opbouw.vulling, *ronde, opbouw.invoer);

    // The report is read after the build because the lists come from the tables it just filled.
    StandenlijstScherm::Tekenen(*Picture1, RapportLezen(*ronde), std::ref(meegever));

    // The surface height changed with the draw, so the scroll range is set again.
    VScroll1->setGeometry(Picture2->width() - VScroll1->width(), 0, VScroll1->width(), Picture2->height());
    Lijstvenster::PasAan(*VScroll1, *Picture1, *Picture2);
    // The focus stays where the user left it; another round is shown from its top.
    if (getekendeRonde_ != ronde)
        VScroll1->setValue(0);
    getekendeRonde_ = ronde;
    cmdAfdrukken->setEnabled(true);
    cmdOpslaan->setEnabled(true);
    cmdUpload->setEnabled(true);
    Picture1->show();
    Browser->hide();
    // The option names the view shown, also after a build for an output from the page view.
    optType[0]->setChecked(true);
}

// The date comes from the chosen round's text in the combo box. The lists use the minimum and sort
// order of the last build, so this is only right after a text build.
Standen::Rapport frmStandenlijst::RapportLezen(int ronde) const
{
    Standen::Rapport r;
    r.titel = Standen::Titel(Mod1::OrganisatieNaam, Mod1::WerkSeizoen, Mod1::WerkLeagueNummer, Mod1::WerkLeagueNaam);
    r.ronde = ronde;
    r.datum = Standen::DatumVanRegel(cmbSpeelrondes->currentText());
    r.koptekst = txtKoptekst->text();
    r.voettekst = txtVoettekst->text();
    r.rondeGegevens = Standen::RondeLezen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, Mod1::AantalBanen);
    r.lijsten = Standen::LijstenLezen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, MinimumAantalGames, Sorteervolgorde);
    r.minimumAantalGames = MinimumAantalGames;
    return r;
}

// The round's input for the working league and season, as Standen::InvoerLezen reads it.
Standen::Invoer frmStandenlijst::OpbouwInvoer(int ronde) const
{
    return Standen::InvoerLezen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde);
}

// --- The outputs ----------------------------------------------------------------------------------

std::optional<Standen::Rapport> frmStandenlijst::ActueelRapport()
{
    Bezig bezig(*this);
    std::optional<Standen::Rapport> rapport;
    const auto bouwen = [this] {
        Opbouwen();
        return EigenOpbouwActueel();
    };
    if (!ActueelLezen(bouwen, [&] { rapport = RapportLezen(*GekozenRonde()); }))
        return std::nullopt;
    return rapport;
}

void frmStandenlijst::cmdAfdrukken_Click()
{
    // The LijstOpbouw lives to the end of the method, so it covers both the rebuild in
    // ActueelRapport and the print.
    LijstOpbouw opbouw;
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return;
    }
    if (const std::optional<Standen::Rapport> rapport = ActueelRapport())
        StandenlijstAfdrukken(*rapport);
}

// A cancelled printer choice prints nothing and shows no message. A print the surface reports as
// failed shows an error.
void frmStandenlijst::StandenlijstAfdrukken(const Standen::Rapport& rapport)
{
    BezigPointer bezig(this);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Standenlijst");
    if (!Dialogen::Huidig().PrinterKiezen(printer, "Standenlijst afdrukken"))
        return;
    PrinterTekenvlak vlak(printer);
    StandenlijstAfdruk::Afdrukken(vlak, rapport);
    if (!vlak.Gelukt())
        Dialogen::Huidig().Melding("De standenlijst kon niet worden afgedrukt.", Dialogen::Icoon::Kritiek, "Fout");
}

// Returns false when there is no round, the LijstOpbouw is refused, there is no report, or the
// text or the file fails. TekstBestand::Schrijven returns an error text, which is empty on
// success.
bool frmStandenlijst::TekstbestandMaken(const QString& pad)
{
    if (!GekozenRonde())
        return false;
    LijstOpbouw opbouw;
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return false;
    }
    Bezig bezig(*this);
    BezigPointer pointer(this);
    const std::optional<Standen::Rapport> rapport = ActueelRapport();
    if (!rapport)
        return false;
    QString tekst;
    Meegever meegever;
    if (!MetFoutmelding([&] { tekst = StandenlijstTekst::Maken(*rapport, std::ref(meegever)); }))
        return false;
    const QString fout = TekstBestand::Schrijven(pad, tekst);
    if (!fout.isEmpty()) {
        Dialogen::Huidig().Melding("De volgende fout is opgetreden: " + fout, Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    return true;
}

// The Tekst option gives the text kind, and any other state gives HTML.
StandenlijstOpslaan::Soort frmStandenlijst::GekozenSoort() const
{
    return optType[0]->isChecked() ? StandenlijstOpslaan::Soort::Tekst : StandenlijstOpslaan::Soort::Html;
}

void frmStandenlijst::cmdOpslaan_Click()
{
    BezigPointer bezig(this);
    // A page name gets the page of the chosen round, built now: never a page another build left.
    StandenlijstOpslaan::Opslaan(
        GekozenSoort(), [this](const QString& pad) { return TekstbestandMaken(pad); }, [this] { return PaginaMaken(); });
}

// Uploads like saving: the kind of the checked option, with the text file or a freshly built page.
void frmStandenlijst::cmdUpload_Click()
{
    if (!GekozenRonde())
        return;
    BezigPointer bezig(this);
    StandenlijstOpslaan::Uploaden(
        GekozenSoort(), [this](const QString& pad) { return TekstbestandMaken(pad); }, [this] { return PaginaMaken(); });
}
