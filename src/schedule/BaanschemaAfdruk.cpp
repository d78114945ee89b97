/*
 * Prints the lane schedule as landscape pages. Lezen turns each selected record into a Ronde of
 * display texts. AantalPaginas and Tekenen split the rounds into blocks of at most BanenPerPagina
 * lanes by RegelsPerPagina rounds, and a Pagina lays out one block as columns of round, date, time
 * and lanes. Tekenen walks the lane blocks in its outer loop, so every round of lanes 1 to 6 is
 * printed before any page for lane 7 on. Afdrukken reads the rounds, checks that there are any,
 * lets the user choose a printer, draws the pages and reports a failed job.
 */
#include "schedule/BaanschemaAfdruk.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "data/Recordset.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/PrinterTekenvlak.h"
#include "platform/Tekenvlak.h"
#include "schedule/Baanschema.h"

#include <QPrinter>
#include <algorithm>

namespace BaanschemaAfdruk {

namespace {

// Twips on a landscape page, from the top-left corner of the printable area.
constexpr int Marge = 400;
// Columns sit side by side from Marge: with six lanes they start at 400, 1200, 2500 and 3300, and
// the table ends at 3300 + 6 × 2000 = 15300.
constexpr int RondeBreedte = 800;
constexpr int DatumBreedte = 1300;
constexpr int TijdBreedte = 800;
constexpr int BaanBreedte = 2000;
// The top of the heading row. Round rows follow it every RegelHoogte, so 26 rows end at 1500 + 27
// × 300 = 9600, above the footer at Voet.
constexpr int TabelBoven = 1500;
constexpr int RegelHoogte = 300;
constexpr int Voet = 10000;

const Letter TitelLetter{"Arial", 14, true, false};
const Letter KopLetter{"Arial", 9, true, false};
const Letter CelLetter{"Arial", 9, false, false};

// The text cut until it fits the width.
QString Passend(const Tekenvlak& vlak, QString tekst, const Letter& letter, int breedte)
{
    // Drops one character at a time from the end. An empty text stops the loop, so a column too
    // narrow for even one character gets an empty cell instead of looping forever.
    while (!tekst.isEmpty() && vlak.TekstBreedte(tekst, letter) > breedte)
        tekst.chop(1);
    return tekst;
}

void Tekst(Tekenvlak& vlak, double x, double y, const QString& tekst, const Letter& letter, int breedte)
{
    // The letter is set before writing, so the text is drawn in the same letter Passend measured
    // it with.
    vlak.ZetLetter(letter);
    vlak.ZetX(x);
    vlak.ZetY(y);
    vlak.Schrijf(Passend(vlak, tekst, letter, breedte));
}

struct Kolom {
    int links;
    int breedte;
};

class Pagina {
public:
    // Builds column edges left to right: three fixed columns, then one per lane of this page, so
    // m_kolommen[3] is lane eersteBaan.
    Pagina(Tekenvlak& vlak, int eersteBaan, int laatsteBaan) : v(vlak), m_eersteBaan(eersteBaan)
    {
        int x = Marge;
        for (int breedte : {RondeBreedte, DatumBreedte, TijdBreedte}) {
            m_kolommen.push_back({x, breedte});
            x += breedte;
        }
        for (int baan = eersteBaan; baan <= laatsteBaan; ++baan) {
            m_kolommen.push_back({x, BaanBreedte});
            x += BaanBreedte;
        }
        m_rechts = x;
    }

    void Kop(const QString& titel, int aantalBanen, int laatsteBaan)
    {
        Tekst(v, Marge, Marge, titel, TitelLetter, 15000 - Marge);
        if (aantalBanen > BanenPerPagina)
            Tekst(v, Marge, Marge + 450, QString("Baan %1 t/m %2").arg(m_eersteBaan).arg(laatsteBaan), KopLetter,
                  4000);
        QStringList koppen{"Ronde", "Datum", "Tijd"};
        for (int k = 3; k < int(m_kolommen.size()); ++k)
            koppen << "Baan " + QString::number(m_eersteBaan + k - 3);
        Regel(TabelBoven, koppen, KopLetter);
    }

    void RondeRegel(int y, const Ronde& ronde)
    {
        QStringList cellen{QString::number(ronde.ronde), ronde.datum, ronde.tijd};
        for (int k = 3; k < int(m_kolommen.size()); ++k)
            cellen << ronde.banen.value(m_eersteBaan + k - 4);
        Regel(y, cellen, CelLetter);
    }

    // The table's lines around the rows from TabelBoven to onder.
    void Lijnen(int onder)
    {
        v.ZetPenBreedte(1);
        // onder is the bottom of the last row. For two rows, onder is 2400, giving lines at 1500,
        // 1800, 2100 and 2400.
        for (int y = TabelBoven; y <= onder; y += RegelHoogte)
            v.Lijn(Marge, y, m_rechts, y);
        for (const Kolom& kolom : m_kolommen)
            v.Lijn(kolom.links, TabelBoven, kolom.links, onder);
        v.Lijn(m_rechts, TabelBoven, m_rechts, onder);
    }

    void Voettekst(int pagina, int paginas)
    {
        Tekst(v, Marge, Voet, QString("Pagina %1 van %2").arg(pagina).arg(paginas), CelLetter, 3000);
    }

private:
    void Regel(int y, const QStringList& cellen, const Letter& letter)
    {
        for (int k = 0; k < int(m_kolommen.size()); ++k)
            Tekst(v, m_kolommen[k].links + 60, y + 40, cellen.value(k), letter, m_kolommen[k].breedte - 100);
    }

    Tekenvlak& v;
    int m_eersteBaan;
    std::vector<Kolom> m_kolommen;
    int m_rechts = 0;
};

int Delen(int aantal, int per)
{
    // Division rounded up, with a minimum of one: 13 lanes at 6 per page give 3, and 0 lanes still
    // give 1, matching Tekenen's single lane block.
    return std::max(1, (aantal + per - 1) / per);
}

}  // namespace

std::vector<Ronde> Lezen(Recordset& selectie, int aantalBanen)
{
    std::vector<Ronde> rondes;
    // One BaanCellen serves every lane of every round in the selection.
    Baanschema::BaanCellen cellen;
    for (selectie.NaarEerste(); !selectie.IsEOF(); selectie.NaarVolgende()) {
        Ronde ronde;
        ronde.ronde = Veldwaarde::Geheel(selectie, "BaanSchemas", "Speelronde");
        const BaanDatum::Ronde datum = BaanDatum::Lezen(selectie.Veld("Datum"));
        ronde.datum = datum.datum.isValid() ? datum.datum.toString("dd-MM-yyyy") : QString();
        ronde.tijd = datum.tijd ? datum.tijd->toString("HH:mm") : QString();
        // A lane as the schedule shows it: a value that is no team on a lane is an empty lane.
        for (int baan = 1; baan <= aantalBanen; ++baan) {
            const std::optional<int> team = Baanschema::BaanTeam(selectie.Veld("B" + QString::number(baan)));
            ronde.banen << (team ? cellen.Cel(*team) : QString());
        }
        rondes.push_back(ronde);
    }
    return rondes;
}

int AantalPaginas(int aantalRondes, int aantalBanen)
{
    // Tekenen draws nothing for no rounds, so this gives 0 pages instead of the 1 that Delen would
    // give.
    if (aantalRondes == 0)
        return 0;
    // Each lane block repeats every round block: 13 lanes and 30 rounds give 3 × 2 = 6 pages.
    return Delen(aantalBanen, BanenPerPagina) * Delen(aantalRondes, RegelsPerPagina);
}

void Tekenen(Tekenvlak& vlak, const QString& titel, const std::vector<Ronde>& rondes, int aantalBanen)
{
    if (rondes.empty())
        return;
    vlak.ZetLiggend(true);
    const int paginas = AantalPaginas(int(rondes.size()), aantalBanen);
    int pagina = 0;
    // std::max forces one pass even with no lanes. laatsteBaan is then 0, so the pages have only
    // round, date and time.
    for (int eersteBaan = 1; eersteBaan <= std::max(aantalBanen, 1); eersteBaan += BanenPerPagina) {
        const int laatsteBaan = std::min(eersteBaan + BanenPerPagina - 1, aantalBanen);
        for (size_t eerste = 0; eerste < rondes.size(); eerste += RegelsPerPagina) {
            const size_t laatste = std::min(rondes.size(), eerste + RegelsPerPagina);
            Pagina blad(vlak, eersteBaan, laatsteBaan);
            blad.Kop(titel, aantalBanen, laatsteBaan);
            // The first round starts one row below the heading. After the loop, y is the bottom of
            // the last row, which Lijnen uses as its lower edge.
            int y = TabelBoven + RegelHoogte;
            for (size_t r = eerste; r < laatste; ++r, y += RegelHoogte)
                blad.RondeRegel(y, rondes[r]);
            blad.Lijnen(y);
            // pagina counts across both loops, so page numbers run on through every lane block.
            blad.Voettekst(++pagina, paginas);
            vlak.NieuwePagina();
        }
    }
    vlak.EindeDocument();
}

QString Titel()
{
    // The first arg fills %1 to %3 in one pass; the season then fills %4 and the next year fills
    // %5, so 2026 gives 2026/2027.
    return QString("%1. Baanschema league %2 %3, seizoen %4/%5")
        .arg(Mod1::OrganisatieNaam, Getallen::MetNullen(Mod1::WerkLeagueNummer, 3), Mod1::WerkLeagueNaam)
        .arg(Mod1::WerkSeizoen)
        .arg(Mod1::WerkSeizoen + 1);
}

bool Afdrukken(Recordset& selectie)
{
    std::vector<Ronde> rondes;
    // The lane count is clamped to 0 to 28 here and again at drawing, so reading and drawing use
    // the same number.
    if (!MetFoutmelding([&] { rondes = Lezen(selectie, std::clamp(Mod1::AantalBanen, 0, 28)); }))
        return false;
    if (rondes.empty()) {
        Dialogen::Huidig().Melding("Het baanschema heeft geen speelronden in deze keuze.",
                                   Dialogen::Icoon::Informatie, "Speelronde kiezen.");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName("Baanschema");
    if (!Dialogen::Huidig().PrinterKiezen(printer, "Baanschema afdrukken"))
        return false;

    PrinterTekenvlak vlak(printer);
    Tekenen(vlak, Titel(), rondes, std::clamp(Mod1::AantalBanen, 0, 28));
    // Gelukt is checked only after the document has ended, so a failure on any page shows a single
    // message.
    if (!vlak.Gelukt()) {
        Dialogen::Huidig().Melding("Het baanschema kon niet worden afgedrukt.", Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    return true;
}

}  // namespace BaanschemaAfdruk
