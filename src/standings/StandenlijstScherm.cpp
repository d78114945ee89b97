/*
 * Draws the standings report on a Tekenvlak surface in points, through one Tekenaar that keeps the
 * surface and the per-row callback for the whole draw. Tekenen runs the blocks in a fixed order:
 * title, lane pairs, highest games, the men's and women's lists each with its below-minimum rows,
 * teams, footer. TekenenPerRonde draws the per-round report with its own title block and three
 * blocks that share one heading layout. Each line first grows the surface by one text height and
 * then writes, and every cell of a line is placed at that line's rounded top. Texts are cut to
 * what is left of the 750.75-point width from their x.
 */
#include "standings/StandenlijstScherm.h"

#include "platform/Getallen.h"

#include <span>
#include <type_traits>

namespace StandenlijstScherm {

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;

// The underlined caption over the round's columns in every list heading, blanks included, drawn at
// 8 points.
const QString SubKop = QStringLiteral("       uitslag vorige speelronde       ");
// The report surface is 15015 twips wide; nothing drawn beyond it can be seen.
constexpr double VlakBreedte = 750.75;

// Holds only references, so the surface and the callback must outlive it. Only the two title
// blocks clear the surface, so each draw starts with one of them.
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

    void PerRondeTitelblok(const StandenPerRonde::Rapport& r);
    template <typename Stand>
    void PerRondeBlok(const QList<Stand>& lijst, const QString& titel, bool legeRegelNa);

private:
    // The surface reaches to the bottom of the line about to be drawn.
    void Hoogtestap() { v_.ZetHoogte(v_.Y() + v_.TekstHoogte()); }
    // The shared top of a row's cells: y rounded by AfrondenNaarInt, taken once after Hoogtestap
    // so that every column of the line lands on the same top.
    double RijBoven() const { return Getallen::AfrondenNaarInt(v_.Y()); }
    // An empty print still ends its line, so y moves down one line at the current font's height.
    void LegeRegel()
    {
        Hoogtestap();
        v_.Schrijf(QString());
    }
    void Regel(const QString& tekst)
    {
        Hoogtestap();
        Schrijf(tekst);
    }
    // Each print ends its line, so every column after the first on a row must set y back to the
    // row's top through here.
    void Links(double boven, double x, const QString& tekst)
    {
        v_.ZetY(boven);
        v_.ZetX(x);
        Schrijf(tekst);
    }
    // A text at the position, cut to what the surface can show from there on: a stored name of
    // any length costs no more to measure and draw than one that fits.
    void Schrijf(const QString& tekst) { v_.Schrijf(v_.Passend(tekst, VlakBreedte - v_.X())); }
    // Right-aligns by starting at the edge minus the width in VensterLetter, whatever font is set:
    // a text 20 points wide with edge 55 starts at 35.
    void RechtsTekst(double boven, double rand, const QString& tekst)
    {
        Links(boven, rand - v_.TekstBreedte(tekst, VensterLetter()), tekst);
    }
    // The number is measured in its Cijfers form and written by SchrijfGetal, which does not pass
    // it through Passend.
    template <typename T>
    void RechtsGetal(double boven, double rand, T waarde)
    {
        v_.ZetY(boven);
        v_.ZetX(rand - v_.TekstBreedte(Tekenvlak::Cijfers(waarde), VensterLetter()));
        v_.SchrijfGetal(waarde);
    }
    // Sets all three attributes, so a call without vet or onderstreept also turns those off.
    void Lettertype(double grootte, bool vet = false, bool onderstreept = false)
    {
        v_.ZetLettergrootte(grootte);
        v_.ZetVet(vet);
        v_.ZetOnderstreept(onderstreept);
    }
    void SpelerRij(const SpelerStand& s, int plaats);
    // The caption of the round's own columns and the list's heading line.
    void BlokKop(const QString& titel, bool spelers);
    // The cells from the round on, as the team list and the per-round lists have them.
    template <typename Stand>
    void RondeCellen(double boven, const Stand& r);
    // Tekenen's default callback is empty, hence the check before each call.
    void Meegeven()
    {
        if (meegeven_)
            meegeven_();
    }

    Tekenvlak& v_;
    const Standen::Meegeven& meegeven_;
};

// Starts the surface at height 1. Lines are a 14-point title, a 10-point round line, a blank, the
// 12-point header with its own blank when one is given, and a closing blank.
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

// The font is set to 10 before the schema check, so the blocks after it draw at 10 points even
// when there are no lanes.
void Tekenaar::Banen(const Standen::Ronde& ronde)
{
    Lettertype(10);
    if (!ronde.heeftSchema)
        return;
    // Team number in four digits, two blanks and the name, cut to the full surface width so that
    // measuring it stays bounded.
    const auto baanTekst = [this](const Standen::Baan& baan) {
        return v_.Passend(Standen::Cijfers(*baan.team, 4) + "  " + baan.naam, VlakBreedte);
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
    // Lanes pair as indexes 0-1, 2-3 and so on. With 7 lanes k runs 1 to 3, so lane 7 gets no row,
    // although its text counted in the width above.
    for (int k = 1; k <= ronde.banen.size() / 2; ++k) {
        const Standen::Baan& links = ronde.banen.at(2 * k - 2);
        const Standen::Baan& rechts = ronde.banen.at(2 * k - 1);
        // A pair without a team on either lane gets no line.
        if (!links.team && !rechts.team)
            continue;
        Hoogtestap();
        const double boven = RijBoven();
        Schrijf(links.team ? baanTekst(links) : QString());
        // The columns follow from breedte. With breedte 120, the right team starts at 145, the
        // left points end at 340, the dash is at 360 and the right points start at 390.
        Links(boven, breedte + 25, "-   " + (rechts.team ? baanTekst(rechts) : QString()));
        // Left points appear only for a left team that has points. Right points are written from
        // their fixed x, not right-aligned, and are blank when missing.
        if (links.team && links.punten)
            RechtsGetal(boven, 2 * breedte + 100, *links.punten);
        Links(boven, 2 * breedte + 120, "-");
        if (rechts.team) {
            v_.ZetY(boven);
            v_.ZetX(2 * breedte + 150);
            Schrijf(rechts.punten ? Tekenvlak::Getalvorm(*rechts.punten) : QString());
        }
    }
}

// One line per sex, and only when its highest game is above 0. Each line opens with a blank line.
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
        Schrijf(tekst);
        // The member number as stored (at least four digits) and the name, up to the game.
        const double game = 400 - v_.TekstBreedte(Tekenvlak::Cijfers(hoogste->game), VensterLetter());
        // The number and name get only the room before the game. If the game's digits are 15
        // points wide, the game starts at 385 and the name text gets 135 points from x 250.
        Links(boven, 250, v_.Passend(Getallen::MetNullen(hoogste->spelerNummer, 4) + ' ' + hoogste->naam, game - 250));
        RechtsGetal(boven, 400, hoogste->game);
    }
}

// The number is right-aligned at 55, and the name starts at 90 minus the number's width. A number
// 25 points wide spans 30 to 55, and the name starts at 65. The handicap cell stays empty when
// there is none.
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
    if (s.handicap)
        RechtsGetal(boven, 450, *s.handicap);
    RechtsTekst(boven, 495, Standen::GemiddeldTekst(s));
    RechtsTekst(boven, 535, Standen::GemiddeldMetHandicapTekst(s));
}

// The heading and main rows appear only for a non-empty list. The below-minimum rows continue the
// place numbers, and they are drawn without a heading when the main list is empty. legeRegels is 2
// for the men and 1 for the women.
void Tekenaar::Spelers(const QList<SpelerStand>& lijst, const QList<SpelerStand>& onderMinimum, int legeRegels,
                       const QString& titel, const QString& onderTitel, int minimum)
{
    int laatstePlaats = 0;
    if (!lijst.isEmpty()) {
        for (int i = 0; i < legeRegels; ++i)
            LegeRegel();
        Lettertype(8);
        // The first heading line holds the underlined caption, Scratch and + Hcp, all at one top.
        Hoogtestap();
        double boven = RijBoven();
        Lettertype(8, false, true);
        Links(boven, 185, SubKop);
        Lettertype(8);
        Links(boven, 475, "Scratch");
        Links(boven, 515, "+ Hcp");

        // The title and column heads share the next line in bold 12 points. The rows return to 10
        // points.
        Lettertype(12, true);
        Hoogtestap();
        boven = RijBoven();
        Schrijf(titel);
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
    // For example, "Heren met minder dan 6 games." with minimum 6.
    Regel(onderTitel + QString::number(minimum) + " games.");
    for (const SpelerStand& s : onderMinimum) {
        SpelerRij(s, ++laatstePlaats);
        Meegeven();
    }
}

// Has the same layout as the heading in Spelers, but without Scratch and + Hcp, with the caption
// at x 190 on its own fresh line, and with shifted head positions. Team blocks take only the first
// 7 heads, Rnd to Pnt, and drop Hcp and Gem.
void Tekenaar::BlokKop(const QString& titel, bool spelers)
{
    Lettertype(8);
    Hoogtestap();
    v_.ZetX(190);
    Lettertype(8, false, true);
    Schrijf(SubKop);
    Lettertype(12, true);
    Hoogtestap();
    const double boven = RijBoven();
    Schrijf(titel);
    const std::pair<double, const char*> koppen[] = {{180, "Rnd"}, {220, "Serie"}, {260, "Gms"},
                                                     {300, "Pnt"}, {340, "Pinfall"}, {385, "Gms"},
                                                     {420, "Pnt"}, {455, "Hcp"},   {495, "Gem"}};
    for (const auto& [x, kop] : std::span(koppen).first(spelers ? 9 : 7))
        Links(boven, x, kop);
    Lettertype(10);
}

// One template serves the team rows and both per-round stand types, which share these field names.
// The x edges differ from those of SpelerRij.
template <typename Stand>
void Tekenaar::RondeCellen(double rij, const Stand& r)
{
    RechtsGetal(rij, 200, r.speelronde);
    RechtsGetal(rij, 240, r.pinfall);
    RechtsGetal(rij, 275, r.aantalGames);
    RechtsGetal(rij, 315, r.punten);
    RechtsGetal(rij, 365, r.pinfallTotaal);
    RechtsGetal(rij, 400, r.aantalGamesTotaal);
    RechtsGetal(rij, 435, r.puntenTotaal);
}

// Opens with a blank line, and places count from 1.
void Tekenaar::Teams(const QList<TeamStand>& teams)
{
    LegeRegel();
    BlokKop("Stand Teams", false);
    int plaats = 0;
    for (const TeamStand& t : teams) {
        Hoogtestap();
        const double rij = RijBoven();
        RechtsGetal(rij, 15, ++plaats);
        const QString nummer = Standen::Cijfers(t.teamNummer, 5);
        RechtsTekst(rij, 55, nummer);
        Links(rij, 90 - v_.TekstBreedte(nummer, VensterLetter()), t.naam);
        RondeCellen(rij, t);
        Meegeven();
    }
}

// Clears the surface as Titelblok does. For season N the title reads N/N+1, with the report date
// formatted as dd-MM-yyyy.
void Tekenaar::PerRondeTitelblok(const StandenPerRonde::Rapport& r)
{
    v_.Wissen();
    v_.ZetHoogte(1);
    Lettertype(14);
    Regel(r.organisatie + ". Seizoen " + QString::number(r.seizoen) + '/' + QString::number(r.seizoen + 1)
          + ". Datum " + r.datum.toString("dd-MM-yyyy"));
    Regel("League " + QString::number(r.leagueNummer) + ' ' + r.leagueNaam);
    Lettertype(10);
    // Characters 6 to 17 of the round item: two blanks and the date when the schedule has one.
    Regel("Uitslagen van speelronde " + QString::number(r.ronde) + " gespeeld op " + r.rondeRegel.mid(5, 12) + '.');
    LegeRegel();
    if (!r.koptekst.isEmpty()) {
        Lettertype(12);
        Regel(r.koptekst);
        LegeRegel();
    }
}

template <typename Stand>
void Tekenaar::PerRondeBlok(const QList<Stand>& lijst, const QString& titel, bool legeRegelNa)
{
    // Chosen at compile time, so the player-only fields are only named for SpelerStand.
    constexpr bool spelers = std::is_same_v<Stand, SpelerStand>;
    BlokKop(titel, spelers);
    int plaats = 0;
    for (const Stand& r : lijst) {
        Hoogtestap();
        // The place at the line's own top, every further cell at that top rounded to a point.
        const double rij = RijBoven();
        v_.ZetX(15 - v_.TekstBreedte(Tekenvlak::Cijfers(++plaats), VensterLetter()));
        v_.SchrijfGetal(plaats);
        int nummer = 0;
        if constexpr (spelers)
            nummer = r.spelerNummer;
        else
            nummer = r.teamNummer;
        const QString cijfers = Standen::Cijfers(nummer, 5);
        RechtsTekst(rij, 55, cijfers);
        Links(rij, 90 - v_.TekstBreedte(cijfers, VensterLetter()), r.naam);
        RondeCellen(rij, r);
        if constexpr (spelers) {
            if (r.handicap)
                RechtsGetal(rij, 470, *r.handicap);
            RechtsTekst(rij, 520, Standen::GemiddeldTekst(r));
        }
        Meegeven();
    }
    // The men's and women's blocks end with a blank line, and the team block does not.
    if (legeRegelNa)
        LegeRegel();
}

// An empty footer draws nothing, not even the blank line.
void Tekenaar::Voettekst(const QString& tekst)
{
    if (tekst.isEmpty())
        return;
    Lettertype(12);
    LegeRegel();
    Regel(tekst);
}

}  // namespace

// The title block comes first because it clears the surface and resets its height.
void TekenenPerRonde(Tekenvlak& vlak, const StandenPerRonde::Rapport& rapport, const Standen::Meegeven& meegeven)
{
    Tekenaar t(vlak, meegeven);
    t.PerRondeTitelblok(rapport);
    t.PerRondeBlok(rapport.lijsten.heren, "Stand Heren", true);
    t.PerRondeBlok(rapport.lijsten.dames, "Stand Dames", true);
    t.PerRondeBlok(rapport.lijsten.teams, "Stand Teams", false);
    t.Voettekst(rapport.voettekst);
}

// Arial 8, the font in which every right edge and the lane column are measured.
Letter VensterLetter()
{
    return {QStringLiteral("Arial"), 8};
}

// A surface drawn before is cleared by Titelblok. The minimum is passed on only for the
// below-minimum captions.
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
