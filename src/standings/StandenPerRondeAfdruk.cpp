#include "standings/StandenPerRonde.h"

#include "platform/Getallen.h"
#include "platform/Tekenvlak.h"

#include <span>
#include <type_traits>

namespace StandenPerRonde {

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;

constexpr double Marge = 400;
constexpr double Paginagrens = 16000;

class Afdruk {
public:
    explicit Afdruk(Tekenvlak& vlak) : v_(vlak) {}

    void Titelblok(const Rapport& r);
    template <typename Stand>
    void Blok(const QList<Stand>& lijst, const QString& titel);
    void TweeLegeRegels();
    void Voettekst(const QString& tekst);
    void Einde() { v_.EindeDocument(); }

private:
    void Letter(double grootte, bool vet = false)
    {
        v_.ZetLettergrootte(grootte);
        v_.ZetVet(vet);
    }
    void Regel(const QString& tekst)
    {
        v_.ZetX(Marge);
        v_.Schrijf(tekst);
    }
    // True when a line of the current font would pass the page limit: a new page is begun.
    bool Paginatest()
    {
        if (Getallen::AfrondenNaarInt(v_.Y() + v_.TekstHoogte()) <= Paginagrens)
            return false;
        v_.NieuwePagina();
        v_.ZetY(Marge);
        return true;
    }
    void Op(double y, double x, const QString& tekst)
    {
        v_.ZetY(y);
        v_.ZetX(x);
        v_.Schrijf(tekst);
    }
    void RechtsTekst(double y, double rand, const QString& tekst) { Op(y, rand - v_.TekstBreedte(tekst), tekst); }
    template <typename T>
    void RechtsGetal(double y, double rand, T waarde)
    {
        Op(y, rand - v_.TekstBreedte(Tekenvlak::Cijfers(waarde)), Tekenvlak::Getalvorm(waarde));
    }
    void BlokKop(const QString& titel, bool spelers);

    Tekenvlak& v_;
};

void Afdruk::Titelblok(const Rapport& r)
{
    v_.ZetY(Marge);
    Letter(14);
    Regel(r.organisatie + ". Seizoen " + QString::number(r.seizoen) + ". Datum " + r.datum.toString("dd-MM-yyyy"));
    Regel("League " + QString::number(r.leagueNummer) + ' ' + r.leagueNaam);
    Letter(10);
    Regel("Bijgewerkt t/m speelronde " + QString::number(r.ronde) + ". Spelers met minimaal "
          + QString::number(r.minimumAantalGames) + " game(s).");
    v_.Schrijf(QString());
    if (!r.koptekst.isEmpty()) {
        Letter(12);
        Regel(r.koptekst);
        v_.Schrijf(QString());
    }
}

void Afdruk::BlokKop(const QString& titel, bool spelers)
{
    Letter(10);
    v_.ZetX(4300);
    v_.ZetOnderstreept(true);
    v_.Schrijf("  uitslag vorige speelronde  ");
    v_.ZetOnderstreept(false);
    Letter(12, true);
    const double kop = v_.Y();
    Op(kop, Marge, titel);
    const std::pair<double, const char*> koppen[] = {{4150, "Rnd"},  {4900, "Serie"}, {5700, "Gms"},
                                                     {6500, "Pnt"},  {7150, "Pinfall"}, {8100, "Gms"},
                                                     {8900, "Pnt"},  {9600, "Hcp"},   {10400, "Gem"}};
    for (const auto& [x, tekst] : std::span(koppen).first(spelers ? 9 : 7))
        Op(kop, x, tekst);
    Letter(10);
}

template <typename Stand>
void Afdruk::Blok(const QList<Stand>& lijst, const QString& titel)
{
    constexpr bool spelers = std::is_same_v<Stand, SpelerStand>;
    BlokKop(titel, spelers);
    int plaats = 0;
    for (const Stand& r : lijst) {
        if (Paginatest())
            BlokKop(titel, spelers);
        const double y = Getallen::AfrondenNaarInt(v_.Y());
        RechtsGetal(y, 770, ++plaats);
        QString nummer;
        if constexpr (spelers)
            nummer = Standen::Cijfers(r.spelerNummer, 5);
        else
            nummer = Standen::Cijfers(r.teamNummer, 5);
        RechtsTekst(y, 1800, nummer);
        Op(y, 2500 - v_.TekstBreedte(nummer), r.naam);
        RechtsGetal(y, 4500, r.speelronde);
        RechtsGetal(y, 5350, r.pinfall);
        RechtsGetal(y, 6100, r.aantalGames);
        RechtsGetal(y, 6750, r.punten);
        RechtsGetal(y, 7750, r.pinfallTotaal);
        RechtsGetal(y, 8500, r.aantalGamesTotaal);
        RechtsGetal(y, 9150, r.puntenTotaal);
        if constexpr (spelers) {
            RechtsGetal(y, 9900, r.handicap);
            RechtsTekst(y, 11000, Getallen::TweeDecimalen(r.gemiddeld));
        }
    }
}

void Afdruk::TweeLegeRegels()
{
    Letter(10);
    v_.Schrijf(QString());
    v_.Schrijf(QString());
    Paginatest();
}

void Afdruk::Voettekst(const QString& tekst)
{
    if (tekst.isEmpty())
        return;
    Letter(12);
    Paginatest();
    v_.Schrijf(QString());
    Regel(tekst);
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
