/*
 * Lays out the controls shared by the highest-games forms, sizing and placing them in twips
 * through Plaats, and sends the two sort options and the print button to handlers that each
 * derived form supplies. A derived form sets the sort order with VolgordeVanLeague or
 * VolgordeVanOpties and then calls LijstMaken or LijstAfdrukken. Each of these first takes
 * LijstOpbouw, fills the HGames table through HoogsteGamesTabel::Vullen and then draws or prints
 * it through HoogsteGamesVerslag. Resizing stretches the viewport down to a small margin and fits
 * the scroll bar to it.
 */
#include "highgames/HoogsteGamesScherm.h"

#include "core/Foutmelding.h"
#include "core/LijstOpbouw.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"
#include "platform/PrinterTekenvlak.h"
#include "platform/SchermTekenvlak.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The window's size in twips, the same unit the Plaats calls below use.
constexpr int VensterBreedte = 11865;
constexpr int VensterHoogte = 10275;
constexpr double RuimteOnder = 5;  // points below the viewport


// Timers run while a list is drawn or printed (the result-file poller among them); the
// user's input waits until the list is complete.
void Wachten()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

HoogsteGamesScherm::HoogsteGamesScherm(const QString& naam, const QString& titel, bool* openVlag,
                                       Hoofdmenu::Soort menu, Hoofdvenster& hoofd)
    : KindFormulier(naam, openVlag)
{
    setWindowTitle(titel);
    setFont(SchermLettertype());

    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 0, 11535, 1455);
    Frame2 = Plaats(new QGroupBox("Sorteervolgorde", Frame1), "Frame2", 120, 120, 2055, 1215);
    optSorteervolgorde = {Plaats(new QRadioButton("Scratch", Frame2), "optSorteervolgorde_0", 240, 360, 1095, 255),
                          Plaats(new QRadioButton("incl. HCP", Frame2), "optSorteervolgorde_1", 240, 720, 1095, 255)};
    cmdAfdrukken = new QPushButton("Afdrukken", Frame1);
    cmdAfdrukken->setObjectName("cmdAfdrukken");
    cmdAfdrukken->setAutoDefault(false);

    Picture2 = Plaats(new QWidget(this), "Picture2", 120, 1560, 11535, 7215);
    WitteAchtergrond(Picture2);
    Picture1 = Plaats(new SchermTekenvlak(Picture2), "Picture1", 0, 0, 15015, 6975);
    // Gives the drawing surface, in points, the same size that Plaats gave it in twips.
    Picture1->ZetBreedte(Twips::NaarPunten(15015));
    Picture1->ZetHoogte(Twips::NaarPunten(6975));
    VScroll1 = Plaats(new QScrollBar(Qt::Vertical, Picture2), "VScroll1", 11160, 0, 375, 6015);
    // The bar starts without a range; ScrollbalkZetten adjusts it after each build and resize.
    VScroll1->setMaximum(0);
    VScroll1->setFocusPolicy(Qt::StrongFocus);  // the keyboard's way to page through the list
    VScroll1->raise();
    Lijstvenster::Koppel(*VScroll1, *Picture1);

    // Each lambda captures its own index, so option 0 (Scratch) and option 1 (incl. HCP) each pass
    // their place to the handler.
    for (int index = 0; index < 2; ++index)
        connect(optSorteervolgorde[index], &QRadioButton::clicked, this, [this, index] { optSorteervolgorde_MouseUp(index); });
    connect(cmdAfdrukken, &QPushButton::clicked, this, [this] { cmdAfdrukken_Click(); });

    ZetMenu(Hoofdmenu::Maken(menu, hoofd));
    VensterGrootte(VensterBreedte, VensterHoogte);
}

void HoogsteGamesScherm::VolgordeVanLeague()
{
    MetFoutmelding([this] {
        auto league = DE1::PrivaatOpenen("SELECT SLSorteerVolgorde FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                         {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
        // Without a league row for the working league and season, the sort order and the options
        // stay as they were.
        if (league->AantalRijen() == 0)
            return;
        const std::optional<int> waarde =
            Veldwaarde::Geheel(league->Veld("SLSorteerVolgorde"), "Leagues", "SLSorteerVolgorde");
        if (!waarde)
            return;
        // Any value but 0 ranks including handicap, as the options show it.
        volgorde_ = *waarde == 0 ? Sorteervolgorde::Scratch : Sorteervolgorde::InclusiefHandicap;
        // setChecked does not emit clicked, so marking the option here does not call
        // optSorteervolgorde_MouseUp.
        optSorteervolgorde[volgorde_ == Sorteervolgorde::Scratch ? 0 : 1]->setChecked(true);
    });
}

void HoogsteGamesScherm::VolgordeVanOpties()
{
    // Option 0 marked gives Scratch; any other state, including no option marked, gives
    // InclusiefHandicap.
    volgorde_ = optSorteervolgorde[0]->isChecked() ? Sorteervolgorde::Scratch : Sorteervolgorde::InclusiefHandicap;
}

bool HoogsteGamesScherm::LijstMaken(const HoogsteGamesKop& kop)
{
    LijstOpbouw opbouw;
    // While another build holds LijstOpbouw, this build is refused and the surface is left
    // untouched.
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return false;
    }
    BezigPointer bezig(this);
    // Clearing and repainting first removes the old list from the screen before the fill, which
    // may take a while.
    Picture1->Wissen();
    Picture1->repaint();

    const bool gelukt = MetFoutmelding([&] {
        HoogsteGamesTabel::Vullen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, kop.ronde, kop.volgorde);
        HoogsteGamesVerslag::OpScherm(*Picture1, kop, Wachten);
    });
    // Runs even when the build failed, so the scroll bar matches whatever was drawn.
    ScrollbalkZetten();
    return gelukt;
}

void HoogsteGamesScherm::LijstAfdrukken(const HoogsteGamesKop& kop)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // If the printer dialog is cancelled, the method returns before LijstOpbouw is taken.
    if (!Dialogen::Huidig().PrinterKiezen(printer, windowTitle() + " afdrukken"))
        return;

    LijstOpbouw opbouw;
    if (!opbouw.Genomen()) {
        LijstOpbouw::Geweigerd();
        return;
    }
    BezigPointer bezig(this);
    // HGames holds the list that either form built last; the printout is of this form's own list.
    bool gelukt = true;
    MetFoutmelding([&] {
        HoogsteGamesTabel::Vullen(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, kop.ronde, kop.volgorde);
        PrinterTekenvlak vlak(printer);
        HoogsteGamesVerslag::Afdrukken(vlak, kop, Wachten);
        // Only a failure the printer surface reports sets gelukt to false. An exception is
        // reported by MetFoutmelding and leaves gelukt true, so only one message appears.
        gelukt = vlak.Gelukt();
    });
    if (!gelukt)
        Dialogen::Huidig().Melding("De lijst kon niet worden afgedrukt.", Dialogen::Icoon::Kritiek, "Fout");
}

void HoogsteGamesScherm::resizeEvent(QResizeEvent* event)
{
    KindFormulier::resizeEvent(event);
    Form_Resize();
}

void HoogsteGamesScherm::Form_Resize()
{
    // A window made too small leaves the viewport as it was; the other steps still run.
    const int hoogte = height() - Picture2->y() - SchermTekenvlak::PixelsVanPunten(RuimteOnder);
    if (hoogte >= 0)
        Picture2->resize(Picture2->width(), hoogte);
    ScrollbalkZetten();
}

void HoogsteGamesScherm::ScrollbalkZetten()
{
    // Keeps the bar against the viewport's right edge and as tall as the viewport.
    VScroll1->setGeometry(Picture2->width() - VScroll1->width(), VScroll1->y(), VScroll1->width(), Picture2->height());
    Lijstvenster::PasAan(*VScroll1, *Picture1, *Picture2);
}
