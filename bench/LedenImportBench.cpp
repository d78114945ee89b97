// Taking over the federation's member file of 10,000 and of 30,000 members: into an empty database
// (Toevoegen), and again over the same members (Bijwerken). Each run reads the file, marks the grid
// rows and stores the members. Each beside its floor, which does that whole work on SQLite's C API
// and plain C++: it reads the file, checks that it is text (ASCII or UTF-8), splits it with regard
// to quotes, makes each member's values as the import stores them (name with its prefix, address,
// federation number read from its digits, telephone numbers as digits), asks the marking's two
// questions per member in one read transaction, then stores the members in one transaction: the
// member numbers in use, per member the search by federation number and by name, the update or the
// insert.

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

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

QByteArray Ledenbestand(int aantalLeden)
{
    QByteArray inhoud = "Relatienummer,Achternaam,Roepnaam,Tussenvoegsel,Geslacht,Voornaam,Geboortedatum,"
                        "Vereniging,Lid sinds,Straat,Huisnummer,Toevoeging,Postcode,Plaats,Land,Categorie,"
                        "Licentie,Functie,Team,Bond,Email,Telefoon,Fax,Mobiel\r\n";
    for (int i = 1; i <= aantalLeden; ++i) {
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
    // The member file of that many members, written once.
    QString Bestand(int aantalLeden)
    {
        QString& pad = bestanden_[aantalLeden];
        if (pad.isEmpty()) {
            pad = map_.filePath(QString("leden%1.csv").arg(aantalLeden));
            QFile bestand(pad);
            if (!bestand.open(QIODevice::WriteOnly) || bestand.write(Ledenbestand(aantalLeden)) < 0)
                throw std::runtime_error("Het ledenbestand kan niet worden geschreven.");
        }
        return pad;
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

    void Importeren(int aantalLeden)
    {
        const LedenImport::Inlezing inlezing = LedenImport::Inlezen(Bestand(aantalLeden));
        if (inlezing.leden.size() != aantalLeden)
            throw std::runtime_error("Het ledenbestand is niet heel gelezen.");
        const QList<LedenImport::Markering> markeringen = LedenImport::Markeren(inlezing.leden);
        benchmark::DoNotOptimize(markeringen.data());
        LedenImport::Opslaan(inlezing.leden, Vereniging);
    }

    // The members 1 to aantalLeden, each with its own federation number, as the import stores
    // them; after a floor's run also what the program stores, field for field.
    bool Klopt(int aantalLeden) const
    {
        auto rs = DE1::PrivaatOpenen("SELECT COUNT(*), MIN(SpelerNummer), MAX(SpelerNummer), "
                                     "SUM(NBFNummer - 1000000 = SpelerNummer), SUM(Telefoon = '038' || NBFNummer) "
                                     "FROM Spelers");
        for (int kolom = 0; kolom < 5; ++kolom) {
            const int verwacht = kolom == 1 ? 1 : aantalLeden;
            if (rs->Veld(kolom).toInt() != verwacht)
                return false;
        }
        return true;
    }

    // Every stored member, every column, in number order.
    static QList<QVariantList> Leden()
    {
        auto rs = DE1::PrivaatOpenen("SELECT * FROM Spelers ORDER BY SpelerNummer, rowid");
        QList<QVariantList> leden;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            QVariantList lid;
            for (qsizetype kolom = 0; kolom < rs->Kolommen().size(); ++kolom)
                lid << rs->Veld(int(kolom));
            leden << lid;
        }
        return leden;
    }

    static constexpr int Vereniging = 1234;

private:
    QTemporaryDir map_;
    std::map<int, QString> bestanden_;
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

// --- The floor ---

constexpr int MinimumVelden = 24;

// One member as the import stores it: its values in the order of the update and the insert.
struct VloerLid {
    long long nbf = 0;  // 0: no federation number, the member is skipped
    std::string naam, voorNaam, mv, adres, postCode, plaats, email, telefoon, mobiel;
};

std::string_view Getrimd(std::string_view tekst)
{
    while (!tekst.empty() && (tekst.front() == ' ' || tekst.front() == '\t'))
        tekst.remove_prefix(1);
    while (!tekst.empty() && (tekst.back() == ' ' || tekst.back() == '\t'))
        tekst.remove_suffix(1);
    return tekst;
}

// A positive whole number of 32 bits written in digits only; 0 for anything else.
long long VloerNbf(std::string_view veld)
{
    veld = Getrimd(veld);
    long long nummer = 0;
    for (const char c : veld) {
        if (c < '0' || c > '9')
            return 0;
        nummer = nummer * 10 + (c - '0');
        if (nummer > 2147483647)
            return 0;
    }
    return nummer;
}

std::string Cijfers(std::string_view tekst)
{
    std::string cijfers;
    cijfers.reserve(tekst.size());
    for (const char c : tekst)
        if (c >= '0' && c <= '9')
            cijfers += c;
    return cijfers;
}

// The file read whole; empty when it is no text: control characters other than tab, line
// breaks and form feed, or bytes that are not UTF-8.
std::string TekstLezen(const std::string& pad)
{
    std::string bytes;
    if (FILE* bestand = std::fopen(pad.c_str(), "rb")) {
        std::fseek(bestand, 0, SEEK_END);
        bytes.resize(std::ftell(bestand));
        std::rewind(bestand);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), bestand));
        std::fclose(bestand);
    }
    bool fout = false;
    for (size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            fout |= (c < 0x20) & (c != '\t') & (c != '\n') & (c != '\r') & (c != '\f');
            ++i;
            continue;
        }
        const int lengte = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (lengte == 0 || i + lengte > bytes.size())
            return {};
        for (int j = 1; j < lengte; ++j)
            if ((static_cast<unsigned char>(bytes[i + j]) & 0xC0) != 0x80)
                return {};
        i += lengte;
    }
    return fout ? std::string() : bytes;
}

// The records of the text, split at commas outside quotes, each with its first
// MinimumVelden fields; "" inside quotes is one quote.
template <typename Verwerk>
void Splitsen(const std::string& tekst, Verwerk verwerk)
{
    std::vector<std::string> velden;
    std::string veld;
    size_t i = 0;
    const size_t lengte = tekst.size();
    while (i < lengte) {
        velden.clear();
        bool leeg = true;
        for (;;) {
            veld.clear();
            if (i < lengte && tekst[i] == '"') {
                for (++i; i < lengte; ++i) {
                    if (tekst[i] != '"')
                        veld += tekst[i];
                    else if (i + 1 < lengte && tekst[i + 1] == '"')
                        veld += tekst[++i];
                    else {
                        ++i;
                        break;
                    }
                }
            }
            const size_t begin = i;
            while (i < lengte && tekst[i] != ',' && tekst[i] != '\r' && tekst[i] != '\n')
                ++i;
            veld.append(tekst, begin, i - begin);
            leeg = leeg && Getrimd(veld).empty();
            if (velden.size() < MinimumVelden)
                velden.push_back(veld);
            if (i < lengte && tekst[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (i < lengte && tekst[i] == '\r')
            ++i;
        if (i < lengte && tekst[i] == '\n')
            ++i;
        if (!leeg)
            verwerk(velden);
    }
}

std::vector<VloerLid> VloerInlezen(const std::string& pad)
{
    std::vector<VloerLid> leden;
    bool kop = true;
    Splitsen(TekstLezen(pad), [&](const std::vector<std::string>& v) {
        if (kop || v.size() < MinimumVelden) {
            kop = false;
            return;
        }
        VloerLid lid;
        lid.nbf = VloerNbf(v[0]);
        lid.naam = v[3].empty() ? v[1] : v[3] + ' ' + v[1];
        lid.voorNaam = v[5];
        lid.mv = v[4];
        lid.adres = v[9];
        if (!v[10].empty())
            lid.adres += ' ' + v[10];
        lid.adres += v[11];
        lid.postCode = v[12];
        lid.plaats = v[13];
        lid.email = v[20];
        lid.telefoon = Cijfers(v[21]);
        lid.mobiel = Cijfers(v[23]);
        leden.push_back(std::move(lid));
    });
    return leden;
}

void Tekst(sqlite3_stmt* stmt, int plaats, const std::string& tekst)
{
    sqlite3_bind_text(stmt, plaats, tekst.data(), int(tekst.size()), SQLITE_STATIC);
}

void WaardenBinden(sqlite3_stmt* stmt, const VloerLid& lid)
{
    sqlite3_bind_int64(stmt, 1, lid.nbf);
    int plaats = 2;
    for (const std::string* tekst : {&lid.naam, &lid.voorNaam, &lid.mv, &lid.adres, &lid.postCode, &lid.plaats,
                                     &lid.email, &lid.telefoon, &lid.mobiel})
        Tekst(stmt, plaats++, *tekst);
    sqlite3_bind_int(stmt, 11, Omgeving::Vereniging);
}

// The floor of one run: the file read and split; per member the marking's two questions; the
// member numbers in use; per member the search by federation number and, when that finds none,
// by name, then the update of the member found or the insert under the lowest free number.
void VloerImporteren(SqliteVloer& vloer, const std::string& pad)
{
    const std::vector<VloerLid> leden = VloerInlezen(pad);
    std::vector<char> markeringen(leden.size() * 2);
    vloer.Uitvoeren("BEGIN");
    for (size_t i = 0; i < leden.size(); ++i) {
        if (leden[i].nbf == 0)
            continue;
        sqlite3_stmt* nbf = vloer.Opdracht("SELECT 1 FROM Spelers WHERE NBFNummer = ? LIMIT 1");
        sqlite3_bind_int64(nbf, 1, leden[i].nbf);
        markeringen[2 * i] = sqlite3_step(nbf) == SQLITE_ROW;
    }
    for (size_t i = 0; i < leden.size(); ++i) {
        sqlite3_stmt* naam = vloer.Opdracht("SELECT 1 FROM Spelers WHERE Naam = ? AND VoorNaam = ? AND NBFNummer <> ? "
                                            "AND SpelerNummer <> 0 LIMIT 1");
        Tekst(naam, 1, leden[i].naam);
        Tekst(naam, 2, leden[i].voorNaam);
        sqlite3_bind_int64(naam, 3, leden[i].nbf);
        markeringen[2 * i + 1] = sqlite3_step(naam) == SQLITE_ROW;
    }
    vloer.Uitvoeren("COMMIT");
    benchmark::DoNotOptimize(markeringen.data());

    vloer.Uitvoeren("BEGIN");
    std::vector<bool> bezet(100000, false);
    sqlite3_stmt* nummers = vloer.Opdracht("SELECT SpelerNummer FROM Spelers WHERE SpelerNummer BETWEEN 1 AND ?");
    sqlite3_bind_int(nummers, 1, 99999);
    while (sqlite3_step(nummers) == SQLITE_ROW)
        bezet[sqlite3_column_int(nummers, 0)] = true;
    int vrij = 1;
    for (const VloerLid& lid : leden) {
        if (lid.nbf == 0)
            continue;
        sqlite3_stmt* zoekNbf = vloer.Opdracht("SELECT rowid FROM Spelers WHERE NBFNummer = ? ORDER BY rowid LIMIT 1");
        sqlite3_bind_int64(zoekNbf, 1, lid.nbf);
        long long rij = 0;
        if (sqlite3_step(zoekNbf) == SQLITE_ROW) {
            rij = sqlite3_column_int64(zoekNbf, 0);
        } else {
            sqlite3_stmt* zoekNaam =
                vloer.Opdracht("SELECT rowid FROM Spelers WHERE Naam = ? AND VoorNaam = ? ORDER BY rowid LIMIT 1");
            Tekst(zoekNaam, 1, lid.naam);
            Tekst(zoekNaam, 2, lid.voorNaam);
            if (sqlite3_step(zoekNaam) == SQLITE_ROW)
                rij = sqlite3_column_int64(zoekNaam, 0);
        }
        if (rij) {
            sqlite3_stmt* bijwerken =
                vloer.Opdracht("UPDATE Spelers SET NBFNummer = ?, Naam = ?, VoorNaam = ?, MV = ?, Adres = ?, "
                               "PostCode = ?, Plaats = ?, Email = ?, Telefoon = ?, Mobiel = ?, Vereniging = ? "
                               "WHERE rowid = ?");
            WaardenBinden(bijwerken, lid);
            sqlite3_bind_int64(bijwerken, 12, rij);
            vloer.Stap(bijwerken);
        } else {
            while (vrij <= 99999 && bezet[vrij])
                ++vrij;
            if (vrij > 99999)
                throw std::runtime_error("Geen vrij spelernummer.");
            bezet[vrij] = true;
            sqlite3_stmt* toevoegen =
                vloer.Opdracht("INSERT INTO Spelers (NBFNummer, Naam, VoorNaam, MV, Adres, PostCode, Plaats, Email, "
                               "Telefoon, Mobiel, Vereniging, SpelerNummer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            WaardenBinden(toevoegen, lid);
            sqlite3_bind_int(toevoegen, 12, vrij);
            vloer.Stap(toevoegen);
        }
    }
    vloer.Uitvoeren("COMMIT");
}

// After a floor's runs: the floor stored what the program stores.
void VloerNagaan(benchmark::State& state, Omgeving& omgeving, int aantalLeden)
{
    const QList<QVariantList> vloerLeden = Omgeving::Leden();
    omgeving.LegeDatabase();
    omgeving.Importeren(aantalLeden);
    if (!omgeving.Klopt(aantalLeden) || Omgeving::Leden() != vloerLeden)
        state.SkipWithError("The floor stored other rows than the import");
}

void LedenImportToevoegen(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    const int aantal = int(state.range(0));
    omgeving.Bestand(aantal);
    for (auto _ : state) {
        state.PauseTiming();
        omgeving.LegeDatabase();
        state.ResumeTiming();
        omgeving.Importeren(aantal);
    }
    if (!omgeving.Klopt(aantal))
        state.SkipWithError("Spelers holds other rows than the import should store");
}

void LedenImportToevoegenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    const int aantal = int(state.range(0));
    const std::string pad = omgeving.Bestand(aantal).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        omgeving.LegeDatabase();
        auto vloer = std::make_unique<SqliteVloer>(omgeving.Database());
        state.ResumeTiming();
        VloerImporteren(*vloer, pad);
        state.PauseTiming();
        vloer.reset();
        state.ResumeTiming();
    }
    VloerNagaan(state, omgeving, aantal);
}

void LedenImportBijwerken(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    const int aantal = int(state.range(0));
    omgeving.LegeDatabase();
    omgeving.Importeren(aantal);
    for (auto _ : state)
        omgeving.Importeren(aantal);
    if (!omgeving.Klopt(aantal))
        state.SkipWithError("Spelers holds other rows than the import should store");
}

void LedenImportBijwerkenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    const int aantal = int(state.range(0));
    const std::string pad = omgeving.Bestand(aantal).toStdString();
    omgeving.LegeDatabase();
    omgeving.Importeren(aantal);
    {
        SqliteVloer vloer(omgeving.Database());
        for (auto _ : state)
            VloerImporteren(vloer, pad);
    }
    VloerNagaan(state, omgeving, aantal);
}

}  // namespace

BENCHMARK(LedenImportToevoegen)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LedenImportToevoegenVloer)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LedenImportBijwerken)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LedenImportBijwerkenVloer)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    Tijdzone::EenmaalLezen();
    QCoreApplication app(argc, argv);
    const int uitkomst = BenchmarksDraaien(argc, argv);
    DE1::Sluiten();
    gedeeld.reset();
    return uitkomst;
}
