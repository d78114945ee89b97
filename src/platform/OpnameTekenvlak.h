#pragma once

#include "platform/Tekenvlak.h"
#include "platform/Twips.h"

#include <vector>

// A surface that only records, with fixed metrics so that a test can assert exact positions.
// In a font of s points every character is s / 2 points wide and a line is 1.25 s points
// high, whatever the face and weight; eenhedenPerPunt turns that into the report's unit
// (20 for twips: a 10-point character is 100 wide and its line 250 high; 1 for points).
class OpnameTekenvlak : public Tekenvlak {
public:
    explicit OpnameTekenvlak(double eenhedenPerPunt = Twips::PerPunt);

    const std::vector<Tekenhandeling>& Handelingen() const { return m_handelingen; }
    // Only the texts, in the order they were written.
    std::vector<Tekenhandeling> Teksten() const;
    // The pages the printer would print: a page is begun only when something is drawn on it.
    int AantalPaginas() const;

protected:
    double MeetBreedte(const QString& tekst, const Letter& letter) const override;
    double MeetHoogte(const Letter& letter) const override;
    void Teken(const Tekenhandeling& handeling) override;

private:
    double m_eenhedenPerPunt;
    std::vector<Tekenhandeling> m_handelingen;
};
