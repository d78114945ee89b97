/*
 * Builds a simulated bowling centre in the main database: members, leagues, teams with their
 * rosters, lane schedules, starting standings and calculated match results over several seasons.
 * Generator drives everything from one seeded Toeval, so the same Omvang gives the same data. Each
 * season first changes the rosters, then each league is stored and its rounds are played. Each
 * match's rows are typed into two result grids, calculated by Berekening and written through
 * UitslagRijen. Maken wraps this in a transaction and restores the work league and season. The
 * other exported functions put a returned match back into grids.
 */
#include "centrum/CentrumDatabase.h"

#include "core/Handicap.h"
#include "centrum/CentrumRijen.h"
#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/Berekening.h"
#include "results/Tegenstanders.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "results/Wedstrijdkeuze.h"

#include <QDate>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace CentrumDatabase {

namespace {

// Teams rows have this many SpelerNummer columns; places beyond a team's roster are written as 0.
constexpr int RoosterPlaatsen = 20;
// Opvolger puts a new member in place of each one it takes from the pool, so the pool keeps this
// size.
constexpr int PoolGrootte = 30;  // members without a team who come in as substitutes

// A seeded source of chance whose sequence is the same on every platform: the engine is fully
// specified, and the spreads are worked out here rather than by the library's distributions.
class Toeval {
public:
    // The same seed always gives the same sequence of draws.
    explicit Toeval(unsigned zaad) : motor_(zaad) {}

    // A whole number from van to tot, both included.
    int Geheel(int van, int tot) { return van + int(motor_() % std::uint32_t(tot - van + 1)); }
    // Drops the lowest 5 of the engine's 32 bits, leaving 0 to 2^27 - 1, and scales by 1/2^27. The
    // largest draw is 134217727/134217728, just under 1.
    double Fractie() { return (motor_() >> 5) * (1.0 / 134217728.0); }  // [0, 1)
    // True with chance p; Kans(0.4) holds for about four draws in ten.
    bool Kans(double p) { return Fractie() < p; }
    // Box-Muller: two uniform draws become one normally distributed value with the given mean and
    // spread.
    double Normaal(double gemiddelde, double spreiding)
    {
        // Taking 1 minus the draw gives u in (0, 1], so log(u) is never taken of 0.
        const double u = 1.0 - Fractie();
        const double v = Fractie();
        return gemiddelde + spreiding * std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
    }
    // The list must not be empty: Geheel(0, -1) would take the remainder modulo 0.
    template <typename T>
    const T& Kies(const QList<T>& lijst) { return lijst.at(Geheel(0, int(lijst.size()) - 1)); }

private:
    // The standard fixes mt19937's output for a given seed, so the sequence is the same on every
    // platform.
    std::mt19937 motor_;
};

// NieuwLid draws first names from these two lists by sex and last names from Achternamen, each
// uniformly.
const QStringList Mannen{"Jan",   "Piet",  "Kees",  "Henk",   "Gerrit", "Willem", "Johan",   "Bert",
                         "Ruud",  "Erik",  "Marco", "Dennis", "Sander", "Mark",   "Frank",   "Hans",
                         "Rob",   "Peter", "Ton",   "Wim",    "Arie",   "Dirk",   "Joost",   "Bas",
                         "Thijs", "Niels", "Stefan", "Martijn", "Kevin", "Jeroen", "Rémy",   "Hüseyin"};
const QStringList Vrouwen{"Anna",   "Els",    "Ria",   "Ans",    "Marja",  "Ingrid", "Petra", "Sandra",
                          "Monique", "Linda", "Anja",  "Karin",  "Wilma",  "Truus",  "Joke",  "Gerda",
                          "Sanne",  "Lisa",   "Eva",   "Femke",  "Nicole", "Esther", "Yvonne", "Mieke",
                          "Corrie", "Chloé",  "Zoë",   "Ilse"};
const QStringList Achternamen{"Jansen",     "de Vries",      "van den Berg", "Bakker",      "Visser",   "Smit",
                              "Meijer",     "de Boer",       "Mulder",       "de Groot",    "Bos",      "Vos",
                              "Peters",     "Hendriks",      "van Leeuwen",  "Dekker",      "Brouwer",  "de Wit",
                              "Dijkstra",   "Smits",         "de Graaf",     "van der Meer", "Kok",     "Jacobs",
                              "van Dijk",   "Janssen",       "Verbeek",      "Kuipers",     "Schouten", "Willems",
                              "Hoekstra",   "Koster",        "Prins",        "Postma",      "Huisman",  "Peeters",
                              "Vermeulen",  "van der Linden", "Kramer",      "Scholten",    "Öztürk",   "d'Ancona"};
// Picked by member number modulo 8, so a member's place never changes between runs.
const QStringList Plaatsen{"Zwolle", "Kampen", "Dalfsen", "Hattem", "Heino", "Wijhe", "Ommen", "Genemuiden"};
// Picked by member number modulo 10 in Adres.
const QStringList Straten{"Kerkstraat", "Dorpsweg", "Molenweg", "Schoolstraat", "Stationsweg", "Beukenlaan",
                          "Eikenlaan", "Julianastraat", "Wilhelminastraat", "Veldweg"};
// Thirty names; the constructor refuses more teams than this. Team t of league index l takes name
// (t + 5*l) % 30, so league index 1 starts at "Gutterballs".
const QStringList TeamNamen{"De Keglers",     "Strike",        "Spare Ribs",   "Pinbusters",  "De Rollers",
                            "Gutterballs",    "Ten Pins",      "Lucky Strikes", "De Omgooiers", "Split Happens",
                            "Turkey Time",    "Alley Cats",    "De Ballenbak", "Kingpins",    "Full House",
                            "Zwolse Pinnen",  "Bowling Stones", "Happy Few",   "Rolling Thunder", "De Baanvegers",
                            "Strike & Spare", "Dubbel Negen",  "De Laatste Kegel", "Poedelclub", "Pocket Hit",
                            "Brooklyn",       "Messenger",     "Sleeper",      "Big Four",    "Wash-Out"};

// The leagues of the centre, each night with its own rules.
struct LeagueSoort {
    QString naam;
    int dag;  // Qt::DayOfWeek
    QTime tijd;
    // Passed to Handicap::Regels in the order procentVan, percentage, max, and to LeagueKiezen.
    int hcpPercentage, hcpProcentVan, hcpMax;
    // A nonzero blindIndividueel lets Zijde score absent players as Blind; zero leaves their rows
    // empty.
    int blindIndividueel, blindTeam, compensatieIndividueel, compensatieTeam;
    float puntenIndividueel, gelijkIndividueel, puntenTeam, gelijkTeam, puntenTotaal, gelijkTotaal;
    int sorteerVolgorde;
};

// League index l of the generated centre uses entry l, so at most six leagues can be made.
const QList<LeagueSoort> LeagueSoorten{
    {"Maandagavond", Qt::Monday, QTime(19, 30), 80, 200, 50, 1, 1, -10, -10, 1, 0.5f, 2, 1, 3, 1.5f, 0},
    {"Dinsdag Senioren", Qt::Tuesday, QTime(13, 30), 70, 220, 80, 2, 2, 0, -10, 1, 0.5f, 1, 0.5f, 2, 1, 1},
    {"Woensdag Scratch", Qt::Wednesday, QTime(20, 0), 0, 0, 0, 1, 0, -15, 0, 2, 1, 2, 1, 4, 2, 0},
    {"Donderdagcompetitie", Qt::Thursday, QTime(19, 0), 90, 210, 60, 0, 1, 0, -5, 1, 0.5f, 2, 1, 2, 1, 0},
    {"Vrijdag Bedrijven", Qt::Friday, QTime(20, 30), 100, 200, 70, 2, 2, -5, -5, 1, 0.5f, 1, 0.5f, 3, 1.5f, 1},
    {"Zondag Gemengd", Qt::Sunday, QTime(10, 0), 75, 210, 60, 1, 2, -10, 0, 1, 0.5f, 2, 1, 2, 1, 0},
};

struct Lid {
    // 1001 plus 83 times the member's index in leden.
    int nummer;
    QString voorNaam;
    QString naam;
    QString mv;
    // Drawn when the member joins and shifted each later season by SeizoenVoorbereiden.
    double gemiddelde;  // what the member bowls on average this season
};

struct Team {
    // League number times 100 plus the team's position, e.g. 203 for the third team of league 2.
    int nummer;
    QString naam;
    QList<int> rooster;  // indexes into the members
};

struct League {
    // One more than the league's index in LeagueSoorten.
    int nummer;
    LeagueSoort soort;
    QList<Team> teams;
};

// Holds every generated member and league in memory and writes the rows as it goes. Members are
// written only after all seasons.
class Generator {
public:
    // Each Invoeger takes its column list here and later a value list in that order, as Maken
    // shows for Spelers.
    explicit Generator(const Omvang& omvang)
        : omvang_(omvang), toeval_(omvang.zaad), db_(DE1::Hoofd()), rijen_(db_),
          spelers_(db_, "Spelers",
                   {"SpelerNummer", "Naam", "VoorNaam", "MV", "Adres", "PostCode", "Plaats", "Telefoon", "Mobiel",
                    "Email", "NBFNummer", "Vereniging"}),
          leagues_(db_, "Leagues",
                   {"Seizoen", "LeagueNummer", "LeagueNaam", "Tijd", "AantalSpelers", "AantalGames", "SpeelWijze",
                    "HcpPercentage", "HcpProcentVan", "HcpMax", "PuntenPerGameIndividueel",
                    "PuntenBijGelijkeGameIndividueel", "PuntenPerGameTeam", "PuntenBijGelijkeGameTeam",
                    "PuntenTeamTotaal", "PuntenBijGelijkTeamTotaal", "MinAantalGames", "ProcentMinAantalGames",
                    "SLSorteerVolgorde", "BlindRegelIndividueel", "BlindRegelTeam", "BlindCompensatieIndividueel",
                    "BlindCompensatieTeam"}),
          teams_(db_, "Teams", TeamVelden()), schemas_(db_, "BaanSchemas", SchemaVelden())
    {
        // The circle method in Paren needs an even number of at least two teams: it divides by n -
        // 1 and pairs all n teams.
        if (omvang.teams < 2 || omvang.teams % 2 != 0 || omvang.teams > 28 || omvang.leagues > LeagueSoorten.size()
            || omvang.teams > TeamNamen.size())
            throw std::invalid_argument("Deze omvang kan de generator niet maken.");
    }

    // Order per season: rosters are prepared once, then each league is stored and played in turn.
    // A member who joined in any season, including pool members who never played, gets exactly one
    // Spelers row here.
    QList<Wedstrijd> Maken()
    {
        for (int s = 0; s < omvang_.seizoenen; ++s) {
            const int seizoen = omvang_.eersteSeizoen + s;
            SeizoenVoorbereiden(s);
            rijen_.NieuwSeizoen(seizoen);
            for (const League& league : leagues) {
                LeagueOpslaan(seizoen, league);
                SeizoenSpelen(seizoen, league);
            }
        }
        // Contact fields are derived from the member number. Member 1084 gets mobile 06-08584196,
        // since 1084 * 7919 = 8584196, padded to eight digits.
        for (const Lid& lid : leden)
            spelers_({lid.nummer, lid.naam, lid.voorNaam, lid.mv, Adres(lid), Postcode(lid), Plaatsen.at(lid.nummer % 8),
                      QString("038-4%1").arg(lid.nummer % 1000000, 6, 10, QChar('0')),
                      QString("06-%1").arg(lid.nummer * 7919 % 100000000, 8, 10, QChar('0')),
                      QString("lid%1@example.nl").arg(lid.nummer), 1000000 + lid.nummer, 1234});
        return wedstrijden_;
    }

private:
    static QStringList TeamVelden()
    {
        // Four fixed columns followed by SpelerNummer1 to SpelerNummer20.
        QStringList velden{"LeagueNummer", "Seizoen", "TeamNummer", "TeamNaam"};
        for (int i = 1; i <= RoosterPlaatsen; ++i)
            velden << "SpelerNummer" + QString::number(i);
        return velden;
    }

    QStringList SchemaVelden() const
    {
        QStringList velden{"Seizoen", "LeagueNummer", "Speelronde", "Datum"};
        // One lane column per team: each match fills two lanes, so n teams use B1 to Bn.
        for (int baan = 1; baan <= omvang_.teams; ++baan)
            velden << "B" + QString::number(baan);
        return velden;
    }

    // Member 1084 lives at Schoolstraat 18 (1084 % 10 = 4, 1084 % 97 + 1 = 18).
    static QString Adres(const Lid& lid) { return Straten.at(lid.nummer % 10) + " " + QString::number(lid.nummer % 97 + 1); }
    static QString Postcode(const Lid& lid)
    {
        // Member 1084 gets 8084 SP: 1084 % 26 = 18 gives 'S', 1084 / 26 = 41 and 41 % 26 = 15
        // gives 'P'.
        return QString("%1 %2%3").arg(8000 + lid.nummer % 100).arg(QChar('A' + lid.nummer % 26)).arg(QChar('A' + lid.nummer / 26 % 26));
    }

    // --- Members, leagues and teams ---

    int NieuwLid()
    {
        // About four new members in ten are women.
        const bool vrouw = toeval_.Kans(0.4);
        // Member numbers spread over the whole range of five digits.
        const int nummer = 1001 + int(leden.size()) * 83;
        // The average is drawn around 158 for women and 172 for men with spread 20 and clamped to
        // 110 to 225.
        leden.append({nummer, toeval_.Kies(vrouw ? Vrouwen : Mannen), toeval_.Kies(Achternamen), vrouw ? "V" : "M",
                      std::clamp(toeval_.Normaal(vrouw ? 158 : 172, 20), 110.0, 225.0)});
        // Returns the index in leden, which rosters and the pool store, not the member number.
        return int(leden.size()) - 1;
    }

    // The first season fills every team; in the next ones some players stop and others join,
    // from the substitutes, from another league or new to the centre.
    void SeizoenVoorbereiden(int s)
    {
        if (s == 0) {
            for (int l = 0; l < omvang_.leagues; ++l) {
                League league{l + 1, LeagueSoorten.at(l), {}};
                for (int t = 0; t < omvang_.teams; ++t) {
                    // Team numbers and names for the first season; both stay the same in later
                    // seasons.
                    Team team{(l + 1) * 100 + t + 1, TeamNamen.at((t + 5 * l) % TeamNamen.size()), {}};
                    for (int p = 0; p < AantalSpelers; ++p)
                        team.rooster.append(NieuwLid());
                    league.teams.append(team);
                }
                leagues.append(league);
            }
            // The pool is filled after all teams, so no pool member starts on a roster.
            for (int i = 0; i < PoolGrootte; ++i)
                pool.append(NieuwLid());
            return;
        }
        // Later seasons shift each average by a draw around +1 with spread 4, clamped to 100 to
        // 235, wider than at joining.
        for (Lid& lid : leden)
            lid.gemiddelde = std::clamp(lid.gemiddelde + toeval_.Normaal(1, 4), 100.0, 235.0);
        for (League& league : leagues) {
            for (Team& team : league.teams) {
                for (int& plaats : team.rooster) {
                    // Each roster place is handed to a successor with chance 0.12 per season.
                    if (toeval_.Kans(0.12))
                        plaats = Opvolger(league);
                }
            }
        }
    }

    // Member indexes on any roster of the league, used to keep a member off two of its teams and
    // keep roster players from substituting in it.
    QSet<int> LedenVan(const League& league) const
    {
        QSet<int> leden;
        for (const Team& team : league.teams)
            for (int lid : team.rooster)
                leden.insert(lid);
        return leden;
    }

    // Three routes: with chance 0.3 a pool member, replaced by a new one; otherwise with chance
    // 0.3 a player from a random team of any league, who keeps that place too; otherwise a new
    // member. The random league can be this one, in which case its player is already taken and a
    // new member follows.
    int Opvolger(const League& league)
    {
        const QSet<int> bezet = LedenVan(league);
        if (toeval_.Kans(0.3)) {
            const int i = toeval_.Geheel(0, int(pool.size()) - 1);
            const int lid = pool.at(i);
            pool[i] = NieuwLid();
            return lid;
        }
        if (toeval_.Kans(0.3)) {
            const League& ander = leagues.at(toeval_.Geheel(0, int(leagues.size()) - 1));
            const Team& team = ander.teams.at(toeval_.Geheel(0, int(ander.teams.size()) - 1));
            const int lid = toeval_.Kies(team.rooster);
            if (!bezet.contains(lid))
                return lid;
        }
        return NieuwLid();
    }

    void LeagueOpslaan(int seizoen, const League& league)
    {
        const LeagueSoort& r = league.soort;
        // SpeelWijze is always 0. The minimum number of games is half of all games, e.g. 30 rounds
        // of 3 games give 45, with 50 as its percentage.
        leagues_({seizoen, league.nummer, r.naam, r.tijd, AantalSpelers, AantalGames, 0, r.hcpPercentage,
                  r.hcpProcentVan, r.hcpMax, r.puntenIndividueel, r.gelijkIndividueel, r.puntenTeam, r.gelijkTeam,
                  r.puntenTotaal, r.gelijkTotaal, omvang_.rondes * AantalGames / 2, 50, r.sorteerVolgorde,
                  r.blindIndividueel, r.blindTeam, r.compensatieIndividueel, r.compensatieTeam});
        for (const Team& team : league.teams) {
            QVariantList waarden{league.nummer, seizoen, team.nummer, team.naam};
            for (int i = 0; i < RoosterPlaatsen; ++i)
                waarden << (i < team.rooster.size() ? leden.at(team.rooster.at(i)).nummer : 0);
            teams_(waarden);
        }
    }

    // --- The season of one league ---

    // Round robin by the circle method: team 0 stays, the others turn one place a round; every
    // other cycle the home and away sides change.
    QList<QPair<int, int>> Paren(int ronde) const
    {
        const int n = omvang_.teams;
        // Each full cycle of n - 1 rounds meets every pair once; the cycle's parity flips home and
        // away.
        const int cyclus = (ronde - 1) / (n - 1);
        // How far the ring has turned within the cycle. With 4 teams, round 1 gives ring 0,1,2,3
        // and round 2 gives 0,2,3,1.
        const int r = (ronde - 1) % (n - 1);
        QList<int> kring{0};
        for (int i = 0; i < n - 1; ++i)
            kring.append(1 + (i + r) % (n - 1));
        QList<QPair<int, int>> paren;
        for (int i = 0; i < n / 2; ++i) {
            QPair<int, int> paar{kring.at(i), kring.at(n - 1 - i)};
            // With 4 teams in round 1, pair (1,2) has i = 1 and is swapped to (2,1), while (0,3)
            // stays.
            if ((cyclus + i + r) % 2 == 1)
                std::swap(paar.first, paar.second);
            paren.append(paar);
        }
        // The pairs move over the lanes from round to round.
        std::rotate(paren.begin(), paren.begin() + (ronde % paren.size()), paren.end());
        return paren;
    }

    QDate EersteSpeeldag(int seizoen, int dag) const
    {
        // The first day in September of the season's year that falls on the league's weekday, at
        // most six days later.
        QDate datum(seizoen, 9, 1);
        while (datum.dayOfWeek() != dag)
            datum = datum.addDays(1);
        return datum;
    }

    void Beginstanden(const League& league)
    {
        // The same rules as passed to LeagueKiezen, in Handicap::Regels' order.
        const Handicap::Regels regels{league.soort.hcpProcentVan, league.soort.hcpPercentage, league.soort.hcpMax};
        for (const Team& team : league.teams) {
            for (int lid : team.rooster) {
                // Most players start from an entering average over a few games.
                if (!toeval_.Kans(0.7))
                    continue;
                // 3, 6 or 9 games, always whole series of three.
                const int games = 3 * toeval_.Geheel(1, 3);
                int pinfall = 0;
                for (int g = 0; g < games; ++g)
                    pinfall += Score(leden.at(lid));
                // The average goes through Getallen's two-decimal text form and back before being
                // stored and used for the handicap.
                const double gemiddeld = Getallen::TekstNaarGetal(Getallen::TweeDecimalen(double(pinfall) / games));
                rijen_.BeginstandSpeler(leden.at(lid).nummer, games, pinfall, gemiddeld,
                                        Handicap::VoorBeginstand(gemiddeld, regels));
            }
        }
        // A league that goes on from an earlier half starts its teams with their points.
        if ((league.nummer + seizoen_) % 3 != 0)
            return;
        for (const Team& team : league.teams) {
            int pinfall = 0;
            for (int lid : team.rooster)
                for (int g = 0; g < AantalGames; ++g)
                    pinfall += Score(leden.at(lid));
            // Points from 0 to 7 in halves; the pinfall is one series of every roster player.
            rijen_.BeginstandTeam(team.nummer, AantalGames, pinfall, 0.5f * toeval_.Geheel(0, 14));
        }
    }

    // One game around the member's average with spread 24, rounded and clamped to 40 to 300.
    int Score(const Lid& lid) { return std::clamp(int(std::lround(toeval_.Normaal(lid.gemiddelde, 24))), 40, 300); }

    void SeizoenSpelen(int seizoen, const League& league)
    {
        const LeagueSoort& r = league.soort;
        // Must come before Beginstanden, which reads seizoen_.
        seizoen_ = seizoen;
        // Selects the league in UitslagRijen before any starting standing or handicap lookup in
        // Zijde.
        rijen_.LeagueKiezen(league.nummer, r.hcpPercentage, r.hcpProcentVan, r.hcpMax);
        Beginstanden(league);

        // Overwrites the work globals; the exported Maken puts back the values it found.
        Mod1::WerkLeagueNummer = league.nummer;
        Mod1::WerkSeizoen = seizoen;
        // Once a season a team does not turn up.
        const int wegRonde = toeval_.Geheel(2, std::max(2, omvang_.rondes));
        const int wegWedstrijd = toeval_.Geheel(0, omvang_.teams / 2 - 1);
        const bool wegLinks = toeval_.Kans(0.5);

        const QDate eerste = EersteSpeeldag(seizoen, r.dag);
        for (int ronde = 1; ronde <= omvang_.rondes; ++ronde) {
            const QList<QPair<int, int>> paren = Paren(ronde);
            // The round's date is encoded once and shared by the schedule row and the match's
            // round line.
            const QVariant datum = BaanDatum::Coderen(eerste.addDays(7 * (ronde - 1)), r.tijd);
            QVariantList schema{seizoen, league.nummer, ronde, datum};
            for (const auto& [links, rechts] : paren)
                schema << QString::number(league.teams.at(links).nummer) << QString::number(league.teams.at(rechts).nummer);
            schemas_(schema);

            // Shared by all matches of the round, so a substitute plays at most one match per
            // round in a league.
            QSet<int> ingevallen;  // a substitute plays once a round in a league
            const QSet<int> spelers = LedenVan(league);
            for (int m = 0; m < paren.size(); ++m) {
                const Team& links = league.teams.at(paren.at(m).first);
                const Team& rechts = league.teams.at(paren.at(m).second);
                Wedstrijd w{seizoen, league.nummer, ronde, links.nummer, rechts.nummer, links.naam, rechts.naam,
                            Wedstrijdkeuze::SpeelrondeRegel(ronde, datum),
                            Wedstrijdkeuze::WedstrijdRegel(links.nummer, links.naam, rechts.nummer, rechts.naam),
                            r.hcpMax, {}, {}};
                const bool weg = ronde == wegRonde && m == wegWedstrijd;
                w.links = Zijde(league, links, weg && wegLinks, ingevallen, spelers);
                w.rechts = Zijde(league, rechts, weg && !wegLinks, ingevallen, spelers);
                // Only the left rows get opponents here: row i meets right row (i + g) mod size in
                // game g, so with 4 rows left row 0 meets right rows 0, 1, 2.
                for (int g = 0; g < AantalGames; ++g) {
                    for (int i = 0; i < w.links.size(); ++i)
                        w.links[i].tegen[g] = w.rechts.at((i + g) % w.rechts.size()).speler;
                }
                // Calculated and written before the match is kept, so a failing match stops
                // generation.
                Spelen(w);
                wedstrijden_.append(w);
            }
        }
    }

    // The rows of one team as they are typed in.
    QList<Regel> Zijde(const League& league, const Team& team, bool weg, QSet<int>& ingevallen,
                       const QSet<int>& spelers)
    {
        const bool blindRegel = league.soort.blindIndividueel != 0;
        QList<Regel> regels;
        for (int plaats : team.rooster) {
            const Lid* lid = &leden.at(plaats);
            // Both the player and the loaded number start as the roster member; a substitute
            // changes only the player, which RoosterPast relies on.
            Regel regel{lid->nummer, lid->nummer, {}, 0, {}, {}};
            if (weg) {
                // A team that stays away bowls blind in every game, whatever the league's blind
                // rule.
                regel.scores.fill(Blind);
            } else if (toeval_.Kans(0.07)) {
                // Absent: a substitute takes the row, or the player bowls blind where the league
                // has a blind rule and leaves the row empty where it has none.
                const int invaller = toeval_.Kies(pool);
                // The substitute must not have played this round in the league nor be on any of
                // its rosters.
                if (toeval_.Kans(0.5) && !ingevallen.contains(invaller) && !spelers.contains(invaller)) {
                    ingevallen.insert(invaller);
                    // Name and handicap below are then taken from the substitute.
                    lid = &leden.at(invaller);
                    regel.speler = lid->nummer;
                    for (int& score : regel.scores)
                        score = Score(*lid);
                } else {
                    regel.scores.fill(blindRegel ? Blind : GeenScore);
                }
            } else {
                for (int& score : regel.scores)
                    score = Score(*lid);
                // Late: the first game is missed.
                if (toeval_.Kans(0.02))
                    regel.scores[0] = blindRegel ? Blind : GeenScore;
            }
            regel.naam = lid->voorNaam + " " + lid->naam;
            // Looked up for the player who actually bowls, in the league chosen by LeagueKiezen.
            regel.hcp = rijen_.Handicap(regel.speler);
            regels.append(regel);
        }
        return regels;
    }

    // The program calculates the match; its rows are then written directly.
    void Spelen(const Wedstrijd& w)
    {
        // Each side gets its own model and grid; both are built and calculated per match.
        GridModel modelLinks, modelRechts;
        UitslagenGrid links(modelLinks), rechts(modelRechts);
        GridsVullen(w, links, rechts);

        GescripteDialogen meldingen;
        Dialogen& vorige = Dialogen::Huidig();
        // The scripted dialogs take any message the calculation shows; the previous dialogs come
        // back right after.
        Dialogen::Installeer(&meldingen);
        const Berekening::Uitkomst uitkomst = Berekening::Berekenen(links, rechts, BerekeningVan(w));
        Dialogen::Installeer(&vorige);
        // A message counts as failure just like an incomplete result, and the error names the
        // match and the messages.
        if (!uitkomst.voltooid || !meldingen.berichten.isEmpty())
            throw std::runtime_error(QString("Wedstrijd %1 - %2 van ronde %3 in league %4 (%5) niet berekend: %6")
                                         .arg(w.teamLinks)
                                         .arg(w.teamRechts)
                                         .arg(w.ronde)
                                         .arg(w.league)
                                         .arg(w.seizoen)
                                         .arg(meldingen.Teksten().join(" "))
                                         .toStdString());
        // Each side's rows are written under its own team number for the round.
        rijen_.ZijdeSchrijven(links, w.teamLinks, w.ronde);
        rijen_.ZijdeSchrijven(rechts, w.teamRechts, w.ronde);
    }

    const Omvang omvang_;
    Toeval toeval_;
    QSqlDatabase db_;
    UitslagRijen rijen_;
    Invoeger spelers_;
    Invoeger leagues_;
    Invoeger teams_;
    Invoeger schemas_;
    // The season being played, read by Beginstanden.
    int seizoen_ = 0;
    QList<Lid> leden;
    QList<int> pool;
    QList<League> leagues;
    QList<Wedstrijd> wedstrijden_;
};

// Blind becomes "B" and GeenScore an empty cell; any other score is typed as its number.
QString ScratchTekst(int score)
{
    if (score == Blind)
        return "B";
    return score == GeenScore ? QString() : QString::number(score);
}

// The lines typed into the grid's player rows, one a row from the first.
void RegelsTypen(const QList<Regel>& regels, UitslagenGrid& grid)
{
    for (int i = 0; i < regels.size(); ++i) {
        const Regel& regel = regels.at(i);
        const int rij = UitslagenGrid::EersteSpelerRij + i;
        grid.SetTekst(rij, UitslagenGrid::SpelerKolom, UitslagenGrid::SpelerTekst(regel.speler, regel.naam));
        // The number column gets the roster member's number even where a substitute plays.
        grid.SetTekst(rij, UitslagenGrid::NummerKolom, QString::number(regel.geladen));
        grid.SetTekst(rij, UitslagenGrid::HcpKolom, QString::number(regel.hcp));
        for (int g = 0; g < AantalGames; ++g) {
            grid.SetTekst(rij, UitslagenGrid::ScratchKolom(g + 1), ScratchTekst(regel.scores[g]));
            grid.SetTekst(rij, UitslagenGrid::TegenKolom(g + 1),
                          regel.tegen[g] != 0 ? QString::number(regel.tegen[g]) : QString());
        }
    }
}

void ZijdeVullen(const QList<Regel>& regels, UitslagenGrid& grid)
{
    // The grid is sized for the rows and given its total rows before anything is typed.
    grid.Opbouwen(AantalGames, int(regels.size()));
    grid.TotaalRijenToevoegen();
    RegelsTypen(regels, grid);
}

// Each line's roster player in the row it goes in, and no other player below them.
bool RoosterPast(const QList<Regel>& regels, const UitslagenGrid& grid)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        const int i = rij - UitslagenGrid::EersteSpelerRij;
        // Rows up to the number of lines must carry the roster member's hidden number; rows beyond
        // must be empty.
        if (i < regels.size() ? grid.VerborgenNummer(rij) != regels.at(i).geladen : !grid.IsLegeRij(rij))
            return false;
    }
    // The grid also needs at least as many player rows as lines; with 4 lines, a grid of 5 rows
    // whose last is empty passes.
    return grid.LaatsteSpelerRij() - UitslagenGrid::EersteSpelerRij + 1 >= regels.size();
}

}  // namespace

QList<Wedstrijd> Maken(const Omvang& omvang)
{
    // Saved because generation points the work league and season at each league it plays.
    const int league = Mod1::WerkLeagueNummer;
    const int seizoen = Mod1::WerkSeizoen;
    QList<Wedstrijd> wedstrijden;
    {
        Transactie transactie(DE1::Hoofd());
        wedstrijden = Generator(omvang).Maken();
        // Confirmed only after Generator's constructor and Maken have returned.
        transactie.Bevestigen();
    }
    Mod1::WerkLeagueNummer = league;
    Mod1::WerkSeizoen = seizoen;
    return wedstrijden;
}

void GridsVullen(const Wedstrijd& wedstrijd, UitslagenGrid& links, UitslagenGrid& rechts)
{
    ZijdeVullen(wedstrijd.links, links);
    ZijdeVullen(wedstrijd.rechts, rechts);
    // Opponents are found across both sides, so both must be filled first.
    TegenstandersZoeken(links, rechts);
}

// Types into grids already built; if either roster does not match, neither grid is typed and false
// is returned.
bool Typen(const Wedstrijd& wedstrijd, UitslagenGrid& links, UitslagenGrid& rechts)
{
    if (!RoosterPast(wedstrijd.links, links) || !RoosterPast(wedstrijd.rechts, rechts))
        return false;
    RegelsTypen(wedstrijd.links, links);
    RegelsTypen(wedstrijd.rechts, rechts);
    TegenstandersZoeken(links, rechts);
    return true;
}

Berekening::Wedstrijd BerekeningVan(const Wedstrijd& wedstrijd)
{
    Berekening::Wedstrijd w;
    w.aantalGames = AantalGames;
    w.aantalSpelers = AantalSpelers;
    w.hcpMax = wedstrijd.hcpMax;
    w.speelronde = wedstrijd.speelrondeRegel;
    w.teams = wedstrijd.wedstrijdRegel;
    // Each side's name is the four characters at offsets 0 and 31 of the match line, a space and
    // the team name.
    w.teamLinks = wedstrijd.wedstrijdRegel.mid(0, 4) + " " + wedstrijd.naamLinks;
    w.teamRechts = wedstrijd.wedstrijdRegel.mid(31, 4) + " " + wedstrijd.naamRechts;
    return w;
}

UitslagOpslag::Wedstrijd OpslagVan(const Wedstrijd& wedstrijd)
{
    return {wedstrijd.ronde, wedstrijd.teamLinks, wedstrijd.teamRechts, wedstrijd.hcpMax};
}

void WerkLeagueKiezen(const Wedstrijd& wedstrijd)
{
    // Sets the same globals that Maken restores, to this match's league and season.
    Mod1::WerkLeagueNummer = wedstrijd.league;
    Mod1::WerkSeizoen = wedstrijd.seizoen;
}

}  // namespace CentrumDatabase
