/*
 * Runs the child window's life cycle. It names itself, deletes itself when closed and keeps its
 * open flag true while it exists. It owns the menu copy it is given and asks Form_QueryUnload
 * before it closes.
 */
#include "core/KindFormulier.h"

#include "platform/Twips.h"

#include <QCloseEvent>
#include <QMenuBar>

KindFormulier::KindFormulier(const QString& naam, bool* openVlag, QWidget* parent)
    : QWidget(parent), openVlag_(openVlag)
{
    setObjectName(naam);
    setAttribute(Qt::WA_DeleteOnClose);
    if (openVlag_)
        *openVlag_ = true;
}

KindFormulier::~KindFormulier()
{
    delete menu_;
    if (openVlag_)
        *openVlag_ = false;
}

void KindFormulier::ZetMenu(QMenuBar* menu)
{
    // The form owns the menu bar, so a previous one is deleted before it is replaced.
    delete menu_;
    menu_ = menu;
}

void KindFormulier::VensterGrootte(int breedte, int hoogte)
{
    // Taking off the border twips leaves the client size, which sizeHint then reports.
    grootte_ = QSize(Twips::NaarPixels(breedte - RandBreedte), Twips::NaarPixels(hoogte - RandHoogte));
    resize(grootte_);
}

QSize KindFormulier::sizeHint() const
{
    return grootte_.isValid() ? grootte_ : QWidget::sizeHint();
}

void KindFormulier::Form_QueryUnload(bool&) {}

void KindFormulier::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
