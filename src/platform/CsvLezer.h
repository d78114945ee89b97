#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>

// Reads comma-separated text files: a field may be enclosed in double quotes, in which a
// comma or a line break is part of the field and two quotes stand for one. The bytes are
// read as UTF-8, or as Windows-1252 when they hold no UTF-8 character of more than one byte.
namespace CsvLezer {

// Larger files are refused: memory and time stay bounded whatever a file holds.
inline constexpr qint64 MaximumGrootte = 50 * 1024 * 1024;
inline constexpr qsizetype AlleVelden = std::numeric_limits<qsizetype>::max();

struct Record {
    int regel = 0;  // the line of the file it starts on, counting from 1
    QStringList velden;
};

struct Bestand {
    QList<Record> records;  // empty lines left out
    QString fout;           // empty when the reading succeeded
};

struct Tekst {
    QString tekst;
    QString fout;  // why the file cannot be read as text; empty when it can
};

// The text of a file; a file larger than MaximumGrootte, or with control characters that no
// text holds, is refused. An end-of-file mark (0x1A) after the last line is dropped.
Tekst TekstLezen(const QString& pad);
Tekst TekstVan(const QByteArray& bytes);

// The text of the bytes: UTF-8 (without its byte-order mark) when they are valid UTF-8;
// Windows-1252 when they hold no valid UTF-8 character of more than one byte. Bytes that
// mix both are refused, naming the first line that is not UTF-8.
Tekst Decoderen(const QByteArray& bytes);

// The first line of the text that holds more than blanks.
QString EersteRegel(const QString& tekst);

// Hands the records of a text to verwerk, in order, until verwerk returns false. Without regard
// to quotes every line is one record, split at every comma. A record keeps at most maxVelden
// fields; the fields after them are read past, not kept. Returns why the text cannot be split
// (the records before the fault have been handed over), or an empty text.
QString Doorlopen(const QString& tekst, bool metAanhalingstekens, qsizetype maxVelden,
                  const std::function<bool(Record&)>& verwerk);

// Every record of a text, as Doorlopen hands them over. Without regard to quotes the splitting
// cannot fail.
Bestand Splitsen(const QString& tekst, bool metAanhalingstekens = true, qsizetype maxVelden = AlleVelden);

// TekstLezen or TekstVan, then Splitsen with regard to quotes.
Bestand Lezen(const QString& pad);
Bestand Lezen(const QByteArray& bytes);

// A field as a message quotes it: at most a few dozen characters, cut short with "...".
QString Citaat(const QString& veld);

}  // namespace CsvLezer
