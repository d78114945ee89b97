#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A group of files in one folder that another program reads together, replaced as one through
// a journal that rolls forward: after a stop at any moment the folder holds either the whole
// earlier group or the whole new one, once Herstellen has run.
//
// The new files are written beside their targets under their name + ".nieuw" and made durable;
// then the journal (a small file in the same folder naming the renames) is written and made
// durable: from that moment the write counts as done. Then each new file is renamed over its
// target, the folder made durable and the journal removed.
namespace BestandenGroep {

struct Bestand {
    QString naam;  // the target's file name in the folder
    QByteArray inhoud;
};

QString NieuweNaam(const QString& naam);

// Finishes a write of the group that was stopped: with a journal its renames are done (its new
// files are complete), without one the new files left behind are removed. Only the files of
// the group (its targets with ".nieuw", and the journal) are touched. A complete journal that
// does not name every file of the group changes nothing and is reported. Empty on success,
// otherwise the reason ("<path>: <reason>").
QString Herstellen(const QString& map, const QString& journaal, const QStringList& namen);

// Writes the files as one group, after finishing an earlier stopped write of it. omschrijving
// says in the journal what is being written. A failure before the journal leaves the earlier
// files and no new ones; a failure after it leaves the journal, so Herstellen finishes the
// renames. Empty on success, otherwise the reason ("<path>: <reason>").
QString Schrijven(const QString& map, const QString& journaal, const QString& omschrijving,
                  const QList<Bestand>& bestanden);

}  // namespace BestandenGroep
