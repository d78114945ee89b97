/*
 * Sums the Pnt cells of a result grid into its total column: per player row, then the individual
 * points, the team points and the grand total of the round. Each step reads the total column the
 * step before wrote, so the player totals must be set before the individual sum, and that sum
 * before the grand total.
 */
#include "results/PuntenTotalen.h"

#include "platform/Getallen.h"
#include "results/UitslagenGrid.h"

namespace {

void Optellen(float& som, const UitslagenGrid& grid, int rij, int kolom)
{
    if (grid.IsGetal(rij, kolom))
        som = float(som + grid.Getal(rij, kolom));
}

}  // namespace

void PuntenTotalenBijwerken(UitslagenGrid& grid)
{
    const int n = grid.AantalGames();
    const int totaal = grid.PntTotaalKolom();

    float individueel = 0;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        float punten = 0;
        for (int game = 1; game <= n; ++game) {
            if (!grid.IsDoorgestreept(rij, UitslagenGrid::PntKolom(game)))
                Optellen(punten, grid, rij, UitslagenGrid::PntKolom(game));
        }
        // A row that fails this test keeps its old total text, and that text is still added to the
        // individual sum below if it is a number.
        if (!grid.IsLegeRij(rij) && grid.IsGetal(rij, grid.PlusHcpTotaalKolom()))
            grid.SetTekst(rij, totaal, Getallen::SingleTekst(punten));
        Optellen(individueel, grid, rij, totaal);
    }
    grid.SetTekst(grid.IndividuelePuntenRij(), totaal, Getallen::SingleTekst(individueel));

    float team = 0;
    for (int game = 1; game <= n; ++game)
        Optellen(team, grid, grid.TeamgamesRij(), UitslagenGrid::PntKolom(game));
    Optellen(team, grid, grid.TeamgamesRij(), totaal);
    grid.SetVet(grid.TeamPuntenRij(), totaal, true);
    grid.SetTekst(grid.TeamPuntenRij(), totaal, Getallen::SingleTekst(team));

    grid.SetTekst(grid.EindTotaalRij(), totaal, Getallen::SingleTekst(float(individueel + team)));
}
