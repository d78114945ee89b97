#include "core/SpelerRondeRijen.h"

#include "core/Veldgrenzen.h"
#include "data/DE1.h"
#include "data/UitslagVelden.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace SpelerRondeRijen {

namespace {

constexpr int AantalSlots = UitslagVelden::AantalSlots;
using UitslagVelden::VanSlot;
const QString Uitslagen = QStringLiteral("Uitslagen");
const QString SpelerTotalen = QStringLiteral("SpelerTotalen");

// The types of the Uitslagen fields the round's reads check, looked up once: the schema is the
// program's own and does not change while it runs, and a round's rows hold hundreds of values.
struct SlotSoorten {
    Veldwaarde::Soort nummer, hcp, punten;
};
struct Soorten {
    Veldwaarde::Soort teamNummer{Uitslagen, "TeamNummer"};
    Veldwaarde::Soort game{Uitslagen, "Game"};
    std::vector<SlotSoorten> plaatsen;  // slot 1 at 0

    Soorten()
    {
        for (int i = 1; i <= AantalSlots; ++i) {
            const UitslagVelden::Slot& slot = VanSlot(i);
            plaatsen.push_back({{Uitslagen, slot.nummer}, {Uitslagen, slot.hcp}, {Uitslagen, slot.punten}});
        }
    }
};

const Soorten& Velden()
{
    static const Soorten soorten;
    return soorten;
}

// A slot names a member only with a whole number its field can hold; any other value names
// nobody, so it cannot stop the work for the members it is about.
std::optional<int> Lid(const QVariant& waarde, const Veldwaarde::Soort& soort)
{
    if (!Veldwaarde::IsGeheel(waarde, soort))
        return std::nullopt;
    return Veldwaarde::Geheel(waarde, soort);
}

// The pins of a stored score, which must fit the 16 bits of a round's pinfall; nothing for a
// text that holds no number (a blind score, an empty or missing one).
std::optional<double> Pins(const QVariant& waarde, const QString& veld)
{
    const QString score = waarde.toString();
    if (!Getallen::IsGetal(score))
        return std::nullopt;
    const double pins = Getallen::TekstNaarGetal(score);
    if (std::abs(pins) > std::numeric_limits<qint16>::max())
        throw OngeldigeWaarde(score, veld, Uitslagen);
    return pins;
}

// What a member bowled for one team of the round, or in the whole round.
struct Gebowld {
    int games = 0;
    qint64 pinfall = 0;
    float punten = 0;
    // The handicap stored with his last game for the team (the highest game number; of two rows
    // of one game the later one).
    int laatsteGame = 0;
    int handicap = 0;
};

// Per member, per team.
using PerTeam = QHash<int, QHash<int, Gebowld>>;

PerTeam RondeLezen(const Ronde& ronde, const QSet<int>& spelers)
{
    QStringList velden{"TeamNummer", "Game"};
    for (int i = 1; i <= AantalSlots; ++i) {
        const UitslagVelden::Slot& slot = VanSlot(i);
        velden << slot.nummer << slot.game << slot.hcp << slot.punten;
    }
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT " + velden.join(", ") +
                                  " FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                                  "Game BETWEEN 1 AND ? ORDER BY TeamNummer, rowid",
                              {ronde.leagueNummer, ronde.seizoen, ronde.speelronde, ronde.aantalGames});
    const auto kolommen = lezing.KolommenVanaf(0);
    struct Kolom {
        int nummer, game, hcp, punten;
    };
    std::array<Kolom, AantalSlots> slotKolommen;
    for (int i = 0; i < AantalSlots; ++i) {
        const UitslagVelden::Slot& slot = VanSlot(i + 1);
        slotKolommen[i] = {kolommen->Index(slot.nummer), kolommen->Index(slot.game), kolommen->Index(slot.hcp),
                           kolommen->Index(slot.punten)};
    }
    const int teamKolom = kolommen->Index("TeamNummer");
    const int gameKolom = kolommen->Index("Game");

    const Soorten& soorten = Velden();
    PerTeam perTeam;
    while (lezing.Volgende()) {
        for (int i = 0; i < AantalSlots; ++i) {
            const SlotSoorten& soort = soorten.plaatsen[size_t(i)];
            const Kolom& kolom = slotKolommen[i];
            const std::optional<int> nummer = Lid(lezing.Waarde(kolom.nummer), soort.nummer);
            if (!nummer || !spelers.contains(*nummer))
                continue;
            const std::optional<double> pins = Pins(lezing.Waarde(kolom.game), VanSlot(i + 1).game);
            if (!pins)
                continue;
            // Only a row that holds a game of one of the members is read further; its values count.
            const int team = Veldwaarde::Geheel(lezing.Waarde(teamKolom), soorten.teamNummer).value_or(0);
            const int game = Veldwaarde::Geheel(lezing.Waarde(gameKolom), soorten.game).value_or(0);
            Gebowld& gebowld = perTeam[*nummer][team];
            ++gebowld.games;
            gebowld.pinfall += Veldgrenzen::Geheel16(*pins, "Pinfall");
            if (const auto punt = Veldwaarde::Getal(lezing.Waarde(kolom.punten), soort.punten))
                gebowld.punten = static_cast<float>(double(gebowld.punten) + *punt);
            if (game >= gebowld.laatsteGame) {
                gebowld.laatsteGame = game;
                gebowld.handicap = Veldwaarde::Geheel(lezing.Waarde(kolom.hcp), soort.hcp).value_or(0);
            }
        }
    }
    return perTeam;
}

// What a member bowled in the round: the teams for which he knocked down pins (a team without
// his pins brings nothing, as a grid row without pins brings nothing). His handicap is the one
// stored with his games for the highest team number of those: a choice that does not depend on
// which match was saved first.
Gebowld Optellen(const QHash<int, Gebowld>& teams)
{
    Gebowld ronde;
    std::optional<int> hoogsteTeam;
    for (auto it = teams.cbegin(); it != teams.cend(); ++it) {
        if (it->pinfall <= 0)
            continue;
        ronde.games += it->games;
        ronde.pinfall += it->pinfall;
        ronde.punten = static_cast<float>(double(ronde.punten) + it->punten);
        if (!hoogsteTeam || it.key() > *hoogsteTeam) {
            hoogsteTeam = it.key();
            ronde.handicap = it->handicap;
        }
    }
    return ronde;
}

int Aantal(const QVariant& waarde, const QString& tabel, const QString& veld)
{
    const int aantal = Veldwaarde::Geheel(waarde, tabel, veld).value_or(0);
    if (aantal < 0)
        throw OngeldigeWaarde(waarde, veld, tabel);
    return aantal;
}

void RijSchrijven(const Ronde& ronde, int speler, const Gebowld& gespeeld)
{
    const Totalen vorige = VorigeTotalen(ronde, SpelerTotalen, "SpelerNummer", speler);
    const int gamesTotaal = Veldgrenzen::Geheel16(double(vorige.aantalGames) + gespeeld.games, "AantalGamesTotaal");
    const int pinfallTotaal = Veldgrenzen::Geheel32(double(vorige.pinfall + gespeeld.pinfall), "PinfallTotaal");
    const double gemiddeld = double(pinfallTotaal) / gamesTotaal;
    Verbinding::Schrijven(DE1::Hoofd(),
                          "INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGames, "
                          "Pinfall, Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal, Gemiddeld, "
                          "BerekendeHandicap, Handicap) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {ronde.leagueNummer, ronde.seizoen, ronde.speelronde, speler,
                           Veldgrenzen::Geheel16(gespeeld.games, "AantalGames"),
                           Veldgrenzen::Geheel16(double(gespeeld.pinfall), "Pinfall"), gespeeld.punten, gamesTotaal,
                           pinfallTotaal, static_cast<float>(double(vorige.punten) + gespeeld.punten), gemiddeld,
                           Veldgrenzen::Geheel16(Handicap::Berekenen(gemiddeld, ronde.regels), "BerekendeHandicap"),
                           gespeeld.handicap});
}

}  // namespace

Totalen VorigeTotalen(const Ronde& ronde, const QString& tabel, const QString& nummerVeld, int nummer)
{
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              QString("SELECT AantalGamesTotaal, PinfallTotaal, PuntenTotaal FROM %1 "
                                      "WHERE LeagueNummer = ? AND Seizoen = ? AND %2 = ? AND Speelronde < ? "
                                      "ORDER BY Speelronde DESC, rowid DESC LIMIT 1")
                                  .arg(tabel, nummerVeld),
                              {ronde.leagueNummer, ronde.seizoen, nummer, ronde.speelronde});
    if (!lezing.Volgende())
        return {};
    const std::optional<double> punten = Veldwaarde::Getal(lezing.Waarde(2), tabel, "PuntenTotaal");
    return {Aantal(lezing.Waarde(0), tabel, "AantalGamesTotaal"), Aantal(lezing.Waarde(1), tabel, "PinfallTotaal"),
            static_cast<float>(punten.value_or(0))};
}

std::optional<Ronde> MetLeagueRegels(int leagueNummer, int seizoen, int speelronde)
{
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT AantalGames, HcpPercentage, HcpProcentVan, HcpMax FROM Leagues "
                              "WHERE LeagueNummer = ? AND Seizoen = ?",
                              {leagueNummer, seizoen});
    if (!lezing.Volgende())
        return std::nullopt;
    const auto Waarde = [&](int kolom, const QString& veld) {
        return Veldwaarde::Geheel(lezing.Waarde(kolom), "Leagues", veld).value_or(0);
    };
    Ronde ronde{leagueNummer, seizoen, speelronde, std::max(0, Waarde(0, "AantalGames")), {}};
    ronde.regels = {Waarde(2, "HcpProcentVan"), Waarde(1, "HcpPercentage"), Waarde(3, "HcpMax")};
    return ronde;
}

QList<int> InUitslagen(const Ronde& ronde, int teamNummer, std::optional<int> game)
{
    QStringList velden;
    for (int i = 1; i <= AantalSlots; ++i)
        velden << VanSlot(i).nummer;
    QString sql = "SELECT " + velden.join(", ") +
                  " FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND TeamNummer = ? AND ";
    QVariantList parameters{ronde.leagueNummer, ronde.seizoen, ronde.speelronde, teamNummer};
    if (game) {
        sql += "Game = ?";
        parameters << *game;
    } else {
        sql += "Game BETWEEN 1 AND ?";
        parameters << ronde.aantalGames;
    }
    Verbinding::Lezing lezing(DE1::Hoofd(), sql + " ORDER BY rowid", parameters);
    QList<int> spelers;
    while (lezing.Volgende()) {
        for (int i = 0; i < AantalSlots; ++i) {
            const std::optional<int> nummer = Lid(lezing.Waarde(i), Velden().plaatsen[size_t(i)].nummer);
            if (nummer && *nummer > 0 && !spelers.contains(*nummer))
                spelers << *nummer;
        }
    }
    return spelers;
}

void Bijwerken(const Ronde& ronde, const QList<int>& spelers)
{
    const QSet<int> gezocht(spelers.cbegin(), spelers.cend());
    if (gezocht.isEmpty())
        return;
    const PerTeam perTeam = RondeLezen(ronde, gezocht);
    QSet<int> gedaan;
    for (int speler : spelers) {
        if (gedaan.contains(speler))
            continue;
        gedaan.insert(speler);
        Verbinding::Schrijven(DE1::Hoofd(),
                              "DELETE FROM SpelerTotalen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                              "AND SpelerNummer = ?",
                              {ronde.leagueNummer, ronde.seizoen, ronde.speelronde, speler});
        const Gebowld gespeeld = Optellen(perTeam.value(speler));
        if (gespeeld.pinfall > 0)
            RijSchrijven(ronde, speler, gespeeld);
    }
}

}  // namespace SpelerRondeRijen
