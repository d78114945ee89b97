#pragma once

#include <QByteArray>
#include <QString>

// Fields of the fixed-width records that go to the lanes (the front desk's line-up message,
// the lane system's league files): bytes in Windows-1252, one byte per character, so every
// width and position counts bytes.
namespace VasteVelden {

// A name as it may stand in such a record: "{", "}" and every control character (CR, LF, TAB,
// ...) become a blank, so a name can never end a frame or split a line; a character that
// Windows-1252 cannot hold becomes "?".
QByteArray Tekst(const QString& tekst);

// The text left-aligned in breedte bytes: blank-filled, cut at breedte.
QByteArray Links(const QString& tekst, int breedte);

// The number right-aligned in breedte bytes, blank-filled; a longer number keeps its last
// breedte characters.
QByteArray Rechts(qint64 getal, int breedte);

// The number in breedte digits with leading zeros; a longer number keeps its last breedte
// digits (123 in 2 digits is "23").
QByteArray Nullen(qint64 getal, int breedte);

// A record of lengte blanks.
QByteArray Blanco(int lengte);

// Writes the field into the record from the 1-based position on.
void Zetten(QByteArray& record, int positie, const QByteArray& veld);

}  // namespace VasteVelden
