// Saving one match (two teams of four, three games) of the last round of the latest season in
// a centre database of ten seasons, beside the floor: the same rows deleted and written again
// by statements prepared once, in one transaction.

#include "centrum/CentrumDatabase.h"
#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/GridModel.h"
#include "results/Berekening.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>

namespace {

using CentrumDatabase::Wedstrijd;

// A table's rows of the match: the statement that selects them and the key of its delete.
struct Deel {
    // tabel and nummerVeld are put into SQL text through QString::arg, both in Select and in the
    // floor's delete.
    QString tabel;
    QString nummerVeld;
    QList<int> nummers;  // the teams or the players of the match
};

// Generates a centre database, picks one full match of the last round and computes it on two
// grids. It also keeps a snapshot of the match's stored rows, which every saved result is compared
// with.
class Omgeving {
public:
    Omgeving()
    {
        Dialogen::Installeer(&dialogen_);
        // Set while the environment is built. main's Mod1::Reset runs before the first Gedeeld
        // call, so it does not undo this value.
        Mod1::AantalBanen = 14;
        const QString pad = map_.filePath("Vendrix.mdb");
        Aanmaken::HoofdDatabase(pad);
        DE1::Connection1Openen(pad);

        // Default sizes, unlike the standings benchmark's three seasons and three leagues.
        const CentrumDatabase::Omvang omvang;
        QElapsedTimer klok;
        klok.start();
        const QList<Wedstrijd> wedstrijden = CentrumDatabase::Maken(omvang);
        std::fprintf(stderr, "Centrumdatabase: %lld wedstrijden in %.1f s\n", qlonglong(wedstrijden.size()),
                     klok.elapsed() / 1000.0);

        const int seizoen = omvang.eersteSeizoen + omvang.seizoenen - 1;
        // Takes the first match in the generator's list that is in the last season and round and
        // in which every player bowls all games.
        for (const Wedstrijd& w : wedstrijden) {
            if (w.seizoen == seizoen && w.ronde == omvang.rondes && Volledig(w)) {
                wedstrijd_ = w;
                break;
            }
        }
        // A ronde still at 0 means no match was chosen.
        if (wedstrijd_.ronde == 0)
            throw std::runtime_error("Geen volledige wedstrijd in de laatste ronde.");

        // The grids are filled and computed here, once. Every timed save then stores the same
        // computed grids.
        CentrumDatabase::WerkLeagueKiezen(wedstrijd_);
        CentrumDatabase::GridsVullen(wedstrijd_, links_, rechts_);
        if (!Berekening::Berekenen(links_, rechts_, CentrumDatabase::BerekeningVan(wedstrijd_)).voltooid)
            throw std::runtime_error("De wedstrijd is niet berekend.");

        // The players of the left side first, then the right.
        QList<int> spelers;
        for (const auto* zijde : {&wedstrijd_.links, &wedstrijd_.rechts})
            for (const CentrumDatabase::Regel& regel : *zijde)
                spelers << regel.speler;
        // Uitslagen and TeamTotalen are keyed by both team numbers, SpelerTotalen by each of the
        // eight players.
        delen_ = {{"Uitslagen", "TeamNummer", {wedstrijd_.teamLinks, wedstrijd_.teamRechts}},
                  {"SpelerTotalen", "SpelerNummer", spelers},
                  {"TeamTotalen", "TeamNummer", {wedstrijd_.teamLinks, wedstrijd_.teamRechts}}};
        // The snapshot is taken before any save, so Ongewijzigd detects any change the saves make.
        opgeslagen_ = Rijen();
    }

    bool Opslaan() { return UitslagOpslag::WedstrijdOpslaan(links_, rechts_, CentrumDatabase::OpslagVan(wedstrijd_)); }

    // The match's rows, every value with its type, as the generator wrote them.
    QList<QStringList> Rijen() const
    {
        // Each value is written as its text plus its type id. A value stored again with another
        // type, such as an integer turned into text, therefore also counts as a difference.
        QList<QStringList> rijen;
        for (const Deel& deel : delen_) {
            for (int nummer : deel.nummers) {
                QSqlQuery query(DE1::Hoofd());
                query.prepare(Select(deel));
                for (const QVariant& w : Sleutel(nummer))
                    query.addBindValue(w);
                query.exec();
                // ORDER BY rowid in Select keeps the rows in their stored order, so the comparison
                // is by position.
                while (query.next()) {
                    QStringList rij;
                    for (int i = 0; i < query.record().count(); ++i)
                        rij << query.value(i).toString() + ":" + QString::number(query.value(i).typeId());
                    rijen << rij;
                }
            }
        }
        return rijen;
    }

    bool Ongewijzigd() const { return Rijen() == opgeslagen_; }

    // The floor: per table one prepared delete and one prepared insert for the same rows.
    class Vloer {
    public:
        // Reads the match's rows once, untimed. Each run then deletes them and inserts exactly
        // these values again.
        explicit Vloer(const Omgeving& omgeving) : omgeving_(omgeving)
        {
            for (const Deel& deel : omgeving.delen_) {
                Tabel& tabel = tabellen_.emplace_back();
                tabel.nummers = deel.nummers;
                tabel.wissen.prepare(QString("DELETE FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                                             "AND %2 = ?")
                                         .arg(deel.tabel, deel.nummerVeld));
                // The field names are taken from this query's last result. SELECT * leaves out
                // rowid, so the inserted rows get new rowids.
                QSqlQuery lezen(DE1::Hoofd());
                for (int nummer : deel.nummers) {
                    lezen.prepare(omgeving.Select(deel));
                    for (const QVariant& w : omgeving.Sleutel(nummer))
                        lezen.addBindValue(w);
                    lezen.exec();
                    while (lezen.next()) {
                        QVariantList rij;
                        for (int i = 0; i < lezen.record().count(); ++i)
                            rij << lezen.value(i);
                        tabel.rijen << rij;
                    }
                }
                QStringList velden;
                for (int i = 0; i < lezen.record().count(); ++i)
                    velden << lezen.record().fieldName(i);
                tabel.schrijven.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(deel.tabel, velden.join(", "),
                                                 QStringList(velden.size(), "?").join(", ")));
            }
        }

        void Schrijven()
        {
            Transactie transactie(DE1::Hoofd());
            for (Tabel& tabel : tabellen_) {
                // Every number's rows are deleted before any insert, so a run never leaves
                // duplicate rows behind.
                for (int nummer : tabel.nummers) {
                    const QVariantList sleutel = omgeving_.Sleutel(nummer);
                    // Positions from 0 follow the key's order: league, season, round, number.
                    for (int i = 0; i < sleutel.size(); ++i)
                        tabel.wissen.bindValue(i, sleutel.at(i));
                    Uitvoeren(tabel.wissen);
                }
                for (const QVariantList& rij : tabel.rijen) {
                    for (int i = 0; i < rij.size(); ++i)
                        tabel.schrijven.bindValue(i, rij.at(i));
                    Uitvoeren(tabel.schrijven);
                }
            }
            transactie.Bevestigen();
        }

    private:
        // Both queries are prepared on the main connection. std::deque's emplace_back leaves
        // earlier elements in place.
        struct Tabel {
            QSqlQuery wissen{DE1::Hoofd()};
            QSqlQuery schrijven{DE1::Hoofd()};
            QList<int> nummers;
            QList<QVariantList> rijen;
        };

        // Any failed statement throws DatabaseFout with the driver's error text.
        static void Uitvoeren(QSqlQuery& query)
        {
            if (!query.exec())
                throw DatabaseFout(query.lastError().text());
        }

        // The shared Omgeving must outlive the floor, since Sleutel is called on every run.
        const Omgeving& omgeving_;
        std::deque<Tabel> tabellen_;
    };

private:
    // Every player of both teams bowls all three games: eight players, 24 games.
    static bool Volledig(const Wedstrijd& w)
    {
        // Each side must have exactly AantalSpelers players, and none of their scores may be
        // negative.
        for (const auto* zijde : {&w.links, &w.rechts}) {
            if (zijde->size() != CentrumDatabase::AantalSpelers)
                return false;
            for (const CentrumDatabase::Regel& regel : *zijde)
                for (int score : regel.scores)
                    if (score < 0)
                        return false;
        }
        return true;
    }

    static QString Select(const Deel& deel)
    {
        return QString("SELECT * FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND %2 = ? "
                       "ORDER BY rowid")
            .arg(deel.tabel, deel.nummerVeld);
    }

    // The values are in the order of the placeholders in Select and in the floor's delete.
    QVariantList Sleutel(int nummer) const
    {
        return {wedstrijd_.league, wedstrijd_.seizoen, wedstrijd_.ronde, nummer};
    }

    QTemporaryDir map_;
    GescripteDialogen dialogen_;
    Wedstrijd wedstrijd_;
    // The models are declared before the grids, so they are built first and exist when the grids
    // take them.
    GridModel modelLinks_, modelRechts_;
    UitslagenGrid links_{modelLinks_}, rechts_{modelRechts_};
    QList<Deel> delen_;
    QList<QStringList> opgeslagen_;
};

Omgeving& Gedeeld()
{
    static Omgeving omgeving;
    return omgeving;
}

// Stops at the first failed save. After the loop, the repeated saves must have left exactly the
// rows that the generator wrote.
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

// The same rows written by the floor, with its statements prepared before the loop.
void ZelfdeRijenGeprepareerd(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    Omgeving::Vloer vloer(omgeving);
    for (auto _ : state)
        vloer.Schrijven();
    if (!omgeving.Ongewijzigd())
        state.SkipWithError("The floor wrote other rows than the generator");
}

}  // namespace

BENCHMARK(WedstrijdOpslaan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ZelfdeRijenGeprepareerd)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before any benchmark runs, so each one formats text with the Dutch locale.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Mod1::Reset();
    benchmark::Initialize(&argc, argv);
    // Returns before any benchmark or Gedeeld call when an argument is not recognized.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Dialogen::Installeer(nullptr);
    DE1::Sluiten();
    return 0;
}
