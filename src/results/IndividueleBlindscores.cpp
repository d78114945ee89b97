// Individual blind scores and the score totals of players and team.

#include "platform/Getallen.h"
#include "results/BerekeningStappen.h"

namespace Berekening {

namespace {

// Where no blind rule fills a blind cell, its +Hcp follows the row's handicap as a score's does.
// A blind cell nobody typed into, in a row that still holds the player and Hcp it was loaded
// with, gets the +Hcp it was loaded with back, whatever it showed in between: a blind from the
// lanes can carry a handicap of its own.
void BlindVolgtHandicap(UitslagenGrid& grid, int rij, int game)
{
    const QString tekst = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
    if (!UitslagenGrid::IsBlind(tekst))
        return;
    if (const std::optional<QString> geladen = grid.GeladenPlusHcp(rij, game)) {
        grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game), *geladen);
        return;
    }
    const int hcp = grid.IsGetal(rij, UitslagenGrid::HcpKolom) ? Heel(grid, rij, UitslagenGrid::HcpKolom) : 0;
    const std::optional<int> metHcp = UitslagenGrid::BlindMetHcp(tekst, hcp);
    grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game), metHcp ? QString::number(*metHcp) : QString());
}

// Rule 1: the player's own average before this round plus the compensation, never below 0,
// with his handicap floored. A player without an earlier round gets B0 with his handicap. A
// blind cell in a row without a player stays as it is in the left grid and becomes B0 in the
// right one.
void BlindRegel1(Run& run, UitslagenGrid& grid)
{
    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
            if (!UitslagenGrid::IsBlind(grid.Tekst(rij, UitslagenGrid::ScratchKolom(game))))
                continue;
            const std::optional<int> speler = SpelerNummer(grid, rij);
            if (!speler && run.IsLinks(grid)) {
                BlindVolgtHandicap(grid, rij, game);
                continue;
            }
            int blind = 0;
            if (speler) {
                if (const std::optional<double> gemiddeld = run.VorigGemiddelde(*speler))
                    blind = std::max(0, Getallen::Floor(*gemiddeld) + run.blind.compensatieIndividueel);
            }
            const int hcp = grid.IsGetal(rij, UitslagenGrid::HcpKolom) ? Omlaag(grid, rij, UitslagenGrid::HcpKolom) : 0;
            BlindScoreSchrijven(grid, rij, game, blind, hcp);
        }
    }
}

// Rule 2: per game the average of the team's scores plus the compensation, with the average
// handicap of the rows that scored (capped at the maximum); both divisions truncate. No lower
// bound: the blind score may be negative.
void BlindRegel2(Run& run, UitslagenGrid& grid)
{
    for (int game = 1; game <= run.n; ++game) {
        const int scratch = UitslagenGrid::ScratchKolom(game);
        int aantal = 0;
        int scores = 0;
        int handicaps = 0;
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
            if (!grid.IsGetal(rij, scratch))
                continue;
            ++aantal;
            scores += Heel(grid, rij, scratch);
            if (grid.IsGetal(rij, UitslagenGrid::HcpKolom))
                handicaps += Heel(grid, rij, UitslagenGrid::HcpKolom);
        }
        int blind = 0;
        int hcp = 0;
        if (aantal > 0) {
            blind = Getallen::DelenZonderRest(scores, aantal) + run.blind.compensatieIndividueel;
            hcp = Getallen::DelenZonderRest(handicaps, aantal);
        }
        hcp = std::min(hcp, run.hcpMax);
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
            if (UitslagenGrid::IsBlind(grid.Tekst(rij, scratch)))
                BlindScoreSchrijven(grid, rij, game, blind, hcp);
        }
    }
}

}  // namespace

void IndividueleBlindscoresInvullen(Run& run, UitslagenGrid& grid)
{
    switch (run.blind.individueel) {
    case 1: BlindRegel1(run, grid); break;
    case 2: BlindRegel2(run, grid); break;
    default: BlindscoresVolgenHandicap(run, grid); break;
    }
}

void BlindscoresVolgenHandicap(const Run& run, UitslagenGrid& grid)
{
    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij)
            BlindVolgtHandicap(grid, rij, game);
    }
}

// A played game's +Hcp is its score plus the row's handicap; a blind game with a score keeps
// the +Hcp its blind rule wrote; anything else empties it. Blind scores count in the series.
// The team row then sums the cells of the rows that are not struck through.
void ScoreTotalenBijwerken(const Run& run, UitslagenGrid& grid)
{
    const int n = run.n;
    for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
        const int hcp = grid.IsGetal(rij, UitslagenGrid::HcpKolom) ? Heel(grid, rij, UitslagenGrid::HcpKolom) : 0;
        int scratch = 0;
        int metHcp = 0;
        for (int game = 1; game <= n; ++game) {
            const QString tekst = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
            const int plusHcp = UitslagenGrid::PlusHcpKolom(game);
            int score = 0;
            if (Getallen::IsGetal(tekst)) {
                const int s = Heel(grid, rij, UitslagenGrid::ScratchKolom(game));
                scratch += s;
                score = s + hcp;
            } else if (const std::optional<double> blind = UitslagenGrid::BlindScore(tekst)) {
                scratch += Getallen::AfrondenNaarInt(*blind);
                if (grid.IsGetal(rij, plusHcp))
                    score = Heel(grid, rij, plusHcp);
            }
            grid.SetTekst(rij, plusHcp, ScoreTekst(score));
            if (score >= 1)
                metHcp += score;
        }
        grid.SetTekst(rij, grid.ScratchTotaalKolom(), ScoreTekst(scratch));
        grid.SetTekst(rij, grid.PlusHcpTotaalKolom(), ScoreTekst(metHcp));
    }

    // Game n + 1 is the series: its Scratch and +Hcp columns are Cols-3 and Cols-2.
    for (int game = 1; game <= n + 1; ++game) {
        const int scratchKolom = UitslagenGrid::ScratchKolom(game);
        const int plusHcpKolom = UitslagenGrid::PlusHcpKolom(game);
        int scratch = 0;
        int metHcp = 0;
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
            if (!grid.IsDoorgestreept(rij, scratchKolom)) {
                const QString tekst = grid.Tekst(rij, scratchKolom);
                if (Getallen::IsGetal(tekst))
                    scratch += Heel(grid, rij, scratchKolom);
                else if (const std::optional<double> blind = UitslagenGrid::BlindScore(tekst))
                    scratch += Getallen::AfrondenNaarInt(*blind);
            }
            if (!grid.IsDoorgestreept(rij, plusHcpKolom) && grid.IsGetal(rij, plusHcpKolom))
                metHcp += Heel(grid, rij, plusHcpKolom);
        }
        grid.SetTekst(grid.TeamgamesRij(), scratchKolom, ScoreTekst(scratch));
        grid.SetTekst(grid.TeamgamesRij(), plusHcpKolom, ScoreTekst(metHcp));
    }
}

}  // namespace Berekening
