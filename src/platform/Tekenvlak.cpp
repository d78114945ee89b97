/*
 * Builds drawing steps and holds the drawing code shared by the surfaces. The Tekenvlak methods
 * keep a current position, letter and pen, turn each call into a Tekenhandeling passed to the
 * surface's Teken, and move the position as the call implies. TekenMet draws one step with a
 * QPainter at any scale, so printer and screen paint alike. operator<< writes steps out for test
 * output, and Passend cuts a text to a width by the surface's own measure.
 */
#include "platform/Tekenvlak.h"

#include "platform/Getallen.h"
#include "platform/PassendeTekst.h"

#include <QLocale>
#include <QPainter>
#include <ostream>

Tekenhandeling Tekenhandeling::Tekst(double x, double y, const QString& tekst, const Letter& letter)
{
    Tekenhandeling h;
    h.soort = Soort::Tekst;
    h.x1 = x;
    h.y1 = y;
    h.tekst = tekst;
    h.letter = letter;
    return h;
}

Tekenhandeling Tekenhandeling::Lijn(double x1, double y1, double x2, double y2, int pen)
{
    Tekenhandeling h;
    h.soort = Soort::Lijn;
    h.x1 = x1;
    h.y1 = y1;
    h.x2 = x2;
    h.y2 = y2;
    h.pen = pen;
    return h;
}

Tekenhandeling Tekenhandeling::Kader(double x1, double y1, double x2, double y2, int pen,
                                     std::optional<QColor> vulling)
{
    // A frame is built as a line so it takes the same corners and pen, then gets its kind and
    // optional fill.
    Tekenhandeling h = Lijn(x1, y1, x2, y2, pen);
    h.soort = Soort::Kader;
    h.vulling = vulling;
    return h;
}

Tekenhandeling Tekenhandeling::Van(Soort soort)
{
    Tekenhandeling h;
    h.soort = soort;
    return h;
}

std::ostream& operator<<(std::ostream& uit, const Tekenhandeling& h)
{
    using S = Tekenhandeling::Soort;
    switch (h.soort) {
    case S::Tekst:
        // Writes a text step with its position, quoted text, face and size, adding vet or
        // onderstreept only when set.
        return uit << "Tekst(" << h.x1 << ", " << h.y1 << ", \"" << h.tekst.toStdString() << "\", "
                   << h.letter.naam.toStdString() << ' ' << h.letter.grootte << (h.letter.vet ? " vet" : "")
                   << (h.letter.onderstreept ? " onderstreept" : "") << ')';
    case S::Lijn:
    case S::Kader:
        uit << (h.soort == S::Lijn ? "Lijn(" : "Kader(") << h.x1 << ", " << h.y1 << ", " << h.x2 << ", " << h.y2
            << ", pen " << h.pen;
        if (h.vulling)
            uit << ", vulling " << h.vulling->name().toStdString();
        return uit << ')';
    case S::NieuwePagina:
        return uit << "NieuwePagina";
    case S::EindeDocument:
        return uit << "EindeDocument";
    case S::Wissen:
        return uit << "Wissen";
    }
    // Reached only by a value outside the listed kinds.
    return uit;
}

void Tekenvlak::ZetLiggend(bool liggend)
{
    // Both hooks run after the value is stored, so a surface reading Liggend() or Hoogte() inside
    // them sees the new value.
    m_liggend = liggend;
    RichtingGewijzigd();
}

void Tekenvlak::ZetHoogte(double hoogte)
{
    m_hoogte = hoogte;
    HoogteGewijzigd();
}

void Tekenvlak::Schrijf(const QString& tekst)
{
    // An empty text draws nothing but still moves to the start of the next line, as a blank line.
    // For example, at y 0 with a line height of 250, the next Schrijf writes at y 250.
    if (!tekst.isEmpty())
        Teken(Tekenhandeling::Tekst(m_x, m_y, tekst, m_letter));
    m_x = 0;
    m_y += TekstHoogte();
}

void Tekenvlak::Lijn(double x1, double y1, double x2, double y2)
{
    Teken(Tekenhandeling::Lijn(x1, y1, x2, y2, m_pen));
    // The position moves to the end point, where a following step can continue.
    m_x = x2;
    m_y = y2;
}

void Tekenvlak::Kader(double x1, double y1, double x2, double y2)
{
    Teken(Tekenhandeling::Kader(x1, y1, x2, y2, m_pen, m_vullen ? std::optional(m_vulKleur) : std::nullopt));
    m_x = x2;
    m_y = y2;
}

void Tekenvlak::NieuwePagina()
{
    Teken(Tekenhandeling::Van(Tekenhandeling::Soort::NieuwePagina));
    // A page break, the end of a document and a clear each return the position to the top-left
    // corner.
    m_x = m_y = 0;
}

void Tekenvlak::EindeDocument()
{
    Teken(Tekenhandeling::Van(Tekenhandeling::Soort::EindeDocument));
    m_x = m_y = 0;
}

void Tekenvlak::Wissen()
{
    Teken(Tekenhandeling::Van(Tekenhandeling::Soort::Wissen));
    m_x = m_y = 0;
}

QString Tekenvlak::Cijfers(float waarde)
{
    // Comparing with zero turns -0 into 0, so negative zero prints without a minus sign.
    return Getallen::SingleTekst(waarde == 0 ? 0.0f : waarde);
}

QString Tekenvlak::Cijfers(double waarde)
{
    QLocale taal;
    taal.setNumberOptions(QLocale::OmitGroupSeparator);
    // Uses the current locale's decimal sign without group separators and at most 15 significant
    // digits; 1234.5 gives 1234,5 in a Dutch locale.
    return taal.toString(waarde == 0 ? 0.0 : waarde, 'g', 15);
}

QFont Tekenvlak::AlsQFont(const Letter& letter)
{
    QFont font;
    QStringList families{letter.naam};
    // Arial and Liberation Sans follow the named face as fallbacks, and neither is added twice
    // when it is the named face.
    for (const QString& terugval : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")})
        if (letter.naam.compare(terugval, Qt::CaseInsensitive) != 0)
            families << terugval;
    font.setFamilies(families);
    font.setPointSizeF(letter.grootte);
    font.setBold(letter.vet);
    font.setUnderline(letter.onderstreept);
    // The old surfaces measured and drew without kerning; with it a text would come out narrower.
    font.setKerning(false);
    return font;
}

void Tekenvlak::TekenMet(QPainter& painter, const Tekenhandeling& h, double schaal, const QFont& font)
{
    using S = Tekenhandeling::Soort;
    switch (h.soort) {
    case S::Tekst: {
        painter.setFont(font);
        painter.setPen(Qt::black);
        // A text step's y is its top edge, so the baseline goes one ascent lower, measured on the
        // painter's own device.
        const QFontMetricsF maat(font, painter.device());
        painter.drawText(QPointF(h.x1 * schaal, h.y1 * schaal + maat.ascent()), h.tekst);
        break;
    }
    case S::Lijn:
    case S::Kader: {
        // The pen width is used as given, not scaled by schaal; square caps and mitred joins keep
        // line ends and frame corners square.
        painter.setPen(QPen(Qt::black, h.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QPointF van(h.x1 * schaal, h.y1 * schaal);
        const QPointF naar(h.x2 * schaal, h.y2 * schaal);
        if (h.soort == S::Lijn) {
            painter.drawLine(van, naar);
        } else {
            painter.setBrush(h.vulling ? QBrush(*h.vulling) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(van, naar).normalized());
            // Leaves the painter without a brush for whatever draws with it next.
            painter.setBrush(Qt::NoBrush);
        }
        break;
    }
    case S::NieuwePagina:
    case S::EindeDocument:
    case S::Wissen:
        break;
    }
}

QString Tekenvlak::Passend(const QString& tekst, double ruimte) const
{
    // Each trial start is measured with this surface's TekstBreedte, so the cut matches what the
    // surface will draw.
    return PassendeTekst::Begin(tekst, ruimte, [this](const QString& begin) { return TekstBreedte(begin); });
}
