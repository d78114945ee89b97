/*
 * Reads the stored lane schedule into the form that the Qubica reader maps team numbers through,
 * and writes the rows of an import into the main database. SchemaLezen runs before
 * QubicaUitslagen::Lezen. Opslaan takes the Import that call returns and does all its deletes and
 * inserts inside one Transactie. That transaction is confirmed only at the end, so a DatabaseFout
 * thrown partway through leaves nothing kept.
 */
#include "lanes/QubicaUitslagenOpslag.h"

#include "data/BaanTeam.h"
#include "data/DE1.h"
#include "data/Recordset.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"

#include <algorithm>

namespace QubicaUitslagenOpslag {

QList<QubicaUitslagen::SchemaRonde> SchemaLezen(int leagueNummer, int seizoen)
{
    QList<QubicaUitslagen::SchemaRonde> schema;
    auto rs = DE1::PrivaatOpenen("SELECT * FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ? ORDER BY Speelronde",
                                 {leagueNummer, seizoen});
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        QubicaUitslagen::SchemaRonde ronde;
        ronde.ronde = Veldwaarde::Geheel(*rs, "BaanSchemas", "Speelronde");
        for (int baan = 1; baan <= QubicaUitslagen::MaxBanen; ++baan) {
            // Only a team that can stand on a lane counts; anything else is an empty lane.
            const QString team = rs->Veld(QString("B%1").arg(baan)).toString();
            // A cell that is not a number counts as 0. Numeric text such as "12" is rounded to an
            // int. BaanTeam::OpBaan then decides whether it may stand on a lane, and a refused
            // number leaves the lane at the 0 of the value-initialised array.
            const int nummer = Getallen::IsGetal(team) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(team)) : 0;
            if (BaanTeam::OpBaan(nummer))
                ronde.banen[baan] = nummer;
        }
        schema.append(ronde);
    }
    return schema;
}

void Opslaan(const QubicaUitslagen::Import& import, int leagueNummer, int seizoen)
{
    const QSqlDatabase db = DE1::Hoofd();
    Transactie transactie(db);
    const QVariantList ronde{leagueNummer, seizoen, import.speelronde};
    // Player totals are cleared for the whole round, not per team, so this runs once; an import
    // without teams leaves them as they are.
    if (!import.teams.isEmpty())
        Verbinding::Uitvoeren(db, "DELETE FROM SpelerTotalen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ?",
                              ronde);
    for (const QubicaUitslagen::TeamGame& rij : import.rijen) {
        Verbinding::Uitvoeren(db,
                              "DELETE FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                              "AND TeamNummer = ? AND Game = ?",
                              ronde + QVariantList{rij.team, rij.game});
        // This runs for every game of a team, so the same team totals are deleted once per game
        // and the repeats find nothing.
        Verbinding::Uitvoeren(db,
                              "DELETE FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                              "AND TeamNummer = ?",
                              ronde + QVariantList{rij.team});
        // A team without bowlers keeps its rows deleted and gets no new row.
        if (rij.spelers.isEmpty())
            continue;
        QStringList velden{"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer", "Game"};
        QVariantList waarden = ronde + QVariantList{rij.team, rij.game};
        for (int i = 0; i < rij.spelers.size(); ++i) {
            const QubicaUitslagen::Slot& slot = rij.spelers.at(i);
            // Columns are numbered by the slot's place: the third slot fills SpelerNummer3,
            // SpelerHcp3 and Tegenstander3.
            const QString n = QString::number(i + 1);
            velden << "SpelerNummer" + n << "SpelerHcp" + n << "Tegenstander" + n;
            waarden << slot.spelerNummer << slot.handicap << slot.tegenstander;
            // A score the lanes did not flag leaves SpelerGame out of the insert, so that column
            // is not written.
            if (slot.game) {
                velden << "SpelerGame" + n;
                waarden << *slot.game;
            }
        }
        // There is one placeholder per column: five key columns plus three or four per slot. Two
        // slots with one game give 5 + 3 + 3 + 1 = 12.
        const QString vragen = QStringList(velden.size(), "?").join(", ");
        Verbinding::Uitvoeren(db, "INSERT INTO Uitslagen (" + velden.join(", ") + ") VALUES (" + vragen + ")", waarden);
    }
    // This is reached only when every statement succeeded; a throw before it leaves the
    // transaction unconfirmed.
    transactie.Bevestigen();
}

}  // namespace QubicaUitslagenOpslag
