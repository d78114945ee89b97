/*
 * Draws the highest-games report from HGames on one surface, with an Indeling giving every
 * position in points for the screen or in twips for paper. OpScherm and Afdrukken each build a
 * temporary Verslag and call its matching method. That method writes the title and subtitle, then
 * handles the men's block and then the women's block. For each block it asks Blok for the rows,
 * already placed by PlaatsenToekennen, and writes a header and one line per row. On screen the
 * surface's height is raised before each line is written; on paper a row below PaginaGrens starts
 * a new page under a continuation header.
 */
#include "highgames/HoogsteGamesVerslag.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "platform/Tekenvlak.h"

#include <array>

namespace HoogsteGamesVerslag {

namespace {

// Where the report puts its texts: in points on screen, in twips on paper. A number stands
// right-aligned on its column's right edge by the width of its digits.
struct Indeling {
    double links;                    // title, subtitle and block caption
    std::array<double, 5> koppen;    // "Lg", "Rnd", "Game", "Hcp", "+Hcp", each from its left edge
    double plaats, nummer;           // right edges
    double naamNaNummer;             // the name starts here less the width of the member number
    double league, ronde, game, hcp, som;  // right edges
    bool scherm;                     // the surface grows with the lines; no pages
};

// On screen a place ends at x 15 and a member number at x 55. The name starts at 90 less the
// number's width, so a number 20 wide runs from 35 to 55 and its name starts at 70.
constexpr Indeling Scherm{0, {200, 230, 265, 310, 345}, 15, 55, 90, 210, 245, 285, 325, 365, true};
// The same columns in twips; the title and block captions start at 400.
constexpr Indeling Papier{400, {4200, 5000, 6000, 7000, 7900}, 670, 1400, 2100, 4400, 5350, 6450, 7350, 8350, false};

// The Y at which every printed page starts, the first one included.
constexpr double PaginaBoven = 400;
// A printed row whose rounded Y is above this moves to a new page.
constexpr double PaginaGrens = 16000;

class Verslag {
public:
    // The Verslag keeps references only, so the surface, layout, header and callback must outlive
    // it; the two free functions keep it for one call.
    Verslag(Tekenvlak& vlak, const Indeling& indeling, const HoogsteGamesKop& kop,
            const std::function<void()>& naElkeRegel)
        : vlak_(vlak), indeling_(indeling), kop_(kop), naElkeRegel_(naElkeRegel)
    {
    }

    void OpScherm()
    {
        vlak_.Wissen();
        vlak_.ZetHoogte(1);
        Letter(14, false);
        HoogteVoorRegel();
        vlak_.ZetX(indeling_.links);
        vlak_.Schrijf(Titel());
        Letter(10, false);
        HoogteVoorRegel();
        vlak_.Schrijf(Ondertitel(kop_));
        LegeRegels(1);

        // Season-wide, both headers are written even when a block has no rows. Up to a round, a
        // block without rows is left out entirely, header and blank lines included.
        for (const Blokken& blok : {Heren, Dames}) {
            if (kop_.Seizoensbreed())
                Kopregel(blok.kop);
            // Each block reads HGames at the moment it is drawn, so the table must be filled
            // before this call.
            const std::vector<HoogsteGamesRegel> regels = Blok(blok.mv, kop_.volgorde);
            if (regels.empty() && !kop_.Seizoensbreed())
                continue;
            if (!kop_.Seizoensbreed())
                Kopregel(blok.kop);
            Regels(regels, blok.vervolg);
            // Season-wide the women's rows end the list.
            if (!kop_.Seizoensbreed() || blok.heren)
                LegeRegels(2);
        }
    }

    // Unlike the screen, the paper surface is not cleared and has no height to grow; the title
    // starts at PaginaBoven.
    void Afdrukken()
    {
        vlak_.ZetY(PaginaBoven);
        Letter(14, false);
        vlak_.ZetX(indeling_.links);
        vlak_.Schrijf(Titel());
        Letter(10, false);
        vlak_.ZetX(indeling_.links);
        vlak_.Schrijf(Ondertitel(kop_));
        if (kop_.Seizoensbreed())
            LegeRegels(1);

        for (const Blokken& blok : {Heren, Dames}) {
            if (kop_.Seizoensbreed())
                Kopregel(blok.kop);
            const std::vector<HoogsteGamesRegel> regels = Blok(blok.mv, kop_.volgorde);
            // Up to a round, a block's header is printed only when it has rows, and the men's
            // header gets a blank line above it. Season-wide, the header was already printed
            // above.
            if (!regels.empty() && !kop_.Seizoensbreed()) {
                if (blok.heren)
                    LegeRegels(1);
                Kopregel(blok.kop);
            }
            Regels(regels, blok.vervolg);
            // The spacing after the men's block is added even when that block had no rows.
            if (blok.heren)
                Tussenruimte();
        }
        vlak_.EindeDocument();
    }

private:
    // mv is the value matched against the MV column of HGames; kop is the block header, and
    // vervolg is the header repeated on each new page inside the block.
    struct Blokken {
        bool heren;
        const char* mv;
        const char* kop;
        const char* vervolg;
    };
    static constexpr Blokken Heren{true, "M", "Heren", "Heren vervolg"};
    static constexpr Blokken Dames{false, "V", "Dames", "Dames vervolg"};

    void Letter(double grootte, bool vet)
    {
        vlak_.ZetLettergrootte(grootte);
        vlak_.ZetVet(vet);
    }

    // On screen the surface reaches the bottom of the line about to be written.
    void HoogteVoorRegel()
    {
        if (indeling_.scherm)
            vlak_.ZetHoogte(vlak_.Y() + vlak_.TekstHoogte());
    }

    // Each blank line is an empty Schrijf; on screen the height first grows by one text height so
    // the line fits.
    void LegeRegels(int aantal)
    {
        for (int i = 0; i < aantal; ++i) {
            if (indeling_.scherm)
                vlak_.ZetHoogte(vlak_.Hoogte() + vlak_.TekstHoogte());
            vlak_.Schrijf(QString());
        }
    }

    // Between the blocks on paper: the women's block begins on a new page when fewer than three
    // lines are left. The season-wide printout always leaves two lines.
    void Tussenruimte()
    {
        // With a text height of 240 and Y at 15400, 15400 + 720 reaches 16000, so the women's
        // block starts on a new page at PaginaBoven.
        if (!kop_.Seizoensbreed() && vlak_.Y() + 3 * vlak_.TekstHoogte() >= PaginaGrens) {
            vlak_.NieuwePagina();
            vlak_.ZetY(PaginaBoven);
        } else {
            LegeRegels(2);
        }
    }

    void Kopregel(const QString& tekst)
    {
        Letter(12, false);
        HoogteVoorRegel();
        vlak_.ZetVet(true);
        // The caption and all five column headers are written at this saved top Y, reset before
        // each write, so the six texts share one line. The font returns to 10 afterwards for the
        // rows.
        const double boven = Getallen::AfrondenNaarInt(vlak_.Y());
        vlak_.ZetX(indeling_.links);
        vlak_.Schrijf(tekst);
        const std::array<QString, 5> koppen{"Lg", "Rnd", "Game", "Hcp", "+Hcp"};
        for (std::size_t i = 0; i < koppen.size(); ++i) {
            vlak_.ZetY(boven);
            vlak_.ZetX(indeling_.koppen[i]);
            vlak_.Schrijf(koppen[i]);
        }
        Letter(10, false);
    }

    // A row above the page's limit moves to a new page under the block's continuation header.
    void NieuwePaginaNodig(const QString& vervolg)
    {
        // Only paper pages. The check runs before a row, so a header is never split from the row
        // that follows it.
        if (indeling_.scherm || Getallen::AfrondenNaarInt(vlak_.Y()) <= PaginaGrens)
            return;
        vlak_.NieuwePagina();
        Letter(12, true);
        vlak_.ZetY(PaginaBoven);
        Kopregel(vervolg);
    }

    void Regels(const std::vector<HoogsteGamesRegel>& regels, const QString& vervolg)
    {
        for (const HoogsteGamesRegel& regel : regels) {
            NieuwePaginaNodig(vervolg);
            HoogteVoorRegel();
            Regel(regel);
            // An empty std::function is skipped; otherwise it runs once per written row.
            if (naElkeRegel_)
                naElkeRegel_();
        }
    }

    void Getal(int waarde, double rechts, double y)
    {
        vlak_.ZetY(y);
        // Right-aligns by the width of the digits: a right edge of 245 and digits 10 wide put X at
        // 235.
        vlak_.ZetX(rechts - vlak_.TekstBreedte(Tekenvlak::Cijfers(waarde)));
        vlak_.SchrijfGetal(waarde);
    }

    void Regel(const HoogsteGamesRegel& regel)
    {
        // Every cell of the row is written at this rounded top, reset before each write, because a
        // write moves Y.
        const double boven = Getallen::AfrondenNaarInt(vlak_.Y());
        // On screen the place stands at the line's own height, the other cells at its top.
        Getal(regel.plaats, indeling_.plaats, indeling_.scherm ? vlak_.Y() : boven);

        // right(5) keeps only the last five characters, so a longer number loses its leading
        // digits.
        const QString nummer = Getallen::MetNullen(regel.spelerNummer, 5).right(5);
        const double nummerBreedte = vlak_.TekstBreedte(nummer);
        vlak_.ZetY(boven);
        vlak_.ZetX(indeling_.nummer - nummerBreedte);
        vlak_.Schrijf(nummer);
        vlak_.ZetY(boven);
        // The name starts at the name edge less the width of this member's number.
        vlak_.ZetX(indeling_.naamNaNummer - nummerBreedte);
        vlak_.Schrijf(Mod1::SpelerNaamBijNummer(regel.spelerNummer));

        Getal(regel.leagueNummer, indeling_.league, boven);
        Getal(regel.speelronde, indeling_.ronde, boven);
        Getal(regel.game, indeling_.game, boven);
        Getal(regel.hcp, indeling_.hcp, boven);
        // The last column is computed here as game plus handicap, not read from HGames.
        Getal(regel.game + regel.hcp, indeling_.som, boven);
    }

    Tekenvlak& vlak_;
    const Indeling& indeling_;
    const HoogsteGamesKop& kop_;
    const std::function<void()>& naElkeRegel_;
};

int Sorteerwaarde(const HoogsteGamesRegel& regel, Sorteervolgorde volgorde)
{
    return volgorde == Sorteervolgorde::Scratch ? regel.game : regel.game + regel.hcp;
}

}  // namespace

// The SQL order matches the sort mode. With handicap the sort is the sum descending, then the
// higher scratch game. In scratch the sort is game descending, then the lower handicap. Both then
// order by member and round. A NULL column reads as 0.
std::vector<HoogsteGamesRegel> Blok(const QString& mv, Sorteervolgorde volgorde)
{
    const char* sql = volgorde == Sorteervolgorde::InclusiefHandicap
                          ? "SELECT SpelerNummer, LeagueNummer, Speelronde, Game, HCP FROM HGames WHERE MV = ? "
                            "ORDER BY (Game + HCP) DESC, Game DESC, SpelerNummer, Speelronde"
                          : "SELECT SpelerNummer, LeagueNummer, Speelronde, Game, HCP FROM HGames WHERE MV = ? "
                            "ORDER BY Game DESC, HCP ASC, SpelerNummer, Speelronde";
    Verbinding::LeesOpdracht rij(DE1::Hoofd(), sql, "HGames");
    rij.Binden(1, mv);
    std::vector<HoogsteGamesRegel> regels;
    while (rij.Volgende()) {
        HoogsteGamesRegel regel;
        regel.spelerNummer = rij.Geheel(0).value_or(0);
        regel.leagueNummer = rij.Geheel(1).value_or(0);
        regel.speelronde = rij.Geheel(2).value_or(0);
        regel.game = rij.Geheel(3).value_or(0);
        regel.hcp = rij.Geheel(4).value_or(0);
        regels.push_back(regel);
    }
    PlaatsenToekennen(regels, volgorde);
    return regels;
}

// A place is shared only when both the sort value and the handicap equal those of the row before.
// In scratch mode, 210/10, 200/5, 200/5, 190/0 give 1, 2, 2, 4, while 200/5 followed by 200/8 give
// 1 and 2.
void PlaatsenToekennen(std::vector<HoogsteGamesRegel>& regels, Sorteervolgorde volgorde)
{
    int plaats = 0;
    int vorigeWaarde = 0;
    int vorigeHcp = 0;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        HoogsteGamesRegel& regel = regels[i];
        const int waarde = Sorteerwaarde(regel, volgorde);
        if (waarde != vorigeWaarde || regel.hcp != vorigeHcp)
            plaats = static_cast<int>(i) + 1;
        regel.plaats = plaats;
        vorigeWaarde = waarde;
        vorigeHcp = regel.hcp;
    }
}

// Season S is shown as S/S+1, followed by the working league's number and name.
QString Titel()
{
    return Mod1::OrganisatieNaam + ". Seizoen " + QString::number(Mod1::WerkSeizoen) + "/" +
           QString::number(Mod1::WerkSeizoen + 1) + ". League " + QString::number(Mod1::WerkLeagueNummer) + " " +
           Mod1::WerkLeagueNaam;
}

QString Ondertitel(const HoogsteGamesKop& kop)
{
    const QString soort = kop.volgorde == Sorteervolgorde::Scratch ? "scratch" : "inclusief handicap";
    if (kop.Seizoensbreed())
        return "Hoogste games individueel " + soort + ".";
    // The round and its date come from the header; the date is written as given, even when empty.
    return "Hoogste games individueel " + soort + " t/m speelronde " + QString::number(*kop.ronde) + " gespeeld op " +
           kop.datum + ".";
}

void OpScherm(Tekenvlak& vlak, const HoogsteGamesKop& kop, const std::function<void()>& naElkeRegel)
{
    // The Verslag lives only for this call, which keeps the references it holds valid.
    Verslag(vlak, Scherm, kop, naElkeRegel).OpScherm();
}

void Afdrukken(Tekenvlak& vlak, const HoogsteGamesKop& kop, const std::function<void()>& naElkeRegel)
{
    Verslag(vlak, Papier, kop, naElkeRegel).Afdrukken();
}

}  // namespace HoogsteGamesVerslag
