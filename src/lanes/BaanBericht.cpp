/*
 * Builds the fixed-width lane record for one team and sends it to the Pelko front desk. Opbouwen
 * starts from blanks and writes the header fields at positions counted from 1. It then writes the
 * league settings from Opstelling and the player slots in 50-byte blocks from position 77. Frame
 * prefixes the lane code and lane pair and wraps the record in braces. TeamNaarBaanSturen checks
 * the lane, builds the record inside MetFoutmelding and hands the converted frame to the link.
 */
#include "lanes/BaanBericht.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "data/UitslagVelden.h"
#include "lanes/Opstelling.h"
#include "lanes/VantryLink.h"
#include "lanes/VasteVelden.h"
#include "platform/Dialogen.h"
#include "platform/TekstBestand.h"

#include <algorithm>

using namespace VasteVelden;

namespace BaanBericht {

namespace {

constexpr int SlotLengte = 50;
// A team's message holds as many players as a game row of the results.
constexpr int AantalSlots = UitslagVelden::AantalSlots;

// Player slot i (1 to 8) of a found team, from position b on.
void SlotZetten(QByteArray& record, int slot, int spelerNummer, int ronde, int aantalSpelers)
{
    // Slot 1 starts at 77 and slot 8 at 427, so the eight slots end at 476.
    const int b = 77 + SlotLengte * (slot - 1);
    Zetten(record, b, Rechts(spelerNummer, 5));
    // A found member gives name and handicap. An unknown number is filled as "Blind" only below
    // the player count, so with four players slots 1 to 3 can be blind but slot 4 cannot; a later
    // slot keeps only its number.
    if (const auto lid = Opstelling::LidLezen(spelerNummer)) {
        Zetten(record, b + 5, Links(lid->naam, 21));
        const auto totalen = Opstelling::LaatsteTotalen(spelerNummer, ronde);
        // Two digits: a handicap of 100 or more goes as the highest they can hold.
        Zetten(record, b + 26, totalen ? Rechts(std::min(totalen->handicap, 99), 2) : QByteArray("00"));
    } else if (slot < aantalSpelers) {
        Zetten(record, b + 5, Links("Blind", 21));
        Zetten(record, b + 26, " 0");
    }
}

}  // namespace

std::optional<QByteArray> BaanCode(int baan)
{
    if (baan < 1 || baan > HoogsteBaan)
        return std::nullopt;
    // Lane 7 gives "00001" and lane 8 "00002".
    return baan % 2 == 1 ? QByteArray("00001") : QByteArray("00002");
}

std::optional<QByteArray> Opbouwen(int teamNummer, int baan, int ronde)
{
    // Fields that are never written stay blank.
    QByteArray record = Blanco(Lengte);
    Zetten(record, 1, BaanCode(baan).value_or(Blanco(5)));
    Zetten(record, 13, Rechts(teamNummer, 4));
    Zetten(record, 17, Links(Mod1::TeamNaamBijNummer(teamNummer), 23));
    Zetten(record, 40, Rechts(Mod1::WerkLeagueNummer, 3));
    Zetten(record, 43, Rechts(ronde, 3));

    const auto league = Opstelling::LeagueLezen();
    // The header fields are already written, but the record is discarded when the league is
    // missing.
    if (!league)
        return std::nullopt;
    // Any playing mode other than 0 is sent as "2".
    Zetten(record, 46, league->speelWijze == 0 ? "1" : "2");
    Zetten(record, 51, Rechts(league->aantalSpelers, 2));
    Zetten(record, 53, Rechts(league->aantalGames, 2));
    Zetten(record, 55, "1");
    Zetten(record, 76, "2");

    // A team that is not found leaves all slots blank.
    if (const auto team = Opstelling::TeamLezen(teamNummer)) {
        for (int slot = 1; slot <= AantalSlots; ++slot)
            SlotZetten(record, slot, Opstelling::LidNummer(*team, slot), ronde, league->aantalSpelers);
    }
    return record;
}

QByteArray Frame(const QByteArray& record, int baan)
{
    // Lanes 7 and 8 both give pair 4, written as two digits.
    const QByteArray paar = Nullen((baan + 1) / 2, 2);
    // trimmed drops the outer whitespace of the joined text, which normally means the record's
    // trailing blanks; without a lane code the leading blanks go too.
    return '{' + (BaanCode(baan).value_or(Blanco(5)) + paar + record).trimmed() + '}';
}

void TeamNaarBaanSturen(VantryLink& link, int teamNummer, int baan, int ronde)
{
    if (!BaanCode(baan)) {
        Dialogen::Huidig().Melding(QString("Baan %1 heeft geen baancode in het bericht aan Vantry. "
                                           "Er is niets naar deze baan gestuurd.")
                                       .arg(baan),
                                   Dialogen::Icoon::Waarschuwing);
        return;
    }
    std::optional<QByteArray> record;
    // A thrown error has already been shown by MetFoutmelding; nothing is sent.
    if (!MetFoutmelding([&] { record = Opbouwen(teamNummer, baan, ronde); }))
        return;
    if (!record) {
        Dialogen::Huidig().Melding("League gegevens niet gevonden.", Dialogen::Icoon::Kritiek, "Fout");
        return;
    }
    // The record's bytes are decoded as Windows-1252 into text for the link.
    link.BerichtVersturen(TekstBestand::VanWindows1252(Frame(*record, baan)));
}

}  // namespace BaanBericht
