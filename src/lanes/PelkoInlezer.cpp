#include "lanes/PelkoInlezer.h"

#include "core/Foutmelding.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "core/SpelerRondeRijen.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "lanes/PelkoUitslag.h"
#include "lanes/RegulierBestand.h"
#include "platform/Dialogen.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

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
        const KortWachten kort(DE1::Hoofd(), DatabaseWachtMs);
        seizoen = Mod1::InkomendSeizoenLezen();
    } catch (const std::exception& fout) {
        DatabaseFoutMelden(fout);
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
    using Toestand = RegulierBestand::Inhoud::Toestand;
    if (IsInBehandeling(naam)) {
        const QString origineel = naam.chopped(InBehandeling.size());
        Apart(origineel,
              QString("Het uitslagbestand %1 stond nog als %2 in de map: het inlezen ervan is eerder niet afgemaakt. "
                      "Het wordt niet opnieuw ingelezen; kijk na of de uitslag is opgeslagen.")
                  .arg(origineel, naam),
              naam);
        return true;
    }
    // The lanes may still be writing a short file; it gets its time before it is taken in hand.
    if (const QFileInfo info(Pad(naam)); info.isFile() && !info.isSymLink() && NogInSchrijven(info.size(), info.lastModified()))
        return false;

    // The file is taken in hand before it is read, so that what is stored is the file that goes to
    // the backup folder afterwards, also when the lanes put a new one under its name meanwhile.
    const QString inBehandeling = InBehandelingNaam(naam);
    if (const QString fout = Hernoemen(Pad(naam), Pad(inBehandeling)); !fout.isEmpty()) {
        if (const QFileInfo info(Pad(naam)); !info.exists() && !info.isSymLink())
            return false;
        if (!QFileInfo(InkomendeMap()).isWritable()) {
            AlleenLezenMelden(naam);
            return true;
        }
        // A file that could not be moved away after its row is stored would be stored again at
        // the next start, over what was edited since.
        EenmaalMelden(naam, QString("Het uitslagbestand %1 kan niet uit %2 worden weggezet en wordt daarom niet "
                                    "ingelezen: %3.")
                                .arg(naam, Inheems(InkomendeMap()), fout));
        return true;
    }
    alleenLezenGemeld_ = false;
    if (BijInBehandeling)
        BijInBehandeling(Pad(inBehandeling));

    const RegulierBestand::Inhoud inhoud =
        RegulierBestand::Lezen(Pad(inBehandeling), PelkoUitslag::RecordLengte, RegulierBestand::Koppeling::Weigeren);
    switch (inhoud.toestand) {
    case Toestand::Weg:
        return false;
    case Toestand::GeenBestand:
        Apart(naam, QString("Het uitslagbestand %1 is %2 en wordt niet ingelezen.").arg(naam, inhoud.fout), inBehandeling);
        return true;
    case Toestand::Onleesbaar:
        Apart(naam, QString("Het uitslagbestand %1 kan niet worden gelezen: %2.").arg(naam, inhoud.fout), inBehandeling);
        return true;
    case Toestand::Gelezen:
        break;
    }
    if (NogInSchrijven(inhoud.bytes.size(), inhoud.gewijzigd)) {
        if (const QString fout = Teruggeven(naam, inBehandeling); !fout.isEmpty())
            Dialogen::Huidig().Melding(fout, Dialogen::Icoon::Waarschuwing, "Fout");
        return false;
    }

    const PelkoUitslag::Lezing lezing = PelkoUitslag::Lezen(inhoud.bytes);
    if (!lezing.record) {
        Apart(naam, QString("Het uitslagbestand %1 kan niet worden ingelezen: %2.").arg(naam, lezing.fout), inBehandeling);
        return true;
    }
    QString weigering;
    try {
        weigering = Opslaan(*lezing.record, seizoen);
    } catch (const std::exception& fout) {
        // The file waits under its own name for a later tick before anything is said; the
        // database error is shown once, not every tick.
        const QString teruggegeven = Teruggeven(naam, inBehandeling);
        DatabaseFoutMelden(fout);
        if (!teruggegeven.isEmpty())
            Dialogen::Huidig().Melding(teruggegeven, Dialogen::Icoon::Waarschuwing, "Fout");
        return true;
    }
    databaseMeldingGetoond_ = false;
    if (!weigering.isEmpty()) {
        Apart(naam, QString("Het uitslagbestand %1 kan niet worden ingelezen: %2.").arg(naam, weigering), inBehandeling);
        return true;
    }
    if (Mod1::BaanSchemasGeopend) {
        if (Hoofdvenster* hoofd = Hoofdvenster::Huidig())
            hoofd->UitslagenMarkeren(lezing.record->speelronde);
    }
    NaarBackup(naam, inBehandeling);
    return true;
}

bool PelkoInlezer::NogInSchrijven(qint64 grootte, const QDateTime& gewijzigd)
{
    return grootte < PelkoUitslag::RecordLengte && gewijzigd > QDateTime::currentDateTime().addSecs(-SchrijfTijdSeconden);
}

QString PelkoInlezer::InBehandelingNaam(const QString& naam)
{
    if (QFile::encodeName(naam).size() + InBehandeling.size() <= MaxNaamLengte)
        return naam + InBehandeling;
    // Too long for the suffix: the start of the name, a mark of the whole name and its extension,
    // so the file in hand still shows which file it was and two long names with the same start
    // get names of their own.
    const QString merk = QCryptographicHash::hash(QFile::encodeName(naam), QCryptographicHash::Sha1).toHex().left(8);
    const QString staart = "~" + merk + naam.right(4) + InBehandeling;
    qsizetype lengte = naam.size() - 4;
    while (lengte > 0
           && (QFile::encodeName(naam.left(lengte) + staart).size() > MaxNaamLengte || naam.at(lengte - 1).isHighSurrogate()))
        --lengte;
    return naam.left(lengte) + staart;
}

QString PelkoInlezer::Teruggeven(const QString& naam, const QString& inBehandeling)
{
    const QString fout = Hernoemen(Pad(inBehandeling), Pad(naam));
    if (fout.isEmpty())
        return QString();
    vastgelopen_.insert(inBehandeling);
    return QString("Het uitslagbestand %1 is niet ingelezen en kan niet onder zijn eigen naam worden teruggezet: %2.\n"
                   "Het staat nu als %3 in %4; zet het terug onder zijn eigen naam om het alsnog in te lezen.")
        .arg(naam, fout, inBehandeling, Inheems(InkomendeMap()));
}

QString PelkoInlezer::Opslaan(const PelkoUitslag::Record& record, int seizoen)
{
    const KortWachten kort(DE1::Hoofd(), DatabaseWachtMs);
    Transactie transactie(DE1::Hoofd());
    const QVariantList sleutel{record.leagueNummer, seizoen, record.speelronde, record.teamNummer, record.game};
    // The round rows of the members the game row names before and after the record follow the
    // round's results; without the league's rules there is no handicap to give them.
    const std::optional<SpelerRondeRijen::Ronde> ronde =
        SpelerRondeRijen::MetLeagueRegels(record.leagueNummer, seizoen, record.speelronde);
    // A match holding a game the league does not have cannot be opened.
    if (ronde && record.game > ronde->aantalGames)
        return QString("het gamenummer %1 ligt boven het aantal games van league %2 (%3)")
            .arg(record.game)
            .arg(record.leagueNummer)
            .arg(ronde->aantalGames);
    QList<int> spelers;
    if (ronde)
        spelers = SpelerRondeRijen::InUitslagen(*ronde, record.teamNummer, record.game);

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
        // A slot the record fills keeps nothing of the member it held before.
        const QString n = QString::number(i + 1);
        rij->ZetVeld("SpelerNummer" + n, slot.spelerNummer);
        rij->ZetVeld("SpelerGame" + n, slot.SpelerGame());
        rij->ZetVeld("SpelerHcp" + n, slot.handicap);
        rij->ZetVeld("Tegenstander" + n, slot.tegenstander);
        rij->ZetVeld("SpelerPunten" + n, 0);
        for (const char* punten : {"TeamGamePunten", "TeamSeriePunten", "TeamTotaalPunten"})
            rij->ZetVeld(punten, 0);
    }
    rij->Bijwerken();

    if (ronde) {
        spelers << SpelerRondeRijen::InUitslagen(*ronde, record.teamNummer, record.game);
        SpelerRondeRijen::Bijwerken(*ronde, spelers);
    }
    // The team's totals of the round no longer match its results: the lane schedule then shows the
    // match as results without totals, until the match is saved on the results form.
    Verbinding::Uitvoeren(DE1::Hoofd(),
                          "DELETE FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? AND "
                          "TeamNummer = ?",
                          {record.leagueNummer, seizoen, record.speelronde, record.teamNummer});
    transactie.Bevestigen();
    return QString();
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

void PelkoInlezer::AlleenLezenMelden(const QString& naam)
{
    if (alleenLezenGemeld_)
        return;
    alleenLezenGemeld_ = true;
    QStringList namen{naam};
    for (const Ingang& ingang : std::as_const(wachtrij_)) {
        if (ingang.geldig && !IsInBehandeling(ingang.naam) && !vastgelopen_.contains(ingang.naam))
            namen.append(ingang.naam);
    }
    const qsizetype aantal = namen.size();
    if (aantal > MaxGenoemd) {
        namen.resize(MaxGenoemd);
        namen.append(QString("en nog %1 andere").arg(aantal - MaxGenoemd));
    }
    Dialogen::Huidig().Melding(
        QString("In de map %1 kan niet worden geschreven. De uitslagbestanden erin kunnen daarom niet uit de map "
                "worden weggezet en worden niet ingelezen, tot er weer in de map geschreven kan worden:\n%2")
            .arg(Inheems(InkomendeMap()), namen.join('\n')),
        Dialogen::Icoon::Waarschuwing, "Fout");
}

void PelkoInlezer::EenmaalMelden(const QString& naam, const QString& tekst)
{
    vastgelopen_.insert(naam);
    Dialogen::Huidig().Melding(tekst, Dialogen::Icoon::Waarschuwing, "Fout");
}

void PelkoInlezer::DatabaseFoutMelden(const std::exception& fout)
{
    if (const auto* database = dynamic_cast<const DatabaseFout*>(&fout); database && database->Bezet()) {
        if (bezetGemeld_)
            return;
        bezetGemeld_ = true;
        Dialogen::Huidig().Melding(
            QString("De database is in gebruik door een ander programma. De uitslagbestanden in %1 blijven staan en "
                    "worden ingelezen zodra de database weer vrij is.")
                .arg(Inheems(InkomendeMap())),
            Dialogen::Icoon::Waarschuwing, "Fout");
        return;
    }
    if (databaseMeldingGetoond_)
        return;
    databaseMeldingGetoond_ = true;
    FoutMelden(fout);
}
