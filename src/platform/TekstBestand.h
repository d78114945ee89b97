#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Text files that users and other programs read: Windows-1252, written atomically.
namespace TekstBestand {

// Encodes to Windows-1252; a character that has no place in it becomes "?".
QByteArray NaarWindows1252(const QString& tekst);
QString VanWindows1252(const QByteArray& bytes);

// TAB, CR, LF, NUL and the other control characters (C0, DEL and C1).
bool IsStuurteken(char32_t teken);

// A name or user text as it goes into a text file or a fixed-width record: every control
// character a blank, so the text stays on its line and in its columns.
QString ZonderStuurtekens(const QString& tekst);

// A name or user text as it goes into an HTML page written in Windows-1252: "&", "<", ">"
// and '"' as entities, a control character a blank (as ZonderStuurtekens), and a character
// that Windows-1252 cannot hold as "&#N;" with its code point, so nothing turns into "?".
QString HtmlTekst(const QString& tekst);

// Why writing, creating, renaming or removing a file failed, for the user: a clear Dutch reason
// from the error number the failing call left in errno (a full disk, no permission, ...), else
// the file's own error text.
QString Reden(int foutnummer, const QString& anders = QString());
QString Reden(int foutnummer, const QFileDevice& bestand);

// Makes what was written to the open file durable on the disk (fsync); false when that fails.
bool Vastleggen(QFileDevice& bestand);

// Writes the text as Windows-1252 through a temporary file that replaces the old one only
// when everything was written, so a failed write leaves the old file intact.
// Returns an empty text on success, otherwise the reason of the failure.
QString Schrijven(const QString& pad, const QString& inhoud);

// Copies the file byte for byte in the same way: the target is replaced only when the whole
// copy was written. Returns an empty text on success, otherwise the reason of the failure.
QString Kopieren(const QString& van, const QString& naar);

}  // namespace TekstBestand
