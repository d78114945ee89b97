#pragma once

#include <QColor>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class GridModel;

// The lane schedule of the working league and season without any widget: the texts of its
// cells, the Datum coding of BaanSchemas, the score checks and the save of a schedule grid.
//
// The grid: row 0 the heading, row r playing round r with the round in column 0, its date
// in column 1, its start time in column 2 and the team of lane k in column k + 2.
namespace Baanschema {

constexpr int MaxBanen = 28;
constexpr int RondeKolom = 0;
constexpr int DatumKolom = 1;
constexpr int TijdKolom = 2;
constexpr int EersteBaanKolom = 3;

inline const QColor RegelKleurOneven{255, 255, 255};
inline const QColor RegelKleurEven{255, 255, 230};
// Game rows stored for the lane's team in the round, not yet worked out on the results form.
inline const QColor KleurUitslagen{255, 200, 100};
// Game rows and the round's team totals stored: a saved match.
inline const QColor KleurTotalen{255, 250, 100};

// The number a text holds when it consists of digits only (at most 9); nothing otherwise.
std::optional<int> Cijfers(const QString& tekst);

// The team of a lane cell: its first 4 characters, when they are digits other than 0000 (team 0
// is no team on a lane).
std::optional<int> TeamVanCel(const QString& cel);
// The lane cell of a team: its number in 4 digits, a blank and its name ("0012 De Ballen").
QString BaanCel(int teamNummer);

// The names of the working league's teams by number, read in one query for a screen or page that
// shows many: each number has the name Mod1::TeamNaamBijNummer gives it.
QHash<int, QString> TeamNamen();
// The lane cell with the team's name from those names.
QString BaanCel(int teamNummer, const QHash<int, QString>& teamNamen);

// The lane cells of the working league's teams, each made once, for a screen or page that shows
// a team on many lanes.
class BaanCellen {
public:
    BaanCellen() : teamNamen_(TeamNamen()) {}
    const QString& Cel(int teamNummer);

private:
    QHash<int, QString> teamNamen_;
    QHash<int, QString> cellen_;
};

// "Speelronde", "Datum", "Tijd", then "Baan 1" to "Baan <aantalBanen>".
QStringList Kopteksten(int aantalBanen);

// A typed start time as "HH:mm": hours 0 to 23 and minutes 0 to 59 around one colon
// ("7:5" gives "07:05"); nothing for any other text.
std::optional<QString> TijdNormaliseren(const QString& tekst);

// The date and time cells of a stored Datum, and the Datum of a round's date and time cells.
struct DatumCellen {
    QString datum;
    QString tijd;
};
DatumCellen DatumTonen(const QVariant& datum);
QVariant DatumCoderen(const QString& datumCel, const QString& tijdCel);

// What the save writes into the field of a lane the grid shows: the team number, or an empty
// text for a lane without a team.
QVariant BaanWaarde(const QString& cel);

// What a round row of the grid stands for besides its cells. The lanes above the centre's number
// of lanes are not shown (every lane, when that number is 0): their stored values, B<aantalBanen + 1>
// on, go back unchanged at the save; a new round has none and stores empty texts there. A round
// missing between the stored ones shows as an empty row in its place, so no round moves, and is
// stored only once something is filled in.
struct NietGetoond {
    QVariantList banen;
    bool ontbrak = false;
};

// Whether a round row holds no date, time or team.
bool IsLegeRonde(const GridModel& grid, int rij);

// Whether Uitslagen (game rows), or TeamTotalen (round totals), holds a row of the team in the
// first 4 characters of the lane cell text for that round of the working league and season.
// False without a query when the text holds no team.
bool UitslagenAanwezig(const QString& nummerTekst, int ronde);
bool TeamTotalenAanwezig(const QString& nummerTekst, int ronde);

// The same two questions for every lane of a schedule: per table one query for the whole working
// league and season, read again when the connection wrote anything since (a timer may store
// results while a load yields).
class Uitslagenmarken {
public:
    bool UitslagenAanwezig(const QString& nummerTekst, int ronde);
    bool TeamTotalenAanwezig(const QString& nummerTekst, int ronde);

private:
    using Rondes = QSet<std::pair<int, int>>;  // (round, team)
    const Rondes& Actueel(const Rondes& rondes);
    static Rondes Lezen(const QString& tabel);

    QSqlDatabase db_;  // asked for once, at the first lane with a team
    qint64 wijzigingen_ = -1;
    Rondes uitslagen_;
    Rondes totalen_;
};

// Whether Uitslagen holds scores of the working league and season from this round on
// (vanafDezeRonde) or after it.
bool ScoresOpgeslagen(int ronde, bool vanafDezeRonde);

// Stores the grid's rounds 1 to n as the working league and season's rounds, all or nothing:
// afterwards the league and season hold exactly those rows (an empty round that was missing
// stays missing), whatever they held before. nietGetoond holds what row r stands for at index r
// (nothing: a new round). voortgang is told each round before it is written.
// Throws DatabaseFout; the stored schedule is then as it was.
void Opslaan(const GridModel& grid, int aantalBanen, const QList<NietGetoond>& nietGetoond = {},
             const std::function<void(int ronde)>& voortgang = {});

// What the load takes of a stored row. A round is a whole number from 1 to MaxRonde; a lane
// holds a team number from 1 to BaanTeam::MaxTeamNummer (what its cell shows in 4 digits), or
// is empty (Null, an empty text or team 0, which is no team on a lane). Nothing for any other
// value; the load leaves such a round or lane out of the grid and names it.
constexpr int MaxRonde = 999;
std::optional<int> RondeNummer(const QVariant& waarde);
std::optional<int> BaanTeam(const QVariant& waarde);
bool IsLegeBaan(const QVariant& waarde);

// The one message of a load that left stored rounds or lanes out, one line each.
QString OngeldigeGegevensMelding(const QStringList& regels);

}  // namespace Baanschema
