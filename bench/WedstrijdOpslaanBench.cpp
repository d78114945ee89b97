// Saving one match (two teams of four, three games) of the last round of the latest season in
// a centre database of ten seasons, beside its floor: the save's reads (the league's handicap rules,
// the round's games of the league's other teams, each player's and team's totals before the round)
// and the same rows deleted and written again, through SQLite's C API in one transaction.

#include "Centrum.h"
#include "Hoofdprogramma.h"
#include "Vloer.h"

#include "data/Verbinding.h"
#include "platform/GridModel.h"
#include "platform/Tijdzone.h"
#include "results/Berekening.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

// A table's rows of the match: the players or the teams, by the field that numbers them.
struct Deel {
    QString tabel;
    QString nummerVeld;
    QList<int> nummers;
};

class Omgeving {
public:
    Omgeving()
    {
        const CentrumDatabase::Wedstrijd& w = centrum_.wedstrijd;
        CentrumDatabase::GridsVullen(w, links_, rechts_);
        if (!Berekening::Berekenen(links_, rechts_, CentrumDatabase::BerekeningVan(w)).voltooid)
            throw std::runtime_error("De wedstrijd is niet berekend.");
        for (const auto* zijde : {&w.links, &w.rechts}) {
            Deel spelers{"SpelerTotalen", "SpelerNummer", {}};
            for (const CentrumDatabase::Regel& regel : *zijde)
                spelers.nummers << regel.speler;
            spelers_ << spelers;
        }
        opgeslagen_ = Rijen();
    }

    bool Opslaan()
    {
        return UitslagOpslag::WedstrijdOpslaan(links_, rechts_, CentrumDatabase::OpslagVan(centrum_.wedstrijd));
    }

    // The match's rows, every value with its type.
    QList<QStringList> Rijen() const
    {
        QList<QStringList> rijen;
        for (const Deel& deel : Delen()) {
            for (int nummer : deel.nummers) {
                QSqlQuery query(DE1::Hoofd());
                query.prepare(Select(deel));
                for (const QVariant& w : Sleutel(nummer))
                    query.addBindValue(w);
                query.exec();
                while (query.next()) {
                    QStringList rij;
                    for (int i = 0; i < query.record().count(); ++i)
                        rij << query.record().fieldName(i) + "=" + query.value(i).toString() + ":"
                                   + QString::number(query.value(i).typeId());
                    rijen << rij;
                }
            }
        }
        return rijen;
    }

    bool Ongewijzigd() const { return Rijen() == opgeslagen_; }

    // Per side: the game rows of the team, the players' round rows, the team's round row.
    QList<Deel> Delen() const
    {
        const CentrumDatabase::Wedstrijd& w = centrum_.wedstrijd;
        return {{"Uitslagen", "TeamNummer", {w.teamLinks}},
                spelers_.at(0),
                {"TeamTotalen", "TeamNummer", {w.teamLinks}},
                {"Uitslagen", "TeamNummer", {w.teamRechts}},
                spelers_.at(1),
                {"TeamTotalen", "TeamNummer", {w.teamRechts}}};
    }

    static QString Select(const Deel& deel)
    {
        return QString("SELECT * FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND %2 = ? "
                       "ORDER BY rowid")
            .arg(deel.tabel, deel.nummerVeld);
    }

    QVariantList Sleutel(int nummer) const
    {
        const CentrumDatabase::Wedstrijd& w = centrum_.wedstrijd;
        return {w.league, w.seizoen, w.ronde, nummer};
    }

    const Centrum& centrum() const { return centrum_; }

private:
    Centrum centrum_;
    GridModel modelLinks_, modelRechts_;
    UitslagenGrid links_{modelLinks_}, rechts_{modelRechts_};
    QList<Deel> spelers_;
    QList<QStringList> opgeslagen_;
};

// The floor: what the save reads and writes, each statement prepared once.
class OpslaanVloer {
public:
    explicit OpslaanVloer(const Omgeving& omgeving) : vloer_(omgeving.centrum().pad)
    {
        const CentrumDatabase::Wedstrijd& w = omgeving.centrum().wedstrijd;
        league_ = {w.league, w.seizoen};
        // The round's rows of the other teams that hold one of the match's players.
        QSet<int> spelers;
        for (const auto* zijde : {&w.links, &w.rechts})
            for (const CentrumDatabase::Regel& regel : *zijde)
                spelers << regel.speler << regel.geladen;
        anderen_ = {AlsVloerWaarde(w.league), AlsVloerWaarde(w.seizoen), AlsVloerWaarde(w.ronde),
                    AlsVloerWaarde(CentrumDatabase::AantalGames), AlsVloerWaarde(w.teamLinks),
                    AlsVloerWaarde(w.teamRechts)};
        QStringList velden{"TeamNummer"}, inSlot;
        for (int slot = 1; slot <= 8; ++slot) {
            const QString nr = QString::number(slot);
            velden << "SpelerNummer" + nr << "SpelerGame" + nr << "SpelerPunten" + nr;
            inSlot << "SpelerNummer" + nr + " IN (" + QStringList(spelers.size(), "?").join(", ") + ")";
            for (int speler : spelers)
                anderen_.push_back(AlsVloerWaarde(speler));
        }
        andereRijen_ = ("SELECT " + velden.join(", ") + " FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? "
                        "AND Speelronde = ? AND Game BETWEEN 1 AND ? AND TeamNummer NOT IN (?, ?) AND (" +
                        inSlot.join(" OR ") + ") ORDER BY TeamNummer, Game, rowid")
                           .toStdString();
        for (const Deel& deel : omgeving.Delen()) {
            Tabel tabel;
            tabel.wissen = QString("DELETE FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND %2 = ?")
                               .arg(deel.tabel, deel.nummerVeld)
                               .toStdString();
            if (deel.tabel != "Uitslagen")
                tabel.vorige = QString("SELECT AantalGamesTotaal, PinfallTotaal, PuntenTotaal FROM %1 WHERE "
                                       "LeagueNummer = ? AND Seizoen = ? AND %2 = ? AND Speelronde < ? "
                                       "ORDER BY Speelronde DESC, rowid DESC LIMIT 1")
                                   .arg(deel.tabel, deel.nummerVeld)
                                   .toStdString();
            QStringList velden;
            for (int nummer : deel.nummers) {
                tabel.sleutels.push_back({});
                for (const QVariant& w : omgeving.Sleutel(nummer))
                    tabel.sleutels.back().push_back(AlsVloerWaarde(w));
                tabel.vorigeSleutels.push_back(
                    {AlsVloerWaarde(w.league), AlsVloerWaarde(w.seizoen), AlsVloerWaarde(nummer), AlsVloerWaarde(w.ronde)});
                QSqlQuery lezen(DE1::Hoofd());
                lezen.prepare(Omgeving::Select(deel));
                for (const QVariant& w : omgeving.Sleutel(nummer))
                    lezen.addBindValue(w);
                lezen.exec();
                while (lezen.next()) {
                    std::vector<VloerWaarde> rij;
                    for (int i = 0; i < lezen.record().count(); ++i)
                        rij.push_back(AlsVloerWaarde(lezen.value(i)));
                    tabel.rijen.push_back(std::move(rij));
                }
                velden.clear();
                for (int i = 0; i < lezen.record().count(); ++i)
                    velden << lezen.record().fieldName(i);
            }
            tabel.schrijven = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(deel.tabel, velden.join(", "), QStringList(velden.size(), "?").join(", "))
                                  .toStdString();
            tabellen_.push_back(std::move(tabel));
        }
    }

    long long Opslaan()
    {
        long long gelezen = 0;
        vloer_.Uitvoeren("BEGIN");
        sqlite3_stmt* regels = vloer_.Opdracht("SELECT HcpPercentage, HcpProcentVan FROM Leagues "
                                               "WHERE LeagueNummer = ? AND Seizoen = ?");
        Binden(regels, league_);
        gelezen += vloer_.AllesLezen(regels);
        sqlite3_stmt* anderen = vloer_.Opdracht(andereRijen_);
        Binden(anderen, anderen_);
        gelezen += vloer_.AllesLezen(anderen);
        for (const Tabel& tabel : tabellen_) {
            for (const auto& sleutel : tabel.sleutels) {
                sqlite3_stmt* wissen = vloer_.Opdracht(tabel.wissen);
                Binden(wissen, sleutel);
                vloer_.Stap(wissen);
            }
            if (!tabel.vorige.empty()) {
                for (const auto& sleutel : tabel.vorigeSleutels) {
                    sqlite3_stmt* vorige = vloer_.Opdracht(tabel.vorige);
                    Binden(vorige, sleutel);
                    gelezen += vloer_.AllesLezen(vorige);
                }
            }
            for (const auto& rij : tabel.rijen) {
                sqlite3_stmt* schrijven = vloer_.Opdracht(tabel.schrijven);
                Binden(schrijven, rij);
                vloer_.Stap(schrijven);
            }
        }
        vloer_.Uitvoeren("COMMIT");
        return gelezen;
    }

private:
    struct Tabel {
        std::string wissen;
        std::string vorige;
        std::string schrijven;
        std::vector<std::vector<VloerWaarde>> sleutels;
        std::vector<std::vector<VloerWaarde>> vorigeSleutels;
        std::vector<std::vector<VloerWaarde>> rijen;
    };

    SqliteVloer vloer_;
    std::vector<VloerWaarde> league_;
    std::string andereRijen_;
    std::vector<VloerWaarde> anderen_;
    std::vector<Tabel> tabellen_;
};

std::unique_ptr<Omgeving> gedeeld;

Omgeving& Gedeeld()
{
    if (!gedeeld)
        gedeeld = std::make_unique<Omgeving>();
    return *gedeeld;
}

void WedstrijdOpslaan(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    for (auto _ : state) {
        if (!omgeving.Opslaan()) {
            state.SkipWithError("The save failed");
            return;
        }
    }
    if (!omgeving.Ongewijzigd())
        state.SkipWithError("The save stored other rows than the generator wrote");
}

void WedstrijdOpslaanVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    OpslaanVloer vloer(omgeving);
    for (auto _ : state)
        benchmark::DoNotOptimize(vloer.Opslaan());
    if (!omgeving.Ongewijzigd())
        state.SkipWithError("The floor wrote other rows than the generator");
}

}  // namespace

BENCHMARK(WedstrijdOpslaan)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(WedstrijdOpslaanVloer)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    Tijdzone::EenmaalLezen();
    QCoreApplication app(argc, argv);
    const int uitkomst = BenchmarksDraaien(argc, argv);
    gedeeld.reset();
    return uitkomst;
}
