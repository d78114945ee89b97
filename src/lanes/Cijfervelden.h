#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Reading the fixed-width records that the lanes' scoring systems write: a field is a number only
// when it is present in full and consists of ASCII digits alone (no sign, blank or separator).
namespace Cijfervelden {

// The number in the field at positie (counted from 1) of breedte bytes (at most 9); nothing when
// the record is too short for it or a byte of it is not a digit.
std::optional<int> Getal(const QByteArray& record, int positie, int breedte);

// The bytes of a field as a message shows them: printable ASCII as it stands, any other byte "?".
QString Leesbaar(const QByteArray& bytes);

// The lines of a text file: CR LF, LF and CR each end a line; no empty line after a final line end.
QList<QByteArray> Regels(const QByteArray& inhoud);

}  // namespace Cijfervelden
