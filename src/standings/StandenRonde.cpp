/*
 * Reads what one round adds to the standings reports: the team on each lane, with its name and
 * round points, and the highest game plus handicap of a man and of a woman. RondeLezen runs both
 * readers inside one read transaction, filling one Ronde, and looks up the two top players' names
 * only after it. BanenLezen joins the schedule row with team names and team totals through hashes
 * keyed by team number. HoogsteGamesLezen first collects a candidate from every usable result
 * slot, then reads the sexes of all those players in one query, then picks the two maxima.
 */
#include "standings/Standen.h"

#include "core/Mod1.h"
#include "data/BaanTeam.h"
#include "data/DE1.h"
#include "data/UitslagVelden.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

// The lane pairs and the highest games of one round, as all standings reports show them.
namespace Standen {

namespace {

// A score, stored as text: a number, or a text that reads as one.
std::optional<double> Getal(const QVariant& waarde)
{
    // A NULL score is no game, and its slot is skipped.
    if (waarde.isNull())
        return std::nullopt;
    // A text score is converted only after IsGetal accepts it; any other text yields no game.
    if (waarde.typeId() == QMetaType::QString) {
        if (!Getallen::IsGetal(waarde.toString()))
            return std::nullopt;
        return Getallen::TekstNaarGetal(waarde.toString());
    }
    bool ok = false;
    // A value of any other type counts when QVariant can convert it to a double.
    const double getal = waarde.toDouble(&ok);
    return ok ? std::optional<double>(getal) : std::nullopt;
}

void BanenLezen(QSqlDatabase& db, int league, int seizoen, int ronde, int aantalBanen, Ronde& r)
{
    Verbinding::Opdracht schema(db,
                                "SELECT * FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                                "ORDER BY rowid LIMIT 1",
                                {league, seizoen, ronde});
    // Without a schedule row r is left as it was: no lanes are added and heeftSchema is not set.
    if (!schema.Query().next())
        return;
    r.heeftSchema = true;

    QHash<int, QString> namen;
    {
        Verbinding::Opdracht o(db,
                               "SELECT TeamNummer, TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? "
                               "ORDER BY rowid",
                               {league, seizoen});
        while (o.Query().next()) {
            const int nummer = BaanTeam::Nummer(o.Query().value(0), "Teams");
            // When a team number has several rows, the first in rowid order gives the name.
            if (!namen.contains(nummer))
                namen.insert(nummer, o.Query().value(1).toString());
        }
    }
    QHash<int, float> punten;
    {
        Verbinding::Opdracht o(db,
                               "SELECT TeamNummer, Punten FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? "
                               "AND Speelronde = ? ORDER BY rowid",
                               {league, seizoen, ronde});
        while (o.Query().next()) {
            const int nummer = BaanTeam::Nummer(o.Query().value(0), "TeamTotalen");
            // An empty Punten field counts as 0 points.
            const float waarde = float(Veldwaarde::Getal(o.Query().value(1), "TeamTotalen", "Punten").value_or(0));
            if (!punten.contains(nummer))
                punten.insert(nummer, waarde);
        }
    }
    // Lane columns are found by name, B1 up to B followed by aantalBanen; with 4 lanes they are B1
    // to B4, and a missing column gives a lane with no team.
    const QSqlRecord velden = schema.Query().record();
    for (int baan = 1; baan <= aantalBanen; ++baan) {
        Baan b;
        const int kolom = velden.indexOf("B" + QString::number(baan));
        // A lane holds a team as the lane schedule reads it: a fraction is no team.
        const std::optional<int> team = kolom < 0 ? std::nullopt : BaanTeam::Lezen(schema.Query().value(kolom));
        // A team number with no Teams row gets an empty name; its points are set only when the
        // round has a TeamTotalen row for it.
        if (team) {
            b.team = *team;
            b.naam = namen.value(*team);
            if (punten.contains(*team))
                b.punten = punten.value(*team);
        }
        // One Baan is appended per lane, empty lanes included, so the lanes keep their numbers as
        // positions.
        r.banen.append(b);
    }
}

// Of equal games the one met first stays: rows in stored order, kandidaten 1 to 8 within a row.
// A blind game ("B" and a score) is no number and never counts.
void HoogsteGamesLezen(QSqlDatabase& db, int league, int seizoen, int ronde, Ronde& r)
{
    struct Kandidaat {
        int speler;
        double waarde;
    };
    QList<Kandidaat> kandidaten;
    QStringList nummers;
    {
        QStringList velden;
        for (int i = 1; i <= UitslagVelden::AantalSlots; ++i)
            velden << QString("SpelerNummer%1, SpelerGame%1, SpelerHcp%1").arg(i);
        Verbinding::Opdracht o(db,
                               "SELECT " + velden.join(", ")
                                   + " FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                                     "ORDER BY rowid",
                               {league, seizoen, ronde});
        while (o.Query().next()) {
            for (int i = 0; i < UitslagVelden::AantalSlots; ++i) {
                const QString nr = QString::number(i + 1);
                // Slot i, counted from 0, reads its number from column 3i, its game from 3i+1 and
                // its handicap from 3i+2; slot i = 2 reads columns 6, 7 and 8.
                const std::optional<double> game = Getal(o.Query().value(3 * i + 1));
                if (!game)
                    continue;
                const std::optional<int> hcp =
                    Veldwaarde::Geheel(o.Query().value(3 * i + 2), "Uitslagen", "SpelerHcp" + nr);
                // A game without a usable handicap is no candidate.
                if (!hcp)
                    continue;
                // An empty slot (0) has no member; any other number is one of 1 to 99999.
                const int speler = Veldwaarde::RoosterSlot(o.Query().value(3 * i), "Uitslagen", "SpelerNummer" + nr);
                if (speler == 0)
                    continue;
                // A candidate's value is game plus handicap, so 180 with a handicap of 25 counts
                // as 205. Numbers are kept as text so that duplicates can be removed.
                kandidaten.append({speler, *game + *hcp});
                nummers << QString::number(speler);
            }
        }
    }
    // Without candidates no Spelers query is made, which also keeps its IN list from being empty.
    if (kandidaten.isEmpty())
        return;

    // The sex of every player of the round in one query; the first Spelers row of a number counts.
    nummers.removeDuplicates();
    QHash<int, QString> sekse;
    QVariantList parameters;
    // Each distinct number becomes one int parameter and one "?" in the IN list.
    for (const QString& n : nummers)
        parameters << n.toInt();
    Verbinding::Opdracht o(db,
                           "SELECT SpelerNummer, MV FROM Spelers WHERE SpelerNummer IN ("
                               + QStringList(parameters.size(), "?").join(", ") + ") ORDER BY rowid",
                           parameters);
    while (o.Query().next()) {
        const int nummer = Veldwaarde::SpelerNummer(o.Query().value(0), "Spelers", "SpelerNummer");
        if (!sekse.contains(nummer))
            sekse.insert(nummer, o.Query().value(1).toString());
    }

    for (const Kandidaat& k : kandidaten) {
        const QString mv = sekse.value(k.speler);
        // An MV other than exactly "M" or "V", or a player with no Spelers row (empty text),
        // counts for neither list.
        HoogsteGame* hoogste = mv == QLatin1String("M") ? &r.heren : mv == QLatin1String("V") ? &r.dames : nullptr;
        if (hoogste && k.waarde > hoogste->game) {
            // The rounded sum is what later candidates are compared against.
            hoogste->game = Getallen::AfrondenNaarInt(k.waarde);
            hoogste->spelerNummer = k.speler;
        }
    }
}

}  // namespace

Ronde RondeLezen(int league, int seizoen, int ronde, int aantalBanen)
{
    QSqlDatabase db = DE1::Hoofd();
    Ronde r;
    {
        // Both readers share one read transaction, so the lanes and the top games come from the
        // same state of the data.
        Transactie lezen(db);
        BanenLezen(db, league, seizoen, ronde, aantalBanen, r);
        HoogsteGamesLezen(db, league, seizoen, ronde, r);
        lezen.Bevestigen();
    }
    // Names are looked up after the transaction is confirmed, and only for a top game above 0.
    for (HoogsteGame* hoogste : {&r.heren, &r.dames})
        if (hoogste->game > 0)
            hoogste->naam = Mod1::SpelerNaamBijNummer(hoogste->spelerNummer);
    return r;
}

}  // namespace Standen
