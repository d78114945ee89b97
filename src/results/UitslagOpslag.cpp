#include "results/UitslagOpslag.h"

#include "core/Foutmelding.h"
#include "core/Handicap.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "results/UitslagenGrid.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace UitslagOpslag {

namespace {

constexpr int AantalSlots = 8;

// A value the table cannot hold stops the save; it is never cut off or wrapped.
[[noreturn]] void TeGroot(double waarde, const QString& veld)
{
    const QString tekst = QString("De waarde %1 past niet in het veld %2.").arg(waarde, 0, 'f', 0).arg(veld);
    throw std::runtime_error(tekst.toLocal8Bit().toStdString());
}

template <typename T>
int Geheel(double waarde, const QString& veld)
{
    const double afgerond = std::nearbyint(waarde);
    if (!(afgerond >= std::numeric_limits<T>::min() && afgerond <= std::numeric_limits<T>::max()))
        TeGroot(waarde, veld);
    return Getallen::AfrondenNaarInt(afgerond);
}

int Geheel16(double waarde, const QString& veld)
{
    return Geheel<qint16>(waarde, veld);
}

int Geheel32(double waarde, const QString& veld)
{
    return Geheel<qint32>(waarde, veld);
}

QVariantList Sleutel(int ronde, int nummer)
{
    return {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, nummer};
}

// The latest row of the player or team before the round; empty fields count as 0.
struct Totalen {
    int aantalGames = 0;
    qint64 pinfall = 0;
    float punten = 0;
};

Totalen VorigeTotalen(const QString& tabel, const QString& nummerVeld, int ronde, int nummer)
{
    auto rs = DE1::PrivaatOpenen(QString("SELECT AantalGamesTotaal, PinfallTotaal, PuntenTotaal FROM %1 "
                                         "WHERE LeagueNummer = ? AND Seizoen = ? AND %2 = ? AND Speelronde < ? "
                                         "ORDER BY Speelronde DESC, rowid DESC LIMIT 1")
                                     .arg(tabel, nummerVeld),
                                 {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, nummer, ronde});
    // Of two rows of one round (which no save leaves behind) the one written last counts.
    if (rs->AantalRijen() == 0)
        return {};
    return {Veldwaarde::Aantal(*rs, tabel, "AantalGamesTotaal"), Veldwaarde::Aantal(*rs, tabel, "PinfallTotaal"),
            Veldwaarde::Single(*rs, tabel, "PuntenTotaal")};
}

// A new round row of the player or team; the save deleted the round's row just before.
std::shared_ptr<Recordset> RondeRijOpenen(const QString& commando, const QString& tabel, const QString& nummerVeld,
                                          int ronde, int nummer)
{
    auto rs = DE1::NieuweRij(commando, tabel);
    rs->ZetVeld("LeagueNummer", Mod1::WerkLeagueNummer);
    rs->ZetVeld("Seizoen", Mod1::WerkSeizoen);
    rs->ZetVeld("Speelronde", ronde);
    rs->ZetVeld(nummerVeld, nummer);
    return rs;
}

void RondeRijVerwijderen(const QString& commando, const QString& tabel, const QString& nummerVeld, int ronde,
                         int nummer)
{
    DE1::OpdrachtUitvoeren(
        commando,
        QString("DELETE FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND %2 = ?")
            .arg(tabel, nummerVeld),
        Sleutel(ronde, nummer));
}

bool HeeftInvoer(const UitslagenGrid& grid, int game)
{
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (!grid.Tekst(rij, UitslagenGrid::ScratchKolom(game)).isEmpty())
            return true;
    }
    return false;
}

void SlotVullen(Recordset& rs, int slot, const UitslagenGrid& grid, int rij, int game)
{
    const QString nr = QString::number(slot);
    const QString scratch = grid.Tekst(rij, UitslagenGrid::ScratchKolom(game));
    const int plusHcp = UitslagenGrid::PlusHcpKolom(game);
    const int tegen = UitslagenGrid::TegenKolom(game);

    rs.ZetVeld("SpelerNummer" + nr, SpelerNummer(grid, rij).value_or(0));
    rs.ZetVeld("SpelerGame" + nr, scratch);
    // The handicap the calculation added to the score, a blind score included.
    int handicap = 0;
    if (grid.IsGetal(rij, plusHcp))
        handicap = Geheel16(Geheel16(grid.Getal(rij, plusHcp), "SpelerHcp" + nr) - Geheel16(Score(scratch), "SpelerGame" + nr),
                            "SpelerHcp" + nr);
    rs.ZetVeld("SpelerHcp" + nr, handicap);
    rs.ZetVeld("Tegenstander" + nr, grid.IsGetal(rij, tegen) ? Geheel32(grid.Getal(rij, tegen), "Tegenstander" + nr) : 0);
    rs.ZetVeld("SpelerPunten" + nr, Punten(grid, rij, UitslagenGrid::PntKolom(game)));
}

void LeegSlot(Recordset& rs, int slot)
{
    const QString nr = QString::number(slot);
    rs.ZetVeld("SpelerNummer" + nr, 0);
    rs.ZetVeld("SpelerGame" + nr, "0");
    rs.ZetVeld("SpelerHcp" + nr, 0);
    rs.ZetVeld("Tegenstander" + nr, 0);
}

// The game's rows were deleted just before: its row is a new one.
void GameOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde, int game)
{
    auto rs = DE1::NieuweRij("comUitslagen", "Uitslagen");
    rs->ZetVeld("LeagueNummer", Mod1::WerkLeagueNummer);
    rs->ZetVeld("Seizoen", Mod1::WerkSeizoen);
    rs->ZetVeld("Speelronde", ronde);
    rs->ZetVeld("TeamNummer", teamNummer);
    rs->ZetVeld("Game", game);

    int slot = 0;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
        if (!grid.IsGeteld(rij, game))
            continue;
        // The calculation lets no more players count than a team has (at most eight).
        if (++slot > AantalSlots)
            throw std::runtime_error(QString("Meer dan %1 spelers in game %2 van team %3.")
                                         .arg(AantalSlots)
                                         .arg(game)
                                         .arg(teamNummer)
                                         .toLocal8Bit()
                                         .toStdString());
        SlotVullen(*rs, slot, grid, rij, game);
    }
    for (int leeg = slot + 1; leeg <= AantalSlots; ++leeg)
        LeegSlot(*rs, leeg);

    rs->ZetVeld("TeamGamePunten", Punten(grid, grid.TeamgamesRij(), UitslagenGrid::PntKolom(game)));
    if (game == 1)
        rs->ZetVeld("TeamSeriePunten", Punten(grid, grid.TeamgamesRij(), grid.PntTotaalKolom()));
    rs->Bijwerken();
}

struct LeagueRegels {
    int hcpPercentage = 0;
    int hcpProcentVan = 0;
};

std::optional<LeagueRegels> LeagueRegelsLezen()
{
    auto rs = DE1::OpdrachtUitvoeren("comQuery",
                                     "SELECT HcpPercentage, HcpProcentVan FROM Leagues "
                                     "WHERE LeagueNummer = ? AND Seizoen = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    return LeagueRegels{Veldwaarde::Geheel(*rs, "Leagues", "HcpPercentage"),
                        Veldwaarde::Geheel(*rs, "Leagues", "HcpProcentVan")};
}

// What a player bowled for one team: the games whose Scratch holds a number (a blind score
// brings no games, pins or points), their pins and the points of those games.
struct Gebowld {
    int games = 0;
    qint64 pinfall = 0;
    float punten = 0;

    void Game(double score, std::optional<double> punt)
    {
        ++games;
        pinfall += Geheel16(score, "Pinfall");
        if (punt)
            punten = static_cast<float>(double(punten) + *punt);
    }
    void Optellen(const Gebowld& ander)
    {
        games += ander.games;
        pinfall += ander.pinfall;
        punten = static_cast<float>(double(punten) + ander.punten);
    }
};

// What a player bowled in the round as its stored results hold it: every stored game 1 to n of
// every team, this match's rows included, with the handicap he bowled with there.
struct InRonde {
    Gebowld gebowld;
    int handicap = 0;
};

// The round's stored results of the players, read once through the round's index in its order
// (no sort is built); the players are picked out here. Per team a player's games whose score
// is a number count, each row of his as it is stored; a team for which he knocked down no pins
// brings him nothing, as a grid row without pins brings nothing. Of several teams the handicap
// of the last in team order counts, of its games the last.
QHash<int, InRonde> RondeGebowld(int ronde, int aantalGames, const QSet<int>& spelers)
{
    QHash<int, InRonde> inRonde;
    if (spelers.isEmpty())
        return inRonde;
    QStringList velden{"TeamNummer"};
    for (int slot = 1; slot <= AantalSlots; ++slot) {
        const QString nr = QString::number(slot);
        velden << "SpelerNummer" + nr << "SpelerGame" + nr << "SpelerHcp" + nr << "SpelerPunten" + nr;
    }
    auto rs = DE1::PrivaatOpenen("SELECT " + velden.join(", ") + " FROM Uitslagen WHERE LeagueNummer = ? AND "
                                 "Seizoen = ? AND Speelronde = ? AND Game BETWEEN 1 AND ? ORDER BY TeamNummer, rowid",
                                 {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, aantalGames});

    QHash<int, InRonde> perTeam;  // the players' games for the team being read
    const auto TeamOptellen = [&] {
        for (auto it = perTeam.cbegin(); it != perTeam.cend(); ++it) {
            if (it->gebowld.pinfall <= 0)
                continue;
            InRonde& speler = inRonde[it.key()];
            speler.gebowld.Optellen(it->gebowld);
            speler.handicap = it->handicap;
        }
        perTeam.clear();
    };
    std::optional<int> team;
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        const int teamNummer = Veldwaarde::Geheel(*rs, "Uitslagen", "TeamNummer");
        if (team != teamNummer)
            TeamOptellen();
        team = teamNummer;
        for (int slot = 0; slot < AantalSlots; ++slot) {
            const int kolom = 1 + 4 * slot;
            const std::optional<int> nummer = Veldwaarde::Geheel(rs->Veld(kolom), "Uitslagen", velden.at(kolom));
            const QString score = rs->Veld(kolom + 1).toString();
            if (!nummer || !spelers.contains(*nummer) || !Getallen::IsGetal(score))
                continue;
            InRonde& speler = perTeam[*nummer];
            speler.gebowld.Game(Getallen::TekstNaarGetal(score),
                                Veldwaarde::Getal(rs->Veld(kolom + 3), "Uitslagen", velden.at(kolom + 3)));
            speler.handicap = Veldwaarde::Geheel(rs->Veld(kolom + 2), "Uitslagen", velden.at(kolom + 2)).value_or(0);
        }
    }
    TeamOptellen();
    return inRonde;
}

}  // namespace

std::optional<int> SpelerNummer(const UitslagenGrid& grid, int rij)
{
    if (!Getallen::IsGetal(grid.Tekst(rij, UitslagenGrid::SpelerKolom).left(5)))
        return std::nullopt;
    return grid.SpelerNummer(rij);
}

float Punten(const UitslagenGrid& grid, int rij, int kolom)
{
    return grid.IsGetal(rij, kolom) ? static_cast<float>(grid.Getal(rij, kolom)) : 0.0f;
}

double Score(const QString& scratch)
{
    if (Getallen::IsGetal(scratch))
        return Getallen::TekstNaarGetal(scratch);
    return UitslagenGrid::BlindScore(scratch).value_or(0);
}

bool OpslaanGeweigerd(bool dataGewijzigd, bool opnieuwBerekenen)
{
    if (!(dataGewijzigd && opnieuwBerekenen))
        return false;
    Dialogen::Huidig().Melding("De gegevens op het scherm zijn gewijzigd. Deze moeten eerst opnieuw worden berekend "
                               "voordat deze kunnen worden opgeslagen.",
                               Dialogen::Icoon::Informatie, "Data gewijzigd");
    return true;
}

bool WedstrijdOpslaan(const UitslagenGrid& links, const UitslagenGrid& rechts, const Wedstrijd& wedstrijd)
{
    std::optional<LeagueRegels> regels;
    if (!MetFoutmelding([&] { regels = LeagueRegelsLezen(); }))
        return false;
    if (!regels) {
        Dialogen::Huidig().Melding("Geen handicapregels gevonden voor deze league.", Dialogen::Icoon::Waarschuwing,
                                   "Leagueregels niet gevonden.");
        return false;
    }
    if (!wedstrijd.ronde)
        return true;

    return MetFoutmelding([&] {
        const int ronde = *wedstrijd.ronde;
        QList<Zijde> zijden;
        if (wedstrijd.teamLinks)
            zijden << Zijde{&links, *wedstrijd.teamLinks};
        if (wedstrijd.teamRechts)
            zijden << Zijde{&rechts, *wedstrijd.teamRechts};

        Transactie transactie(DE1::Hoofd());
        QList<int> games, eerderOpgeslagen;
        for (const Zijde& zijde : zijden) {
            eerderOpgeslagen << OpgeslagenSpelers(zijde.teamNummer, ronde, zijde.grid->AantalGames());
            games << UitslagenRijenOpslaan(*zijde.grid, zijde.teamNummer, ronde);
        }
        SpelerTotalenOpslaan(zijden, ronde, {regels->hcpProcentVan, regels->hcpPercentage, wedstrijd.hcpMax},
                             eerderOpgeslagen);
        for (qsizetype i = 0; i < zijden.size(); ++i)
            TeamTotalenOpslaan(*zijden.at(i).grid, zijden.at(i).teamNummer, ronde, games.at(i));
        transactie.Bevestigen();
    });
}

int UitslagenRijenOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde)
{
    int opgeslagen = 0;
    for (int game = 1; game <= grid.AantalGames(); ++game) {
        DE1::OpdrachtUitvoeren("comUitslagen",
                               "DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                               "TeamNummer = ? AND Game = ?",
                               {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer, game});
        if (!HeeftInvoer(grid, game))
            continue;
        ++opgeslagen;
        GameOpslaan(grid, teamNummer, ronde, game);
    }
    return opgeslagen;
}

QList<int> OpgeslagenSpelers(int teamNummer, int ronde, int aantalGames)
{
    QStringList velden;
    for (int slot = 1; slot <= AantalSlots; ++slot)
        velden << "SpelerNummer" + QString::number(slot);
    auto rs = DE1::PrivaatOpenen("SELECT " + velden.join(", ") + " FROM Uitslagen WHERE LeagueNummer = ? AND "
                                 "Seizoen = ? AND Speelronde = ? AND TeamNummer = ? AND Game BETWEEN 1 AND ?",
                                 {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, teamNummer, aantalGames});
    QList<int> spelers;
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        for (int slot = 0; slot < AantalSlots; ++slot) {
            const std::optional<int> nummer = Veldwaarde::Geheel(rs->Veld(slot), "Uitslagen", velden.at(slot));
            if (nummer && *nummer != 0 && !spelers.contains(*nummer))
                spelers << *nummer;
        }
    }
    return spelers;
}

void SpelerTotalenOpslaan(const QList<Zijde>& zijden, int ronde, const Handicap::Regels& regels,
                          const QList<int>& eerderOpgeslagen)
{
    // Every player a row of either grid holds or was loaded with, in grid order, then those the
    // match's results held before the save: a replaced player, a row marked for removal or a
    // row removed from the grid keeps no totals of this match.
    QList<int> spelers;
    QSet<int> gezien;
    const auto Meenemen = [&](int nummer) {
        if (!gezien.contains(nummer))
            spelers << nummer;
        gezien.insert(nummer);
    };
    int aantalGames = 0;
    for (const Zijde& zijde : zijden) {
        const UitslagenGrid& grid = *zijde.grid;
        aantalGames = grid.AantalGames();
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij(); ++rij) {
            if (grid.IsGetal(rij, UitslagenGrid::NummerKolom))
                Meenemen(Geheel32(grid.Getal(rij, UitslagenGrid::NummerKolom), "SpelerNummer"));
            if (const auto nummer = SpelerNummer(grid, rij))
                Meenemen(*nummer);
        }
    }
    for (int nummer : eerderOpgeslagen)
        Meenemen(nummer);

    // The match's rows are stored by now: a round row is what the round's results hold.
    const QHash<int, InRonde> inRonde = RondeGebowld(ronde, aantalGames, gezien);
    for (int nummer : spelers) {
        RondeRijVerwijderen("comSpelerTotalen", "SpelerTotalen", "SpelerNummer", ronde, nummer);
        const InRonde gespeeld = inRonde.value(nummer);
        if (gespeeld.gebowld.pinfall <= 0)
            continue;

        const Gebowld& gebowld = gespeeld.gebowld;
        const Totalen vorige = VorigeTotalen("SpelerTotalen", "SpelerNummer", ronde, nummer);
        const int gamesTotaal = Geheel16(double(vorige.aantalGames) + gebowld.games, "AantalGamesTotaal");
        const int pinfallTotaal = Geheel32(double(vorige.pinfall + gebowld.pinfall), "PinfallTotaal");
        const double gemiddeld = double(pinfallTotaal) / gamesTotaal;

        auto rs = RondeRijOpenen("comSpelerTotalen", "SpelerTotalen", "SpelerNummer", ronde, nummer);
        rs->ZetVeld("AantalGames", Geheel16(gebowld.games, "AantalGames"));
        rs->ZetVeld("Pinfall", Geheel16(double(gebowld.pinfall), "Pinfall"));
        rs->ZetVeld("Punten", gebowld.punten);
        rs->ZetVeld("AantalGamesTotaal", gamesTotaal);
        rs->ZetVeld("PinfallTotaal", pinfallTotaal);
        rs->ZetVeld("PuntenTotaal", static_cast<float>(double(vorige.punten) + gebowld.punten));
        rs->ZetVeld("Gemiddeld", gemiddeld);
        rs->ZetVeld("BerekendeHandicap", Geheel16(Handicap::Berekenen(gemiddeld, regels), "BerekendeHandicap"));
        rs->ZetVeld("Handicap", gespeeld.handicap);
        rs->Bijwerken();
    }
}

void TeamTotalenOpslaan(const UitslagenGrid& grid, int teamNummer, int ronde, int aantalGames)
{
    RondeRijVerwijderen("comTeamTotalen", "TeamTotalen", "TeamNummer", ronde, teamNummer);

    const int serieRij = grid.TeamgamesRij();
    if (!grid.IsGetal(serieRij, grid.ScratchTotaalKolom()))
        return;

    // Blind scores count in the team's pins, but a team without one real score keeps no row.
    // Rows marked for removal take part in this test.
    bool gespeeld = false;
    for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid.LaatsteSpelerRij() && !gespeeld; ++rij) {
        for (int game = 1; game <= grid.AantalGames() && !gespeeld; ++game)
            gespeeld = grid.IsGetal(rij, UitslagenGrid::ScratchKolom(game));
    }
    if (!gespeeld)
        return;

    const int pinfall = Geheel16(grid.Getal(serieRij, grid.ScratchTotaalKolom()), "Pinfall");
    const float punten = Punten(grid, grid.EindTotaalRij(), grid.PntTotaalKolom());
    const Totalen vorige = VorigeTotalen("TeamTotalen", "TeamNummer", ronde, teamNummer);

    auto rs = RondeRijOpenen("comTeamTotalen", "TeamTotalen", "TeamNummer", ronde, teamNummer);
    rs->ZetVeld("AantalGames", aantalGames);
    rs->ZetVeld("Pinfall", pinfall);
    rs->ZetVeld("Punten", punten);
    rs->ZetVeld("AantalGamesTotaal", Geheel16(double(vorige.aantalGames) + aantalGames, "AantalGamesTotaal"));
    rs->ZetVeld("PinfallTotaal", Geheel32(double(vorige.pinfall + pinfall), "PinfallTotaal"));
    rs->ZetVeld("PuntenTotaal", static_cast<float>(double(vorige.punten) + punten));
    rs->Bijwerken();
}


}  // namespace UitslagOpslag
