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
    // True when a line of the font already set would pass the page's end: a new page was begun.
    bool PaginaTest()
    {
        if (Getallen::AfrondenNaarInt(v_.Y() + v_.TekstHoogte()) <= PaginaGrens)
            return false;
        v_.NieuwePagina();
        v_.ZetY(Marge);
        return true;
    }

    Tekenvlak& v_;
};

}  // namespace Standen
