#include "standings/StandenVenster.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "standings/Standen.h"

#include <QComboBox>
#include <QTimer>

void StandenVenster::showEvent(QShowEvent* event)
{
    KindFormulier::showEvent(event);
    // The window is on screen before its round list is read.
    if (!geladen_) {
        geladen_ = true;
        repaint();
        Form_Load();
    }
}

void StandenVenster::Form_Load()
{
    BezigPointer bezig(this);
    MetFoutmelding([this] {
        cmbSpeelrondes->clear();
        cmbSpeelrondes->addItems(Standen::SpeelrondeRegels(Mod1::WerkLeagueNummer, Mod1::WerkSeizoen));
        cmbSpeelrondes->setCurrentIndex(-1);
    });
}

std::optional<int> StandenVenster::GekozenRonde() const
{
    return Standen::RondeVanRegel(cmbSpeelrondes->currentText());
}

void StandenVenster::OpbouwOnthouden(int vulling, int ronde, const Standen::Invoer& invoer)
{
    opbouw_ = Opbouw{vulling, ronde, invoer};
}

void StandenVenster::OpbouwVergeten()
{
    opbouw_.reset();
}

int StandenVenster::EigenVulling() const
{
    return opbouw_ ? opbouw_->vulling : 0;
}

bool StandenVenster::EigenOpbouwActueel() const
{
    return opbouw_ && opbouw_->vulling == Standen::LaatsteVulling() && opbouw_->ronde == GekozenRonde();
}

bool StandenVenster::ActueelLezen(const std::function<bool()>& bouwen, const std::function<void()>& lezen)
{
    // A build may yield to the event loop, in which the lanes' poller may store a result file:
    // what a build would read is compared again after every build. A program that keeps changing
    // the results would keep the output building without end: it gives up after a few builds.
    for (int gewijzigd = 0;;) {
        if (!EigenOpbouwActueel() && !bouwen())
            return false;
        bool actueel = false;
        const bool gelezen = MetFoutmelding([&] {
            Transactie eenMoment(DE1::Hoofd());
            actueel = opbouw_ && OpbouwInvoer(opbouw_->ronde) == opbouw_->invoer;
            if (actueel && lezen)
                lezen();
            eenMoment.Bevestigen();
        });
        if (!gelezen)
            return false;
        if (actueel)
            return true;
        OpbouwVergeten();
        if (++gewijzigd > MaxOpnieuwOpbouwen) {
            Dialogen::Huidig().Melding(
                "De uitslagen worden op dit moment door een ander programma gewijzigd. Probeer het straks opnieuw.",
                Dialogen::Icoon::Waarschuwing, "Fout");
            return false;
        }
    }
}

void StandenVenster::Form_QueryUnload(bool& cancel)
{
    // A running build or output works for this window: the window closes when it is done.
    if (bezig_) {
        sluitenGevraagd_ = true;
        cancel = true;
    }
}

StandenVenster::Bezig::Bezig(StandenVenster& venster) : venster_(venster), buiten_(!venster.bezig_)
{
    venster_.bezig_ = true;
}

StandenVenster::Bezig::~Bezig()
{
    if (!buiten_)
        return;
    venster_.bezig_ = false;
    if (venster_.sluitenGevraagd_) {
        StandenVenster* v = &venster_;
        QTimer::singleShot(0, v, [v] { v->parentWidget() ? v->parentWidget()->close() : v->close(); });
    }
}
