#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The scores of one round of the Qubica lanes, read back from three files in the exchange
// folder: the line-up BMLNUP.FIL and the conversion file TORL.KDV that were written before the
// round, and the lanes' scores BMSCRS.FIL (of each game block only the member, the flag and the
// score are read, so a line need not hold the blanks after them). All three are read and checked in full before anything
// is stored; the two-digit team numbers and round of the files are mapped back to the full
// numbers through the lane schedule of the working league in the season the rows go to.
namespace QubicaUitslagen {

inline constexpr int MaxBanen = 28;
inline constexpr int MaxSpelersPerTeam = 8;

// The largest file read: several times what the layouts allow (200 score lines of nine game
// blocks, 99 team lines of nine players, a member line of 12 characters for every team slot).
inline constexpr qint64 MaxBestandGrootte = 256 * 1024;

struct Bestand {
    QString naam;  // as a message names it, such as "07BMSCRS.FIL"
    QByteArray inhoud;
};

struct Bestanden {
    Bestand lineup;     // BMLNUP.FIL
    Bestand scores;     // BMSCRS.FIL
    Bestand conversie;  // TORL.KDV
};

// A round of the stored lane schedule: the team on each lane 1 to 28 (0: none).
struct SchemaRonde {
    int ronde = 0;
    std::array<int, MaxBanen + 1> banen{};
};

struct Slot {
    int spelerNummer = 0;         // 0 when TORL.KDV does not list the lanes' member number
    int handicap = 0;
    std::optional<QString> game;  // "187", "B150"; nothing for a score the lanes did not flag
    int tegenstander = 0;         // the player in the same place on the paired lane; 0 = none
};

// The rows of one team in one game: the slots in the order of the score lines.
struct TeamGame {
    int game = 0;
    int team = 0;  // the full team number
    QList<Slot> spelers;
};

// A score of a lanes' member that the conversion file gives no player number: it is stored
// without a member, to be put in on the results form.
struct ZonderSpeler {
    int lid = 0;  // the lanes' member number
    int team = 0;
    int game = 0;
};

struct Import {
    int speelronde = 0;  // the full round
    int aantalGames = 0;
    QList<int> teams;       // full team numbers, in the order of the line-up
    QList<TeamGame> rijen;  // for every game, every team in that order; a team without bowlers has no slots
    QList<ZonderSpeler> zonderSpeler;  // in the order of the games and the line-up
};

struct Uitkomst {
    std::optional<Import> import;
    QString fout;  // the message that refuses the import; empty when read
};

// Reads and checks the three files of the working league; the line-up must name that league
// as the upload writes it (its name and the last two digits of its number).
Uitkomst Lezen(const Bestanden& bestanden, int werkLeagueNummer, const QString& werkLeagueNaam,
               const QList<SchemaRonde>& schema);

// The message that refuses a set whose line-up holds more games than the league has; empty when
// it holds no more (or holds no number of games, which Lezen refuses).
QString TeVeelGames(const Bestand& lineup, int leagueNummer, int leagueAantalGames);

// What the closing message of the import adds for the scores stored without a member: each lanes'
// member number with its team and games; empty when there are none.
QString ZonderSpelerTekst(const Import& import, const QString& conversieNaam);

// Positions 70-71 of the first line of the line-up, as they stand: the round the dialog names.
QString RondeTekst(const QByteArray& lineup);

}  // namespace QubicaUitslagen
