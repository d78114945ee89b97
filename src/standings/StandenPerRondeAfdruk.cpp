/*
 * Prints one round's standings on a Tekenvlak. Afdrukken drives a local Afdruk object through the
 * title block, the men's, women's and teams' blocks with two empty lines between them, the footer
 * and the end of the document. Afdruk takes its margin, fonts and page tests from AfdrukBasis.
 * Each block keeps its heading with its first row and repeats the heading after every page break.
 * Player and team blocks share one template, and only players get the handicap and average
 * columns.
 */
#include "standings/StandenPerRonde.h"

#include "standings/StandenAfdrukBasis.h"

#include <span>
#include <type_traits>

namespace StandenPerRonde {

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;

class Afdruk : private Standen::AfdrukBasis {
public:
    explicit Afdruk(Tekenvlak& vlak) : AfdrukBasis(vlak) {}

    void Titelblok(const Rapport& r);
    template <typename Stand>
    void Blok(const QList<Stand>& lijst, const QString& titel);
    void TweeLegeRegels();
    using AfdrukBasis::Voettekst;
    void Einde() { v_.EindeDocument(); }

private:
    // Writes at the current Y; since Schrijf moves on to the next line, consecutive calls stack
    // down the page.
    void Regel(const QString& tekst)
    {
        v_.ZetX(Marge);
        v_.Schrijf(tekst);
    }
    void BlokKop(const QString& titel, bool spelers);
};

void Afdruk::Titelblok(const Rapport& r)
{
    // The title starts at the top margin whatever Y the surface had before.
    v_.ZetY(Marge);
    Lettertype(14);
    Regel(r.organisatie + ". Seizoen " + QString::number(r.seizoen) + ". Datum " + r.datum.toString("dd-MM-yyyy"));
    Regel("League " + QString::number(r.leagueNummer) + ' ' + r.leagueNaam);
    Lettertype(10);
    Regel("Bijgewerkt t/m speelronde " + QString::number(r.ronde) + ". Spelers met minimaal "
          + QString::number(r.minimumAantalGames) + " game(s).");
    v_.Schrijf(QString());
    if (!r.koptekst.isEmpty()) {
        Lettertype(12);
        Regel(r.koptekst);
        v_.Schrijf(QString());
    }
}

// The caption over the previous-round columns takes its own 10-point line; the bold title and
// column heads then share one Y, read once into kop.
void Afdruk::BlokKop(const QString& titel, bool spelers)
{
    Lettertype(10);
    v_.ZetX(4300);
    v_.ZetOnderstreept(true);
    v_.Schrijf("  uitslag vorige speelronde  ");
    v_.ZetOnderstreept(false);
    Lettertype(12, true);
    const double kop = v_.Y();
    Links(kop, Marge, titel);
    const std::pair<double, const char*> koppen[] = {{4150, "Rnd"},  {4900, "Serie"}, {5700, "Gms"},
                                                     {6500, "Pnt"},  {7150, "Pinfall"}, {8100, "Gms"},
                                                     {8900, "Pnt"},  {9600, "Hcp"},   {10400, "Gem"}};
    // Players get all nine heads; teams stop after the first seven, before Hcp and Gem, matching
    // team rows, which print neither.
    for (const auto& [x, tekst] : std::span(koppen).first(spelers ? 9 : 7))
        Links(kop, x, tekst);
    // Back to 10 points, so the rows and the line height that PaginaTest measures use the row
    // font.
    Lettertype(10);
}

template <typename Stand>
void Afdruk::Blok(const QList<Stand>& lijst, const QString& titel)
{
    constexpr bool spelers = std::is_same_v<Stand, SpelerStand>;
    // The heading is kept with one 10-point row; an empty list only needs room for the heading
    // itself.
    KopTest(lijst.isEmpty() ? 0 : RegelHoogte(10));
    BlokKop(titel, spelers);
    int plaats = 0;
    for (const Stand& r : lijst) {
        // A page break inside the list repeats the heading at the top of the new page before the
        // row.
        if (PaginaTest())
            BlokKop(titel, spelers);
        const double y = RegelBoven();
        // Numbers are placed by their right edge: place 12, for instance, is written so that its
        // last digit ends at x 770.
        RechtsGetal(y, 770, ++plaats);
        QString nummer;
        if constexpr (spelers)
            nummer = Standen::Cijfers(r.spelerNummer, 5);
        else
            nummer = Standen::Cijfers(r.teamNummer, 5);
        RechtsTekst(y, 1800, nummer);
        // The number ends at 1800 and the name starts at 2500 minus the number's width, so the
        // name begins 700 twips to the right of where the number begins.
        Links(y, 2500 - v_.TekstBreedte(nummer), r.naam);
        RechtsGetal(y, 4500, r.speelronde);
        RechtsGetal(y, 5350, r.pinfall);
        RechtsGetal(y, 6100, r.aantalGames);
        RechtsGetal(y, 6750, r.punten);
        RechtsGetal(y, 7750, r.pinfallTotaal);
        RechtsGetal(y, 8500, r.aantalGamesTotaal);
        RechtsGetal(y, 9150, r.puntenTotaal);
        if constexpr (spelers) {
            // An empty handicap leaves the Hcp column blank.
            if (r.handicap)
                RechtsGetal(y, 9900, *r.handicap);
            RechtsTekst(y, 11000, Standen::GemiddeldTekst(r));
        }
    }
}

void Afdruk::TweeLegeRegels()
{
    Lettertype(10);
    v_.Schrijf(QString());
    v_.Schrijf(QString());
}

}  // namespace

void Afdrukken(Tekenvlak& vlak, const Rapport& rapport)
{
    Afdruk a(vlak);
    a.Titelblok(rapport);
    a.Blok(rapport.lijsten.heren, "Stand Heren");
    a.TweeLegeRegels();
    a.Blok(rapport.lijsten.dames, "Stand Dames");
    a.TweeLegeRegels();
    a.Blok(rapport.lijsten.teams, "Stand Teams");
    a.Voettekst(rapport.voettekst);
    a.Einde();
}

}  // namespace StandenPerRonde
