#include "results/WedstrijdLaden.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "data/Veldwaarde.h"
#include "platform/Getallen.h"
#include "results/PuntenTotalen.h"
#include "results/UitslagenGrid.h"
#include "results/Wedstrijdkeuze.h"

#include <QHash>

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int SlotsPerGame = 8;
constexpr int RoosterPlaatsen = 20;

// Positions the team's stored rows of the round on the first one of the game; false when none.
bool NaarGame(Recordset& uitslagen, int game)
{
    uitslagen.NaarEerste();
    return uitslagen.Zoeken("Game", game);
}

std::optional<double> Getal(const Recordset& rs, const QString& tabel, const QString& veld)
{
    return Veldwaarde::Getal(rs.Veld(veld), tabel, veld);
}

int Geheel(const Recordset& rs, const QString& tabel, const QString& veld)
{
    return Veldwaarde::Geheel(rs, tabel, veld);
}

// A stored score or blind score, whose pins must fit the 16 bits of a round's pinfall.
QString Score(const Recordset& rs, const QString& veld)
{
    const QString score = rs.Veld(veld).toString();
    if (UitslagenGrid::IsScoreOfBlind(score)) {
        const double pins = Getallen::IsGetal(score) ? Getallen::TekstNaarGetal(score)
                                                     : UitslagenGrid::BlindScore(score).value_or(0);
        if (std::abs(pins) > std::numeric_limits<qint16>::max())
            throw OngeldigeWaarde(score, veld, "Uitslagen");
    }
    return score;
}

QString Veldnaam(const char* naam, int i)
{
    return QString::fromLatin1(naam) + QString::number(i);
}

const QString Uitslagen = QStringLiteral("Uitslagen");

// The fields of one player's place in a game row, named once.
struct SlotVelden {
    QString nummer, game, hcp, tegenstander, punten;
};

const SlotVelden& Slot(int i)
{
    static const std::array<SlotVelden, SlotsPerGame + 1> velden = [] {
        std::array<SlotVelden, SlotsPerGame + 1> alle;
        for (int j = 1; j <= SlotsPerGame; ++j)
            alle[j] = {Veldnaam("SpelerNummer", j), Veldnaam("SpelerGame", j), Veldnaam("SpelerHcp", j),
                       Veldnaam("Tegenstander", j), Veldnaam("SpelerPunten", j)};
        return alle;
    }();
    return velden.at(i);
}

}  // namespace

bool WedstrijdLaden::Laden(const QString& speelrondeRegel, const QString& wedstrijdRegel)
{
    m_captionLinks = "Team Links";
    m_captionRechts = "Team Rechts";
    m_links.Leegmaken();
    m_rechts.Leegmaken();
    m_spelers.clear();
    LeesTransactie lezen(DE1::Hoofd());
    if (!LeagueLezen())
        return false;

    m_links.Opbouwen(m_aantalGames, m_aantalSpelers);
    m_rechts.Opbouwen(m_aantalGames, m_aantalSpelers);
    m_captionLinks = ZijdeLaden(Kant::Links, m_links, speelrondeRegel, wedstrijdRegel);
    m_captionRechts = ZijdeLaden(Kant::Rechts, m_rechts, speelrondeRegel, wedstrijdRegel);
    return true;
}

bool WedstrijdLaden::LeagueLezen()
{
    auto rs = DE1::OpdrachtUitvoeren("comLeagues",
                                     "SELECT AantalGames, AantalSpelers, HcpMax FROM Leagues "
                                     "WHERE LeagueNummer = ? AND Seizoen = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (rs->AantalRijen() == 0)
        return false;
    rs->NaarEerste();
    m_aantalGames = std::max(0, Geheel(*rs, "Leagues", "AantalGames"));
    m_aantalSpelers = std::max(0, Geheel(*rs, "Leagues", "AantalSpelers"));
    m_hcpMax = Geheel(*rs, "Leagues", "HcpMax");
    return true;
}

QString WedstrijdLaden::ZijdeLaden(Kant kant, UitslagenGrid& grid, const QString& speelrondeRegel,
                                   const QString& wedstrijdRegel)
{
    const bool links = kant == Kant::Links;
    QString caption = links ? "Team Links" : "Team Rechts";
    const std::optional<int> ronde = Wedstrijdkeuze::Speelronde(speelrondeRegel);
    const std::optional<int> team =
        links ? Wedstrijdkeuze::LinkerTeam(wedstrijdRegel) : Wedstrijdkeuze::RechterTeam(wedstrijdRegel);
    const bool aanwezig = ronde && team;

    std::shared_ptr<Recordset> uitslagen;
    if (aanwezig) {
        caption = wedstrijdRegel.mid(links ? 0 : 31, 4) + " " + Mod1::TeamNaamBijNummer(*team);
        uitslagen = DE1::OpdrachtUitvoeren(
            "comUitslagen",
            "SELECT rowid AS UitslagRij, * FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
            "TeamNummer = ?",
            {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *ronde, *team});
        if (uitslagen->AantalRijen() == 0)
            UitRoosterVullen(grid, *team, *ronde);
        else
            UitUitslagenVullen(grid, *uitslagen, *ronde, links);
    }

    SpelerTotalenVullen(grid);
    grid.TotaalRijenToevoegen();
    TeamSommenVullen(grid);
    if (aanwezig) {
        TeamPuntenVullen(grid, *uitslagen);
        PuntenTotalenBijwerken(grid);
    }
    grid.GeladenVastleggen();
    return caption;
}

void WedstrijdLaden::UitRoosterVullen(UitslagenGrid& grid, int team, int ronde)
{
    auto rooster = DE1::OpdrachtUitvoeren(
        "comQuery", "SELECT * FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?",
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, team});
    if (rooster->AantalRijen() == 0)
        return;
    rooster->NaarEerste();
    int rij = UitslagenGrid::EersteSpelerRij;
    for (int i = 1; i <= RoosterPlaatsen; ++i) {
        const int speler = Geheel(*rooster, "Teams", Veldnaam("SpelerNummer", i));
        if (speler == 0)
            continue;
        if (rij > grid.LaatsteSpelerRij())
            grid.SpelerRijToevoegen();
        grid.SetTekst(rij, UitslagenGrid::SpelerKolom, Speler(speler).cel);
        grid.SetTekst(rij, UitslagenGrid::NummerKolom, Speler(speler).nummer);
        const QString hcp = BerekendeHandicap(speler, ronde);
        grid.SetTekst(rij, UitslagenGrid::HcpKolom, hcp.isNull() ? "0" : hcp);
        ++rij;
    }
}

const WedstrijdLaden::SpelerTeksten& WedstrijdLaden::Speler(int speler)
{
    auto it = m_spelers.constFind(speler);
    if (it == m_spelers.constEnd()) {
        it = m_spelers.insert(speler, {UitslagenGrid::SpelerTekst(speler, Mod1::SpelerNaamBijNummer(speler)),
                                       QString::number(speler), Getallen::MetNullen(speler, 5)});
    }
    return *it;
}

void WedstrijdLaden::UitUitslagenVullen(UitslagenGrid& grid, Recordset& uitslagen, int ronde, bool metTegenstanders)
{
    // The handicap stored with the player's first game in the match, per row.
    QHash<int, int> handicapInWedstrijd;
    qint64 volgendeSleutel = 1;
    for (int game = 1; game <= m_aantalGames; ++game) {
        if (!NaarGame(uitslagen, game))
            continue;
        UitslagenGrid::GeladenGame geladen;
        geladen.rijId = uitslagen.Veld(QStringLiteral("UitslagRij")).toLongLong();
        QList<int> rijenInGame;
        for (int i = 1; i <= SlotsPerGame; ++i) {
            const SlotVelden& slot = Slot(i);
            const int speler = Geheel(uitslagen, Uitslagen, slot.nummer);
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

            const QString score = Score(uitslagen, slot.game);
            geladen.zonderScore[i] = !UitslagenGrid::IsScoreOfBlind(score);
            if (geladen.zonderScore[i])
                continue;
            grid.SetTekst(rij, UitslagenGrid::ScratchKolom(game), score);
            const int spelerHcp = Geheel(uitslagen, Uitslagen, slot.hcp);
            if (!handicapInWedstrijd.contains(rij))
                handicapInWedstrijd.insert(rij, spelerHcp);
            const double blind = UitslagenGrid::BlindScore(score).value_or(0);
            if (Getallen::IsGetal(score))
                grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game),
                              Getallen::Tekst(Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(score)) + spelerHcp));
            else if (blind > 0)
                grid.SetTekst(rij, UitslagenGrid::PlusHcpKolom(game),
                              Getallen::Tekst(Getallen::AfrondenNaarInt(blind) + spelerHcp));

            if (metTegenstanders) {
                if (const std::optional<int> tegen =
                        Veldwaarde::Geheel(uitslagen.Veld(slot.tegenstander), Uitslagen, slot.tegenstander))
                    grid.SetTekst(rij, UitslagenGrid::TegenKolom(game), *tegen == 0 ? QString() : Getallen::Tekst(*tegen));
            }
            const std::optional<double> punten = Getal(uitslagen, Uitslagen, slot.punten);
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
                                                              : Handicap(grid.SpelerNummer(rij), ronde);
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
QString WedstrijdLaden::Handicap(int speler, int ronde)
{
    auto rs = DE1::OpdrachtUitvoeren(QStringLiteral("comQuery2"),
                                     QStringLiteral("SELECT Handicap FROM SpelerTotalen WHERE LeagueNummer = ? AND "
                                                    "Seizoen = ? AND Speelronde = ? AND SpelerNummer = ? "
                                                    "ORDER BY Speelronde"),
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, speler});
    if (rs->AantalRijen() > 0) {
        rs->NaarEerste();
        // A 16-bit whole number: its text is the one QString::number gives the double.
        const std::optional<int> hcp =
            Veldwaarde::Geheel(rs->Veld(QStringLiteral("Handicap")), QStringLiteral("SpelerTotalen"), QStringLiteral("Handicap"));
        return hcp ? Getallen::Tekst(*hcp) : QString("");
    }
    const QString berekend = BerekendeHandicap(speler, ronde);
    return berekend.isNull() ? QString("") : berekend;
}

QString WedstrijdLaden::BerekendeHandicap(int speler, int ronde)
{
    auto rs = DE1::OpdrachtUitvoeren("comQuery2",
                                     "SELECT BerekendeHandicap FROM SpelerTotalen WHERE LeagueNummer = ? AND "
                                     "Seizoen = ? AND Speelronde < ? AND SpelerNummer = ? ORDER BY Speelronde",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, speler});
    if (rs->AantalRijen() == 0)
        return QString();
    rs->NaarLaatste();
    const std::optional<double> hcp = Getal(*rs, "SpelerTotalen", "BerekendeHandicap");
    return hcp ? QString::number(*hcp) : QString("");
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

void WedstrijdLaden::TeamPuntenVullen(UitslagenGrid& grid, Recordset& uitslagen)
{
    const int teamgames = grid.TeamgamesRij();
    for (int game = 1; game <= m_aantalGames; ++game) {
        if (!NaarGame(uitslagen, game))
            continue;
        const std::optional<double> gamePunten = Getal(uitslagen, Uitslagen, QStringLiteral("TeamGamePunten"));
        if (gamePunten && grid.IsGetal(teamgames, UitslagenGrid::PlusHcpKolom(game)))
            grid.SetTekst(teamgames, UitslagenGrid::PntKolom(game), Getallen::SingleTekst(float(*gamePunten)));
        const std::optional<double> seriePunten = Getal(uitslagen, Uitslagen, QStringLiteral("TeamSeriePunten"));
        if (game == 1 && seriePunten && grid.IsGetal(teamgames, grid.PlusHcpTotaalKolom()))
            grid.SetTekst(teamgames, grid.PntTotaalKolom(), Getallen::SingleTekst(float(*seriePunten)));
    }
}
