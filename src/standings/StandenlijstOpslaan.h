#pragma once

#include <QString>
#include <functional>

// What "Opslaan" and "Naar Internet" of the standings do with the text report and the page,
// without the form: the form hands in how it writes each.
namespace StandenlijstOpslaan {

enum class Soort { Tekst, Html };

// Writes the text report to the path; false when it failed (it told the user why).
using TekstbestandMaken = std::function<bool(const QString& pad)>;
// Builds the page file of the working league anew; false when it failed (the user was told).
using HtmlbestandMaken = std::function<bool()>;

// "torlstandenlijst007.txt" or "torlstandenlijst007.html" for the working league.
QString BestandsNaam(Soort soort);
// The one filter of the save choice.
QString Filter(Soort soort);

// True for a name ending in ".html" or ".htm", in any case: it gets the page.
bool IsHtmlNaam(const QString& pad);

// Lets the user choose a name (the view's name and filter offered) and writes there: for a page
// name the page file, built anew first when htmlbestandMaken is given, copied; the text report for
// any other. A cancelled choice writes nothing.
void Opslaan(Soort soort, const TekstbestandMaken& tekstbestandMaken, const HtmlbestandMaken& htmlbestandMaken = {});

// The save of the per-round standings: the choice offers the name without extension and both
// kinds, text first; a page name gets the page built anew and copied, any other the text.
void OpslaanTekstOfPagina(const TekstbestandMaken& tekstbestandMaken, const HtmlbestandMaken& htmlbestandMaken);

// Writes the view's file into the Data folder (the text report, or the page built anew) and,
// only when that succeeded, hands it to the upload dialog.
void Uploaden(Soort soort, const TekstbestandMaken& tekstbestandMaken, const HtmlbestandMaken& htmlbestandMaken);

}  // namespace StandenlijstOpslaan
