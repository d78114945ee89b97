/*
 * Draws on a QPrinter in twips by scaling them to printer dots. Page breaks are held as a count
 * and the painter is begun lazily, so the job starts and pages turn only when something is drawn.
 * A failure to begin the job or turn a page is latched and stops all further drawing.
 */
#include "platform/PrinterTekenvlak.h"

#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPrinter>

PrinterTekenvlak::PrinterTekenvlak(QPrinter& printer)
    : m_printer(printer)
{
    // ZetLiggend calls RichtingGewijzigd, which sets the same orientation back on the printer.
    if (printer.pageLayout().orientation() == QPageLayout::Landscape)
        ZetLiggend(true);
}

PrinterTekenvlak::~PrinterTekenvlak()
{
    // Ends a job that the report left open, which sends it.
    if (m_painter.isActive())
        m_painter.end();
}

bool PrinterTekenvlak::Gelukt() const
{
    return !m_mislukt && m_printer.printerState() != QPrinter::Error;
}

double PrinterTekenvlak::DotsPerTwip() const
{
    // Divides the printer's dots per inch by the twips per inch. For example, 600 dpi at 1440
    // twips to the inch gives about 0.417 dots per twip.
    return m_printer.resolution() / double(Twips::PerInch);
}

double PrinterTekenvlak::MeetBreedte(const QString& tekst, const Letter& letter) const
{
    return QFontMetricsF(AlsQFont(letter), &m_printer).horizontalAdvance(tekst) / DotsPerTwip();
}

double PrinterTekenvlak::MeetHoogte(const Letter& letter) const
{
    return QFontMetricsF(AlsQFont(letter), &m_printer).height() / DotsPerTwip();
}

bool PrinterTekenvlak::PaginaKlaar()
{
    if (m_mislukt)
        return false;
    if (!m_painter.isActive() && !m_painter.begin(&m_printer)) {
        m_mislukt = true;
        return false;
    }
    // Turns the pages that breaks asked for, only now that something goes on the new page.
    for (; m_wachtendePaginas > 0; --m_wachtendePaginas) {
        if (!m_printer.newPage()) {
            m_mislukt = true;
            return false;
        }
    }
    return true;
}

void PrinterTekenvlak::Teken(const Tekenhandeling& handeling)
{
    using S = Tekenhandeling::Soort;
    switch (handeling.soort) {
    case S::NieuwePagina:
        ++m_wachtendePaginas;
        return;
    case S::EindeDocument:
        // Breaks right before the end are dropped, so no empty last page is printed.
        m_wachtendePaginas = 0;
        if (m_painter.isActive())
            m_painter.end();
        return;
    case S::Wissen:
        return;
    case S::Tekst:
    case S::Lijn:
    case S::Kader:
        if (PaginaKlaar())
            TekenMet(m_painter, handeling, DotsPerTwip(), AlsQFont(handeling.letter));
        return;
    }
}

void PrinterTekenvlak::RichtingGewijzigd()
{
    // While a job runs the new orientation takes effect from the next page.
    m_printer.setPageOrientation(Liggend() ? QPageLayout::Landscape : QPageLayout::Portrait);
}
