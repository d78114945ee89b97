#include "results/WedstrijdLaden.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/UitslagVelden.h"
#include "data/Verbinding.h"
#include "data/Veldwaarde.h"
#include "platform/Getallen.h"
#include "results/UitslagenGrid.h"
#include "results/Wedstrijdkeuze.h"

#include <QSet>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int RoosterPlaatsen = 20;

const QString Uitslagen = QStringLiteral("Uitslagen");
const QString SpelerTotalen = QStringLiteral("SpelerTotalen");

QString Veldnaam(const char* naam, int i)
{
    return QString::fromLatin1(naam) + QString::number(i);
}

const UitslagVelden::Slot& Slot(int i)
{
    return UitslagVelden::VanSlot(i);
}

// The types of the fields the load reads, looked up once: the schema is the program's own and
// does not change while it runs, and a load checks some two hundred values against them.
struct SlotSoorten {
    Veldwaarde::Soort nummer, game, hcp, tegenstander, punten;
};
struct Soorten {
    Veldwaarde::Soort aantalGames{"Leagues", "AantalGames"};
    Veldwaarde::Soort aantalSpelers{"Leagues", "AantalSpelers"};
    Veldwaarde::Soort hcpMax{"Leagues", "HcpMax"};
    Veldwaarde::Soort game{Uitslagen, "Game"};
    Veldwaarde::Soort teamGamePunten{Uitslagen, "TeamGamePunten"};
    Veldwaarde::Soort teamSeriePunten{Uitslagen, "TeamSeriePunten"};
    Veldwaarde::Soort handicap{SpelerTotalen, "Handicap"};
    Veldwaarde::Soort berekendeHandicap{SpelerTotalen, "BerekendeHandicap"};
    std::vector<Veldwaarde::Soort> rooster;  // SpelerNummer1 to 20 of Teams
    std::vector<SlotSoorten> plaatsen;       // slot 1 at 0

    Soorten()
    {
        for (int i = 1; i <= RoosterPlaatsen; ++i)
            rooster.emplace_back("Teams", Veldnaam("SpelerNummer", i));
        for (int i = 1; i <= UitslagVelden::AantalSlots; ++i) {
            const UitslagVelden::Slot& slot = UitslagVelden::VanSlot(i);
            plaatsen.push_back({{Uitslagen, slot.nummer}, {Uitslagen, slot.game}, {Uitslagen, slot.hcp},
                                {Uitslagen, slot.tegenstander}, {Uitslagen, slot.punten}});
        }
    }
    const SlotSoorten& Slot(int i) const { return plaatsen[size_t(i - 1)]; }
};

const Soorten& Velden()
{
    static const Soorten soorten;
    return soorten;
}

// The places of the fields the load takes from the rows OpgeslagenRijen reads, found by name once
// for the statement's columns (which stay the same for as long as the statement is kept) and
// kept with them until another statement's columns come.
struct UitslagKolommen {
    struct Slot {
        int nummer, game, hcp, tegenstander, punten;
    };
    std::shared_ptr<const Verbinding::Kolommen> van;
    int game = -1, teamGamePunten = -1, teamSeriePunten = -1;
    std::array<Slot, UitslagVelden::AantalSlots + 1> slot{};  // 1 to 8
};

const UitslagKolommen& Plaatsen(const std::shared_ptr<const Verbinding::Kolommen>& kolommen)
{
    static UitslagKolommen plaatsen;
    if (plaatsen.van != kolommen) {
        plaatsen.van = kolommen;
        plaatsen.game = kolommen->Index("Game");
        plaatsen.teamGamePunten = kolommen->Index("TeamGamePunten");
        plaatsen.teamSeriePunten = kolommen->Index("TeamSeriePunten");
        for (int i = 1; i <= UitslagVelden::AantalSlots; ++i) {
            const UitslagVelden::Slot& velden = UitslagVelden::VanSlot(i);
            plaatsen.slot[size_t(i)] = {kolommen->Index(velden.nummer), kolommen->Index(velden.game),
                                        kolommen->Index(velden.hcp), kolommen->Index(velden.tegenstander),
                                        kolommen->Index(velden.punten)};
        }
    }
    return plaatsen;
}

// The whole number a field holds; 0 when it holds none.
int GeheelOfNul(const QVariant& waarde, const Veldwaarde::Soort& soort)
{
    return Veldwaarde::Geheel(waarde, soort).value_or(0);
}

// The member a slot of a roster or of a stored game names: 0 (or nothing) for none, else a member
// number of five digits at most, as the player cell shows it. Any other value stops the load.
int SpelerInSlot(const QVariant& waarde, const Veldwaarde::Soort& soort)
{
    const int speler = GeheelOfNul(waarde, soort);
    if (speler < 0 || speler > Veldwaarde::HoogsteSpelerNummer)
        throw OngeldigeWaarde(waarde, soort.veld, soort.tabel);
    return speler;
}

// A points value as its cell shows it, and what that text counts for in a total: seven digits do
// not write every single exactly, and a total adds what the cells show, as the calculation's do.
struct PuntenCel {
    QString tekst;
    std::optional<double> waarde;
};

PuntenCel Punten(float punten)
{
    PuntenCel cel{Getallen::SingleTekst(punten), std::nullopt};
    if (Getallen::IsGetal(cel.tekst))
        cel.waarde = Getallen::TekstNaarGetal(cel.tekst);
    return cel;
}

void Optellen(float& som, const std::optional<double>& waarde)
{
    if (waarde)
        som = float(som + *waarde);
}

// The parameters from `eerste` on, numbered: "?4, ?5, ?6".
QString Vragen(qsizetype aantal, int eerste = 1)
{
    QStringList vragen;
    for (int i = 0; i < aantal; ++i)
        vragen << "?" + QString::number(eerste + i);
    return vragen.join(QStringLiteral(", "));
}

}  // namespace

QString WedstrijdLaden::BerekendTekst(const OpgeslagenHandicaps& handicaps)
{
    if (!handicaps.berekendVoorRonde)
        return QString();
    const std::optional<double> hcp = Veldwaarde::Getal(*handicaps.berekendVoorRonde, Velden().berekendeHandicap);
    return hcp ? QString::number(*hcp) : QString("");
}

WedstrijdLaden::Score WedstrijdLaden::ScoreLezen(const QVariant& waarde)
{
    Score score{waarde.toString()};
    score.getal = Getallen::IsGetal(score.tekst);
    score.scoreOfBlind = score.getal || UitslagenGrid::IsBlind(score.tekst);
    if (score.scoreOfBlind) {
        score.pins = score.getal ? Getallen::TekstNaarGetal(score.tekst)
                                 : UitslagenGrid::BlindScore(score.tekst).value_or(0);
        score.teGroot = std::abs(score.pins) > std::numeric_limits<qint16>::max();
    }
    return score;
}

bool WedstrijdLaden::Laden(const QString& speelrondeRegel, const QString& wedstrijdRegel)
{
    m_captionLinks = "Team Links";
    m_captionRechts = "Team Rechts";
    m_links.Leegmaken();
    m_rechts.Leegmaken();
    m_spelers.clear();
    m_nietBerekend = false;
    LeesTransactie lezen(DE1::Hoofd());
    if (!LeagueLezen())
        return false;

    m_links.Opbouwen(m_aantalGames, m_aantalSpelers);
    m_rechts.Opbouwen(m_aantalGames, m_aantalSpelers);
    const Zijde links = ZijdeLezen(true, m_links, speelrondeRegel, wedstrijdRegel);
    const Zijde rechts = ZijdeLezen(false, m_rechts, speelrondeRegel, wedstrijdRegel);

    // A player with a score in the match shows the handicap stored with it; only the others need
    // one of a round row. A blind game holds what the blind rule stored, not his handicap.
    QSet<int> spelers, metGame;
    for (const Zijde* zijde : {&links, &rechts}) {
        spelers.unite(QSet<int>(zijde->rooster.cbegin(), zijde->rooster.cend()));
        for (const auto& [game, opgeslagen] : zijde->games) {
            for (int i = 1; i <= SlotsPerGame; ++i) {
                const OpgeslagenSlot& slot = opgeslagen.plaatsen[i];
                if (slot.speler <= 0)
                    continue;
                spelers << slot.speler;
                if (slot.score.getal)
                    metGame << slot.speler;
            }
        }
    }
    if (links.ronde)
        SpelersLezen(spelers, spelers - metGame, *links.ronde);

    // A game holding more scores than the team size was never calculated as it stands: the
    // calculation refuses it, so its save waits for a calculation that runs to its end.
    m_nietBerekend = TeamTotalenOntbreken(links) || TeamTotalenOntbreken(rechts) || TeVeelScores(links)
                     || TeVeelScores(rechts);
    ZijdeVullen(links);
    ZijdeVullen(rechts);
    m_captionLinks = links.caption;
    m_captionRechts = rechts.caption;
    return true;
}

bool WedstrijdLaden::LeagueLezen()
{
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT AantalGames, AantalSpelers, HcpMax FROM Leagues "
                              "WHERE LeagueNummer = ? AND Seizoen = ?",
                              {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (!lezing.Volgende())
        return false;
    const Soorten& velden = Velden();
    m_aantalGames = std::max(0, GeheelOfNul(lezing.Waarde(0), velden.aantalGames));
    m_aantalSpelers = std::max(0, GeheelOfNul(lezing.Waarde(1), velden.aantalSpelers));
    m_hcpMax = GeheelOfNul(lezing.Waarde(2), velden.hcpMax);
    return true;
}

WedstrijdLaden::Zijde WedstrijdLaden::ZijdeLezen(bool links, UitslagenGrid& grid, const QString& speelrondeRegel,
                                                 const QString& wedstrijdRegel)
{
    Zijde zijde;
    zijde.grid = &grid;
    zijde.links = links;
    zijde.caption = links ? "Team Links" : "Team Rechts";
    zijde.ronde = Wedstrijdkeuze::Speelronde(speelrondeRegel);
    zijde.team = links ? Wedstrijdkeuze::LinkerTeam(wedstrijdRegel) : Wedstrijdkeuze::RechterTeam(wedstrijdRegel);
    if (!zijde.Aanwezig())
        return zijde;
    zijde.caption = wedstrijdRegel.mid(links ? 0 : 31, 4) + " " + Mod1::TeamNaamBijNummer(*zijde.team);
    GamesLezen(zijde);
    if (!zijde.heeftRijen)
        RoosterLezen(zijde);
    return zijde;
}

// The team's stored rows of the round, one for each game it holds. A row that no game of the
// league owns, or a second row of a game, cannot be shown or saved as stored: the load stops.
void WedstrijdLaden::GamesLezen(Zijde& zijde)
{
    zijde.opgeslagen = OpgeslagenRijen::Lezen({Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *zijde.ronde, *zijde.team});
    zijde.heeftRijen = !zijde.opgeslagen.rijen.isEmpty();
    const UitslagKolommen& kolommen = Plaatsen(zijde.opgeslagen.kolommen);
    const Soorten& velden = Velden();
    for (const QVariantList& rij : zijde.opgeslagen.rijen) {
        const QVariant& gameWaarde = rij.at(kolommen.game);
        const int game = GeheelOfNul(gameWaarde, velden.game);
        if (game < 1 || game > m_aantalGames || zijde.games.count(game))
            throw OngeldigeWaarde(gameWaarde, velden.game.veld, Uitslagen);
        OpgeslagenGame& opgeslagen = zijde.games[game];
        opgeslagen.rijId = rij.at(0).toLongLong();
        opgeslagen.teamGamePunten = rij.at(kolommen.teamGamePunten);
        opgeslagen.teamSeriePunten = rij.at(kolommen.teamSeriePunten);
        for (int i = 1; i <= SlotsPerGame; ++i) {
            const UitslagKolommen::Slot& kolom = kolommen.slot[size_t(i)];
            OpgeslagenSlot& slot = opgeslagen.plaatsen[i];
            // A slot without a member is empty, unless it holds a score: a lanes' member the
            // conversion file does not list, or scores typed into a row without a player. Such a
            // score counts for the team as it was stored. The "0" the save writes into an empty
            // slot is no score.
            slot.speler = SpelerInSlot(rij.at(kolom.nummer), velden.Slot(i).nummer);
            slot.score = ScoreLezen(rij.at(kolom.game));
            slot.zonderLid = slot.speler == 0 && slot.score.scoreOfBlind && slot.score.tekst != QLatin1String("0");
            if (!slot.Getoond()) {
                slot = OpgeslagenSlot();
                continue;
            }
            slot.hcp = rij.at(kolom.hcp);
            slot.tegenstander = rij.at(kolom.tegenstander);
            slot.punten = rij.at(kolom.punten);
        }
    }
}

void WedstrijdLaden::RoosterLezen(Zijde& zijde)
{
    QStringList velden;
    for (int i = 1; i <= RoosterPlaatsen; ++i)
        velden << Veldnaam("SpelerNummer", i);
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT " + velden.join(", ") +
                                  " FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ? LIMIT 1",
                              {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *zijde.team});
    if (!lezing.Volgende())
        return;
    for (int i = 0; i < RoosterPlaatsen; ++i) {
        const int speler = SpelerInSlot(lezing.Waarde(i), Velden().rooster[size_t(i)]);
        if (speler != 0)
            zijde.rooster << speler;
    }
}

// The names of the match's players, and the stored values their handicaps may come from: each in
// one read for all of them.
void WedstrijdLaden::SpelersLezen(const QSet<int>& spelers, const QSet<int>& metRondeHandicap, int ronde)
{
    if (spelers.isEmpty())
        return;
    QVariantList nummers;
    for (int speler : spelers) {
        nummers << speler;
        m_spelers.insert(speler, {QString(), QString::number(speler), Getallen::MetNullen(speler, 5), {}});
    }
    QHash<int, QString> namen;
    Verbinding::Lezing naamLezing(DE1::Hoofd(),
                                  "SELECT SpelerNummer, VoorNaam, Naam FROM Spelers WHERE SpelerNummer IN (" +
                                      Vragen(nummers.size()) + ")",
                                  nummers);
    while (naamLezing.Volgende()) {
        const qint64 nummer = naamLezing.Waarde(0).toLongLong();
        if (!namen.contains(int(nummer)) && spelers.contains(int(nummer)))
            namen.insert(int(nummer), naamLezing.Waarde(1).toString() + ' ' + naamLezing.Waarde(2).toString());
    }
    for (auto it = m_spelers.begin(); it != m_spelers.end(); ++it)
        it->cel = UitslagenGrid::SpelerTekst(it.key(), namen.value(it.key()));

    const QHash<int, OpgeslagenHandicaps> handicaps = HandicapsLezen(metRondeHandicap, ronde);
    for (auto it = handicaps.cbegin(); it != handicaps.cend(); ++it)
        m_spelers[it.key()].handicaps = it.value();
}

// Per player his Handicap of this round and the BerekendeHandicap of his latest earlier round, in
// one read. Of two rows of the round the first counts; of the latest earlier round the last row.
QHash<int, WedstrijdLaden::OpgeslagenHandicaps> WedstrijdLaden::HandicapsLezen(const QSet<int>& spelers, int ronde)
{
    QHash<int, OpgeslagenHandicaps> handicaps;
    if (spelers.isEmpty())
        return handicaps;
    QVariantList nummers;
    for (int speler : spelers)
        nummers << speler;
    Verbinding::Lezing lezing(
        DE1::Hoofd(),
        "SELECT SpelerNummer, Speelronde, Handicap, BerekendeHandicap FROM SpelerTotalen AS t "
        "WHERE LeagueNummer = ?1 AND Seizoen = ?2 AND SpelerNummer IN (" + Vragen(nummers.size(), 4) + ") AND "
        "(Speelronde = ?3 OR Speelronde = (SELECT MAX(Speelronde) FROM SpelerTotalen WHERE LeagueNummer = ?1 AND "
        "Seizoen = ?2 AND SpelerNummer = t.SpelerNummer AND Speelronde < ?3)) ORDER BY SpelerNummer, Speelronde, rowid",
        QVariantList{Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde} + nummers);
    while (lezing.Volgende()) {
        const qint64 nummer = lezing.Waarde(0).toLongLong();
        if (!spelers.contains(int(nummer)))
            continue;
        OpgeslagenHandicaps& speler = handicaps[int(nummer)];
        if (lezing.Waarde(1).toLongLong() == ronde) {
            if (!speler.rondeHandicap)
                speler.rondeHandicap = lezing.Waarde(2);
        } else {
            speler.berekendVoorRonde = lezing.Waarde(3);
        }
    }
    return handicaps;
}

bool WedstrijdLaden::TeamTotalenOntbreken(const Zijde& zijde)
{
    if (!zijde.Aanwezig() || !zijde.heeftRijen)
        return false;
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT 1 FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                              "TeamNummer = ? LIMIT 1",
                              {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *zijde.ronde, *zijde.team});
    return !lezing.Volgende();
}

bool WedstrijdLaden::TeVeelScores(const Zijde& zijde) const
{
    for (const auto& [game, opgeslagen] : zijde.games) {
        const auto aantal = std::count_if(opgeslagen.plaatsen.begin() + 1, opgeslagen.plaatsen.end(),
                                          [](const OpgeslagenSlot& slot) { return slot.Getoond() && slot.score.scoreOfBlind; });
        if (aantal > m_aantalSpelers)
            return true;
    }
    return false;
}

void WedstrijdLaden::ZijdeVullen(const Zijde& zijde)
{
    UitslagenGrid& grid = *zijde.grid;
    Waarden waarden;
    if (zijde.Aanwezig()) {
        if (zijde.heeftRijen)
            UitUitslagenVullen(grid, zijde, waarden);
        else
            UitRoosterVullen(grid, zijde.rooster);
    }
    TotalenVullen(grid, zijde, waarden);
    if (zijde.Aanwezig())
        grid.OpgeslagenRijenZetten(zijde.opgeslagen);
    grid.GeladenVastleggen();
}

void WedstrijdLaden::UitRoosterVullen(UitslagenGrid& grid, const QList<int>& rooster)
{
    int rij = UitslagenGrid::EersteSpelerRij;
    for (int speler : rooster) {
        if (rij > grid.LaatsteSpelerRij())
            grid.SpelerRijToevoegen();
        grid.SetTekst(rij, UitslagenGrid::SpelerKolom, Speler(speler).cel);
        grid.SetTekst(rij, UitslagenGrid::NummerKolom, Speler(speler).nummer);
        const QString hcp = Berekend(speler);
        grid.SetTekst(rij, UitslagenGrid::HcpKolom, hcp.isNull() ? "0" : hcp);
        ++rij;
    }
}

void WedstrijdLaden::UitUitslagenVullen(UitslagenGrid& grid, const Zijde& zijde, Waarden& waarden)
{
    const Soorten& velden = Velden();
    qint64 volgendeSleutel = 1;
    // The row of the scores without a member in each slot: those of one slot, game after game,
    // are one row, as a row typed without a player is stored.
    std::map<int, qint64> zonderLid;
    for (const auto& [game, opgeslagen] : zijde.games) {
        UitslagenGrid::GeladenGame geladen;
        geladen.rijId = opgeslagen.rijId;
        QList<int> rijenInGame;
        for (int i = 1; i <= SlotsPerGame; ++i) {
            const OpgeslagenSlot& slot = opgeslagen.plaatsen[i];
            if (!slot.Getoond())
                continue;
            const SpelerTeksten& teksten = Speler(slot.speler);
            int rij = -1;
            if (slot.zonderLid) {
                rij = grid.RijMetSleutel(zonderLid[i]);
                if (rij < 0 || rijenInGame.contains(rij))
                    rij = VrijeRij(grid);
            } else {
                rij = RijVanSpeler(grid, teksten.begin, rijenInGame);
            }
            rijenInGame << rij;
            if (grid.RijSleutel(rij) == 0)
                grid.SetRijSleutel(rij, volgendeSleutel++);
            geladen.rijSleutel[i] = grid.RijSleutel(rij);
            if (slot.zonderLid) {
                zonderLid[i] = grid.RijSleutel(rij);
            } else {
                grid.SetTekst(rij, UitslagenGrid::SpelerKolom, teksten.cel);
                grid.SetTekst(rij, UitslagenGrid::NummerKolom, teksten.nummer);
            }

            const Score& score = slot.score;
            if (score.teGroot)
                throw OngeldigeWaarde(score.tekst, Slot(i).game, Uitslagen);
            geladen.zonderScore[i] = !score.scoreOfBlind;
            if (geladen.zonderScore[i])
                continue;
            if (waarden.size() <= size_t(rij))
                waarden.resize(size_t(rij) + 1);
            RijWaarden& rijWaarden = waarden[size_t(rij)];
            rijWaarden.games.resize(size_t(m_aantalGames));
            GameWaarden& cellen = rijWaarden.games[size_t(game - 1)];

            grid.SetTekst(rij, UitslagenGrid::ScratchKolom(game), score.tekst);
            cellen.scratch = Getallen::AfrondenNaarInt(score.pins);
            const SlotSoorten& soorten = velden.Slot(i);
            const int spelerHcp = GeheelOfNul(slot.hcp, soorten.hcp);
            std::optional<int>& eersteHcp = score.getal ? rijWaarden.hcpInWedstrijd : rijWaarden.hcpVanBlind;
            if (!eersteHcp)
                eersteHcp = spelerHcp;
            // A blind score counts with the handicap stored with it, as typed: B0 too, "B" not at all.
            if (score.getal)
                cellen.metHcp = Getallen::AfrondenNaarInt(score.pins) + spelerHcp;
            else
                cellen.metHcp = UitslagenGrid::BlindMetHcp(score.tekst, spelerHcp);
            if (cellen.metHcp)
                grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game), Getallen::Tekst(*cellen.metHcp));

            // The right team's opponent is not shown, but goes with its row when the save moves it.
            const std::optional<int> tegen = Veldwaarde::Geheel(slot.tegenstander, soorten.tegenstander);
            geladen.tegenstander[i] = tegen ? QVariant(*tegen) : QVariant();
            if (zijde.links && tegen)
                grid.SetTekst(rij, UitslagenGrid::TegenKolom(game), *tegen == 0 ? QString() : Getallen::Tekst(*tegen));
            const std::optional<double> punten = Veldwaarde::Getal(slot.punten, soorten.punten);
            if (punten && cellen.metHcp) {
                const PuntenCel cel = Punten(float(*punten));
                grid.SetTekst(rij, UitslagenGrid::PntKolom(game), cel.tekst);
                cellen.punten = cel.waarde;
            }
        }
        grid.GeladenGameZetten(game, geladen);
    }

    // A player's Hcp is the one he bowled with in this match; only a player without a game in it
    // gets the one of his round row, else of his latest earlier round.
    // A row of scores without a member shows the handicap stored with them, that of its blind
    // scores where it holds nothing else, so the blind rules give them the same handicap again.
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        const bool zonderLid = grid.IsLegeRij(rij) && grid.RijSleutel(rij) != 0;
        if (grid.IsLegeRij(rij) && !zonderLid)
            continue;
        static const RijWaarden geenWaarden;
        const RijWaarden& rijWaarden = size_t(rij) < waarden.size() ? waarden[size_t(rij)] : geenWaarden;
        QString hcp;
        if (rijWaarden.hcpInWedstrijd)
            hcp = Getallen::Tekst(*rijWaarden.hcpInWedstrijd);
        else if (!zonderLid)
            hcp = Handicap(grid.VerborgenNummer(rij));
        else if (rijWaarden.hcpVanBlind)
            hcp = Getallen::Tekst(*rijWaarden.hcpVanBlind);
        grid.SetTekst(rij, UitslagenGrid::HcpKolom, hcp);
    }
}

// A player keeps one row over all games; one who first plays in a later game takes the first
// empty row, and a new one when there is none. A slot of a player whose row already holds a slot
// of the game (a second slot of one member) gets a row of its own, as a substitute does.
int WedstrijdLaden::RijVanSpeler(UitslagenGrid& grid, const QString& begin, const QList<int>& bezet)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (!bezet.contains(rij) && grid.Tekst(rij, UitslagenGrid::SpelerKolom).startsWith(begin))
            return rij;
    }
    return VrijeRij(grid);
}

// The first row that holds no player and no stored slot, and a new one when there is none.
int WedstrijdLaden::VrijeRij(UitslagenGrid& grid)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (grid.IsLegeRij(rij) && grid.RijSleutel(rij) == 0)
            return rij;
    }
    return grid.SpelerRijToevoegen();
}

// The handicap the player bowled this round with when the match was stored before, else the one
// computed after his latest earlier round; empty when there is neither.
QString WedstrijdLaden::Handicap(int speler) const
{
    const OpgeslagenHandicaps& handicaps = Speler(speler).handicaps;
    if (handicaps.rondeHandicap) {
        // A 16-bit whole number: its text is the one QString::number gives the double.
        const std::optional<int> hcp = Veldwaarde::Geheel(*handicaps.rondeHandicap, Velden().handicap);
        return hcp ? Getallen::Tekst(*hcp) : QString("");
    }
    const QString berekend = Berekend(speler);
    return berekend.isNull() ? QString("") : berekend;
}

const WedstrijdLaden::SpelerTeksten& WedstrijdLaden::Speler(int speler) const
{
    static const SpelerTeksten niemand;
    const auto it = m_spelers.constFind(speler);
    return it == m_spelers.cend() ? niemand : *it;
}

// The handicap computed after the player's latest earlier round; a null text without one.
QString WedstrijdLaden::Berekend(int speler) const
{
    return BerekendTekst(Speler(speler).handicaps);
}

QString WedstrijdLaden::BerekendeHandicap(int speler, int ronde)
{
    return BerekendTekst(HandicapsLezen({speler}, ronde).value(speler));
}

// The grid's totals from the values its cells were filled with, each what adding up the cells it
// sums gives: a player's series (Scratch, +Hcp, and his points where he has a +Hcp series), the
// team's games and series in the Teamgames row with their stored points, and the points of the
// round. Sums of points are kept in single precision, as the points are.
void WedstrijdLaden::TotalenVullen(UitslagenGrid& grid, const Zijde& zijde, const Waarden& waarden)
{
    const size_t aantalGames = size_t(grid.AantalGames());
    std::vector<int> teamScratch(aantalGames + 1), teamMetHcp(aantalGames + 1);  // the series last
    float individueel = 0;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (size_t(rij) >= waarden.size())
            break;
        int scratch = 0;
        int metHcp = 0;
        float punten = 0;
        const std::vector<GameWaarden>& games = waarden[size_t(rij)].games;
        for (size_t game = 0; game < games.size() && game < aantalGames; ++game) {
            const GameWaarden& cellen = games[game];
            scratch += cellen.scratch;
            teamScratch[game] += cellen.scratch;
            if (cellen.metHcp) {
                metHcp += *cellen.metHcp;
                teamMetHcp[game] += *cellen.metHcp;
            }
            Optellen(punten, cellen.punten);
        }
        if (scratch > 0) {
            grid.SetTekst(rij, grid.ScratchTotaalKolom(), Getallen::Tekst(scratch));
            teamScratch[aantalGames] += scratch;
        }
        if (metHcp > 0) {
            grid.SetTekst(rij, grid.PlusHcpTotaalKolom(), Getallen::Tekst(metHcp));
            teamMetHcp[aantalGames] += metHcp;
            // As the calculation writes it: also a row of scores without a member has its total.
            const PuntenCel cel = Punten(punten);
            grid.SetTekst(rij, grid.PntTotaalKolom(), cel.tekst);
            Optellen(individueel, cel.waarde);
        }
    }

    grid.TotaalRijenToevoegen();
    const int teamgames = grid.TeamgamesRij();
    for (size_t i = 0; i <= aantalGames; ++i) {
        const int game = int(i) + 1;  // n + 1: the series, in the totals columns
        if (teamScratch[i] > 0)
            grid.SetTekst(teamgames, UitslagenGrid::ScratchKolom(game), Getallen::Tekst(teamScratch[i]));
        if (teamMetHcp[i] > 0)
            grid.SetTekst(teamgames, UitslagenGrid::PlusHcpKolom(game), Getallen::Tekst(teamMetHcp[i]));
    }

    // The team's points of a game and of the series as stored, where the team has a +Hcp score.
    // A side without a team keeps the "0" of its points rows.
    if (!zijde.Aanwezig())
        return;
    const Soorten& velden = Velden();
    std::vector<std::optional<double>> teamPunten(aantalGames + 1);  // the series last
    for (const auto& [game, opgeslagen] : zijde.games) {
        const std::optional<double> gamePunten = Veldwaarde::Getal(opgeslagen.teamGamePunten, velden.teamGamePunten);
        if (gamePunten && teamMetHcp[size_t(game - 1)] > 0) {
            const PuntenCel cel = Punten(float(*gamePunten));
            grid.SetTekst(teamgames, UitslagenGrid::PntKolom(game), cel.tekst);
            teamPunten[size_t(game - 1)] = cel.waarde;
        }
        const std::optional<double> seriePunten = Veldwaarde::Getal(opgeslagen.teamSeriePunten, velden.teamSeriePunten);
        if (game == 1 && seriePunten && teamMetHcp[aantalGames] > 0) {
            const PuntenCel cel = Punten(float(*seriePunten));
            grid.SetTekst(teamgames, grid.PntTotaalKolom(), cel.tekst);
            teamPunten[aantalGames] = cel.waarde;
        }
    }
    float team = 0;
    for (const std::optional<double>& punten : teamPunten)
        Optellen(team, punten);
    const int totaal = grid.PntTotaalKolom();
    grid.SetTekst(grid.IndividuelePuntenRij(), totaal, Getallen::SingleTekst(individueel));
    grid.SetTekst(grid.TeamPuntenRij(), totaal, Getallen::SingleTekst(team));
    grid.SetTekst(grid.EindTotaalRij(), totaal, Getallen::SingleTekst(float(individueel + team)));
}
