#pragma once

#include "platform/Getallen.h"
#include "platform/Tekenvlak.h"

namespace Standen {

// What both printed standings (the cumulative list and the list per round) draw with: positions in
// twips from a margin of 400, a page that ends at 16000.
class AfdrukBasis {
protected:
    static constexpr double Marge = 400;
    static constexpr double PaginaGrens = 16000;

    explicit AfdrukBasis(Tekenvlak& vlak) : v_(vlak) {}

    void Lettertype(double grootte, bool vet = false, bool onderstreept = false)
    {
        v_.ZetLettergrootte(grootte);
        v_.ZetVet(vet);
        v_.ZetOnderstreept(onderstreept);
    }
    void Links(double y, double x, const QString& tekst)
    {
        v_.ZetY(y);
        v_.ZetX(x);
        v_.Schrijf(tekst);
    }
    void RechtsTekst(double y, double rand, const QString& tekst) { Links(y, rand - v_.TekstBreedte(tekst), tekst); }
    template <typename T>
    void RechtsGetal(double y, double rand, T waarde)
    {
        Links(y, rand - v_.TekstBreedte(Tekenvlak::Cijfers(waarde)), Tekenvlak::Getalvorm(waarde));
    }
    double RegelBoven() const { return Getallen::AfrondenNaarInt(v_.Y()); }
    // True when lines of the given height would pass the page's end: a new page was begun.
    bool RuimteTest(double hoogte)
    {
        if (Getallen::AfrondenNaarInt(v_.Y() + hoogte) <= PaginaGrens)
            return false;
        v_.NieuwePagina();
        v_.ZetY(Marge);
        return true;
    }
    // The same for one line of the font already set.
    bool PaginaTest() { return RuimteTest(v_.TekstHoogte()); }
    // The height of a line in the given size; the font set stays as it is.
    double RegelHoogte(double grootte, bool vet = false)
    {
        const Letter huidig = v_.HuidigeLetter();
        Lettertype(grootte, vet);
        const double hoogte = v_.TekstHoogte();
        v_.ZetLetter(huidig);
        return hoogte;
    }
    // A list heading, its 10-point sub-header and its 12-point bold column heads, is kept on one
    // page with what follows it (its first row): a new page first when they do not fit.
    bool KopTest(double daarna) { return RuimteTest(RegelHoogte(10) + RegelHoogte(12, true) + daarna); }
    // The footer's empty line and its text stay on the page together.
    void Voettekst(const QString& tekst)
    {
        if (tekst.isEmpty())
            return;
        Lettertype(12);
        RuimteTest(2 * v_.TekstHoogte());
        v_.Schrijf(QString());
        Links(v_.Y(), Marge, tekst);
    }

    Tekenvlak& v_;
};

}  // namespace Standen
