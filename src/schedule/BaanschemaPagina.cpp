/*
 * Builds the lane schedule as one HTML page and writes it into the Data folder. Tekst writes a
 * title row spanning every column, then a heading row, one row per selected record through
 * RijToevoegen, and a footer row. The lane count comes from AantalBanen, clamped to the 28 B
 * fields. Velden finds the field positions once before the rows are written. Baancellen keeps the
 * finished cell of each team, so a team that appears in many rows is escaped and formatted only
 * once. Selecteren builds the query whose result the page reads, and SpeelrondeUitTekst takes a
 * round number from a list text.
 */
#include "schedule/BaanschemaPagina.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Getallen.h"
#include "platform/TekstBestand.h"
#include "schedule/Baanschema.h"

#include <algorithm>
#include <iterator>

namespace BaanschemaPagina {

namespace {

// Filler for an empty date, time or lane, so no cell is written without content.
const QString Leeg = QStringLiteral("&nbsp; ");
const QString Smal = QStringLiteral("nowrap width=\"1%\"");
const QString Breed = QStringLiteral("width=\"5%\"");

void KopcelToevoegen(QString& html, QStringView tekst, const QString& breedte)
{
    html += u"<td ";
    html += breedte;
    html += u" bgcolor=\"#000000\"><font color=\"#FFFFFF\" size=\"-1\" face=\"tahoma\">";
    html += tekst;
    html += u"</font></td>";
}

void CelToevoegen(QString& html, const QString& breedte, const QString& tekst)
{
    html += u"<td ";
    html += breedte;
    html += u"><font size = \"-1\" face=\"Tahoma\">";
    html += tekst;
    html += u"</font></td>";
}

// The number in digits, without a text of its own for it.
void GetalToevoegen(QString& html, int getal)
{
    // Twelve places hold the ten digits of any int plus a minus sign. Digits are filled from the
    // end backwards: 305 fills the last three places with 3, 0 and 5.
    char16_t cijfers[12];
    qsizetype begin = std::size(cijfers);
    const bool negatief = getal < 0;
    // Negating in unsigned also works for the most negative int, whose positive value does not fit
    // in an int.
    unsigned rest = negatief ? 0u - unsigned(getal) : unsigned(getal);
    // A do-while, so that 0 still writes one digit.
    do {
        cijfers[--begin] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negatief)
        cijfers[--begin] = u'-';
    html += QStringView(cijfers + begin, cijfers + std::size(cijfers));
}

// The cell of a lane: the team's four digits and name, or a blank cell when the lane holds no
// number (as the schedule shows it: a value that is no team number is no team). Each team's cell
// is made once.
class Baancellen {
public:
    // The blank cell is built once and returned by reference for every empty lane.
    Baancellen() { CelToevoegen(leeg_, Breed, Leeg); }

    const QString& Cel(const QVariant& veld)
    {
        const std::optional<int> team = Baanschema::BaanTeam(veld);
        if (!team)
            return leeg_;
        auto cel = cellen_.constFind(*team);
        // On a team's first appearance, its text from BaanCellen is HTML-escaped, wrapped in a
        // cell and stored; later rows get the stored cell.
        if (cel == cellen_.constEnd()) {
            QString html;
            CelToevoegen(html, Breed, TekstBestand::HtmlTekst(teksten_.Cel(*team)));
            cel = cellen_.insert(*team, html);
        }
        return *cel;
    }

private:
    Baanschema::BaanCellen teksten_;
    QString leeg_;
    QHash<int, QString> cellen_;
};

const QString RondeVeld = QStringLiteral("Speelronde");
const QString DatumVeld = QStringLiteral("Datum");

// B1 to B28.
const QStringList& BaanVelden()
{
    static const QStringList velden = [] {
        QStringList namen;
        // Fixed at 28 lanes. Tekst clamps the lane count to 28, so baanNamen.at never reads past
        // B28.
        for (int baan = 1; baan <= 28; ++baan)
            namen << "B" + QString::number(baan);
        return namen;
    }();
    return velden;
}

// The places of the fields a row of the page reads, found once for all rows. A field the
// selection lacks keeps -1 and is asked for by name, which names it in the failure.
struct Velden {
    // Members are initialised in declaration order, so baanNamen is already bound when the body
    // indexes it with at().
    Velden(const Recordset& selectie, int banen)
        : ronde(selectie.Kolom(RondeVeld)), datum(selectie.Kolom(DatumVeld))
    {
        for (int baan = 0; baan < banen; ++baan)
            baanKolommen << selectie.Kolom(baanNamen.at(baan));
    }

    static const QVariant& Lezen(const Recordset& rij, int kolom, const QString& naam)
    {
        return kolom >= 0 ? rij.Veld(kolom) : rij.Veld(naam);
    }

    const QStringList& baanNamen = BaanVelden();
    int ronde;
    int datum;
    QVector<int> baanKolommen;
    Veldwaarde::Soort rondeSoort{"BaanSchemas", RondeVeld};
};

// A row's fixed parts between its values, each appended in one go.
constexpr QStringView RijBegin =
    u"<tr bgcolor=\"#FFFF99\"><td nowrap width=\"1%\"><div align=\"right\"><font size = \"-1\" face=\"Tahoma\">";
constexpr QStringView NaRonde = u"</font></div></td><td nowrap width=\"1%\"><font size = \"-1\" face=\"Tahoma\">";
constexpr QStringView NaDatum = u"</font></td><td nowrap width=\"1%\"><font size = \"-1\" face=\"Tahoma\">";
constexpr QStringView NaTijd = u"</font></td>";

void RijToevoegen(QString& pagina, const Recordset& rij, const Velden& velden, Baancellen& baancellen)
{
    const Baanschema::DatumCellen datum = Baanschema::DatumTonen(Velden::Lezen(rij, velden.datum, DatumVeld));
    pagina += RijBegin;
    // A round value that yields no whole number is written as 0.
    GetalToevoegen(pagina,
                   Veldwaarde::Geheel(Velden::Lezen(rij, velden.ronde, RondeVeld), velden.rondeSoort).value_or(0));
    pagina += NaRonde;
    // An empty date or time becomes the filler, so the cell still has content.
    pagina += datum.datum.isEmpty() ? Leeg : datum.datum;
    pagina += NaDatum;
    pagina += datum.tijd.isEmpty() ? Leeg : datum.tijd;
    pagina += NaTijd;
    // One cell per lane, in lane order from B1, using the positions Velden found.
    for (qsizetype baan = 0; baan < velden.baanKolommen.size(); ++baan)
        pagina += baancellen.Cel(Velden::Lezen(rij, velden.baanKolommen.at(baan), velden.baanNamen.at(baan)));
    pagina += u"</tr>";
}

}  // namespace

QString BestandsNaam(int leagueNummer)
{
    return "torlbaanschema" + Getallen::MetNullen(leagueNummer, 3) + ".html";
}

std::optional<int> SpeelrondeUitTekst(const QString& tekst)
{
    // Only the first three characters count: "12a" gives nothing, "7" gives 7 and an empty text
    // gives nothing. At most three digits cannot overflow toInt.
    const QString begin = tekst.left(3);
    if (begin.isEmpty() || !std::all_of(begin.begin(), begin.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return begin.toInt();
}

std::shared_ptr<Recordset> Selecteren(std::optional<int> eerste, std::optional<int> laatste)
{
    QString sql = "SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ?";
    QVariantList parameters{Mod1::WerkSeizoen, Mod1::WerkLeagueNummer};
    // Placeholders and parameters are appended in the same order. Rounds 3 and 7 bind both; 5 and
    // 5, or 5 and 2, bind only round 5. A last round without a first one adds no condition.
    if (eerste && laatste && *laatste > *eerste) {
        sql += " AND Speelronde >= ? AND Speelronde <= ?";
        parameters << *eerste << *laatste;
    } else if (eerste && laatste) {
        sql += " AND Speelronde = ?";
        parameters << *eerste;
    } else if (eerste) {
        sql += " AND Speelronde >= ?";
        parameters << *eerste;
    }
    // ORDER BY is appended after every branch, so each selection comes in round order.
    return DE1::OpdrachtUitvoeren("comQuery", sql + " ORDER BY Speelronde", parameters);
}

QString Tekst(Recordset& selectie)
{
    const int banen = std::clamp(Mod1::AantalBanen, 0, 28);
    // Three fixed columns plus the lanes. This is used as colspan, so the title and footer span
    // the whole table.
    const QString kolommen = QString::number(banen + 3);
    QString pagina =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head><title>Torl Baanschema</title>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head><body>"
        "<table width=\"100%\" border=\"0\">";
    pagina += QString("<tr bgcolor=\"#000000\"><td width=\"100%\" colspan=\"%1\"><font color=\"#FFFFFF\" size=\"+1\" "
                      "face=\"Tahoma\">Baanschema league %2 %3</font></td></tr>")
                  .arg(kolommen, QString::number(Mod1::WerkLeagueNummer), TekstBestand::HtmlTekst(Mod1::WerkLeagueNaam));

    pagina += u"<tr bgcolor=\"#FFFF99\">";
    for (const QStringView kop : {u"Ronde", u"Datum", u"Tijd"})
        KopcelToevoegen(pagina, kop, Smal);
    for (int baan = 1; baan <= banen; ++baan) {
        QString kop = QStringLiteral("Baan ");
        GetalToevoegen(kop, baan);
        KopcelToevoegen(pagina, kop, Breed);
    }
    pagina += u"</tr>";

    Baancellen baancellen;
    const Velden velden(selectie, banen);
    // Room for the rows at once, at about 80 characters a cell.
    pagina.reserve(pagina.size() + (selectie.AantalRijen() + 1) * (banen + 3) * 80);
    for (selectie.NaarEerste(); !selectie.IsEOF(); selectie.NaarVolgende())
        RijToevoegen(pagina, selectie, velden, baancellen);

    pagina += QString("<tr bgcolor=\"#FFFF99\"><td colspan=\"%1\" bgcolor=\"#000000\"><div align=\"center\">"
                      "<font size = \"-1\"color=\"#FFFFFF\" face=\"Tahoma\">Torl Leaguesoftware. %2 - %3</font></div>"
                      "</td></tr></table></body></html>")
                  .arg(kolommen, Mod1::MakerWebAdres, Mod1::MakerEmail);
    return pagina;
}

QString HTMLbestandMaken(Recordset& selectie)
{
    // Tekst builds the whole page first, then the text goes to TekstBestand::Schrijven, whose
    // result is returned unchanged.
    return TekstBestand::Schrijven(Mod1::DataPad(BestandsNaam(Mod1::WerkLeagueNummer)), Tekst(selectie));
}

}  // namespace BaanschemaPagina
