// Taking over the federation's member file of 30,000 members: into an empty database (Toevoegen),
// and again over the same members (Bijwerken). Each run reads the file, marks the grid rows and
// stores the members. Each beside its floor: the same questions and the same rows written through
// SQLite's C API in one transaction.

#include "Hoofdprogramma.h"
#include "Vloer.h"

#include "admin/LedenImport.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"
#include "platform/Tijdzone.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int AantalLeden = 30000;

QByteArray Ledenbestand()
{
    QByteArray inhoud = "Relatienummer,Achternaam,Roepnaam,Tussenvoegsel,Geslacht,Voornaam,Geboortedatum,"
                        "Vereniging,Lid sinds,Straat,Huisnummer,Toevoeging,Postcode,Plaats,Land,Categorie,"
                        "Licentie,Functie,Team,Bond,Email,Telefoon,Fax,Mobiel\r\n";
    for (int i = 1; i <= AantalLeden; ++i) {
        QStringList velden(24);
        velden[0] = QString::number(1000000 + i);
        velden[1] = QString("Achternaam%1").arg(i);
        velden[3] = i % 5 == 0 ? "van" : "";
        velden[4] = i % 2 == 0 ? "V" : "M";
        velden[5] = QString("Voornaam%1").arg(i % 97);
        velden[9] = "Kerkstraat";
        velden[10] = QString::number(i % 200 + 1);
        velden[11] = i % 7 == 0 ? "a" : "";
        velden[12] = QString("%1 AB").arg(1000 + i % 9000);
        velden[13] = "Zwolle";
        velden[20] = QString("lid%1@voorbeeld.nl").arg(i);
        velden[21] = QString("038-%1").arg(1000000 + i);
        velden[23] = QString("+31 6 %1").arg(10000000 + i);
        inhoud += velden.join(',').toUtf8() + "\r\n";
    }
    return inhoud;
}

class Omgeving {
public:
    Omgeving()
    {
        pad_ = map_.filePath("leden.csv");
        QFile bestand(pad_);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(Ledenbestand()) < 0)
            throw std::runtime_error("Het ledenbestand kan niet worden geschreven.");
    }

    // A new, empty database.
    void LegeDatabase()
    {
        DE1::Sluiten();
        database_ = map_.filePath(QString("Vendrix%1.mdb").arg(++databases_));
        Aanmaken::HoofdDatabase(database_);
        DE1::Connection1Openen(database_);
    }

    QString Database() const { return database_; }

    // The members as the import stores them, in file order, for the floor.
    std::vector<std::vector<VloerWaarde>> OpgeslagenLeden() const
    {
        auto rs = DE1::PrivaatOpenen("SELECT NBFNummer, Naam, VoorNaam, MV, Adres, PostCode, Plaats, Email, Telefoon, "
                                     "Mobiel, Vereniging, SpelerNummer FROM Spelers ORDER BY NBFNummer");
        std::vector<std::vector<VloerWaarde>> leden;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            std::vector<VloerWaarde> lid;
            for (int kolom = 0; kolom < 12; ++kolom)
                lid.push_back(AlsVloerWaarde(rs->Veld(kolom)));
            leden.push_back(std::move(lid));
        }
        return leden;
    }

    void Importeren() const
    {
        const LedenImport::Inlezing inlezing = LedenImport::Inlezen(pad_);
        if (inlezing.leden.size() != AantalLeden)
            throw std::runtime_error("Het ledenbestand is niet heel gelezen.");
        const QList<LedenImport::Markering> markeringen = LedenImport::Markeren(inlezing.leden);
        benchmark::DoNotOptimize(markeringen.data());
        LedenImport::Opslaan(inlezing.leden, 1234);
    }

    // The members 1 to 30,000, each with its own federation number, as the import stores them.
    static bool Klopt()
    {
        auto rs = DE1::PrivaatOpenen("SELECT COUNT(*), MIN(SpelerNummer), MAX(SpelerNummer), "
                                     "SUM(NBFNummer - 1000000 = SpelerNummer), SUM(Telefoon = '038' || NBFNummer) "
                                     "FROM Spelers");
        for (int kolom = 0; kolom < 5; ++kolom) {
            const int verwacht = kolom == 1 ? 1 : AantalLeden;
            if (rs->Veld(kolom).toInt() != verwacht)
                return false;
        }
        return true;
    }

private:
    QTemporaryDir map_;
    QString pad_;
    QString database_;
    int databases_ = 0;
};

std::unique_ptr<Omgeving> gedeeld;

Omgeving& Gedeeld()
{
    if (!gedeeld)
        gedeeld = std::make_unique<Omgeving>();
    return *gedeeld;
}

// The floor of one run: per member the marking's two questions; the member numbers in use; per
// member the search by federation number and, when that finds none, by name, then the update of
// the member found or the insert.
void VloerImporteren(SqliteVloer& vloer, const std::vector<std::vector<VloerWaarde>>& leden)
{
    long long gelezen = 0;
    vloer.Uitvoeren("BEGIN");
    for (const auto& lid : leden) {
        sqlite3_stmt* nbf = vloer.Opdracht("SELECT 1 FROM Spelers WHERE NBFNummer = ? LIMIT 1");
        Binden(nbf, 1, lid[0]);
        gelezen += vloer.AllesLezen(nbf);
    }
    for (const auto& lid : leden) {
        sqlite3_stmt* naam = vloer.Opdracht("SELECT 1 FROM Spelers WHERE Naam = ? AND VoorNaam = ? AND NBFNummer <> ? "
                                            "AND SpelerNummer <> 0 LIMIT 1");
        Binden(naam, {lid[1], lid[2], lid[0]});
        gelezen += vloer.AllesLezen(naam);
    }
    sqlite3_stmt* nummers = vloer.Opdracht("SELECT SpelerNummer FROM Spelers WHERE SpelerNummer BETWEEN 1 AND ?");
    sqlite3_bind_int(nummers, 1, 99999);
    gelezen += vloer.AllesLezen(nummers);
    for (const auto& lid : leden) {
        sqlite3_stmt* zoekNbf = vloer.Opdracht("SELECT rowid FROM Spelers WHERE NBFNummer = ? ORDER BY rowid LIMIT 1");
        Binden(zoekNbf, 1, lid[0]);
        long long rij = 0;
        if (sqlite3_step(zoekNbf) == SQLITE_ROW) {
            rij = sqlite3_column_int64(zoekNbf, 0);
        } else {
            sqlite3_stmt* zoekNaam =
                vloer.Opdracht("SELECT rowid FROM Spelers WHERE Naam = ? AND VoorNaam = ? ORDER BY rowid LIMIT 1");
            Binden(zoekNaam, {lid[1], lid[2]});
            if (sqlite3_step(zoekNaam) == SQLITE_ROW)
                rij = sqlite3_column_int64(zoekNaam, 0);
        }
        if (rij) {
            sqlite3_stmt* bijwerken =
                vloer.Opdracht("UPDATE Spelers SET NBFNummer = ?, Naam = ?, VoorNaam = ?, MV = ?, Adres = ?, "
                               "PostCode = ?, Plaats = ?, Email = ?, Telefoon = ?, Mobiel = ?, Vereniging = ? "
                               "WHERE rowid = ?");
            for (int i = 0; i < 11; ++i)
                Binden(bijwerken, i + 1, lid[i]);
            sqlite3_bind_int64(bijwerken, 12, rij);
            vloer.Stap(bijwerken);
        } else {
            sqlite3_stmt* toevoegen =
                vloer.Opdracht("INSERT INTO Spelers (NBFNummer, Naam, VoorNaam, MV, Adres, PostCode, Plaats, Email, "
                               "Telefoon, Mobiel, Vereniging, SpelerNummer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            Binden(toevoegen, lid);
            vloer.Stap(toevoegen);
        }
    }
    vloer.Uitvoeren("COMMIT");
    benchmark::DoNotOptimize(gelezen);
}

void LedenImportToevoegen(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    for (auto _ : state) {
        state.PauseTiming();
        omgeving.LegeDatabase();
        state.ResumeTiming();
        omgeving.Importeren();
    }
    if (!Omgeving::Klopt())
        state.SkipWithError("Spelers holds other rows than the import should store");
}

void LedenImportToevoegenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    omgeving.LegeDatabase();
    omgeving.Importeren();
    const auto leden = omgeving.OpgeslagenLeden();
    for (auto _ : state) {
        state.PauseTiming();
        omgeving.LegeDatabase();
        auto vloer = std::make_unique<SqliteVloer>(omgeving.Database());
        state.ResumeTiming();
        VloerImporteren(*vloer, leden);
        state.PauseTiming();
        vloer.reset();
        state.ResumeTiming();
    }
    if (!Omgeving::Klopt())
        state.SkipWithError("Spelers holds other rows than the import should store");
}

void LedenImportBijwerken(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    omgeving.LegeDatabase();
    omgeving.Importeren();
    for (auto _ : state)
        omgeving.Importeren();
    if (!Omgeving::Klopt())
        state.SkipWithError("Spelers holds other rows than the import should store");
}

void LedenImportBijwerkenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    omgeving.LegeDatabase();
    omgeving.Importeren();
    const auto leden = omgeving.OpgeslagenLeden();
    SqliteVloer vloer(omgeving.Database());
    for (auto _ : state)
        VloerImporteren(vloer, leden);
    if (!Omgeving::Klopt())
        state.SkipWithError("Spelers holds other rows than the import should store");
}

}  // namespace

BENCHMARK(LedenImportToevoegen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LedenImportToevoegenVloer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LedenImportBijwerken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LedenImportBijwerkenVloer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    Tijdzone::EenmaalLezen();
    QCoreApplication app(argc, argv);
    const int uitkomst = BenchmarksDraaien(argc, argv);
    DE1::Sluiten();
    gedeeld.reset();
    return uitkomst;
}
