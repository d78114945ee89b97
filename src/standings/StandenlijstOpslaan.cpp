#include "standings/StandenlijstOpslaan.h"

#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "platform/Dialogen.h"
#include "platform/TekstBestand.h"
#include "standings/StandenlijstPagina.h"

#include <QFileInfo>

namespace StandenlijstOpslaan {

QString BestandsNaam(Soort soort)
{
    return StandenlijstPagina::NaamZonderExtensie(Mod1::WerkLeagueNummer) + (soort == Soort::Tekst ? ".txt" : ".html");
}

QString Filter(Soort soort)
{
    return soort == Soort::Tekst ? "Tekstbestand (*.txt)" : "HTML-bestand (*.html)";
}

bool IsHtmlNaam(const QString& pad)
{
    return pad.endsWith(".html", Qt::CaseInsensitive) || pad.endsWith(".htm", Qt::CaseInsensitive);
}

namespace {

// Writes the chosen name: the text report, or for a page name the page file copied, the page
// being built anew first when the caller hands in how.
void NaarGekozenNaam(const QString& pad, const TekstbestandMaken& tekstbestandMaken,
                     const HtmlbestandMaken& htmlbestandMaken)
{
    if (!IsHtmlNaam(pad)) {
        tekstbestandMaken(pad);
        return;
    }
    if (htmlbestandMaken && !htmlbestandMaken())
        return;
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

}  // namespace

void Opslaan(Soort soort, const TekstbestandMaken& tekstbestandMaken, const HtmlbestandMaken& htmlbestandMaken)
{
    const QString pad = OpslaanNaamKiezen(QString(), BestandsNaam(soort), Filter(soort));
    if (!pad.isEmpty())
        NaarGekozenNaam(pad, tekstbestandMaken, htmlbestandMaken);
}

void OpslaanTekstOfPagina(const TekstbestandMaken& tekstbestandMaken, const HtmlbestandMaken& htmlbestandMaken)
{
    const QString voorstel = StandenlijstPagina::NaamZonderExtensie(Mod1::WerkLeagueNummer);
    const QString pad =
        OpslaanNaamKiezen(QString(), voorstel, Filter(Soort::Tekst) + ";;" + Filter(Soort::Html));
    if (!pad.isEmpty())
        NaarGekozenNaam(pad, tekstbestandMaken, htmlbestandMaken);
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
