// Individual points: each left player against the right player his Tegen cell names.

#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/BerekeningStappen.h"

namespace Berekening {

namespace {

// A player's score in one game: real when his Scratch cell holds a number, blind when it
// begins with "B"; any other text is neither and earns no points of its own.
enum class Soort { Echt, Blind, Anders };

Soort SoortVan(const UitslagenGrid& grid, int rij, int game)
{
    const QString tekst = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
    if (Getallen::IsGetal(tekst))
        return Soort::Echt;
    return UitslagenGrid::IsBlind(tekst) ? Soort::Blind : Soort::Anders;
}

int PlusHcp(const UitslagenGrid& grid, int rij, int game)
{
    const int kolom = UitslagenGrid::PlusHcpKolom(game);
    return grid.IsGetal(rij, kolom) ? Heel(grid, rij, kolom) : 0;
}

// The left row (or right row) that plays against this row in the game; nothing when none.
std::optional<int> RechterTegenstander(const Run& run, int rij, int game)
{
    const QString tegen = run.links.Tekst(rij, UitslagenGrid::TegenKolom(game));
    if (!Getallen::IsGetal(tegen))
        return std::nullopt;
    const UitslagenGrid& rechts = run.rechts;
    for (int c = EersteRij(); c <= LaatsteRij(rechts); ++c) {
        const std::optional<int> speler = SpelerNummer(rechts, c);
        if (speler && !rechts.IsGemarkeerd(c)
            && Getallen::TekstNaarGetal(tegen) == *speler && rechts.IsGetal(c, UitslagenGrid::PlusHcpKolom(game)))
            return c;
    }
    return std::nullopt;
}

std::optional<int> LinkerTegenstander(const Run& run, int rij, int game)
{
    const std::optional<int> speler = SpelerNummer(run.rechts, rij);
    if (!speler)
        return std::nullopt;
    const UitslagenGrid& links = run.links;
    const int plusHcp = UitslagenGrid::PlusHcpKolom(game);
    for (int c = EersteRij(); c <= LaatsteRij(links); ++c) {
        const QString tegen = links.Tekst(c, UitslagenGrid::TegenKolom(game));
        if (Getallen::IsGetal(tegen) && Getallen::TekstNaarGetal(tegen) == *speler && links.IsGetal(c, plusHcp)
            && !links.IsDoorgestreept(c, plusHcp))
            return c;
    }
    return std::nullopt;
}

// The score of a notional opponent for a row without one while the other team is all blind.
// Nothing when the league has no team blind rule or none can be formed: then the row gets no
// points, as a row without an opponent. Stopped: the own team has no series to form it from.
struct Notioneel {
    std::optional<int> score;
    bool gestopt = false;
};

Notioneel NotioneleTegenstander(const Run& run, const UitslagenGrid& grid, int rij)
{
    if (run.blind.team == 1) {
        const std::optional<int> speler = SpelerNummer(grid, rij);
        if (!speler)
            return {};
        const std::optional<double> gemiddeld = run.VorigGemiddelde(*speler);
        if (!gemiddeld)
            return {};
        const int hcp = UitslagenGrid::HcpKolom;
        const int handicap = grid.IsGetal(rij, hcp) ? Omlaag(grid, rij, hcp) : 0;
        return {handicap + run.TeamBlindScore(*gemiddeld)};
    }
    if (run.blind.team == 2) {
        if (!grid.IsGetal(grid.TeamgamesRij(), grid.ScratchTotaalKolom())) {
            Dialogen::Huidig().Melding(
                QString("Uitslagen kunnen niet worden berekend. Er is geen teamtotaal om de blindscores van het "
                        "%1 team te berekenen")
                    .arg(run.IsLinks(grid) ? "rechter" : "linker"),
                Dialogen::Icoon::Kritiek, "Fout");
            return {std::nullopt, true};
        }
        // Not capped at the maximum handicap here, unlike the team blind scores.
        const Run::Teamgemiddelde score = run.UitTeamTotaal(grid.Getal(grid.TeamgamesRij(), grid.ScratchTotaalKolom()));
        return {score.handicap + score.blind};
    }
    return {};
}

// The points one side's cell gets for winning or a tie: the league's value for a real score,
// "0" for a blind one, nothing for any other text.
std::optional<QString> Punten(Soort soort, float waarde)
{
    switch (soort) {
    case Soort::Echt: return Getallen::SingleTekst(waarde);
    case Soort::Blind: return QString("0");
    case Soort::Anders: break;
    }
    return std::nullopt;
}

void Schrijven(UitslagenGrid& grid, int rij, int game, const std::optional<QString>& tekst)
{
    if (tekst)
        grid.SetTekst(rij, UitslagenGrid::PntKolom(game), *tekst);
}

// One side's pass over its rows. The right pass runs after the left one, so where both treat
// the same pair, the right pass's outcome stays.
bool Doorlopen(Run& run, UitslagenGrid& eigen)
{
    const bool linkerPas = run.IsLinks(eigen);
    UitslagenGrid& ander = run.Tegenpartij(eigen);
    const bool anderAllesBlind = run.AllesBlind(ander);
    const float winst = run.punten.perGameIndividueel;
    const float gelijk = run.punten.bijGelijkeGameIndividueel;

    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(eigen); ++rij) {
            const int scratch = UitslagenGrid::ScratchKolom(game);
            if (eigen.Tekst(rij, scratch).isEmpty() || eigen.IsDoorgestreept(rij, scratch))
                continue;
            const Soort soort = SoortVan(eigen, rij, game);
            const int score = PlusHcp(eigen, rij, game);
            const std::optional<int> c =
                linkerPas ? RechterTegenstander(run, rij, game) : LinkerTegenstander(run, rij, game);

            int tegenScore = 0;
            if (c) {
                tegenScore = PlusHcp(ander, *c, game);
            } else {
                if (!anderAllesBlind)
                    continue;
                const Notioneel notioneel = NotioneleTegenstander(run, eigen, rij);
                if (notioneel.gestopt)
                    return false;
                if (!notioneel.score)
                    continue;
                tegenScore = *notioneel.score;
            }

            const Soort tegenSoort = c ? SoortVan(ander, *c, game) : Soort::Anders;
            if (score > tegenScore) {
                Schrijven(eigen, rij, game, Punten(soort, winst));
                if (c)
                    Schrijven(ander, *c, game, QString("0"));
            } else if (score < tegenScore) {
                // A beaten blind score on the left keeps its cell as it is; on the right it gets "0".
                if (linkerPas)
                    Schrijven(eigen, rij, game, soort == Soort::Echt ? std::optional<QString>("0") : std::nullopt);
                else
                    Schrijven(eigen, rij, game, QString("0"));
                if (c)
                    Schrijven(ander, *c, game, Punten(tegenSoort, winst));
            } else {
                Schrijven(eigen, rij, game, Punten(soort, gelijk));
                if (c)
                    Schrijven(ander, *c, game, Punten(tegenSoort, gelijk));
            }
        }
    }
    return true;
}

}  // namespace

bool IndividuelePuntenToekennen(Run& run)
{
    return Doorlopen(run, run.links) && Doorlopen(run, run.rechts);
}

}  // namespace Berekening
