#include "standings/StandenVenster.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "platform/BezigPointer.h"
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
