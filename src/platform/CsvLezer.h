#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads comma-separated text files: a field may be enclosed in double quotes, in which a
// comma or a line break is part of the field and two quotes stand for one. The bytes are
// read as UTF-8 and, when they are no valid UTF-8, as Windows-1252.
namespace CsvLezer {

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

// The text of a file; a file with control characters that no text holds is refused.
Tekst TekstLezen(const QString& pad);
Tekst TekstVan(const QByteArray& bytes);

// The text of the bytes: UTF-8 (without its byte-order mark) when they are valid UTF-8,
// otherwise Windows-1252.
QString Decoderen(const QByteArray& bytes);

// The records of a text. Without regard to quotes every line is one record, split at every
// comma, and the splitting cannot fail.
Bestand Splitsen(const QString& tekst, bool metAanhalingstekens = true);

// TekstLezen or TekstVan, then Splitsen with regard to quotes.
Bestand Lezen(const QString& pad);
Bestand Lezen(const QByteArray& bytes);

}  // namespace CsvLezer
