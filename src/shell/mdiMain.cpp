#include "shell/mdiMain.h"

#include "data/Compacteren.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "lanes/VantryLink.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Plaatsen.h"
#include "shell/Foutmelding.h"
#include "shell/Formulieren.h"
#include "shell/Hoofdmenu.h"
#include "shell/KindFormulier.h"
#include "shell/Mod1.h"
#include "shell/frmInfo.h"
#include "shell/frmLeagueKeuze.h"

#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>

namespace {

mdiMain* huidig = nullptr;

// The busy pointer on a window for as long as the object lives.
class BezigPointer {
public:
    explicit BezigPointer(QWidget* venster) : venster_(venster) { venster_->setCursor(Qt::WaitCursor); }
    ~BezigPointer()
    {
        if (venster_)
            venster_->unsetCursor();
    }

private:
    QPointer<QWidget> venster_;
};

}  // namespace

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent)
{
    huidig = this;
    setObjectName("mdiMain");
    setWindowTitle("Korvendal Torl");

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("mdiArea");
    setCentralWidget(mdiArea_);

    menuStapel_ = new QStackedWidget(this);
    hoofdmenu_ = Hoofdmenu::Maken(Hoofdmenu::Soort::Hoofd, *this);
    menuStapel_->addWidget(hoofdmenu_);
    setMenuWidget(menuStapel_);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &mdiMain::MenuVanActiefKind);

    tcpTorl_ = new VantryLink(this);
    tcpTorl_->Start();

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        if (!helpBestand_.isEmpty() && QFile::exists(helpBestand_))
            Mod1::BestandOpenen(helpBestand_);
    });
}

mdiMain::~mdiMain()
{
    BestandenInlezenSluiten();
    // Child forms go first, while the menu stack they put their copies in still exists.
    for (QMdiSubWindow* venster : mdiArea_->subWindowList())
        delete venster;
    if (huidig == this)
        huidig = nullptr;
}

mdiMain* mdiMain::Huidig()
{
    return huidig;
}

bool mdiMain::Form_Load()
{
    BezigPointer bezig(this);
    if (screen())
        setGeometry(screen()->availableGeometry());  // as maximized, also without a window manager
    showMaximized();
    helpBestand_ = QDir(Mod1::ProgrammaMap).filePath("torl.chm");

    // The setup store is opened first: it holds the front-desk address.
    MetFoutmelding([] {
        if (QFile::exists(Mod1::DataPad("Setup.mdb")))
            DE1::conSetupOpenen(Mod1::DataPad("Setup.mdb"));
    });
    tcpTorl_->Verbinden(Mod1::SetupLezen("VantryAdres").value_or(QString()));

    const QString database = Mod1::DataPad("Vendrix.mdb");
    const QString kopie = Mod1::DataPad("VendrixCompact.mdb");
    if (QFile::exists(kopie) && !QFile::remove(kopie)) {
        FoutMelden(DatabaseFout(QString("%1 kan niet worden verwijderd.").arg(kopie)));
        return false;
    }
    if (!QFile::exists(database)) {
        Dialogen::Huidig().Melding("Database niet gevonden. Programma moet worden afgesloten",
                                   Dialogen::Icoon::Kritiek, "Fout");
        return false;
    }
    const bool geopend = MetFoutmelding([&] {
        Compacteren::Database(database, kopie);
        DE1::Connection1Openen(database);
    });
    if (!geopend)
        return false;

    MetFoutmelding([] {
        if (const auto banen = Mod1::SetupLezen("AantalBanen"); banen && Getallen::IsGetal(*banen))
            Mod1::AantalBanen = std::clamp(Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(*banen)), 0, 28);
        const QString naam = Mod1::SetupLezen("Naam").value_or(QString());
        Mod1::OrganisatieNaam = naam.isEmpty() ? QStringLiteral("Torl") : naam;
    });
    Mod1::HoogsteSeizoen = QDate::currentDate().year();

    mnuInfo_Click();
    LeagueKeuzeTonen();
    if (!Mod1::WerkLeagueNaam.isEmpty() && Mod1::WerkSeizoen > 0 && Mod1::WerkLeagueNummer > 0)
        FormulierTonen("frmBaanSchemas");

    for (const QString& map : {QString(), QStringLiteral("leaguedata"), QStringLiteral("leaguedata/backup")})
        QDir().mkpath(QDir(Mod1::ScoringMap).filePath(map));

    MetFoutmelding([this] {
        const QString systeem = Mod1::ScoreSysteemLezen();
        if (QAction* item = Hoofdmenu::QubicaItem(*hoofdmenu_))
            item->setVisible(systeem == "Qubica");
        if (systeem == "Pelko")
            BestandenInlezenLaden();
    });
    return true;
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    mdiArea_->closeAllSubWindows();
    const QList<QMdiSubWindow*> vensters = mdiArea_->subWindowList();
    if (std::any_of(vensters.begin(), vensters.end(), [](QMdiSubWindow* v) { return v->isVisible(); })) {
        event->ignore();
        return;
    }
    BestandenInlezenSluiten();
    event->accept();
}

// --- Menu handlers ----------------------------------------------------------------------

void mdiMain::LeagueKeuzeTonen()
{
    frmLeagueKeuze keuze(this);
    Dialogen::Huidig().ToonModaal(keuze);
}

void mdiMain::mnuLeagueKiezen_Click()
{
    if (Mod1::BaanSchemasGeopend || Mod1::UitslagenGeopend || Mod1::StandenlijstGeopend || Mod1::LeaguesGeopend
        || Mod1::TeamsGeopend) {
        Dialogen::Huidig().Melding(QString("Sluit eerst alle openstaande formulieren van league %1 %2.\r\n"
                                           "Kies daarna een nieuwe league om mee te werken.")
                                       .arg(Mod1::WerkLeagueNummer)
                                       .arg(Mod1::WerkLeagueNaam),
                                   Dialogen::Icoon::Informatie, "League afsluiten");
        return;
    }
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
    QDialog inlezen(this);
    inlezen.setObjectName("frmBestandenInlezen");
    inlezen.setWindowTitle("Bestanden inlezen");
    Dialogen::Huidig().ToonModaal(inlezen);
}

void mdiMain::mnuInfo_Click()
{
    frmInfo info(this);
    Dialogen::Huidig().ToonModaal(info);
}

// --- Child forms ------------------------------------------------------------------------

KindFormulier* mdiMain::OpenFormulier(const QString& naam) const
{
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
        if (!formulier)
            return nullptr;
        QMdiSubWindow* venster = mdiArea_->addSubWindow(formulier);
        venster->setAttribute(Qt::WA_DeleteOnClose);
        if (formulier->Menu())
            menuStapel_->addWidget(formulier->Menu());
    }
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
    MenuVanActiefKind(mdiArea_->activeSubWindow());
    return formulier;
}

void mdiMain::MenuVanActiefKind(QMdiSubWindow* venster)
{
    auto* formulier = venster ? qobject_cast<KindFormulier*>(venster->widget()) : nullptr;
    QMenuBar* menu = formulier && formulier->Menu() ? formulier->Menu() : hoofdmenu_;
    if (menuStapel_->indexOf(menu) < 0)
        menuStapel_->addWidget(menu);
    menuStapel_->setCurrentWidget(menu);
}

QMenuBar* mdiMain::ZichtbaarMenu() const
{
    return qobject_cast<QMenuBar*>(menuStapel_->currentWidget());
}

void mdiMain::QubicaMenuZetten(bool zichtbaar)
{
    if (QAction* item = Hoofdmenu::QubicaItem(*hoofdmenu_))
        item->setVisible(zichtbaar);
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
        if (auto* upload = formulier->findChild<QPushButton*>("cmdUpload"))
            upload->setText(zichtbaar ? "Naar Qubica" : "Naar banen");
    }
}

QString mdiMain::WerkLeagueCaption(int leagueNummer, const QString& leagueNaam, int seizoen)
{
    QString caption = "Torl:";
    if (leagueNummer > 0)
        caption += " League " + Getallen::MetNullen(leagueNummer, 3).right(3) + ' ' + leagueNaam;
    if (seizoen > 0)
        caption += QString(" Seizoen %1/%2").arg(seizoen).arg(seizoen + 1);
    return caption;
}

void mdiMain::CaptionZetten()
{
    setWindowTitle(WerkLeagueCaption(Mod1::WerkLeagueNummer, Mod1::WerkLeagueNaam, Mod1::WerkSeizoen));
}

// --- Background import of the lanes' result files ------------------------------------------

void mdiMain::BestandenInlezenLaden()
{
    if (bestandenInlezen_)
        return;
    bestandenInlezen_ = new QObject(this);
    bestandenInlezen_->setObjectName("frmBestandenInlezen");
}

void mdiMain::BestandenInlezenSluiten()
{
    delete bestandenInlezen_;
}
