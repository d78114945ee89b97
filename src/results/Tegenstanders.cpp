/*
 * Pairs left players with their right opponents per game by colour, and keeps the left Tegen cells
 * in step with right player numbers. TegenstandersZoeken gives each counted left row the next
 * palette colour and whitens the right rows. It then copies each left row's colour onto the right
 * row its Tegen cell names. The other functions only write Tegen cells: they copy game 1's
 * opponent into all games, or rename one player number throughout.
 */
#include "results/Tegenstanders.h"

#include "platform/Getallen.h"
#include "results/UitslagenGrid.h"

#include <array>

namespace {

constexpr std::array<QRgb, 20> Kleuren{
    qRgb(255, 100, 0),   qRgb(200, 255, 150), qRgb(150, 250, 250), qRgb(255, 255, 200), qRgb(250, 220, 230),
    qRgb(230, 230, 230), qRgb(240, 70, 100),  qRgb(255, 220, 0),   qRgb(255, 128, 255), qRgb(255, 128, 128),
    qRgb(0, 128, 255),   qRgb(0, 200, 255),   qRgb(130, 90, 255),  qRgb(155, 250, 208), qRgb(255, 255, 40),
    qRgb(255, 255, 150), qRgb(250, 125, 0),   qRgb(1, 147, 2),     qRgb(158, 182, 45),  qRgb(150, 100, 120),
};

void CellenKleuren(UitslagenGrid& grid, int rij, int game, const QColor& kleur)
{
    grid.SetAchtergrond(rij, UitslagenGrid::ScratchKolom(game), kleur);
    grid.SetAchtergrond(rij, UitslagenGrid::PlusHcpKolom(game), kleur);
}

// The first right player row, not struck through, of the player the Tegen cell names; -1 when none.
int TegenstanderRij(const UitslagenGrid& links, int rij, int game, const UitslagenGrid& rechts)
{
    const int tegen = UitslagenGrid::TegenKolom(game);
    // A struck-through Tegen cell, or one that holds no number, names no opponent.
    if (links.IsDoorgestreept(rij, tegen) || !links.IsGetal(rij, tegen))
        return -1;
    const double nummer = links.Getal(rij, tegen);
    for (int r = UitslagenGrid::EersteSpelerRij; r <= rechts.LaatsteSpelerRij(); ++r) {
        // Only the first five characters of the player cell are read as the number, and a right
        // player struck in the Speler column is skipped.
        const QString speler = rechts.Tekst(r, UitslagenGrid::SpelerKolom).left(5);
        if (!rechts.IsDoorgestreept(r, UitslagenGrid::SpelerKolom) && Getallen::IsGetal(speler)
            && Getallen::TekstNaarGetal(speler) == nummer)
            return r;
    }
    return -1;
}

}  // namespace

QColor TegenstanderKleur(int k)
{
    // k counts from 1: k = 1 gives entry 0, k = 20 gives entry 19, and k = 21 gives entry 0 again.
    return QColor(Kleuren[std::size_t((k - 1) % int(Kleuren.size()))]);
}

void TegenstandersZoeken(UitslagenGrid& links, UitslagenGrid& rechts)
{
    for (int game = 1; game <= links.AantalGames(); ++game) {
        // The counter restarts per game, so each game's pairs start again at the first colour.
        int k = 0;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= links.LaatsteSpelerRij(); ++rij)
            CellenKleuren(links, rij, game, links.IsGeteld(rij, game) ? TegenstanderKleur(++k) : UitslagenGrid::Wit);
        // The right rows are whitened first, so a right player no left row names stays white.
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= rechts.LaatsteSpelerRij(); ++rij)
            CellenKleuren(rechts, rij, game, UitslagenGrid::Wit);
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= links.LaatsteSpelerRij(); ++rij) {
            const int tegenstander = TegenstanderRij(links, rij, game, rechts);
            if (tegenstander >= 0)
                CellenKleuren(rechts, tegenstander, game, links.Achtergrond(rij, UitslagenGrid::ScratchKolom(game)));
        }
    }
}

void TegenstanderVoorAlleGames(UitslagenGrid& links, int rij, const QString& tegen)
{
    for (int game = 1; game <= links.AantalGames(); ++game)
        links.SetTekst(rij, UitslagenGrid::TegenKolom(game), tegen);
}

void VasteTegenstandersKopieren(UitslagenGrid& links)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= links.LaatsteSpelerRij(); ++rij)
        TegenstanderVoorAlleGames(links, rij, links.Tekst(rij, UitslagenGrid::TegenKolom(1)));
}

bool TegenstandersHernummeren(UitslagenGrid& links, const UitslagenGrid& rechts, int rij, int oud, int nieuw)
{
    if (oud == nieuw)
        return false;
    for (int r = UitslagenGrid::EersteSpelerRij; r <= rechts.LaatsteSpelerRij(); ++r) {
        // An old number of 0 never blocks the rename, so every left Tegen cell holding 0 then
        // takes the new number.
        if (r != rij && oud != 0 && rechts.SpelerNummer(r) == oud && !rechts.IsGemarkeerd(r))
            return false;
    }
    bool gewijzigd = false;
    for (int r = UitslagenGrid::EersteSpelerRij; r <= links.LaatsteSpelerRij(); ++r) {
        for (int game = 1; game <= links.AantalGames(); ++game) {
            const int kolom = UitslagenGrid::TegenKolom(game);
            // The comparison is numeric, so a cell reading "007" matches oud = 7 and is rewritten
            // without leading zeros.
            if (links.IsGetal(r, kolom) && links.Getal(r, kolom) == oud) {
                links.SetTekst(r, kolom, QString::number(nieuw));
                gewijzigd = true;
            }
        }
    }
    return gewijzigd;
}
