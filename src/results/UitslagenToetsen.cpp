/*
 * Turns single key codes into edits of a result grid's cell. Soort sorts the cell by row and
 * column arithmetic, and Toets hands the key to an editor for that kind of cell, which appends,
 * toggles or clears text within a length cap. Toets then returns a Gevolg of flags telling the
 * form what to redo. Scratch edits also record the key with the grid and refresh the +Hcp cell
 * beside them from the Hcp column. Moves are told apart by IsVerplaatsing and are not passed to
 * Toets, and CelVerlaten tidies a cell once the cursor leaves it; all state lives in the grid.
 */
#include "results/UitslagenToetsen.h"

#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "results/Tegenstanders.h"
#include "results/UitslagenGrid.h"

#include <optional>

namespace UitslagenToetsen {

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Delete = 46;
constexpr int ToetsB = 66;
constexpr int F3 = 114;

bool IsWissen(int toets)
{
    return toets == Backspace || toets == Delete;
}

bool IsKeypadCijfer(int toets)
{
    return toets >= 96 && toets <= 105;
}

// The digit of a main-row key (Shift makes no difference) or a keypad key.
std::optional<QChar> Cijfer(int toets)
{
    // Main-row keys 48-57 and keypad keys 96-105 both map to '0'-'9', so 52 and 100 both give '4'.
    if (toets >= 48 && toets <= 57)
        return QChar('0' + (toets - 48));
    if (IsKeypadCijfer(toets))
        return QChar('0' + (toets - 96));
    return std::nullopt;
}

bool IsScheidingsToets(int toets)
{
    return toets == 110 || toets == 188 || toets == 190;
}

// The key's digit goes at the end while the text is shorter than `grens`; a longer text is
// never cut.
void Aanvullen(UitslagenGrid& grid, int rij, int kolom, QChar cijfer, int grens)
{
    const QString tekst = grid.Tekst(rij, kolom);
    if (tekst.size() < grens)
        grid.SetTekst(rij, kolom, tekst + cijfer);
}

void Scheidingsteken(UitslagenGrid& grid, int rij, int kolom)
{
    const QChar teken = Getallen::Decimaalteken();
    const QString tekst = grid.Tekst(rij, kolom);
    // An empty cell gets a leading zero, so a separator typed first gives "0,"; a second separator
    // is refused, as is one after five characters: "1234" becomes "1234," but "12345" stays.
    if (tekst.isEmpty())
        grid.SetTekst(rij, kolom, QString("0") + teken);
    else if (!tekst.contains(teken) && tekst.size() < 5)
        grid.SetTekst(rij, kolom, tekst + teken);
}

void HcpToets(UitslagenGrid& grid, int rij, int kolom, int toets)
{
    if (const auto cijfer = Cijfer(toets)) {
        Aanvullen(grid, rij, kolom, *cijfer, 3);
    } else if (toets == Backspace) {
        QString tekst = grid.Tekst(rij, kolom);
        // Backspace drops the last character, while Delete empties the whole Hcp cell.
        tekst.chop(1);
        grid.SetTekst(rij, kolom, tekst);
    } else if (toets == Delete) {
        grid.SetTekst(rij, kolom, QString());
    }
}

// The +Hcp cell right of a Scratch cell follows its score and the row's handicap.
void PlusHcpHerberekenen(UitslagenGrid& grid, int rij, int scratchKolom)
{
    const QString scratch = grid.Tekst(rij, scratchKolom);
    // A Hcp that is no number counts as 0; a number is rounded, so with Hcp 12 a Scratch of 187
    // gives a +Hcp of 199.
    const int hcp = grid.IsGetal(rij, UitslagenGrid::HcpKolom)
                        ? Getallen::AfrondenNaarInt(grid.Getal(rij, UitslagenGrid::HcpKolom))
                        : 0;
    if (Getallen::IsGetal(scratch)) {
        grid.SetTekst(rij, scratchKolom + 1,
                      QString::number(Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(scratch)) + hcp));
    } else if (UitslagenGrid::IsBlind(scratch)) {
        const std::optional<int> metHcp = UitslagenGrid::BlindMetHcp(scratch, hcp);
        grid.SetTekst(rij, scratchKolom + 1, metHcp ? QString::number(*metHcp) : QString());
    }
}

// A Scratch cell takes digits, B and the keys that empty it; every other key leaves the cell and
// its +Hcp as they are, so it neither types into the cell nor shows another +Hcp there.
bool IsScoreToets(int toets)
{
    return Cijfer(toets) || toets == ToetsB || IsWissen(toets);
}

void ScratchToets(UitslagenGrid& grid, int rij, int kolom, int toets)
{
    if (!IsScoreToets(toets))
        return;
    // Recorded for every score key, even one that leaves the text as it was loaded, so
    // GeladenPlusHcp gives nothing for the cell from now on.
    grid.ScoreGetypt(rij, grid.GameVanKolom(kolom));
    const QString tekst = grid.Tekst(rij, kolom);
    if (const auto cijfer = Cijfer(toets)) {
        // A blind text allows one more character for its B, so "187" and "B150" are both full.
        Aanvullen(grid, rij, kolom, *cijfer, UitslagenGrid::IsBlind(tekst) ? 4 : 3);
    } else if (toets == ToetsB) {
        // B toggles the blind prefix: "150" becomes "B150", and "B150" becomes "150".
        grid.SetTekst(rij, kolom, UitslagenGrid::IsBlind(tekst) ? tekst.mid(1) : "B" + tekst);
    } else if (IsWissen(toets)) {
        // Backspace empties the whole cell here, as Delete does; the +Hcp beside it is emptied
        // too, and the recalculation is skipped.
        grid.SetTekst(rij, kolom, QString());
        grid.SetTekst(rij, kolom + 1, QString());
        return;
    }
    PlusHcpHerberekenen(grid, rij, kolom);
}

void TegenToets(UitslagenGrid& grid, int rij, int kolom, int toets, bool vasteTegenstander)
{
    if (const auto cijfer = Cijfer(toets))
        Aanvullen(grid, rij, kolom, *cijfer, 6);
    else if (IsWissen(toets))
        grid.SetTekst(rij, kolom, QString());
    // Runs for any key, so even a key that changed nothing spreads the cell's current text to the
    // row's other games.
    if (vasteTegenstander)
        TegenstanderVoorAlleGames(grid, rij, grid.Tekst(rij, kolom));
}

// Points take six characters, from either kind of digit key.
void PuntenToets(UitslagenGrid& grid, int rij, int kolom, int toets)
{
    if (const auto cijfer = Cijfer(toets))
        Aanvullen(grid, rij, kolom, *cijfer, 6);
    else if (IsWissen(toets))
        grid.SetTekst(rij, kolom, QString());
    else if (IsScheidingsToets(toets))
        Scheidingsteken(grid, rij, kolom);
}

}  // namespace

CelSoort Soort(const UitslagenGrid& grid, int rij, int kolom)
{
    const int cols = grid.Cols();
    // Without the totals rows the player rows run to the last row and TeamgamesRij would name a
    // player row, so every cell is Geen until those rows are added.
    if (kolom < 0 || kolom >= cols || !grid.HeeftTotaalRijen())
        return CelSoort::Geen;
    // Pnt columns are 4g+2: 6, 10, 14 and so on.
    const bool pntKolom = kolom >= 6 && (kolom - 6) % 4 == 0;
    if (rij == grid.TeamgamesRij())
        return pntKolom || kolom == cols - 1 ? CelSoort::TeamPunten : CelSoort::Geen;
    if (!grid.IsSpelerRij(rij))
        return CelSoort::Geen;
    // Columns 0 to 2 are tested first, since column 0 would also pass the +Hcp test below.
    if (kolom == UitslagenGrid::SpelerKolom)
        return CelSoort::Speler;
    if (kolom == UitslagenGrid::NummerKolom)
        return CelSoort::Nummer;
    if (kolom == UitslagenGrid::HcpKolom)
        return CelSoort::Hcp;
    // The Scratch and +Hcp tests also catch the totals columns Cols-3 and Cols-2, which are 4n+3
    // and 4n+4 for n games.
    if ((kolom - 3) % 4 == 0)
        return CelSoort::Scratch;
    if (kolom % 4 == 0)
        return CelSoort::PlusHcp;
    // The points total Cols-1 is 4n+5 and passes the Tegen test too: with 3 games Cols is 18, and
    // column 17 falls through to PntTotaal.
    if ((kolom - 5) % 4 == 0 && kolom < cols - 1)
        return CelSoort::Tegen;
    if (pntKolom)
        return CelSoort::Pnt;
    return CelSoort::PntTotaal;
}

bool IsVerplaatsing(int toets)
{
    return toets == Enter || Grid::IsVerplaatsToets(toets);
}

bool OpentLedenZoeken(const UitslagenGrid& grid, int rij, int kolom, int toets)
{
    return toets == F3 && Soort(grid, rij, kolom) == CelSoort::Speler;
}

int RijNaEnter(const UitslagenGrid& grid, int rij)
{
    return grid.IsSpelerRij(rij) && grid.IsSpelerRij(rij + 1) ? rij + 1 : rij;
}

Gevolg Toets(UitslagenGrid& grid, Kant kant, int rij, int kolom, int toets, bool vasteTegenstander)
{
    Gevolg gevolg;
    switch (Soort(grid, rij, kolom)) {
    case CelSoort::Speler:
        gevolg.rijMarkeren = toets == Delete;
        break;
    case CelSoort::Hcp:
        HcpToets(grid, rij, kolom, toets);
        // Set for every key, even one that HcpToets ignored.
        gevolg.opnieuwBerekenen = true;
        break;
    case CelSoort::Scratch:
        ScratchToets(grid, rij, kolom, toets);
        // Only the left grid's Scratch cells lead to a new search for opponents.
        gevolg.tegenstandersZoeken = kant == Kant::Links;
        gevolg.opnieuwBerekenen = true;
        break;
    case CelSoort::PlusHcp:
        gevolg.annuleren = true;
        break;
    case CelSoort::Tegen:
        if (kant == Kant::Rechts) {
            // A right Tegen cell takes no text; a digit only tells the form that opponents are
            // typed on the left.
            gevolg.tegenAlleenLinks = Cijfer(toets).has_value();
            break;
        }
        TegenToets(grid, rij, kolom, toets, vasteTegenstander);
        gevolg.tegenstandersZoeken = true;
        gevolg.opnieuwBerekenen = true;
        break;
    case CelSoort::Pnt:
        PuntenToets(grid, rij, kolom, toets);
        // Points change only the totals, so no new calculation of the match is asked for.
        gevolg.puntenTotalen = true;
        break;
    case CelSoort::TeamPunten:
        PuntenToets(grid, rij, kolom, toets);
        gevolg.puntenTotalen = true;
        break;
    case CelSoort::Nummer:
    case CelSoort::PntTotaal:
    case CelSoort::Geen:
        break;
    }
    return gevolg;
}

void CelVerlaten(UitslagenGrid& grid, int rij, int kolom)
{
    const QString tekst = grid.Tekst(rij, kolom);
    QString netjes = tekst;
    // The trailing separator goes even when the rest is no number: "B," becomes "B".
    if (netjes.endsWith(Getallen::Decimaalteken()))
        netjes.chop(1);
    // Read as a double and cut to a float, so the text shows what a single holds.
    if (Getallen::IsGetal(netjes))
        netjes = Getallen::SingleTekst(float(Getallen::TekstNaarGetal(netjes)));
    if (netjes != tekst)
        grid.SetTekst(rij, kolom, netjes);
}

}  // namespace UitslagenToetsen
