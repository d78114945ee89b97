#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class UitslagenGrid;

namespace CentrumDatabase {

// One INSERT, prepared once and run for every row.
class Invoeger {
public:
    Invoeger(const QSqlDatabase& db, const QString& tabel, const QStringList& velden);
    void operator()(const QVariantList& waarden);

private:
    QSqlQuery query_;
};

// Writes the rows of a calculated match as the save stores them (Uitslagen per game, the
// players' and the team's round totals), but from running totals kept in memory instead of
// looking up each earlier row. The rounds of a league and season are written in order, so the
// latest row in memory is the latest earlier row the save would find.
class UitslagRijen {
public:
    explicit UitslagRijen(const QSqlDatabase& db);

    void NieuwSeizoen(int seizoen);
    void LeagueKiezen(int league, int hcpPercentage, int hcpProcentVan, int hcpMax);

    // Starting standings (round 0), as the starting-standing screen stores them.
    void BeginstandSpeler(int speler, int games, int pinfall, double gemiddeld, std::optional<int> berekendeHandicap);
    void BeginstandTeam(int team, int games, int pinfall, float punten);

    // One side of a calculated match in round ronde.
    void ZijdeSchrijven(const UitslagenGrid& grid, int team, int ronde);

    // The handicap the results form puts beside a player of the league: the one computed after
    // his latest round, 0 when he has none.
    int Handicap(int speler) const;

private:
    struct Stand {
        int games = 0;
        qint64 pinfall = 0;
        float punten = 0;
        int berekendeHandicap = 0;
    };

    int UitslagenSchrijven(const UitslagenGrid& grid, int team, int ronde);
    void SpelerTotalenSchrijven(const UitslagenGrid& grid, int ronde);
    void TeamTotalenSchrijven(const UitslagenGrid& grid, int team, int ronde, int games);
    static qint64 Sleutel(int league, int nummer) { return qint64(league) << 32 | quint32(nummer); }

    Invoeger uitslagen_;
    Invoeger spelerTotalen_;
    Invoeger teamTotalen_;
    Invoeger spelerBeginstand_;
    Invoeger teamBeginstand_;
    int seizoen_ = 0;
    int league_ = 0;
    int hcpPercentage_ = 0;
    int hcpProcentVan_ = 0;
    int hcpMax_ = 0;
    QHash<qint64, Stand> spelers_;
    QHash<qint64, Stand> teams_;
};

}  // namespace CentrumDatabase
