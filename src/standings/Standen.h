#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The cumulative standings of a league after a playing round, without any screen: the build
// that fills the scratch tables StandenLijstHeren, StandenLijstDames and StandenLijstTeams with
// every player's and team's latest totals up to the round, and the five lists that every output
// of the standings reads from them (men and women who reach the minimum number of games, those
// below it, and the teams), each with its selection, its order and its places.
namespace Standen {

// One row of StandenLijstHeren or StandenLijstDames, with the member's name when read as a list.
struct SpelerStand {
    int spelerNummer = 0;
    int speelronde = 0;
    int aantalGames = 0;
    int pinfall = 0;
    float punten = 0;
    int aantalGamesTotaal = 0;
    int pinfallTotaal = 0;
    float puntenTotaal = 0;
    std::optional<double> gemiddeld;  // none: the stored field is empty, and every list leaves it empty
    std::optional<int> handicap;
    QString naam;  // VoorNaam, a blank and Naam; empty without a Spelers row

    bool operator==(const SpelerStand&) const = default;
};

// One row of StandenLijstTeams, with the team's name in the league when read as a list.
struct TeamStand {
    int teamNummer = 0;
    int speelronde = 0;
    int aantalGames = 0;
    int pinfall = 0;
    float punten = 0;
    int aantalGamesTotaal = 0;
    int pinfallTotaal = 0;
    float puntenTotaal = 0;
    QString naam;

    bool operator==(const TeamStand&) const = default;
};

// The five lists, each in its order: a row's place is its position counted from 1, and the
// list below the minimum of a sex numbers on from the last place of that sex's ranked list.
struct Lijsten {
    QList<SpelerStand> heren;
    QList<SpelerStand> herenOnderMinimum;
    QList<SpelerStand> dames;
    QList<SpelerStand> damesOnderMinimum;
    QList<TeamStand> teams;
};

// Sort mode 1 ranks players by average plus handicap, then by average; any other value by
// average alone. Ties are always ordered by member number (teams by team number).
QString SpelerVolgorde(int sorteervolgorde);
QString TeamVolgorde();

// The larger of the league's minimum and its share (procent) of the highest number of games,
// the share rounded half to even; without a highest number the share plays no part.
int MinimumAantalGames(int minAantalGames, int procent, std::optional<int> hoogsteAantalGames);

// Everything a build reads from the stored data: the league's rules, the highest number of games
// and the totals row of every man, woman and team it writes to the scratch tables. Two builds
// that read the same fill the tables alike, so an output compares what its list was built from
// with what a build would read now.
struct Invoer {
    std::optional<int> minAantalGames;
    std::optional<int> procent;
    std::optional<int> sorteervolgorde;
    std::optional<int> hoogsteAantalGames;
    QList<SpelerStand> heren, dames;
    QList<TeamStand> teams;

    bool operator==(const Invoer&) const = default;
};

// What Opbouwen reads for the round, in one read transaction, so that the rules, the highest
// number of games and the totals come from one state of the database. Throws DatabaseFout.
Invoer InvoerLezen(int league, int seizoen, int ronde);

struct Opbouw {
    int minimumAantalGames = 0;
    int sorteervolgorde = 0;
    int vulling = 0;  // the number of this fill of the scratch tables, see LaatsteVulling
    Invoer invoer;    // what it was built from
};

// Called between the players and teams of a build so that the event loop can run.
using Meegeven = std::function<void()>;

// Builds the standings of the league after the round: reads the league's rules and the totals in
// one read, then empties the three scratch tables and writes every man, woman and team with his
// latest totals row up to the round (pins above 0, round 0 included) in one transaction. The
// sort mode is the league's; when the league holds none, the given one stays.
// Throws DatabaseFout; the scratch tables are then left as they were.
Opbouw Opbouwen(int league, int seizoen, int ronde, int sorteervolgorde, const Meegeven& meegeven = {});

// Every fill of the scratch tables, by whatever build, takes the next number, so that a form can
// tell whether the tables still hold its own build.
int LaatsteVulling();
// Takes the next number for a fill of the scratch tables, before it writes them.
int VullingTellen();

// Empties the three scratch tables and writes the rows, in one transaction. Returns the number
// of this fill. Throws DatabaseFout.
int TabellenSchrijven(const QList<SpelerStand>& heren, const QList<SpelerStand>& dames, const QList<TeamStand>& teams);

// The five lists as the scratch tables hold them now, with the names of the members and of the
// league's teams.
Lijsten LijstenLezen(int league, int seizoen, int minimumAantalGames, int sorteervolgorde);

// The round's own part of the report: the lane pairs with each team's points of the round, and
// the round's highest game including handicap of a man and of a woman.
struct Baan {
    std::optional<int> team;  // the team on the lane; none when the lane field holds no team number
    QString naam;
    std::optional<float> punten;  // the team's points of the round; none without its totals row
};

struct HoogsteGame {
    int game = 0;  // 0: none
    int spelerNummer = 0;
    QString naam;
};

struct Ronde {
    bool heeftSchema = false;
    QList<Baan> banen;  // lanes 1 to AantalBanen, when the round has a schedule row
    HoogsteGame heren;
    HoogsteGame dames;
};

Ronde RondeLezen(int league, int seizoen, int ronde, int aantalBanen);

// Everything a standings report shows.
struct Rapport {
    QString titel;
    int ronde = 0;
    QString datum;  // "dd-MM-yyyy", or empty when the round has no schedule row
    QString koptekst;
    QString voettekst;
    Ronde rondeGegevens;
    Lijsten lijsten;
    int minimumAantalGames = 0;
};

// The round list of a standings window: per round with stored results, in ascending order, the
// round as three digits and, when the lane schedule has a row for it, four blanks and its date
// and time "dd-MM-yyyy HH:mm".
QStringList SpeelrondeRegels(int league, int seizoen);
// The round of such an item: its first three characters, when they form a number.
std::optional<int> RondeVanRegel(const QString& regel);
// Its date: characters 8 to 17, empty without a date.
QString DatumVanRegel(const QString& regel);

// "Bowling. Seizoen 2014/2015. League 7 Dinsdag"
QString Titel(const QString& organisatie, int seizoen, int leagueNummer, const QString& leagueNaam);
// "Uitslagen na speelronde 5 gespeeld op 12-10-2014"
QString RondeRegel(int ronde, const QString& datum);

// The last n digits of the number, zero-filled: the old "0000" & n, Right n.
QString Cijfers(int getal, int breedte);

// The average and the average with handicap as the lists show them ("###0.00"); empty when a
// value they need is empty.
QString GemiddeldTekst(const SpelerStand& s);
QString GemiddeldMetHandicapTekst(const SpelerStand& s);

}  // namespace Standen
