// The result-file poller with thousands of files waiting in leaguedata: the time of one tick (it
// stores one file and moves it to the backup folder) and, as the counter LangsteTik, the longest
// tick of the run, which includes the ticks that list the folder. After each tick the file is put
// back outside the timing, so the folder keeps its size. Beside its floor: one file's work through
// the bare system calls and SQLite's C API (the incoming season read, the file renamed in its folder
// and read under its new name, its row looked up and stored in a transaction, the file moved to the backup folder),
// with the folder read as the poller reads it: 500 entries a tick until its end, then sorted.

#include "Hoofdprogramma.h"
#include "Vloer.h"

#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"
#include "lanes/PelkoInlezer.h"
#include "platform/Dialogen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QByteArray Nullen(int getal, int breedte)
{
    return QByteArray::number(getal).rightJustified(breedte, '0');
}

// Team t's game g of round r: four players with a score, handicap and opponent, four empty slots.
QByteArray Record(int ronde, int team, int game)
{
    QByteArray record = Nullen(4, 3) + Nullen(ronde, 3) + Nullen(team, 4) + Nullen(game, 2);
    for (int slot = 0; slot < 8; ++slot) {
        const int speler = slot < 4 ? team * 10 + slot : 0;
        record += Nullen(speler, 5) + Nullen(speler ? 150 + slot : 0, 3) + Nullen(speler ? 12 : 0, 2)
                  + Nullen(speler ? speler + 1 : 0, 5) + "    ";
    }
    return record + "\r\n";
}

// A program folder with a fresh database and aantal result files waiting in leaguedata.
class Omgeving {
public:
    explicit Omgeving(int aantal)
    {
        Dialogen::Installeer(&dialogen_);
        Mod1::ProgrammaMap = map_.path();
        Mod1::ScoringMap = map_.filePath("scoring");
        Mod1::HoogsteSeizoen = 2026;
        QDir(map_.path()).mkpath("Data");
        database = Mod1::DataPad("Vendrix.mdb");
        Aanmaken::HoofdDatabase(database);
        DE1::Connection1Openen(database);
        Mod1::InkomendSeizoenOpslaan(2012);
        QDir().mkpath(PelkoInlezer::BackupMap());
        for (int i = 0; i < aantal; ++i) {
            QFile bestand(Inkomend(QString("baan%1.plk").arg(i, 6, 10, QChar('0'))));
            if (!bestand.open(QIODevice::WriteOnly) || bestand.write(Record(1 + i / 1000, 1 + i % 250, 1 + i % 3)) < 0)
                throw std::runtime_error("Een uitslagbestand kan niet worden geschreven.");
        }
    }
    ~Omgeving()
    {
        DE1::Sluiten();
        Dialogen::Installeer(nullptr);
    }

    static QString Inkomend(const QString& naam) { return QDir(PelkoInlezer::InkomendeMap()).filePath(naam); }

    // The file the tick moved to the backup folder goes back to leaguedata.
    static void Terugzetten()
    {
        const QDir backup(PelkoInlezer::BackupMap());
        for (const QString& naam : backup.entryList(QDir::Files)) {
            if (!QFile::rename(backup.filePath(naam), Inkomend(naam)))
                throw std::runtime_error("Een uitslagbestand kan niet worden teruggezet.");
        }
    }

    bool Fouteloos() const { return dialogen_.berichten.isEmpty(); }

    QString database;

private:
    QTemporaryDir map_;
    GescripteDialogen dialogen_;
};

void PelkoInlezerTik(benchmark::State& state)
{
    Omgeving omgeving(static_cast<int>(state.range(0)));
    PelkoInlezer poller;
    double langste = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        poller.Tik();
        langste = std::max(langste, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        state.PauseTiming();
        Omgeving::Terugzetten();
        state.ResumeTiming();
    }
    if (!omgeving.Fouteloos())
        state.SkipWithError("De poller meldde een fout.");
    state.counters["LangsteTik_ms"] = langste;
}

// The folder's result files read as the poller reads them, through opendir and readdir: 500
// entries a pass, sorted once the folder has been read to its end.
class MapLezing {
public:
    explicit MapLezing(std::string map) : map_(std::move(map)) {}
    ~MapLezing()
    {
        if (dir_)
            ::closedir(dir_);
    }

    // False while the folder is being read; true with the sorted names once it has been.
    bool Stap(std::vector<std::string>& namen)
    {
        if (!dir_ && !(dir_ = ::opendir(map_.c_str())))
            throw std::runtime_error("De map kan niet worden gelezen.");
        for (int i = 0; i < PelkoInlezer::LijstStap; ++i) {
            const dirent* ingang = ::readdir(dir_);
            if (!ingang) {
                ::closedir(std::exchange(dir_, nullptr));
                std::sort(gelezen_.begin(), gelezen_.end());
                namen = std::exchange(gelezen_, {});
                return true;
            }
            const std::string naam = ingang->d_name;
            if (naam.size() > 4 && naam.compare(naam.size() - 4, 4, ".plk") == 0)
                gelezen_.push_back(naam);
        }
        return false;
    }

private:
    std::string map_;
    DIR* dir_ = nullptr;
    std::vector<std::string> gelezen_;
};

int Getal(const char* tekst, int breedte)
{
    int waarde = 0;
    for (int i = 0; i < breedte; ++i)
        waarde = waarde * 10 + (tekst[i] - '0');
    return waarde;
}

void PelkoInlezerTikVloer(benchmark::State& state)
{
    Omgeving omgeving(static_cast<int>(state.range(0)));
    DE1::Sluiten();
    SqliteVloer vloer(omgeving.database);
    const std::string map = QFile::encodeName(PelkoInlezer::InkomendeMap()).toStdString();
    const std::string backup = QFile::encodeName(PelkoInlezer::BackupMap()).toStdString();
    MapLezing lezing(map);
    std::vector<std::string> wachtrij;
    size_t volgende = 0;
    double langste = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (volgende == wachtrij.size()) {
            volgende = 0;
            // A tick that reads part of the folder handles no file, as the poller's.
            if (!lezing.Stap(wachtrij)) {
                wachtrij.clear();
                langste = std::max(langste, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
                continue;
            }
        }
        const std::string naam = wachtrij[volgende++];
        benchmark::DoNotOptimize(vloer.AllesLezen(vloer.Opdracht("SELECT * FROM Instellingen")));

        // Its kind looked at, taken in hand by its new name, then read under that name.
        struct stat status {};
        if (::lstat((map + "/" + naam).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            throw std::runtime_error("Een uitslagbestand is geen gewoon bestand.");
        const std::string inBehandeling = map + "/" + naam + ".inlezen";
        if (::rename((map + "/" + naam).c_str(), inBehandeling.c_str()) != 0)
            throw std::runtime_error("Een uitslagbestand kan niet worden hernoemd.");
        char record[164];
        const int fd = ::open(inBehandeling.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 || ::fstat(fd, &status) != 0 || ::read(fd, record, sizeof record) != sizeof record)
            throw std::runtime_error("Een uitslagbestand kan niet worden gelezen.");
        ::close(fd);

        vloer.Uitvoeren("BEGIN");
        sqlite3_stmt* zoeken = vloer.Opdracht("SELECT rowid FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND "
                                              "Speelronde = ? AND TeamNummer = ? AND Game = ?");
        const int sleutel[] = {Getal(record, 3), 2012, Getal(record + 3, 3), Getal(record + 6, 4), Getal(record + 10, 2)};
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_int(zoeken, i + 1, sleutel[i]);
        sqlite3_int64 rij = 0;
        if (sqlite3_step(zoeken) == SQLITE_ROW)
            rij = sqlite3_column_int64(zoeken, 0);
        else {
            sqlite3_stmt* toevoegen = vloer.Opdracht(
                "INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (?, ?, ?, ?, ?)");
            for (int i = 0; i < 5; ++i)
                sqlite3_bind_int(toevoegen, i + 1, sleutel[i]);
            vloer.Stap(toevoegen);
            rij = sqlite3_last_insert_rowid(vloer.Db());
        }
        // The filled slots and the team points in one statement, as the row is written back.
        std::string velden;
        std::vector<std::string> waarden;
        for (int slot = 0; slot < 8; ++slot) {
            const char* blok = record + 12 + 19 * slot;
            if (Getal(blok, 5) == 0)
                continue;
            const std::string n = std::to_string(slot + 1);
            velden += "SpelerNummer" + n + " = ?, SpelerGame" + n + " = ?, SpelerHcp" + n + " = ?, Tegenstander" + n + " = ?, ";
            for (const auto& [positie, breedte] : {std::pair{0, 5}, {5, 3}, {8, 2}, {10, 5}})
                waarden.push_back(std::to_string(Getal(blok + positie, breedte)));
        }
        sqlite3_stmt* bijwerken = vloer.Opdracht("UPDATE Uitslagen SET " + velden
                                                 + "TeamGamePunten = 0, TeamSeriePunten = 0, TeamTotaalPunten = 0 "
                                                   "WHERE rowid = ?");
        for (size_t i = 0; i < waarden.size(); ++i) {
            if (i % 4 == 1)
                sqlite3_bind_text(bijwerken, int(i + 1), waarden[i].c_str(), -1, SQLITE_STATIC);
            else
                sqlite3_bind_int(bijwerken, int(i + 1), std::stoi(waarden[i]));
        }
        sqlite3_bind_int64(bijwerken, int(waarden.size() + 1), rij);
        vloer.Stap(bijwerken);
        vloer.Uitvoeren("COMMIT");

        const std::string doel = backup + "/" + naam;
        ::unlink(doel.c_str());
        if (::rename(inBehandeling.c_str(), doel.c_str()) != 0)
            throw std::runtime_error("Een uitslagbestand kan niet naar de backup.");
        langste = std::max(langste, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        state.PauseTiming();
        ::rename(doel.c_str(), (map + "/" + naam).c_str());
        state.ResumeTiming();
    }
    state.counters["LangsteTik_ms"] = langste;
}

}  // namespace

BENCHMARK(PelkoInlezerTik)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PelkoInlezerTikVloer)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchmarksDraaien(argc, argv);
}
