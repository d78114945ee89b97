/*
 * Runs one match calculation over the two result grids. Berekenen builds a Run from the form's
 * values and calls Uitvoeren through MetFoutmelding. Uitvoeren checks both grids, empties the
 * computed cells, reads the league's handicap and blind rules, fills blind scores and totals per
 * grid, and runs the team blind stage, which may ask for another pass. It then awards team points,
 * individual points and the points totals. Run carries the shared state: both grids, n, S, the
 * maximum handicap, the round number, the all-blind flags and the rules the stages read.
 */
#include "results/Berekening.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/BerekeningStappen.h"

namespace Berekening {

namespace {

// When the first three characters do not form a number the round is 0, so VorigGemiddelde then
// finds only rows with a Speelronde below 0.
int Rondenummer(const QString& speelronde)
{
    const QString ronde = speelronde.left(3);
    return Getallen::IsGetal(ronde) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(ronde)) : 0;
}

int HeelGetal(const Recordset& rs, const QString& veld)
{
    return Veldwaarde::Geheel(rs, "Leagues", veld);
}

// Every Scratch cell of every player row begins with "B"; so also a grid without player rows.
bool IsAllesBlind(const Run& run, const UitslagenGrid& grid)
{
    // Stops at the first non-blind Scratch cell; with n at 0 the loops do nothing and the grid
    // counts as all blind.
    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
            if (!UitslagenGrid::IsBlind(grid.Tekst(rij, UitslagenGrid::ScratchKolom(game))))
                return false;
        }
    }
    return true;
}

// A row counts when the grid counts any of its n games; with n at 0 it never does.
bool IsGeteld(const Run& run, const UitslagenGrid& grid, int rij)
{
    for (int game = 1; game <= run.n; ++game) {
        if (grid.IsGeteld(rij, game))
            return true;
    }
    return false;
}

// One query per call on the main connection: true when any Spelers row has this number.
bool IsLid(int spelerNummer)
{
    Verbinding::Lezing lid(DE1::Hoofd(), "SELECT 1 FROM Spelers WHERE SpelerNummer = ? LIMIT 1", {spelerNummer});
    return lid.Volgende();
}

// The first fault of one grid, shown; the cell to give the focus to. Nothing when it passes.
std::optional<Uitkomst::Cel> UitslagenControleren(const Run& run, const UitslagenGrid& grid, const QString& label)
{
    // The side is found from the grid's identity, so the returned cell tells the form which grid
    // gets the focus.
    const Kant kant = run.IsLinks(grid) ? Kant::Links : Kant::Rechts;
    // Shows the warning and yields the cell; every check returns at its first fault, so a run
    // shows at most one such message.
    auto fout = [&](const QString& tekst, int rij, int kolom) {
        Dialogen::Huidig().Melding(tekst, Dialogen::Icoon::Waarschuwing, "Fout in uitslagen van team " + label);
        return Uitkomst::Cel{kant, rij, kolom};
    };
    // A row of scores without a member has no name: it is named by its place.
    auto vanSpeler = [&](int rij) {
        const QString naam = grid.Tekst(rij, UitslagenGrid::SpelerKolom);
        return naam.isEmpty() ? QString("de speler zonder nummer in rij %1").arg(rij - EersteRij() + 1)
                              : "speler " + naam;
    };

    // Per game, only unstruck cells holding a score or blind are counted. With S at 4, the fifth
    // such row is reported. A blind such as "B310" is checked on its number after the B; text that
    // is no number passes the 300 check.
    for (int game = 1; game <= run.n; ++game) {
        const int kolom = UitslagenGrid::ScratchKolom(game);
        int aantal = 0;
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
            const QString tekst = grid.Tekst(rij, kolom);
            if (!UitslagenGrid::IsScoreOfBlind(tekst) || grid.IsDoorgestreept(rij, kolom))
                continue;
            if (++aantal > run.S)
                return fout(QString("Game %1 bevat te veel spelers.").arg(game), rij, kolom);
            const QString score = UitslagenGrid::IsBlind(tekst) ? tekst.mid(1) : tekst;
            if (Getallen::IsGetal(score) && Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(score)) > 300) {
                const QString melding = QString("Game %1 van %2 is ongeldig.").arg(QString::number(game), vanSpeler(rij));
                return fout(melding, rij, kolom);
            }
        }
    }
    // A row loaded from a stored slot can name a number that is no member (any more, or written
    // by another program): his blind scores and handicap cannot be worked out. A row the user
    // filled always holds a member: he is chosen from the list.
    for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
        const std::optional<int> nummer = SpelerNummer(grid, rij);
        // Only rows with a nonzero RijSleutel and at least one counted game are looked up, so
        // typed rows cost no query.
        if (nummer && grid.RijSleutel(rij) != 0 && IsGeteld(run, grid, rij) && !IsLid(*nummer))
            return fout(QString("SpelerNummer %1 niet gevonden.").arg(*nummer), rij, UitslagenGrid::SpelerKolom);
    }
    for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij) {
        // A handicap equal to hcpMax passes; Heel rounds halves to even, so 20.5 reads as 20.
        if (grid.IsGetal(rij, UitslagenGrid::HcpKolom) && Heel(grid, rij, UitslagenGrid::HcpKolom) > run.hcpMax)
            return fout("Handicap van " + vanSpeler(rij) + " is ongeldig.", rij, UitslagenGrid::HcpKolom);
    }
    return std::nullopt;
}

// Empties what the points stages write: the Teamgames row from column 3 on, the Pnt total
// column and the players' Pnt cells. Scores, +Hcp and the players' series are rewritten later.
void BerekendeCellenWissen(const Run& run, UitslagenGrid& grid)
{
    // Covers every column from game 1's Scratch column to the grid's last, not just the n games.
    for (int kolom = UitslagenGrid::ScratchKolom(1); kolom < grid.Cols(); ++kolom)
        grid.SetTekst(grid.TeamgamesRij(), kolom, QString());
    // Runs to the last grid row, so the total rows below the players are emptied too.
    for (int rij = EersteRij(); rij < grid.Rows(); ++rij)
        grid.SetTekst(rij, grid.PntTotaalKolom(), QString());
    for (int game = 1; game <= run.n; ++game) {
        for (int rij = EersteRij(); rij <= LaatsteRij(grid); ++rij)
            grid.SetTekst(rij, UitslagenGrid::PntKolom(game), QString());
    }
}

bool LeagueRegelsLezen(Run& run)
{
    // When several league rows match, only the first is read.
    auto rs = DE1::OpdrachtUitvoeren("comQuery2", "SELECT * FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    // Without rules the run ends with voltooid false and no fault cell.
    if (rs->AantalRijen() == 0) {
        Dialogen::Huidig().Melding("Geen leagueregels gevonden voor handicapberekening.", Dialogen::Icoon::Informatie,
                                   "Fout");
        return false;
    }
    rs->NaarEerste();
    run.hcpProcentVan = HeelGetal(*rs, "HcpProcentVan");
    run.hcpPercentage = HeelGetal(*rs, "HcpPercentage");
    run.blind.individueel = HeelGetal(*rs, "BlindRegelIndividueel");
    run.blind.team = HeelGetal(*rs, "BlindRegelTeam");
    run.blind.compensatieIndividueel = HeelGetal(*rs, "BlindCompensatieIndividueel");
    run.blind.compensatieTeam = HeelGetal(*rs, "BlindCompensatieTeam");
    return true;
}

void Uitvoeren(Run& run, Uitkomst& uitkomst)
{
    // A pass; a second one follows only when the team blind stage filled an all-blind team.
    for (;;) {
        // Recomputed on each pass, so a second pass sees the blind scores the team blind stage
        // wrote.
        run.linksAllesBlind = IsAllesBlind(run, run.links);
        uitkomst.fout = UitslagenControleren(run, run.links, run.wedstrijd.teamLinks);
        if (!uitkomst.fout)
            uitkomst.fout = UitslagenControleren(run, run.rechts, run.wedstrijd.teamRechts);
        if (uitkomst.fout)
            return;
        run.rechtsAllesBlind = IsAllesBlind(run, run.rechts);

        BerekendeCellenWissen(run, run.links);
        BerekendeCellenWissen(run, run.rechts);
        if (!LeagueRegelsLezen(run))
            return;

        // A team that is not all blind gets its individual blind rule. An all-blind team without a
        // team rule has its +Hcp follow the handicap. An all-blind team with a team rule is left
        // to TeamBlindscores. Totals are written in every case.
        for (UitslagenGrid* grid : {&run.links, &run.rechts}) {
            if (!run.AllesBlind(*grid))
                IndividueleBlindscoresInvullen(run, *grid);
            else if (run.blind.team == 0)
                BlindscoresVolgenHandicap(run, *grid);
            ScoreTotalenBijwerken(run, *grid);
        }

        // Stoppen ends the run incomplete, Verder leaves the loop, and OpnieuwRekenen repeats the
        // whole pass from the check.
        const Vervolg vervolg = TeamBlindscores(run);
        if (vervolg == Vervolg::Stoppen)
            return;
        if (vervolg == Vervolg::Verder)
            break;
    }

    // GeenTeams ends the run as completed without individual points or points totals.
    switch (TeamPuntenToekennen(run)) {
    case PuntenUitkomst::GeenTeams: uitkomst.voltooid = true; return;
    case PuntenUitkomst::Gestopt: return;
    case PuntenUitkomst::Klaar: break;
    }
    if (!IndividuelePuntenToekennen(run))
        return;
    PuntenTotalenNaBerekening(run);
    uitkomst.voltooid = true;
}

}  // namespace

// Wedstrijd and both grids are held by reference and must outlive the Run.
Run::Run(UitslagenGrid& grid1, UitslagenGrid& grid2, const Wedstrijd& wedstrijd)
    : links(grid1), rechts(grid2), wedstrijd(wedstrijd), n(wedstrijd.aantalGames), S(wedstrijd.aantalSpelers),
      hcpMax(wedstrijd.hcpMax), ronde(Rondenummer(wedstrijd.speelronde))
{
}

std::optional<double> Run::VorigGemiddelde(int spelerNummer) const
{
    // Rows come in ascending Speelronde order, so the last one is the latest round before this
    // one.
    auto rs = DE1::OpdrachtUitvoeren("comQuery",
                                     "SELECT * FROM SpelerTotalen WHERE LeagueNummer = ? AND Seizoen = ? "
                                     "AND Speelronde < ? AND SpelerNummer = ? ORDER BY Speelronde",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, spelerNummer});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    rs->NaarLaatste();
    return Veldwaarde::Getal(*rs, "SpelerTotalen", "Gemiddeld");
}

int Run::TeamBlindScore(double gemiddeld) const
{
    // With an average of 171.8 and a compensation of -10 the score is 161; an average of 5 gives
    // 0, not -5.
    return std::max(0, Getallen::Floor(gemiddeld) + blind.compensatieTeam);
}

Run::Teamgemiddelde Run::UitTeamTotaal(double totaal) const
{
    // With T 2040, n 3 and S 4 the average is 170. With base 200 and 90 percent the handicap is
    // floor(0.9 x 30) = 27. An average above the base gives a negative handicap.
    const int gemiddeld = Getallen::DelenZonderRest(Getallen::Floor(totaal), n * S);
    const int handicap = Getallen::Floor(hcpPercentage / 100.0 * (hcpProcentVan - gemiddeld));
    return {gemiddeld + blind.compensatieTeam, handicap};
}

int Heel(const UitslagenGrid& grid, int rij, int kolom)
{
    return Getallen::AfrondenNaarInt(grid.Getal(rij, kolom));
}

int Omlaag(const UitslagenGrid& grid, int rij, int kolom)
{
    return Getallen::Floor(grid.Getal(rij, kolom));
}

std::optional<int> SpelerNummer(const UitslagenGrid& grid, int rij)
{
    const QString nummer = grid.Tekst(rij, UitslagenGrid::SpelerKolom).left(5);
    if (!Getallen::IsGetal(nummer))
        return std::nullopt;
    return Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(nummer));
}

QString ScoreTekst(int waarde)
{
    // Zero and negative values give empty text, so a negative total or blind sum is never shown.
    return waarde < 1 ? QString() : QString::number(waarde);
}

void BlindScoreSchrijven(UitslagenGrid& grid, int rij, int game, int blind, int handicap)
{
    // With blind 160 and handicap 25 the Scratch cell reads "B160" and +Hcp "185"; when
    // BlindMetHcp yields nothing the +Hcp cell is emptied.
    const QString tekst = "B" + QString::number(blind);
    const std::optional<int> metHcp = UitslagenGrid::BlindMetHcp(tekst, handicap);
    grid.SetTekst(rij, UitslagenGrid::ScratchKolom(game), tekst);
    grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game), metHcp ? QString::number(*metHcp) : QString());
}

Uitkomst Berekenen(UitslagenGrid& grid1, UitslagenGrid& grid2, const Wedstrijd& wedstrijd)
{
    Uitkomst uitkomst;
    Run run(grid1, grid2, wedstrijd);
    // When MetFoutmelding reports a failure the run counts as incomplete, whatever Uitvoeren had
    // set.
    if (!MetFoutmelding([&] { Uitvoeren(run, uitkomst); }))
        uitkomst.voltooid = false;
    return uitkomst;
}

}  // namespace Berekening
