// Taking over the federation's member file of 30,000 members: into an empty database, and again
// over the same members. Each run reads the file, marks the grid rows and stores the members.

#include "admin/LedenImport.h"
#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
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
        const QString database = map_.filePath(QString("Vendrix%1.mdb").arg(++databases_));
        Aanmaken::HoofdDatabase(database);
        DE1::Connection1Openen(database);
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
    int databases_ = 0;
};

Omgeving& Gedeeld()
{
    static Omgeving omgeving;
    return omgeving;
}

void InLegeDatabase(benchmark::State& state)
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

void OverDezelfdeLeden(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    omgeving.LegeDatabase();
    omgeving.Importeren();
    for (auto _ : state)
        omgeving.Importeren();
    if (!Omgeving::Klopt())
        state.SkipWithError("Spelers holds other rows than the import should store");
}

}  // namespace

BENCHMARK(InLegeDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(OverDezelfdeLeden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Mod1::Reset();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DE1::Sluiten();
    return 0;
}
