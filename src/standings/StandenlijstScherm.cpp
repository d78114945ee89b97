#include "standings/StandenlijstScherm.h"

#include "platform/Getallen.h"

namespace StandenlijstScherm {

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;

const QString SubKop = QStringLiteral("       uitslag vorige speelronde       ");

class Tekenaar {
public:
    Tekenaar(Tekenvlak& vlak, const Standen::Meegeven& meegeven) : v_(vlak), meegeven_(meegeven) {}

    void Titelblok(const Standen::Rapport& r);
    void Banen(const Standen::Ronde& ronde);
    void HoogsteGames(const Standen::Ronde& ronde);
    void Spelers(const QList<SpelerStand>& lijst, const QList<SpelerStand>& onderMinimum, int legeRegels,
                 const QString& titel, const QString& onderTitel, int minimum);
    void Teams(const QList<TeamStand>& teams);
    void Voettekst(const QString& tekst);

private:
    // The surface reaches to the bottom of the line about to be drawn.
    void Hoogtestap() { v_.ZetHoogte(v_.Y() + v_.TekstHoogte()); }
    double RijBoven() const { return Getallen::AfrondenNaarInt(v_.Y()); }
    void LegeRegel()
    {
        Hoogtestap();
        v_.Schrijf(QString());
    }
    void Regel(const QString& tekst)
    {
        Hoogtestap();
        v_.Schrijf(tekst);
    }
    void Links(double boven, double x, const QString& tekst)
    {
        v_.ZetY(boven);
        v_.ZetX(x);
        v_.Schrijf(tekst);
    }
    void RechtsTekst(double boven, double rand, const QString& tekst)
    {
        Links(boven, rand - v_.TekstBreedte(tekst, VensterLetter()), tekst);
    }
    template <typename T>
    void RechtsGetal(double boven, double rand, T waarde)
    {
        v_.ZetY(boven);
        v_.ZetX(rand - v_.TekstBreedte(Tekenvlak::Cijfers(waarde), VensterLetter()));
        v_.SchrijfGetal(waarde);
    }
    void Lettertype(double grootte, bool vet = false, bool onderstreept = false)
    {
        v_.ZetLettergrootte(grootte);
        v_.ZetVet(vet);
        v_.ZetOnderstreept(onderstreept);
    }
    void SpelerRij(const SpelerStand& s, int plaats);
    void Meegeven()
    {
        if (meegeven_)
            meegeven_();
    }

    Tekenvlak& v_;
    const Standen::Meegeven& meegeven_;
};

void Tekenaar::Titelblok(const Standen::Rapport& r)
{
    v_.Wissen();
    v_.ZetHoogte(1);
    Lettertype(14);
    Regel(r.titel);
    Lettertype(10);
    Regel(Standen::RondeRegel(r.ronde, r.datum));
    LegeRegel();
    if (!r.koptekst.isEmpty()) {
        Lettertype(12);
        Regel(r.koptekst);
        LegeRegel();
    }
    LegeRegel();
}

void Tekenaar::Banen(const Standen::Ronde& ronde)
{
    Lettertype(10);
    if (!ronde.heeftSchema)
        return;
    const auto baanTekst = [](const Standen::Baan& baan) {
        return Standen::Cijfers(*baan.team, 4) + "  " + baan.naam;
    };
    // The right-hand column starts after the widest lane text, the odd last lane included.
    int breedte = 0;
    for (const Standen::Baan& baan : ronde.banen) {
        if (!baan.team)
            continue;
        const double w = v_.TekstBreedte(baanTekst(baan), VensterLetter());
        if (w > breedte)
            breedte = Getallen::AfrondenNaarInt(w);
    }
    for (int k = 1; k <= ronde.banen.size() / 2; ++k) {
        const Standen::Baan& links = ronde.banen.at(2 * k - 2);
        const Standen::Baan& rechts = ronde.banen.at(2 * k - 1);
        if (!links.team && !rechts.team)
            continue;
        Hoogtestap();
        const double boven = RijBoven();
        v_.Schrijf(links.team ? baanTekst(links) : QString());
        Links(boven, breedte + 25, "-   " + (rechts.team ? baanTekst(rechts) : QString()));
        if (links.team && links.punten)
            RechtsGetal(boven, 2 * breedte + 100, *links.punten);
        Links(boven, 2 * breedte + 120, "-");
        if (rechts.team) {
            v_.ZetY(boven);
            v_.ZetX(2 * breedte + 150);
            v_.Schrijf(rechts.punten ? Tekenvlak::Getalvorm(*rechts.punten) : QString());
        }
    }
}

void Tekenaar::HoogsteGames(const Standen::Ronde& ronde)
{
    LegeRegel();
    const std::pair<const Standen::HoogsteGame*, QString> regels[] = {
        {&ronde.heren, "Hoogste game heren inclusief handicap:"},
        {&ronde.dames, "Hoogste game dames inclusief handicap:"}};
    for (const auto& [hoogste, tekst] : regels) {
        if (hoogste->game <= 0)
            continue;
        Hoogtestap();
        const double boven = RijBoven();
        v_.Schrijf(tekst);
        Links(boven, 250, Standen::Cijfers(hoogste->spelerNummer, 4) + ' ' + hoogste->naam);
        RechtsGetal(boven, 400, hoogste->game);
    }
}

void Tekenaar::SpelerRij(const SpelerStand& s, int plaats)
{
    Hoogtestap();
    const double boven = RijBoven();
    RechtsGetal(boven, 15, plaats);
    const QString nummer = Standen::Cijfers(s.spelerNummer, 5);
    RechtsTekst(boven, 55, nummer);
    Links(boven, 90 - v_.TekstBreedte(nummer, VensterLetter()), s.naam);
    RechtsGetal(boven, 200, s.speelronde);
    RechtsGetal(boven, 240, s.pinfall);
    RechtsGetal(boven, 270, s.aantalGames);
    RechtsGetal(boven, 300, s.punten);
    RechtsGetal(boven, 350, s.pinfallTotaal);
    RechtsGetal(boven, 385, s.aantalGamesTotaal);
    RechtsGetal(boven, 420, s.puntenTotaal);
    RechtsGetal(boven, 450, s.handicap);
    RechtsTekst(boven, 495, Getallen::TweeDecimalen(s.gemiddeld));
    RechtsTekst(boven, 535, Getallen::TweeDecimalen(s.gemiddeld + s.handicap));
}

void Tekenaar::Spelers(const QList<SpelerStand>& lijst, const QList<SpelerStand>& onderMinimum, int legeRegels,
                       const QString& titel, const QString& onderTitel, int minimum)
{
    int laatstePlaats = 0;
    if (!lijst.isEmpty()) {
        for (int i = 0; i < legeRegels; ++i)
            LegeRegel();
        Lettertype(8);
        Hoogtestap();
        double boven = RijBoven();
        Lettertype(8, false, true);
        Links(boven, 185, SubKop);
        Lettertype(8);
        Links(boven, 475, "Scratch");
        Links(boven, 515, "+ Hcp");

        Lettertype(12, true);
        Hoogtestap();
        boven = RijBoven();
        v_.Schrijf(titel);
        const std::pair<double, const char*> koppen[] = {{180, "Rnd"},     {215, "Serie"}, {255, "Gms"}, {290, "Pnt"},
                                                         {320, "Pinfall"}, {365, "Gms"},   {405, "Pnt"}, {435, "Hcp"},
                                                         {475, "Gem"},     {515, "Gem"}};
        for (const auto& [x, kop] : koppen)
            Links(boven, x, kop);
        Lettertype(10);
        for (const SpelerStand& s : lijst) {
            SpelerRij(s, ++laatstePlaats);
            Meegeven();
        }
    }
    if (onderMinimum.isEmpty())
        return;
    LegeRegel();
    Regel(onderTitel + QString::number(minimum) + " games.");
    for (const SpelerStand& s : onderMinimum) {
        SpelerRij(s, ++laatstePlaats);
        Meegeven();
    }
}

void Tekenaar::Teams(const QList<TeamStand>& teams)
{
    LegeRegel();
    Lettertype(8);
    Hoogtestap();
    v_.ZetX(190);
    Lettertype(8, false, true);
    v_.Schrijf(SubKop);
    Lettertype(12, true);
    Hoogtestap();
    const double boven = RijBoven();
    v_.Schrijf("Stand Teams");
    const std::pair<double, const char*> koppen[] = {{180, "Rnd"},     {220, "Serie"}, {260, "Gms"}, {300, "Pnt"},
                                                     {340, "Pinfall"}, {385, "Gms"},   {420, "Pnt"}};
    for (const auto& [x, kop] : koppen)
        Links(boven, x, kop);
    Lettertype(10);
    int plaats = 0;
    for (const TeamStand& t : teams) {
        Hoogtestap();
        const double rij = RijBoven();
        RechtsGetal(rij, 15, ++plaats);
        const QString nummer = Standen::Cijfers(t.teamNummer, 5);
        RechtsTekst(rij, 55, nummer);
        Links(rij, 90 - v_.TekstBreedte(nummer, VensterLetter()), t.naam);
        RechtsGetal(rij, 200, t.speelronde);
        RechtsGetal(rij, 240, t.pinfall);
        RechtsGetal(rij, 275, t.aantalGames);
        RechtsGetal(rij, 315, t.punten);
        RechtsGetal(rij, 365, t.pinfallTotaal);
        RechtsGetal(rij, 400, t.aantalGamesTotaal);
        RechtsGetal(rij, 435, t.puntenTotaal);
        Meegeven();
    }
}

void Tekenaar::Voettekst(const QString& tekst)
{
    if (tekst.isEmpty())
        return;
    Lettertype(12);
    LegeRegel();
    Regel(tekst);
}

}  // namespace

Letter VensterLetter()
{
    return {QStringLiteral("Arial"), 8};
}

void Tekenen(Tekenvlak& vlak, const Standen::Rapport& rapport, const Standen::Meegeven& meegeven)
{
    Tekenaar t(vlak, meegeven);
    t.Titelblok(rapport);
    t.Banen(rapport.rondeGegevens);
    t.HoogsteGames(rapport.rondeGegevens);
    const Standen::Lijsten& l = rapport.lijsten;
    t.Spelers(l.heren, l.herenOnderMinimum, 2, "Stand Heren", "Heren met minder dan ", rapport.minimumAantalGames);
    t.Spelers(l.dames, l.damesOnderMinimum, 1, "Stand Dames", "Dames met minder dan ", rapport.minimumAantalGames);
    t.Teams(l.teams);
    t.Voettekst(rapport.voettekst);
}

}  // namespace StandenlijstScherm
