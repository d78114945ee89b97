#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Reading a file that the lanes leave in an exchange folder without ever waiting on it: the file
// is opened without blocking and read only when what was opened is a regular file, so a pipe or
// a device under a file's name (also behind a symbolic link) is refused at once.
namespace RegulierBestand {

enum class Koppeling {
    Volgen,    // a symbolic link is read through to the file it points at
    Weigeren,  // a symbolic link under the name counts as no file
};

struct Inhoud {
    enum class Toestand { Gelezen, Weg, GeenBestand, Onleesbaar };
    Toestand toestand = Toestand::Gelezen;
    QByteArray bytes;    // the first bytes, at most the maximum asked for
    QDateTime gewijzigd;
    QString fout;        // GeenBestand: what it is ("geen gewoon bestand"); Onleesbaar: why
};

Inhoud Lezen(const QString& pad, qsizetype maximum, Koppeling koppeling);

}  // namespace RegulierBestand
