#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace PelkoUitslag {
struct Record;
}

// The import of the Pelko result files: every tick takes at most one file from the folder
// leaguedata under the scoring folder, stores it as the raw result row of its league, round,
// team and game under the incoming season, has an open lane schedule mark the round and moves
// the file to leaguedata/backup once its row is committed. A file that is no record is moved to
// leaguedata/fout and reported once, so it never holds up the files behind it.
//
// A file is stored once only: it is taken in hand by renaming it in its folder to its name with
// InBehandeling after it, which no listing of result files takes, and only then read; a file that
// cannot be renamed is not stored, and one that is not stored gets its name back. The folder is listed once and then worked through, and a long listing
// is read in steps over several ticks, so a tick stays short whatever the folder holds, also while
// another program holds the database locked.
class PelkoInlezer {
public:
    PelkoInlezer();
    ~PelkoInlezer();

    // One tick of the poller.
    void Tik();

    // The warning about an invalid incoming season was shown; cleared by a tick with a valid one.
    bool SeizoenMeldingGetoond = false;

    // Files younger than this that are shorter than a record may still be being written.
    static constexpr int SchrijfTijdSeconden = 5;

    // Names read from the folder per tick while it is listed; names tried per tick.
    static constexpr int LijstStap = 500;
    static constexpr int NamenPerTik = 20;

    // How long a tick waits for a lock that another program holds on the database. The tick then
    // leaves the file for a later one instead of holding up the window.
    static constexpr int DatabaseWachtMs = 100;

    static inline const QString InBehandeling = QStringLiteral(".inlezen");
    // The longest file name, in bytes, that the folder holds.
    static constexpr int MaxNaamLengte = 255;
    // The names one message lists at most.
    static constexpr int MaxGenoemd = 50;

    // The name a file has while it is in hand: its name with InBehandeling after it, or, for a name
    // too long for that, a shorter one.
    static QString InBehandelingNaam(const QString& naam);

    // For tests: called with the path of a file just taken in hand, before it is read.
    std::function<void(const QString& pad)> BijInBehandeling;

    static QString InkomendeMap();
    static QString BackupMap();
    static QString FoutMap();

private:
    // False when the tick must end without a file; the season is then set.
    bool SeizoenGeldig(int& seizoen);
    // An entry of the folder's listing.
    struct Ingang {
        QString naam;
        bool geldig = true;  // false: the name is no valid text, so the file cannot be opened by it
    };
    class Lijst;

    // The next entry of the folder's listing; nothing when there is none or the listing goes on
    // in the next tick. gelijst: the folder was listed in this tick (once per tick).
    std::optional<Ingang> VolgendeIngang(bool& gelijst);
    // Handles the file; false when it was left for a later tick (short and young).
    bool BestandVerwerken(const QString& naam, int seizoen);
    // Stores the row; empty when stored, otherwise why the record is not stored (nothing is then
    // written). Throws when the database refuses the row.
    QString Opslaan(const PelkoUitslag::Record& record, int seizoen);
    static bool NogInSchrijven(qint64 grootte, const QDateTime& gewijzigd);
    // Gives the file in hand its own name back; empty when done, otherwise the message that says
    // it could not.
    QString Teruggeven(const QString& naam, const QString& inBehandeling);
    // The one message of a run that the folder cannot be written in, naming the waiting files.
    void AlleenLezenMelden(const QString& naam);
    // Moves the stored file (now under the name inBehandeling) to the backup folder.
    void NaarBackup(const QString& naam, const QString& inBehandeling);
    // Moves the file bron to the fout folder under a name not yet in use there, based on naam,
    // with one message.
    void Apart(const QString& naam, const QString& reden, const QString& bron = QString());
    // A message that is shown once in a run for the file.
    void EenmaalMelden(const QString& naam, const QString& tekst);
    // The database refused a read or the store: a database held by another program is said once
    // in a run, any other error once until a file is stored again.
    void DatabaseFoutMelden(const std::exception& fout);

    bool bezig_ = false;                // a tick runs (its message box lets further ticks in)
    bool databaseMeldingGetoond_ = false;
    bool bezetGemeld_ = false;
    bool alleenLezenGemeld_ = false;    // cleared once a file can be taken in hand again
    QSet<QString> vastgelopen_;         // files that could not be moved out of the folder
    QList<Ingang> wachtrij_;            // the entries of the last listing still to be handled
    std::unique_ptr<Lijst> lijst_;      // the listing being read
    QList<Ingang> gelijst_;             // the entries it gave so far
};
