#include "lanes/QubicaUitslagen.h"

#include "lanes/Cijfervelden.h"
#include "platform/Getallen.h"

#include <QHash>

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

[[noreturn]] void Weigeren(const Bestand& bestand, int regel, const QString& wat)
{
    throw Weigering{QString("%1, regel %2: %3.\nEr is niets ingelezen.").arg(bestand.naam).arg(regel).arg(wat)};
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
    std::optional<int> baan;
    int regel = 0;
};

struct Lineup {
    int aantalGames = 0;
    int ronde = 0;  // the two digits of the file
    QList<TeamRegel> teams;
};

Lineup LineupLezen(const Bestand& bestand, int werkLeagueNummer)
{
    Lineup lineup;
    const QList<QByteArray> regels = Cijfervelden::Regels(bestand.inhoud);
    const QByteArray eerste = regels.value(0);
    const std::optional<int> games = Getal(eerste, 39, 1);
    if (!games || *games == 0)
        throw Weigering{"Aantal games voor inkomende scores niet gevonden."};
    const std::optional<int> ronde = Getal(eerste, 70, 2);
    if (!ronde)
        throw Weigering{"Speelronde voor inkomende scores niet gevonden."};
    if (Getal(eerste, 34, 2) != werkLeagueNummer % 100)
        Weigeren(bestand, 1,
                 QString("de league op %1 is niet de werkleague %2").arg(Veldtekst(eerste, 34, 2)).arg(werkLeagueNummer));
    lineup.aantalGames = *games;
    lineup.ronde = *ronde;

    QHash<int, int> regelVanTeam;
    for (int n = 1; n < regels.size(); ++n) {
        const QByteArray& regel = regels.at(n);
        const std::optional<int> team = Getal(regel, 24, 2);
        if (!team)
            continue;
        const TeamRegel teamRegel{*team, Getal(regel, 26, 2), n + 1};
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
    return team.baan && *team.baan >= 1 && *team.baan <= MaxBanen && ronde.banen[*team.baan] > 0
           && ronde.banen[*team.baan] % 100 == team.team;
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

// The full number of a team of the line-up: the team on its lane in the schedule's round when
// that ends in its digits, otherwise the only team of the round that does.
int TeamZoeken(const Bestand& bestand, const TeamRegel& team, const SchemaRonde& ronde)
{
    if (BaanPast(ronde, team))
        return ronde.banen[*team.baan];
    QList<int> kandidaten;
    for (int baan = 1; baan <= MaxBanen; ++baan) {
        const int nummer = ronde.banen[baan];
        if (nummer > 0 && nummer % 100 == team.team && !kandidaten.contains(nummer))
            kandidaten.append(nummer);
    }
    if (kandidaten.size() != 1)
        Weigeren(bestand, team.regel,
                 QString("team %1 staat %2 in het baanschema van speelronde %3")
                     .arg(TweeCijfers(team.team), kandidaten.isEmpty() ? "niet" : "niet eenduidig")
                     .arg(ronde.ronde));
    return kandidaten.first();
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
            if (regel.size() < begin + 6)
                Weigeren(bestand, n + 1, QString("de regel is te kort voor game %1").arg(game));
            Bowler bowler;
            const std::optional<int> lid = Getal(regel, begin, 3);
            if (!lid)
                Weigeren(bestand, n + 1,
                         QString("het lidnummer van game %1 op %2 is geen getal").arg(game).arg(Veldtekst(regel, begin, 3)));
            if (*lid == 0)
                continue;
            bowler.lid = *lid;
            const char vlag = regel.at(begin + 2);
            if (vlag == 'R' || vlag == 'A') {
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

Uitkomst Lezen(const Bestanden& bestanden, int werkLeagueNummer, const QList<SchemaRonde>& schema)
{
    Uitkomst uitkomst;
    try {
        const Leden leden = ConversieLezen(bestanden.conversie);
        const Lineup lineup = LineupLezen(bestanden.lineup, werkLeagueNummer);
        const Bowlers bowlers = ScoresLezen(bestanden.scores, lineup.aantalGames);
        const SchemaRonde& ronde = RondeZoeken(bestanden.lineup, lineup, schema, werkLeagueNummer);

        Import import;
        import.speelronde = ronde.ronde;
        import.aantalGames = lineup.aantalGames;
        std::array<std::optional<int>, MaxBanen + 1> teamOpBaan{};
        for (const TeamRegel& team : lineup.teams) {
            import.teams.append(TeamZoeken(bestanden.lineup, team, ronde));
            if (team.baan && *team.baan >= 1 && *team.baan <= MaxBanen)
                teamOpBaan[*team.baan] = team.team;
        }

        for (int game = 1; game <= lineup.aantalGames; ++game) {
            for (int t = 0; t < lineup.teams.size(); ++t) {
                const TeamRegel& team = lineup.teams.at(t);
                // Lanes 2k - 1 and 2k face each other; a bowler meets the one in his place there.
                std::optional<int> tegenstanders;
                if (team.baan && *team.baan >= 1 && *team.baan <= MaxBanen)
                    tegenstanders = teamOpBaan[*team.baan % 2 == 1 ? *team.baan + 1 : *team.baan - 1];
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
                    rij.spelers.append(slot);
                }
                import.rijen.append(rij);
            }
        }
        uitkomst.import = import;
    } catch (const Weigering& weigering) {
        uitkomst.fout = weigering.tekst;
    }
    return uitkomst;
}

QString RondeTekst(const QByteArray& lineup)
{
    return QString::fromLatin1(Cijfervelden::Regels(lineup).value(0).mid(69, 2));
}

}  // namespace QubicaUitslagen
