/*
 * Runs the window that shows the standings of one playing round. The constructor lays out the
 * controls in twips and ties the scroll bar to the drawing surface. Choosing a round or
 * "Vernieuwen" takes the program-wide LijstOpbouw guard, builds that round into the scratch tables
 * and draws it on Picture1. Printing, saving, showing the page and uploading all go through
 * MetEigenOpbouw, which takes the guard, builds again where ActueelLezen finds it needed, and only
 * then runs the output, which reads its report through RapportLezen. pagina_ remembers the page
 * file this window last wrote, so an upload can send it without writing it again.
 */
#include "standings/frmStandenlijstPerSpeelronde.h"

#include "core/Foutmelding.h"
#include "core/Hoofdvenster.h"
#include "core/LijstOpbouw.h"
#include "core/Mod1.h"
#include "core/Voorbeeld.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Lettertype.h"
#include "platform/Meegever.h"
#include "platform/Plaatsen.h"
#include "platform/PrinterTekenvlak.h"
#include "platform/SchermTekenvlak.h"
#include "platform/TekstBestand.h"
#include "standings/StandenlijstOpslaan.h"
#include "standings/StandenlijstPagina.h"
#include "standings/StandenlijstScherm.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>


frmStandenlijstPerSpeelronde::frmStandenlijstPerSpeelronde(QWidget* parent)
    : StandenVenster("frmStandenlijstPerSpeelronde", &Mod1::StandPerSpeelrondeGeopend, parent)
{
    setWindowTitle("Standenlijst");
    setFont(SchermLettertype());

    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 120, 11295, 855);
    Label1 = Plaats(new QLabel("Kies speelronde:", Frame1), "Label1", 120, 240, 1335, 375);
    cmbSpeelrondes = Plaats(new QComboBox(Frame1), "cmbSpeelrondes", 1560, 240, 2295, 315);
    const auto knop = [this](const QString& naam, const QString& caption, int links, int breedte) {
        auto* k = Plaats(new QPushButton(caption, Frame1), naam, links, 240, breedte, 375);
        // Without this, a button could become the default that Enter in a header or footer field
        // would press.
        k->setAutoDefault(false);
        return k;
    };
    cmdSchermafdruk = knop("cmdSchermafdruk", "Vernieuwen", 3960, 1335);
    cmdMaakHTML = knop("cmdMaakHTML", "Voorbeeld HTML", 5760, 1455);
    cmdUploadHTML = knop("cmdUploadHTML", "Upload HTML", 7200, 1215);
    cmdAfdrukken = knop("cmdAfdrukken", "Afdrukken", 8520, 1335);
    cmdOpslaan = knop("cmdOpslaan", "Opslaan", 9840, 1335);
    // Save stays off until a build has drawn a round.
    cmdOpslaan->setEnabled(false);

    Frame2 = Plaats(new QGroupBox(this), "Frame2", 120, 960, 11295, 975);
    Plaats(new QLabel("Koptekst:", Frame2), "Label2_0", 120, 240, 735, 255);
    txtKoptekst = Plaats(new QLineEdit(Frame2), "txtKoptekst", 960, 240, 10095, 285);
    Plaats(new QLabel("Voettekst:", Frame2), "Label2_1", 120, 600, 735, 255);
    txtVoettekst = Plaats(new QLineEdit(Frame2), "txtVoettekst", 960, 600, 10095, 285);

    Picture2 = Plaats(new QWidget(this), "Picture2", 120, 2000, 11295, 7215);
    WitteAchtergrond(Picture2);
    Picture1 = Plaats(new SchermTekenvlak(Picture2), "Picture1", 0, 0, 15015, 6975);
    VScroll1 = Plaats(new QScrollBar(Qt::Vertical, Picture2), "VScroll1", 10920, 0, 375, 6015);
    // The surface ends where the scroll bar begins: 546 points.
    Picture1->ZetBreedte(Twips::NaarPunten(11295 - 375));
    // The scroll bar is moved to the right edge and given the full height of Picture2, whatever
    // size Plaats gave it.
    VScroll1->setGeometry(Picture2->width() - VScroll1->width(), 0, VScroll1->width(), Picture2->height());
    VScroll1->setMinimum(0);
    VScroll1->raise();
    Lijstvenster::Koppel(*VScroll1, *Picture1);
    Lijstvenster::PasAan(*VScroll1, *Picture1, *Picture2);

    connect(cmbSpeelrondes, &QComboBox::activated, this, &frmStandenlijstPerSpeelronde::cmbSpeelrondes_Click);
    connect(cmdSchermafdruk, &QPushButton::clicked, this, &frmStandenlijstPerSpeelronde::cmdSchermafdruk_Click);
    connect(cmdMaakHTML, &QPushButton::clicked, this, &frmStandenlijstPerSpeelronde::cmdMaakHTML_Click);
    connect(cmdUploadHTML, &QPushButton::clicked, this, &frmStandenlijstPerSpeelronde::cmdUploadHTML_Click);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmStandenlijstPerSpeelronde::cmdAfdrukken_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmStandenlijstPerSpeelronde::cmdOpslaan_Click);
    connect(Picture1, &SchermTekenvlak::Geklikt, this, &frmStandenlijstPerSpeelronde::Picture1_Click);

    VensterGrootte(11625, 10275);
}

// --- Opening and closing ----------------------------------------------------------------------------

void frmStandenlijstPerSpeelronde::Picture1_Click()
{
    // A click on the report gives the keyboard to the scroll bar, so the arrow keys then scroll
    // the report.
    VScroll1->setFocus();
}

// --- The build --------------------------------------------------------------------------------------

void frmStandenlijstPerSpeelronde::cmbSpeelrondes_Click()
{
    // With no round chosen nothing happens and no guard is taken.
    if (!GekozenRonde())
        return;
    LijstOpbouw opbouw;
    // While another build or output holds the guard, the user gets the refusal and the tables are
    // left as they are.
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return;
    }
    Bezig bezig(*this);
    Opbouwen();
}

void frmStandenlijstPerSpeelronde::cmdSchermafdruk_Click()
{
    // "Vernieuwen" builds the chosen round again from the stored results, just as choosing it in
    // the list does.
    cmbSpeelrondes_Click();
}

bool frmStandenlijstPerSpeelronde::Opbouwen()
{
    const bool gelukt = MetFoutmelding([this] { StandPerRondeOpbouwen(); });
    // After a failed build the remembered build is dropped, so no output takes half-filled tables
    // for this window's build.
    if (!gelukt)
        OpbouwVergeten();
    // Gives true only when the build ran and StandenVenster still counts the tables as this
    // window's current build.
    return gelukt && EigenOpbouwActueel();
}

void frmStandenlijstPerSpeelronde::StandPerRondeOpbouwen()
{
    const std::optional<int> ronde = GekozenRonde();
    if (!ronde)
        return;
    BezigPointer bezig(this);
    // The surface is cleared and the old build forgotten before the new one starts, so a failure
    // midway leaves nothing recorded as built.
    Picture1->Wissen();
    Picture1->ZetHoogte(1);
    OpbouwVergeten();

    Meegever meegever;
    const StandenPerRonde::Opbouw opbouw =
        StandenPerRonde::Opbouwen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *ronde, std::ref(meegever));
    MinimumAantalGames = opbouw.minimumAantalGames;
    // These are the fill, round and input that ActueelLezen later compares with what the tables
    // hold and what OpbouwInvoer reads now.
    OpbouwOnthouden(opbouw.vulling, *ronde, opbouw.invoer);

    // The drawing reads a fresh report, so it uses the header and footer as they are typed at this
    // moment.
    StandenlijstScherm::TekenenPerRonde(*Picture1, RapportLezen(), std::ref(meegever));

    VScroll1->setGeometry(Picture2->width() - VScroll1->width(), 0, VScroll1->width(), Picture2->height());
    // The scroll range is fitted to the height the drawing just gave Picture1.
    Lijstvenster::PasAan(*VScroll1, *Picture1, *Picture2);
    // The focus stays where the user left it; another round is shown from its top.
    if (getekendeRonde_ != ronde)
        VScroll1->setValue(0);
    getekendeRonde_ = ronde;
    cmdOpslaan->setEnabled(true);
}

StandenPerRonde::Rapport frmStandenlijstPerSpeelronde::RapportLezen() const
{
    StandenPerRonde::Rapport r;
    r.organisatie = Mod1::OrganisatieNaam;
    r.seizoen = Mod1::WerkSeizoen;
    r.leagueNummer = Mod1::WerkLeagueNummer;
    r.leagueNaam = Mod1::WerkLeagueNaam;
    r.datum = QDate::currentDate();
    r.rondeRegel = cmbSpeelrondes->currentText();
    // 0 when no round is chosen.
    r.ronde = GekozenRonde().value_or(0);
    r.minimumAantalGames = MinimumAantalGames;
    r.koptekst = txtKoptekst->text();
    r.voettekst = txtVoettekst->text();
    // The lists come from the scratch tables of the working league and season, so they hold
    // whatever build was last run.
    r.lijsten = StandenPerRonde::LijstenLezen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen);
    return r;
}

Standen::Invoer frmStandenlijstPerSpeelronde::OpbouwInvoer(int ronde) const
{
    // The input that a build of this round would use now, read from the stored results.
    return StandenPerRonde::InvoerLezen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde);
}

// --- The outputs ------------------------------------------------------------------------------------

bool frmStandenlijstPerSpeelronde::MetEigenOpbouw(const std::function<void()>& uitvoer)
{
    LijstOpbouw opbouw;
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return false;
    }
    Bezig bezig(*this);
    // The outputs read nothing but the scratch tables, which the guard keeps as they are now.
    const bool klaar = ActueelLezen([this] { return Opbouwen(); });
    // The output runs only when the tables hold this window's build of the chosen round as the
    // results are now.
    if (klaar)
        uitvoer();
    return klaar;
}

void frmStandenlijstPerSpeelronde::cmdAfdrukken_Click()
{
    if (!GekozenRonde())
        return;
    // The busy pointer covers the whole command, including any build that ActueelLezen starts.
    BezigPointer bezig(this);
    MetEigenOpbouw([this] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName("Standenlijst");
        // When the printer dialog is cancelled, nothing is printed and no message is shown.
        if (!Dialogen::Huidig().PrinterKiezen(printer, "Standenlijst afdrukken"))
            return;
        StandenPerRonde::Rapport rapport;
        // The report is read before the printer surface is made, so a database failure stops the
        // command before any page is begun.
        if (!MetFoutmelding([&] { rapport = RapportLezen(); }))
            return;
        PrinterTekenvlak vlak(printer);
        StandenPerRonde::Afdrukken(vlak, rapport);
        // The surface tells only afterwards whether the drawing reached the printer.
        if (!vlak.Gelukt())
            Dialogen::Huidig().Melding("De standenlijst kon niet worden afgedrukt.", Dialogen::Icoon::Kritiek, "Fout");
    });
}

void frmStandenlijstPerSpeelronde::StandPerRondeAfdrukken(Tekenvlak& vlak)
{
    StandenPerRonde::Afdrukken(vlak, RapportLezen());
}

QString frmStandenlijstPerSpeelronde::StandPerRondeAlsTekst()
{
    Meegever meegever;
    return StandenPerRonde::Tekst(RapportLezen(), std::ref(meegever));
}

bool frmStandenlijstPerSpeelronde::TekstbestandMaken(const QString& pad)
{
    // A failed build of the text writes nothing: the file keeps what it held.
    QString tekst;
    if (!MetFoutmelding([&] { tekst = StandPerRondeAlsTekst(); }))
        return false;
    const QString fout = TekstBestand::Schrijven(pad, tekst);
    // An empty error text means the whole file was written.
    if (fout.isEmpty())
        return true;
    Dialogen::Huidig().Melding("De standenlijst kon niet worden opgeslagen als " + QFileInfo(pad).fileName() + ": "
                                   + fout,
                               Dialogen::Icoon::Kritiek, "Fout");
    return false;
}

bool frmStandenlijstPerSpeelronde::HTMLbestandMaken()
{
    const std::optional<int> ronde = GekozenRonde();
    if (!ronde)
        return false;
    QString pagina;
    if (!MetFoutmelding(
            [&] { pagina = StandenlijstPagina::TekstPerRonde(*ronde, MinimumAantalGames, QDate::currentDate()); }))
        return false;
    const QString pad = StandenlijstPagina::Pad();
    const QString fout = TekstBestand::Schrijven(pad, pagina);
    if (!fout.isEmpty()) {
        Dialogen::Huidig().Melding("De standenlijst kon niet worden opgeslagen als " + QFileInfo(pad).fileName()
                                       + ": " + fout,
                                   Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    const QFileInfo info(pad);
    // Taken straight after the write; PaginaVanDezeRonde compares the file with these figures
    // later.
    pagina_ = Pagina{EigenVulling(), info.lastModified(), info.size()};
    return true;
}

bool frmStandenlijstPerSpeelronde::PaginaVanDezeRonde() const
{
    // Written from the build the tables hold now, and either standings window writes the one
    // page file of the league.
    if (!pagina_ || pagina_->vulling != EigenVulling())
        return false;
    const QFileInfo info(StandenlijstPagina::Pad());
    // The file counts as this page only while it exists with the same time and size; a write by
    // the other standings window changes at least one of them.
    return info.exists() && info.lastModified() == pagina_->gewijzigd && info.size() == pagina_->grootte;
}

void frmStandenlijstPerSpeelronde::cmdMaakHTML_Click()
{
    if (!GekozenRonde())
        return;
    BezigPointer bezig(this);
    MetEigenOpbouw([this] {
        if (HTMLbestandMaken())
            VoorbeeldOpenen(StandenlijstPagina::Pad());
    });
}

void frmStandenlijstPerSpeelronde::cmdUploadHTML_Click()
{
    if (!GekozenRonde())
        return;
    bool klaar = false;
    {
        BezigPointer bezig(this);
        // The page is sent as it is when it was written from the round's current build.
        MetEigenOpbouw([&] { klaar = PaginaVanDezeRonde() || HTMLbestandMaken(); });
    }
    if (!klaar)
        return;
    if (Hoofdvenster* hoofd = Hoofdvenster::Huidig())
        hoofd->BestandUploaden(StandenlijstPagina::BestandsNaam(Mod1::WerkLeagueNummer));
}

void frmStandenlijstPerSpeelronde::cmdOpslaan_Click()
{
    // Two writers go along, one for a text file at a chosen path and one for the league's page;
    // each runs under MetEigenOpbouw and gives false when refused or failed.
    StandenlijstOpslaan::OpslaanTekstOfPagina(
        [this](const QString& pad) {
            BezigPointer bezig(this);
            bool gelukt = false;
            MetEigenOpbouw([&] { gelukt = TekstbestandMaken(pad); });
            return gelukt;
        },
        [this] {
            BezigPointer bezig(this);
            bool gelukt = false;
            MetEigenOpbouw([&] { gelukt = HTMLbestandMaken(); });
            return gelukt;
        });
}
