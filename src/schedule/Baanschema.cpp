#include "schedule/Baanschema.h"

#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "platform/GridModel.h"

#include <QRegularExpression>

namespace Baanschema {

std::optional<int> Cijfers(const QString& tekst)
{
    if (tekst.isEmpty() || tekst.size() > 9)
        return std::nullopt;
    for (const QChar c : tekst) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return tekst.toInt();
}

std::optional<int> TeamVanCel(const QString& cel)
{
    if (cel.size() < 4)
        return std::nullopt;
    return Cijfers(cel.left(4));
}

QString BaanCel(int teamNummer)
{
    return Getallen::MetNullen(teamNummer, 4) + ' ' + Mod1::TeamNaamBijNummer(teamNummer);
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
    static const QRegularExpression tijd(R"(^(\d{1,2}):(\d{1,2})$)");
    const QRegularExpressionMatch m = tijd.match(tekst);
    if (!m.hasMatch())
        return std::nullopt;
    const int uren = m.captured(1).toInt();
    const int minuten = m.captured(2).toInt();
    if (uren > 23 || minuten > 59)
        return std::nullopt;
    return QTime(uren, minuten).toString("HH:mm");
}

DatumCellen DatumTonen(const QVariant& datum)
{
    const BaanDatum::Ronde ronde = BaanDatum::Lezen(datum);
    if (!ronde.datum.isValid())
        return {};
    return {ronde.datum.toString("dd-MM-yyyy"), ronde.tijd ? ronde.tijd->toString("HH:mm") : QString()};
}

QVariant DatumCoderen(const QString& datumCel, const QString& tijdCel)
{
    const QDate datum = QDate::fromString(datumCel, "dd-MM-yyyy");
    if (!datum.isValid())
        return QVariant();
    std::optional<QTime> tijd;
    if (const auto getypt = TijdNormaliseren(tijdCel))
        tijd = QTime::fromString(*getypt, "HH:mm");
    return BaanDatum::Coderen(datum, tijd);
}

QVariant BaanWaarde(const QString& cel, int baan, int aantalBanen)
{
    const std::optional<int> team = baan <= aantalBanen ? TeamVanCel(cel) : std::nullopt;
    return team ? QVariant(*team) : QVariant(QString(""));
}

namespace {

bool RijAanwezig(const QString& tabel, const QString& nummerTekst, int ronde)
{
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

bool ScoresOpgeslagen(int ronde, bool vanafDezeRonde)
{
    const auto rijen = DE1::OpdrachtUitvoeren(
        "comQuery",
        QString("SELECT Speelronde FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde %1 ? LIMIT 1")
            .arg(vanafDezeRonde ? ">=" : ">"),
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde});
    return rijen->AantalRijen() > 0;
}

void Opslaan(const GridModel& grid, int aantalBanen, const std::function<void(int ronde)>& voortgang)
{
    const int rondes = std::max(grid.Rows() - 1, 0);
    Transactie transactie(DE1::Hoofd());
    const auto schema = DE1::OpdrachtUitvoeren(
        "comBaanSchemas", "SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ? ORDER BY Speelronde",
        {Mod1::WerkSeizoen, Mod1::WerkLeagueNummer});
    for (int ronde = 1; ronde <= rondes; ++ronde) {
        if (voortgang)
            voortgang(ronde);
        schema->NaarEerste();
        if (schema->AantalRijen() == 0 || !schema->Zoeken("Speelronde", ronde))
            schema->Toevoegen();
        schema->ZetVeld("Seizoen", Mod1::WerkSeizoen);
        schema->ZetVeld("LeagueNummer", Mod1::WerkLeagueNummer);
        schema->ZetVeld("Speelronde", ronde);
        schema->ZetVeld("Datum", DatumCoderen(grid.TextMatrix(ronde, DatumKolom), grid.TextMatrix(ronde, TijdKolom)));
        for (int baan = 1; baan <= MaxBanen; ++baan) {
            schema->ZetVeld(QString("B%1").arg(baan),
                            BaanWaarde(grid.TextMatrix(ronde, EersteBaanKolom + baan - 1), baan, aantalBanen));
        }
    }
    schema->AllesBijwerken();
    // Rounds deleted from the grid leave the schedule shorter; its stored rounds past the end go.
    DE1::OpdrachtUitvoeren("comQuery",
                           "DELETE FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ? AND Speelronde > ?",
                           {Mod1::WerkSeizoen, Mod1::WerkLeagueNummer, rondes});
    transactie.Bevestigen();
}

}  // namespace Baanschema
