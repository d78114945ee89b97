#include "lanes/frmBestandenInlezen.h"

#include "core/Foutmelding.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Recordset.h"
#include "data/Verbinding.h"
#include "lanes/Cijfervelden.h"
#include "lanes/QubicaUitslagen.h"
#include "lanes/QubicaUitslagenOpslag.h"
#include "lanes/RegulierBestand.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The three files of the working league in the exchange folder: the last two digits of the
// league number before each name, its letters in any case.
struct QubicaPaden {
    QString lineup;
    QString scores;
    QString conversie;

    bool Compleet() const { return !lineup.isEmpty() && !scores.isEmpty() && !conversie.isEmpty(); }
};

QString Voorvoegsel()
{
    return Getallen::MetNullen(Mod1::WerkLeagueNummer, 2).right(2);
}

// Only a regular file counts, also behind a symbolic link: a pipe or a device under the name
// would hold the window while it is read.
QString BestandZoeken(const QDir& map, const QString& naam)
{
    const QStringList namen = map.entryList(QDir::Files, QDir::Name);
    const auto gewoonBestand = [&](const QString& kandidaat) { return QFileInfo(map.filePath(kandidaat)).isFile(); };
    if (namen.contains(naam) && gewoonBestand(naam))
        return map.filePath(naam);
    for (const QString& kandidaat : namen) {
        if (kandidaat.compare(naam, Qt::CaseInsensitive) == 0 && gewoonBestand(kandidaat))
            return map.filePath(kandidaat);
    }
    return QString();
}

QubicaPaden PadenZoeken(const QString& map)
{
    const QDir dir(map);
    return {BestandZoeken(dir, Voorvoegsel() + "BMLNUP.FIL"), BestandZoeken(dir, Voorvoegsel() + "BMSCRS.FIL"),
            BestandZoeken(dir, Voorvoegsel() + "TORL.KDV")};
}

// An empty setting names no folder (it would stand for the current one).
bool MapBestaat(const QString& map)
{
    return !map.isEmpty() && QDir(map).exists();
}

// The file's bytes; nothing when it cannot be read, is no regular file or is far larger than the
// layouts allow, with the reason in fout unless it is gone. It is opened without waiting, so
// what became a pipe since the folder was looked at is refused at once.
std::optional<QubicaUitslagen::Bestand> Lezen(const QString& pad, QString& fout)
{
    using Toestand = RegulierBestand::Inhoud::Toestand;
    // Never more than the limit is read, also of a file that grows meanwhile.
    constexpr qint64 maximum = QubicaUitslagen::MaxBestandGrootte;
    const RegulierBestand::Inhoud inhoud = RegulierBestand::Lezen(pad, maximum + 1, RegulierBestand::Koppeling::Volgen);
    switch (inhoud.toestand) {
    case Toestand::Weg:
        return std::nullopt;
    case Toestand::GeenBestand:
        fout = QString("Het bestand %1 is %2 en kan niet worden gelezen.\nEr is niets ingelezen.")
                   .arg(QDir::toNativeSeparators(pad), inhoud.fout);
        return std::nullopt;
    case Toestand::Onleesbaar:
        fout = QString("Het bestand %1 kan niet worden gelezen: %2").arg(QDir::toNativeSeparators(pad), inhoud.fout);
        return std::nullopt;
    case Toestand::Gelezen:
        break;
    }
    if (inhoud.bytes.size() > maximum) {
        fout = QString("Het bestand %1 is groter dan %2 kB en kan geen Qubica-bestand zijn.\nEr is niets ingelezen.")
                   .arg(QDir::toNativeSeparators(pad))
                   .arg(maximum / 1024);
        return std::nullopt;
    }
    return QubicaUitslagen::Bestand{QFileInfo(pad).fileName(), inhoud.bytes};
}

bool ZelfdeInhoud(const QubicaUitslagen::Bestanden& a, const QubicaUitslagen::Bestanden& b)
{
    return a.lineup.inhoud == b.lineup.inhoud && a.scores.inhoud == b.scores.inhoud
           && a.conversie.inhoud == b.conversie.inhoud;
}

void Fout(const QString& tekst, Dialogen::Icoon icoon)
{
    Dialogen::Huidig().Melding(tekst, icoon, "Fout");
}

}  // namespace

frmBestandenInlezen::frmBestandenInlezen(QWidget* ouder, bool metPoller)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmBestandenInlezen");
    setWindowTitle("Bestanden inlezen");
    setFont(SchermLettertype());
    setFixedSize(Twips::NaarPixels(6495), Twips::NaarPixels(1650));

    lblBericht = Plaats(new QLabel("Geen leaguedata.", this), "lblBericht", 240, 240, 6135, 855);
    lblBericht->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblBericht->setTextFormat(Qt::PlainText);
    lblBericht->setWordWrap(true);
    cmdInlezen = Plaats(new QPushButton("Bestand inlezen", this), "cmdInlezen", 120, 1200, 1695, 375);
    cmdAnnuleren = Plaats(new QPushButton("Annuleren", this), "cmdAnnuleren", 4800, 1200, 1575, 375);
    tmrPelkoBestandenInlezen = new QTimer(this);
    tmrPelkoBestandenInlezen->setObjectName("tmrPelkoBestandenInlezen");
    tmrPelkoBestandenInlezen->setInterval(300);

    connect(cmdInlezen, &QPushButton::clicked, this, &frmBestandenInlezen::cmdInlezen_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmBestandenInlezen::cmdAnnuleren_Click);
    connect(tmrPelkoBestandenInlezen, &QTimer::timeout, this, &frmBestandenInlezen::tmrPelkoBestandenInlezen_Timer);

    MetFoutmelding([this] { Form_Load(); });
    if (metPoller)
        tmrPelkoBestandenInlezen->start();
}

frmBestandenInlezen::~frmBestandenInlezen() = default;

void frmBestandenInlezen::Form_Load()
{
    if (Mod1::ScoreSysteemLezen() != "Qubica")
        return;
    const QString map = Mod1::DataMapLezen();
    if (!MapBestaat(map)) {
        GeenBestanden("Map voor leaguedata niet gevonden! Kontroleer op het formulier 'Instellingen' of de map voor "
                      "leaguedata goed is ingesteld.");
        return;
    }
    const QubicaPaden paden = PadenZoeken(map);
    if (!paden.Compleet()) {
        GeenBestanden(QString("Er staan geen uitslagen klaar voor league %1 %2").arg(Mod1::WerkLeagueNummer).arg(Mod1::WerkLeagueNaam));
        return;
    }
    QString fout;
    const auto lineup = Lezen(paden.lineup, fout);
    const QByteArray inhoud = lineup ? lineup->inhoud : QByteArray();
    lblBericht->setText("Er staan uitslagen klaar voor speelronde " + QubicaUitslagen::RondeTekst(inhoud)
                        + ". Wilt u deze inlezen?");
    // The files name the round by its last two digits; the schedule gives the full number.
    InTeLezenSpeelronde = Cijfervelden::Getal(Cijfervelden::Regels(inhoud).value(0), 70, 2).value_or(0);
    const auto scores = Lezen(paden.scores, fout);
    const auto conversie = Lezen(paden.conversie, fout);
    if (lineup && scores && conversie) {
        gelezen_ = QubicaUitslagen::Bestanden{*lineup, *scores, *conversie};
        const QubicaUitslagen::Uitkomst uitkomst = QubicaUitslagen::Lezen(
            *gelezen_, Mod1::WerkLeagueNummer, Mod1::WerkLeagueNaam,
            QubicaUitslagenOpslag::SchemaLezen(Mod1::WerkLeagueNummer, Mod1::InkomendSeizoenLezen()));
        if (uitkomst.import)
            InTeLezenSpeelronde = uitkomst.import->speelronde;
    }
}

void frmBestandenInlezen::GeenBestanden(const QString& tekst)
{
    lblBericht->setText(tekst);
    cmdInlezen->setEnabled(false);
    cmdAnnuleren->setText("Sluiten");
}

void frmBestandenInlezen::cmdInlezen_Click()
{
    BezigPointer bezig(this);
    bool opgeslagen = false;
    std::optional<int> aantalGames;
    const bool gelezen = MetFoutmelding([&] {
        aantalGames = Mod1::LeagueAantalGames(Mod1::WerkLeagueNummer, Mod1::InkomendSeizoenLezen());
        auto rs = DE1::PrivaatOpenen("SELECT COUNT(*) FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND "
                                     "Speelronde = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::InkomendSeizoenLezen(), InTeLezenSpeelronde});
        opgeslagen = rs->Veld(0).toLongLong() > 0;
    });
    if (!gelezen)
        return;
    // A match holding a game the league does not have cannot be opened: such a set is refused
    // before the round's results are offered to be overwritten.
    if (gelezen_ && aantalGames) {
        if (const QString fout = QubicaUitslagen::TeVeelGames(gelezen_->lineup, Mod1::WerkLeagueNummer, *aantalGames);
            !fout.isEmpty()) {
            Fout(fout, Dialogen::Icoon::Waarschuwing);
            close();
            return;
        }
    }
    if (opgeslagen
        && Dialogen::Huidig().VraagJaNee(
               QString("Er zijn al uitslagen opgeslagen bij League %1 speelronde %2. De bestaande uitslagen worden "
                       "overschreven en kunnen NIET meer teruggehaald worden! Ook de spelertotalen van deze "
                       "speelronde worden voor alle teams verwijderd. Wilt u doorgaan met opslaan van de nieuwe "
                       "uitslagen?")
                   .arg(Mod1::WerkLeagueNummer)
                   .arg(InTeLezenSpeelronde),
               Dialogen::Icoon::Geen, "Vraag:")
               != Dialogen::Antwoord::Ja) {
        close();
        return;
    }
    QubicaUitslagenInlezen();
}

void frmBestandenInlezen::cmdAnnuleren_Click()
{
    close();
}

void frmBestandenInlezen::tmrPelkoBestandenInlezen_Timer()
{
    poller_.Tik();
}

void frmBestandenInlezen::QubicaUitslagenInlezen()
{
    MetFoutmelding([this] { Importeren(); });
    close();
}

void frmBestandenInlezen::Importeren()
{
    using Icoon = Dialogen::Icoon;
    const QString map = Mod1::DataMapLezen();
    if (!MapBestaat(map)) {
        Fout("Map voor leaguedata niet gevonden", Icoon::Waarschuwing);
        return;
    }
    const int seizoen = Mod1::InkomendSeizoenLezen();
    if (seizoen == 0 || seizoen > Mod1::HoogsteSeizoen) {
        Fout("Het seizoen voor inkomende scores is ongeldig. Het is niet mogelijk om automatisch de scores in te lezen.",
             Icoon::Waarschuwing);
        return;
    }
    const QubicaPaden paden = PadenZoeken(map);
    if (!paden.Compleet()) {
        Fout(QString("Qubicabestanden van league %1 zijn niet kompleet.").arg(Mod1::WerkLeagueNummer), Icoon::Kritiek);
        return;
    }
    // Scores older than the line-up of the round may be those of the round before.
    if (QFileInfo(paden.scores).lastModified() <= QFileInfo(paden.lineup).lastModified()
        && Dialogen::Huidig().VraagJaNee(
               QString("Het bestand %1 is niet nieuwer dan %2: het kan de scores van een eerdere speelronde bevatten. "
                       "Wilt u het toch inlezen?")
                   .arg(QFileInfo(paden.scores).fileName(), QFileInfo(paden.lineup).fileName()),
               Icoon::Geen, "Vraag:")
               != Dialogen::Antwoord::Ja)
        return;

    QString fout;
    const auto conversie = Lezen(paden.conversie, fout);
    if (!conversie) {
        Fout(fout.isEmpty() ? "Conversiebestand niet gevonden." : fout, Icoon::Kritiek);
        return;
    }
    const auto scores = Lezen(paden.scores, fout);
    if (!scores) {
        // Scores gone meanwhile: a stop without a message, as when they go while the rest is read.
        if (!fout.isEmpty())
            Fout(fout, Icoon::Kritiek);
        return;
    }
    const auto lineup = Lezen(paden.lineup, fout);
    if (!lineup) {
        Fout(fout.isEmpty() ? "Uploadbestand niet gevonden." : fout, Icoon::Kritiek);
        return;
    }
    // Only the files that the dialog read and named the round of are stored.
    const QubicaUitslagen::Bestanden bestanden{*lineup, *scores, *conversie};
    if (!gelezen_ || !ZelfdeInhoud(bestanden, *gelezen_)) {
        Fout(QString("De Qubicabestanden van league %1 zijn gewijzigd nadat dit venster is geopend.\nEr is niets "
                     "ingelezen. Open 'Qubicabestanden inlezen' opnieuw om de uitslagen in te lezen die er nu staan.")
                 .arg(Mod1::WerkLeagueNummer),
             Icoon::Waarschuwing);
        return;
    }
    // The rows go under the incoming season: its schedule gives the round and the teams.
    const QubicaUitslagen::Uitkomst uitkomst =
        QubicaUitslagen::Lezen(bestanden, Mod1::WerkLeagueNummer, Mod1::WerkLeagueNaam,
                               QubicaUitslagenOpslag::SchemaLezen(Mod1::WerkLeagueNummer, seizoen));
    if (!uitkomst.import) {
        Fout(uitkomst.fout, Icoon::Waarschuwing);
        return;
    }
    if (!QFileInfo::exists(paden.scores))
        return;

    try {
        QubicaUitslagenOpslag::Opslaan(*uitkomst.import, Mod1::WerkLeagueNummer, seizoen);
    } catch (const DatabaseFout& databaseFout) {
        Fout("De volgende fout is opgetreden: " + databaseFout.Tekst() + "\nEr is niets ingelezen.", Icoon::Kritiek);
        return;
    }
    if (Mod1::BaanSchemasGeopend) {
        if (Hoofdvenster* hoofd = Hoofdvenster::Huidig())
            hoofd->UitslagenMarkeren(uitkomst.import->speelronde);
    }
    const QString zonderSpeler = QubicaUitslagen::ZonderSpelerTekst(*uitkomst.import, bestanden.conversie.naam);
    Dialogen::Huidig().Melding(zonderSpeler.isEmpty() ? QString("Uitslagen zijn ingelezen.")
                                                      : "Uitslagen zijn ingelezen.\n\n" + zonderSpeler,
                               Icoon::Informatie, "Klaar");
}
