/*
 * Main window of the program: an MDI area for child forms, with a stacked menu widget whose
 * current page is the active child's menu, or the main menu. The constructor builds these and
 * starts the VantryLink connection. Form_Load then runs startup in a fixed order: lock the
 * database file, open the setup store, connect VantryLink, check, compact and open the database,
 * read settings, restore the lane files, show the info and league choice, create the scoring
 * folders and apply the score system. A false return from Form_Load ends the program. Menu
 * handlers check the working league or season and open child forms by name through FormulierTonen,
 * which reuses a form that is already open.
 */
#include "shell/mdiMain.h"

#include "core/Foutmelding.h"
#include "core/Hoofdmenu.h"
#include "core/KindFormulier.h"
#include "core/Mod1.h"
#include "core/WerkLeagueFormulieren.h"
#include "data/Compacteren.h"
#include "data/DatabaseControle.h"
#include "data/DatabaseSlot.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "lanes/QubicaLeagueBestanden.h"
#include "lanes/VantryLink.h"
#include "lanes/frmBestandenInlezen.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Plaatsen.h"
#include "results/frmUitslagen.h"
#include "results/frmUitslagenPerSpeelronde.h"
#include "schedule/frmBaanSchemas.h"
#include "shell/Formulieren.h"
#include "shell/frmInfo.h"
#include "shell/frmLeagueKeuze.h"
#include "shell/frmUploadHTML.h"

#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("mdiMain");
    setWindowTitle("Korvendal Torl");

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("mdiArea");
    setCentralWidget(mdiArea_);

    menuStapel_ = new QStackedWidget(this);
    hoofdmenu_ = Hoofdmenu::Maken(Hoofdmenu::Soort::Hoofd, *this);
    menuStapel_->addWidget(hoofdmenu_);
    setMenuWidget(menuStapel_);
    // The menu page follows every change of the active subwindow.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &mdiMain::MenuVanActiefKind);

    tcpTorl_ = new VantryLink(this);
    tcpTorl_->AlsHuidigGebruiken();
    tcpTorl_->Start();

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        // F1 does nothing until Form_Load has set the help path, or when the file does not exist.
        if (!helpBestand_.isEmpty() && QFile::exists(helpBestand_))
            Mod1::BestandOpenen(helpBestand_);
    });
}

mdiMain::~mdiMain()
{
    // The hidden import form goes first.
    BestandenInlezenSluiten();
    // Child forms go first, while the menu stack they put their copies in still exists.
    for (QMdiSubWindow* venster : mdiArea_->subWindowList())
        delete venster;
}

mdiMain* mdiMain::Huidig()
{
    // Null when the current main window is not an mdiMain.
    return dynamic_cast<mdiMain*>(Hoofdvenster::Huidig());
}

bool mdiMain::Form_Load()
{
    // The busy pointer lasts until Form_Load returns.
    BezigPointer bezig(this);
    if (screen())
        setGeometry(screen()->availableGeometry());  // as maximized, also without a window manager
    showMaximized();
    helpBestand_ = QDir(Mod1::ProgrammaMap).filePath("torl.chm");

    // The lock is taken before anything touches the database file; without it, startup stops.
    if (!DatabaseVergrendelen())
        return false;

    // The setup store is opened first: it holds the front-desk address.
    if (const QString fout = Mod1::SetupOpenen(); !fout.isEmpty())
        Dialogen::Huidig().Melding(QString("De instellingen in %1 kunnen niet worden gelezen: %2\n"
                                           "Het programma gaat verder met de standaardinstellingen.")
                                       .arg(QDir::toNativeSeparators(Mod1::DataPad("Setup.mdb")), fout),
                                   Dialogen::Icoon::Waarschuwing, "Fout");
    // A missing address connects with an empty string.
    tcpTorl_->Verbinden(Mod1::SetupLezen("VantryAdres").value_or(QString()));

    const QString database = Mod1::DataPad("Vendrix.mdb");
    const QString kopie = Compacteren::KopiePad(database);
    // A copy left over from an earlier compaction must be removed first; startup stops if it
    // cannot be.
    if (QFile::exists(kopie) && !QFile::remove(kopie)) {
        FoutMelden(DatabaseFout(QString("%1 kan niet worden verwijderd.").arg(kopie)));
        return false;
    }
    if (!QFile::exists(database)) {
        Dialogen::Huidig().Melding("Database niet gevonden. Programma moet worden afgesloten",
                                   Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    // A failure here, including a file without the program's tables, ends startup.
    if (!DatabaseOpenen(database))
        return false;

    MetFoutmelding([] {
        // A non-numeric or missing value keeps the current AantalBanen. A numeric value is rounded
        // and limited to 0–28; for example, "30" becomes 28.
        if (const auto banen = Mod1::SetupLezen("AantalBanen"); banen && Getallen::IsGetal(*banen))
            Mod1::AantalBanen = std::clamp(Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(*banen)), 0, 28);
        const QString naam = Mod1::SetupLezen("Naam").value_or(QString());
        // A missing or empty name gives "Torl".
        Mod1::OrganisatieNaam = naam.isEmpty() ? QStringLiteral("Torl") : naam;
    });
    Mod1::HoogsteSeizoen = QDate::currentDate().year();
    // This runs after the database is open and before any form can upload lane files.
    QubicaBestandenHerstellen();

    // The info dialog comes first, then the league choice. No working-league form is open yet, so
    // the choice is not refused. frmBaanSchemas opens only when the choice left a name, a season
    // and a league number.
    mnuInfo_Click();
    LeagueKeuzeTonen();
    if (!Mod1::WerkLeagueNaam.isEmpty() && Mod1::WerkSeizoen > 0 && Mod1::WerkLeagueNummer > 0)
        FormulierTonen("frmBaanSchemas");

    // Creates ScoringMap and its leaguedata and leaguedata/backup subfolders; mkpath also succeeds
    // for folders that already exist.
    for (const QString& map : {QString(), QStringLiteral("leaguedata"), QStringLiteral("leaguedata/backup")})
        QDir().mkpath(QDir(Mod1::ScoringMap).filePath(map));

    MetFoutmelding([this] {
        const QString systeem = Mod1::ScoreSysteemLezen();
        // The Qubica menu item is visible only for the Qubica system; the Pelko system instead
        // gets the hidden import form.
        if (QAction* item = Hoofdmenu::QubicaItem(*hoofdmenu_))
            item->setVisible(systeem == "Qubica");
        if (systeem == "Pelko")
            BestandenInlezenLaden();
    });
    return true;
}

void mdiMain::QubicaBestandenHerstellen()
{
    // A run that stopped while it put a round's files for the lanes in place is finished
    // first, so the lanes never read files of two rounds.
    QString map;
    // An error while reading the data folder, an empty path or a folder that does not exist all
    // skip the restore.
    if (!MetFoutmelding([&] { map = Mod1::DataMapLezen(); }) || map.isEmpty() || !QDir(map).exists())
        return;
    if (const QString fout = QubicaLeagueBestanden::Herstellen(map); !fout.isEmpty())
        Dialogen::Huidig().Melding("De bestanden voor de banen in " + QDir::toNativeSeparators(map) +
                                       " konden niet worden hersteld.\n" + fout,
                                   Dialogen::Icoon::Waarschuwing, "Fout in upload");
}

bool mdiMain::DatabaseVergrendelen()
{
    // Another run on the same database would compact it under that run's open connection; so
    // one run per database file, for the whole run, whatever path led each run to the file.
    const QString database = Mod1::DataPad("Vendrix.mdb");
    slot_ = std::make_unique<DatabaseSlot>();
    // slot_ is a member, so a lock that was taken is held for as long as this window exists.
    // InGebruik means another run holds it; Mislukt falls through to the critical message below.
    switch (slot_->Nemen(database)) {
    case DatabaseSlot::Uitkomst::Genomen: return true;
    case DatabaseSlot::Uitkomst::InGebruik:
        Dialogen::Huidig().Melding(QString("Torl is al gestart met de database in %1.\n"
                                           "Dit programma wordt afgesloten.")
                                       .arg(QDir::toNativeSeparators(Mod1::DataPad())),
                                   Dialogen::Icoon::Waarschuwing, "Torl");
        return false;
    case DatabaseSlot::Uitkomst::Mislukt: break;
    }
    Dialogen::Huidig().Melding(QString("De database %1 kan niet worden vergrendeld. Programma moet worden afgesloten")
                                   .arg(QDir::toNativeSeparators(database)),
                               Dialogen::Icoon::Kritiek, "Fout");
    return false;
}

bool mdiMain::DatabaseOpenen(const QString& database)
{
    // When no Uitkomst is set but no error was reported, the tables were missing.
    std::optional<Compacteren::Uitkomst> uitkomst;
    const bool geopend = MetFoutmelding([&] {
        // A file without the program's tables is not taken for the database, and not compacted.
        if (!DatabaseControle::OntbrekendeTabellen(database).isEmpty())
            return;
        uitkomst = Compacteren::Database(database);
        // The database is compacted before this run's own connection to it is opened.
        DE1::Connection1Openen(database);
    });
    if (!geopend)
        return false;
    if (!uitkomst) {
        Dialogen::Huidig().Melding(QString("Het bestand %1 is geen database van Torl: de tabellen van het programma "
                                           "ontbreken. Programma moet worden afgesloten")
                                       .arg(QDir::toNativeSeparators(database)),
                                   Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    // Only a lack of disk space is reported; the other outcomes go on without a message.
    if (*uitkomst == Compacteren::Uitkomst::TeWeinigRuimte)
        Dialogen::Huidig().Melding("Er is te weinig vrije schijfruimte om de database te comprimeren.\n"
                                   "Het programma werkt verder met de database zoals die was.",
                                   Dialogen::Icoon::Waarschuwing, "Torl");
    return true;
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    // A child form that refuses its close stays visible, and then the whole window stays open.
    mdiArea_->closeAllSubWindows();
    const QList<QMdiSubWindow*> vensters = mdiArea_->subWindowList();
    if (std::any_of(vensters.begin(), vensters.end(), [](QMdiSubWindow* v) { return v->isVisible(); })) {
        event->ignore();
        return;
    }
    // The import form is removed only once the window is sure to close.
    BestandenInlezenSluiten();
    event->accept();
}

// --- Menu handlers ----------------------------------------------------------------------

namespace {

// " van league " with the working league's number and name for the message that refuses the
// choice; a league without a name by its number alone. Nothing while no league is set.
QString WerkLeagueVanMelding()
{
    if (Mod1::WerkLeagueNummer == 0)
        return QString();
    // For example, league 3 named "Dinsdag" gives " van league 3 Dinsdag".
    return " van league " + QString::number(Mod1::WerkLeagueNummer)
           + (Mod1::WerkLeagueNaam.isEmpty() ? QString() : " " + Mod1::WerkLeagueNaam);
}

}  // namespace

void mdiMain::LeagueKeuzeTonen()
{
    // The working league and season do not change under an open form that shows or stores data
    // of the working league. Every way to the choice passes here: "Werkleague kiezen", and the
    // items that offer it when no league is set.
    if (!WerkLeagueFormulieren::Open().isEmpty()) {
        Dialogen::Huidig().Melding(QString("Sluit eerst alle openstaande formulieren%1.\r\n"
                                           "Kies daarna een nieuwe league om mee te werken.")
                                       .arg(WerkLeagueVanMelding()),
                                   Dialogen::Icoon::Informatie, "League afsluiten");
        return;
    }
    // The dialog itself writes the working league and season and retitles this window.
    frmLeagueKeuze keuze(this);
    Dialogen::Huidig().ToonModaal(keuze);
}

void mdiMain::mnuLeagueKiezen_Click()
{
    LeagueKeuzeTonen();
}

void mdiMain::mnuInstellingen_Click()
{
    FormulierTonen("frmInstellingen");
}

void mdiMain::mnuLeagues_Click()
{
    if (Mod1::WerkSeizoen == 0) {
        Dialogen::Huidig().Melding("Geen seizoen ingesteld.", Dialogen::Icoon::Informatie, "Fout");
        return;
    }
    FormulierTonen("frmLeagues");
}

void mdiMain::mnuTeams_Click()
{
    if (Mod1::WerkLeagueNummer == 0) {
        Dialogen::Huidig().Melding("Geen league ingesteld.", Dialogen::Icoon::Informatie, "Fout");
        return;
    }
    if (Mod1::WerkSeizoen == 0) {
        Dialogen::Huidig().Melding("Geen seizoen ingesteld.", Dialogen::Icoon::Informatie, "Fout");
        return;
    }
    FormulierTonen("frmTeams");
}

void mdiMain::mnuSpelers_Click()
{
    FormulierTonen("frmSpelers");
}

void mdiMain::mnuBaanschema_Click()
{
    BezigPointer bezig(this);
    // After the message the choice is offered, and the check below sees its result; the form opens
    // only if a league was chosen.
    if (Mod1::WerkLeagueNummer == 0) {
        Dialogen::Huidig().Melding("Geen league ingesteld.", Dialogen::Icoon::Informatie, "Fout.");
        LeagueKeuzeTonen();
    }
    if (Mod1::WerkLeagueNummer != 0)
        FormulierTonen("frmBaanSchemas");
}

void mdiMain::mnuGespeeldeWedstrijden_Click()
{
    if (Mod1::WerkLeagueNummer == 0) {
        Dialogen::Huidig().Melding("Geen league ingesteld.", Dialogen::Icoon::Informatie, "Fout.");
        LeagueKeuzeTonen();
        // Cancelling the choice, or choosing a season without leagues, opens nothing.
        if (Mod1::WerkLeagueNummer == 0)
            return;
    }
    FormulierTonen("frmUitslagen");
}

void mdiMain::mnuStandPerSpeelronde_Click()
{
    FormulierTonen("frmStandenlijstPerSpeelronde");
}

void mdiMain::mnuStandenlijsten_Click()
{
    BezigPointer bezig(this);
    if (Mod1::WerkLeagueNummer != 0) {
        FormulierTonen("frmStandenlijst");
        return;
    }
    // Without a league, the form is not opened after the choice either; the user picks the item
    // again.
    Dialogen::Huidig().Melding("Geen league ingesteld.", Dialogen::Icoon::Informatie, "Fout.");
    LeagueKeuzeTonen();
}

void mdiMain::mnuHoogsteGames_Click()
{
    FormulierTonen("frmHoogsteGames");
}

void mdiMain::mnuHoogsteStijger_Click()
{
    FormulierTonen("frmHoogsteStijger");
}

void mdiMain::mnuQubicaBestandenInlezen_Click()
{
    // While the hidden form of the Pelko lanes is loaded, its poller goes on running and the
    // dialog does not start a second one.
    frmBestandenInlezen inlezen(this, !bestandenInlezen_);
    Dialogen::Huidig().ToonModaal(inlezen);
}

void mdiMain::mnuInfo_Click()
{
    frmInfo info(this);
    Dialogen::Huidig().ToonModaal(info);
}

void mdiMain::BestandUploaden(const QString& bestandsNaam)
{
    frmUploadHTML upload(this);
    upload.BestandsNaam = bestandsNaam;
    upload.Tonen();
}

bool mdiMain::UitslagenOnverwerkt() const
{
    return frmUitslagen::UitslagenOnverwerkt();
}

bool mdiMain::WedstrijdOpenen(int ronde, int teamNummer)
{
    return frmUitslagen::WedstrijdOpenen(ronde, teamNummer);
}

void mdiMain::TotalenPerSpeelrondeTonen(const PerSpeelrondeVraag& vraag, QWidget* opener)
{
    // The window is parented to the form that asked for it, not to this main window.
    frmUitslagenPerSpeelronde venster(opener);
    venster.IsTeam = vraag.isTeam;
    venster.Nummer = vraag.nummer;
    venster.VoorNaam = vraag.voorNaam;
    venster.Naam = vraag.naam;
    venster.BeginstandTonen = vraag.beginstandTonen;
    venster.Tonen();
}

// --- Child forms ------------------------------------------------------------------------

KindFormulier* mdiMain::OpenFormulier(const QString& naam) const
{
    // Forms are found by objectName among the subwindows; the first match is returned.
    for (QMdiSubWindow* venster : mdiArea_->subWindowList()) {
        if (auto* formulier = qobject_cast<KindFormulier*>(venster->widget()); formulier && formulier->objectName() == naam)
            return formulier;
    }
    return nullptr;
}

KindFormulier* mdiMain::FormulierTonen(const QString& naam)
{
    KindFormulier* formulier = OpenFormulier(naam);
    const bool nieuw = !formulier;
    if (!formulier) {
        formulier = Formulieren::Maken(naam, *this);
        // A name Formulieren::Maken does not know opens nothing and returns null.
        if (!formulier)
            return nullptr;
        QMdiSubWindow* venster = mdiArea_->addSubWindow(formulier);
        // Closed forms are deleted, so OpenFormulier no longer finds them and the next call
        // creates a new one.
        venster->setAttribute(Qt::WA_DeleteOnClose);
        // The form's own menu joins the stack when the form is created.
        if (formulier->Menu())
            menuStapel_->addWidget(formulier->Menu());
    }
    // Forms added above have their subwindow as parent widget.
    QMdiSubWindow* venster = qobject_cast<QMdiSubWindow*>(formulier->parentWidget());
    formulier->show();
    if (venster) {
        venster->show();
        // A new child window keeps its designed size when the work area has room for it.
        if (nieuw && mdiArea_->isVisible())
            venster->setGeometry(BinnenGebied(venster->geometry(), mdiArea_->viewport()->size()));
        mdiArea_->setActiveSubWindow(venster);
        venster->raise();
    }
    // subWindowActivated is not emitted when the window was already active, so the menu is set
    // here as well.
    MenuVanActiefKind(mdiArea_->activeSubWindow());
    return formulier;
}

void mdiMain::MenuVanActiefKind(QMdiSubWindow* venster)
{
    auto* formulier = venster ? qobject_cast<KindFormulier*>(venster->widget()) : nullptr;
    QMenuBar* menu = formulier && formulier->Menu() ? formulier->Menu() : hoofdmenu_;
    // A menu that is not yet on the stack is added before it is shown.
    if (menuStapel_->indexOf(menu) < 0)
        menuStapel_->addWidget(menu);
    menuStapel_->setCurrentWidget(menu);
}

QMenuBar* mdiMain::ZichtbaarMenu() const
{
    // Null when the current page is not a QMenuBar.
    return qobject_cast<QMenuBar*>(menuStapel_->currentWidget());
}

void mdiMain::QubicaMenuZetten(bool zichtbaar)
{
    if (QAction* item = Hoofdmenu::QubicaItem(*hoofdmenu_))
        item->setVisible(zichtbaar);
    // Each form name is paired with its Mod1 "open" flag; only forms whose flag is set are looked
    // up.
    const std::pair<const char*, bool> formulieren[] = {
        {"frmBaanSchemas", Mod1::BaanSchemasGeopend}, {"frmHoogsteGames", Mod1::HoogsteGamesGeopend},
        {"frmLeagues", Mod1::LeaguesGeopend},         {"frmSpelers", Mod1::SpelersGeopend},
        {"frmUitslagen", Mod1::UitslagenGeopend},
    };
    for (const auto& [naam, geopend] : formulieren) {
        KindFormulier* formulier = geopend ? OpenFormulier(naam) : nullptr;
        if (!formulier)
            continue;
        if (formulier->Menu()) {
            if (QAction* item = Hoofdmenu::QubicaItem(*formulier->Menu()))
                item->setVisible(zichtbaar);
        }
        // The upload button on each form is relabelled to match the score system.
        if (auto* upload = formulier->findChild<QPushButton*>("cmdUpload"))
            upload->setText(zichtbaar ? "Naar Qubica" : "Naar banen");
    }
}

void mdiMain::UitslagenMarkeren(int ronde)
{
    // Only an open frmBaanSchemas is marked; otherwise nothing happens.
    if (auto* schema = OpenScherm<frmBaanSchemas>("frmBaanSchemas"))
        schema->UitslagenMarkeren(ronde);
}

void mdiMain::CaptionZetten()
{
    CaptionTonen(Mod1::WerkLeagueNummer, Mod1::WerkLeagueNaam, Mod1::WerkSeizoen);
}

void mdiMain::CaptionTonen(int leagueNummer, const QString& leagueNaam, int seizoen)
{
    setWindowTitle(WerkLeagueCaption(leagueNummer, leagueNaam, seizoen));
}

// --- Background import of the lanes' result files ------------------------------------------

frmBestandenInlezen* mdiMain::BestandenInlezen() const
{
    return bestandenInlezen_;
}

void mdiMain::BestandenInlezenLaden()
{
    // Created once; later calls keep the existing form and its poller.
    if (!bestandenInlezen_)
        bestandenInlezen_ = new frmBestandenInlezen(this);
}

void mdiMain::BestandenInlezenSluiten()
{
    // Called from both closeEvent and the destructor.
    delete bestandenInlezen_;
}
