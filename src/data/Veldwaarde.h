#pragma once

#include "data/Verbinding.h"

#include <QString>
#include <QVariant>
#include <optional>

class Recordset;

// A stored number that its field cannot hold: a whole number beyond 16 or 32 bits or with a
// fraction, a single beyond the single range, anything that is no number. The action that read
// it stops and changes nothing. Tekst(): "De waarde X in het veld F van tabel T is ongeldig.",
// which the user sees as it stands (without the engine-error preamble).
class OngeldigeWaarde : public DatabaseFout {
public:
    OngeldigeWaarde(const QVariant& waarde, const QString& veld, const QString& tabel);
};

// Every number read from the database goes through here: checked against the type its field is
// declared with (16-bit, 32-bit, single, double), never wrapped, rounded or cut. A field that
// is NULL or holds an empty text holds no number. Throws OngeldigeWaarde.
namespace Veldwaarde {

// What a field can hold, looked up once for the many values of a column.
struct Soort {
    Soort(const QString& tabel, const QString& veld);
    QString tabel, veld;  // as the message about an invalid value names them
    bool geheel = false;  // a whole number of 16 or 32 bits, or a counter
    bool single = false;
    qint64 min = 0;  // the whole numbers the field can hold
    qint64 max = 0;
};

std::optional<int> Geheel(const QVariant& waarde, const QString& tabel, const QString& veld);
std::optional<double> Getal(const QVariant& waarde, const QString& tabel, const QString& veld);
// The same for a field whose type was looked up before.
std::optional<int> Geheel(const QVariant& waarde, const Soort& soort);
std::optional<double> Getal(const QVariant& waarde, const Soort& soort);

// The field of the current row; a field without a number gives `leeg`.
int Geheel(const Recordset& rs, const QString& tabel, const QString& veld, int leeg = 0);
double Getal(const Recordset& rs, const QString& tabel, const QString& veld, double leeg = 0);
float Single(const Recordset& rs, const QString& tabel, const QString& veld);
// A count (games, pins): as Geheel, and a negative value is invalid too.
int Aantal(const Recordset& rs, const QString& tabel, const QString& veld);

// A member number: 1 to 99999, the five digits its boxes, lists and lane files give it. A slot of
// a roster or of a game's result holds one, or 0 for none (as an empty field does): RoosterSlot
// gives 0 for that.
constexpr int HoogsteSpelerNummer = 99999;
int SpelerNummer(const QVariant& waarde, const QString& tabel, const QString& veld);
int RoosterSlot(const QVariant& waarde, const QString& tabel, const QString& veld);
int RoosterSlot(const Recordset& rs, const QString& tabel, const QString& veld);

// The numbers of leagues, teams and members as the program holds them: in the number boxes of
// their screens (three, four and five digits), in the lane cells (a team in four digits) and in
// what goes to the lanes. A league or a team is numbered from 0, a member from 1.
struct Nummerveld {
    QString tabel;
    QString veld;
    int laagste;
    int hoogste;

    // The digits of the highest number, which the number box takes.
    int Cijfers() const;
    // A stored value of the field, or the text a list shows of it: its number, or nothing when it
    // holds none (Null, an empty text). Any other value, no whole number or one out of range,
    // throws OngeldigeWaarde naming it: it is never cut or rounded to another number.
    std::optional<int> Lezen(const QVariant& waarde) const;
};

extern const Nummerveld LeagueNummers;
extern const Nummerveld TeamNummers;
extern const Nummerveld SpelerNummers;

// A whole-number field of the current row as a screen shows it: the number, or an empty text
// when the field holds none.
QString GeheelTekst(const Recordset& rs, const QString& tabel, const QString& veld);

// Whether the value is a whole number the field can hold, without throwing.
bool IsGeheel(const QVariant& waarde, const QString& tabel, const QString& veld);
bool IsGeheel(const QVariant& waarde, const Soort& soort);

}  // namespace Veldwaarde
