#pragma once

#include "platform/Twips.h"

#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>

// Names a control and places it by its position and size in twips within its parent.
template <typename T>
T* Plaats(T* control, const QString& naam, int links, int boven, int breedte, int hoogte)
{
    control->setObjectName(naam);
    control->setGeometry(Twips::NaarPixels(links), Twips::NaarPixels(boven), Twips::NaarPixels(breedte),
                         Twips::NaarPixels(hoogte));
    return control;
}

// The window's place within an area of the given size: no larger than the area, and moved up
// and to the left as far as needed to lie wholly inside it.
inline QRect BinnenGebied(const QRect& venster, const QSize& gebied)
{
    const QSize maat = venster.size().boundedTo(gebied);
    const int links = std::clamp(venster.x(), 0, gebied.width() - maat.width());
    const int boven = std::clamp(venster.y(), 0, gebied.height() - maat.height());
    return QRect(QPoint(links, boven), maat);
}

// A control that fills its background white, as the report areas and the schedule's status frame.
inline void WitteAchtergrond(QWidget* control)
{
    QPalette kleuren = control->palette();
    kleuren.setColor(QPalette::Window, Qt::white);
    control->setPalette(kleuren);
    control->setAutoFillBackground(true);
}
