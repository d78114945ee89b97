/*
 * Writes a match's stored rows straight into the Uitslagen, SpelerTotalen and TeamTotalen tables
 * through prepared inserts, reading every value from a calculated result grid. An UitslagRijen
 * keeps the season, the chosen league with its handicap rules, and, per league and number, the
 * running games, pinfall, points and calculated handicap of each player and team. NieuwSeizoen
 * clears those totals; LeagueKiezen must come before that league's round-0 starting rows and
 * before its ZijdeSchrijven calls, one call per side of a match. ZijdeSchrijven writes the game
 * rows first, then the player totals, then the team totals, which take the number of game rows
 * written.
 */
#include "centrum/CentrumRijen.h"

#include "core/Handicap.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"

#include <QSqlError>

#include <stdexcept>

namespace CentrumDatabase {

namespace {

// Player slots in an Uitslagen row; a game with more counted rows than this is refused.
constexpr int Slots = 8;

// Gives "stam1" to "stam8", for example "SpelerNummer1" to "SpelerNummer8".
QStringList Genummerd(const QString& stam)
{
    QStringList velden;
    for (int slot = 1; slot <= Slots; ++slot)
        velden << stam + QString::number(slot);
    return velden;
}

// The 48 Uitslagen columns in bind order: 5 key columns, then the 8 slots of each of the 5
// per-player fields field by field, then the 3 team point columns.
QStringList UitslagVelden()
{
    QStringList velden{"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer", "Game"};
    for (const QString stam : {"SpelerNummer", "SpelerHcp", "SpelerGame", "Tegenstander", "SpelerPunten"})
        velden += Genummerd(stam);
    return velden << "TeamGamePunten" << "TeamSeriePunten" << "TeamTotaalPunten";
}

const QStringList TotaalVelden{"AantalGames", "Pinfall", "Punten", "AantalGamesTotaal", "PinfallTotaal",
                               "PuntenTotaal"};

// Grid numbers are doubles; every count, pinfall and handicap written is rounded to an int here.
int Heel(const UitslagenGrid& grid, int rij, int kolom)
{
    return Getallen::AfrondenNaarInt(grid.Getal(rij, kolom));
}

}  // namespace

// Prepares one positional INSERT once, so each row only binds and executes; a prepare failure
// throws DatabaseFout at construction.
Invoeger::Invoeger(const QSqlDatabase& db, const QString& tabel, const QStringList& velden) : query_(db)
{
    const QString sql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabel, velden.join(", "), QStringList(velden.size(), "?").join(", "));
    if (!query_.prepare(sql))
        throw DatabaseFout(query_.lastError().text());
}

// Values bind by position, so the list must follow the field order given at construction; an exec
// failure throws DatabaseFout.
void Invoeger::operator()(const QVariantList& waarden)
{
    for (int i = 0; i < waarden.size(); ++i)
        query_.bindValue(i, Verbinding::AlsParameter(waarden.at(i)));
    if (!query_.exec())
        throw DatabaseFout(query_.lastError().text());
}

// The two SpelerTotalen inserters differ only in the Handicap column, which round-0 rows leave
// out; the same holds the key columns of team rows in both team inserters.
UitslagRijen::UitslagRijen(const QSqlDatabase& db)
    : uitslagen_(db, "Uitslagen", UitslagVelden()),
      spelerTotalen_(db, "SpelerTotalen",
                     QStringList{"LeagueNummer", "Seizoen", "Speelronde", "SpelerNummer"} + TotaalVelden
                         + QStringList{"Gemiddeld", "BerekendeHandicap", "Handicap"}),
      teamTotalen_(db, "TeamTotalen", QStringList{"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer"} + TotaalVelden),
      spelerBeginstand_(db, "SpelerTotalen",
                        QStringList{"LeagueNummer", "Seizoen", "Speelronde", "SpelerNummer"} + TotaalVelden
                            + QStringList{"Gemiddeld", "BerekendeHandicap"}),
      teamBeginstand_(db, "TeamTotalen",
                      QStringList{"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer"} + TotaalVelden)
{
}

// Totals restart with each season, so the first round of a season adds to the round-0 rows only.
void UitslagRijen::NieuwSeizoen(int seizoen)
{
    seizoen_ = seizoen;
    spelers_.clear();
    teams_.clear();
}

void UitslagRijen::LeagueKiezen(int league, int hcpPercentage, int hcpProcentVan, int hcpMax)
{
    league_ = league;
    hcpPercentage_ = hcpPercentage;
    hcpProcentVan_ = hcpProcentVan;
    hcpMax_ = hcpMax;
}

void UitslagRijen::BeginstandSpeler(int speler, int games, int pinfall, double gemiddeld,
                                    std::optional<int> berekendeHandicap)
{
    // The average passes through float, so the stored value has float precision; a missing
    // calculated handicap is stored as NULL.
    spelerBeginstand_({league_, seizoen_, 0, speler, games, pinfall, 0.0f, games, pinfall, 0.0f,
                       static_cast<double>(static_cast<float>(gemiddeld)),
                       berekendeHandicap ? QVariant(*berekendeHandicap) : QVariant()});
    // The running stand starts from the starting games and pinfall with zero points; a missing
    // handicap counts as 0 here.
    spelers_.insert(Sleutel(league_, speler), {games, pinfall, 0.0f, berekendeHandicap.value_or(0)});
}

void UitslagRijen::BeginstandTeam(int team, int games, int pinfall, float punten)
{
    teamBeginstand_({league_, seizoen_, 0, team, games, pinfall, punten, games, pinfall, punten});
    teams_.insert(Sleutel(league_, team), {games, pinfall, punten, 0});
}

// The running calculated handicap in the chosen league, updated by every SpelerTotalenSchrijven.
int UitslagRijen::Handicap(int speler) const
{
    return spelers_.value(Sleutel(league_, speler)).berekendeHandicap;
}

void UitslagRijen::ZijdeSchrijven(const UitslagenGrid& grid, int team, int ronde)
{
    // The totals need the game count that UitslagenSchrijven returns, so this order must stay.
    const int games = UitslagenSchrijven(grid, team, ronde);
    SpelerTotalenSchrijven(grid, ronde);
    TeamTotalenSchrijven(grid, team, ronde, games);
}

// One row per game with entries; the counted rows take the slots in grid order.
int UitslagRijen::UitslagenSchrijven(const UitslagenGrid& grid, int team, int ronde)
{
    int geschreven = 0;
    for (int game = 1; game <= grid.AantalGames(); ++game) {
        bool invoer = false;
        // A game gets a row as soon as any player row has Scratch text, a "B" included.
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij)
            invoer = invoer || !grid.Tekst(rij, UitslagenGrid::ScratchKolom(game)).isEmpty();
        if (!invoer)
            continue;
        ++geschreven;

        QVariantList nummers, handicaps, scores, tegen, punten;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
            // Only counted rows take slots, so a substitute's loaded roster row or an unplayed row
            // does not.
            if (!grid.IsGeteld(rij, game))
                continue;
            if (nummers.size() == Slots)
                throw std::runtime_error("Meer dan acht spelers in een game.");
            const QString scratch = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
            const int plusHcp = UitslagenGrid::PlusHcpKolom(game);
            const int tegenKolom = UitslagenGrid::TegenKolom(game);
            nummers << UitslagOpslag::SpelerNummer(grid, rij).value_or(0);
            const int score = Getallen::AfrondenNaarInt(UitslagOpslag::Score(scratch));
            // The stored handicap is the game's plus-handicap minus its score: 185 with a score of
            // 160 gives 25.
            handicaps << (grid.IsGetal(rij, plusHcp) ? Heel(grid, rij, plusHcp) - score : 0);
            // The Scratch text is stored as typed, so a blind game keeps its "B".
            scores << scratch;
            tegen << (grid.IsGetal(rij, tegenKolom) ? Heel(grid, rij, tegenKolom) : 0);
            punten << UitslagOpslag::Punten(grid, rij, UitslagenGrid::PntKolom(game));
        }
        // Unused slots hold number 0, handicap 0, score "0", no opponent and NULL points.
        while (nummers.size() < Slots) {
            nummers << 0;
            handicaps << 0;
            scores << QString("0");
            tegen << 0;
            punten << QVariant();
        }

        QVariantList rijWaarden{league_, seizoen_, ronde, team, game};
        rijWaarden << nummers << handicaps << scores << tegen << punten;
        rijWaarden << UitslagOpslag::Punten(grid, grid.TeamgamesRij(), UitslagenGrid::PntKolom(game));
        // The series points go only on the row of game 1; TeamTotaalPunten stays NULL on every
        // row.
        rijWaarden << (game == 1 ? QVariant(UitslagOpslag::Punten(grid, grid.TeamgamesRij(), grid.PntTotaalKolom())) : QVariant());
        rijWaarden << QVariant();
        uitslagen_(rijWaarden);
    }
    return geschreven;
}

void UitslagRijen::SpelerTotalenSchrijven(const UitslagenGrid& grid, int ronde)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        const std::optional<int> nummer = UitslagOpslag::SpelerNummer(grid, rij);
        // A row without a player number or a marked row gets no totals row and leaves the running
        // stand alone.
        if (!nummer || grid.IsGemarkeerd(rij))
            continue;

        int games = 0;
        int pinfall = 0;
        float punten = 0;
        for (int game = 1; game <= grid.AantalGames(); ++game) {
            const int scratch = UitslagenGrid::ScratchKolom(game);
            // Only numeric Scratch cells count as games, so blind and empty games add no games or
            // pinfall.
            if (!grid.IsGetal(rij, scratch))
                continue;
            ++games;
            pinfall += Heel(grid, rij, scratch);
            if (grid.IsGetal(rij, UitslagenGrid::PntKolom(game)))
                punten = static_cast<float>(double(punten) + grid.Getal(rij, UitslagenGrid::PntKolom(game)));
        }
        // A row without pinfall writes nothing, so a player who only bowled blind keeps the
        // previous stand.
        if (pinfall <= 0)
            continue;

        Stand& stand = spelers_[Sleutel(league_, *nummer)];
        stand.games += games;
        stand.pinfall += pinfall;
        stand.punten = static_cast<float>(double(stand.punten) + punten);
        // The average covers the whole season so far: 30 games with 4500 pins plus 3 games with
        // 480 gives 4980 / 33 = 150.9.
        const double gemiddeld = double(stand.pinfall) / stand.games;
        stand.berekendeHandicap = Handicap::Berekenen(gemiddeld, {hcpProcentVan_, hcpPercentage_, hcpMax_});
        // The Handicap column takes the handicap the grid bowled with, not the newly calculated
        // one.
        const int handicap = grid.IsGetal(rij, UitslagenGrid::HcpKolom) ? Heel(grid, rij, UitslagenGrid::HcpKolom) : 0;
        spelerTotalen_({league_, seizoen_, ronde, *nummer, games, pinfall, punten, stand.games, int(stand.pinfall),
                        stand.punten, gemiddeld, stand.berekendeHandicap, handicap});
    }
}

void UitslagRijen::TeamTotalenSchrijven(const UitslagenGrid& grid, int team, int ronde, int games)
{
    const int serieRij = grid.TeamgamesRij();
    // No team row when the team series has no scratch total or when no player row holds a numeric
    // score, as for a team that stayed away.
    if (!grid.IsGetal(serieRij, grid.ScratchTotaalKolom()))
        return;
    bool gespeeld = false;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        for (int game = 1; game <= grid.AantalGames(); ++game)
            gespeeld = gespeeld || grid.IsGetal(rij, UitslagenGrid::ScratchKolom(game));
    }
    if (!gespeeld)
        return;

    // Team pinfall is the scratch series total, without handicap.
    const int pinfall = Heel(grid, serieRij, grid.ScratchTotaalKolom());
    const float punten = UitslagOpslag::Punten(grid, grid.EindTotaalRij(), grid.PntTotaalKolom());
    Stand& stand = teams_[Sleutel(league_, team)];
    // The games are the game rows written, blind-only games included, unlike the player totals.
    stand.games += games;
    stand.pinfall += pinfall;
    stand.punten = static_cast<float>(double(stand.punten) + punten);
    teamTotalen_({league_, seizoen_, ronde, team, games, pinfall, punten, stand.games, int(stand.pinfall),
                  stand.punten});
}

}  // namespace CentrumDatabase
