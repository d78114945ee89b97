#pragma once

#include "standings/Standen.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

// What the standings builds share in reading and writing the totals and the scratch tables:
// the checked conversions of the stored values, the column order of the scratch tables and
// the reading of their rows.
namespace Standen {

// "De waarde X in het veld F van tabel T is ongeldig."
QString Ongeldig(const QVariant& waarde, const QString& veld, const QString& tabel);

// A number from the database, checked against the type of its field veld in the table
// (Veldwaarde); an empty field reads as 0. A value the field cannot hold throws
// DatabaseFout instead of being rounded or cut.
int Geheel(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld);
double Reeel(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld);
float Enkel(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld);
// The same for a field that may be empty: nothing then.
std::optional<int> GeheelOfLeeg(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld);
std::optional<double> ReeelOfLeeg(const QSqlQuery& query, int kolom, const QString& tabel, const QString& veld);

// A value of the league's rules: a number rounded half to even to 16 bits, nothing when the
// field holds no number.
std::optional<int> Regel(const QVariant& waarde, const QString& veld);

// The columns of a scratch table, in the order that SpelerVan and TeamVan read.
extern const QString SpelerKolommen;
extern const QString TeamKolommen;

SpelerStand SpelerVan(const QSqlQuery& q, const QString& tabel);
TeamStand TeamVan(const QSqlQuery& q, const QString& tabel);

// Adds the totals row at the query's position to the men or the women by the sex in column
// mvKolom: exactly "M" or "V", anything else to neither.
void SpelerIndelen(const QSqlQuery& q, int mvKolom, QList<SpelerStand>& heren, QList<SpelerStand>& dames);

// The rows of StandenLijstHeren or StandenLijstDames with the members' names; rest is the
// statement's WHERE and ORDER BY.
QList<SpelerStand> SpelersMetNaamLezen(QSqlDatabase& db, const QString& tabel, const QString& rest,
                                      const QVariantList& parameters);
// The rows of StandenLijstTeams in the team order, with the names of the league's teams.
QList<TeamStand> TeamsMetNaamLezen(QSqlDatabase& db, int league, int seizoen);

}  // namespace Standen
