#include "standings/StandenlijstPagina.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "platform/Meegever.h"
#include "platform/TekstBestand.h"
#include "standings/Standen.h"

#include <QFile>
#include <QTextBrowser>
#include <limits>
#include <stdexcept>

namespace StandenlijstPagina {

namespace {

const QString Klein = QStringLiteral("<font size=\"-1\" face=\"Tahoma\">%1</font>");
const QString Kop = QStringLiteral("<font color=\"#FFFFFF\" size=\"-1\" face=\"Tahoma\">%1</font>");

QString Geheel(const QVariant& waarde)
{
    return waarde.isNull() ? QString() : QString::number(waarde.toLongLong());
}

QString Punten(const QVariant& waarde)
{
    return waarde.isNull() ? QString() : Getallen::SingleTekst(waarde.toFloat());
}

QString GemiddeldMetHandicap(const Recordset& rij)
{
    const QVariant gemiddeld = rij.Veld("Gemiddeld");
    const QVariant handicap = rij.Veld("Handicap");
    if (gemiddeld.isNull() || handicap.isNull())
        return QString();
    return Getallen::TweeDecimalen(gemiddeld.toDouble() + handicap.toDouble());
}

QString Rechts(const QString& td, const QString& waarde)
{
    return td + " <div align=\"right\">" + Klein.arg(waarde) + "</div></td>";
}

int MinimumAantalGames()
{
    auto league = DE1::OpdrachtUitvoeren("comQuery", "SELECT MinAantalGames FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                         {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    if (league->AantalRijen() == 0)
        return 0;
    const QVariant veld = league->Veld("MinAantalGames");
    double waarde = 0;
    if (veld.isNull()) {
        return 0;
    } else if (veld.typeId() == QMetaType::QString) {
        // A text in the field counts when it reads as a number.
        if (!Getallen::IsGetal(veld.toString()))
            return 0;
        waarde = Getallen::TekstNaarGetal(veld.toString());
    } else {
        waarde = veld.toDouble();
    }
    if (!(waarde >= std::numeric_limits<qint16>::min() - 0.5 && waarde < std::numeric_limits<qint16>::max() + 0.5))
        throw DatabaseFout(
            QString("De waarde %1 in het veld MinAantalGames van tabel Leagues is ongeldig.").arg(veld.toString()));
    return Getallen::AfrondenNaarInt(waarde);
}

// Each player's or team's latest totals row up to the round among those with pins.
QString LaatsteRijen(const QString& tabel, const QString& nummer)
{
    return QString("SELECT * FROM (SELECT t.*, ROW_NUMBER() OVER (PARTITION BY t.%2 ORDER BY t.Speelronde DESC, t.rowid) "
                   "AS Volgorde FROM %1 t WHERE t.LeagueNummer = ? AND t.Seizoen = ? AND t.PinfallTotaal > 0 "
                   "AND t.Speelronde <= ?) WHERE Volgorde = 1")
        .arg(tabel, nummer);
}

void SpelersInvullen(const QString& lijst, const QString& geslacht, int ronde)
{
    // The sex compares exactly: "m" or an empty MV puts a player in neither list.
    Verbinding::Uitvoeren(
        DE1::Hoofd(),
        "INSERT INTO " + lijst +
            " (SpelerNummer, Speelronde, AantalGames, Pinfall, Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal, "
            "Gemiddeld, Handicap) SELECT l.SpelerNummer, l.Speelronde, l.AantalGames, l.Pinfall, l.Punten, "
            "l.AantalGamesTotaal, l.PinfallTotaal, l.PuntenTotaal, l.Gemiddeld, l.BerekendeHandicap FROM (" +
            LaatsteRijen("SpelerTotalen", "SpelerNummer") +
            ") l WHERE (SELECT s.MV FROM Spelers s WHERE s.SpelerNummer = l.SpelerNummer ORDER BY s.rowid LIMIT 1) "
            "= ? COLLATE BINARY ORDER BY l.SpelerNummer",
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, geslacht});
}

void TeamsInvullen(int ronde)
{
    Verbinding::Uitvoeren(
        DE1::Hoofd(),
        "INSERT INTO StandenLijstTeams (TeamNummer, Speelronde, AantalGames, Pinfall, Punten, AantalGamesTotaal, "
        "PinfallTotaal, PuntenTotaal) SELECT l.TeamNummer, l.Speelronde, l.AantalGames, l.Pinfall, l.Punten, "
        "l.AantalGamesTotaal, l.PinfallTotaal, l.PuntenTotaal FROM (" +
            LaatsteRijen("TeamTotalen", "TeamNummer") +
            ") l WHERE EXISTS (SELECT 1 FROM Teams WHERE Teams.LeagueNummer = ? AND Teams.Seizoen = ? "
            "AND Teams.TeamNummer = l.TeamNummer) ORDER BY l.TeamNummer",
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
}

QString Titel(int ronde, int minimum, const QDate& datum)
{
    const QString tekst = "League " + QString::number(Mod1::WerkLeagueNummer) + ' ' +
                          TekstBestand::HtmlTekst(Mod1::WerkLeagueNaam) + ". Seizoen " +
                          QString::number(Mod1::WerkSeizoen) + '/' + QString::number(Mod1::WerkSeizoen + 1) +
                          ". Datum " + datum.toString("dd-MM-yyyy") + " Bijgewerkt t/m speelronde " +
                          QString::number(ronde) + ". Spelers met minimaal " + QString::number(minimum) +
                          " game(s). ";
    return "<tr bgcolor=\"#000000\"><td colspan=\"12\"><font color=\"#FFFFFF\" size=\"+1\" face=\"Tahoma\">" + tekst +
           "</font></td></tr>";
}

QString SpelerRij(const Recordset& rij, int plaats, const QString& kleur)
{
    const auto td = [](const char* breedte) { return QString("<td nowrap width=\"%1\">").arg(breedte); };
    const QString naam = Mod1::SpelerNaamBijNummer(rij.Veld("SpelerNummer").toInt());
    QString html = "<tr bgcolor=\"" + kleur + "\">";
    html += Rechts(td("5%"), QString::number(plaats));
    html += Rechts(td("4%"), Geheel(rij.Veld("SpelerNummer")));
    html += td("17%") + ' ' + Klein.arg(TekstBestand::HtmlTekst(naam)) + "</td>";
    html += Rechts(td("8%"), Geheel(rij.Veld("Speelronde")));
    html += Rechts(td("8%"), Geheel(rij.Veld("Pinfall")));
    html += Rechts(td("8%"), Geheel(rij.Veld("AantalGames")));
    html += Rechts(td("8%"), Punten(rij.Veld("Punten")));
    html += Rechts(td("8%"), Geheel(rij.Veld("PinfallTotaal")));
    html += Rechts(td("8%"), Geheel(rij.Veld("AantalGamesTotaal")));
    html += Rechts(td("8%"), Punten(rij.Veld("PuntenTotaal")));
    html += Rechts(td("8%"), Geheel(rij.Veld("Handicap")));
    html += Rechts(td("8%"), GemiddeldMetHandicap(rij));
    return html + "</tr>";
}

QString SpelerSectie(const QString& kop, const QString& kleur, const QString& lijst, int minimum, Meegever& meegever)
{
    QString html = "<tr bgcolor=\"#000000\"><td nowrap width=\"5%\" height=\"21\">&nbsp;</td><td colspan=\"2\">" +
                   Kop.arg(kop) + "</td>";
    for (const char* label : {"Rnd", "Serie", "Gms", "Pnt", "Pinfall", "Gms", "Pnt", "Hcp", "Gem +Hcp"})
        html += "<td nowrap width=\"8%\">" + Kop.arg(QLatin1String(label)) + "</td>";
    html += "</tr><tr bgcolor=\"" + kleur + "\"><td height=\"21\" colspan=\"3\">" + Klein.arg("&nbsp;").repeated(3) +
            "</td><td colspan=\"4\"><div align=\"center\">" + Klein.arg("Uitslag vorige ronde") +
            "</div></td><td colspan=\"5\"><div align=\"center\">" + Klein.arg("Totaal") + "</div></td></tr>";

    // The sort follows the scoring system, read for each list; equal keys by member number.
    const QString volgorde = Mod1::ScoreSysteemLezen() == "Qubica" ? "Gemiddeld + Handicap DESC" : "Gemiddeld DESC";
    const QString commando = "com" + lijst;
    auto rs = DE1::OpdrachtUitvoeren(
        commando, "SELECT * FROM " + lijst + " WHERE AantalGamesTotaal >= ? ORDER BY " + volgorde + ", SpelerNummer",
        {minimum});
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        html += SpelerRij(*rs, rs->Positie(), kleur);
        meegever();
    }
    return html + "<tr bgcolor=\"#FFFFFF\"><td height=\"21\" colspan=\"12\">&nbsp;</td></tr>";
}

QString TeamRij(const Recordset& rij, int plaats)
{
    const QString naam = Mod1::TeamNaamBijNummer(static_cast<qint16>(rij.Veld("TeamNummer").toInt()));
    QString html = "<tr bgcolor=\"#33FF85\">";
    html += Rechts("<td height=\"21\">", QString::number(plaats));
    html += Rechts("<td>", Geheel(rij.Veld("TeamNummer")));
    html += "<td>" + Klein.arg(TekstBestand::HtmlTekst(naam)) + "</td>";
    html += Rechts("<td>", Geheel(rij.Veld("Speelronde")));
    html += Rechts("<td>", Geheel(rij.Veld("Pinfall")));
    html += Rechts("<td>", Geheel(rij.Veld("AantalGames")));
    html += Rechts("<td>", Punten(rij.Veld("Punten")));
    html += Rechts("<td>", Geheel(rij.Veld("PinfallTotaal")));
    html += Rechts("<td>", Geheel(rij.Veld("AantalGamesTotaal")));
    html += Rechts("<td>", Punten(rij.Veld("PuntenTotaal")));
    return html + "<td colspan=\"2\"> <div align=\"right\"></div></td></tr>";
}

QString TeamSectie(Meegever& meegever)
{
    QString html = "<tr bgcolor=\"#000000\"><td>" + Klein.arg("&nbsp;") + "</td><td colspan=\"2\">" +
                   Kop.arg("Stand teams") + "</td>";
    for (const char* label : {"Rnd", "Serie", "Gms", "Pnt", "Pinfall", "Gms", "Pnt"})
        html += "<td>" + Kop.arg(QLatin1String(label)) + "</td>";
    html += "<td colspan=\"2\">&nbsp;</td></tr>";
    html += "<tr bgcolor=\"#33FF85\"><td height=\"21\" colspan=\"3\">" + Klein.arg("&nbsp;&nbsp;&nbsp;") +
            "</td><td colspan=\"4\"> <div align=\"center\">" + Klein.arg("Uitslag vorige ronde") +
            "</div></td><td colspan=\"3\"> <div align=\"center\">" + Klein.arg("Totaal") +
            "</div></td><td colspan=\"2\">&nbsp;</td></tr>";

    auto rs = DE1::OpdrachtUitvoeren(
        "comStandenLijstTeams", "SELECT * FROM StandenLijstTeams ORDER BY PuntenTotaal DESC, PinfallTotaal DESC, TeamNummer");
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        html += TeamRij(*rs, rs->Positie());
        meegever();
    }
    return html;
}

QString Voet()
{
    return "<tr bgcolor=\"#000000\"><td height=\"18\" colspan=\"12\"> <div align=\"center\">"
           "<font color=\"#FFFFFF\" size=\"-1\" face=\"Tahoma\">Deze lijst is automatisch gemaakt met Torl "
           "leaguesoftware van Korvendal. " +
           Mod1::MakerWebAdres + " - " + Mod1::MakerEmail +
           "</font> </div><div align=\"right\"></div></td></tr></table></body></html>";
}

}  // namespace

QString BestandsNaam(int leagueNummer)
{
    return "torlstandenlijst" + Getallen::MetNullen(leagueNummer, 3) + ".html";
}

QString Pad()
{
    return Mod1::DataPad(BestandsNaam(Mod1::WerkLeagueNummer));
}

int StandenlijstBerekenen(int ronde)
{
    const int minimum = MinimumAantalGames();
    // The tables hold no earlier build from here on, whatever happens below.
    Standen::VullingTellen();
    Transactie transactie(DE1::Hoofd());
    for (const char* lijst : {"StandenLijstHeren", "StandenLijstDames", "StandenLijstTeams"})
        Verbinding::Uitvoeren(DE1::Hoofd(), QString("DELETE FROM ") + lijst);
    SpelersInvullen("StandenLijstHeren", "M", ronde);
    SpelersInvullen("StandenLijstDames", "V", ronde);
    TeamsInvullen(ronde);
    transactie.Bevestigen();
    return minimum;
}

QString Tekst(int ronde, int minimumAantalGames, const QDate& datum)
{
    Meegever meegever;
    QString pagina = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>"
                     "<title>Korvendal HTML Standenlijst</title>"
                     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head><body>"
                     "<table width=\"100%\" border=\"0\">";
    pagina += Titel(ronde, minimumAantalGames, datum);
    pagina += SpelerSectie("Stand heren", "#69D8F8", "StandenLijstHeren", minimumAantalGames, meegever);
    pagina += SpelerSectie("Stand dames", "#FFCCCC", "StandenLijstDames", minimumAantalGames, meegever);
    pagina += TeamSectie(meegever);
    return pagina + Voet();
}

int HTMLbestandMaken(int ronde)
{
    const int minimum = StandenlijstBerekenen(ronde);
    const QString fout = TekstBestand::Schrijven(Pad(), Tekst(ronde, minimum, QDate::currentDate()));
    if (!fout.isEmpty())
        throw std::runtime_error(("De standenlijst kon niet worden opgeslagen als " +
                                  BestandsNaam(Mod1::WerkLeagueNummer) + ": " + fout)
                                     .toLocal8Bit()
                                     .toStdString());
    return minimum;
}

void Voorbeeld(QTextBrowser& browser)
{
    browser.setOpenLinks(false);
    QFile bestand(Pad());
    browser.setHtml(bestand.open(QIODevice::ReadOnly) ? TekstBestand::VanWindows1252(bestand.readAll()) : QString());
}

}  // namespace StandenlijstPagina
