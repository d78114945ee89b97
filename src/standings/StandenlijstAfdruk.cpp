/*
 * Prints the standings report onto a Tekenvlak in a fixed order: title block, lane pairings with
 * points, highest games, the men's, women's and team lists, then the footer, and finally ends the
 * document. Printer inherits the drawing helpers of AfdrukBasis privately and shares their canvas
 * v_, whose Y each step moves down through RegelBoven or LegeRegel. Before a list heading KopTest
 * checks for room, and before each row PaginaTest does. After a page break the list's heading is
 * printed again. Place numbers run on from a ranked list into its below-minimum list.
 */
#include "standings/StandenlijstAfdruk.h"

#include "standings/StandenAfdrukBasis.h"

namespace StandenlijstAfdruk {

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;

const QString SubKop = QStringLiteral("  uitslag vorige speelronde  ");

// A list heading: the underlined sub-header with, for the players, "Scratch" and "+Hcp" over the
// averages, then the column heads in 12 point bold. The one repeat inside the men's ranked list
// stands 200 twips to the right, its title excepted.
struct Kop {
    QString titel;
    bool spelers = true;
    // Twips added to each column x of a player heading. Team headings ignore it.
    double verschuiving = 0;
};

class Printer : private Standen::AfdrukBasis {
public:
    explicit Printer(Tekenvlak& vlak) : AfdrukBasis(vlak) {}

    void Titelblok(const Standen::Rapport& r);
    void Banen(const Standen::Ronde& ronde);
    void HoogsteGames(const Standen::Ronde& ronde);
    void Heren(const Standen::Lijsten& l, int minimum);
    void Dames(const Standen::Lijsten& l, int minimum);
    void Teams(const QList<TeamStand>& teams);
    using AfdrukBasis::Voettekst;

private:
    void LegeRegel() { v_.Schrijf(QString()); }
    void Koptekst(const Kop& kop);
    void SpelerRij(const SpelerStand& s, int plaats);
    void TeamRij(const TeamStand& t, int plaats);
    void OnderMinimum(const QList<SpelerStand>& lijst, const QString& titel, int minimum, const Kop& kop,
                      int& laatstePlaats);
    // What follows a player list's heading up to its first row: that row, or when the list is
    // empty the empty line, the title and the first row of those below the minimum.
    double NaKop(const QList<SpelerStand>& lijst, const QList<SpelerStand>& onderMinimum)
    {
        const double regel = RegelHoogte(10);
        // For example, a non-empty list needs one 10 pt line, and an empty list with players below
        // the minimum needs three. When both lists are empty nothing has to follow the heading.
        return !lijst.isEmpty() ? regel : !onderMinimum.isEmpty() ? 3 * regel : 0;
    }
};

void Printer::Titelblok(const Standen::Rapport& r)
{
    v_.ZetY(Marge);
    Lettertype(14);
    Links(v_.Y(), Marge, r.titel);
    Lettertype(10);
    Links(v_.Y(), Marge, Standen::RondeRegel(r.ronde, r.datum));
    LegeRegel();
    LegeRegel();
    if (!r.koptekst.isEmpty()) {
        Lettertype(12);
        Links(v_.Y(), Marge, r.koptekst);
        LegeRegel();
    }
}

void Printer::Banen(const Standen::Ronde& ronde)
{
    Lettertype(10);
    if (ronde.heeftSchema) {
        const auto baanTekst = [](const Standen::Baan& baan) {
            return Standen::Cijfers(*baan.team, 4) + "  " + baan.naam;
        };
        // Width of the widest left-hand lane text, rounded to whole twips. Lanes without a team do
        // not count towards it.
        int breedte = 0;
        for (const Standen::Baan& baan : ronde.banen) {
            if (!baan.team)
                continue;
            const double w = v_.TekstBreedte(baanTekst(baan));
            if (w > breedte)
                breedte = Getallen::AfrondenNaarInt(w);
        }
        const QString streep = QStringLiteral("   -   ");
        // Lanes are read in pairs: index 2p-2 is the left side and 2p-1 the right. A pair is
        // skipped only when neither side has a team.
        for (int p = 1; p <= ronde.banen.size() / 2; ++p) {
            const Standen::Baan& links = ronde.banen.at(2 * p - 2);
            const Standen::Baan& rechts = ronde.banen.at(2 * p - 1);
            if (!links.team && !rechts.team)
                continue;
            const double y = RegelBoven();
            if (links.team)
                Links(y, Marge, baanTekst(links));
            // The right column starts three spaces past the widest left text. The dash is printed
            // even when the right lane has no team.
            Links(y, Marge + breedte + v_.TekstBreedte("   "), "-   " + (rechts.team ? baanTekst(rechts) : QString()));
            // The points column is anchored after twice the name width. With breedte 1500 it sits
            // at 4800: left points end there and are followed by the dash, and right points start
            // one dash width further.
            const double punten = 1800 + 2 * breedte;
            if (links.team && links.punten) {
                const QString tekst = Tekenvlak::Cijfers(*links.punten);
                Links(y, punten - v_.TekstBreedte(tekst), tekst + streep);
            }
            if (rechts.team && rechts.punten)
                Links(y, punten + v_.TekstBreedte(streep), Tekenvlak::Getalvorm(*rechts.punten));
            // Moves the cursor to the next line under this row so that the following pair does not
            // overprint it.
            v_.ZetX(0);
            v_.ZetY(y + v_.TekstHoogte());
        }
    }
    LegeRegel();
}

void Printer::HoogsteGames(const Standen::Ronde& ronde)
{
    const std::pair<const Standen::HoogsteGame*, QString> regels[] = {
        {&ronde.heren, "Hoogste game heren inclusief handicap:"},
        {&ronde.dames, "Hoogste game dames inclusief handicap:"}};
    for (const auto& [hoogste, tekst] : regels) {
        // A game of zero or less means no highest game, so that line is left out.
        if (hoogste->game <= 0)
            continue;
        const double y = RegelBoven();
        Links(y, Marge, tekst);
        // The member number is padded to five digits. The game itself is right-aligned at 8500.
        Links(y, 4500, Standen::Cijfers(hoogste->spelerNummer, 5) + ' ' + hoogste->naam);
        RechtsGetal(y, 8500, hoogste->game);
    }
}

void Printer::Koptekst(const Kop& kop)
{
    const double s = kop.verschuiving;
    Lettertype(10);
    double y = RegelBoven();
    Lettertype(10, false, true);
    Links(y, 4100 + s, SubKop);
    Lettertype(10);
    if (kop.spelers) {
        Links(y, 9850 + s, "Scratch");
        Links(y, 10700 + s, "+Hcp");
    }
    Lettertype(12, true);
    y = RegelBoven();
    Links(y, Marge, kop.titel);
    const std::pair<double, const char*> spelers[] = {{3950, "Rnd"}, {4700, "Serie"}, {5500, "Gms"},
                                                      {6300, "Pnt"}, {6950, "Pinfall"}, {7900, "Gms"},
                                                      {8650, "Pnt"}, {9250, "Hcp"},   {9950, "Gem"},
                                                      {10700, "Gem"}};
    const std::pair<double, const char*> teams[] = {{3950, "Rnd"},     {4700, "Serie"}, {5500, "Gms"}, {6300, "Pnt"},
                                                    {6950, "Pinfall"}, {7900, "Gms"},   {8700, "Pnt"}};
    // Team column heads use their x as given, so a nonzero shift has no effect on them.
    if (kop.spelers)
        for (const auto& [x, tekst] : spelers)
            Links(y, x + s, tekst);
    else
        for (const auto& [x, tekst] : teams)
            Links(y, x, tekst);
    // Back to 10 pt so the rows that follow use the row size.
    Lettertype(10);
}

void Printer::SpelerRij(const SpelerStand& s, int plaats)
{
    const double y = RegelBoven();
    // The place number is right-aligned 270 twips past the margin.
    RechtsGetal(y, Marge + 270, plaats);
    const QString nummer = Standen::Cijfers(s.spelerNummer, 5);
    RechtsTekst(y, 1400, nummer);
    // The name starts left of 2100 by the width of the printed number, so its left edge follows
    // that number's rendered width.
    Links(y, 2100 - v_.TekstBreedte(nummer), s.naam);
    RechtsGetal(y, 4300, s.speelronde);
    RechtsGetal(y, 5150, s.pinfall);
    RechtsGetal(y, 5900, s.aantalGames);
    RechtsGetal(y, 6550, s.punten);
    RechtsGetal(y, 7550, s.pinfallTotaal);
    RechtsGetal(y, 8300, s.aantalGamesTotaal);
    RechtsGetal(y, 8950, s.puntenTotaal);
    // Without a handicap the cell stays empty. Both averages are still printed.
    if (s.handicap)
        RechtsGetal(y, 9600, *s.handicap);
    RechtsTekst(y, 10500, Standen::GemiddeldTekst(s));
    RechtsTekst(y, 11250, Standen::GemiddeldMetHandicapTekst(s));
}

void Printer::TeamRij(const TeamStand& t, int plaats)
{
    const double y = RegelBoven();
    RechtsGetal(y, Marge + 270, plaats);
    RechtsTekst(y, 1400, Standen::Cijfers(t.teamNummer, 4));
    // The offset is measured on the five-digit form although the number prints with four digits.
    // This keeps team names at the same left edge as player names.
    Links(y, 2100 - v_.TekstBreedte(Standen::Cijfers(t.teamNummer, 5)), t.naam);
    RechtsGetal(y, 4300, t.speelronde);
    RechtsGetal(y, 5150, t.pinfall);
    RechtsGetal(y, 5900, t.aantalGames);
    RechtsGetal(y, 6550, t.punten);
    RechtsGetal(y, 7550, t.pinfallTotaal);
    RechtsGetal(y, 8300, t.aantalGamesTotaal);
    RechtsGetal(y, 9100, t.puntenTotaal);
}

void Printer::OnderMinimum(const QList<SpelerStand>& lijst, const QString& titel, int minimum, const Kop& kop,
                           int& laatstePlaats)
{
    // An empty list prints nothing, not even the empty line or the title.
    if (lijst.isEmpty())
        return;
    LegeRegel();
    // The title stays with the first row under it.
    RuimteTest(2 * v_.TekstHoogte());
    Links(v_.Y(), Marge, titel + QString::number(minimum) + " games");
    for (const SpelerStand& s : lijst) {
        // Numbering continues from the ranked list. After 12 ranked men, the first man below the
        // minimum gets place 13.
        ++laatstePlaats;
        // On a new page the heading is printed again exactly as passed in, so the men's
        // below-minimum rows get the unshifted heading.
        if (PaginaTest())
            Koptekst(kop);
        SpelerRij(s, laatstePlaats);
    }
}

void Printer::Heren(const Standen::Lijsten& l, int minimum)
{
    const Kop kop{"Stand Heren"};
    int laatstePlaats = 0;
    // With no ranked men, neither the two empty lines nor the heading are printed. Only the
    // below-minimum part, if any, appears.
    if (!l.heren.isEmpty()) {
        LegeRegel();
        LegeRegel();
        KopTest(NaKop(l.heren, l.herenOnderMinimum));
        Koptekst(kop);
        for (const SpelerStand& s : l.heren) {
            if (PaginaTest())
                Koptekst({kop.titel, true, 200});
            SpelerRij(s, ++laatstePlaats);
        }
    }
    OnderMinimum(l.herenOnderMinimum, "Heren met minder dan ", minimum, kop, laatstePlaats);
}

void Printer::Dames(const Standen::Lijsten& l, int minimum)
{
    const Kop kop{"Stand Dames"};
    // Unlike the men, the women's heading is printed even when both of their lists are empty. In
    // that case KopTest is asked for no extra room.
    LegeRegel();
    Lettertype(10);
    KopTest(NaKop(l.dames, l.damesOnderMinimum));
    Koptekst(kop);
    int laatstePlaats = 0;
    for (const SpelerStand& s : l.dames) {
        if (PaginaTest())
            Koptekst(kop);
        SpelerRij(s, ++laatstePlaats);
    }
    OnderMinimum(l.damesOnderMinimum, "Dames met minder dan ", minimum, kop, laatstePlaats);
}

void Printer::Teams(const QList<TeamStand>& teams)
{
    const Kop kop{"Stand Teams", false};
    LegeRegel();
    LegeRegel();
    Lettertype(10);
    // The team heading always prints. One row of room is reserved only when at least one team
    // exists.
    KopTest(teams.isEmpty() ? 0 : RegelHoogte(10));
    Koptekst(kop);
    int plaats = 0;
    for (const TeamStand& t : teams) {
        if (PaginaTest())
            Koptekst(kop);
        TeamRij(t, ++plaats);
    }
}

}  // namespace

// The call order matters: each part continues from the canvas position the previous one left
// behind, and EindeDocument must come last.
void Afdrukken(Tekenvlak& vlak, const Standen::Rapport& rapport)
{
    Printer p(vlak);
    p.Titelblok(rapport);
    p.Banen(rapport.rondeGegevens);
    p.HoogsteGames(rapport.rondeGegevens);
    p.Heren(rapport.lijsten, rapport.minimumAantalGames);
    p.Dames(rapport.lijsten, rapport.minimumAantalGames);
    p.Teams(rapport.lijsten.teams);
    p.Voettekst(rapport.voettekst);
    vlak.EindeDocument();
}

}  // namespace StandenlijstAfdruk
