/*
 * Renders one round's standings as fixed-width text. Tekst writes the title lines and then one
 * block per list, whose heading carries the column names and whose rows Rij builds from
 * right-aligned fields of fixed width; it joins the lines with CR LF. Rechts is the single width
 * check, and a value that does not fit throws, which stops the whole text. meegeven is called
 * after each row, so the caller can run between rows.
 */
#include "standings/StandenPerRonde.h"

#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "standings/StandenlijstTekst.h"

#include <type_traits>

namespace StandenPerRonde {

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;

QString Rechts(const QString& waarde, int breedte, const char* kolom)
{
    // A number such as 12345 in the 4-wide place column throws rather than widen the line and
    // shift every column after it.
    if (waarde.size() > breedte)
        throw DatabaseFout(QString("De waarde %1 past niet in de kolom %2.").arg(waarde, QLatin1String(kolom)));
    // Pads on the left: "87" in width 4 becomes two blanks followed by "87".
    return QString(breedte - waarde.size(), QLatin1Char(' ')) + waarde;
}

template <typename Stand>
QString Rij(const Stand& r, int plaats)
{
    // Widths add up to 4+2+5+1+25+3+7+6+6+8+6+6 = 79 for teams; the players' Hcp and Gem add 6+10,
    // giving 95.
    QString regel = Rechts(QString::number(plaats), 4, "plaats") + "  ";
    if constexpr (std::is_same_v<Stand, SpelerStand>)
        regel += Standen::Cijfers(r.spelerNummer, 5);
    else
        regel += Standen::Cijfers(r.teamNummer, 5);
    regel += ' ' + StandenlijstTekst::Links(r.naam, 25);
    regel += Rechts(QString::number(r.speelronde), 3, "Rnd");
    regel += Rechts(QString::number(r.pinfall), 7, "Serie");
    regel += Rechts(QString::number(r.aantalGames), 6, "Gms");
    regel += Rechts(Getallen::SingleTekst(r.punten), 6, "Pnt");
    regel += Rechts(QString::number(r.pinfallTotaal), 8, "Pinfall");
    regel += Rechts(QString::number(r.aantalGamesTotaal), 6, "Gms");
    regel += Rechts(Getallen::SingleTekst(r.puntenTotaal), 6, "Pnt");
    if constexpr (std::is_same_v<Stand, SpelerStand>) {
        // A missing handicap becomes an empty text, which Rechts pads to six blanks.
        regel += Rechts(r.handicap ? QString::number(*r.handicap) : QString(), 6, "Hcp");
        regel += Rechts(Standen::GemiddeldTekst(r), 10, "Gem");
    }
    return regel;
}

template <typename Stand>
void Blok(QStringList& regels, const QString& kop, const QList<Stand>& lijst, const Standen::Meegeven& meegeven)
{
    regels << kop;
    int plaats = 0;
    for (const Stand& r : lijst) {
        // Places count from 1 within each list and start again in the next block.
        regels << Rij(r, ++plaats);
        if (meegeven)
            meegeven();
    }
}

// After the 11-character title "Stand Heren" the 26 blanks make Rnd end at column 40 and Serie at
// 47, where those fields end in a row.
const QString Kolommen = QStringLiteral("                          Rnd  Serie   Gms   Pnt  Pinfall  Gms   Pnt");

}  // namespace

QString Tekst(const Rapport& r, const Standen::Meegeven& meegeven)
{
    QStringList regels;
    // The season shows as a pair of years: seizoen 7 gives "7/8".
    regels << StandenlijstTekst::Schoon(r.organisatie) + ". " + QString::number(r.seizoen) + '/'
                  + QString::number(r.seizoen + 1) + ". Datum " + r.datum.toString("dd-MM-yyyy") + '.';
    regels << "League " + QString::number(r.leagueNummer) + ' ' + StandenlijstTekst::Schoon(r.leagueNaam)
                  + ". Bijgewerkt t/m speelronde " + QString::number(r.ronde);
    regels << QString();
    if (!r.koptekst.isEmpty())
        regels << StandenlijstTekst::Schoon(r.koptekst) << QString();
    Blok(regels, "Stand Heren" + Kolommen + "   Hcp      Gem", r.lijsten.heren, meegeven);
    regels << QString();
    Blok(regels, "Stand Dames" + Kolommen + "   Hcp      Gem", r.lijsten.dames, meegeven);
    regels << QString();
    Blok(regels, "Stand Teams" + Kolommen, r.lijsten.teams, meegeven);
    // Joining instead of ending each line with CR LF leaves no separator after the last line.
    return regels.join("\r\n");
}

}  // namespace StandenPerRonde
