#pragma once

#include "data/UitslagVelden.h"
#include "results/OpgeslagenRijen.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <array>
#include <map>
#include <optional>
#include <vector>

class UitslagenGrid;

// Fills the two result grids of a match: the left team in `links`, the right one in `rechts`,
// for the round in the first characters of speelrondeRegel and the teams of wedstrijdRegel,
// from the teams' stored results of that round or, for a team without any, from its roster.
// A side without a round or team shows empty player rows and "0" points. Every read is a read
// only; the names and handicaps of all players of the match are read at once.
class WedstrijdLaden {
public:
    WedstrijdLaden(UitslagenGrid& links, UitslagenGrid& rechts) : m_links(links), m_rechts(rechts) {}

    // False when the working league has no row for the working season: both grids are then
    // left empty. Throws DatabaseFout; OngeldigeWaarde where the match cannot be shown whole (a
    // roster slot or a stored game's slot that is neither empty nor a member number of five digits at
    // most, a stored row of a game the league does not have or of a game stored twice).
    bool Laden(const QString& speelrondeRegel, const QString& wedstrijdRegel);

    // The league's rules as the last load read them.
    int AantalGames() const { return m_aantalGames; }
    int AantalSpelers() const { return m_aantalSpelers; }
    int HcpMax() const { return m_hcpMax; }
    // "Team Links" / "Team Rechts", or the team number as it stands in the match and its name.
    QString CaptionLinks() const { return m_captionLinks; }
    QString CaptionRechts() const { return m_captionRechts; }
    // A team of the match has stored results but no team totals of the round: the results came
    // from the lanes and were never calculated.
    bool NietBerekend() const { return m_nietBerekend; }

    // The handicap computed after the player's latest round before this one (the starting
    // standing counts); a null text when he has no earlier round. Throws DatabaseFout.
    static QString BerekendeHandicap(int speler, int ronde);

private:
    static constexpr int SlotsPerGame = UitslagVelden::AantalSlots;

    // A stored score or blind score as its Scratch cell shows it, with what it counts for.
    struct Score {
        QString tekst;
        bool scoreOfBlind = false;  // a score, a blind score or "B" alone
        bool getal = false;         // a score
        double pins = 0;            // of a score or a blind score
        bool teGroot = false;       // pins beyond the 16 bits of a round's pinfall
    };
    // One slot of a stored game row: the member it names, and the values of a member's slot as
    // stored.
    struct OpgeslagenSlot {
        int speler = 0;  // 0: the slot names nobody; the rest is shown only for a score without a member
        bool zonderLid = false;  // no member, but a score: a row of its own, without a number or name
        Score score;
        bool Getoond() const { return speler > 0 || zonderLid; }
        QVariant hcp, tegenstander, punten;
    };
    // The stored row of a game of the team.
    struct OpgeslagenGame {
        qint64 rijId = 0;
        QVariant teamGamePunten, teamSeriePunten;
        std::array<OpgeslagenSlot, SlotsPerGame + 1> plaatsen;  // 1 to 8
    };
    struct Zijde {
        UitslagenGrid* grid = nullptr;
        bool links = true;
        std::optional<int> ronde;
        std::optional<int> team;
        bool heeftRijen = false;                 // any stored row of the team in the round
        OpgeslagenRijen::Rijen opgeslagen;       // those rows, as read
        std::map<int, OpgeslagenGame> games;     // games 1 to n
        QList<int> rooster;                      // the roster, read when the team has no rows
        QString caption;
        bool Aanwezig() const { return ronde && team; }
    };
    // What the grid shows of a player, made once per load: the player cell (number and name),
    // the hidden number, the five digits his player cell begins with, and the stored values his
    // handicap may come from.
    struct OpgeslagenHandicaps {
        std::optional<QVariant> rondeHandicap;     // Handicap of his row of this round
        std::optional<QVariant> berekendVoorRonde;  // BerekendeHandicap of his latest earlier row
    };
    struct SpelerTeksten {
        QString cel;
        QString nummer;
        QString begin;
        OpgeslagenHandicaps handicaps;
    };

    // The values the load writes into a player row, kept beside their texts: the totals are
    // added up from them, as the cells read.
    struct GameWaarden {
        int scratch = 0;               // the Scratch cell's pins
        std::optional<int> metHcp;     // the +Hcp cell, when it holds one
        std::optional<double> punten;  // the Pnt cell as its text reads, when it holds a number
    };
    struct RijWaarden {
        std::vector<GameWaarden> games;     // game 1 at 0
        std::optional<int> hcpInWedstrijd;  // the handicap stored with his first score in the match
        std::optional<int> hcpVanBlind;     // the handicap stored with his first blind score
    };
    using Waarden = std::vector<RijWaarden>;  // by the grid's row

    static Score ScoreLezen(const QVariant& waarde);
    bool LeagueLezen();
    Zijde ZijdeLezen(bool links, UitslagenGrid& grid, const QString& speelrondeRegel, const QString& wedstrijdRegel);
    void GamesLezen(Zijde& zijde);
    void RoosterLezen(Zijde& zijde);
    void SpelersLezen(const QSet<int>& spelers, const QSet<int>& metRondeHandicap, int ronde);
    static QHash<int, OpgeslagenHandicaps> HandicapsLezen(const QSet<int>& spelers, int ronde);
    bool TeamTotalenOntbreken(const Zijde& zijde);
    bool TeVeelScores(const Zijde& zijde) const;
    void ZijdeVullen(const Zijde& zijde);
    void UitRoosterVullen(UitslagenGrid& grid, const QList<int>& rooster);
    void UitUitslagenVullen(UitslagenGrid& grid, const Zijde& zijde, Waarden& waarden);
    int RijVanSpeler(UitslagenGrid& grid, const QString& begin, const QList<int>& bezet);
    static int VrijeRij(UitslagenGrid& grid);
    QString Handicap(int speler) const;
    QString Berekend(int speler) const;
    static QString BerekendTekst(const OpgeslagenHandicaps& handicaps);
    const SpelerTeksten& Speler(int speler) const;
    static void TotalenVullen(UitslagenGrid& grid, const Zijde& zijde, const Waarden& waarden);

    UitslagenGrid& m_links;
    UitslagenGrid& m_rechts;
    int m_aantalGames = 0;
    int m_aantalSpelers = 0;
    int m_hcpMax = 0;
    QString m_captionLinks;
    QString m_captionRechts;
    bool m_nietBerekend = false;
    QHash<int, SpelerTeksten> m_spelers;
};
