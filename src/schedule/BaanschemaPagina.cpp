#include "schedule/BaanschemaPagina.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Getallen.h"
#include "platform/TekstBestand.h"
#include "schedule/Baanschema.h"

#include <algorithm>

namespace BaanschemaPagina {

namespace {

const QString Leeg = QStringLiteral("&nbsp; ");

QString Kopcel(const QString& tekst, const QString& breedte)
{
    return QString("<td %1 bgcolor=\"#000000\"><font color=\"#FFFFFF\" size=\"-1\" face=\"tahoma\">%2</font></td>")
        .arg(breedte, tekst);
}

const QString Smal = QStringLiteral("nowrap width=\"1%\"");
const QString Breed = QStringLiteral("width=\"5%\"");

void CelToevoegen(QString& html, const QString& breedte, const QString& tekst)
{
    html += u"<td ";
    html += breedte;
    html += u"><font size = \"-1\" face=\"Tahoma\">";
    html += tekst;
    html += u"</font></td>";
}

void RondecelToevoegen(QString& html, int ronde)
{
    html += u"<td nowrap width=\"1%\"><div align=\"right\"><font size = \"-1\" face=\"Tahoma\">";
    html += QString::number(ronde);
    html += u"</font></div></td>";
}

// The cell of a lane: the team's four digits and name, or a blank cell when the lane holds no
// number (as the schedule shows it: a value that is no team number is no team). Each team's cell
// is made once.
class Baancellen {
public:
    Baancellen() { CelToevoegen(leeg_, Breed, Leeg); }

    const QString& Cel(const QVariant& veld)
    {
        const std::optional<int> team = Baanschema::BaanTeam(veld);
        if (!team)
            return leeg_;
        auto cel = cellen_.constFind(*team);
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

void RijToevoegen(QString& pagina, const Recordset& ronde, const QStringList& baanVelden, Baancellen& baancellen)
{
    const Baanschema::DatumCellen datum = Baanschema::DatumTonen(ronde.Veld("Datum"));
    pagina += u"<tr bgcolor=\"#FFFF99\">";
    RondecelToevoegen(pagina, Veldwaarde::Geheel(ronde, "BaanSchemas", "Speelronde"));
    CelToevoegen(pagina, Smal, datum.datum.isEmpty() ? Leeg : datum.datum);
    CelToevoegen(pagina, Smal, datum.tijd.isEmpty() ? Leeg : datum.tijd);
    for (const QString& veld : baanVelden)
        pagina += baancellen.Cel(ronde.Veld(veld));
    pagina += u"</tr>";
}

}  // namespace

QString BestandsNaam(int leagueNummer)
{
    return "torlbaanschema" + Getallen::MetNullen(leagueNummer, 3) + ".html";
}

std::optional<int> SpeelrondeUitTekst(const QString& tekst)
{
    const QString begin = tekst.left(3);
    if (begin.isEmpty() || !std::all_of(begin.begin(), begin.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return begin.toInt();
}

std::shared_ptr<Recordset> Selecteren(std::optional<int> eerste, std::optional<int> laatste)
{
    QString sql = "SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ?";
    QVariantList parameters{Mod1::WerkSeizoen, Mod1::WerkLeagueNummer};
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
    return DE1::OpdrachtUitvoeren("comQuery", sql + " ORDER BY Speelronde", parameters);
}

QString Tekst(Recordset& selectie)
{
    const int banen = std::clamp(Mod1::AantalBanen, 0, 28);
    const QString kolommen = QString::number(banen + 3);
    QString pagina =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head><title>Torl Baanschema</title>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head><body>"
        "<table width=\"100%\" border=\"0\">";
    pagina += QString("<tr bgcolor=\"#000000\"><td width=\"100%\" colspan=\"%1\"><font color=\"#FFFFFF\" size=\"+1\" "
                      "face=\"Tahoma\">Baanschema league %2 %3</font></td></tr>")
                  .arg(kolommen, QString::number(Mod1::WerkLeagueNummer), TekstBestand::HtmlTekst(Mod1::WerkLeagueNaam));

    pagina += "<tr bgcolor=\"#FFFF99\">";
    for (const char* kop : {"Ronde", "Datum", "Tijd"})
        pagina += Kopcel(kop, "nowrap width=\"1%\"");
    for (int baan = 1; baan <= banen; ++baan)
        pagina += Kopcel("Baan " + QString::number(baan), "width=\"5%\"");
    pagina += "</tr>";

    Baancellen baancellen;
    QStringList baanVelden;
    for (int baan = 1; baan <= banen; ++baan)
        baanVelden << "B" + QString::number(baan);
    // Room for the rows at once, at about 80 characters a cell.
    pagina.reserve(pagina.size() + (selectie.AantalRijen() + 1) * (banen + 3) * 80);
    for (selectie.NaarEerste(); !selectie.IsEOF(); selectie.NaarVolgende())
        RijToevoegen(pagina, selectie, baanVelden, baancellen);

    pagina += QString("<tr bgcolor=\"#FFFF99\"><td colspan=\"%1\" bgcolor=\"#000000\"><div align=\"center\">"
                      "<font size = \"-1\"color=\"#FFFFFF\" face=\"Tahoma\">Torl Leaguesoftware. %2 - %3</font></div>"
                      "</td></tr></table></body></html>")
                  .arg(kolommen, Mod1::MakerWebAdres, Mod1::MakerEmail);
    return pagina;
}

QString HTMLbestandMaken(Recordset& selectie)
{
    return TekstBestand::Schrijven(Mod1::DataPad(BestandsNaam(Mod1::WerkLeagueNummer)), Tekst(selectie));
}

}  // namespace BaanschemaPagina
