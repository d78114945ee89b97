#include "data/Aanmaken.h"

#include "data/DatabaseControle.h"
#include "data/Schema.h"
#include "data/Verbinding.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Aanmaken {

namespace {

const QString AanmaakVerbinding = QStringLiteral("Aanmaken");

struct TijdelijkeVerbinding {
    explicit TijdelijkeVerbinding(const QString& pad) : db(Verbinding::Openen(AanmaakVerbinding, pad)) {}
    ~TijdelijkeVerbinding()
    {
        db = QSqlDatabase();
        Verbinding::Sluiten(AanmaakVerbinding);
    }
    QSqlDatabase db;
};

}  // namespace

void HoofdDatabase(const QString& pad)
{
    TijdelijkeVerbinding verbinding(pad);
    Transactie transactie(verbinding.db);
    for (const Schema::Tabel& tabel : Schema::HoofdTabellen())
        Verbinding::Uitvoeren(verbinding.db, Schema::MaakTabel(tabel));
    for (const QString& index : Schema::Indexen())
        Verbinding::Uitvoeren(verbinding.db, index);
    transactie.Bevestigen();
}

namespace {

// The table and its rows in a store file that exists and is empty.
void SetupVullen(const QString& pad, const QList<QPair<QString, QString>>& rijen)
{
    TijdelijkeVerbinding verbinding(pad);
    Transactie transactie(verbinding.db);
    Verbinding::Uitvoeren(verbinding.db, Schema::MaakTabel(Schema::SetupTabel()));
    for (const auto& [sleutel, waarde] : rijen)
        Verbinding::Uitvoeren(verbinding.db, "INSERT INTO Setup (Sleutel, Waarde) VALUES (?, ?)", {sleutel, waarde});
    transactie.Bevestigen();
}

}  // namespace

void SetupStore(const QString& pad, const QList<QPair<QString, QString>>& rijen)
{
    {
        // Created empty first, so that its permissions hold before a secret is written.
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly))
            throw DatabaseFout(bestand.errorString());
        bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    SetupVullen(pad, rijen);
}

QList<QPair<QString, QString>> StandaardSetup()
{
    return {{"Naam", ""},         {"AantalBanen", "12"},       {"WWWmap", ""},        {"FTPurl", ""},
            {"FTPmap", ""},       {"FTPgebruikersnaam", ""},   {"FTPwachtwoord", ""}, {"VantryAdres", ""}};
}

QString SetupSleutel(const QString& sleutel)
{
    for (const auto& rij : StandaardSetup()) {
        if (rij.first.compare(sleutel, Qt::CaseInsensitive) == 0)
            return rij.first;
    }
    return QString();
}

namespace {

// Control characters, line and paragraph separators, and the marks that change the direction
// of the text around them: they would break a line of a page or show it other than stored.
bool HeeftVerbodenTeken(const QString& tekst)
{
    return std::any_of(tekst.begin(), tekst.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph || u == 0x061C || u == 0x200E || u == 0x200F ||
               (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
}

}  // namespace

QString SetupWaardeFout(const QString& sleutel, const QString& waarde)
{
    const QString naam = SetupSleutel(sleutel);
    if (naam.isEmpty()) {
        QStringList sleutels;
        for (const auto& rij : StandaardSetup())
            sleutels.append(rij.first);
        return QString("De sleutel %1 bestaat niet; mogelijk zijn: %2.").arg(sleutel, sleutels.join(", "));
    }
    if (HeeftVerbodenTeken(waarde))
        return QString("De waarde van %1 mag geen stuurtekens, regelscheidingen of tekens voor de schrijfrichting "
                       "bevatten.")
            .arg(naam);
    if (waarde.toUcs4().size() > SetupWaardeMaxLengte)
        return QString("De waarde van %1 is te lang: ten hoogste %2 tekens.").arg(naam).arg(SetupWaardeMaxLengte);
    if (naam == "AantalBanen") {
        bool getal = false;
        const int banen = waarde.toInt(&getal);
        if (!getal || banen < 1 || banen > 28)
            return "AantalBanen moet een heel getal van 1 tot en met 28 zijn.";
    } else if (naam == "FTPmap") {
        if (waarde.contains("..") || waarde.contains('\\'))
            return "FTPmap mag geen \"..\" of \"\\\" bevatten.";
    } else if (naam == "FTPurl") {
        if (waarde.contains('@') || waarde.contains(' '))
            return "FTPurl is alleen het adres van de server (ftp://server, server of server:poort), zonder "
                   "gebruikersnaam, wachtwoord of spaties.";
    } else if (naam == "WWWmap") {
        if (!waarde.isEmpty() && !waarde.startsWith("http://", Qt::CaseInsensitive)
            && !waarde.startsWith("https://", Qt::CaseInsensitive))
            return "WWWmap is een webadres dat begint met http:// of https://.";
    } else if (naam == "VantryAdres") {
        if (waarde.contains(' '))
            return "VantryAdres is een computernaam of een IP-adres, zonder spaties.";
    }
    return QString();
}

namespace {

// A file descriptor that closes itself.
class Bestandsnummer {
public:
    explicit Bestandsnummer(int nummer) : nummer_(nummer) {}
    ~Bestandsnummer()
    {
        if (nummer_ >= 0)
            ::close(nummer_);
    }
    Bestandsnummer(const Bestandsnummer&) = delete;
    Bestandsnummer& operator=(const Bestandsnummer&) = delete;
    int Nummer() const { return nummer_; }

private:
    int nummer_;
};

// "<pad> <zin>", the path as the system writes it; "%1" in zin becomes the system's reason of
// the last failing call.
DatabaseFout BestandFout(const QString& pad, const QString& zin)
{
    const QString reden = QString::fromLocal8Bit(std::strerror(errno));
    return DatabaseFout(QDir::toNativeSeparators(pad) + ' ' + (zin.contains("%1") ? zin.arg(reden) : zin));
}

// A new, empty store file, readable and writable by its owner only; a name that turned up
// meanwhile is left alone.
void LeegSetupBestandMaken(const QString& pad)
{
    const Bestandsnummer bestand(
        ::open(QFile::encodeName(pad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (bestand.Nummer() < 0 || ::fchmod(bestand.Nummer(), 0600) != 0)
        throw BestandFout(pad, "kan niet worden gemaakt: %1");
}

bool ZelfdeBestand(const struct stat& a, const struct stat& b)
{
    return S_ISREG(a.st_mode) && a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Opens what stands at pad for writing when it is a plain file that starts as an SQLite
// database does, without following a link and without waiting on a pipe.
int SetupBestandOpenen(const QString& pad, struct stat& gegevens)
{
    const QByteArray naam = QFile::encodeName(pad);
    if (::lstat(naam.constData(), &gegevens) != 0)
        throw BestandFout(pad, "kan niet worden gelezen: %1");
    if (S_ISLNK(gegevens.st_mode))
        throw BestandFout(pad, "is een symbolische koppeling; die wordt niet gevolgd.");
    if (S_ISDIR(gegevens.st_mode))
        throw BestandFout(pad, "is een map, geen bestand met instellingen.");
    if (!S_ISREG(gegevens.st_mode))
        throw BestandFout(pad, "is geen gewoon bestand.");
    const int nummer = ::open(naam.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (nummer < 0)
        throw BestandFout(pad, "kan niet worden geopend: %1");
    struct stat geopend {};
    if (::fstat(nummer, &geopend) != 0 || !ZelfdeBestand(geopend, gegevens)) {
        ::close(nummer);
        throw BestandFout(pad, "is veranderd terwijl het werd geopend.");
    }
    static const char Kop[16] = "SQLite format 3";  // with its closing NUL: 16 bytes
    char kop[sizeof Kop] = {};
    if (::pread(nummer, kop, sizeof kop, 0) != static_cast<ssize_t>(sizeof kop) ||
        std::memcmp(kop, Kop, sizeof Kop) != 0) {
        ::close(nummer);
        throw BestandFout(pad, "is geen database met instellingen.");
    }
    return nummer;
}

// The store's own failure as the user reads it: a store that another program holds, or the
// engine's text in a sentence. A failure of the program's own checks stays as it is.
DatabaseFout StoreFout(const QString& pad, const DatabaseFout& fout)
{
    if (fout.Code() == 0)
        return fout;
    if (fout.Bezet())
        return DatabaseFout(QString("De instellingen zijn in gebruik door een ander programma: %1 is vergrendeld. "
                                    "Sluit dat programma en probeer het opnieuw.")
                                .arg(QDir::toNativeSeparators(pad)),
                            fout.Code());
    return DatabaseFout(
        QString("De database %1 gaf een fout: %2.").arg(QDir::toNativeSeparators(pad), fout.Tekst()), fout.Code());
}

// Replaces the key's row in the store that verbinding has open, on the file bestand.
void SetupSchrijven(const QString& pad, const QSqlDatabase& db, int bestand, const QString& sleutel,
                    const QString& waarde)
{
    bool setupTabel = false;
    try {
        const auto tabel = Verbinding::Tabel(db, "Setup");
        setupTabel = tabel->kolommen->Index("Sleutel") >= 0 && tabel->kolommen->Index("Waarde") >= 0;
    } catch (const DatabaseFout& fout) {
        // Only a table that is not there says what the file is; the engine's failures say why
        // the file could not be read.
        if (fout.Code() != 0)
            throw;
    }
    if (!setupTabel)
        throw BestandFout(pad, "is geen database met instellingen: de tabel Setup ontbreekt.");
    Transactie transactie(db);
    // A store cut short still opens and takes a write as if whole. Checked inside the
    // transaction, so that the store written is the store checked.
    DatabaseControle::OpBeschadigingControleren(db);
    const QString naam = SetupSleutel(sleutel);
    // The first write takes the lock on the file, so a store that another program holds is
    // left as it was, its permissions too.
    Verbinding::Uitvoeren(db, "DELETE FROM Setup WHERE Sleutel = ?", {naam});
    // Owner only before the value is written: the store holds the FTP password.
    if (::fchmod(bestand, 0600) != 0)
        throw BestandFout(pad, "kan niet alleen voor de eigenaar worden gemaakt: %1");
    Verbinding::Uitvoeren(db, "INSERT INTO Setup (Sleutel, Waarde) VALUES (?, ?)", {naam, waarde});
    transactie.Bevestigen();
}

}  // namespace

void SetupZetten(const QString& pad, const QString& sleutel, const QString& waarde)
{
    if (const QString fout = SetupWaardeFout(sleutel, waarde); !fout.isEmpty())
        throw DatabaseFout(fout);
    struct stat gegevens {};
    if (::lstat(QFile::encodeName(pad).constData(), &gegevens) != 0 && errno == ENOENT) {
        LeegSetupBestandMaken(pad);
        SetupVullen(pad, StandaardSetup());
    }
    const Bestandsnummer bestand(SetupBestandOpenen(pad, gegevens));
    TijdelijkeVerbinding verbinding(pad);
    // The engine opens the file by its name: it must still be the one checked above.
    struct stat nu {};
    if (::lstat(QFile::encodeName(pad).constData(), &nu) != 0 || !ZelfdeBestand(nu, gegevens))
        throw BestandFout(pad, "is veranderd terwijl het werd geopend.");
    try {
        SetupSchrijven(pad, verbinding.db, bestand.Nummer(), sleutel, waarde);
    } catch (const DatabaseFout& fout) {
        throw StoreFout(pad, fout);
    }
}

}  // namespace Aanmaken
