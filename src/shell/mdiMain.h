#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "core/Hoofdvenster.h"

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QStackedWidget;
class QAction;
class KindFormulier;
class VantryLink;
class frmBestandenInlezen;
class DatabaseSlot;

// The main window: the start-up sequence, the main menu and the child windows of every screen.
class mdiMain : public QMainWindow, public Hoofdvenster {
    Q_OBJECT
public:
    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;

    // The one main window of the run, or nullptr.
    static mdiMain* Huidig();

    // The start-up sequence; false when the program must end.
    bool Form_Load();

    void mnuLeagueKiezen_Click() override;
    void mnuInstellingen_Click() override;
    void mnuLeagues_Click() override;
    void mnuTeams_Click() override;
    void mnuSpelers_Click() override;
    void mnuBaanschema_Click() override;
    void mnuGespeeldeWedstrijden_Click() override;
    void mnuStandPerSpeelronde_Click() override;
    void mnuStandenlijsten_Click() override;
    void mnuHoogsteGames_Click() override;
    void mnuHoogsteStijger_Click() override;
    void mnuQubicaBestandenInlezen_Click() override;
    void mnuInfo_Click() override;
    void LeagueKeuzeTonen() override;

    KindFormulier* FormulierTonen(const QString& naam) override;
    KindFormulier* OpenFormulier(const QString& naam) const override;

    void QubicaMenuZetten(bool zichtbaar) override;
    void UitslagenMarkeren(int ronde) override;

    // The caption with the working league and season.
    void CaptionZetten();
    void CaptionTonen(int leagueNummer, const QString& leagueNaam, int seizoen) override;

    QMdiArea* MdiArea() const override { return mdiArea_; }
    void BestandUploaden(const QString& bestandsNaam) override;
    bool UitslagenOnverwerkt() const override;
    bool WedstrijdOpenen(int ronde, int teamNummer) override;
    void TotalenPerSpeelrondeTonen(const PerSpeelrondeVraag& vraag, QWidget* opener) override;
    QMenuBar* Hoofdmenu() const { return hoofdmenu_; }
    // The menu bar on screen: the active child form's copy or the main menu.
    QMenuBar* ZichtbaarMenu() const;
    VantryLink* tcpTorl() const { return tcpTorl_; }
    // The hidden result-file import of the Pelko lanes, while it is loaded.
    frmBestandenInlezen* BestandenInlezen() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool DatabaseVergrendelen();
    void QubicaBestandenHerstellen();
    // Checks, compacts and opens the database; false when the program must end.
    bool DatabaseOpenen(const QString& database);
    void MenuVanActiefKind(QMdiSubWindow* venster);
    void BestandenInlezenLaden();
    void BestandenInlezenSluiten();

    QMdiArea* mdiArea_;
    QStackedWidget* menuStapel_;
    QMenuBar* hoofdmenu_;
    VantryLink* tcpTorl_;
    QPointer<frmBestandenInlezen> bestandenInlezen_;
    QString helpBestand_;
    std::unique_ptr<DatabaseSlot> slot_;
};
