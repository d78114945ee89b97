#include "standings/StandenlijstOpslaan.h"

#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/TekstBestand.h"
#include "standings/StandenlijstPagina.h"

#include <QFileInfo>

namespace StandenlijstOpslaan {

QString BestandsNaam(Soort soort)
{
    return "torlstandenlijst" + Getallen::MetNullen(Mod1::WerkLeagueNummer, 3) +
           (soort == Soort::Tekst ? ".txt" : ".html");
}

QString Filter(Soort soort)
{
    return soort == Soort::Tekst ? "Text bestand (*.txt)" : "HTML bestand (*.html)";
}

bool IsHtmlNaam(const QString& pad)
{
    return pad.endsWith(".html", Qt::CaseInsensitive) || pad.endsWith(".htm", Qt::CaseInsensitive);
}

void Opslaan(Soort soort, const TekstbestandMaken& tekstbestandMaken)
{
    const QString pad = OpslaanNaamKiezen(QString(), BestandsNaam(soort), Filter(soort));
    if (pad.isEmpty())
        return;
    if (!IsHtmlNaam(pad)) {
        tekstbestandMaken(pad);
        return;
    }
    // The page of the last page build of the working league, by either standings form.
    const QString pagina = StandenlijstPagina::Pad();
    if (!QFileInfo::exists(pagina)) {
        Dialogen::Huidig().Melding("Bestand niet gevonden.", Dialogen::Icoon::Waarschuwing, "Fout bij opslaan HTML");
        return;
    }
    const QString fout = TekstBestand::Kopieren(pagina, pad);
    if (!fout.isEmpty())
        Dialogen::Huidig().Melding("De standenlijst kon niet worden opgeslagen als " + QFileInfo(pad).fileName() +
                                       ": " + fout,
                                   Dialogen::Icoon::Kritiek, "Fout");
}

void Uploaden(Soort soort, const TekstbestandMaken& tekstbestandMaken, const HtmlbestandMaken& htmlbestandMaken)
{
    Mod1::FtpGeannuleerd = false;
    const QString naam = BestandsNaam(soort);
    const bool gemaakt = soort == Soort::Tekst ? tekstbestandMaken(Mod1::DataPad(naam)) : htmlbestandMaken();
    // A file that was not written by this click is not sent.
    if (!gemaakt)
        return;
    if (Hoofdvenster* hoofd = Hoofdvenster::Huidig())
        hoofd->BestandUploaden(naam);
}

}  // namespace StandenlijstOpslaan
