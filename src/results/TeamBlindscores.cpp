// Team blind scores: an all-blind team gets its blind scores from the opposing team.

#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/BerekeningStappen.h"

namespace Berekening {

namespace {

// Rule 1, left team all blind: each blind row gets the team blind score of the right player
// its Tegen cell names, with that player's handicap. Without a Tegen the row becomes B0; a
// Tegen that names nobody on the right leaves the row as it is.
void Regel1Links(Run& run)
{
    UitslagenGrid& blindGrid = run.links;
    const UitslagenGrid& tegen = run.rechts;
    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(blindGrid); ++rij) {
            int blind = 0;
            int handicap = 0;
            for (int c = EersteRij(); c <= LaatsteRij(tegen); ++c) {
                const QString tegenTekst = blindGrid.Tekst(rij, UitslagenGrid::TegenKolom(game));
                if (!Getallen::IsGetal(tegenTekst)) {
                    if (UitslagenGrid::IsBlind(blindGrid.Tekst(rij, UitslagenGrid::ScratchKolom(game))))
                        BlindScoreSchrijven(blindGrid, rij, game, 0, 0);
                    continue;
                }
                const std::optional<int> speler = SpelerNummer(tegen, c);
                if (!speler || Getallen::TekstNaarGetal(tegenTekst) != *speler)
                    continue;
                if (const std::optional<double> gemiddeld = run.VorigGemiddelde(*speler))
                    blind = run.TeamBlindScore(*gemiddeld);
                if (tegen.IsGetal(c, UitslagenGrid::HcpKolom))
                    handicap = Omlaag(tegen, c, UitslagenGrid::HcpKolom);
                BlindScoreSchrijven(blindGrid, rij, game, blind, handicap);
            }
        }
    }
}

// Rule 1, right team all blind: each blind row gets the team blind score of the left player
// whose Tegen cell names it. A row without a player becomes B0; a row whose opponent has no
// earlier round keeps its texts.
void Regel1Rechts(Run& run)
{
    UitslagenGrid& blindGrid = run.rechts;
    const UitslagenGrid& tegen = run.links;
    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(blindGrid); ++rij) {
            int blind = 0;
            int handicap = 0;
            for (int c = EersteRij(); c <= LaatsteRij(tegen); ++c) {
                const std::optional<int> eigen = SpelerNummer(blindGrid, rij);
                if (!eigen) {
                    if (UitslagenGrid::IsBlind(blindGrid.Tekst(rij, UitslagenGrid::ScratchKolom(game))))
                        BlindScoreSchrijven(blindGrid, rij, game, 0, 0);
                    continue;
                }
                const QString tegenTekst = tegen.Tekst(c, UitslagenGrid::TegenKolom(game));
                if (!Getallen::IsGetal(tegenTekst) || Getallen::TekstNaarGetal(tegenTekst) != *eigen)
                    continue;
                const std::optional<int> speler = SpelerNummer(tegen, c);
                if (!speler)
                    continue;
                const std::optional<double> gemiddeld = run.VorigGemiddelde(*speler);
                if (!gemiddeld)
                    continue;
                blind = run.TeamBlindScore(*gemiddeld);
                if (tegen.IsGetal(c, UitslagenGrid::HcpKolom))
                    handicap = Omlaag(tegen, c, UitslagenGrid::HcpKolom);
                BlindScoreSchrijven(blindGrid, rij, game, blind, handicap);
            }
        }
    }
}

// Rule 2: every blind cell gets the opposing team's average game (its scratch series over
// n x S games) with the handicap of that average, capped at the maximum. On the left only the
// cells the opponent colouring marked as counted (not white) are filled, so struck rows keep
// their texts; on the right every row is filled.
void Regel2(Run& run, UitslagenGrid& blindGrid)
{
    const UitslagenGrid& tegen = run.Tegenpartij(blindGrid);
    if (!tegen.IsGetal(tegen.TeamgamesRij(), tegen.ScratchTotaalKolom()))
        return;
    Run::Teamgemiddelde score = run.UitTeamTotaal(tegen.Getal(tegen.TeamgamesRij(), tegen.ScratchTotaalKolom()));
    score.handicap = std::min(score.handicap, run.hcpMax);
    const bool links = run.IsLinks(blindGrid);
    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(blindGrid); ++rij) {
            const QColor kleur = blindGrid.Achtergrond(rij, UitslagenGrid::ScratchKolom(game));
            const bool geteld = kleur.isValid() && kleur != UitslagenGrid::Wit;
            if (!links || geteld)
                BlindScoreSchrijven(blindGrid, rij, game, score.blind, score.handicap);
        }
    }
}

// Fills one all-blind side by the team rule; false when the league has none.
bool Invullen(Run& run, UitslagenGrid& blindGrid)
{
    switch (run.blind.team) {
    case 1:
        if (run.IsLinks(blindGrid))
            Regel1Links(run);
        else
            Regel1Rechts(run);
        return true;
    case 2: Regel2(run, blindGrid); return true;
    default: return false;
    }
}

}  // namespace

// The left side is decided first; a side once filled stays all blind and is not filled again.
Vervolg TeamBlindscores(Run& run)
{
    if (run.linksAllesBlind && run.rechtsAllesBlind) {
        Dialogen::Huidig().Melding(
            "Beide teams bevatten alleen maar blindscores of zijn leeg. Uitslagen kunnen niet worden berekend",
            Dialogen::Icoon::Kritiek, "Fout");
        return Vervolg::Stoppen;
    }
    if (run.linksAllesBlind) {
        if (run.linksTeamBlindGedaan || !Invullen(run, run.links))
            return Vervolg::Verder;
        run.linksTeamBlindGedaan = true;
        return Vervolg::OpnieuwRekenen;
    }
    if (run.rechtsAllesBlind && !run.rechtsTeamBlindGedaan) {
        if (!Invullen(run, run.rechts))
            return Vervolg::Verder;
        run.rechtsTeamBlindGedaan = true;
        return Vervolg::OpnieuwRekenen;
    }
    return Vervolg::Verder;
}

}  // namespace Berekening
