#include "results/WedstrijdLaden.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/UitslagVelden.h"
#include "data/Verbinding.h"
#include "data/Veldwaarde.h"
#include "platform/Getallen.h"
#include "results/PuntenTotalen.h"
#include "results/UitslagenGrid.h"
#include "results/Wedstrijdkeuze.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace {

constexpr int RoosterPlaatsen = 20;
constexpr int MaxSpelerNummer = 99999;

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

int Geheel(const QVariant& waarde, const QString& tabel, const QString& veld)
{
    return Veldwaarde::Geheel(waarde, tabel, veld).value_or(0);
}

// A stored score or blind score, whose pins must fit the 16 bits of a round's pinfall.
QString Score(const QVariant& waarde, const QString& veld)
{
    const QString score = waarde.toString();
    if (UitslagenGrid::IsScoreOfBlind(score)) {
        const double pins = Getallen::IsGetal(score) ? Getallen::TekstNaarGetal(score)
                                                     : UitslagenGrid::BlindScore(score).value_or(0);
        if (std::abs(pins) > std::numeric_limits<qint16>::max())
            throw OngeldigeWaarde(score, veld, Uitslagen);
    }
    return score;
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
    const std::optional<double> hcp = Veldwaarde::Getal(*handicaps.berekendVoorRonde, SpelerTotalen, "BerekendeHandicap");
    return hcp ? QString::number(*hcp) : QString("");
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
                const int speler = Geheel(slot.nummer, Uitslagen, Slot(i).nummer);
                if (speler <= 0)
                    continue;
                spelers << speler;
                if (Getallen::IsGetal(slot.game.toString()))
                    metGame << speler;
            }
        }
    }
    if (links.ronde)
        SpelersLezen(spelers, spelers - metGame, *links.ronde);

    m_nietBerekend = TeamTotalenOntbreken(links) || TeamTotalenOntbreken(rechts);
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
    m_aantalGames = std::max(0, Geheel(lezing.Waarde(0), "Leagues", "AantalGames"));
    m_aantalSpelers = std::max(0, Geheel(lezing.Waarde(1), "Leagues", "AantalSpelers"));
    m_hcpMax = Geheel(lezing.Waarde(2), "Leagues", "HcpMax");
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

// The team's stored rows of the round, the first row of each game 1 to n.
void WedstrijdLaden::GamesLezen(Zijde& zijde)
{
    zijde.opgeslagen = OpgeslagenRijen::Lezen({Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *zijde.ronde, *zijde.team});
    zijde.heeftRijen = !zijde.opgeslagen.rijen.isEmpty();
    const Verbinding::Kolommen& kolommen = *zijde.opgeslagen.kolommen;
    struct SlotKolommen {
        int nummer, game, hcp, tegenstander, punten;
    };
    std::array<SlotKolommen, SlotsPerGame + 1> slotKolommen{};
    for (int i = 1; i <= SlotsPerGame; ++i) {
        const UitslagVelden::Slot& slot = Slot(i);
        slotKolommen[i] = {kolommen.Index(slot.nummer), kolommen.Index(slot.game), kolommen.Index(slot.hcp),
                           kolommen.Index(slot.tegenstander), kolommen.Index(slot.punten)};
    }
    const int gameKolom = kolommen.Index("Game");
    const int teamGamePunten = kolommen.Index("TeamGamePunten");
    const int teamSeriePunten = kolommen.Index("TeamSeriePunten");
    for (const QVariantList& rij : zijde.opgeslagen.rijen) {
        const QVariant& gameWaarde = rij.at(gameKolom);
        if (!Veldwaarde::IsGeheel(gameWaarde, Uitslagen, "Game"))
            continue;
        const int game = Geheel(gameWaarde, Uitslagen, "Game");
        if (game < 1 || game > m_aantalGames || zijde.games.count(game))
            continue;
        OpgeslagenGame& opgeslagen = zijde.games[game];
        opgeslagen.rijId = rij.at(0).toLongLong();
        opgeslagen.teamGamePunten = rij.at(teamGamePunten);
        opgeslagen.teamSeriePunten = rij.at(teamSeriePunten);
        for (int i = 1; i <= SlotsPerGame; ++i) {
            const SlotKolommen& kolom = slotKolommen[i];
            OpgeslagenSlot& slot = opgeslagen.plaatsen[i];
            slot.nummer = rij.at(kolom.nummer);
            // An empty slot names nobody: the rest of it is never shown.
            const int speler = Geheel(slot.nummer, Uitslagen, Slot(i).nummer);
            if (speler <= 0)
                continue;
            // A member number has five digits at most: the player cell holds no more.
            if (speler > MaxSpelerNummer)
                throw OngeldigeWaarde(slot.nummer, Slot(i).nummer, Uitslagen);
            slot.game = rij.at(kolom.game);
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
        if (const int speler = Geheel(lezing.Waarde(i), "Teams", velden.at(i)); speler != 0)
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

void WedstrijdLaden::ZijdeVullen(const Zijde& zijde)
{
    UitslagenGrid& grid = *zijde.grid;
    if (zijde.Aanwezig()) {
        if (zijde.heeftRijen)
            UitUitslagenVullen(grid, zijde);
        else
            UitRoosterVullen(grid, zijde.rooster);
    }
    SpelerTotalenVullen(grid);
    grid.TotaalRijenToevoegen();
    TeamSommenVullen(grid);
    if (zijde.Aanwezig()) {
        TeamPuntenVullen(grid, zijde);
        PuntenTotalenBijwerken(grid);
        grid.OpgeslagenRijenZetten(zijde.opgeslagen);
    }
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

void WedstrijdLaden::UitUitslagenVullen(UitslagenGrid& grid, const Zijde& zijde)
{
    // The handicap stored with the player's first score in the match, per row.
    QHash<int, int> handicapInWedstrijd;
    qint64 volgendeSleutel = 1;
    for (const auto& [game, opgeslagen] : zijde.games) {
        UitslagenGrid::GeladenGame geladen;
        geladen.rijId = opgeslagen.rijId;
        QList<int> rijenInGame;
        for (int i = 1; i <= SlotsPerGame; ++i) {
            const UitslagVelden::Slot& slot = Slot(i);
            const OpgeslagenSlot& waarden = opgeslagen.plaatsen[i];
            const int speler = Geheel(waarden.nummer, Uitslagen, slot.nummer);
            if (speler <= 0)
                continue;
            const SpelerTeksten& teksten = Speler(speler);
            const int rij = RijVanSpeler(grid, teksten.begin, rijenInGame);
            rijenInGame << rij;
            if (grid.RijSleutel(rij) == 0)
                grid.SetRijSleutel(rij, volgendeSleutel++);
            geladen.rijSleutel[i] = grid.RijSleutel(rij);
            grid.SetTekst(rij, UitslagenGrid::SpelerKolom, teksten.cel);
            grid.SetTekst(rij, UitslagenGrid::NummerKolom, teksten.nummer);

            const QString score = Score(waarden.game, slot.game);
            geladen.zonderScore[i] = !UitslagenGrid::IsScoreOfBlind(score);
            if (geladen.zonderScore[i])
                continue;
            grid.SetTekst(rij, UitslagenGrid::ScratchKolom(game), score);
            const int spelerHcp = Geheel(waarden.hcp, Uitslagen, slot.hcp);
            if (!handicapInWedstrijd.contains(rij) && Getallen::IsGetal(score))
                handicapInWedstrijd.insert(rij, spelerHcp);
            const double blind = UitslagenGrid::BlindScore(score).value_or(0);
            if (Getallen::IsGetal(score))
                grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game),
                              Getallen::Tekst(Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(score)) + spelerHcp));
            else if (blind > 0)
                grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game),
                              Getallen::Tekst(Getallen::AfrondenNaarInt(blind) + spelerHcp));

            if (zijde.links) {
                if (const std::optional<int> tegen = Veldwaarde::Geheel(waarden.tegenstander, Uitslagen, slot.tegenstander))
                    grid.SetTekst(rij, UitslagenGrid::TegenKolom(game), *tegen == 0 ? QString() : Getallen::Tekst(*tegen));
            }
            const std::optional<double> punten = Veldwaarde::Getal(waarden.punten, Uitslagen, slot.punten);
            if (punten && grid.IsGetal(rij, UitslagenGrid::PlusHcpKolom(game)))
                grid.SetTekst(rij, UitslagenGrid::PntKolom(game), Getallen::SingleTekst(float(*punten)));
        }
        grid.GeladenGameZetten(game, geladen);
    }

    // A player's Hcp is the one he bowled with in this match; only a player without a game in it
    // gets the one of his round row, else of his latest earlier round.
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (grid.IsLegeRij(rij))
            continue;
        const QString hcp = handicapInWedstrijd.contains(rij) ? Getallen::Tekst(handicapInWedstrijd.value(rij))
                                                              : Handicap(grid.VerborgenNummer(rij));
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
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (grid.IsLegeRij(rij))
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
        const std::optional<int> hcp = Veldwaarde::Geheel(*handicaps.rondeHandicap, SpelerTotalen, "Handicap");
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

void WedstrijdLaden::SpelerTotalenVullen(UitslagenGrid& grid)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        int scratch = 0;
        int metHcp = 0;
        float punten = 0;
        for (int game = 1; game <= grid.AantalGames(); ++game) {
            scratch += UitslagenGrid::ScratchWaarde(grid.Tekst(rij, UitslagenGrid::ScratchKolom(game)));
            if (grid.IsGetal(rij, UitslagenGrid::PlusHcpKolom(game)))
                metHcp += Getallen::AfrondenNaarInt(grid.Getal(rij, UitslagenGrid::PlusHcpKolom(game)));
            if (grid.IsGetal(rij, UitslagenGrid::PntKolom(game)))
                punten = float(punten + grid.Getal(rij, UitslagenGrid::PntKolom(game)));
        }
        grid.SetTekst(rij, grid.ScratchTotaalKolom(), scratch > 0 ? Getallen::Tekst(scratch) : QString());
        grid.SetTekst(rij, grid.PlusHcpTotaalKolom(), metHcp > 0 ? Getallen::Tekst(metHcp) : QString());
        if (!grid.IsLegeRij(rij) && metHcp > 0)
            grid.SetTekst(rij, grid.PntTotaalKolom(), Getallen::SingleTekst(punten));
    }
}

// The team's scratch and handicap sums of every game and of the series, in the Teamgames row.
void WedstrijdLaden::TeamSommenVullen(UitslagenGrid& grid)
{
    const int teamgames = grid.TeamgamesRij();
    for (int game = 1; game <= grid.AantalGames() + 1; ++game) {
        int scratch = 0;
        int metHcp = 0;
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
            scratch += UitslagenGrid::ScratchWaarde(grid.Tekst(rij, UitslagenGrid::ScratchKolom(game)));
            if (grid.IsGetal(rij, UitslagenGrid::PlusHcpKolom(game)))
                metHcp += Getallen::AfrondenNaarInt(grid.Getal(rij, UitslagenGrid::PlusHcpKolom(game)));
        }
        if (scratch > 0)
            grid.SetTekst(teamgames, UitslagenGrid::ScratchKolom(game), Getallen::Tekst(scratch));
        if (metHcp > 0)
            grid.SetTekst(teamgames, UitslagenGrid::PlusHcpKolom(game), Getallen::Tekst(metHcp));
    }
}

void WedstrijdLaden::TeamPuntenVullen(UitslagenGrid& grid, const Zijde& zijde)
{
    const int teamgames = grid.TeamgamesRij();
    for (const auto& [game, opgeslagen] : zijde.games) {
        const std::optional<double> gamePunten = Veldwaarde::Getal(opgeslagen.teamGamePunten, Uitslagen, "TeamGamePunten");
        if (gamePunten && grid.IsGetal(teamgames, UitslagenGrid::PlusHcpKolom(game)))
            grid.SetTekst(teamgames, UitslagenGrid::PntKolom(game), Getallen::SingleTekst(float(*gamePunten)));
        const std::optional<double> seriePunten =
            Veldwaarde::Getal(opgeslagen.teamSeriePunten, Uitslagen, "TeamSeriePunten");
        if (game == 1 && seriePunten && grid.IsGetal(teamgames, grid.PlusHcpTotaalKolom()))
            grid.SetTekst(teamgames, grid.PntTotaalKolom(), Getallen::SingleTekst(float(*seriePunten)));
    }
}
