/*
 * Converts between lane-schedule grid cells and stored values: a lane cell's first four digits are
 * its team, a round's Datum is split into date and time cells and coded back, and each lane field
 * becomes a team number or an empty text. It also answers whether Uitslagen or TeamTotalen hold
 * rows for a team in a round, either one query per question or through Uitslagenmarken's cached
 * sets, which are read again whenever the connection's change count moves. Opslaan replaces the
 * league and season's BaanSchemas rows inside one transaction. Every query is scoped by
 * Mod1::WerkLeagueNummer and Mod1::WerkSeizoen.
 */
#include "schedule/Baanschema.h"

#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "data/BaanTeam.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "data/Wijzigingen.h"
#include "platform/Getallen.h"
#include "platform/GridModel.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace Baanschema {

std::optional<int> Cijfers(const QString& tekst)
{
    return ::BaanTeam::Cijfers(tekst);
}

std::optional<int> TeamVanCel(const QString& cel)
{
    // A cell shorter than four characters cannot hold the four-digit number, so "12" gives nothing
    // rather than team 12.
    if (cel.size() < 4)
        return std::nullopt;
    // Only the first four characters count, so "0012 De Ballen" gives 12; BaanTeam::OpBaan then
    // decides whether that number may stand on a lane.
    const std::optional<int> team = Cijfers(cel.left(4));
    return team && ::BaanTeam::OpBaan(*team) ? team : std::nullopt;
}

QString BaanCel(int teamNummer)
{
    return Getallen::MetNullen(teamNummer, 4) + ' ' + Mod1::TeamNaamBijNummer(teamNummer);
}

namespace {

// The whole number a stored number field holds; nothing for a fraction, a text or Null, which no
// lookup by a whole number finds.
std::optional<int> Geheel(const QVariant& veld)
{
    bool getal = false;
    const double waarde = veld.toDouble(&getal);
    // The range check keeps the int conversion defined: 3.0 gives 3, while 3.5 and 3e10 give
    // nothing.
    if (!getal || waarde != std::trunc(waarde) || std::abs(waarde) > 2147483647.0)
        return std::nullopt;
    return int(waarde);
}

}  // namespace

QHash<int, QString> TeamNamen()
{
    // Of two rows with one number the lookup by number finds the first one written.
    // Read straight from the statement: the rows are only looked at once, here.
    Verbinding::Lezing teams(DE1::Hoofd(),
                             "SELECT TeamNummer, TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? "
                             "ORDER BY TeamNummer, rowid",
                             {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    QHash<int, QString> namen;
    while (teams.Volgende()) {
        const std::optional<int> nummer = Geheel(teams.Waarde(0));
        // With rows ordered by number and then rowid, the contains check keeps the name written
        // first when two rows share a number.
        if (nummer && !namen.contains(*nummer))
            namen.insert(*nummer, teams.Waarde(1).toString());
    }
    return namen;
}

QString BaanCel(int teamNummer, const QHash<int, QString>& teamNamen)
{
    // A number missing from the names gives its digits and a trailing blank, such as "0099 ".
    return Getallen::MetNullen(teamNummer, 4) + ' ' + teamNamen.value(teamNummer);
}

const QString& BaanCellen::Cel(int teamNummer)
{
    auto cel = cellen_.constFind(teamNummer);
    // The first request for a team builds its cell from the names read at construction; later
    // requests return the stored text.
    if (cel == cellen_.constEnd())
        cel = cellen_.insert(teamNummer, BaanCel(teamNummer, teamNamen_));
    return *cel;
}

QStringList Kopteksten(int aantalBanen)
{
    QStringList koppen{"Speelronde", "Datum", "Tijd"};
    for (int baan = 1; baan <= aantalBanen; ++baan)
        koppen << QString("Baan %1").arg(baan);
    return koppen;
}

std::optional<QString> TijdNormaliseren(const QString& tekst)
{
    // Anchored at both ends, so "7:5" matches while " 7:05" and "07:05:00" do not.
    static const QRegularExpression tijd(R"(^(\d{1,2}):(\d{1,2})$)");
    const QRegularExpressionMatch m = tijd.match(tekst);
    if (!m.hasMatch())
        return std::nullopt;
    const int uren = m.captured(1).toInt();
    const int minuten = m.captured(2).toInt();
    // The pattern allows two digits each, so "24:00" and "7:60" are refused here.
    if (uren > 23 || minuten > 59)
        return std::nullopt;
    return QTime(uren, minuten).toString("HH:mm");
}

namespace {

// The digits of a number from 0 on with leading zeros, as the formats "dd", "MM", "yyyy", "HH" and
// "mm" write them.
void CijfersSchrijven(QChar*& uit, int getal, int aantal)
{
    // Digits are written from the right and the pointer moves past them, so getal 7 with aantal 2
    // writes "07" and the next call continues after it.
    for (int i = aantal - 1; i >= 0; --i) {
        uit[i] = QChar(u'0' + getal % 10);
        getal /= 10;
    }
    uit += aantal;
}

// "dd-MM-yyyy" and "HH:mm" written directly: Qt's formatter goes through the locale's machinery
// for every cell of a schedule.
QString DatumTekst(const QDate& datum)
{
    int jaar = 0;
    int maand = 0;
    int dag = 0;
    datum.getDate(&jaar, &maand, &dag);
    // Years that four fixed digits cannot hold go through Qt's formatter instead.
    if (jaar < 1 || jaar > 9999)
        return datum.toString("dd-MM-yyyy");
    // All ten characters are written below, so none stays uninitialised.
    QString tekst(10, Qt::Uninitialized);
    QChar* uit = tekst.data();
    CijfersSchrijven(uit, dag, 2);
    *uit++ = u'-';
    CijfersSchrijven(uit, maand, 2);
    *uit++ = u'-';
    CijfersSchrijven(uit, jaar, 4);
    return tekst;
}

QString TijdTekst(const QTime& tijd)
{
    QString tekst(5, Qt::Uninitialized);
    QChar* uit = tekst.data();
    CijfersSchrijven(uit, tijd.hour(), 2);
    *uit++ = u':';
    CijfersSchrijven(uit, tijd.minute(), 2);
    return tekst;
}

}  // namespace

DatumCellen DatumTonen(const QVariant& datum)
{
    const BaanDatum::Ronde ronde = BaanDatum::Lezen(datum);
    // A Datum without a valid date leaves both cells empty; a date without a time leaves only the
    // time cell empty.
    if (!ronde.datum.isValid())
        return {};
    return {DatumTekst(ronde.datum), ronde.tijd ? TijdTekst(*ronde.tijd) : QString()};
}

QVariant DatumCoderen(const QString& datumCel, const QString& tijdCel)
{
    const QDate datum = QDate::fromString(datumCel, "dd-MM-yyyy");
    // A date cell that is not dd-MM-yyyy gives Null whatever the time cell holds, while a time
    // that TijdNormaliseren refuses only leaves the time out.
    if (!datum.isValid())
        return QVariant();
    std::optional<QTime> tijd;
    if (const auto getypt = TijdNormaliseren(tijdCel))
        tijd = QTime::fromString(*getypt, "HH:mm");
    return BaanDatum::Coderen(datum, tijd);
}

QVariant BaanWaarde(const QString& cel)
{
    const std::optional<int> team = TeamVanCel(cel);
    return team ? QVariant(*team) : QVariant(QString(""));
}

namespace {

bool RijAanwezig(const QString& tabel, const QString& nummerTekst, int ronde)
{
    // Without a team in the cell no query is run.
    const std::optional<int> team = TeamVanCel(nummerTekst);
    if (!team)
        return false;
    const auto rijen = DE1::OpdrachtUitvoeren(
        "comQuery",
        QString("SELECT TeamNummer FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                "AND TeamNummer = ? LIMIT 1")
            .arg(tabel),
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde, *team});
    return rijen->AantalRijen() > 0;
}

}  // namespace

bool UitslagenAanwezig(const QString& nummerTekst, int ronde)
{
    return RijAanwezig("Uitslagen", nummerTekst, ronde);
}

bool TeamTotalenAanwezig(const QString& nummerTekst, int ronde)
{
    return RijAanwezig("TeamTotalen", nummerTekst, ronde);
}

bool Uitslagenmarken::UitslagenAanwezig(const QString& nummerTekst, int ronde)
{
    const std::optional<int> team = TeamVanCel(nummerTekst);
    return team && Actueel(uitslagen_).contains({ronde, *team});
}

bool Uitslagenmarken::TeamTotalenAanwezig(const QString& nummerTekst, int ronde)
{
    const std::optional<int> team = TeamVanCel(nummerTekst);
    return team && Actueel(totalen_).contains({ronde, *team});
}

const Uitslagenmarken::Rondes& Uitslagenmarken::Actueel(const Rondes& rondes)
{
    // The connection is fetched only once and then reused for every change count.
    if (!db_.isValid())
        db_ = DE1::Hoofd();
    const qint64 wijzigingen = Verbinding::AantalWijzigingen(db_);
    // The count starts at -1, so the first call reads both tables; after any write on the
    // connection, both sets are read again together.
    if (wijzigingen != wijzigingen_) {
        uitslagen_ = Lezen("Uitslagen");
        totalen_ = Lezen("TeamTotalen");
        wijzigingen_ = wijzigingen;
    }
    // Returns the argument itself, which is only current when the caller passes uitslagen_ or
    // totalen_.
    return rondes;
}

Uitslagenmarken::Rondes Uitslagenmarken::Lezen(const QString& tabel)
{
    Verbinding::Lezing marken(
        DE1::Hoofd(),
        QString("SELECT DISTINCT Speelronde, TeamNummer FROM %1 WHERE LeagueNummer = ? AND Seizoen = ?").arg(tabel),
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    Rondes rondes;
    while (marken.Volgende()) {
        const auto ronde = Geheel(marken.Waarde(0));
        const auto team = Geheel(marken.Waarde(1));
        // Pairs whose round or team is not whole are dropped, since no lookup by a whole number
        // could find them.
        if (ronde && team)
            rondes.insert({*ronde, *team});
    }
    return rondes;
}

bool ScoresOpgeslagen(int ronde, bool vanafDezeRonde)
{
    // For round 5, vanafDezeRonde also finds scores of round 5 itself; otherwise only rounds from
    // 6 on count.
    const auto rijen = DE1::OpdrachtUitvoeren(
        "comQuery",
        QString("SELECT Speelronde FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde %1 ? LIMIT 1")
            .arg(vanafDezeRonde ? ">=" : ">"),
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde});
    return rijen->AantalRijen() > 0;
}

bool IsLegeRonde(const GridModel& grid, int rij)
{
    // Column 0 is skipped, so a row holding nothing but its round number counts as empty.
    for (int kolom = DatumKolom; kolom < grid.Cols(); ++kolom) {
        if (!grid.TextMatrix(rij, kolom).isEmpty())
            return false;
    }
    return true;
}

void Opslaan(const GridModel& grid, int aantalBanen, const QList<NietGetoond>& nietGetoond,
             const std::function<void(int ronde)>& voortgang)
{
    // Row 0 is the heading; a grid without rows gives 0 rounds, and the save then only deletes.
    const int rondes = std::max(grid.Rows() - 1, 0);
    // Above MaxBanen only 28 lanes are taken from the grid; at 0 every lane comes from
    // nietGetoond.
    const int getoond = std::clamp(aantalBanen, 0, MaxBanen);
    QStringList velden{"Seizoen", "LeagueNummer", "Speelronde", "Datum"};
    // Every statement names all MaxBanen lane fields, so one insert text with the same count of
    // values serves each round.
    for (int baan = 1; baan <= MaxBanen; ++baan)
        velden << QString("B%1").arg(baan);
    const QString invoegen = QString("INSERT INTO BaanSchemas (%1) VALUES (%2)")
                                 .arg(velden.join(", "), QStringList(velden.size(), "?").join(", "));

    // Bevestigen is reached only when every statement succeeded; a throw leaves the delete and
    // inserts uncommitted.
    Transactie transactie(DE1::Hoofd());
    // Whatever the league and season held (a round 0, a round twice, a round without a number)
    // goes: afterwards they hold exactly the grid's rounds 1 to n.
    DE1::OpdrachtUitvoeren("comQuery", "DELETE FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ?",
                           {Mod1::WerkSeizoen, Mod1::WerkLeagueNummer});
    for (int ronde = 1; ronde <= rondes; ++ronde) {
        if (voortgang)
            voortgang(ronde);
        // value() gives a default NietGetoond beyond the list's end: a new round with no hidden
        // lanes that was not missing.
        const NietGetoond rest = nietGetoond.value(ronde);
        // A round that was missing and is still empty stays missing; once anything is filled in,
        // it is stored.
        if (rest.ontbrak && IsLegeRonde(grid, ronde))
            continue;
        QVariantList waarden{Mod1::WerkSeizoen, Mod1::WerkLeagueNummer, ronde,
                             DatumCoderen(grid.TextMatrix(ronde, DatumKolom), grid.TextMatrix(ronde, TijdKolom))};
        for (int baan = 1; baan <= getoond; ++baan)
            waarden << BaanWaarde(grid.TextMatrix(ronde, EersteBaanKolom + baan - 1));
        for (int baan = getoond + 1; baan <= MaxBanen; ++baan)
            waarden << rest.banen.value(baan - getoond - 1, QString(""));
        DE1::OpdrachtUitvoeren("comQuery", invoegen, waarden);
    }
    transactie.Bevestigen();
}

std::optional<int> RondeNummer(const QVariant& waarde)
{
    if (!Veldwaarde::IsGeheel(waarde, "BaanSchemas", "Speelronde"))
        return std::nullopt;
    const int ronde = *Veldwaarde::Geheel(waarde, "BaanSchemas", "Speelronde");
    // Rounds 0 and 1000 give nothing, like fractions and texts.
    return ronde >= 1 && ronde <= MaxRonde ? std::optional(ronde) : std::nullopt;
}

std::optional<int> BaanTeam(const QVariant& waarde)
{
    return ::BaanTeam::Lezen(waarde);
}

bool IsLegeBaan(const QVariant& waarde)
{
    return ::BaanTeam::IsLeeg(waarde);
}

QString OngeldigeGegevensMelding(const QStringList& regels)
{
    return "Het baanschema bevat gegevens die niet kunnen worden getoond:\n" + regels.join("\n") +
           "\nBij het opslaan van het baanschema worden deze gegevens verwijderd.";
}

}  // namespace Baanschema
