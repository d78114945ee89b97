#pragma once

class UitslagenGrid;

// The keyboard rules of a result grid. The grids have no cell editor: every key reaches the
// cell that has the cursor through here, one key at a time, and changes its text by the kind of
// cell it is (Windows virtual-key codes: 48-57 and 96-105 digits, 66 "B", 8 Backspace, 46 Delete,
// 110, 188 and 190 the decimal separator, 114 F3). What the form must do after the key is returned.
namespace UitslagenToetsen {

enum class Kant { Links, Rechts };

enum class CelSoort {
    Speler,
    Nummer,      // the hidden number column
    Hcp,
    Scratch,     // also the Scratch total column
    PlusHcp,     // also the +Hcp total column
    Tegen,
    Pnt,
    PntTotaal,
    TeamPunten,  // the Pnt cells of the Teamgames row
    Geen,        // header rows and the other cells of the totals rows
};

struct Gevolg {
    bool annuleren = false;            // the grid must not act on the key (a +Hcp cell)
    bool rijMarkeren = false;          // Delete in a Speler cell: mark the row, or remove an empty one
    bool tegenAlleenLinks = false;     // a digit in a right Tegen cell: opponents are typed on the left
    bool tegenstandersZoeken = false;  // the opponent colours may have changed
    bool puntenTotalen = false;        // the points totals must follow
    bool opnieuwBerekenen = false;     // the match must be calculated again
};

CelSoort Soort(const UitslagenGrid& grid, int rij, int kolom);

// Keys that only move are no edit and never refused: the cursor keys, Home, End, the page keys
// and Tab, which the grid acts on itself (and Shift, Ctrl or Alt held for them), and Enter,
// which goes down as in a spreadsheet.
bool IsVerplaatsing(int toets);
// F3 on a player's Speler cell: the member search for the row opens, as on a double-click.
bool OpentLedenZoeken(const UitslagenGrid& grid, int rij, int kolom, int toets);
// Where Enter goes from a row: the next player row, in the same column; on the last player row,
// and outside the player rows, it stays.
int RijNaEnter(const UitslagenGrid& grid, int rij);

// Applies one key, other than a move, to the cell. `vasteTegenstander`: a left Tegen cell's opponent goes to every
// game of the row.
Gevolg Toets(UitslagenGrid& grid, Kant kant, int rij, int kolom, int toets, bool vasteTegenstander);

// Tidies the text of a cell the cursor leaves: a trailing decimal separator goes, and a number
// is written as its single-precision value (007 -> 7, 2,50 -> 2,5). Other texts stay.
void CelVerlaten(UitslagenGrid& grid, int rij, int kolom);

}  // namespace UitslagenToetsen
