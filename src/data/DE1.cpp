/*
 * Keeps one process-wide table of named commands, each tied to a connection name, built from a
 * fixed list and keyed by its lowered name. Every public call finds its command through Zoek,
 * which throws DatabaseFout for an unknown name. Running a command gives it a fresh shared result
 * set opened on its connection, so holders of the earlier one keep their rows. Sluiten rebuilds
 * the table from the list before closing both connections. Commands fail with DatabaseFout until
 * their connection has been opened.
 */
#include "data/DE1.h"

#include "data/Verbinding.h"

#include <QHash>

namespace DE1 {

namespace {

// opgeslagenTekst is what a reset restores, tekst is what actually runs, and resultaat starts as
// an unopened Recordset, so rs() has a closed set to hand back before any run.
struct Commando {
    QString naam;
    QString verbinding;
    QString opgeslagenTekst;
    bool bijwerkbaar;
    QString tekst{};
    QVariantList parameters{};
    std::shared_ptr<Recordset> resultaat = std::make_shared<Recordset>();
};

// Each entry gives name, connection, stored text and whether its rows can be written back; the
// other fields take their defaults. Only comSetup uses conSetup.
QList<Commando> MaakCommandos()
{
    return {
        {"comLeagues", Connection1, "SELECT * FROM Leagues ORDER BY LeagueNummer", true},
        {"comSpelers", Connection1, "SELECT * FROM Spelers ORDER BY Naam, Voornaam", true},
        {"comSpelerZoeken", Connection1, "SELECT * FROM Spelers", false},
        {"comTeams", Connection1, "SELECT * FROM Teams ORDER BY TeamNummer ASC", true},
        {"comInstellingen", Connection1, "SELECT * FROM Instellingen", true},
        {"comTeamZoeken", Connection1, "SELECT LeagueNummer, Seizoen, Teamnummer, TeamNaam  FROM Teams ORDER BY TeamNaam",
         false},
        {"comBaanSchemas", Connection1, "SELECT * FROM BaanSchemas", true},
        {"comQuery", Connection1, "SELECT * FROM Teams", true},
        {"comUitslagen", Connection1, "SELECT * FROM Uitslagen WHERE (LeagueNummer = 1)", true},
        {"comSpelerTotalen", Connection1, "SELECT * FROM SpelerTotalen ", true},
        {"comTeamTotalen", Connection1, "SELECT * FROM TeamTotalen", true},
        {"comSpelerNaamBijNummerZoeken", Connection1, "SELECT * FROM SpelerTotalen", false},
        {"comStandenLijstHeren", Connection1,
         "SELECT * FROM StandenLijstHeren ORDER BY Gemiddeld DESC, PinfallTotaal DESC", true},
        {"comStandenLijstDames", Connection1,
         "SELECT * FROM StandenLijstDames ORDER BY Gemiddeld DESC, PinfallTotaal DESC", true},
        {"comQuery2", Connection1,
         "SELECT Spelers.SpelerNummer AS SpelerNummer, Spelers.Voornaam AS VoorNaam, Spelers.Naam AS Naam, "
         "Spelers.MV AS MV, SpelerTotalen.* FROM SpelerTotalen, Spelers "
         "WHERE SpelerTotalen.SpelerNummer = Spelers.SpelerNummer",
         true},
        {"comStandenLijstTeams", Connection1,
         "SELECT * FROM StandenLijstTeams ORDER BY PuntenTotaal DESC, PinfallTotaal DESC", true},
        {"comSetup", conSetup, "SELECT Setup.* FROM Setup", false},
        {"comLeagueZoeken", Connection1,
         "SELECT LeagueNummer, Seizoen, Leaguenummer, LeagueNaam  FROM Leagues ORDER BY LeagueNaam", false},
    };
}

QHash<QString, Commando> NieuweCommandos()
{
    QHash<QString, Commando> lijst;
    // Two names equal after lowering would share one key, and the later entry replaces the
    // earlier.
    for (Commando& c : MaakCommandos()) {
        c.tekst = c.opgeslagenTekst;
        lijst.insert(c.naam.toLower(), c);
    }
    return lijst;
}

QHash<QString, Commando>& Commandos()
{
    // Built on first use and kept for the whole run; Sluiten assigns it anew.
    static QHash<QString, Commando> commandos = NieuweCommandos();
    return commandos;
}

// Commands are asked for by the names as the program writes them: each spelling is lowered once.
QString Sleutel(const QString& naam)
{
    static QHash<QString, QString> sleutels;
    auto it = sleutels.constFind(naam);
    if (it == sleutels.constEnd()) {
        // At 1024 distinct spellings the cache is emptied and refilled, which keeps its size
        // bounded.
        if (sleutels.size() >= 1024)
            sleutels.clear();
        it = sleutels.insert(naam, naam.toLower());
    }
    return *it;
}

Commando& Zoek(const QString& naam)
{
    auto it = Commandos().find(Sleutel(naam));
    if (it == Commandos().end())
        throw DatabaseFout(QString("Onbekende opdracht '%1'.").arg(naam));
    return *it;
}

std::shared_ptr<Recordset> Uitvoeren(Commando& c)
{
    // The previous result set is let go, not emptied: whoever still reads it keeps its rows.
    c.resultaat = std::make_shared<Recordset>();
    // Checked first because database(name, false) never opens a connection and would otherwise
    // hand back an invalid one.
    if (!QSqlDatabase::contains(c.verbinding))
        throw DatabaseFout("De database is niet geopend.");
    c.resultaat->Openen(QSqlDatabase::database(c.verbinding, false), c.tekst, c.parameters, c.bijwerkbaar);
    return c.resultaat;
}

}  // namespace

void Connection1Openen(const QString& pad)
{
    Verbinding::Openen(Connection1, pad);
}

void conSetupOpenen(const QString& pad)
{
    Verbinding::Openen(conSetup, pad, true);
}

void Sluiten()
{
    // Replacing the table restores every stored text, clears the parameters and drops the table's
    // share of each result set.
    Commandos() = NieuweCommandos();
    Verbinding::Sluiten(Connection1);
    Verbinding::Sluiten(conSetup);
}

QSqlDatabase Hoofd()
{
    if (!QSqlDatabase::contains(Connection1))
        throw DatabaseFout("De database is niet geopend.");
    return QSqlDatabase::database(Connection1, false);
}

std::shared_ptr<Recordset> OpdrachtUitvoeren(const QString& commando, const QString& tekst,
                                             const QVariantList& parameters)
{
    Commando& c = Zoek(commando);
    // Text and parameters stay with the command, so a later OpdrachtUitvoeren(commando) without
    // text runs this statement again, not the stored one.
    c.tekst = tekst;
    c.parameters = parameters;
    return Uitvoeren(c);
}

std::shared_ptr<Recordset> NieuweRij(const QString& commando, const QString& tabel)
{
    Commando& c = Zoek(commando);
    // Set so that CommandoTekst and a later plain run refer to this table; cleared parameters keep
    // that run free of stale values.
    c.tekst = "SELECT * FROM " + tabel;
    c.parameters.clear();
    c.resultaat = std::make_shared<Recordset>();
    if (!QSqlDatabase::contains(c.verbinding))
        throw DatabaseFout("De database is niet geopend.");
    c.resultaat->VoorToevoegenOpenen(QSqlDatabase::database(c.verbinding, false), tabel);
    // The new row is current; the caller fills it with ZetVeld and writes it with Bijwerken.
    c.resultaat->Toevoegen();
    return c.resultaat;
}

std::shared_ptr<Recordset> OpdrachtUitvoeren(const QString& commando)
{
    return Uitvoeren(Zoek(commando));
}

std::shared_ptr<Recordset> rs(const QString& commando)
{
    // Runs nothing, only hands back what the last run or NieuweRij left.
    return Zoek(commando).resultaat;
}

QString CommandoTekst(const QString& commando)
{
    return Zoek(commando).tekst;
}

std::shared_ptr<Recordset> PrivaatOpenen(const QString& tekst, const QVariantList& parameters)
{
    // Not stored with any command, so no later command run replaces it; Hoofd throws when
    // Connection1 is not open.
    auto resultaat = std::make_shared<Recordset>();
    resultaat->Openen(Hoofd(), tekst, parameters, true);
    return resultaat;
}

}  // namespace DE1
