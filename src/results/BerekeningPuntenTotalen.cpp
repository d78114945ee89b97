// The points totals at the end of a calculation. Unlike the form's running update of the
// totals (PuntenTotalenBijwerken), struck rows get an empty total and count for nothing.

#include "platform/Getallen.h"
#include "results/BerekeningStappen.h"

namespace Berekening {

namespace {

// Adds a numeric cell to a single-precision sum, rounding after the addition.
void Optellen(float& som, const UitslagenGrid& grid, int rij, int kolom)
{
    if (grid.IsGetal(rij, kolom))
        som = static_cast<float>(som + grid.Getal(rij, kolom));
}

void Schrijven(UitslagenGrid& grid, int rij, float waarde)
{
    grid.SetVet(rij, grid.PntTotaalKolom(), true);
    grid.SetTekst(rij, grid.PntTotaalKolom(), Getallen::SingleTekst(waarde));
}

void SpelerTotalen(const Run& run, UitslagenGrid& grid)
{
    const int totaal = grid.PntTotaalKolom();
    for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
        float punten = 0;
        for (int game = 1; game <= run.n; ++game) {
            if (!grid.IsDoorgestreept(rij, UitslagenGrid::PntKolom(game)))
                Optellen(punten, grid, rij, UitslagenGrid::PntKolom(game));
        }
        const int serie = grid.PlusHcpTotaalKolom();
        const bool gespeeld = !grid.Tekst(rij, serie).isEmpty() && !grid.IsDoorgestreept(rij, serie);
        grid.SetTekst(rij, totaal, gespeeld ? Getallen::SingleTekst(punten) : QString());
    }
    float individueel = 0;
    for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
        if (!grid.IsDoorgestreept(rij, totaal))
            Optellen(individueel, grid, rij, totaal);
    }
    Schrijven(grid, grid.IndividuelePuntenRij(), individueel);
}

void TeamTotaal(const Run& run, UitslagenGrid& grid)
{
    float team = 0;
    for (int game = 1; game <= run.n; ++game)
        Optellen(team, grid, grid.TeamgamesRij(), UitslagenGrid::PntKolom(game));
    Optellen(team, grid, grid.TeamgamesRij(), grid.PntTotaalKolom());
    Schrijven(grid, grid.TeamPuntenRij(), team);
}

// Read back from the two totals just written.
void RondeTotaal(UitslagenGrid& grid)
{
    const int totaal = grid.PntTotaalKolom();
    float ronde = 0;
    if (grid.IsGetal(grid.IndividuelePuntenRij(), totaal))
        ronde = static_cast<float>(grid.Getal(grid.IndividuelePuntenRij(), totaal));
    Optellen(ronde, grid, grid.TeamPuntenRij(), totaal);
    Schrijven(grid, grid.EindTotaalRij(), ronde);
}

}  // namespace

void PuntenTotalenNaBerekening(Run& run)
{
    SpelerTotalen(run, run.links);
    SpelerTotalen(run, run.rechts);
    TeamTotaal(run, run.links);
    TeamTotaal(run, run.rechts);
    RondeTotaal(run.links);
    RondeTotaal(run.rechts);
}

}  // namespace Berekening
