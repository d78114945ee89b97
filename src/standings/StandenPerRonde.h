#pragma once

#include "standings/Standen.h"

#include <QDate>

// The standings of one playing round: the build that fills the scratch tables with the totals
// rows of that round alone, and the three lists that every output of the per-round window reads
// from them. It shares the cumulative build's frame (the emptying and writing of the tables, the
// sex split, the team check); it differs in taking only the round's own rows with the handicap
// bowled in that round, and in filtering no list by the minimum number of games.
namespace StandenPerRonde {

struct Opbouw {
    int minimumAantalGames = 0;  // the league's MinAantalGames, 0 without a row or a number there
    int vulling = 0;             // the number of this fill of the scratch tables, see Standen::LaatsteVulling
    Standen::Invoer invoer;      // what it was built from
};

// Men and women by average, highest first, then by the total pins, lowest first; equal in
// both by member number.
QString SpelerVolgorde();

// What Opbouwen reads, in one read transaction: the league's minimum and the round's own rows
// of the men, women and teams it writes. Throws DatabaseFout.
Standen::Invoer InvoerLezen(int league, int seizoen, int ronde);

// Empties the three scratch tables and writes every man, woman and team with a totals row of
// the round whose total pins are above 0, in one transaction; a team only when it belongs to
// the league and season. Throws DatabaseFout; the tables are then left as they were.
Opbouw Opbouwen(int league, int seizoen, int ronde, const Standen::Meegeven& meegeven = {});

// The men, women and teams as the scratch tables hold them now, each list whole, with names.
// The lists below a minimum stay empty.
Standen::Lijsten LijstenLezen(int league, int seizoen);

// Everything the outputs of one round's standings show.
struct Rapport {
    QString organisatie;
    int seizoen = 0;
    int leagueNummer = 0;
    QString leagueNaam;
    QDate datum;         // the day of the output, not of the round
    QString rondeRegel;  // the chosen item of the round list
    int ronde = 0;
    int minimumAantalGames = 0;
    QString koptekst;
    QString voettekst;
    Standen::Lijsten lijsten;
};

}  // namespace StandenPerRonde

class Tekenvlak;

namespace StandenPerRonde {

// The report as a fixed-width text: lines of 95 columns (teams 79) joined by CR LF, none after
// the last; no footer text. A control character in a name or the header text becomes a blank.
// A value wider than its column stops the text with DatabaseFout. meegeven is called after
// every row.
QString Tekst(const Rapport& rapport, const Standen::Meegeven& meegeven = {});

// The report on paper, in twips: the title block on the first page, the three lists with their
// caption repeated on every new page, the footer text; then the end of the document. It does not
// yield: nothing else runs while it prints.
void Afdrukken(Tekenvlak& vlak, const Rapport& rapport);

}  // namespace StandenPerRonde
