/*
 * Draws the program's pictures at run time with QPainter. Logo fills a pixmap of the asked size
 * with LogoBlauw, puts three small white dots in its upper part and the word "Torl" centred in its
 * lower half. ProgrammaIcoon gathers seven square IcoonBeeld pictures, 16 to 256 pixels, into one
 * QIcon, so each window and task bar can take the size it needs.
 */
#include "shell/Logo.h"

#include <QPainter>

namespace {

const QColor LogoBlauw(0, 51, 102);

// A white bowling ball with its three finger holes on the logo's blue, for the small sizes of
// title bars and task bars.
QPixmap IcoonBeeld(int maat)
{
    QPixmap beeld(maat, maat);
    // A new QPixmap's content is undefined, so it is cleared first; otherwise the corners left
    // outside the rounded square would show leftover pixels.
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(LogoBlauw);
    schilder.drawRoundedRect(QRectF(0, 0, maat, maat), maat * 0.2, maat * 0.2);
    schilder.setBrush(Qt::white);
    schilder.drawEllipse(QRectF(maat * 0.14, maat * 0.14, maat * 0.72, maat * 0.72));
    schilder.setBrush(LogoBlauw);
    const qreal gat = maat * 0.075;
    // Centres are fractions of the side, scaled by midden * maat. At maat 32 the first hole sits
    // at (12.8, 11.52) with radius 2.4, inside the ball that spans 4.48 to 27.52.
    for (const QPointF midden : {QPointF(0.40, 0.36), QPointF(0.58, 0.34), QPointF(0.50, 0.50)})
        schilder.drawEllipse(midden * maat, gat, gat);
    return beeld;
}

}  // namespace

QPixmap Logo(const QSize& maat)
{
    QPixmap logo(maat);
    logo.fill(LogoBlauw);
    QPainter schilder(&logo);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(Qt::white);
    // Integer sizes: at height 90, d is 15 and each dot has radius 5. The dots step 7 pixels to
    // the right, and the middle one sits 7 pixels lower.
    const int d = maat.height() / 6;
    for (int i = 0; i < 3; ++i)
        schilder.drawEllipse(QPoint(maat.width() / 4 + i * d / 2, maat.height() / 3 + (i % 2) * d / 2), d / 3, d / 3);
    QFont letter("Arial", maat.height() / 4, QFont::Bold);
    schilder.setFont(letter);
    schilder.setPen(Qt::white);
    schilder.drawText(QRect(0, maat.height() / 2, maat.width(), maat.height() / 2), Qt::AlignCenter, "Torl");
    return logo;
}

QIcon ProgrammaIcoon()
{
    QIcon icoon;
    for (const int maat : {16, 24, 32, 48, 64, 128, 256})
        icoon.addPixmap(IcoonBeeld(maat));
    return icoon;
}
