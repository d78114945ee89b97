/*
 * Shows a report on a widget. Each drawing step is kept together with its pixel box, and
 * paintEvent redraws only the steps whose box meets the exposed area. Positions in points are
 * scaled by 4/3 to pixels, and fonts are sized so that text measures the same at any screen dpi.
 * The widget's height follows the report's height, and ZetBreedte sets its width. The Lijstvenster
 * functions turn the surface's height into a scroll bar's range and move the surface by the bar's
 * value.
 */
#include "platform/SchermTekenvlak.h"

#include "platform/Getallen.h"
#include "platform/Plaatsen.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

SchermTekenvlak::SchermTekenvlak(QWidget* parent)
    : QWidget(parent)
{
    WitteAchtergrond(this);
}

int SchermTekenvlak::PixelsVanPunten(double punten)
{
    // Rounds to whole pixels with Getallen::AfrondenNaarInt; for example, 30 points give 40
    // pixels.
    return Getallen::AfrondenNaarInt(punten * PixelsPerPunt);
}

void SchermTekenvlak::ZetBreedte(double punten)
{
    m_breedte = punten;
    resize(PixelsVanPunten(punten), height());
}

void SchermTekenvlak::HoogteGewijzigd()
{
    resize(width(), PixelsVanPunten(Hoogte()));
}

QFont SchermTekenvlak::SchermFont(const Letter& letter) const
{
    // Point sizes are pinned to the same 4/3 pixel per point as the positions, whatever the
    // screen's own dots per inch.
    QFont font = AlsQFont(letter);
    // Example: a 9-point letter needs 12 pixels. At 96 dpi that is 9 * 4/3 * 72 / 96 = 9 points;
    // at 120 dpi it is 7.2 points, which is still 12 pixels.
    font.setPointSizeF(letter.grootte * PixelsPerPunt * 72.0 / logicalDpiY());
    return font;
}

double SchermTekenvlak::MeetBreedte(const QString& tekst, const Letter& letter) const
{
    // Measures in pixels with the pinned font and divides back to points, so layout and drawing
    // agree.
    return QFontMetricsF(SchermFont(letter), this).horizontalAdvance(tekst) / PixelsPerPunt;
}

double SchermTekenvlak::MeetHoogte(const Letter& letter) const
{
    return QFontMetricsF(SchermFont(letter), this).height() / PixelsPerPunt;
}

void SchermTekenvlak::Teken(const Tekenhandeling& handeling)
{
    using S = Tekenhandeling::Soort;
    switch (handeling.soort) {
    case S::Wissen:
        // Steps and boxes are cleared together, because paintEvent pairs them by index.
        m_handelingen.clear();
        m_vakken.clear();
        update();
        return;
    case S::NieuwePagina:
    case S::EindeDocument:
        return;
    case S::Tekst:
    case S::Lijn:
    case S::Kader:
        m_handelingen.push_back(handeling);
        // The box is computed once here rather than on every repaint.
        m_vakken.push_back(Vak(handeling));
        update();
        return;
    }
}

QRectF SchermTekenvlak::Vak(const Tekenhandeling& h) const
{
    QRectF vak;
    if (h.soort == Tekenhandeling::Soort::Tekst)
        vak = QRectF(h.x1, h.y1, MeetBreedte(h.tekst, h.letter), MeetHoogte(h.letter));
    else
        vak = QRectF(QPointF(h.x1, h.y1), QPointF(h.x2, h.y2)).normalized();
    // The box is widened on every side by the unscaled pen width, so the edge of a thick line or
    // frame still counts as reaching the exposed area.
    return QRectF(vak.topLeft() * PixelsPerPunt, vak.size() * PixelsPerPunt).adjusted(-h.pen, -h.pen, h.pen, h.pen);
}

void SchermTekenvlak::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Long lists are repainted while they scroll; only what reaches the exposed part is drawn.
    const QRectF zichtbaar = QRectF(event->rect()).adjusted(-4, -4, 4, 4);
    for (std::size_t i = 0; i < m_handelingen.size(); ++i) {
        if (m_vakken[i].intersects(zichtbaar))
            TekenMet(painter, m_handelingen[i], PixelsPerPunt, SchermFont(m_handelingen[i].letter));
    }
}

void SchermTekenvlak::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a left button released inside the widget counts, so pressing and dragging off it gives
    // no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Geklikt();
}

namespace Lijstvenster {

Bereik BerekenBereik(double vlakHoogte, double vensterHoogte)
{
    constexpr int Grens = 32767;
    // Takes the difference in single precision before the range is derived from it.
    const float verschil = static_cast<float>(vlakHoogte - vensterHoogte);
    // Written as !(verschil > 0) so that NaN also gives a zero maximum with the steps left unset.
    if (!(verschil > 0))
        return {};
    Bereik bereik;
    // Example: a surface of 500 points in a viewport of 300 gives maximum 210, large step 42 and
    // small step 21. Any difference beyond 32757 points stops at 32767.
    bereik.maximum = Getallen::AfrondenNaarInt(std::min(verschil + 10.0f, float(Grens)));
    bereik.grotePas = Getallen::AfrondenNaarInt(bereik.maximum * 0.2);
    bereik.kleinePas = Getallen::AfrondenNaarInt(bereik.maximum * 0.1);
    bereik.passenGezet = true;
    return bereik;
}

void PasAan(QScrollBar& balk, const SchermTekenvlak& vlak, const QWidget& venster)
{
    const Bereik bereik = BerekenBereik(vlak.Hoogte(), SchermTekenvlak::PuntenVanPixels(venster.height()));
    balk.setMinimum(0);
    balk.setMaximum(bereik.maximum);
    if (bereik.passenGezet) {
        balk.setPageStep(bereik.grotePas);
        balk.setSingleStep(bereik.kleinePas);
    }
}

void Koppel(QScrollBar& balk, SchermTekenvlak& vlak)
{
    QObject::connect(&balk, &QScrollBar::valueChanged, &vlak, [&vlak](int waarde) {
        // The bar counts points; a value of 30 puts the surface's top at -40 pixels.
        vlak.move(vlak.x(), -SchermTekenvlak::PixelsVanPunten(waarde));
    });
}

}  // namespace Lijstvenster
