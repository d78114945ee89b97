#pragma once

#include <QString>
#include <optional>

// The values the whole program shares: the working league and season, the settings read at
// start-up, the values of the current FTP upload and the open flags of the forms; with the
// accessors of the settings and the lookups that every screen uses.
namespace Mod1 {

inline int WerkLeagueNummer = 0;  // 0 = none
inline QString WerkLeagueNaam;
inline int WerkSeizoen = 0;  // first year of the season; 0 = none
inline int HoogsteSeizoen = 0;
inline int AantalBanen = 0;
inline QString OrganisatieNaam;

// The maker of the program, as the about box and the footers of the web pages name him.
inline const QString MakerWebAdres = QStringLiteral("https://www.torl.nl");
inline const QString MakerEmail = QStringLiteral("info@torl.nl");

inline QString WwwMap;
inline QString FtpUrl;
inline QString FtpMap;
inline QString FtpGebruikersnaam;
inline QString FtpWachtwoord;
inline bool FtpGeannuleerd = false;

inline bool BaanSchemasGeopend = false;
inline bool UitslagenGeopend = false;
inline bool StandenlijstGeopend = false;
inline bool StandPerSpeelrondeGeopend = false;
inline bool LeaguesGeopend = false;
inline bool TeamsGeopend = false;
inline bool SpelersGeopend = false;
inline bool HoogsteGamesGeopend = false;
inline bool InstellingenGeopend = false;
inline bool LeagueKeuzeGeopend = false;
inline bool SpelerZoekenGeopend = false;
inline bool TeamZoekenGeopend = false;
inline bool LeagueZoekenGeopend = false;

// The program folder (the folder of the executable; tests set a temporary one) and the
// root of the scoring folders (scoring in the home folder, c:\scoring on Windows).
inline QString ProgrammaMap;
inline QString ScoringMap;

// scoring in the home folder, or c:\scoring on Windows.
QString StandaardScoringMap();

// Back to the values of a new run: nothing chosen, every flag False.
void Reset();

// The folder Data under the program folder, and a file in it.
QString DataPad(const QString& bestand = QString());

// The setting of the "Instellingen" table, or its default when missing or not numeric.
int InkomendSeizoenLezen();
int VerenigingLezen();
QString ScoreSysteemLezen();
QString DataMapLezen();
void InkomendSeizoenOpslaan(int seizoen);
void VerenigingOpslaan(int vereniging);
void ScoreSysteemOpslaan(const QString& scoreSysteem);
void DataMapOpslaan(const QString& map);

// Opens the setup store Data/Setup.mdb when it exists and reads it once. A store that cannot
// be read is closed again, so that every key reads as missing; the engine's text of the failure
// is then handed back. Empty when the store was read or is missing.
QString SetupOpenen();

// A key of the setup store; nothing when its row or the store itself is missing (an empty
// value reads as "").
std::optional<QString> SetupLezen(const QString& sleutel);

struct Speler {
    int nummer = 0;
    QString voorNaam;
    QString naam;
};

QString TeamNaamBijNummer(int teamNummer);
// The league's number of games in the season; nothing when the league has no row for the season.
// A field without a number has no games, as the results form reads it. Throws DatabaseFout.
std::optional<int> LeagueAantalGames(int leagueNummer, int seizoen);
QString SpelerNaamBijNummer(int spelerNummer);
QString GeslachtBijSpelerNummer(int spelerNummer);
// True when another member has this federation number; a member number of 0 or less
// matches every member. The first such member is handed back in conflict.
bool NBFnummerInGebruik(int nbfNummer, int spelerNummer, Speler* conflict = nullptr);
// True when a member of another federation number and member number has this name.
bool NaamInGebruik(const QString& naam, const QString& voorNaam, int nbfNummer, int spelerNummer,
                   Speler* conflict = nullptr);
// The lowest free member number from 1 to 99999; 0 when all are taken. A stored member number
// that Veldwaarde::SpelerNummers cannot read throws OngeldigeWaarde: no number is proposed beside it.
int EersteVrijeSpelerNummer();
// Opens a file or an http(s) address with its associated program: 33 when the request
// was accepted, 0 otherwise.
int BestandOpenen(const QString& padOfAdres);

}  // namespace Mod1
