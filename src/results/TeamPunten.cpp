// Team game and series points.

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/BerekeningStappen.h"

namespace Berekening {

namespace {

bool HeeftTeams(const QString& teams)
{
    // The teams text holds two team numbers, at characters 0 to 3 and 31 to 34, and both must read
    // as numbers.
    return Getallen::IsGetal(teams.mid(0, 4)) && Getallen::IsGetal(teams.mid(31, 4));
}

// Loads the six point values of the working league and season into run.punten. Without a Leagues
// row it warns the user and returns false, leaving run.punten as it was.
bool PuntenRegelsLezen(Run& run)
{
    auto rs = DE1::OpdrachtUitvoeren("comLeagues", "SELECT * FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (rs->AantalRijen() == 0) {
        Dialogen::Huidig().Melding("Geen leagueregels gevonden voor de puntenberekening.",
                                   Dialogen::Icoon::Waarschuwing, "Fout in puntenberekening.");
        return false;
    }
    rs->NaarEerste();
    // Only the first matching Leagues row is read.
    auto punten = [&](const char* veld) { return Veldwaarde::Single(*rs, "Leagues", veld); };
    run.punten.perGameIndividueel = punten("PuntenPerGameIndividueel");
    run.punten.perGameTeam = punten("PuntenPerGameTeam");
    run.punten.bijGelijkeGameIndividueel = punten("PuntenBijGelijkeGameIndividueel");
    run.punten.bijGelijkeGameTeam = punten("PuntenBijGelijkeGameTeam");
    run.punten.teamTotaal = punten("PuntenTeamTotaal");
    run.punten.bijGelijkTeamTotaal = punten("PuntenBijGelijkTeamTotaal");
    return true;
}

// One comparison of the Teamgames row: a game (its +Hcp total) or the series.
struct Vergelijking {
    int kolom;        // the compared +Hcp total
    int pntKolom;     // where the points go
    float winst;
    float gelijk;
    int eersteGame;   // the games an all-blind side is recounted over by rule 1
    int laatsteGame;
    // True only for the series comparison: rule 2 then multiplies by the games as well, and falls
    // back to 0 instead of the read value.
    bool serie;
};

// The value of an all-blind side, formed from the opposing team by the team blind rule. Rule 1
// adds, over the games compared, each opposing player's team blind score and handicap (a
// player without an earlier round adds nothing); rule 2 takes the opposing team's average
// game with its handicap, once per player (and per game for the series).
int AllesBlindWaarde(Run& run, const UitslagenGrid& blindGrid, const Vergelijking& v, int gelezen)
{
    const UitslagenGrid& tegen = run.Tegenpartij(blindGrid);
    if (run.blind.team == 1) {
        int waarde = 0;
        for (int game = v.eersteGame; game <= v.laatsteGame; ++game) {
            for (int c = EersteRij(); c <= LaatsteRij(tegen); ++c) {
                // An opposing row without a +Hcp number in that game adds nothing, even if it
                // names a player.
                if (!tegen.IsGetal(c, UitslagenGrid::PlusHcpKolom(game)))
                    continue;
                const std::optional<int> speler = SpelerNummer(tegen, c);
                if (!speler)
                    continue;
                const std::optional<double> gemiddeld = run.VorigGemiddelde(*speler);
                if (!gemiddeld)
                    continue;
                waarde += run.TeamBlindScore(*gemiddeld);
                if (tegen.IsGetal(c, UitslagenGrid::HcpKolom))
                    waarde += Omlaag(tegen, c, UitslagenGrid::HcpKolom);
            }
        }
        return waarde;
    }
    if (run.blind.team == 2) {
        // When the opposing team has no scratch total, a game keeps the value read from the grid,
        // but the series drops to 0.
        const int waarde = v.serie ? 0 : gelezen;
        if (!tegen.IsGetal(tegen.TeamgamesRij(), tegen.ScratchTotaalKolom())) {
            Dialogen::Huidig().Melding(
                QString("Uitslagen kunnen niet worden berekend. Er is geen totaalstand voor %1 team om het "
                        "gemiddelde van te berekening")
                    .arg(run.IsLinks(blindGrid) ? "rechter" : "linker"),
                Dialogen::Icoon::Kritiek, "Fout");
            return waarde;
        }
        Run::Teamgemiddelde score = run.UitTeamTotaal(tegen.Getal(tegen.TeamgamesRij(), tegen.ScratchTotaalKolom()));
        score.handicap = std::min(score.handicap, run.hcpMax);
        // For example, with blind 150, handicap 20 and S = 4, a game is (20 + 150) × 4 = 680. With
        // n = 3 the series is 680 × 3 = 2040.
        const int factor = v.serie ? run.S * run.n : run.S;
        return (score.handicap + score.blind) * factor;
    }
    // Any other team rule leaves the value read from the Teamgames row.
    return gelezen;
}

void Vergelijken(Run& run, const Vergelijking& v)
{
    UitslagenGrid& links = run.links;
    UitslagenGrid& rechts = run.rechts;
    // A side counts only where its Teamgames row has a number in the compared column. A side that
    // does not count is compared as 0 and gets no points written.
    const bool linksTelt = links.IsGetal(links.TeamgamesRij(), v.kolom);
    const bool rechtsTelt = rechts.IsGetal(rechts.TeamgamesRij(), v.kolom);
    int l = linksTelt ? Heel(links, links.TeamgamesRij(), v.kolom) : 0;
    int r = rechtsTelt ? Heel(rechts, rechts.TeamgamesRij(), v.kolom) : 0;
    // Only one side is replaced, the left one first. TeamBlindscores stops a run where both sides
    // are all blind.
    if (run.linksAllesBlind)
        l = AllesBlindWaarde(run, links, v, l);
    else if (run.rechtsAllesBlind)
        r = AllesBlindWaarde(run, rechts, v, r);

    // An all-blind team never earns team points.
    auto punten = [](float waarde, bool allesBlind) { return Getallen::SingleTekst(allesBlind ? 0.0f : waarde); };
    QString linksPunten;
    QString rechtsPunten;
    // The higher value takes v.winst and the other side "0"; a tie gives each side v.gelijk. For
    // example, l = 890 and r = 875 give the left side the win points and the right side "0".
    if (l > r) {
        linksPunten = punten(v.winst, run.linksAllesBlind);
        rechtsPunten = "0";
    } else if (l < r) {
        linksPunten = "0";
        rechtsPunten = punten(v.winst, run.rechtsAllesBlind);
    } else {
        linksPunten = punten(v.gelijk, run.linksAllesBlind);
        rechtsPunten = punten(v.gelijk, run.rechtsAllesBlind);
    }
    if (linksTelt)
        links.SetTekst(links.TeamgamesRij(), v.pntKolom, linksPunten);
    if (rechtsTelt)
        rechts.SetTekst(rechts.TeamgamesRij(), v.pntKolom, rechtsPunten);
}

}  // namespace

PuntenUitkomst TeamPuntenToekennen(Run& run)
{
    if (!HeeftTeams(run.wedstrijd.teams))
        return PuntenUitkomst::GeenTeams;
    if (!PuntenRegelsLezen(run))
        return PuntenUitkomst::Gestopt;
    // Every game is compared first, then the series in the total columns. The left grid's total
    // column numbers serve both sides.
    for (int game = 1; game <= run.n; ++game) {
        Vergelijken(run, {UitslagenGrid::PlusHcpKolom(game), UitslagenGrid::PntKolom(game), run.punten.perGameTeam,
                          run.punten.bijGelijkeGameTeam, game, game, false});
    }
    Vergelijken(run, {run.links.PlusHcpTotaalKolom(), run.links.PntTotaalKolom(), run.punten.teamTotaal,
                      run.punten.bijGelijkTeamTotaal, 1, run.n, true});
    return PuntenUitkomst::Klaar;
}

}  // namespace Berekening
