// The child of tools/doodtest.sh: runs one of the program's save paths over and over on a small
// made-up centre, so that the script can kill it with SIGKILL at any moment, and checks
// afterwards that the database is sound and that every save is wholly there or wholly absent.
//
//   torl-doodtest maak <map>                 the centre: referentie.mdb (every match saved),
//                                             gewijzigd.mdb (the same, each match of the later
//                                             rounds with one score changed by the match save),
//                                             werk.mdb (rounds 1-2 saved), Setup.mdb
//   torl-doodtest werk <map> <soort>          saves until killed; prints "bezig" once it saves; with
//                                             DOODTEST_MELDINGEN=<pipe> it reports there "bezig"
//                                             and then its writes to the database (see below)
//   torl-doodtest eenmaal <map> <soort>       one save, for the full-disk and read-only runs;
//                                             exit 0 stored, 5 refused with a message; with
//                                             DOODTEST_GRENS=<KiB> the files of the save cannot
//                                             grow past that (set after the preparation)
//   torl-doodtest controleer <map> <soort>    exit 0 sound, 3 corrupt database, 4 half a save
//
// Kinds (soort): wedstrijd (the match save of a loaded match), schema (lane schedule save), leden
// (member import), compacteren (start-up compaction), bestanden (the lane schedule page and the
// Qubica league files, written in the Data folder), team (the team screen's save), qubica (the
// Qubica result import). A new save path adds a kind to Soorten below.

#include "centrum/CentrumDatabase.h"
#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/Compacteren.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "admin/LedenImport.h"
#include "admin/frmTeams.h"
#include "lanes/QubicaUitslagenOpslag.h"
#include "platform/Grid.h"
#include "platform/Dialogen.h"
#include "platform/GridModel.h"
#include "results/Berekening.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "results/WedstrijdLaden.h"
#include "schedule/Baanschema.h"
#include "schedule/BaanschemaPagina.h"
#include "lanes/QubicaLeagueBestanden.h"
#include "data/Recordset.h"
#include "platform/TekstBestand.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int OpgeslagenRondes = 2;  // the rounds werk.mdb starts with; later rounds are the saves
const CentrumDatabase::Omvang Omvang{2020, 1, 2, 4, 5, 29};

QDir map;
GescripteDialogen dialogen;

QString Pad(const QString& naam)
{
    return map.filePath(naam);
}

// The full disk of the eenmaal runs: from here on no file of the child grows past the limit
// the script gives (its preparation, such as making the match list, stays outside it).
void GrensZetten()
{
    bool getal = false;
    const rlim_t kib = qEnvironmentVariable("DOODTEST_GRENS").toULongLong(&getal);
    if (!getal)
        return;
    rlimit grens{};
    getrlimit(RLIMIT_FSIZE, &grens);
    grens.rlim_cur = kib * 1024;
    setrlimit(RLIMIT_FSIZE, &grens);
}

// --- the reports the script aims its kills by ---------------------------------------------
//
// With DOODTEST_MELDINGEN naming a pipe, the child reports there "bezig" when it starts saving,
// then of each write transaction "B" when it begins to change the database file (it creates its
// rollback journal), "C" when its commit begins (the journal's first flush to disk; from then on
// the database file itself is written) and "E" when it ended, committed or rolled back (the
// journal is deleted). Between B and E a kill leaves a journal for the next open. Each report
// carries the moment it was made, in microseconds since 1970, and is one write(2), so that after
// a kill the pipe holds exactly what the child reached. The program's code is
// untouched: the child puts a file layer of its own in front of SQLite's, for every connection
// it opens from then on, the program's own included.

int meldingen = -1;   // the pipe, or -1
bool melden = false;  // from "bezig" on; the preparation's own writes are left out
bool commitGemeld = false;
sqlite3_vfs* gewoneLaag = nullptr;
sqlite3_vfs meldendeLaag;
const sqlite3_io_methods* gewoneJournaalMethoden = nullptr;
sqlite3_io_methods journaalMethoden;

void Schrijven(const char* melding)
{
    if (meldingen < 0)
        return;
    timespec nu{};
    clock_gettime(CLOCK_REALTIME, &nu);
    char regel[64];
    const int lengte = std::snprintf(regel, sizeof regel, "%s %lld\n", melding,
                                     static_cast<long long>(nu.tv_sec) * 1000000 + nu.tv_nsec / 1000);
    if (write(meldingen, regel, lengte) < 0)
        std::perror("DOODTEST_MELDINGEN");
}

int JournaalFlushen(sqlite3_file* journaal, int vlaggen)
{
    if (melden && !commitGemeld) {
        commitGemeld = true;
        Schrijven("C");
    }
    return gewoneJournaalMethoden->xSync(journaal, vlaggen);
}

// A journal opened to be written; SQLite also opens one without creating it, to see whether it
// must be rolled back. Its flushes go through JournaalFlushen.
int BestandOpenen(sqlite3_vfs*, sqlite3_filename naam, sqlite3_file* bestand, int vlaggen, int* uitVlaggen)
{
    const int uitkomst = gewoneLaag->xOpen(gewoneLaag, naam, bestand, vlaggen, uitVlaggen);
    constexpr int NieuwJournaal = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_CREATE;
    if (!melden || uitkomst != SQLITE_OK || (vlaggen & NieuwJournaal) != NieuwJournaal)
        return uitkomst;
    if (!gewoneJournaalMethoden) {
        gewoneJournaalMethoden = bestand->pMethods;
        journaalMethoden = *bestand->pMethods;
        journaalMethoden.xSync = JournaalFlushen;
    }
    if (bestand->pMethods == gewoneJournaalMethoden)
        bestand->pMethods = &journaalMethoden;
    commitGemeld = false;
    Schrijven("B");
    return uitkomst;
}

int BestandVerwijderen(sqlite3_vfs*, const char* naam, int synchroon)
{
    const int uitkomst = gewoneLaag->xDelete(gewoneLaag, naam, synchroon);
    if (melden && QByteArrayView(naam).endsWith("-journal"))
        Schrijven("E");
    return uitkomst;
}

void MeldingenOpenen()
{
    const QByteArray pad = qgetenv("DOODTEST_MELDINGEN");
    if (pad.isEmpty())
        return;
    meldingen = open(pad.constData(), O_WRONLY | O_CLOEXEC);
    if (meldingen < 0)
        std::perror(pad.constData());
    gewoneLaag = sqlite3_vfs_find(nullptr);
    meldendeLaag = *gewoneLaag;
    meldendeLaag.zName = "doodtest";
    meldendeLaag.xOpen = BestandOpenen;
    meldendeLaag.xDelete = BestandVerwijderen;
    sqlite3_vfs_register(&meldendeLaag, 1);
}

void Melden(const char* tekst)
{
    std::printf("%s\n", tekst);
    std::fflush(stdout);
    Schrijven(tekst);
    melden = true;
}

struct Controle {
    bool corrupt = false;
    int heel = 0;
    int afwezig = 0;
    int half = 0;
    int hersteld = 0;  // stopped writes of the Qubica files finished or cleared by the recovery
    QString uitleg;
};

Controle Corrupt()
{
    Controle c;
    c.corrupt = true;
    return c;
}

QStringList Rijen(const QString& sql, const QVariantList& parameters = {})
{
    Verbinding::Opdracht opdracht(DE1::Hoofd(), sql, parameters);
    QSqlQuery& q = opdracht.Query();
    QStringList rijen;
    while (q.next()) {
        QStringList velden;
        for (int i = 0; i < q.record().count(); ++i)
            velden << q.value(i).toString();
        rijen << velden.join('|');
    }
    return rijen;
}

bool Gaaf()
{
    return Rijen("PRAGMA integrity_check") == QStringList{"ok"};
}

// Every part of a save is compared with what the reference holds: all equal is a whole save,
// all absent none, anything else half a save.
void Tellen(Controle& controle, const QList<QPair<QStringList, QStringList>>& delen, const QString& wat)
{
    bool gelijk = true, leeg = true;
    for (const auto& [werk, referentie] : delen) {
        gelijk = gelijk && werk == referentie;
        leeg = leeg && werk.isEmpty();
    }
    if (gelijk)
        ++controle.heel;
    else if (leeg)
        ++controle.afwezig;
    else {
        ++controle.half;
        controle.uitleg += wat + "\n";
    }
}

// --- wedstrijd: the match save of the results form -------------------------------------------
//
// The match is loaded on the grids as the results form loads it, typed or corrected, calculated
// and saved. A match of the later rounds that is not stored is loaded from the rosters and the
// reference's scores are typed in: the save inserts its rows. Once all are stored, each is loaded
// from its rows and one score is changed, and then loaded again and changed back: the save
// updates the loaded games' rows. A match is whole as referentie.mdb holds it or, with its score
// changed, as gewijzigd.mdb holds it. The change of one match leaves the others' parts as they
// were (later rounds are never recomputed, and no player bowls in two matches of a round), so
// gewijzigd.mdb changes them one by one from the last round back, and the saves here keep at most
// one match changed: a changed one is changed back before any other is.

QList<CentrumDatabase::Wedstrijd> Wedstrijden()
{
    // The centre is made again in a file of its own: the same seed gives the same matches.
    // In the temporary folder: the read-only run cannot write in the map.
    const QString lijst = QDir::temp().filePath(QString("torl-doodtest-lijst%1.mdb").arg(getpid()));
    QFile::remove(lijst);
    QFile::copy(Pad("leeg.mdb"), lijst);
    QFile(lijst).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    DE1::Connection1Openen(lijst);
    Verbinding::Uitvoeren(DE1::Hoofd(), "PRAGMA synchronous = OFF");
    QList<CentrumDatabase::Wedstrijd> wedstrijden = CentrumDatabase::Maken(Omvang);
    Verbinding::Sluiten(DE1::Connection1);
    QFile::remove(lijst);
    DE1::Connection1Openen(Pad("werk.mdb"));
    Verbinding::Uitvoeren(DE1::Hoofd(), "ATTACH DATABASE ? AS ref", {Pad("referentie.mdb")});
    Verbinding::Uitvoeren(DE1::Hoofd(), "ATTACH DATABASE ? AS gew", {Pad("gewijzigd.mdb")});
    wedstrijden.removeIf([](const CentrumDatabase::Wedstrijd& w) { return w.ronde <= OpgeslagenRondes; });
    return wedstrijden;
}

// The parts of the match's save as stored and as the reference schema holds them.
QList<QPair<QStringList, QStringList>> WedstrijdDelen(const CentrumDatabase::Wedstrijd& w, const QString& referentie)
{
    QList<QPair<QStringList, QStringList>> delen;
    const QString waar = "LeagueNummer = ? AND Seizoen = ? AND Speelronde = ?";
    auto deel = [&](const QString& sql, const QVariantList& parameters) {
        delen.append({Rijen(sql.arg(""), parameters), Rijen(sql.arg(referentie), parameters)});
    };
    for (const int team : {w.teamLinks, w.teamRechts}) {
        const QVariantList p{w.league, w.seizoen, w.ronde, team};
        deel("SELECT * FROM %1Uitslagen WHERE " + waar + " AND TeamNummer = ? ORDER BY Game", p);
        deel("SELECT * FROM %1TeamTotalen WHERE " + waar + " AND TeamNummer = ?", p);
    }
    QStringList spelers;
    for (int i = 1; i <= 8; ++i)
        spelers << QString("SELECT SpelerNummer%1 FROM ref.Uitslagen WHERE %2 AND TeamNummer IN (?, ?)").arg(i).arg(waar);
    QVariantList p{w.league, w.seizoen, w.ronde};
    for (int i = 0; i < 8; ++i)
        p << w.league << w.seizoen << w.ronde << w.teamLinks << w.teamRechts;
    deel("SELECT * FROM %1SpelerTotalen WHERE " + waar + " AND SpelerNummer IN (" + spelers.join(" UNION ")
             + ") ORDER BY SpelerNummer",
         p);
    return delen;
}

enum class Stand { Afwezig, Opgeslagen, Gewijzigd, Half };

Stand WedstrijdStand(const CentrumDatabase::Wedstrijd& w, Controle& controle, const QString& wat = QString())
{
    Controle gewijzigd;
    Tellen(gewijzigd, WedstrijdDelen(w, "gew."), wat);
    if (gewijzigd.heel) {
        ++controle.heel;
        return Stand::Gewijzigd;
    }
    const Controle voor = controle;
    Tellen(controle, WedstrijdDelen(w, "ref."), wat);
    return controle.heel > voor.heel ? Stand::Opgeslagen : controle.afwezig > voor.afwezig ? Stand::Afwezig : Stand::Half;
}

Stand WedstrijdStand(const CentrumDatabase::Wedstrijd& w)
{
    Controle c;
    return WedstrijdStand(w, c);
}

// The results form's grids with the match loaded on them.
struct Wedstrijdscherm {
    GridModel modelLinks, modelRechts;
    UitslagenGrid links{modelLinks}, rechts{modelRechts};

    explicit Wedstrijdscherm(const CentrumDatabase::Wedstrijd& w)
    {
        CentrumDatabase::WerkLeagueKiezen(w);
        WedstrijdLaden laden(links, rechts);
        if (!laden.Laden(w.speelrondeRegel, w.wedstrijdRegel))
            throw std::runtime_error("wedstrijd niet geladen");
    }

    bool BerekenenEnOpslaan(const CentrumDatabase::Wedstrijd& w)
    {
        return Berekening::Berekenen(links, rechts, CentrumDatabase::BerekeningVan(w)).voltooid
            && UitslagOpslag::WedstrijdOpslaan(links, rechts, CentrumDatabase::OpslagVan(w));
    }
};

// A match without stored results, loaded from the rosters and typed in.
bool WedstrijdInvoeren(const CentrumDatabase::Wedstrijd& w)
{
    Wedstrijdscherm scherm(w);
    if (!CentrumDatabase::Typen(w, scherm.links, scherm.rechts))
        throw std::runtime_error("de roosters passen niet bij de wedstrijd");
    return scherm.BerekenenEnOpslaan(w);
}

// A stored match loaded from its rows, its first score from 1 to 300 changed to its neighbour (1
// and 2, 3 and 4, ..., 299 and 300 change places), calculated and saved: a second time, it is
// as before.
bool WedstrijdWisselen(const CentrumDatabase::Wedstrijd& w)
{
    Wedstrijdscherm scherm(w);
    for (UitslagenGrid* grid : {&scherm.links, &scherm.rechts}) {
        for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid->LaatsteSpelerRij(); ++rij) {
            for (int game = 1; game <= grid->AantalGames(); ++game) {
                const int kolom = UitslagenGrid::ScratchKolom(game);
                bool getal = false;
                const int score = grid->Tekst(rij, kolom).toInt(&getal);
                if (!getal || score < 1 || score > 300)
                    continue;
                grid->SetTekst(rij, kolom, QString::number(score % 2 == 1 ? score + 1 : score - 1));
                return scherm.BerekenenEnOpslaan(w);
            }
        }
    }
    throw std::runtime_error("geen score om te wijzigen");
}

// The save the match's stand calls for: an absent match typed in, a stored one changed, a
// changed one changed back.
bool WedstrijdOpslaan(const CentrumDatabase::Wedstrijd& w)
{
    return WedstrijdStand(w) == Stand::Afwezig ? WedstrijdInvoeren(w) : WedstrijdWisselen(w);
}

void WedstrijdWerk()
{
    const auto wedstrijden = Wedstrijden();
    Melden("bezig");
    for (;;) {
        // A match left changed by the last run goes back first, so that no other match is
        // changed while it is.
        for (const auto& w : wedstrijden) {
            const Stand stand = WedstrijdStand(w);
            if ((stand == Stand::Afwezig || stand == Stand::Gewijzigd) && !WedstrijdOpslaan(w))
                throw std::runtime_error("wedstrijd niet opgeslagen");
        }
        // All stored: each is changed and changed back.
        for (const auto& w : wedstrijden)
            for (int keer = 0; keer < 2; ++keer)
                if (!WedstrijdWisselen(w))
                    throw std::runtime_error("wedstrijd niet opgeslagen");
        // The later rounds go again, in one step, and the saves start over.
        Transactie t(DE1::Hoofd());
        for (const QString tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"})
            Verbinding::Uitvoeren(DE1::Hoofd(), QString("DELETE FROM %1 WHERE Speelronde > ?").arg(tabel),
                                  {OpgeslagenRondes});
        t.Bevestigen();
    }
}

bool WedstrijdEenmaal()
{
    const auto wedstrijden = Wedstrijden();
    GrensZetten();
    return WedstrijdOpslaan(wedstrijden.first());
}

Controle WedstrijdControle()
{
    Controle c;
    const auto wedstrijden = Wedstrijden();
    if (!Gaaf())
        return Corrupt();
    for (const auto& w : wedstrijden)
        WedstrijdStand(w, c, QString("wedstrijd ronde %1 team %2").arg(w.ronde).arg(w.teamLinks));
    return c;
}

// gewijzigd.mdb: the reference with every match of the later rounds changed once, from the last
// round back.
void GewijzigdMaken(const QList<CentrumDatabase::Wedstrijd>& wedstrijden)
{
    QFile::remove(Pad("gewijzigd.mdb"));
    QFile::copy(Pad("referentie.mdb"), Pad("gewijzigd.mdb"));
    QFile(Pad("gewijzigd.mdb")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    DE1::Connection1Openen(Pad("gewijzigd.mdb"));
    for (auto w = wedstrijden.crbegin(); w != wedstrijden.crend(); ++w) {
        if (w->ronde > OpgeslagenRondes && !WedstrijdWisselen(*w))
            throw std::runtime_error("wedstrijd niet gewijzigd: " + dialogen.Teksten().join(" ").toStdString());
    }
    Verbinding::Sluiten(DE1::Connection1);
}

// --- schema: the save of the lane schedule screen -------------------------------------------

// Two schedules of league 99 the saves alternate between: 20 rounds, or 25 with other lanes.
constexpr int SchemaLeague = 99;
int SchemaTeam(int variant, int ronde, int baan)
{
    return 1 + (ronde * (variant + 1) + baan) % 40;
}
int SchemaRondes(int variant)
{
    return variant == 0 ? 20 : 25;
}

void SchemaOpenen()
{
    DE1::Connection1Openen(Pad("werk.mdb"));
    Mod1::WerkLeagueNummer = SchemaLeague;
    Mod1::WerkSeizoen = Omvang.eersteSeizoen;
}

QStringList SchemaRijen()
{
    return Rijen("SELECT Speelronde, B1, B14 FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ? "
                 "ORDER BY Speelronde",
                 {SchemaLeague, Omvang.eersteSeizoen});
}

QStringList SchemaVerwacht(int variant)
{
    QStringList rijen;
    for (int r = 1; r <= SchemaRondes(variant); ++r)
        rijen << QString("%1|%2|%3").arg(r).arg(SchemaTeam(variant, r, 1)).arg(SchemaTeam(variant, r, 14));
    return rijen;
}

void SchemaOpslaan(int variant)
{
    const int rondes = SchemaRondes(variant);
    GridModel grid(rondes + 1, Baanschema::EersteBaanKolom + Mod1::AantalBanen);
    for (int r = 1; r <= rondes; ++r) {
        grid.SetTextMatrix(r, Baanschema::RondeKolom, QString::number(r));
        grid.SetTextMatrix(r, Baanschema::DatumKolom, QDate(2020, 9, 1).addDays(7 * r).toString("dd-MM-yyyy"));
        grid.SetTextMatrix(r, Baanschema::TijdKolom, "19:30");
        for (int baan = 1; baan <= Mod1::AantalBanen; ++baan)
            grid.SetTextMatrix(r, Baanschema::EersteBaanKolom + baan - 1,
                               QString("%1 Team").arg(SchemaTeam(variant, r, baan), 4, 10, QChar('0')));
    }
    Baanschema::Opslaan(grid, Mod1::AantalBanen);
}

void SchemaWerk()
{
    SchemaOpenen();
    Melden("bezig");
    for (int variant = SchemaRijen() == SchemaVerwacht(0) ? 1 : 0;; variant = 1 - variant)
        SchemaOpslaan(variant);
}

Controle SchemaControle()
{
    SchemaOpenen();
    if (!Gaaf())
        return Corrupt();
    Controle c;
    const QStringList rijen = SchemaRijen();
    if (rijen.isEmpty())
        ++c.afwezig;
    else if (rijen == SchemaVerwacht(0) || rijen == SchemaVerwacht(1))
        ++c.heel;
    else {
        ++c.half;
        c.uitleg = "baanschema half opgeslagen";
    }
    return c;
}

// --- leden: the member import ---------------------------------------------------------------

// Batch k imports 150 new members with federation numbers 1500000000 + 1000 k + i.
constexpr int LedenPerPartij = 150;
QList<NbfLid> Partij(int k)
{
    QList<NbfLid> leden;
    for (int i = 0; i < LedenPerPartij; ++i) {
        NbfLid lid;
        lid.nbfNummer = QString::number(1500000000 + 1000 * k + i);
        lid.naam = QString("Partij%1").arg(k);
        lid.voorNaam = QString("Lid%1").arg(i);
        lid.mv = i % 2 ? "V" : "M";
        leden << lid;
    }
    return leden;
}

std::map<int, int> PartijTellingen()
{
    std::map<int, int> tellingen;
    for (const QString& rij : Rijen("SELECT (NBFNummer - 1500000000) / 1000, COUNT(*) FROM Spelers WHERE NBFNummer >= 1500000000 "
                                    "GROUP BY 1"))
        tellingen[rij.section('|', 0, 0).toInt()] = rij.section('|', 1, 1).toInt();
    return tellingen;
}

int VolgendePartij()
{
    const auto tellingen = PartijTellingen();
    return tellingen.empty() ? 1 : tellingen.rbegin()->first + 1;
}

void LedenWerk()
{
    DE1::Connection1Openen(Pad("werk.mdb"));
    Melden("bezig");
    for (int k = VolgendePartij();; ++k)
        LedenImport::Opslaan(Partij(k), 1);
}

Controle LedenControle()
{
    DE1::Connection1Openen(Pad("werk.mdb"));
    if (!Gaaf())
        return Corrupt();
    Controle c;
    const auto tellingen = PartijTellingen();
    const int laatste = tellingen.empty() ? 0 : tellingen.rbegin()->first;
    for (int k = 1; k <= laatste; ++k) {
        const auto gevonden = tellingen.find(k);
        const int aantal = gevonden == tellingen.end() ? 0 : gevonden->second;
        if (aantal == LedenPerPartij)
            ++c.heel;
        else {
            // A batch before the last one that is missing is a save lost after it was made.
            ++c.half;
            c.uitleg += QString("ledenpartij %1: %2 van %3\n").arg(k).arg(aantal).arg(LedenPerPartij);
        }
    }
    return c;
}

// --- compacteren: the compaction at start-up -------------------------------------------------

// compact.mdb is a copy of the reference; compaction must leave every row as it was.
const QStringList CompactTabellen{"Spelers", "Teams", "Leagues", "BaanSchemas", "Uitslagen", "SpelerTotalen",
                                  "TeamTotalen"};

QStringList Inhoud(const QString& schema)
{
    QStringList tellingen;
    for (const QString& tabel : CompactTabellen)
        tellingen << Rijen(QString("SELECT COUNT(*), TOTAL(rowid) FROM %1%2").arg(schema, tabel));
    return tellingen;
}

void CompacterenWerk()
{
    Melden("bezig");
    for (;;)
        Compacteren::Database(Pad("compact.mdb"));
}

Controle CompacterenControle()
{
    DE1::Connection1Openen(Pad("compact.mdb"));
    if (!Gaaf())
        return Corrupt();
    Verbinding::Uitvoeren(DE1::Hoofd(), "ATTACH DATABASE ? AS ref", {Pad("referentie.mdb")});
    Controle c;
    Tellen(c, {{Inhoud(""), Inhoud("ref.")}}, "compacteren veranderde de inhoud");
    if (c.afwezig) {  // an empty database is no compaction either
        c.afwezig = 0;
        ++c.half;
    }
    return c;
}

// --- bestanden: the written files -----------------------------------------------------------

// Writes alternate between two versions: the page of rounds 1-2 or of every round, the Qubica
// files of round 1 or round 2 of league 1. Each file must be one version wholly.
void BestandenOpenen()
{
    DE1::Connection1Openen(Pad("werk.mdb"));
    QDir().mkpath(Mod1::DataPad());
    Mod1::WerkLeagueNummer = 1;
    Mod1::WerkSeizoen = Omvang.eersteSeizoen;
    Mod1::WerkLeagueNaam = Rijen("SELECT LeagueNaam FROM Leagues WHERE LeagueNummer = 1").value(0);
}

QString Pagina(int versie)
{
    return BaanschemaPagina::Tekst(*BaanschemaPagina::Selecteren(1, versie == 0 ? std::optional<int>(2) : std::nullopt));
}

// The teams on lanes 1 to 4 in the round.
QList<std::optional<int>> Banen(int ronde)
{
    QList<std::optional<int>> banen;
    const QString rij = Rijen("SELECT B1, B2, B3, B4 FROM BaanSchemas WHERE LeagueNummer = 1 AND Speelronde = ?", {ronde}).value(0);
    for (const QString& team : rij.split('|'))
        banen << team.toInt();
    return banen;
}

QByteArray QubicaBestanden(int versie)
{
    const int ronde = versie + 1;
    const auto bestanden = QubicaLeagueBestanden::Opbouwen(ronde, Banen(ronde));
    return bestanden->lineUp + '\0' + bestanden->leden + '\0' + bestanden->conversie;
}

QByteArray Lezen(const QString& naam)
{
    QFile bestand(Mod1::DataPad(naam));
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

QString PaginaNaam()
{
    return BaanschemaPagina::BestandsNaam(1);
}

QByteArray QubicaOpSchijf()
{
    return Lezen(QubicaLeagueBestanden::LineUpNaam(1)) + '\0' + Lezen(QubicaLeagueBestanden::LedenNaam(1)) + '\0'
         + Lezen(QubicaLeagueBestanden::ConversieNaam(1));
}

// Writes version versie of both; the reason of a refusal, empty when both were written.
QString BestandenSchrijven(int versie)
{
    const QString pagina = TekstBestand::Schrijven(Mod1::DataPad(PaginaNaam()), Pagina(versie));
    if (!pagina.isEmpty())
        return pagina;
    const int ronde = versie + 1;
    return QubicaLeagueBestanden::Schrijven(Mod1::DataPad(), 1, ronde, *QubicaLeagueBestanden::Opbouwen(ronde, Banen(ronde)));
}

int VolgendeVersie()
{
    return TekstBestand::VanWindows1252(Lezen(PaginaNaam())) == Pagina(0) ? 1 : 0;
}

void BestandenWerk()
{
    BestandenOpenen();
    Melden("bezig");
    for (int versie = VolgendeVersie();; versie = 1 - versie)
        if (const QString fout = BestandenSchrijven(versie); !fout.isEmpty())
            throw std::runtime_error(fout.toStdString());
}

bool BestandenEenmaal()
{
    BestandenOpenen();
    GrensZetten();
    const QString fout = BestandenSchrijven(VolgendeVersie());
    if (!fout.isEmpty())
        std::printf("melding: %s\n", qPrintable(fout));
    return fout.isEmpty();
}

Controle BestandenControle()
{
    BestandenOpenen();
    Controle c;
    // As the next start does: a stopped write of the Qubica files is finished or cleared, and
    // nothing of it stays behind.
    const QStringList patronen{"*.nieuw", "*.JNL"};
    c.hersteld = QDir(Mod1::DataPad()).entryList(patronen, QDir::Files).isEmpty() ? 0 : 1;
    if (const QString fout = QubicaLeagueBestanden::Herstellen(Mod1::DataPad()); !fout.isEmpty()) {
        ++c.half;
        c.uitleg += "Qubica-bestanden niet hersteld: " + fout + "\n";
    }
    const QStringList resten = QDir(Mod1::DataPad()).entryList(patronen, QDir::Files);
    if (!resten.isEmpty()) {
        ++c.half;
        c.uitleg += "achtergebleven na herstel: " + resten.join(", ") + "\n";
    }
    const QString pagina = TekstBestand::VanWindows1252(Lezen(PaginaNaam()));
    const QByteArray qubica = QubicaOpSchijf();
    const QByteArray leeg("\0\0", 2);
    for (const auto& [heel, afwezig, wat] : {std::tuple{pagina == Pagina(0) || pagina == Pagina(1), pagina.isEmpty(),
                                                        "baanschemapagina"},
                                             std::tuple{qubica == QubicaBestanden(0) || qubica == QubicaBestanden(1),
                                                        qubica == leeg, "Qubica-bestanden"}}) {
        if (heel)
            ++c.heel;
        else if (afwezig)
            ++c.afwezig;
        else {
            ++c.half;
            c.uitleg += QString(wat) + " half geschreven\n";
        }
    }
    return c;
}

// --- team: the save of the team screen ------------------------------------------------------

// Each save turns one team of league 1 into its other version: the reference, or the name
// "Gewisseld <n>" with its first two members swapped. Every team must be one of the two, once.
const QString TeamVelden = "TeamNummer, TeamNaam, SpelerNummer1, SpelerNummer2, SpelerNummer3, SpelerNummer4, "
                           "SpelerNummer5, SpelerNummer6, SpelerNummer7, SpelerNummer8";

void TeamOpenen()
{
    DE1::Connection1Openen(Pad("team.mdb"));
    Verbinding::Uitvoeren(DE1::Hoofd(), "ATTACH DATABASE ? AS ref", {Pad("referentie.mdb")});
    Mod1::WerkLeagueNummer = 1;
    Mod1::WerkSeizoen = Omvang.eersteSeizoen;
}

QStringList TeamRijen(const QString& schema, int team)
{
    return Rijen(QString("SELECT %1 FROM %2Teams WHERE LeagueNummer = 1 AND Seizoen = ? AND TeamNummer = ?")
                     .arg(TeamVelden, schema),
                 {Omvang.eersteSeizoen, team});
}

QList<int> TeamNummers()
{
    QList<int> nummers;
    for (const QString& rij : Rijen("SELECT TeamNummer FROM ref.Teams WHERE LeagueNummer = 1 AND Seizoen = ? "
                                    "ORDER BY TeamNummer",
                                    {Omvang.eersteSeizoen}))
        nummers << rij.toInt();
    return nummers;
}

QString Gewisseld(int team)
{
    return QString("Gewisseld %1").arg(team);
}

QString TeamGewisseld(const QString& referentie, int team)
{
    QStringList velden = referentie.split('|');
    velden[1] = Gewisseld(team);
    std::swap(velden[2], velden[3]);
    return velden.join('|');
}

// The team as the screen shows it, turned into its other version and saved with the screen's
// own save; false when the screen refused it.
bool TeamOpslaan(frmTeams& scherm, int team)
{
    scherm.txtTeamNummer->setText(QString::number(team));
    scherm.SchermBijwerken();
    const bool wasGewisseld = scherm.txtTeamNaam->text() == Gewisseld(team);
    scherm.txtTeamNaam->setText(wasGewisseld ? TeamRijen("ref.", team).value(0).section('|', 1, 1) : Gewisseld(team));
    scherm.Grid1->SetRow(1);
    scherm.cmdOmlaag_Click();
    scherm.cmdOpslaan_Click();
    return dialogen.Teksten().isEmpty() && !scherm.DataGewijzigd();
}

void TeamWerk()
{
    TeamOpenen();
    const QList<int> teams = TeamNummers();
    frmTeams scherm;
    Melden("bezig");
    for (;;) {
        for (const int team : teams)
            if (!TeamOpslaan(scherm, team))
                throw std::runtime_error("team niet opgeslagen");
    }
}

bool TeamEenmaal()
{
    TeamOpenen();
    frmTeams scherm;
    GrensZetten();
    return TeamOpslaan(scherm, TeamNummers().first());
}

Controle TeamControle()
{
    TeamOpenen();
    if (!Gaaf())
        return Corrupt();
    Controle c;
    for (const int team : TeamNummers()) {
        const QStringList werk = TeamRijen("", team);
        const QString referentie = TeamRijen("ref.", team).value(0);
        if (werk == QStringList{referentie} || werk == QStringList{TeamGewisseld(referentie, team)})
            ++c.heel;
        else {
            ++c.half;  // a save that deletes the team and writes it anew never loses it
            c.uitleg += QString("team %1: %2\n").arg(team).arg(werk.join(" / "));
        }
    }
    return c;
}

// --- qubica: the Qubica result import ---------------------------------------------------------

// The later rounds of league 1 imported as the lanes' result files give them: the reference's
// raw rows. A round is wholly there or wholly absent.
constexpr int QubicaSpelers = 4;

void QubicaOpenen()
{
    DE1::Connection1Openen(Pad("qubica.mdb"));
    Verbinding::Uitvoeren(DE1::Hoofd(), "ATTACH DATABASE ? AS ref", {Pad("referentie.mdb")});
}

QString SlotVelden()
{
    QStringList velden;
    for (int i = 1; i <= QubicaSpelers; ++i)
        velden << QString("SpelerNummer%1, SpelerHcp%1, Tegenstander%1, IFNULL(SpelerGame%1, '')").arg(i);
    return velden.join(", ");
}

QStringList QubicaRijen(const QString& schema, int ronde)
{
    return Rijen(QString("SELECT TeamNummer, Game, %1 FROM %2Uitslagen WHERE LeagueNummer = 1 AND Seizoen = ? "
                         "AND Speelronde = ? ORDER BY TeamNummer, Game")
                     .arg(SlotVelden(), schema),
                 {Omvang.eersteSeizoen, ronde});
}

QList<int> QubicaRondes()
{
    QList<int> rondes;
    for (const QString& rij : Rijen("SELECT DISTINCT Speelronde FROM ref.Uitslagen WHERE LeagueNummer = 1 AND Seizoen = ? "
                                    "AND Speelronde > ? ORDER BY 1",
                                    {Omvang.eersteSeizoen, OpgeslagenRondes}))
        rondes << rij.toInt();
    return rondes;
}

QubicaUitslagen::Import QubicaImport(int ronde)
{
    QubicaUitslagen::Import import;
    import.speelronde = ronde;
    for (const QString& rij : QubicaRijen("ref.", ronde)) {
        const QStringList velden = rij.split('|');
        QubicaUitslagen::TeamGame teamGame;
        teamGame.team = velden[0].toInt();
        teamGame.game = velden[1].toInt();
        for (int i = 0; i < QubicaSpelers; ++i) {
            QubicaUitslagen::Slot slot;
            slot.spelerNummer = velden[2 + 4 * i].toInt();
            slot.handicap = velden[3 + 4 * i].toInt();
            slot.tegenstander = velden[4 + 4 * i].toInt();
            if (!velden[5 + 4 * i].isEmpty())
                slot.game = velden[5 + 4 * i];
            teamGame.spelers << slot;
        }
        if (!import.teams.contains(teamGame.team))
            import.teams << teamGame.team;
        import.aantalGames = std::max(import.aantalGames, teamGame.game);
        import.rijen << teamGame;
    }
    return import;
}

void QubicaWerk()
{
    QubicaOpenen();
    QList<QubicaUitslagen::Import> imports;
    for (const int ronde : QubicaRondes())
        imports << QubicaImport(ronde);
    Melden("bezig");
    for (;;) {
        for (const auto& import : imports)
            if (QubicaRijen("", import.speelronde).isEmpty())
                QubicaUitslagenOpslag::Opslaan(import, 1, Omvang.eersteSeizoen);
        // All imported: the rounds go again, in one step, and the imports start over.
        Verbinding::Uitvoeren(DE1::Hoofd(), "DELETE FROM Uitslagen WHERE Speelronde > ?", {OpgeslagenRondes});
    }
}

bool QubicaEenmaal()
{
    QubicaOpenen();
    const auto import = QubicaImport(QubicaRondes().first());
    GrensZetten();
    QubicaUitslagenOpslag::Opslaan(import, 1, Omvang.eersteSeizoen);
    return true;
}

Controle QubicaControle()
{
    QubicaOpenen();
    if (!Gaaf())
        return Corrupt();
    Controle c;
    for (const int ronde : QubicaRondes())
        Tellen(c, {{QubicaRijen("", ronde), QubicaRijen("ref.", ronde)}}, QString("Qubica-import ronde %1").arg(ronde));
    return c;
}

struct Soort {
    std::function<void()> werk;
    std::function<bool()> eenmaal;
    std::function<Controle()> controle;
};

const std::map<QString, Soort>& Soorten()
{
    static const std::map<QString, Soort> soorten{
        {"wedstrijd", {WedstrijdWerk, WedstrijdEenmaal, WedstrijdControle}},
        {"schema", {SchemaWerk, [] { SchemaOpenen(); GrensZetten(); SchemaOpslaan(SchemaRijen() == SchemaVerwacht(0) ? 1 : 0); return true; },
                    SchemaControle}},
        {"leden", {LedenWerk, [] { DE1::Connection1Openen(Pad("werk.mdb")); GrensZetten(); LedenImport::Opslaan(Partij(VolgendePartij()), 1); return true; },
                   LedenControle}},
        {"compacteren", {CompacterenWerk,
                         [] { GrensZetten(); return Compacteren::Database(Pad("compact.mdb")) == Compacteren::Uitkomst::Gecompacteerd; },
                         CompacterenControle}},
        {"bestanden", {BestandenWerk, BestandenEenmaal, BestandenControle}},
        {"team", {TeamWerk, TeamEenmaal, TeamControle}},
        {"qubica", {QubicaWerk, QubicaEenmaal, QubicaControle}},
    };
    return soorten;
}

void Maak()
{
    QFile::remove(Pad("leeg.mdb"));
    Aanmaken::HoofdDatabase(Pad("leeg.mdb"));
    QFile::remove(Pad("referentie.mdb"));
    Aanmaken::HoofdDatabase(Pad("referentie.mdb"));
    DE1::Connection1Openen(Pad("referentie.mdb"));
    const QList<CentrumDatabase::Wedstrijd> wedstrijden = CentrumDatabase::Maken(Omvang);
    Verbinding::Sluiten(DE1::Connection1);
    GewijzigdMaken(wedstrijden);
    for (const QString naam : {"werk.mdb", "compact.mdb"}) {
        QFile::remove(Pad(naam));
        QFile::copy(Pad("referentie.mdb"), Pad(naam));
        QFile(Pad(naam)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    DE1::Connection1Openen(Pad("werk.mdb"));
    for (const QString tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"})
        Verbinding::Uitvoeren(DE1::Hoofd(), QString("DELETE FROM %1 WHERE Speelronde > ?").arg(tabel), {OpgeslagenRondes});
    Verbinding::Sluiten(DE1::Connection1);
    // The team saves and the result import change what the match saves compare: files of their own.
    for (const QString naam : {"team.mdb", "qubica.mdb"}) {
        QFile::remove(Pad(naam));
        QFile::copy(Pad("werk.mdb"), Pad(naam));
        QFile(Pad(naam)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Under a file size limit a write fails with EFBIG instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
    const QString opdracht = argumenten.value(1);
    const auto soort = Soorten().find(argumenten.value(3));
    if (argumenten.size() < 3 || (opdracht != "maak" && soort == Soorten().end())) {
        std::fprintf(stderr, "Gebruik: torl-doodtest maak|werk|eenmaal|controleer <map> [wedstrijd|schema|leden|compacteren|bestanden|team|qubica]\n");
        return 2;
    }
    map = QDir(argumenten[2]);
    Mod1::ProgrammaMap = map.path();
    Mod1::AantalBanen = 14;
    Dialogen::Installeer(&dialogen);
    try {
        if (opdracht == "maak" && !QFile::exists(Pad("Setup.mdb")))
            Aanmaken::SetupStore(Pad("Setup.mdb"), Aanmaken::StandaardSetup());
        DE1::conSetupOpenen(Pad("Setup.mdb"));
        if (opdracht == "maak") {
            Maak();
            return 0;
        }
        if (opdracht == "werk") {
            MeldingenOpenen();
            soort->second.werk();
        } else if (opdracht == "eenmaal") {
            const bool opgeslagen = soort->second.eenmaal();
            for (const QString& tekst : dialogen.Teksten())
                std::printf("melding: %s\n", qPrintable(tekst));
            return opgeslagen ? 0 : 5;
        } else if (opdracht == "controleer") {
            const Controle c = soort->second.controle();
            std::printf("corrupt=%d heel=%d afwezig=%d half=%d hersteld=%d\n%s", c.corrupt, c.heel, c.afwezig,
                        c.half, c.hersteld, qPrintable(c.uitleg));
            return c.corrupt ? 3 : c.half ? 4 : 0;
        }
    } catch (const std::exception& fout) {
        std::printf("melding: %s\n", fout.what());
        for (const QString& tekst : dialogen.Teksten())
            std::printf("melding: %s\n", qPrintable(tekst));
        // A corrupt file shows itself as a refused statement when it is opened.
        return opdracht == "controleer" ? 3 : 5;
    }
    return 1;
}
