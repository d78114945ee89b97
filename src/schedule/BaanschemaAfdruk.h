#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Recordset;
class Tekenvlak;

// The lane schedule on paper: the chosen rounds in landscape tables of round, date, time and
// the team on each lane, under a title with the organisation, the league and the season, the
// pages numbered. A schedule with more lanes than a page is wide continues its lanes on the
// following pages, the rounds repeated.
namespace BaanschemaAfdruk {

struct Ronde {
    int ronde = 0;
    QString datum;      // "dd-MM-yyyy" or empty
    QString tijd;       // "HH:mm" or empty
    QStringList banen;  // "0012 De Ballen" or empty, lane 1 first
};

// The selected rounds with the team names of the working league. Throws DatabaseFout.
std::vector<Ronde> Lezen(Recordset& selectie, int aantalBanen);

// Lanes side by side on a page, and round lines under one another.
constexpr int BanenPerPagina = 6;
constexpr int RegelsPerPagina = 26;

int AantalPaginas(int aantalRondes, int aantalBanen);

// Draws every page and ends the document; nothing at all for no rounds.
void Tekenen(Tekenvlak& vlak, const QString& titel, const std::vector<Ronde>& rondes, int aantalBanen);

// "Torl. Baanschema league 007 De Ballers, seizoen 2026/2027".
QString Titel();

// Asks for the printer (or PDF file) and prints the selection. Database and printer failures
// are shown as a message. True when a job was sent.
bool Afdrukken(Recordset& selectie);

}  // namespace BaanschemaAfdruk
