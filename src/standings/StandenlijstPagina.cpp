#include "standings/StandenlijstPagina.h"

#include "core/Mod1.h"
#include "data/BaanTeam.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "platform/Meegever.h"
#include "platform/PassendeTekst.h"
#include "platform/TekstBestand.h"
#include "standings/StandenPerRonde.h"
#include "standings/Standen.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace StandenlijstPagina {

namespace {

const QString Klein = QStringLiteral("<font size=\"-1\" face=\"Tahoma\">%1</font>");
const QString Kop = QStringLiteral("<font color=\"#FFFFFF\" size=\"-1\" face=\"Tahoma\">%1</font>");

// The numbers of a row through the checked conversion: a value its field cannot hold stops the
// page, an empty field gives an empty cell.
QString Geheel(const Recordset& rij, const QString& tabel, const QString& veld)
{
    return Veldwaarde::GeheelTekst(rij, tabel, veld);
}

QString Punten(const Recordset& rij, const QString& tabel, const QString& veld)
{
    const std::optional<double> punten = Veldwaarde::Getal(rij.Veld(veld), tabel, veld);
    return punten ? Getallen::SingleTekst(static_cast<float>(*punten)) : QString();
}

QString Gemiddeld(const Recordset& rij, const QString& tabel)
{
    const std::optional<double> gemiddeld = Veldwaarde::Getal(rij.Veld("Gemiddeld"), tabel, "Gemiddeld");
    return gemiddeld ? Getallen::TweeDecimalen(*gemiddeld) : QString();
}

QString GemiddeldMetHandicap(const Recordset& rij, const QString& tabel)
{
    const std::optional<double> gemiddeld = Veldwaarde::Getal(rij.Veld("Gemiddeld"), tabel, "Gemiddeld");
    const std::optional<int> handicap = Veldwaarde::Geheel(rij.Veld("Handicap"), tabel, "Handicap");
    if (!gemiddeld || !handicap)
        return QString();
    return Getallen::TweeDecimalen(*gemiddeld + *handicap);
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

// The page of one round lists every row in the round's order and the plain average.
enum class Soort { Cumulatief, PerRonde };

// How the page writes a member's or a team's name into its cell: the file whole, the view cut to
// its column (see Voorbeeld).
using NaamVorm = std::function<QString(const QString&)>;

QString Heel(const QString& naam)
{
    return TekstBestand::HtmlTekst(naam);
}

QString SpelerRij(const Recordset& rij, const QString& lijst, int plaats, const QString& kleur, Soort soort,
                  const NaamVorm& naamVorm)
{
    const auto td = [](const char* breedte) { return QString("<td nowrap width=\"%1\">").arg(breedte); };
    const auto geheel = [&](const char* veld) { return Geheel(rij, lijst, veld); };
    const auto punten = [&](const char* veld) { return Punten(rij, lijst, veld); };
    const QString naam = Mod1::SpelerNaamBijNummer(Veldwaarde::Geheel(rij, lijst, "SpelerNummer"));
    QString html = "<tr bgcolor=\"" + kleur + "\">";
    html += Rechts(td("5%"), QString::number(plaats));
    html += Rechts(td("4%"), geheel("SpelerNummer"));
    html += td("17%") + ' ' + Klein.arg(naamVorm(naam)) + "</td>";
    html += Rechts(td("8%"), geheel("Speelronde"));
    html += Rechts(td("8%"), geheel("Pinfall"));
    html += Rechts(td("8%"), geheel("AantalGames"));
    html += Rechts(td("8%"), punten("Punten"));
    html += Rechts(td("8%"), geheel("PinfallTotaal"));
    html += Rechts(td("8%"), geheel("AantalGamesTotaal"));
    html += Rechts(td("8%"), punten("PuntenTotaal"));
    html += Rechts(td("8%"), geheel("Handicap"));
    html += Rechts(td("8%"), soort == Soort::PerRonde ? Gemiddeld(rij, lijst) : GemiddeldMetHandicap(rij, lijst));
    return html + "</tr>";
}

QString SpelerSectie(const QString& kop, const QString& kleur, const QString& lijst, int minimum, Soort soort,
                     const NaamVorm& naamVorm, Meegever& meegever)
{
    QString html = "<tr bgcolor=\"#000000\"><td nowrap width=\"5%\" height=\"21\">&nbsp;</td><td colspan=\"2\">" +
                   Kop.arg(kop) + "</td>";
    for (const char* label :
         {"Rnd", "Serie", "Gms", "Pnt", "Pinfall", "Gms", "Pnt", "Hcp", soort == Soort::PerRonde ? "Gem" : "Gem +Hcp"})
        html += "<td nowrap width=\"8%\">" + Kop.arg(QLatin1String(label)) + "</td>";
    html += "</tr><tr bgcolor=\"" + kleur + "\"><td height=\"21\" colspan=\"3\">" + Klein.arg("&nbsp;").repeated(3) +
            "</td><td colspan=\"4\"><div align=\"center\">" + Klein.arg("Uitslag vorige ronde") +
            "</div></td><td colspan=\"5\"><div align=\"center\">" + Klein.arg("Totaal") + "</div></td></tr>";

    const QString commando = "com" + lijst;
    std::shared_ptr<Recordset> rs;
    if (soort == Soort::PerRonde) {
        rs = DE1::OpdrachtUitvoeren(commando, "SELECT * FROM " + lijst + StandenPerRonde::SpelerVolgorde());
    } else {
        // The sort follows the scoring system, read for each list; equal keys by member number.
        const QString volgorde = Mod1::ScoreSysteemLezen() == "Qubica" ? "Gemiddeld + Handicap DESC" : "Gemiddeld DESC";
        rs = DE1::OpdrachtUitvoeren(
            commando, "SELECT * FROM " + lijst + " WHERE AantalGamesTotaal >= ? ORDER BY " + volgorde + ", SpelerNummer",
            {minimum});
    }
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        html += SpelerRij(*rs, lijst, rs->Positie(), kleur, soort, naamVorm);
        meegever();
    }
    return html + "<tr bgcolor=\"#FFFFFF\"><td height=\"21\" colspan=\"12\">&nbsp;</td></tr>";
}

QString TeamRij(const Recordset& rij, int plaats, const NaamVorm& naamVorm)
{
    const QString tabel = QStringLiteral("StandenLijstTeams");
    const auto geheel = [&](const char* veld) { return Geheel(rij, tabel, veld); };
    const auto punten = [&](const char* veld) { return Punten(rij, tabel, veld); };
    // Read as every standings list reads a team: a number outside 0 to 9999 stops the page.
    const int nummer = BaanTeam::Nummer(rij.Veld("TeamNummer"), tabel);
    const QString naam = Mod1::TeamNaamBijNummer(nummer);
    QString html = "<tr bgcolor=\"#33FF85\">";
    html += Rechts("<td height=\"21\">", QString::number(plaats));
    html += Rechts("<td>", QString::number(nummer));
    html += "<td>" + Klein.arg(naamVorm(naam)) + "</td>";
    html += Rechts("<td>", geheel("Speelronde"));
    html += Rechts("<td>", geheel("Pinfall"));
    html += Rechts("<td>", geheel("AantalGames"));
    html += Rechts("<td>", punten("Punten"));
    html += Rechts("<td>", geheel("PinfallTotaal"));
    html += Rechts("<td>", geheel("AantalGamesTotaal"));
    html += Rechts("<td>", punten("PuntenTotaal"));
    return html + "<td colspan=\"2\"> <div align=\"right\"></div></td></tr>";
}

QString TeamSectie(const NaamVorm& naamVorm, Meegever& meegever)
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
        html += TeamRij(*rs, rs->Positie(), naamVorm);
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

QString Pagina(int ronde, int minimumAantalGames, const QDate& datum, Soort soort, const NaamVorm& naamVorm = Heel)
{
    Meegever meegever;
    QString pagina = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>"
                     "<title>Korvendal HTML Standenlijst</title>"
                     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head><body>"
                     "<table width=\"100%\" border=\"0\">";
    pagina += Titel(ronde, minimumAantalGames, datum);
    pagina += SpelerSectie("Stand heren", "#69D8F8", "StandenLijstHeren", minimumAantalGames, soort, naamVorm, meegever);
    pagina += SpelerSectie("Stand dames", "#FFCCCC", "StandenLijstDames", minimumAantalGames, soort, naamVorm, meegever);
    pagina += TeamSectie(naamVorm, meegever);
    return pagina + Voet();
}

// Marks where a name goes in the page the view shows: nothing else in the page is a control
// character.
constexpr QChar NaamPlaats(u'\x01');

// The page in a view with each member's and team's name cut to what its column (17% of the
// view's width) can show, so a stored name of any length is laid out at once. The view has its
// width only once it is laid out (a hidden view is not) and gives some of it to its scroll bar,
// so the names are fitted again whenever that width changes: each is whole where it fits. The
// page is set again for that, and the view then still shows at its top what it showed there
// before the width changed.
class Voorbeeldnamen : public QObject {
    Q_OBJECT

public:
    explicit Voorbeeldnamen(QTextBrowser& browser) : QObject(&browser), browser_(browser)
    {
        browser.viewport()->installEventFilter(this);
    }

    // The page with a NaamPlaats for each of the names, in their order.
    void Tonen(const QString& pagina, const QStringList& namen)
    {
        stukken_ = pagina.split(NaamPlaats);
        namen_ = namen;
        Passen();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            // The view lays the page out at its new width only after this: its top is still what
            // the user saw, unless the size comes from setting the page, which shows its top.
            if (!bovenaan_ && !paginaZetten_)
                bovenaan_ = Bovenaan();
            // Fitted after the view has taken its new size, once for a run of sizes.
            if (!gepland_) {
                gepland_ = true;
                QTimer::singleShot(0, this, &Voorbeeldnamen::OpnieuwPassen);
            }
        }
        return QObject::eventFilter(object, event);
    }

private:
    // A place in the page that every fit of its names keeps: a block (a table cell holds one)
    // and how far below that block's top the view's top is.
    struct Plek {
        int blok = 0;
        qreal onder = 0;
    };

    Plek Bovenaan() const
    {
        // Found in the middle of the page as it is laid out: on a resize, still at the old width.
        const QTextDocument& pagina = *browser_.document();
        const int boven = browser_.verticalScrollBar()->value();
        const int positie = pagina.documentLayout()->hitTest(QPointF(pagina.textWidth() / 2, boven), Qt::FuzzyHit);
        const QTextBlock blok = pagina.findBlock(positie);
        return {blok.blockNumber(), boven - BlokBoven(blok)};
    }

    qreal BlokBoven(const QTextBlock& blok) const
    {
        return browser_.document()->documentLayout()->blockBoundingRect(blok).top();
    }

    void OpnieuwPassen()
    {
        gepland_ = false;
        const std::optional<Plek> gezien = std::exchange(bovenaan_, std::nullopt);
        if (browser_.viewport()->width() == breedte_)
            return;
        // Without a resize from outside, the view is where the last fit put it or where the user
        // has scrolled it since.
        const Plek plek = gezien ? *gezien : Bovenaan();
        Passen();
        const qreal boven = BlokBoven(browser_.document()->findBlockByNumber(plek.blok)) + plek.onder;
        browser_.verticalScrollBar()->setValue(qRound(boven));
    }

    void Passen()
    {
        breedte_ = browser_.viewport()->width();
        // Measured in the page's font, against 17% of the page's width.
        QFont letter = browser_.document()->defaultFont();
        letter.setFamily("Tahoma");
        const QFontMetricsF maat(letter, &browser_);
        const double kolom = 0.17 * (breedte_ - 2 * browser_.document()->documentMargin());
        const auto breedte = [&](const QString& begin) { return maat.horizontalAdvance(begin); };
        QString pagina = stukken_.value(0);
        for (qsizetype i = 0; i < namen_.size(); ++i)
            pagina += TekstBestand::HtmlTekst(PassendeTekst::Begin(namen_.at(i), kolom, breedte)) + stukken_.value(i + 1);
        paginaZetten_ = true;
        browser_.setHtml(pagina);
        paginaZetten_ = false;
    }

    QTextBrowser& browser_;
    // The page around the names.
    QStringList stukken_;
    QStringList namen_;
    // The view's width the names were fitted to.
    int breedte_ = -1;
    bool gepland_ = false;
    bool paginaZetten_ = false;
    // Where the view stood when its width began to change, for the next fit.
    std::optional<Plek> bovenaan_;
};

}  // namespace

QString NaamZonderExtensie(int leagueNummer)
{
    return "torlstandenlijst" + Standen::Cijfers(leagueNummer, 3);
}

QString BestandsNaam(int leagueNummer)
{
    return NaamZonderExtensie(leagueNummer) + ".html";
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
    return Pagina(ronde, minimumAantalGames, datum, Soort::Cumulatief);
}

QString TekstPerRonde(int ronde, int minimumAantalGames, const QDate& datum)
{
    return Pagina(ronde, minimumAantalGames, datum, Soort::PerRonde);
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

void Voorbeeld(QTextBrowser& browser, int ronde, int minimumAantalGames)
{
    browser.setOpenLinks(false);
    auto* namen = browser.findChild<Voorbeeldnamen*>(QString(), Qt::FindDirectChildrenOnly);
    if (!namen)
        namen = new Voorbeeldnamen(browser);
    QStringList gelezen;
    const NaamVorm plaats = [&](const QString& naam) {
        gelezen << naam;
        return QString(NaamPlaats);
    };
    namen->Tonen(Pagina(ronde, minimumAantalGames, QDate::currentDate(), Soort::Cumulatief, plaats), gelezen);
}

}  // namespace StandenlijstPagina

#include "StandenlijstPagina.moc"
