#include "lanes/QubicaUitslagen.h"

#include "lanes/Cijfervelden.h"
#include "lanes/VasteVelden.h"
#include "platform/Getallen.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace QubicaUitslagen {

namespace {

using Cijfervelden::Getal;
using Cijfervelden::Leesbaar;

constexpr int AantalLidNummers = 1000;
constexpr int BlokLengte = 27;

// A check that refuses the import; the text is the whole message.
struct Weigering {
    QString tekst;
};

QString WeigeringTekst(const QString& waar, const QString& wat)
{
    return QString("%1: %2.\nEr is niets ingelezen.").arg(waar, wat);
}

QString WeigeringTekst(const Bestand& bestand, int regel, const QString& wat)
{
    return WeigeringTekst(QString("%1, regel %2").arg(bestand.naam).arg(regel), wat);
}

[[noreturn]] void Weigeren(const QString& waar, const QString& wat)
{
    throw Weigering{WeigeringTekst(waar, wat)};
}

[[noreturn]] void Weigeren(const Bestand& bestand, int regel, const QString& wat)
{
    throw Weigering{WeigeringTekst(bestand, regel, wat)};
}

QString Veldtekst(const QByteArray& regel, int positie, int breedte)
{
    return QString("positie %1-%2 (\"%3\")")
        .arg(positie)
        .arg(positie + breedte - 1)
        .arg(Leesbaar(regel.mid(positie - 1, breedte)));
}

QString TweeCijfers(int getal)
{
    return Getallen::MetNullen(getal, 2);
}

struct Lid {
    int spelerNummer = 0;
    int handicap = 0;
};
using Leden = std::array<Lid, AantalLidNummers>;

// TORL.KDV: "S", the lanes' member number, the player number and, when present, the handicap.
Leden ConversieLezen(const Bestand& bestand)
{
    Leden leden{};
    const QList<QByteArray> regels = Cijfervelden::Regels(bestand.inhoud);
    for (int n = 0; n < regels.size(); ++n) {
        const QByteArray& regel = regels.at(n);
        const std::optional<int> lid = Getal(regel, 2, 3);
        if (!lid)
            continue;
        const std::optional<int> speler = Getal(regel, 5, 5);
        if (!speler)
            Weigeren(bestand, n + 1, "geen spelernummer op " + Veldtekst(regel, 5, 5));
        leden[*lid].spelerNummer = *speler;
        if (regel.mid(9, 3).trimmed().isEmpty())
            continue;
        const std::optional<int> handicap = Getal(regel, 10, 3);
        if (!handicap)
            Weigeren(bestand, n + 1, "geen handicap op " + Veldtekst(regel, 10, 3));
        leden[*lid].handicap = *handicap;
    }
    return leden;
}

struct TeamRegel {
    int team = 0;  // the two digits of the file
    int baan = 0;
    int regel = 0;
};

struct Lineup {
    int aantalGames = 0;
    int ronde = 0;  // the two digits of the file
    QList<TeamRegel> teams;
};

constexpr int GamesPositie = 39;

std::optional<int> AantalGames(const QByteArray& eersteRegel)
{
    return Getal(eersteRegel, GamesPositie, 1);
}

Lineup LineupLezen(const Bestand& bestand, int werkLeagueNummer, const QString& werkLeagueNaam)
{
    Lineup lineup;
    const QList<QByteArray> regels = Cijfervelden::Regels(bestand.inhoud);
    const QByteArray eerste = regels.value(0);
    const std::optional<int> games = AantalGames(eerste);
    if (!games || *games == 0)
        throw Weigering{"Aantal games voor inkomende scores niet gevonden."};
    const std::optional<int> ronde = Getal(eerste, 70, 2);
    if (!ronde)
        throw Weigering{"Speelronde voor inkomende scores niet gevonden."};
    // The league as the upload wrote it: its name in 22 and the last two digits of its number.
    if (eerste.mid(11, 24) != VasteVelden::Links(werkLeagueNaam, 22) + VasteVelden::Nullen(werkLeagueNummer, 2))
        Weigeren(bestand, 1,
                 QString("de league op %1 is niet de werkleague %2 %3")
                     .arg(Veldtekst(eerste, 12, 24))
                     .arg(werkLeagueNummer)
                     .arg(werkLeagueNaam));
    lineup.aantalGames = *games;
    lineup.ronde = *ronde;

    QHash<int, int> regelVanTeam;
    for (int n = 1; n < regels.size(); ++n) {
        const QByteArray& regel = regels.at(n);
        const std::optional<int> team = Getal(regel, 24, 2);
        if (!team)
            continue;
        const std::optional<int> baan = Getal(regel, 26, 2);
        if (!baan)
            Weigeren(bestand, n + 1,
                     QString("team %1 heeft geen baan op %2").arg(TweeCijfers(*team), Veldtekst(regel, 26, 2)));
        const TeamRegel teamRegel{*team, *baan, n + 1};
        // The score lines name a team by its two digits alone: two lanes with the same digits
        // cannot be told apart.
        if (const auto eerder = regelVanTeam.constFind(*team); eerder != regelVanTeam.constEnd()) {
            if (lineup.teams.at(*eerder).baan != teamRegel.baan)
                Weigeren(bestand, n + 1,
                         QString("team %1 staat ook op regel %2 op een andere baan")
                             .arg(TweeCijfers(*team))
                             .arg(lineup.teams.at(*eerder).regel));
            continue;
        }
        regelVanTeam.insert(*team, static_cast<int>(lineup.teams.size()));
        lineup.teams.append(teamRegel);
    }
    return lineup;
}

bool BaanPast(const SchemaRonde& ronde, const TeamRegel& team)
{
    return team.baan >= 1 && team.baan <= MaxBanen && ronde.banen[team.baan] > 0
           && ronde.banen[team.baan] % 100 == team.team;
}

// The round of the schedule that the two digits of the line-up stand for: the only one ending in
// those digits, or of several the only one whose lanes hold the teams of the line-up.
const SchemaRonde& RondeZoeken(const Bestand& bestand, const Lineup& lineup, const QList<SchemaRonde>& schema,
                               int werkLeagueNummer)
{
    QList<const SchemaRonde*> kandidaten;
    for (const SchemaRonde& ronde : schema) {
        if (ronde.ronde >= 1 && ronde.ronde % 100 == lineup.ronde)
            kandidaten.append(&ronde);
    }
    if (kandidaten.size() > 1) {
        QList<const SchemaRonde*> passend;
        for (const SchemaRonde* ronde : kandidaten) {
            if (std::all_of(lineup.teams.begin(), lineup.teams.end(),
                            [&](const TeamRegel& team) { return BaanPast(*ronde, team); }))
                passend.append(ronde);
        }
        if (passend.size() != 1)
            Weigeren(bestand, 1,
                     QString("speelronde %1 past bij meer dan één speelronde van het baanschema")
                         .arg(TweeCijfers(lineup.ronde)));
        return *passend.first();
    }
    if (kandidaten.isEmpty())
        Weigeren(bestand, 1,
                 QString("speelronde %1 staat niet in het baanschema van league %2")
                     .arg(TweeCijfers(lineup.ronde))
                     .arg(werkLeagueNummer));
    return *kandidaten.first();
}

// The full number of a team of the line-up: the team on its lane in the schedule's round. A
// team elsewhere could not be paired with the team it faces.
int TeamZoeken(const Bestand& bestand, const TeamRegel& team, const SchemaRonde& ronde)
{
    if (BaanPast(ronde, team))
        return ronde.banen[team.baan];
    const QString waar = QString("team %1 staat op baan %2").arg(TweeCijfers(team.team), TweeCijfers(team.baan));
    if (team.baan < 1 || team.baan > MaxBanen)
        Weigeren(bestand, team.regel, waar + ", die niet in het baanschema staat");
    const int nummer = ronde.banen[team.baan];
    if (nummer == 0)
        Weigeren(bestand, team.regel,
                 waar + QString(", maar die baan is leeg in het baanschema van speelronde %1").arg(ronde.ronde));
    Weigeren(bestand, team.regel,
             waar + QString(", maar daar staat in het baanschema van speelronde %1 team %2").arg(ronde.ronde).arg(nummer));
}

struct Bowler {
    int lid = 0;  // the lanes' member number; 0: no bowler in this game
    std::optional<int> score;
    bool blind = false;
};

// The bowlers of every team (two digits) in every game, in the order of the score lines.
using Bowlers = QHash<int, std::array<QList<Bowler>, 10>>;

Bowlers ScoresLezen(const Bestand& bestand, int aantalGames)
{
    Bowlers bowlers;
    const QList<QByteArray> regels = Cijfervelden::Regels(bestand.inhoud);
    for (int n = 0; n < regels.size(); ++n) {
        const QByteArray& regel = regels.at(n);
        const std::optional<int> team = Getal(regel, 1, 2);
        if (!team)
            continue;
        for (int game = 1; game <= aantalGames; ++game) {
            const int begin = BlokLengte * game - 24;
            // Of a block only the member, the flag and the score are read; the blanks after them
            // may have been trimmed off the line's end, and with them a blank flag, but a number
            // that is read may not.
            const auto vereist = [&](int laatstePositie) {
                if (regel.size() < laatstePositie)
                    Weigeren(bestand, n + 1, QString("de regel is te kort voor game %1").arg(game));
            };
            vereist(begin + 2);
            Bowler bowler;
            const std::optional<int> lid = Getal(regel, begin, 3);
            if (!lid)
                Weigeren(bestand, n + 1,
                         QString("het lidnummer van game %1 op %2 is geen getal").arg(game).arg(Veldtekst(regel, begin, 3)));
            if (*lid == 0)
                continue;
            bowler.lid = *lid;
            const char vlag = regel.size() > begin + 2 ? regel.at(begin + 2) : ' ';
            if (vlag == 'R' || vlag == 'A') {
                vereist(begin + 6);
                bowler.score = Getal(regel, begin + 4, 3);
                bowler.blind = vlag == 'A';
                if (!bowler.score)
                    Weigeren(bestand, n + 1,
                             QString("de score van game %1 op %2 is geen getal").arg(game).arg(Veldtekst(regel, begin + 4, 3)));
            }
            QList<Bowler>& lijst = bowlers[*team][game];
            if (lijst.size() == MaxSpelersPerTeam)
                Weigeren(bestand, n + 1,
                         QString("een negende speler van team %1 in game %2").arg(TweeCijfers(*team)).arg(game));
            lijst.append(bowler);
        }
    }
    return bowlers;
}

}  // namespace

Uitkomst Lezen(const Bestanden& bestanden, int werkLeagueNummer, const QString& werkLeagueNaam,
              const QList<SchemaRonde>& schema)
{
    Uitkomst uitkomst;
    try {
        const Leden leden = ConversieLezen(bestanden.conversie);
        const Lineup lineup = LineupLezen(bestanden.lineup, werkLeagueNummer, werkLeagueNaam);
        const Bowlers bowlers = ScoresLezen(bestanden.scores, lineup.aantalGames);
        const SchemaRonde& ronde = RondeZoeken(bestanden.lineup, lineup, schema, werkLeagueNummer);

        Import import;
        import.speelronde = ronde.ronde;
        import.aantalGames = lineup.aantalGames;
        std::array<std::optional<int>, MaxBanen + 1> teamOpBaan{};
        for (const TeamRegel& team : lineup.teams) {
            import.teams.append(TeamZoeken(bestanden.lineup, team, ronde));
            teamOpBaan[team.baan] = team.team;
        }

        for (int game = 1; game <= lineup.aantalGames; ++game) {
            for (int t = 0; t < lineup.teams.size(); ++t) {
                const TeamRegel& team = lineup.teams.at(t);
                // Lanes 2k - 1 and 2k face each other; a bowler meets the one in his place there.
                const std::optional<int> tegenstanders =
                    team.baan % 2 == 1 ? teamOpBaan[team.baan + 1] : teamOpBaan[team.baan - 1];
                const QList<Bowler> eigen = bowlers.value(team.team)[game];
                const QList<Bowler> tegen = tegenstanders ? bowlers.value(*tegenstanders)[game] : QList<Bowler>();
                TeamGame rij{game, import.teams.at(t), {}};
                for (int i = 0; i < eigen.size(); ++i) {
                    const Bowler& bowler = eigen.at(i);
                    Slot slot;
                    slot.spelerNummer = leden[bowler.lid].spelerNummer;
                    slot.handicap = leden[bowler.lid].handicap;
                    if (bowler.score)
                        slot.game = (bowler.blind ? QStringLiteral("B") : QString()) + QString::number(*bowler.score);
                    if (i < tegen.size())
                        slot.tegenstander = leden[tegen.at(i).lid].spelerNummer;
                    // A score "0" is kept as an empty slot, so there is no score to put a player to.
                    if (slot.spelerNummer == 0 && slot.game && *slot.game != QLatin1String("0"))
                        import.zonderSpeler.append({bowler.lid, rij.team, game});
                    rij.spelers.append(slot);
                }
                import.rijen.append(rij);
            }
        }
        // Storing would only delete the round's results and totals.
        if (std::all_of(import.rijen.begin(), import.rijen.end(), [](const TeamGame& rij) { return rij.spelers.isEmpty(); }))
            Weigeren(bestanden.scores.naam,
                     QString("er staan geen scores in van de teams van %1").arg(bestanden.lineup.naam));
        uitkomst.import = import;
    } catch (const Weigering& weigering) {
        uitkomst.fout = weigering.tekst;
    }
    return uitkomst;
}

QString TeVeelGames(const Bestand& lineup, int leagueNummer, int leagueAantalGames)
{
    const QByteArray eerste = Cijfervelden::Regels(lineup.inhoud).value(0);
    const std::optional<int> games = AantalGames(eerste);
    if (!games || *games <= leagueAantalGames)
        return QString();
    return WeigeringTekst(lineup, 1,
                          QString("het aantal games op %1 is groter dan het aantal games van league %2 (%3)")
                              .arg(Veldtekst(eerste, GamesPositie, 1))
                              .arg(leagueNummer)
                              .arg(leagueAantalGames));
}

QString ZonderSpelerTekst(const Import& import, const QString& conversieNaam)
{
    if (import.zonderSpeler.isEmpty())
        return QString();
    // One line for each member number and team, its games in order.
    QList<std::pair<int, int>> volgorde;
    QMap<std::pair<int, int>, QStringList> games;
    for (const ZonderSpeler& score : import.zonderSpeler) {
        const std::pair<int, int> sleutel{score.lid, score.team};
        if (!games.contains(sleutel))
            volgorde << sleutel;
        games[sleutel] << QString::number(score.game);
    }
    QStringList regels;
    for (const auto& sleutel : volgorde)
        regels << QString("lid %1: team %2, game %3")
                      .arg(Getallen::MetNullen(sleutel.first, 3))
                      .arg(sleutel.second)
                      .arg(games.value(sleutel).join(", "));
    return QString("Deze lidnummers van de banen hebben geen speler in %1; hun scores zijn zonder speler "
                   "opgeslagen:\n%2\nZet de spelers erbij bij \"Gespeelde wedstrijden\".")
        .arg(conversieNaam, regels.join("\n"));
}

QString RondeTekst(const QByteArray& lineup)
{
    return QString::fromLatin1(Cijfervelden::Regels(lineup).value(0).mid(69, 2));
}

}  // namespace QubicaUitslagen
