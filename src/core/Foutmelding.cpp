/*
 * Turns the exceptions an action of the user throws into one message to the user. MetFoutmelding
 * runs the action and hands any std::exception to FoutMelden, which chooses the text by the kind
 * of error.
 */
#include "core/Foutmelding.h"

#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"

void FoutMelden(const std::exception& fout)
{
    // A field value that cannot be held is checked first and shows its own text.
    if (const auto* waarde = dynamic_cast<const OngeldigeWaarde*>(&fout)) {
        Dialogen::Huidig().Melding(waarde->Tekst(), Dialogen::Icoon::Kritiek, "Fout");
        return;
    }
    const auto* database = dynamic_cast<const DatabaseFout*>(&fout);
    // A database error caused by a lock gets the fixed message instead of the engine's text.
    if (database && database->Bezet()) {
        Dialogen::Huidig().Melding(
            "De database is op dit moment in gebruik door een ander programma. Probeer het straks opnieuw.",
            Dialogen::Icoon::Waarschuwing, "Fout");
        return;
    }
    const QString tekst = database ? database->Tekst() : QString::fromLocal8Bit(fout.what());
    Dialogen::Huidig().Melding("De volgende fout is opgetreden: " + tekst, Dialogen::Icoon::Kritiek, "Fout");
}

bool MetFoutmelding(const std::function<void()>& actie)
{
    // Only std::exception and its subclasses are caught; any other throw leaves this function.
    try {
        actie();
        return true;
    } catch (const std::exception& fout) {
        FoutMelden(fout);
        return false;
    }
}
