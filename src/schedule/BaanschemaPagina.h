#pragma once

#include <QString>
#include <memory>
#include <optional>

class Recordset;

// The lane schedule of the working league as a web page for the centre's site: one line of
// HTML in Windows-1252, torlbaanschema followed by the league number in the Data folder.
namespace BaanschemaPagina {

// "torlbaanschema007.html" for league 7.
QString BestandsNaam(int leagueNummer);

// The round at the start of a text of a round list ("005 12-09-2014", or a typed "5"): the
// first three characters, digits only; nothing when they hold anything else.
std::optional<int> SpeelrondeUitTekst(const QString& tekst);

// The stored rounds of the working league and season in round order: all of them without a
// first round; else from the first round through the last one when that lies above it, the
// first round alone when it does not, and every round from the first one on without a last.
// Runs through comQuery. Throws DatabaseFout.
std::shared_ptr<Recordset> Selecteren(std::optional<int> eerste = std::nullopt,
                                      std::optional<int> laatste = std::nullopt);

// The page of the selected rounds with AantalBanen lanes.
QString Tekst(Recordset& selectie);

// Writes the page of the selection into the Data folder, replacing the earlier one only when
// everything was written. Returns an empty text on success, else the reason of the failure.
QString HTMLbestandMaken(Recordset& selectie);

}  // namespace BaanschemaPagina
