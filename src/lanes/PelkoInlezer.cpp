#include "lanes/PelkoInlezer.h"

#include "core/Foutmelding.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "lanes/PelkoUitslag.h"
#include "platform/Dialogen.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct Inhoud {
    enum class Toestand { Gelezen, Weg, GeenBestand, Onleesbaar };
    Toestand toestand = Toestand::Gelezen;
    QByteArray bytes;
    QDateTime gewijzigd;
    QString fout;
};

// The first bytes of the file at pad, when it is a regular file itself: a symbolic link, a pipe
// or a device under a listed name is not opened through.
Inhoud RegulierBestandLezen(const QString& pad, int maximum)
{
    using Toestand = Inhoud::Toestand;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {Toestand::Weg, {}, {}, {}};
        if (errno == ELOOP)
            return {Toestand::GeenBestand, {}, {}, "een symbolische koppeling"};
        return {Toestand::Onleesbaar, {}, {}, QString::fromLocal8Bit(std::strerror(errno))};
    }
    const auto sluiten = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {Toestand::GeenBestand, {}, {}, "geen gewoon bestand"};
    Inhoud inhoud;
    inhoud.gewijzigd = QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000);
    inhoud.bytes.resize(maximum);
    qsizetype gelezen = 0;
    while (gelezen < maximum) {
        const ssize_t n = ::read(fd, inhoud.bytes.data() + gelezen, static_cast<size_t>(maximum - gelezen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {Toestand::Onleesbaar, {}, {}, QString::fromLocal8Bit(std::strerror(errno))};
        if (n == 0)
            break;
        gelezen += n;
    }
    inhoud.bytes.truncate(gelezen);
    return inhoud;
#else
    const QFileInfo info(pad);
    if (!info.exists() && !info.isSymLink())
        return {Toestand::Weg, {}, {}, {}};
    if (info.isSymLink())
        return {Toestand::GeenBestand, {}, {}, "een symbolische koppeling"};
    if (!info.isFile())
        return {Toestand::GeenBestand, {}, {}, "geen gewoon bestand"};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {Toestand::Onleesbaar, {}, {}, bestand.errorString()};
    return {Toestand::Gelezen, bestand.read(maximum), info.lastModified(), {}};
#endif
}

QString Inheems(const QString& pad)
{
    return QDir::toNativeSeparators(pad);
}

QString Pad(const QString& naam)
{
    return QDir(PelkoInlezer::InkomendeMap()).filePath(naam);
}

// Renames within the folder or into another; empty on success, otherwise the reason.
QString Hernoemen(const QString& bron, const QString& doel)
{
    QFile bestand(bron);
    return bestand.rename(doel) ? QString() : bestand.errorString();
}

bool IsInBehandeling(const QString& naam)
{
    return naam.endsWith(PelkoInlezer::InBehandeling, Qt::CaseInsensitive);
}

}  // namespace

// The folder's entries read in steps: the names of result files, also those of links, pipes and
// devices (to be reported) and those that are no valid text (which Qt's listing leaves out).
class PelkoInlezer::Lijst {
public:
    explicit Lijst(const QString& map)
    {
#ifdef Q_OS_UNIX
        dir_ = ::opendir(QFile::encodeName(map).constData());
#else
        iterator_ = std::make_unique<QDirIterator>(map, QStringList{"*.plk", "*.plk" + InBehandeling},
                                                   QDir::Files | QDir::System);
#endif
    }
    ~Lijst()
    {
#ifdef Q_OS_UNIX
        if (dir_)
            ::closedir(dir_);
#endif
    }
    Lijst(const Lijst&) = delete;
    Lijst& operator=(const Lijst&) = delete;

    // Adds the result files among the next entries (at most maximum); false once the folder has
    // been read to its end.
    bool Lezen(int maximum, QList<Ingang>& ingangen)
    {
#ifdef Q_OS_UNIX
        if (!dir_)
            return false;
        for (int i = 0; i < maximum; ++i) {
            const dirent* ingang = ::readdir(dir_);
            if (!ingang)
                return false;
            const QByteArray naam(ingang->d_name);
            const QByteArray klein = naam.toLower();
            if (ingang->d_type == DT_DIR || naam.startsWith('.')
                || !(klein.endsWith(".plk") || klein.endsWith(".plk" + InBehandeling.toLatin1())))
                continue;
            const QString tekst = QFile::decodeName(naam);
            ingangen.append({tekst, QFile::encodeName(tekst) == naam});
        }
        return true;
#else
        for (int i = 0; i < maximum; ++i) {
            if (!iterator_->hasNext())
                return false;
            ingangen.append({iterator_->nextFileInfo().fileName(), true});
        }
        return true;
#endif
    }

private:
#ifdef Q_OS_UNIX
    DIR* dir_ = nullptr;
#else
    std::unique_ptr<QDirIterator> iterator_;
#endif
};

PelkoInlezer::PelkoInlezer() = default;

PelkoInlezer::~PelkoInlezer() = default;

QString PelkoInlezer::InkomendeMap()
{
    return QDir(Mod1::ScoringMap).filePath("leaguedata");
}

QString PelkoInlezer::BackupMap()
{
    return QDir(InkomendeMap()).filePath("backup");
}

QString PelkoInlezer::FoutMap()
{
    return QDir(InkomendeMap()).filePath("fout");
}

void PelkoInlezer::Tik()
{
    // A message box of this tick lets the timer tick again; those ticks wait for this one.
    if (bezig_)
        return;
    bezig_ = true;
    const auto klaar = qScopeGuard([this] { bezig_ = false; });

    const QDir inkomend(InkomendeMap());
    if (!inkomend.exists())
        return;
    int seizoen = 0;
    if (!SeizoenGeldig(seizoen))
        return;
    bool gelijst = false;
    for (int poging = 0; poging < NamenPerTik; ++poging) {
        const std::optional<Ingang> ingang = VolgendeIngang(gelijst);
        if (!ingang)
            return;
        if (vastgelopen_.contains(ingang->naam))
            continue;
        if (!ingang->geldig) {
            EenmaalMelden(ingang->naam, QString("De naam van het uitslagbestand %1 in %2 is geen geldige tekst; het "
                                                "bestand kan niet worden ingelezen en wordt overgeslagen. Geef het een "
                                                "andere naam.")
                                            .arg(ingang->naam, Inheems(InkomendeMap())));
            return;
        }
        if (BestandVerwerken(ingang->naam, seizoen))
            return;
    }
}

std::optional<PelkoInlezer::Ingang> PelkoInlezer::VolgendeIngang(bool& gelijst)
{
    if (wachtrij_.isEmpty()) {
        if (gelijst)
            return std::nullopt;
        gelijst = true;
        if (!lijst_) {
            lijst_ = std::make_unique<Lijst>(InkomendeMap());
            gelijst_.clear();
        }
        if (lijst_->Lezen(LijstStap, gelijst_))
            return std::nullopt;
        lijst_.reset();
        // Files left in the middle of their import come first, before a file of their name does;
        // each part by name.
        const auto opNaam = [](const Ingang& a, const Ingang& b) { return a.naam < b.naam; };
        const auto rest = std::partition(gelijst_.begin(), gelijst_.end(),
                                         [](const Ingang& ingang) { return IsInBehandeling(ingang.naam); });
        std::sort(gelijst_.begin(), rest, opNaam);
        std::sort(rest, gelijst_.end(), opNaam);
        wachtrij_ = std::exchange(gelijst_, {});
    }
    if (wachtrij_.isEmpty())
        return std::nullopt;
    return wachtrij_.takeFirst();
}

bool PelkoInlezer::SeizoenGeldig(int& seizoen)
{
    try {
        seizoen = Mod1::InkomendSeizoenLezen();
    } catch (const std::exception& fout) {
        if (!databaseMeldingGetoond_) {
            databaseMeldingGetoond_ = true;
            FoutMelden(fout);
        }
        return false;
    }
    if (seizoen == 0 || seizoen > Mod1::HoogsteSeizoen) {
        if (!SeizoenMeldingGetoond) {
            SeizoenMeldingGetoond = true;
            Dialogen::Huidig().Melding("Het seizoen voor inkomende scores is ongeldig.", Dialogen::Icoon::Waarschuwing,
                                       "Fout");
        }
        return false;
    }
    SeizoenMeldingGetoond = false;
    return true;
}

bool PelkoInlezer::BestandVerwerken(const QString& naam, int seizoen)
{
    using Toestand = Inhoud::Toestand;
    if (IsInBehandeling(naam)) {
        const QString origineel = naam.chopped(InBehandeling.size());
        Apart(origineel,
              QString("Het uitslagbestand %1 stond nog als %2 in de map: het inlezen ervan is eerder niet afgemaakt. "
                      "Het wordt niet opnieuw ingelezen; kijk na of de uitslag is opgeslagen.")
                  .arg(origineel, naam),
              naam);
        return true;
    }
    const Inhoud inhoud = RegulierBestandLezen(Pad(naam), PelkoUitslag::RecordLengte);
    switch (inhoud.toestand) {
    case Toestand::Weg:
        return false;
    case Toestand::GeenBestand:
        Apart(naam, QString("Het uitslagbestand %1 is %2 en wordt niet ingelezen.").arg(naam, inhoud.fout));
        return true;
    case Toestand::Onleesbaar:
        Apart(naam, QString("Het uitslagbestand %1 kan niet worden gelezen: %2.").arg(naam, inhoud.fout));
        return true;
    case Toestand::Gelezen:
        break;
    }
    // The lanes may still be writing a short file; it gets its time before it counts as broken.
    if (inhoud.bytes.size() < PelkoUitslag::RecordLengte
        && inhoud.gewijzigd > QDateTime::currentDateTime().addSecs(-SchrijfTijdSeconden))
        return false;

    const PelkoUitslag::Lezing lezing = PelkoUitslag::Lezen(inhoud.bytes);
    if (!lezing.record) {
        Apart(naam, QString("Het uitslagbestand %1 kan niet worden ingelezen: %2.").arg(naam, lezing.fout));
        return true;
    }
    // A file that could not be moved away after its row is stored would be stored again at the
    // next start, over what was edited since.
    const QString inBehandeling = naam + InBehandeling;
    if (const QString fout = Hernoemen(Pad(naam), Pad(inBehandeling)); !fout.isEmpty()) {
        EenmaalMelden(naam, QString("Het uitslagbestand %1 kan niet uit %2 worden weggezet en wordt daarom niet "
                                    "ingelezen: %3.")
                                .arg(naam, Inheems(InkomendeMap()), fout));
        return true;
    }
    if (!Opslaan(*lezing.record, seizoen)) {
        Hernoemen(Pad(inBehandeling), Pad(naam));
        return true;
    }
    if (Mod1::BaanSchemasGeopend) {
        if (Hoofdvenster* hoofd = Hoofdvenster::Huidig())
            hoofd->UitslagenMarkeren(lezing.record->speelronde);
    }
    NaarBackup(naam, inBehandeling);
    return true;
}

bool PelkoInlezer::Opslaan(const PelkoUitslag::Record& record, int seizoen)
{
    try {
        Transactie transactie(DE1::Hoofd());
        const QVariantList sleutel{record.leagueNummer, seizoen, record.speelronde, record.teamNummer, record.game};
        auto rij = DE1::PrivaatOpenen("SELECT * FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND "
                                      "Speelronde = ? AND TeamNummer = ? AND Game = ?",
                                      sleutel);
        if (rij->AantalRijen() == 0) {
            rij->Toevoegen();
            const char* velden[] = {"LeagueNummer", "Seizoen", "Speelronde", "TeamNummer", "Game"};
            for (int i = 0; i < 5; ++i)
                rij->ZetVeld(velden[i], sleutel.at(i));
        } else {
            rij->NaarEerste();
        }
        for (int i = 0; i < PelkoUitslag::AantalSlots; ++i) {
            const PelkoUitslag::Slot& slot = record.spelers[i];
            if (slot.spelerNummer <= 0)
                continue;
            const QString n = QString::number(i + 1);
            rij->ZetVeld("SpelerNummer" + n, slot.spelerNummer);
            rij->ZetVeld("SpelerGame" + n, slot.SpelerGame());
            rij->ZetVeld("SpelerHcp" + n, slot.handicap);
            rij->ZetVeld("Tegenstander" + n, slot.tegenstander);
            for (const char* punten : {"TeamGamePunten", "TeamSeriePunten", "TeamTotaalPunten"})
                rij->ZetVeld(punten, 0);
        }
        rij->Bijwerken();
        transactie.Bevestigen();
    } catch (const std::exception& fout) {
        // The file stays where it is for a later tick; the error is shown once, not every tick.
        if (!databaseMeldingGetoond_) {
            databaseMeldingGetoond_ = true;
            FoutMelden(fout);
        }
        return false;
    }
    databaseMeldingGetoond_ = false;
    return true;
}

void PelkoInlezer::NaarBackup(const QString& naam, const QString& inBehandeling)
{
    QDir().mkpath(BackupMap());
    const QString doel = QDir(BackupMap()).filePath(naam);
    // An earlier file of the same name gives way to the newer one.
    if (const QFileInfo oud(doel); oud.exists() || oud.isSymLink())
        QFile::remove(doel);
    if (!QFile::rename(Pad(inBehandeling), doel))
        Apart(naam,
              QString("Het uitslagbestand %1 is ingelezen, maar kan niet naar %2 worden verplaatst.").arg(naam, Inheems(BackupMap())),
              inBehandeling);
}

void PelkoInlezer::Apart(const QString& naam, const QString& reden, const QString& bron)
{
    const QString bronNaam = bron.isEmpty() ? naam : bron;
    QDir().mkpath(FoutMap());
    QString doel = QDir(FoutMap()).filePath(naam);
    for (int volgnummer = 2; QFileInfo(doel).exists() || QFileInfo(doel).isSymLink(); ++volgnummer)
        doel = QDir(FoutMap()).filePath(QString("%1.%2").arg(naam).arg(volgnummer));
    QString melding = reden;
    if (QFile::rename(Pad(bronNaam), doel)) {
        melding += QString("\nHet bestand is verplaatst naar %1.").arg(Inheems(doel));
    } else {
        vastgelopen_.insert(bronNaam);
        melding += QString("\nHet bestand kan ook niet naar %1 worden verplaatst en wordt overgeslagen.")
                       .arg(Inheems(FoutMap()));
    }
    Dialogen::Huidig().Melding(melding, Dialogen::Icoon::Waarschuwing, "Fout");
}

void PelkoInlezer::EenmaalMelden(const QString& naam, const QString& tekst)
{
    vastgelopen_.insert(naam);
    Dialogen::Huidig().Melding(tekst, Dialogen::Icoon::Waarschuwing, "Fout");
}
