/*
 * Records each drawing step in a list and answers every measurement from the point size alone, so
 * a test gets exact widths and heights. Teksten and AantalPaginas read the recorded list back.
 */
#include "platform/OpnameTekenvlak.h"

#include <algorithm>

OpnameTekenvlak::OpnameTekenvlak(double eenhedenPerPunt)
    : m_eenhedenPerPunt(eenhedenPerPunt)
{
}

std::vector<Tekenhandeling> OpnameTekenvlak::Teksten() const
{
    std::vector<Tekenhandeling> teksten;
    std::copy_if(m_handelingen.begin(), m_handelingen.end(), std::back_inserter(teksten),
                 [](const Tekenhandeling& h) { return h.soort == Tekenhandeling::Soort::Tekst; });
    return teksten;
}

int OpnameTekenvlak::AantalPaginas() const
{
    using S = Tekenhandeling::Soort;
    int paginas = 0;
    // Counts page breaks since the last drawing. They count only once something is drawn after
    // them, so breaks at the end add no page.
    int wachtend = 0;
    bool begonnen = false;
    for (const Tekenhandeling& h : m_handelingen) {
        switch (h.soort) {
        case S::Tekst:
        case S::Lijn:
        case S::Kader:
            // The first drawing of a document opens its first page.
            if (!begonnen)
                ++paginas;
            begonnen = true;
            paginas += wachtend;
            wachtend = 0;
            break;
        case S::NieuwePagina:
            ++wachtend;
            break;
        case S::EindeDocument:
            // Breaks before the end are dropped, and the next drawing opens a new document's first
            // page. For example, NieuwePagina, Tekst, NieuwePagina, EindeDocument, Tekst gives 3.
            wachtend = 0;
            begonnen = false;
            break;
        case S::Wissen:
            break;
        }
    }
    return paginas;
}

double OpnameTekenvlak::MeetBreedte(const QString& tekst, const Letter& letter) const
{
    // Example: 4 characters at 10 points, with 20 per point, give 4 * 10 / 2 * 20 = 400.
    return tekst.size() * letter.grootte / 2 * m_eenhedenPerPunt;
}

double OpnameTekenvlak::MeetHoogte(const Letter& letter) const
{
    return letter.grootte * 1.25 * m_eenhedenPerPunt;
}

void OpnameTekenvlak::Teken(const Tekenhandeling& handeling)
{
    m_handelingen.push_back(handeling);
}
