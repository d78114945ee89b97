/*
 * Builds the text lines from which a round and a match are chosen, and reads the round and team
 * numbers back from them. Round lines come from the working league's and season's BaanSchemas
 * rows, in round order. Match lines pair the lanes of the first row for a round, with the odd lane
 * on the left and the next lane on the right. The parsers depend on the fixed widths the builders
 * write, so the two must change together.
 */
#include "results/Wedstrijdkeuze.h"

#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Getallen.h"

namespace Wedstrijdkeuze {

namespace {

constexpr int NaamBreedte = 23;

// Only a non-empty run of ASCII digits counts; a sign, a space or any other character gives no
// value.
std::optional<int> Cijfers(const QString& tekst)
{
    if (tekst.isEmpty() || !std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return tekst.toInt();
}

QString TeamDeel(int team, const QString& naam)
{
    return Getallen::MetNullen(team, 4) + " " + naam.leftJustified(NaamBreedte, u' ', true);
}

// A lane field holds the team number as text, or is empty.
int TeamOpBaan(const Recordset& rij, int baan)
{
    const QString veld = "B" + QString::number(baan);
    const std::optional<int> team = Cijfers(rij.Veld(veld).toString().trimmed());
    // A number above 9999 would not fit the four digits of a match line, so it counts as no team.
    return team && *team <= 9999 ? *team : 0;
}

}  // namespace

QString SpeelrondeRegel(int ronde, const QVariant& datum)
{
    QString regel = Getallen::MetNullen(ronde, 3) + " ";
    const BaanDatum::Ronde gelezen = BaanDatum::Lezen(datum);
    if (gelezen.datum.isValid())
        regel += gelezen.datum.toString("dd-MM-yyyy") + " " + gelezen.tijd.value_or(QTime(0, 0)).toString("HH:mm");
    return regel;
}

QString WedstrijdRegel(int linkerTeam, const QString& linkerNaam, int rechterTeam, const QString& rechterNaam)
{
    // An absent left team still fills all 28 columns (4 digits, a space and 23 name characters).
    // This keeps the right team starting at column 31, after " - ".
    QString regel = linkerTeam > 0 ? TeamDeel(linkerTeam, linkerNaam) : QString(4 + 1 + NaamBreedte, u' ');
    regel += " - ";
    if (rechterTeam > 0)
        regel += TeamDeel(rechterTeam, rechterNaam);
    return regel;
}

std::optional<int> Speelronde(const QString& speelrondeRegel)
{
    // Padding with spaces makes a line shorter than three characters fail the digit test, instead
    // of giving a shorter number.
    return Cijfers(speelrondeRegel.left(3).leftJustified(3, u' '));
}

std::optional<int> LinkerTeam(const QString& wedstrijdRegel)
{
    return Cijfers(wedstrijdRegel.left(4).leftJustified(4, u' '));
}

std::optional<int> RechterTeam(const QString& wedstrijdRegel)
{
    // Column 31 is the 28 characters of the left part plus the 3 of " - ". A line without a right
    // team ends before this column and gives no value.
    return Cijfers(wedstrijdRegel.mid(31, 4).leftJustified(4, u' '));
}

QStringList SpeelrondeRegels()
{
    auto rs = DE1::OpdrachtUitvoeren(
        "comBaanSchemas", "SELECT * FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ? ORDER BY Speelronde",
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    QStringList regels;
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        if (const auto ronde = Veldwaarde::Geheel(rs->Veld("Speelronde"), "BaanSchemas", "Speelronde"))
            regels << SpeelrondeRegel(*ronde, rs->Veld("Datum"));
    }
    return regels;
}

QStringList WedstrijdRegels(int ronde)
{
    auto rs = DE1::OpdrachtUitvoeren(
        "comBaanSchemas", "SELECT * FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ?",
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde});
    QStringList regels;
    if (rs->AantalRijen() == 0)
        return regels;
    rs->NaarEerste();
    // Lanes are taken in pairs 1-2, 3-4 and so on, up to lane 28. With an odd count, say 5, lane 5
    // stands alone on the left.
    const int banen = std::min(Mod1::AantalBanen, 28);
    for (int baan = 1; baan <= banen; baan += 2) {
        const int links = TeamOpBaan(*rs, baan);
        const int rechts = baan + 1 <= banen ? TeamOpBaan(*rs, baan + 1) : 0;
        if (links > 0 || rechts > 0)
            regels << WedstrijdRegel(links, links > 0 ? Mod1::TeamNaamBijNummer(links) : QString(), rechts,
                                     rechts > 0 ? Mod1::TeamNaamBijNummer(rechts) : QString());
    }
    return regels;
}

}  // namespace Wedstrijdkeuze
