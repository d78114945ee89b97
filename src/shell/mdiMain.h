#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QStackedWidget;
class QAction;
class KindFormulier;
class VantryLink;
class QLockFile;

// The main window: the start-up sequence, the main menu and the child windows of every screen.
class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;

    // The one main window of the run, or nullptr.
    static mdiMain* Huidig();

    // The start-up sequence; false when the program must end.
    bool Form_Load();

    void mnuLeagueKiezen_Click();
    void mnuInstellingen_Click();
    void mnuLeagues_Click();
    void mnuTeams_Click();
    void mnuSpelers_Click();
    void mnuBaanschema_Click();
    void mnuGespeeldeWedstrijden_Click();
    void mnuStandPerSpeelronde_Click();
    void mnuStandenlijsten_Click();
    void mnuHoogsteGames_Click();
    void mnuHoogsteStijger_Click();
    void mnuQubicaBestandenInlezen_Click();
    void mnuInfo_Click();

    // Shows the form as a child window, opening it when it is not open yet, and brings it to
    // the front. Returns the form.
    KindFormulier* FormulierTonen(const QString& naam);
    // The open child form of that name, or nullptr; never opens one.
    KindFormulier* OpenFormulier(const QString& naam) const;

    // Shows or hides the Qubica import item on the main menu and on the open menu copies,
    // and captions the schedule's upload button.
    void QubicaMenuZetten(bool zichtbaar);

    // "Torl:" with the league and season, as the main window shows them.
    static QString WerkLeagueCaption(int leagueNummer, const QString& leagueNaam, int seizoen);
    void CaptionZetten();

    QMdiArea* MdiArea() const { return mdiArea_; }
    QMenuBar* Hoofdmenu() const { return hoofdmenu_; }
    // The menu bar on screen: the active child form's copy or the main menu.
    QMenuBar* ZichtbaarMenu() const;
    VantryLink* tcpTorl() const { return tcpTorl_; }
    QObject* BestandenInlezen() const { return bestandenInlezen_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool DataMapVergrendelen();
    // Checks, compacts and opens the database; false when the program must end.
    bool DatabaseOpenen(const QString& database);
    void LeagueKeuzeTonen();
    void MenuVanActiefKind(QMdiSubWindow* venster);
    void BestandenInlezenLaden();
    void BestandenInlezenSluiten();

    QMdiArea* mdiArea_;
    QStackedWidget* menuStapel_;
    QMenuBar* hoofdmenu_;
    VantryLink* tcpTorl_;
    QPointer<QObject> bestandenInlezen_;
    QString helpBestand_;
    std::unique_ptr<QLockFile> slot_;
};
