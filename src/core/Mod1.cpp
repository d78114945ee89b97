/*
 * Resets the shared state, builds folder paths and reads and writes settings through one command
 * whose rows pair a Sleutel with a Waarde. Reading takes the first matching row; writing updates
 * that row or appends one. The setup store is found only after SetupOpenen has opened its
 * connection; while that connection is absent, every key reads as missing. The lookups for teams,
 * leagues and members pass their names and numbers as query parameters.
 */
#include "core/Mod1.h"

#include "core/Hoofdvenster.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace Mod1 {

// ProgrammaMap and ScoringMap are left as they are.
void Reset()
{
    WerkLeagueNummer = 0;
    WerkLeagueNaam.clear();
    WerkSeizoen = 0;
    HoogsteSeizoen = 0;
    AantalBanen = 0;
    OrganisatieNaam.clear();
    WwwMap.clear();
    FtpUrl.clear();
    FtpMap.clear();
    FtpGebruikersnaam.clear();
    FtpWachtwoord.clear();
    FtpGeannuleerd = false;
    // These are the thirteen open flags of the header; a flag left out of this list would keep its
    // value across a reset.
    for (bool* vlag : {&BaanSchemasGeopend, &UitslagenGeopend, &StandenlijstGeopend, &StandPerSpeelrondeGeopend,
                       &LeaguesGeopend, &TeamsGeopend, &SpelersGeopend, &HoogsteGamesGeopend, &InstellingenGeopend,
                       &LeagueKeuzeGeopend, &SpelerZoekenGeopend, &TeamZoekenGeopend, &LeagueZoekenGeopend})
        *vlag = false;
}

QString StandaardScoringMap()
{
#ifdef Q_OS_WIN
    // Qt's file classes accept forward slashes on Windows as well.
    return QStringLiteral("c:/scoring");
#else
    return QDir::home().filePath("scoring");
#endif
}

QString DataPad(const QString& bestand)
{
    // Example: "Setup.mdb" gives ProgrammaMap/Data/Setup.mdb, and no name gives the Data folder
    // itself.
    const QString map = QDir(ProgrammaMap).filePath("Data");
    return bestand.isEmpty() ? map : QDir(map).filePath(bestand);
}

// --- Settings -------------------------------------------------------------------------

namespace {

// The Waarde of the first row with this Sleutel among the rows of a settings command.
std::optional<QString> WaardeBijSleutel(const QString& commando, const QString& sleutel)
{
    auto rs = DE1::OpdrachtUitvoeren(commando);
    if (rs->AantalRijen() == 0)
        return std::nullopt;
    rs->NaarEerste();
    // Zoeken moves from the first row to the first row with this Sleutel. False means the key has
    // no row, which reads as missing rather than as an empty value.
    if (!rs->Zoeken("Sleutel", sleutel))
        return std::nullopt;
    return rs->Veld("Waarde").toString();
}

std::optional<QString> InstellingLezen(const QString& sleutel)
{
    return WaardeBijSleutel("comInstellingen", sleutel);
}

int NumeriekeInstelling(const QString& sleutel)
{
    // A missing key becomes an empty text, which IsGetal rejects. So missing, empty and
    // non-numeric values all give 0, and a numeric text is rounded to a whole number.
    const QString waarde = InstellingLezen(sleutel).value_or(QString());
    if (!Getallen::IsGetal(waarde))
        return 0;
    return Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(waarde));
}

void InstellingOpslaan(const QString& sleutel, const QString& waarde)
{
    auto rs = DE1::OpdrachtUitvoeren("comInstellingen");
    rs->NaarEerste();
    // The row count is tested first, so Zoeken never runs on an empty result. Without a row for
    // the key, a new row is appended and its Sleutel set; otherwise the found row is current and
    // only its Waarde changes. Bijwerken writes either case.
    if (rs->AantalRijen() == 0 || !rs->Zoeken("Sleutel", sleutel)) {
        rs->Toevoegen();
        rs->ZetVeld("Sleutel", sleutel);
    }
    rs->ZetVeld("Waarde", waarde);
    rs->Bijwerken();
}

}  // namespace

int InkomendSeizoenLezen() { return NumeriekeInstelling("InkomendSeizoen"); }
int VerenigingLezen() { return NumeriekeInstelling("Vereniging"); }
// A missing text setting reads as an empty text.
QString ScoreSysteemLezen() { return InstellingLezen("ScoreSysteem").value_or(QString()); }
QString DataMapLezen() { return InstellingLezen("DataMap").value_or(QString()); }

void InkomendSeizoenOpslaan(int seizoen) { InstellingOpslaan("InkomendSeizoen", QString::number(seizoen)); }
void VerenigingOpslaan(int vereniging) { InstellingOpslaan("Vereniging", QString::number(vereniging)); }
void ScoreSysteemOpslaan(const QString& scoreSysteem)
{
    InstellingOpslaan("ScoreSysteem", scoreSysteem);
    Hoofdvenster* hoofd = Hoofdvenster::Huidig();
    // Without a main window, only the setting is stored.
    if (!hoofd)
        return;
    // One score-system value shows the import item, and empty, "Geen" or one other named value
    // hides it; any other value leaves the menu as it is.
    if (scoreSysteem == "Qubica")
        hoofd->QubicaMenuZetten(true);
    else if (scoreSysteem.isEmpty() || scoreSysteem == "Geen" || scoreSysteem == "Pelko")
        hoofd->QubicaMenuZetten(false);
}
void DataMapOpslaan(const QString& map) { InstellingOpslaan("DataMap", map); }

QString SetupOpenen()
{
    const QString pad = DataPad("Setup.mdb");
    // A missing store opens no connection and gives an empty result, so SetupLezen then reads
    // nothing for any key.
    if (!QFile::exists(pad))
        return {};
    try {
        DE1::conSetupOpenen(pad);
        // Running the command once proves the store can be read; SetupLezen runs it again for each
        // key.
        DE1::OpdrachtUitvoeren("comSetup");
        return {};
    } catch (const DatabaseFout& fout) {
        Verbinding::Sluiten(DE1::conSetup);
        // The failure goes no further than this function; only its text comes back.
        return fout.Tekst();
    }
}

std::optional<QString> SetupLezen(const QString& sleutel)
{
    // Testing for the connection first lets a store that was never opened, or was closed after a
    // failure, read as missing instead of failing.
    if (!QSqlDatabase::contains(DE1::conSetup))
        return std::nullopt;
    return WaardeBijSleutel("comSetup", sleutel);
}

// --- Lookups --------------------------------------------------------------------------

namespace {

bool EersteSpeler(const QString& sql, const QVariantList& parameters, Speler* conflict)
{
    // Any row counts as a conflict. Only the first row is copied out, and only when the caller
    // passed a Speler to fill.
    auto rs = DE1::PrivaatOpenen(sql, parameters);
    if (rs->AantalRijen() == 0)
        return false;
    if (conflict) {
        rs->NaarEerste();
        *conflict = {Veldwaarde::Geheel(*rs, "Spelers", "SpelerNummer"), rs->Veld("VoorNaam").toString(),
                     rs->Veld("Naam").toString()};
    }
    return true;
}

}  // namespace

QString TeamNaamBijNummer(int teamNummer)
{
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ? LIMIT 1",
                              {WerkLeagueNummer, WerkSeizoen, teamNummer});
    // A team number with no row in the working league and season gives an empty name.
    return lezing.Volgende() ? lezing.Waarde(0).toString() : QString();
}

std::optional<int> LeagueAantalGames(int leagueNummer, int seizoen)
{
    Verbinding::Lezing lezing(DE1::Hoofd(), "SELECT AantalGames FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                              {leagueNummer, seizoen});
    if (!lezing.Volgende())
        return std::nullopt;
    // Example: a stored -2 gives 0, and 10 gives 10.
    return std::max(0, Veldwaarde::Geheel(lezing.Waarde(0), "Leagues", "AantalGames").value_or(0));
}

QString SpelerNaamBijNummer(int spelerNummer)
{
    // Asked for every player a screen shows: the texts are made at compile time.
    auto rs = DE1::OpdrachtUitvoeren(QStringLiteral("comSpelerNaamBijNummerZoeken"),
                                     QStringLiteral("SELECT VoorNaam, Naam FROM Spelers WHERE SpelerNummer = ?"),
                                     {spelerNummer});
    // A missing member gives an empty text, not a lone space.
    if (rs->AantalRijen() == 0)
        return QString();
    return rs->Veld(QStringLiteral("VoorNaam")).toString() + ' ' + rs->Veld(QStringLiteral("Naam")).toString();
}

QString GeslachtBijSpelerNummer(int spelerNummer)
{
    auto rs = DE1::PrivaatOpenen("SELECT MV FROM Spelers WHERE SpelerNummer = ? LIMIT 1", {spelerNummer});
    return rs->AantalRijen() == 0 ? QString() : rs->Veld("MV").toString();
}

bool NBFnummerInGebruik(int nbfNummer, int spelerNummer, Speler* conflict)
{
    // With a known member, his own row is excluded, so checking him against his unchanged number
    // finds no conflict.
    if (spelerNummer > 0)
        return EersteSpeler("SELECT SpelerNummer, VoorNaam, Naam FROM Spelers "
                            "WHERE NBFNummer = ? AND SpelerNummer <> ? LIMIT 1",
                            {nbfNummer, spelerNummer}, conflict);
    return EersteSpeler("SELECT SpelerNummer, VoorNaam, Naam FROM Spelers WHERE NBFNummer = ? LIMIT 1", {nbfNummer},
                        conflict);
}

bool NaamInGebruik(const QString& naam, const QString& voorNaam, int nbfNummer, int spelerNummer, Speler* conflict)
{
    // Excluding both of the edited member's numbers means a row of his own, or one with his own
    // federation number, is never reported as a conflict.
    return EersteSpeler("SELECT SpelerNummer, VoorNaam, Naam FROM Spelers "
                        "WHERE Naam = ? AND VoorNaam = ? AND NBFNummer <> ? AND SpelerNummer <> ? LIMIT 1",
                        {naam, voorNaam, nbfNummer, spelerNummer}, conflict);
}

int EersteVrijeSpelerNummer()
{
    // A number the query below would skip or misread is named instead.
    auto vreemd = DE1::PrivaatOpenen("SELECT SpelerNummer FROM Spelers WHERE SpelerNummer IS NOT NULL "
                                     "AND SpelerNummer IS NOT '' AND NOT (typeof(SpelerNummer) = 'integer' "
                                     "AND SpelerNummer BETWEEN ? AND ?) LIMIT 1",
                                     {Veldwaarde::SpelerNummers.laagste, Veldwaarde::SpelerNummers.hoogste});
    // Stopping at an unreadable value here keeps it out of the gap search below, which compares
    // whole numbers only.
    if (vreemd->AantalRijen() > 0)
        Veldwaarde::SpelerNummers.Lezen(vreemd->Veld("SpelerNummer"));
    // The number after the lowest taken number whose successor is free, unless 1 itself is
    // free; each step is a lookup in the index on SpelerNummer.
    const int eerste = Veldwaarde::SpelerNummers.laagste;
    // Example with 1, 2, 3 and 5 stored: 1 is taken, the lowest s without s+1 is 3, so 4 comes
    // back. With nothing stored, 1 comes back. Because s stays below hoogste, the answer never
    // passes hoogste. When every s in range has a successor, MIN is NULL and COALESCE gives 0.
    auto rs = DE1::PrivaatOpenen(
        "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Spelers WHERE SpelerNummer = ?) THEN ? "
        "ELSE COALESCE((SELECT MIN(s.SpelerNummer) + 1 FROM Spelers s "
        "WHERE s.SpelerNummer >= ? AND s.SpelerNummer < ? "
        "AND NOT EXISTS (SELECT 1 FROM Spelers t WHERE t.SpelerNummer = s.SpelerNummer + 1)), 0) END AS Vrij",
        {eerste, eerste, eerste, Veldwaarde::SpelerNummers.hoogste});
    return rs->Veld("Vrij").toInt();
}

int BestandOpenen(const QString& padOfAdres)
{
    // A scheme needs at least two characters before its colon. So a drive letter such as "C:" does
    // not match and stays a local path.
    static const QRegularExpression schema(R"(^([A-Za-z][A-Za-z0-9+.\-]+):)");
    const QRegularExpressionMatch m = schema.match(padOfAdres);
    QUrl url;
    if (m.hasMatch()) {
        const QString soort = m.captured(1).toLower();
        // Any other scheme, such as file or mailto, is refused with 0 and nothing is opened.
        if (soort != "http" && soort != "https")
            return 0;
        url = QUrl(padOfAdres);
    } else {
        // Text without a scheme is taken as a local file path.
        url = QUrl::fromLocalFile(padOfAdres);
    }
    // An invalid URL is refused without asking the desktop, and so is a request the desktop does
    // not accept.
    return url.isValid() && QDesktopServices::openUrl(url) ? 33 : 0;
}

}  // namespace Mod1
