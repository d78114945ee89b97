/*
 * Prints one score sheet for each lane that holds a team in a schedule round. UitSchema takes a
 * round from a grid row. Bladen turns each lane with a team into a Blad, reading the league's game
 * count, the team's roster and each member's latest handicap from the database. Tekenen draws each
 * Blad on its own landscape page through a Tekening. The column grid comes from
 * InvullijstKolommen: name, handicap, four columns per game and three total columns; Tekening's
 * index helpers rely on that order. Afdrukken builds every sheet before asking for a printer, so a
 * failed read or a round without teams opens no dialog.
 */
#include "schedule/Invullijsten.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/GridModel.h"
#include "platform/PrinterTekenvlak.h"

#include <QDate>
#include <QPrinter>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace Invullijsten {

namespace {

constexpr int MaxGames = 11;
constexpr int Boven = 500;
constexpr int Links = 600;
constexpr int Tussenruimte = 80;
const QString Letternaam = QStringLiteral("tahoma");
const QColor Grijs(210, 210, 210);

// The number in the first characters of a text, as the schedule's cells hold them; 0 when
// they hold none.
int GetalVooraan(const QString& tekst, int tekens)
{
    // With four characters, "0012 De Ballen" gives 12. A cell that is empty or does not start with
    // a number gives 0, which callers treat as no team.
    const QString begin = tekst.left(tekens);
    return Getallen::IsGetal(begin) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(begin)) : 0;
}

int TeamInCel(const QString& cel)
{
    return GetalVooraan(cel, 4);
}

QString Kop(const Speelronde& ronde)
{
    // Date and time are parsed and written back out, so a text in any other form becomes an empty
    // part of the heading.
    const QDate datum = QDate::fromString(ronde.datum, "dd-MM-yyyy");
    const QTime tijd = QTime::fromString(ronde.tijd, "HH:mm");
    return QString("League %1 %2. Speelronde %3. Datum %4 %5.")
        .arg(QString::number(Mod1::WerkLeagueNummer), Mod1::WerkLeagueNaam,
             QString::number(GetalVooraan(ronde.ronde, 3)), datum.isValid() ? datum.toString("dd-MM-yyyy") : QString(),
             tijd.isValid() ? tijd.toString("HH:mm") : QString());
}

int AantalGames()
{
    auto rs = DE1::OpdrachtUitvoeren("comQuery",
                                     "SELECT AantalGames FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    // A league with no row for this season is taken to play four games.
    if (rs->AantalRijen() == 0)
        return 4;
    rs->NaarEerste();
    return Veldwaarde::Geheel(*rs, "Leagues", "AantalGames");
}

// The members of the roster slots 1 to 20; 0 for an empty slot or a team without a roster.
std::array<int, 20> Opstelling(int team)
{
    std::array<int, 20> spelers{};
    auto rs = DE1::OpdrachtUitvoeren("comQuery",
                                     "SELECT * FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, team});
    // A team with no row leaves every slot at 0, so its sheet gets only empty rows.
    if (rs->AantalRijen() == 0)
        return spelers;
    rs->NaarEerste();
    for (int slot = 1; slot <= 20; ++slot)
        spelers[slot - 1] = Veldwaarde::RoosterSlot(*rs, "Teams", "SpelerNummer" + QString::number(slot));
    return spelers;
}

// The handicap computed after the player's last round before this one (the starting standing
// is round 0).
std::optional<int> Handicap(int speler, int ronde)
{
    auto rs = DE1::OpdrachtUitvoeren("comQuery2",
                                     "SELECT BerekendeHandicap FROM SpelerTotalen WHERE LeagueNummer = ? AND Seizoen = ? "
                                     "AND SpelerNummer = ? AND Speelronde < ? ORDER BY Speelronde",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, speler, ronde});
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    // Rows are ordered by round, so the last row is the nearest earlier round. For round 5 with
    // totals after rounds 0, 2 and 4, this reads round 4's handicap; with no earlier row there is
    // no handicap.
    rs->NaarLaatste();
    return Veldwaarde::Geheel(rs->Veld("BerekendeHandicap"), "SpelerTotalen", "BerekendeHandicap");
}

// The member number the Qubica lanes know the roster slot by: the team's last two digits and
// the slot minus one.
QString QubicaLidNummer(int team, int slot)
{
    // Team 112, slot 3 gives "12" followed by "2", so "122". BladVan asks for this only for slots
    // 1 to 9, where slot minus one is a single digit.
    return Getallen::MetNullen(team % 100, 2) + QString::number(slot - 1);
}

Blad BladVan(const Speelronde& ronde, int baan, bool qubica)
{
    const int team = TeamInCel(ronde.banen.value(baan - 1));
    // Lanes pair odd with the next even lane: lane 3 plays lane 4, and lane 4 plays lane 3.
    const int partner = baan % 2 == 1 ? baan + 1 : baan - 1;
    // value gives an empty text past the last lane, so an odd last lane gets opponent 0 and the
    // sheet says it plays without an opponent.
    const int tegenstander = TeamInCel(ronde.banen.value(partner - 1));
    const int rondeNummer = GetalVooraan(ronde.ronde, 3);

    Blad blad;
    // Clamped to 0 to MaxGames, the same bound InvullijstKolommen uses, so the column layout and
    // the drawing loops agree on n.
    blad.aantalGames = std::clamp(AantalGames(), 0, MaxGames);
    blad.kop = Kop(ronde);
    blad.teamCel = ronde.banen.value(baan - 1);
    blad.teamRegel = QString("Team %1 %2 begint op baan %3 en speelt ")
                         .arg(team)
                         .arg(Mod1::TeamNaamBijNummer(team))
                         .arg(baan);
    const QString naamTegenstander = tegenstander == 0 ? QString() : Mod1::TeamNaamBijNummer(tegenstander);
    if (tegenstander == 0)
        blad.teamRegel += "zonder tegenstander.";
    else
        blad.teamRegel += QString("tegen team %1 %2 op baan %3.").arg(tegenstander).arg(naamTegenstander).arg(partner);
    const QString stippen(39, '.');
    blad.handtekening = naamTegenstander.isEmpty()
                            ? "Handtekening teamcaptain tegenstander: " + stippen
                            : "Handtekening teamcaptain " + naamTegenstander + " : " + stippen;

    const std::array<int, 20> spelers = Opstelling(team);
    for (int slot = 1; slot <= 20; ++slot) {
        const int speler = spelers[slot - 1];
        if (speler == 0)
            continue;
        Blad::Rij& rij = blad.rijen[slot - 1];
        // A five-digit member number and the name, cut to 24 characters when a Qubica number must
        // fit beside them, otherwise to 26.
        rij.speler = (Getallen::MetNullen(speler, 5) + ' ' + Mod1::SpelerNaamBijNummer(speler)).left(qubica ? 24 : 26);
        if (qubica && slot <= 9)
            rij.qubicaNummer = QubicaLidNummer(team, slot);
        // If the round text yields 0, no round lies below it and the player gets no handicap.
        rij.handicap = Handicap(speler, rondeNummer);
    }
    return blad;
}

// Draws one sheet from the top of its page.
class Tekening {
public:
    Tekening(Tekenvlak& vlak, const Blad& blad)
        : v(vlak), b(blad), k(InvullijstKolommen(blad.aantalGames)), n(blad.aantalGames)
    {
    }

    void Tekenen()
    {
        v.ZetLetter(Letter{Letternaam, 14});
        v.ZetVulKleur(Grijs);
        v.ZetPenBreedte(4);
        // Every sheet starts at Boven on a new page; from there y only grows as each band is
        // drawn.
        y = Boven;
        Regel(14, [&] { Tekst(Links, b.kop); });
        Regel(12, [&] { Tekst(Links, b.teamRegel); });
        Regel(12, [] {});
        Regel(12, [&] { KopTeam(); });
        Regel(10, [&] { KolomTitels(); });
        // Each of the 20 roster slots gets a row, empty slots included, so every sheet has the
        // same height.
        for (const Blad::Rij& rij : b.rijen)
            Regel(12, [&] { Spelerregel(rij); });
        y += Tussenruimte;
        Regel(12, [&] { Totaalvak("Totaal aantal individuele punten:", 6); });
        Regel(12, [] {});
        Regel(12, [&] { KopTeamgames(); });
        Regel(10, [&] { TeamgameVakken(true); });
        Regel(12, [&] { TeamgameVakken(false); });
        y += Tussenruimte;
        Regel(12, [&] { Totaalvak("Totaal aantal punten voor teamgames en teamserie:", 6); });
        Regel(12, [] {});
        Regel(12, [&] { Totaalvak("Totaal aantal punten deze speelronde:", 8); });
        Regel(12, [] {});
        Regel(12, [] {});
        Regel(12, [&] { Tekst(Links, b.handtekening); });
    }

private:
    // A band at that size: its content, then down one line of that size.
    template <typename F>
    void Regel(double grootte, F inhoud)
    {
        // The size is set before measuring, so h is the height of this band's letter. The content
        // draws at the band's top, and only then does y move down.
        v.ZetLettergrootte(grootte);
        h = v.TekstHoogte();
        inhoud();
        y += h;
    }

    void Tekst(double x, const QString& tekst, double dy = 0)
    {
        v.ZetX(x);
        v.ZetY(y + dy);
        v.Schrijf(tekst);
    }

    void Vak(double van, double tot, const QString& tekst = QString())
    {
        v.Kader(van, y, tot, y + h);
        if (tekst.isEmpty())
            return;
        const int breedte = int(std::lround(v.TekstBreedte(tekst)));
        // Centres the text: from 4300 to 5000 with text 300 wide, it starts at 4300 + 350 - 150 =
        // 4500.
        Tekst(van + int(tot - van) / 2 - breedte / 2, tekst);
    }

    // Game g spans columns 4g-1 to 4g+2, with its right edge at x[4g+3]: game 1 uses columns 3 to
    // 6, game 2 starts at 7. Totaal starts right after the last game, at column 4n+3.
    int Game(int g, int kolom) const { return 4 * g - 1 + kolom; }  // kolom 0 = Scratch
    int Totaal(int kolom) const { return 4 * n + 3 + kolom; }
    int Midden(int kolom) const { return k.x[kolom] + k.w[kolom] / 2; }

    void KopTeam()
    {
        v.ZetVullen(true);
        // The team cell spans the name and Hcp columns.
        v.Kader(k.x[1], y, k.x[3], y + h);
        v.ZetVet(true);
        Tekst(k.x[1], b.teamCel);
        v.ZetVet(false);
        for (int g = 1; g <= n; ++g)
            Vak(k.x[Game(g, 0)], k.x[Game(g, 4)], "Game " + QString::number(g));
        Vak(k.x[Totaal(0)], k.x[Totaal(3)], "Totaal");
        v.ZetVullen(false);
    }

    void KolomTitels()
    {
        Vak(k.x[1], k.x[2]);
        Vak(k.x[2], k.x[3], "Hcp");
        const QString titels[] = {"Scratch", "+ Hcp", "Tegen", "Pnt"};
        for (int g = 1; g <= n; ++g) {
            for (int c = 0; c < 4; ++c)
                Vak(k.x[Game(g, c)], k.x[Game(g, c + 1)], titels[c]);
        }
        const QString totalen[] = {"Scratch", "+ Hcp", "Pnt"};
        for (int c = 0; c < 3; ++c)
            Vak(k.x[Totaal(c)], k.x[Totaal(c + 1)], totalen[c]);
    }

    void Spelerregel(const Blad::Rij& rij)
    {
        // The whole table of a four-game league, whatever the league plays.
        for (int kolom = 1; kolom <= 21; ++kolom)
            v.Kader(k.x[kolom], y, k.x[kolom + 1], y + h);
        if (rij.speler.isEmpty())
            return;
        if (rij.qubicaNummer.isEmpty()) {
            Tekst(k.x[1], v.Passend(rij.speler, k.x[2] - k.x[1]));
        } else {
            const int nummerX = k.x[2] - 310;
            Tekst(k.x[1], v.Passend(rij.speler, nummerX - k.x[1]));
            v.ZetLettergrootte(8);
            // The number sits 310 before the Hcp column at size 8, shifted 80 down. The size then
            // returns to 12, the player band's size, so the handicap text that follows matches.
            Tekst(nummerX, rij.qubicaNummer, 80);
            v.ZetLettergrootte(12);
        }
        if (rij.handicap)
            Tekst(k.x[2], ' ' + QString::number(*rij.handicap));
    }

    void Totaalvak(const QString& label, int pen)
    {
        v.ZetPenBreedte(pen);
        // The box starts halfway into the + Hcp total column and runs to the table's right edge.
        // The pen then goes back to 4, the width Tekenen set at the start.
        v.Kader(Midden(Totaal(1)), y, k.x[Totaal(3)], y + h);
        v.ZetPenBreedte(4);
        // The label is right-aligned by its measured width to end 100 left of the + Hcp total
        // column.
        Tekst(k.x[Totaal(1)] - std::lround(v.TekstBreedte(label)) - 100, label);
    }

    void KopTeamgames()
    {
        v.ZetVullen(true);
        for (int g = 1; g <= n; ++g)
            Vak(k.x[Game(g, 0)], k.x[Game(g, 4)], "Game " + QString::number(g));
        Vak(k.x[Totaal(0)], k.x[Totaal(3)], "Serie");
        v.ZetVullen(false);
    }

    // The titles row, or the row of empty boxes under it with its label.
    void TeamgameVakken(bool titels)
    {
        auto titel = [titels](const char* tekst) { return titels ? QString(tekst) : QString(); };
        if (!titels) {
            v.Kader(k.x[1], y, k.x[3], y + h);
            Tekst(k.x[1], "Teamgames:");
        }
        for (int g = 1; g <= n; ++g) {
            // Each game gets three team boxes: Scratch up to the middle of + Hcp, + Hcp from there
            // across the Tegen column, then Pnt.
            Vak(k.x[Game(g, 0)], Midden(Game(g, 1)), titel("Scratch"));
            Vak(Midden(Game(g, 1)), k.x[Game(g, 3)], titel("+ Hcp"));
            Vak(k.x[Game(g, 3)], k.x[Game(g, 4)], titel("Pnt"));
        }
        Vak(k.x[Totaal(0)], k.x[Totaal(1)], titel("Scratch"));
        Vak(k.x[Totaal(1)], k.x[Totaal(2)], titel("+ Hcp"));
        Vak(k.x[Totaal(2)], k.x[Totaal(3)], titel("Pnt"));
    }

    Tekenvlak& v;
    const Blad& b;
    const Kolommen k;
    const int n;
    double y = 0;
    double h = 0;
};

}  // namespace

Speelronde UitSchema(const GridModel& schema, int rij)
{
    // Columns 0 to 2 hold round, date and time; each later column is a lane, lane 1 first.
    Speelronde ronde{schema.TextMatrix(rij, 0), schema.TextMatrix(rij, 1), schema.TextMatrix(rij, 2), {}};
    for (int kolom = 3; kolom < schema.Cols(); ++kolom)
        ronde.banen.append(schema.TextMatrix(rij, kolom));
    return ronde;
}

Kolommen InvullijstKolommen(int aantalGames)
{
    // Widths are 3200 for the name, 500 for Hcp, 700, 700, 600 and 400 per game, and 900, 900 and
    // 400 for the totals. With four games, the games run from 4300 to 13900 and the totals end at
    // 16100.
    const int n = std::clamp(aantalGames, 0, MaxGames);
    Kolommen k;
    k.w[1] = 3200;
    k.w[2] = 500;
    for (int g = 1; g <= n; ++g) {
        k.w[4 * g - 1] = 700;
        k.w[4 * g] = 700;
        k.w[4 * g + 1] = 600;
        k.w[4 * g + 2] = 400;
    }
    k.w[4 * n + 3] = 900;
    k.w[4 * n + 4] = 900;
    k.w[4 * n + 5] = 400;
    k.x[1] = Links;
    // Edges are summed through column 50, so even 11 games, whose last column is 49, get a right
    // edge at x[50].
    for (int kolom = 2; kolom <= 50; ++kolom)
        k.x[kolom] = k.x[kolom - 1] + k.w[kolom - 1];
    return k;
}

std::vector<Blad> Bladen(const Speelronde& ronde, int baan)
{
    // The score system is read once for every sheet in this call.
    const bool qubica = Mod1::ScoreSysteemLezen() == "Qubica";
    std::vector<Blad> bladen;
    // Lane 0 means every lane of the round; lanes without a team get no sheet.
    const int eerste = baan == 0 ? 1 : baan;
    const int laatste = baan == 0 ? int(ronde.banen.size()) : baan;
    for (int b = eerste; b <= laatste; ++b) {
        if (TeamInCel(ronde.banen.value(b - 1)) != 0)
            bladen.push_back(BladVan(ronde, b, qubica));
    }
    return bladen;
}

void Tekenen(Tekenvlak& vlak, const std::vector<Blad>& bladen)
{
    vlak.ZetLiggend(true);
    for (const Blad& blad : bladen) {
        Tekening(vlak, blad).Tekenen();
        // Each sheet gets its own page.
        vlak.NieuwePagina();
    }
    vlak.EindeDocument();
}

void Tekenen(Tekenvlak& vlak, const Speelronde& ronde, int baan)
{
    Tekenen(vlak, Bladen(ronde, baan));
}

bool Afdrukken(const Speelronde& ronde, int baan)
{
    std::vector<Blad> bladen;
    if (!MetFoutmelding([&] { bladen = Bladen(ronde, baan); }) || bladen.empty())
        return false;

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName("Invullijsten");
    const QString titel = baan == 0 ? "Invullijsten afdrukken" : "Invullijst afdrukken";
    if (!Dialogen::Huidig().PrinterKiezen(printer, titel))
        return false;

    PrinterTekenvlak vlak(printer);
    Tekenen(vlak, bladen);
    // Checked after EindeDocument, so a failure on any sheet shows a single message.
    if (!vlak.Gelukt()) {
        Dialogen::Huidig().Melding("De invullijsten konden niet worden afgedrukt.", Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    return true;
}

}  // namespace Invullijsten
