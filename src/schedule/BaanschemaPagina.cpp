#include "schedule/BaanschemaPagina.h"

#include "core/Mod1.h"
#include "data/BaanDatum.h"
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

QString Cel(const QString& tekst, const QString& breedte)
{
    return QString("<td %1><font size = \"-1\" face=\"Tahoma\">%2</font></td>").arg(breedte, tekst);
}

QString Rondecel(int ronde)
{
    return QString("<td nowrap width=\"1%\"><div align=\"right\"><font size = \"-1\" face=\"Tahoma\">%1</font></div></td>")
        .arg(ronde);
}

// The team on the lane: its four digits and name, or a blank cell when the lane holds no number.
QString Baantekst(const QVariant& veld, const QHash<int, QString>& teamNamen)
{
    // As the schedule shows it: a value that is no team number is no team.
    const std::optional<int> team = Baanschema::BaanTeam(veld);
    if (!team)
        return Leeg;
    return Getallen::MetNullen(*team, 4) + ' ' + TekstBestand::HtmlTekst(teamNamen.value(*team));
}

QString Rij(const Recordset& ronde, int aantalBanen, const QHash<int, QString>& teamNamen)
{
    const BaanDatum::Ronde datum = BaanDatum::Lezen(ronde.Veld("Datum"));
    const QString smal = QStringLiteral("nowrap width=\"1%\"");
    const QString breed = QStringLiteral("width=\"5%\"");
    QString rij = "<tr bgcolor=\"#FFFF99\">" + Rondecel(Veldwaarde::Geheel(ronde, "BaanSchemas", "Speelronde"));
    rij += Cel(datum.datum.isValid() ? datum.datum.toString("dd-MM-yyyy") : Leeg, smal);
    rij += Cel(datum.tijd ? datum.tijd->toString("HH:mm") : Leeg, smal);
    for (int baan = 1; baan <= aantalBanen; ++baan)
        rij += Cel(Baantekst(ronde.Veld("B" + QString::number(baan)), teamNamen), breed);
    return rij + "</tr>";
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

    const QHash<int, QString> teamNamen = Baanschema::TeamNamen();
    for (selectie.NaarEerste(); !selectie.IsEOF(); selectie.NaarVolgende())
        pagina += Rij(selectie, banen, teamNamen);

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
