#include "core/Foutmelding.h"

#include "data/Verbinding.h"
#include "platform/Dialogen.h"

void FoutMelden(const std::exception& fout)
{
    const auto* database = dynamic_cast<const DatabaseFout*>(&fout);
    const QString tekst = database ? database->Tekst() : QString::fromLocal8Bit(fout.what());
    Dialogen::Huidig().Melding("De volgende fout is opgetreden: " + tekst, Dialogen::Icoon::Kritiek, "Fout");
}

bool MetFoutmelding(const std::function<void()>& actie)
{
    try {
        actie();
        return true;
    } catch (const std::exception& fout) {
        FoutMelden(fout);
        return false;
    }
}
