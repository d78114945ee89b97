// The lane schedule of a league of the latest season (36 rounds, 14 lanes) in a centre database of
// ten seasons, each beside its floor: the same rows (the rounds, the league's team names, which
// teams have game rows and round totals) read through SQLite's C API in one transaction.
//
// BaanschemaOpenen times the load of the schedule into the grid of the open form with its result
// marks, as "Annuleren" reloads it: the rounds, the team names, the row colours and the marks,
// progress frame and yields included; the repaint of the grid that follows in the event loop is
// not timed. BaanschemaVensterOpenen times the whole opening of the window from the menu: the
// same load plus Qt building the child window, its widgets and menus, and painting it.
// BaanschemaPagina writes the lane schedule's web page into the Data folder, as "HTML maken" does:
// the rounds selected, the page built and written as Windows-1252 through a file that replaces the
// earlier page once it is whole. Its floor does that whole work on SQLite's C API and plain C++:
// it reads the same rows, checks each round and lane value as the page reads it, builds the page
// straight as Windows-1252 bytes (each team's cell once, its name escaped) and writes it through a
// temporary file, synced and renamed; the benchmark checks that both files hold the same bytes.

#include "Centrum.h"
#include "Hoofdprogramma.h"
#include "Vloer.h"

#include "core/KindFormulier.h"
#include "platform/Tijdzone.h"
#include "schedule/BaanschemaPagina.h"
#include "schedule/frmBaanSchemas.h"
#include "shell/mdiMain.h"

#include <QApplication>
#include <QLocale>
#include <QMdiSubWindow>
#include <benchmark/benchmark.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

class Omgeving {
public:
    Omgeving()
    {
        hoofd = std::make_unique<mdiMain>();
        hoofd->show();  // a form loads once it is on screen
    }

    KindFormulier* Openen() { return hoofd->FormulierTonen("frmBaanSchemas"); }

    static void Sluiten(KindFormulier* scherm)
    {
        qobject_cast<QMdiSubWindow*>(scherm->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Centrum centrum;
    std::unique_ptr<mdiMain> hoofd;
};

std::unique_ptr<Omgeving> gedeeld;

Omgeving& Gedeeld()
{
    if (!gedeeld)
        gedeeld = std::make_unique<Omgeving>();
    return *gedeeld;
}

VloerWaarde Getal(long long waarde)
{
    return waarde;
}

// The rounds of the working league and season and the names of its teams.
long long RondesEnTeamsLezen(SqliteVloer& vloer)
{
    long long gelezen = 0;
    sqlite3_stmt* rondes =
        vloer.Opdracht("SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ? ORDER BY Speelronde");
    Binden(rondes, {Getal(Mod1::WerkSeizoen), Getal(Mod1::WerkLeagueNummer)});
    gelezen += vloer.AllesLezen(rondes);
    sqlite3_stmt* teams = vloer.Opdracht("SELECT TeamNummer, TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ?");
    Binden(teams, {Getal(Mod1::WerkLeagueNummer), Getal(Mod1::WerkSeizoen)});
    gelezen += vloer.AllesLezen(teams);
    return gelezen;
}

void BaanschemaOpenen(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    auto* scherm = qobject_cast<frmBaanSchemas*>(omgeving.Openen());
    if (!scherm) {
        state.SkipWithError("The form did not open");
        return;
    }
    for (auto _ : state) {
        scherm->cmdAnnuleren_Click();
        // The repaint of the reloaded grid comes after the load, in the event loop.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Omgeving::Sluiten(scherm);
}

void BaanschemaVensterOpenen(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    for (auto _ : state) {
        KindFormulier* scherm = omgeving.Openen();
        state.PauseTiming();
        if (!scherm) {
            state.SkipWithError("The form did not open");
            return;
        }
        Omgeving::Sluiten(scherm);
        state.ResumeTiming();
    }
}

// The floor of both ways of opening the schedule.
void BaanschemaOpenenVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    SqliteVloer vloer(omgeving.centrum.pad);
    for (auto _ : state) {
        vloer.Uitvoeren("BEGIN");
        long long gelezen = RondesEnTeamsLezen(vloer);
        for (const char* tabel : {"Uitslagen", "TeamTotalen"}) {
            sqlite3_stmt* marken = vloer.Opdracht(std::string("SELECT DISTINCT Speelronde, TeamNummer FROM ") + tabel
                                                  + " WHERE LeagueNummer = ? AND Seizoen = ?");
            Binden(marken, {Getal(Mod1::WerkLeagueNummer), Getal(Mod1::WerkSeizoen)});
            gelezen += vloer.AllesLezen(marken);
        }
        vloer.Uitvoeren("COMMIT");
        benchmark::DoNotOptimize(gelezen);
    }
}

// The page as the program wrote it.
QByteArray ProgrammaPagina()
{
    QFile bestand(Mod1::DataPad(BaanschemaPagina::BestandsNaam(Mod1::WerkLeagueNummer)));
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

void Pagina(benchmark::State& state)
{
    Gedeeld();
    QByteArray eerste;
    for (auto _ : state) {
        const auto selectie = BaanschemaPagina::Selecteren();
        const QString fout = BaanschemaPagina::HTMLbestandMaken(*selectie);
        state.PauseTiming();
        const QByteArray pagina = ProgrammaPagina();
        if (!fout.isEmpty() || pagina.isEmpty()) {
            state.SkipWithError("The page was not written");
            return;
        }
        if (eerste.isEmpty())
            eerste = pagina;
        else if (pagina != eerste) {
            state.SkipWithError("A later page differs from the first");
            return;
        }
        state.ResumeTiming();
    }
}

// --- The floor of the page ---

constexpr char16_t Windows1252Bovenste[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// A stored UTF-8 text as the page holds it in Windows-1252: the four HTML characters as
// entities, a control character a blank, a character without a byte there as "&#N;".
void HtmlBytes(std::string& uit, const unsigned char* tekst, int lengte)
{
    for (int i = 0; i < lengte;) {
        char32_t teken = tekst[i];
        int bytes = 1;
        if (teken >= 0xF0) {
            teken &= 0x07;
            bytes = 4;
        } else if (teken >= 0xE0) {
            teken &= 0x0F;
            bytes = 3;
        } else if (teken >= 0xC0) {
            teken &= 0x1F;
            bytes = 2;
        }
        for (int j = 1; j < bytes && i + j < lengte; ++j)
            teken = (teken << 6) | (tekst[i + j] & 0x3F);
        i += bytes;
        switch (teken) {
        case U'&': uit += "&amp;"; continue;
        case U'<': uit += "&lt;"; continue;
        case U'>': uit += "&gt;"; continue;
        case U'"': uit += "&quot;"; continue;
        default: break;
        }
        if (teken < 0x20 || (teken >= 0x7F && teken < 0xA0))
            uit += ' ';
        else if (teken <= 0xFF)
            uit += static_cast<char>(teken);
        else {
            int plaats = 0;
            while (plaats < 32 && Windows1252Bovenste[plaats] != teken)
                ++plaats;
            if (plaats < 32)
                uit += static_cast<char>(0x80 + plaats);
            else
                uit += "&#" + std::to_string(uint32_t(teken)) + ';';
        }
    }
}

std::string Utf8Html(const QString& tekst)
{
    const QByteArray utf8 = tekst.toUtf8();
    std::string html;
    HtmlBytes(html, reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    return html;
}

void Cijfers(std::string& uit, int getal, int breedte)
{
    char tekst[12];
    for (int i = breedte - 1; i >= 0; --i, getal /= 10)
        tekst[i] = char('0' + getal % 10);
    uit.append(tekst, breedte);
}

// The team of a stored lane value, as the page reads it: a whole number or a text of digits
// only, 1 to 9999 (0 is an empty lane); -1 for no team.
int VloerBaanTeam(sqlite3_stmt* stmt, int kolom)
{
    switch (sqlite3_column_type(stmt, kolom)) {
    case SQLITE_INTEGER: {
        const long long team = sqlite3_column_int64(stmt, kolom);
        return team >= 1 && team <= 9999 ? int(team) : -1;
    }
    case SQLITE_FLOAT: {
        const double team = sqlite3_column_double(stmt, kolom);
        return team == std::trunc(team) && team >= 1 && team <= 9999 ? int(team) : -1;
    }
    case SQLITE_TEXT: {
        const int lengte = sqlite3_column_bytes(stmt, kolom);
        const unsigned char* tekst = sqlite3_column_text(stmt, kolom);
        if (lengte == 0 || lengte > 9)
            return -1;
        int team = 0;
        for (int i = 0; i < lengte; ++i) {
            if (tekst[i] < '0' || tekst[i] > '9')
                return -1;
            team = team * 10 + (tekst[i] - '0');
        }
        return team >= 1 && team <= 9999 ? team : -1;
    }
    default: return -1;
    }
}

bool IsCijfer(const unsigned char* tekst, std::initializer_list<int> plaatsen)
{
    for (int plaats : plaatsen)
        if (tekst[plaats] < '0' || tekst[plaats] > '9')
            return false;
    return true;
}

int GetalUit(const unsigned char* tekst, int plaats, int lengte)
{
    int getal = 0;
    for (int i = plaats; i < plaats + lengte; ++i)
        getal = getal * 10 + (tekst[i] - '0');
    return getal;
}

const char* const Cel = "<td width=\"5%\"><font size = \"-1\" face=\"Tahoma\">";
const char* const SmalleCel = "<td nowrap width=\"1%\"><font size = \"-1\" face=\"Tahoma\">";
const char* const CelEinde = "</font></td>";

// The date and time cells of a stored Datum ("yyyy-MM-dd HH:mm:ss"): a time of 00:00:01 is
// midnight, any other time in the first minute no time.
void DatumCellen(std::string& pagina, sqlite3_stmt* stmt, int kolom)
{
    const unsigned char* tekst = sqlite3_column_text(stmt, kolom);
    const bool datum = tekst && sqlite3_column_bytes(stmt, kolom) == 19
                       && IsCijfer(tekst, {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) && tekst[4] == '-'
                       && tekst[7] == '-' && tekst[13] == ':' && tekst[16] == ':';
    pagina += SmalleCel;
    if (datum) {
        Cijfers(pagina, GetalUit(tekst, 8, 2), 2);
        pagina += '-';
        Cijfers(pagina, GetalUit(tekst, 5, 2), 2);
        pagina += '-';
        Cijfers(pagina, GetalUit(tekst, 0, 4), 4);
    } else
        pagina += "&nbsp; ";
    pagina += CelEinde;
    pagina += SmalleCel;
    const int uur = datum ? GetalUit(tekst, 11, 2) : 0;
    const int minuut = datum ? GetalUit(tekst, 14, 2) : 0;
    const int seconde = datum ? GetalUit(tekst, 17, 2) : 0;
    if (datum && (uur != 0 || minuut != 0 || seconde == 1)) {
        Cijfers(pagina, uur, 2);
        pagina += ':';
        Cijfers(pagina, minuut, 2);
    } else
        pagina += "&nbsp; ";
    pagina += CelEinde;
}

struct PaginaVaste {
    std::string leagueNaam;  // escaped
    std::string webAdres;
    std::string email;
    int banen = 0;
};

std::string VloerPagina(SqliteVloer& vloer, const PaginaVaste& vast)
{
    const std::string kolommen = std::to_string(vast.banen + 3);
    std::string pagina =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head><title>Torl Baanschema</title>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head><body>"
        "<table width=\"100%\" border=\"0\"><tr bgcolor=\"#000000\"><td width=\"100%\" colspan=\"";
    pagina += kolommen;
    pagina += "\"><font color=\"#FFFFFF\" size=\"+1\" face=\"Tahoma\">Baanschema league ";
    pagina += std::to_string(Mod1::WerkLeagueNummer);
    pagina += ' ';
    pagina += vast.leagueNaam;
    pagina += "</font></td></tr><tr bgcolor=\"#FFFF99\">";
    const auto kopcel = [&pagina](const std::string& tekst, const char* breedte) {
        pagina += "<td ";
        pagina += breedte;
        pagina += " bgcolor=\"#000000\"><font color=\"#FFFFFF\" size=\"-1\" face=\"tahoma\">";
        pagina += tekst;
        pagina += CelEinde;
    };
    for (const char* kop : {"Ronde", "Datum", "Tijd"})
        kopcel(kop, "nowrap width=\"1%\"");
    for (int baan = 1; baan <= vast.banen; ++baan)
        kopcel("Baan " + std::to_string(baan), "width=\"5%\"");
    pagina += "</tr>";

    // The team names, the first row of a number counting; each team's cell made once.
    sqlite3_stmt* teams = vloer.Opdracht(
        "SELECT TeamNummer, TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? ORDER BY TeamNummer, rowid");
    Binden(teams, {Getal(Mod1::WerkLeagueNummer), Getal(Mod1::WerkSeizoen)});
    std::unordered_map<int, std::string> namen;
    while (sqlite3_step(teams) == SQLITE_ROW) {
        std::string naam;
        HtmlBytes(naam, sqlite3_column_text(teams, 1), sqlite3_column_bytes(teams, 1));
        namen.emplace(sqlite3_column_int(teams, 0), std::move(naam));
    }
    std::unordered_map<int, std::string> cellen;
    const std::string leeg = std::string(Cel) + "&nbsp; " + CelEinde;

    sqlite3_stmt* rondes =
        vloer.Opdracht("SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ? ORDER BY Speelronde");
    Binden(rondes, {Getal(Mod1::WerkSeizoen), Getal(Mod1::WerkLeagueNummer)});
    // Columns: Seizoen, LeagueNummer, Speelronde, Datum, B1 to B28.
    int stap;
    while ((stap = sqlite3_step(rondes)) == SQLITE_ROW) {
        const long long ronde = sqlite3_column_int64(rondes, 2);
        if (sqlite3_column_type(rondes, 2) != SQLITE_INTEGER || ronde < -32768 || ronde > 32767)
            throw std::runtime_error("Speelronde ongeldig");
        pagina += "<tr bgcolor=\"#FFFF99\"><td nowrap width=\"1%\"><div align=\"right\"><font size = \"-1\" "
                  "face=\"Tahoma\">";
        pagina += std::to_string(ronde);
        pagina += "</font></div></td>";
        DatumCellen(pagina, rondes, 3);
        for (int baan = 1; baan <= vast.banen; ++baan) {
            const int team = VloerBaanTeam(rondes, 3 + baan);
            if (team < 0) {
                pagina += leeg;
                continue;
            }
            auto cel = cellen.find(team);
            if (cel == cellen.end()) {
                std::string html = Cel;
                Cijfers(html, team, 4);
                html += ' ';
                if (auto naam = namen.find(team); naam != namen.end())
                    html += naam->second;
                html += CelEinde;
                cel = cellen.emplace(team, std::move(html)).first;
            }
            pagina += cel->second;
        }
        pagina += "</tr>";
    }
    if (stap != SQLITE_DONE)
        vloer.Fout();
    pagina += "<tr bgcolor=\"#FFFF99\"><td colspan=\"";
    pagina += kolommen;
    pagina += "\" bgcolor=\"#000000\"><div align=\"center\"><font size = \"-1\"color=\"#FFFFFF\" face=\"Tahoma\">"
              "Torl Leaguesoftware. ";
    pagina += vast.webAdres;
    pagina += " - ";
    pagina += vast.email;
    pagina += "</font></div></td></tr></table></body></html>";
    return pagina;
}

// Written as the page is: into a temporary file beside it, synced, then renamed over the old one.
bool VloerSchrijven(const std::string& pad, const std::string& bytes)
{
    const std::string tijdelijk = pad + ".vloer";
    const int bestand = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (bestand < 0)
        return false;
    const bool geschreven = ::write(bestand, bytes.data(), bytes.size()) == ssize_t(bytes.size())
                            && ::fsync(bestand) == 0;
    return ::close(bestand) == 0 && geschreven && ::rename(tijdelijk.c_str(), pad.c_str()) == 0;
}

void PaginaVloer(benchmark::State& state)
{
    Omgeving& omgeving = Gedeeld();
    SqliteVloer vloer(omgeving.centrum.pad);
    const PaginaVaste vast{Utf8Html(Mod1::WerkLeagueNaam), Mod1::MakerWebAdres.toStdString(),
                           Mod1::MakerEmail.toStdString(), std::clamp(Mod1::AantalBanen, 0, 28)};
    const std::string pad = Mod1::DataPad("vloer" + BaanschemaPagina::BestandsNaam(Mod1::WerkLeagueNummer)).toStdString();
    for (auto _ : state) {
        vloer.Uitvoeren("BEGIN");
        const std::string pagina = VloerPagina(vloer, vast);
        vloer.Uitvoeren("COMMIT");
        if (!VloerSchrijven(pad, pagina)) {
            state.SkipWithError("The floor's page was not written");
            return;
        }
    }
    // The floor wrote the page the program writes.
    const auto selectie = BaanschemaPagina::Selecteren();
    BaanschemaPagina::HTMLbestandMaken(*selectie);
    QFile vloerBestand(QString::fromStdString(pad));
    if (!vloerBestand.open(QIODevice::ReadOnly) || vloerBestand.readAll() != ProgrammaPagina())
        state.SkipWithError("The floor's page differs from the program's");
}

}  // namespace

BENCHMARK(BaanschemaOpenen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BaanschemaOpenenVloer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BaanschemaVensterOpenen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BaanschemaOpenenVloer)->Name("BaanschemaVensterOpenenVloer")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Tijdzone::EenmaalLezen();
    QApplication app(argc, argv);
    // Named apart: the page's own functions live in the namespace BaanschemaPagina.
    benchmark::RegisterBenchmark("BaanschemaPagina", Pagina)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BaanschemaPaginaVloer", PaginaVloer)->Unit(benchmark::kMillisecond)->UseRealTime();
    const int uitkomst = BenchmarksDraaien(argc, argv);
    gedeeld.reset();
    return uitkomst;
}
