#pragma once

#include "highgames/HoogsteGamesTabel.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Tekenvlak;

// One line of a highest-games block: a member's best game as HGames holds it, with the place.
struct HoogsteGamesRegel {
    int plaats = 0;
    int spelerNummer = 0;
    int leagueNummer = 0;
    int speelronde = 0;
    int game = 0;
    int hcp = 0;
};

// What a list is of: the games up to a playing round (its number and the date of the round
// item, which may be empty), or the games of the whole season.
struct HoogsteGamesKop {
    Sorteervolgorde volgorde = Sorteervolgorde::Scratch;
    std::optional<int> ronde;  // none: season-wide
    QString datum;

    bool Seizoensbreed() const { return !ronde.has_value(); }
};

// The highest-games report of HGames as the two highest-games forms show it on screen (in
// points) and print it (in twips): a title, a subtitle, the men's block and the women's block,
// each a header line and one line per member. Each block reads its rows when it is drawn.
namespace HoogsteGamesVerslag {

// The rows of one block ("M" or "V") in list order: the higher game (or game plus handicap)
// first, with the places; equal rows by member number.
std::vector<HoogsteGamesRegel> Blok(const QString& mv, Sorteervolgorde volgorde);

// Places by position from 1; a row whose sort value and handicap both equal those of the row
// before it shares that row's place (1, 2, 2, 4).
void PlaatsenToekennen(std::vector<HoogsteGamesRegel>& regels, Sorteervolgorde volgorde);

QString Titel();
QString Ondertitel(const HoogsteGamesKop& kop);

// Draws the report on the screen surface, which it clears first and lets grow line by line.
// naElkeRegel runs after each member's line. Throws DatabaseFout.
void OpScherm(Tekenvlak& vlak, const HoogsteGamesKop& kop, const std::function<void()>& naElkeRegel = {});

// Prints the report, from Y 400 on the page, with a new page inside a block below Y 16000, and
// ends the document. naElkeRegel runs after each member's line. Throws DatabaseFout.
void Afdrukken(Tekenvlak& vlak, const HoogsteGamesKop& kop, const std::function<void()>& naElkeRegel = {});

}  // namespace HoogsteGamesVerslag
