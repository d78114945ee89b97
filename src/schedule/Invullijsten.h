#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class GridModel;
class Tekenvlak;

// The score sheets of a playing round: one landscape page per lane with a team, which that
// team fills in during the round and the opposing captain signs. Everything on a sheet is read
// before the first page is drawn, so a database error prints nothing.
namespace Invullijsten {

// A round as one row of the lane schedule shows it: the round, the date and time texts and the
// lane cells ("0012 De Ballen", or empty), lane 1 first.
struct Speelronde {
    QString ronde;
    QString datum;
    QString tijd;
    QStringList banen;
};

// The row of the schedule grid (round in column 0, date 1, time 2, lanes from column 3 on).
Speelronde UitSchema(const GridModel& schema, int rij);

// The columns of a sheet, numbered 1 to 50: left edge x and width w in twips. Index 0 is unused.
struct Kolommen {
    std::array<int, 51> x{};
    std::array<int, 51> w{};
};
// The columns for a league of that many games; more games than the 50 columns hold (11) are
// laid out as 11.
Kolommen InvullijstKolommen(int aantalGames);

// What one sheet shows, as read from the database.
struct Blad {
    int aantalGames = 4;
    QString kop;
    QString teamRegel;
    QString teamCel;
    struct Rij {
        QString speler;         // "00123 Name", empty for an empty slot
        QString qubicaNummer;   // Qubica mode, slots 1 to 9
        std::optional<int> handicap;
    };
    std::array<Rij, 20> rijen;
    QString handtekening;
};

// The sheets of the round's lanes in lane order; baan 0 stands for every lane. A lane without
// a team gets no sheet. Throws DatabaseFout.
std::vector<Blad> Bladen(const Speelronde& ronde, int baan);

// Draws the sheets on the surface, one page each, and ends the document.
void Tekenen(Tekenvlak& vlak, const std::vector<Blad>& bladen);
void Tekenen(Tekenvlak& vlak, const Speelronde& ronde, int baan);

// Asks for the printer and prints the sheets of the lane (0 = every lane of the round). Asks
// nothing when no chosen lane holds a team. Database and printer failures are shown as a
// message. True when a job was sent.
bool Afdrukken(const Speelronde& ronde, int baan);

}  // namespace Invullijsten
