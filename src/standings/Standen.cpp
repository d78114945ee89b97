/*
 * Builds a league's cumulative standings up to a round and reads them back as lists. InvoerLezen
 * gathers the league's rules, the highest number of games and each member's and team's latest
 * totals in one read transaction. Opbouwen turns these into a minimum number of games and a sort
 * mode. TabellenSchrijven replaces the three scratch tables in one write transaction and numbers
 * the fill from a shared counter. LijstenLezen and SpeelrondeRegels later read the tables and the
 * round schedule back for the outputs, and the text helpers format what those outputs show.
 */
#include "standings/Standen.h"
#include "standings/StandenRijen.h"

#include "data/BaanDatum.h"
#include "data/BaanTeam.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <limits>

namespace Standen {

namespace {

// Shared by VullingTellen and LaatsteVulling. It starts at 0, so the first fill is number 1. A
// form that kept its own number can compare it with LaatsteVulling to learn whether a later fill
// has replaced its rows.
int vullingen = 0;

}  // namespace

// Builds the message for DatabaseFout from the offending value, its field and its table. Regel
// uses it when a rule lies outside 16 bits.
QString Ongeldig(const QVariant& waarde, const QString& veld, const QString& tabel)
{
    return QString("De waarde %1 in het veld %2 van tabel %3 is ongeldig.").arg(waarde.toString(), veld, tabel);
}

// The stored values through the program's checked conversion, each against the type its field
// is declared with in the table: a fraction, a value beyond the field's 16 or 32 bits or any
// other text stops the build instead of being rounded or cut. An empty field reads as 0.
int Geheel(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld)
{
    return GeheelOfLeeg(query, kolom, tabel, veld).value_or(0);
}

double Reeel(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld)
{
    return ReeelOfLeeg(query, kolom, tabel, veld).value_or(0);
}

// The OrLeeg forms keep an empty field apart from 0. SpelerVan uses them for the average and the
// handicap, which the lists show as empty rather than as zero.
std::optional<int> GeheelOfLeeg(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld)
{
    return Veldwaarde::Geheel(query.value(kolom), tabel, veld);
}

std::optional<double> ReeelOfLeeg(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld)
{
    return Veldwaarde::Getal(query.value(kolom), tabel, veld);
}

// Narrowed to float only after the double has passed the checked conversion, because the points
// fields of the rows are float.
float Enkel(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld)
{
    return static_cast<float>(Reeel(query, kolom, tabel, veld));
}

// A value of the league's rules as the old conversion took it: a number rounded half to even
// to 16 bits, nothing when the field holds no number.
std::optional<int> Regel(const QVariant& waarde, const QString& veld)
{
    // A null field means the league sets no such rule, and the caller then falls back to its own
    // default.
    if (waarde.isNull())
        return std::nullopt;
    double getal = 0;
    if (waarde.typeId() == QMetaType::QString) {
        // Text is tested before it is converted, so a non-numeric string gives no rule instead of
        // 0.
        if (!Getallen::IsGetal(waarde.toString()))
            return std::nullopt;
        getal = Getallen::TekstNaarGetal(waarde.toString());
    } else {
        bool ok = false;
        getal = waarde.toDouble(&ok);
        // Any other type that fails to convert, or converts to infinity or NaN, also gives no
        // rule.
        if (!ok || !std::isfinite(getal))
            return std::nullopt;
    }
    // Unlike a non-number, a number too large for 16 bits is an error. 40000 throws DatabaseFout,
    // while "abc" only gives nullopt.
    if (getal < -32768.5 || getal > 32767.5)
        throw DatabaseFout(Ongeldig(waarde, veld, "Leagues"));
    return Getallen::AfrondenNaarInt(getal);
}

// The columns of a scratch table in the order of these statements.
const QString SpelerKolommen = QStringLiteral(
    "SpelerNummer, Speelronde, AantalGames, Pinfall, Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal, "
    "Gemiddeld, Handicap");
// Eight columns with no average or handicap. TeamVelden[i] names the field of query column i in
// the same way.
const QString TeamKolommen = QStringLiteral(
    "TeamNummer, Speelronde, AantalGames, Pinfall, Punten, AantalGamesTotaal, PinfallTotaal, PuntenTotaal");

namespace {

// The field names of those columns, split once: every value read is checked against its field.
const QStringList SpelerVelden = SpelerKolommen.split(", ");
// Read by index, so any query these rows come from must select its columns in exactly the order of
// these strings.
const QStringList TeamVelden = TeamKolommen.split(", ");

// The first eight columns, alike for players and teams: the number (read by the caller, each by
// its own rule), the round's totals and the running totals.
template <typename Stand>
Stand TotalenVan(const QSqlQuery& q, const QString& tabel, const QStringList& velden, int Stand::*veld, int nummer)
{
    // The pointer to member lets players and teams share this reader. Only the number field
    // differs between them.
    Stand s;
    // The number comes in already read because players pass it through Geheel, while teams pass it
    // through BaanTeam::Nummer with its 0 to 9999 range.
    s.*veld = nummer;
    s.speelronde = Geheel(q, 1, tabel, velden[1]);
    s.aantalGames = Geheel(q, 2, tabel, velden[2]);
    s.pinfall = Geheel(q, 3, tabel, velden[3]);
    s.punten = Enkel(q, 4, tabel, velden[4]);
    s.aantalGamesTotaal = Geheel(q, 5, tabel, velden[5]);
    s.pinfallTotaal = Geheel(q, 6, tabel, velden[6]);
    s.puntenTotaal = Enkel(q, 7, tabel, velden[7]);
    return s;
}

}  // namespace

// Reads the first columns of a row in the order of SpelerKolommen (the handicap taken from
// whatever column stands in its place).
SpelerStand SpelerVan(const QSqlQuery& q, const QString& tabel)
{
    SpelerStand s =
        TotalenVan(q, tabel, SpelerVelden, &SpelerStand::spelerNummer, Geheel(q, 0, tabel, SpelerVelden[0]));
    // Columns 8 and 9 stay optional, so an empty stored average or handicap is written back and
    // shown as empty.
    s.gemiddeld = ReeelOfLeeg(q, 8, tabel, SpelerVelden[8]);
    s.handicap = GeheelOfLeeg(q, 9, tabel, SpelerVelden[9]);
    return s;
}

void SpelerIndelen(const QSqlQuery& q, int mvKolom, QList<SpelerStand>& heren, QList<SpelerStand>& dames)
{
    // Only exactly "M" and "V" count: a lower-case or empty sex puts the member in no list.
    const QVariant mv = q.value(mvKolom);
    if (mv.isNull())
        return;
    const QString sekse = mv.toString();
    if (sekse == QLatin1String("M"))
        heren.append(SpelerVan(q, QStringLiteral("SpelerTotalen")));
    else if (sekse == QLatin1String("V"))
        dames.append(SpelerVan(q, QStringLiteral("SpelerTotalen")));
}

TeamStand TeamVan(const QSqlQuery& q, const QString& tabel)
{
    // Every list, the per-round standings too, reads its teams here: a number outside 0 to 9999
    // stops the build, and the outputs that show four digits never cut it.
    return TotalenVan(q, tabel, TeamVelden, &TeamStand::teamNummer, BaanTeam::Nummer(q.value(0), tabel));
}

Invoer InvoerLezen(int league, int seizoen, int ronde)
{
    QSqlDatabase db = DE1::Hoofd();
    Invoer g;
    // All four reads run inside one transaction. Bevestigen is reached only when every read has
    // succeeded, because a DatabaseFout thrown by a conversion leaves the function first.
    Transactie lezen(db);
    {
        // With duplicate league rows, the first by rowid is used. When there is no row at all, the
        // three rules stay empty, and Opbouwen then uses 0, 0 and the sort mode it was given.
        Verbinding::Opdracht o(db,
                               "SELECT MinAantalGames, ProcentMinAantalGames, SLSorteerVolgorde FROM Leagues "
                               "WHERE LeagueNummer = ? AND Seizoen = ? ORDER BY rowid LIMIT 1",
                               {league, seizoen});
        if (o.Query().next()) {
            g.minAantalGames = Regel(o.Query().value(0), "MinAantalGames");
            g.procent = Regel(o.Query().value(1), "ProcentMinAantalGames");
            g.sorteervolgorde = Regel(o.Query().value(2), "SLSorteerVolgorde");
        }
    }
    {
        Verbinding::Opdracht o(db,
                               "SELECT MAX(AantalGamesTotaal) AS AantalGamesTotaal FROM SpelerTotalen WHERE LeagueNummer = ? AND Seizoen = ? "
                               "AND Speelronde <= ? AND PinfallTotaal > 0",
                               {league, seizoen, ronde});
        // MAX over no rows still yields one row holding NULL. The check leaves hoogsteAantalGames
        // empty, so MinimumAantalGames uses the league's minimum alone.
        if (o.Query().next() && !o.Query().value(0).isNull())
            g.hoogsteAantalGames = Geheel(o.Query(), 0, "SpelerTotalen", "AantalGamesTotaal");
    }
    {
        // Per player the row of his highest round up to the chosen one: SQLite takes the bare
        // columns of a MAX() group from the row that holds the maximum.
        Verbinding::Opdracht o(
            db,
            "SELECT k.*, (SELECT s.MV FROM Spelers s WHERE s.SpelerNummer = k.SpelerNummer ORDER BY s.rowid LIMIT 1) "
            "FROM (SELECT SpelerNummer, MAX(Speelronde) AS Speelronde, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal, Gemiddeld, BerekendeHandicap FROM SpelerTotalen "
            "WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde <= ? AND PinfallTotaal > 0 "
            "GROUP BY SpelerNummer) AS k ORDER BY k.SpelerNummer",
            {league, seizoen, ronde});
        // The sex subquery is column 10, after the ten columns of k, which is why SpelerIndelen
        // receives 10 as mvKolom.
        QSqlQuery& q = o.Query();
        while (q.next())
            SpelerIndelen(q, 10, g.heren, g.dames);
    }
    {
        // Only teams that have a Teams row in this league and season are kept. The EXISTS binds
        // league and season a second time, which gives five parameters.
        Verbinding::Opdracht o(
            db,
            "SELECT k.* FROM (SELECT TeamNummer, MAX(Speelronde) AS Speelronde, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal FROM TeamTotalen "
            "WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde <= ? AND PinfallTotaal > 0 "
            "GROUP BY TeamNummer) AS k "
            "WHERE EXISTS (SELECT 1 FROM Teams t WHERE t.LeagueNummer = ? AND t.Seizoen = ? "
            "AND t.TeamNummer = k.TeamNummer) ORDER BY k.TeamNummer",
            {league, seizoen, ronde, league, seizoen});
        while (o.Query().next())
            g.teams.append(TeamVan(o.Query(), QStringLiteral("TeamTotalen")));
    }
    lezen.Bevestigen();
    return g;
}

QString SpelerVolgorde(int sorteervolgorde)
{
    // Gemiddeld + Handicap is NULL when either value is empty. SQLite sorts NULL lowest, so in a
    // DESC order such players come after every player with both values, before the tie-breakers
    // apply.
    return sorteervolgorde == 1 ? QStringLiteral(" ORDER BY (Gemiddeld + Handicap) DESC, Gemiddeld DESC, SpelerNummer")
                                : QStringLiteral(" ORDER BY Gemiddeld DESC, SpelerNummer");
}

QString TeamVolgorde()
{
    return QStringLiteral(" ORDER BY PuntenTotaal DESC, PinfallTotaal DESC, TeamNummer");
}

int MinimumAantalGames(int minAantalGames, int procent, std::optional<int> hoogsteAantalGames)
{
    if (!hoogsteAantalGames)
        return minAantalGames;
    // Example: minimum 10, 50 percent and a highest of 24 games gives 12.0, and since 12.0 > 10
    // the result is 12. A highest of 15 gives 7.5, which is not above 10, so the result stays 10.
    const double aandeel = *hoogsteAantalGames * (procent / 100.0);
    return aandeel > minAantalGames ? Getallen::AfrondenNaarInt(aandeel) : minAantalGames;
}

Opbouw Opbouwen(int league, int seizoen, int ronde, int sorteervolgorde, const Meegeven& meegeven)
{
    Opbouw opbouw;
    opbouw.invoer = InvoerLezen(league, seizoen, ronde);
    const Invoer& g = opbouw.invoer;
    // The league's stored sort mode wins over the one passed in.
    opbouw.sorteervolgorde = g.sorteervolgorde.value_or(sorteervolgorde);
    opbouw.minimumAantalGames =
        MinimumAantalGames(g.minAantalGames.value_or(0), g.procent.value_or(0), g.hoogsteAantalGames);
    // The rows are in memory: between two of them the event loop may run, outside any transaction.
    if (meegeven)
        for (qsizetype i = 0; i < g.heren.size() + g.dames.size() + g.teams.size(); ++i)
            meegeven();
    // The write begins only after every yield, so no other code can run while the write
    // transaction is open.
    opbouw.vulling = TabellenSchrijven(g.heren, g.dames, g.teams);
    return opbouw;
}

int LaatsteVulling()
{
    // Reads the counter without taking a number.
    return vullingen;
}

int VullingTellen()
{
    // Pre-increment, so the value returned is the number of the fill just started.
    return ++vullingen;
}

int TabellenSchrijven(const QList<SpelerStand>& heren, const QList<SpelerStand>& dames, const QList<TeamStand>& teams)
{
    // Counted before the write: a failed write may have left the tables of no build at all.
    const int vulling = VullingTellen();
    QSqlDatabase db = DE1::Hoofd();
    Transactie transactie(db);
    // Every row of the three tables is deleted, not just this league's, because the tables hold
    // only one build at a time.
    for (const QString tabel : {"StandenLijstHeren", "StandenLijstDames", "StandenLijstTeams"})
        Verbinding::Uitvoeren(db, "DELETE FROM " + tabel);
    // An empty optional becomes a null QVariant, so the column stores NULL rather than 0.
    const auto waarde = [](const auto& veld) { return veld ? QVariant(*veld) : QVariant(); };
    const auto spelers = [&](const QString& tabel, const QList<SpelerStand>& rijen) {
        // Ten placeholders, one for each column of SpelerKolommen, in the same order as the bound
        // list below.
        const QString sql =
            QString("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(tabel, SpelerKolommen);
        for (const SpelerStand& s : rijen)
            Verbinding::Uitvoeren(db, sql,
                                  {s.spelerNummer, s.speelronde, s.aantalGames, s.pinfall, s.punten,
                                   s.aantalGamesTotaal, s.pinfallTotaal, s.puntenTotaal, waarde(s.gemiddeld),
                                   waarde(s.handicap)});
    };
    spelers("StandenLijstHeren", heren);
    spelers("StandenLijstDames", dames);
    // Eight placeholders, one for each column of TeamKolommen.
    const QString sql = QString("INSERT INTO StandenLijstTeams (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(TeamKolommen);
    for (const TeamStand& t : teams)
        Verbinding::Uitvoeren(db, sql,
                              {t.teamNummer, t.speelronde, t.aantalGames, t.pinfall, t.punten, t.aantalGamesTotaal,
                               t.pinfallTotaal, t.puntenTotaal});
    // Confirmed only after all three tables are written. A DatabaseFout thrown earlier leaves this
    // point unreached.
    transactie.Bevestigen();
    return vulling;
}

QList<SpelerStand> SpelersMetNaamLezen(QSqlDatabase& db, const QString& tabel, const QString& rest,
                                      const QVariantList& parameters)
{
    QList<SpelerStand> rijen;
    // The text in rest follows the FROM clause and carries the WHERE and ORDER BY, and parameters
    // binds its placeholders. IFNULL keeps a missing first name from nulling the whole name: a
    // NULL VoorNaam with Naam "Jansen" gives " Jansen".
    Verbinding::Opdracht o(db,
                           QString("SELECT %1, (SELECT IFNULL(s.VoorNaam, '') || ' ' || IFNULL(s.Naam, '') "
                                   "FROM Spelers s WHERE s.SpelerNummer = %2.SpelerNummer ORDER BY s.rowid LIMIT 1) "
                                   "FROM %2")
                                   .arg(SpelerKolommen, tabel)
                               + rest,
                           parameters);
    while (o.Query().next()) {
        SpelerStand s = SpelerVan(o.Query(), tabel);
        // Without a Spelers row the subquery gives NULL, which toString turns into an empty name.
        s.naam = o.Query().value(10).toString();
        rijen.append(s);
    }
    return rijen;
}

QList<TeamStand> TeamsMetNaamLezen(QSqlDatabase& db, int league, int seizoen)
{
    QList<TeamStand> teams;
    // The two parameters bind the subquery's league and season. The table name is fixed because
    // only StandenLijstTeams holds teams.
    Verbinding::Opdracht o(db,
                           QString("SELECT %1, (SELECT t.TeamNaam FROM Teams t WHERE t.LeagueNummer = ? "
                                   "AND t.Seizoen = ? AND t.TeamNummer = StandenLijstTeams.TeamNummer "
                                   "ORDER BY t.rowid LIMIT 1) FROM StandenLijstTeams")
                                   .arg(TeamKolommen)
                               + TeamVolgorde(),
                           {league, seizoen});
    while (o.Query().next()) {
        TeamStand t = TeamVan(o.Query(), "StandenLijstTeams");
        t.naam = o.Query().value(8).toString();
        teams.append(t);
    }
    return teams;
}

Lijsten LijstenLezen(int league, int seizoen, int minimumAantalGames, int sorteervolgorde)
{
    QSqlDatabase db = DE1::Hoofd();
    Lijsten lijsten;
    // The five reads share one transaction, so all of them see the same fill of the scratch
    // tables.
    Transactie lezen(db);
    // The ">=" and "<" filters compare against the same bound minimum. They are complements, so
    // every player row of a sex falls into exactly one of its two lists.
    const auto spelers = [&](const QString& tabel, const QString& filter) {
        return SpelersMetNaamLezen(db, tabel, " WHERE AantalGamesTotaal " + filter + " ?" + SpelerVolgorde(sorteervolgorde),
                                   {minimumAantalGames});
    };
    lijsten.heren = spelers("StandenLijstHeren", ">=");
    lijsten.herenOnderMinimum = spelers("StandenLijstHeren", "<");
    lijsten.dames = spelers("StandenLijstDames", ">=");
    lijsten.damesOnderMinimum = spelers("StandenLijstDames", "<");
    lijsten.teams = TeamsMetNaamLezen(db, league, seizoen);
    lezen.Bevestigen();
    return lijsten;
}

QStringList SpeelrondeRegels(int league, int seizoen)
{
    QSqlDatabase db = DE1::Hoofd();
    QHash<int, QVariant> data;
    {
        Verbinding::Opdracht o(db,
                               "SELECT Speelronde, Datum FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ? "
                               "ORDER BY rowid",
                               {league, seizoen});
        while (o.Query().next()) {
            const int ronde = Geheel(o.Query(), 0, "BaanSchemas", "Speelronde");
            // When the schedule has several rows for a round, the first by rowid gives its date,
            // and later rows are ignored.
            if (!data.contains(ronde))
                data.insert(ronde, o.Query().value(1));
        }
    }
    QStringList regels;
    // The rounds listed are those with stored results. A scheduled round with no results gets no
    // item.
    Verbinding::Opdracht o(db,
                           "SELECT DISTINCT Speelronde FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? "
                           "ORDER BY Speelronde",
                           {league, seizoen});
    while (o.Query().next()) {
        const int ronde = Geheel(o.Query(), 0, "Uitslagen", "Speelronde");
        QString regel = Cijfers(ronde, 3);
        if (data.contains(ronde)) {
            const BaanDatum::Ronde datum = BaanDatum::Lezen(data.value(ronde));
            // Three digits plus four blanks put the date at index 7, where DatumVanRegel reads it.
            // With an invalid date the item ends in the blanks, and DatumVanRegel then returns
            // empty.
            regel += "    ";
            if (datum.datum.isValid())
                regel += datum.datum.toString("dd-MM-yyyy") + ' ' + datum.tijd.value_or(QTime(0, 0)).toString("HH:mm");
        }
        regels << regel;
    }
    return regels;
}

std::optional<int> RondeVanRegel(const QString& regel)
{
    const QString ronde = regel.left(3);
    if (!Getallen::IsGetal(ronde))
        return std::nullopt;
    const double getal = Getallen::TekstNaarGetal(ronde);
    // The same 16-bit range as Regel, but out-of-range text gives no round instead of throwing.
    return getal < -32768.5 || getal > 32767.5 ? std::nullopt : std::optional<int>(Getallen::AfrondenNaarInt(getal));
}

QString DatumVanRegel(const QString& regel)
{
    // Skips the three digits and four blanks and takes the 10 characters of "dd-MM-yyyy". A
    // shorter item yields an empty string.
    return regel.mid(7, 10);
}

QString Titel(const QString& organisatie, int seizoen, int leagueNummer, const QString& leagueNaam)
{
    // The season shows as that year and the next. Seizoen 2014 becomes "2014/2015".
    return organisatie + ". Seizoen " + QString::number(seizoen) + '/' + QString::number(seizoen + 1) + ". League "
           + QString::number(leagueNummer) + ' ' + leagueNaam;
}

QString RondeRegel(int ronde, const QString& datum)
{
    return "Uitslagen na speelronde " + QString::number(ronde) + " gespeeld op " + datum;
}

QString Cijfers(int getal, int breedte)
{
    // Zero-fills in front and then keeps the rightmost characters. Cijfers(5, 3) gives "005",
    // while Cijfers(1234, 3) gives "234", dropping the leading digit.
    return (QString(breedte, QChar('0')) + QString::number(getal)).right(breedte);
}

QString GemiddeldTekst(const SpelerStand& s)
{
    return s.gemiddeld ? Getallen::TweeDecimalen(*s.gemiddeld) : QString();
}

QString GemiddeldMetHandicapTekst(const SpelerStand& s)
{
    // Both values must be present. A player with an average but no handicap shows empty, not the
    // bare average.
    return s.gemiddeld && s.handicap ? Getallen::TweeDecimalen(*s.gemiddeld + *s.handicap) : QString();
}

}  // namespace Standen
