/*
 * Sends a round's line-up to the lanes by the stored score system. "Qubica" prepares files in the
 * data folder, "Pelko" sends one record per lane over the Vantry link, and any other name does
 * nothing. teams is indexed by lane less one, and a lane without a team holds nothing. A grid
 * column of 3 or more selects one lane, while 0 or less selects all. TeamNaarBaan sends one team
 * to a lane the user types.
 */
#include "lanes/BaanUpload.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "lanes/BaanBericht.h"
#include "lanes/Opstelling.h"
#include "lanes/QubicaLeagueBestanden.h"
#include "lanes/VantryLink.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"

#include <QDir>

namespace BaanUpload {

namespace {

using Antwoord = Dialogen::Antwoord;
using Icoon = Dialogen::Icoon;

// Column 3 is lane 1 and column 4 lane 2; columns 1 and 2 hold no lane.
constexpr int EersteBaanKolom = 3;

bool Ja(const QString& vraag)
{
    return Dialogen::Huidig().VraagJaNee(vraag, Icoon::Geen, "Vraag") == Antwoord::Ja;
}

// A text that is not a number gives nothing; a number is rounded to an int.
std::optional<int> Getal(const QString& tekst)
{
    if (!Getallen::IsGetal(tekst))
        return std::nullopt;
    return Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(tekst));
}

void NaarQubica(const QString& rondeTekst, const QList<std::optional<int>>& teams)
{
    const auto ronde = Getal(rondeTekst);
    if (!ronde) {
        Dialogen::Huidig().Melding("Geen geldige speelronde gekozen voor upload.", Icoon::Waarschuwing);
        return;
    }
    bool uitslagen = false;
    if (!MetFoutmelding([&] { uitslagen = Opstelling::UitslagenAanwezig(*ronde); }))
        return;
    // When results already exist, the user must agree before any file is prepared.
    if (uitslagen && !Ja("Er zijn al uitslagen aanwezig in speelronde " + rondeTekst +
                         ". Wilt u toch doorgaan met het klaarzetten van de bestanden voor deze speelronde?"))
        return;

    QString map;
    if (!MetFoutmelding([&] { map = Mod1::DataMapLezen(); }))
        return;
    // An empty setting or a folder that does not exist stops before any file is written.
    if (map.isEmpty() || !QDir(map).exists()) {
        Dialogen::Huidig().Melding("Map voor exportbestanden niet gevonden. Kontroleer de aangegeven map voor "
                                   "databestanden op het formulier 'Instellingen'",
                                   Icoon::Waarschuwing, "Fout in upload");
        return;
    }
    if (!QubicaLeagueBestanden::QubicaBestandenKlaarzetten(rondeTekst, teams, map))
        return;
    Dialogen::Huidig().Melding("Bestanden voor speelronde " + rondeTekst + " zijn klaargezet.", Icoon::Informatie,
                               "Bericht");
}

void NaarPelko(const QString& rondeTekst, const QList<std::optional<int>>& teams, int kolom,
               const std::function<void(bool)>& tekenen)
{
    VantryLink* link = VantryLink::Huidig();
    // Only a link that exists and reports state 7 can send.
    if (!link || link->State() != 7) {
        Dialogen::Huidig().Melding("Geen verbinding met Vantry", Icoon::Waarschuwing, "Upload mislukt.");
        return;
    }
    // A click on column 1 or 2 does nothing.
    if (kolom > 0 && kolom < EersteBaanKolom)
        return;
    const auto ronde = Getal(rondeTekst);
    // Unlike Qubica, an invalid round ends here without a message.
    if (!ronde)
        return;

    int eerste = 1;
    int laatste = int(teams.size());
    if (kolom >= EersteBaanKolom) {
        // Column 5 selects lane 3 and teams[2]. value() gives nothing past the list's end, so such
        // a column also ends here.
        eerste = laatste = kolom - EersteBaanKolom + 1;
        const auto team = teams.value(eerste - 1);
        if (!team)
            return;
        bool uitslagen = false;
        if (!MetFoutmelding([&] { uitslagen = Opstelling::UitslagenAanwezig(*ronde, *team); }))
            return;
        if (uitslagen) {
            // tekenen is called with true before the question and with false after it.
            tekenen(true);
            const bool nogmaals = Ja(QString("Er zijn al uitslagen voor team %1 aanwezig in speelronde %2. "
                                             "Wilt u dit team nogmaals laten spelen?")
                                         .arg(*team)
                                         .arg(*ronde));
            tekenen(false);
            if (!nogmaals)
                return;
        }
    } else {
        bool uitslagen = false;
        if (!MetFoutmelding([&] { uitslagen = Opstelling::UitslagenAanwezig(*ronde); }))
            return;
        if (uitslagen && !Ja(QString("Er zijn al uitslagen aanwezig in speelronde %1. "
                                     "Wilt u deze gehele ronde nogmaals spelen?")
                                 .arg(*ronde)))
            return;
    }

    // Lanes without a team are skipped; each other lane gets its own record, and a lane above 26
    // is refused with a warning by TeamNaarBaanSturen.
    for (int baan = eerste; baan <= laatste; ++baan) {
        if (const auto team = teams.value(baan - 1))
            BaanBericht::TeamNaarBaanSturen(*link, *team, baan, *ronde);
    }
}

}  // namespace

void Uploaden(const QString& rondeTekst, const QList<std::optional<int>>& teams, int kolom,
              const std::function<void(bool)>& tekenen)
{
    QString scoreSysteem;
    if (!MetFoutmelding([&] { scoreSysteem = Mod1::ScoreSysteemLezen(); }))
        return;
    // The name must match exactly; any other system sends nothing.
    if (scoreSysteem == u"Qubica")
        NaarQubica(rondeTekst, teams);
    else if (scoreSysteem == u"Pelko")
        NaarPelko(rondeTekst, teams, kolom, tekenen);
}

void TeamNaarBaan(std::optional<int> team, const QString& rondeTekst)
{
    if (!team) {
        Dialogen::Huidig().Melding("Geem geldig teamnummer.");
        return;
    }
    const auto antwoord = Dialogen::Huidig().Invoer("Naar welke baan moet dit team?", "Baannummer");
    // Cancelling or typing a non-number ends without a message.
    if (!antwoord || !Getallen::IsGetal(*antwoord))
        return;
    const double getal = Getallen::TekstNaarGetal(*antwoord);
    const int baan = Getallen::AfrondenNaarInt(getal);
    // The unrounded number is compared, so with 24 lanes "24.4" is refused even though it rounds
    // to 24.
    if (getal > Mod1::AantalBanen || baan < 1) {
        Dialogen::Huidig().Melding("Ongeldig baannummer");
        return;
    }
    const auto ronde = Getal(rondeTekst);
    if (!ronde) {
        Dialogen::Huidig().Melding("Ongeldige speelronde");
        return;
    }
    // There is no state check here; without a link nothing is sent and nothing is said.
    if (VantryLink* link = VantryLink::Huidig())
        BaanBericht::TeamNaarBaanSturen(*link, *team, baan, *ronde);
}

}  // namespace BaanUpload
