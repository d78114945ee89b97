#pragma once

#include <QSet>
#include <QString>

namespace PelkoUitslag {
struct Record;
}

// The import of the Pelko result files: every tick takes at most one file from the folder
// leaguedata under the scoring folder, stores it as the raw result row of its league, round,
// team and game under the incoming season, has an open lane schedule mark the round and moves
// the file to leaguedata/backup once its row is committed. A file that is no record is moved to
// leaguedata/fout and reported once, so it never holds up the files behind it.
class PelkoInlezer {
public:
    // One tick of the poller.
    void Tik();

    // The warning about an invalid incoming season was shown; cleared by a tick with a valid one.
    bool SeizoenMeldingGetoond = false;

    // Files younger than this that are shorter than a record may still be being written.
    static constexpr int SchrijfTijdSeconden = 5;

    static QString InkomendeMap();
    static QString BackupMap();
    static QString FoutMap();

private:
    // False when the tick must end without a file; the season is then set.
    bool SeizoenGeldig(int& seizoen);
    // Handles the file; false when it was left for a later tick (short and young).
    bool BestandVerwerken(const QString& naam, int seizoen);
    bool Opslaan(const PelkoUitslag::Record& record, int seizoen);
    void NaarBackup(const QString& naam);
    // Moves the file to the fout folder under a name not yet in use there, with one message.
    void Apart(const QString& naam, const QString& reden);

    bool bezig_ = false;                // a tick runs (its message box lets further ticks in)
    bool databaseMeldingGetoond_ = false;
    QSet<QString> vastgelopen_;         // files that could not be moved out of the folder
};
