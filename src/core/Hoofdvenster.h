#pragma once

#include <QString>

#include <functional>

class KindFormulier;

// What the per-round totals view of a team or member is opened with, by the screen that shows
// that team or member.
struct PerSpeelrondeVraag {
    bool isTeam = false;
    QString nummer;    // the text of the screen's number box
    QString voorNaam;  // member only
    QString naam;
    // The opener's starting standing, for the line of round 0.
    std::function<void()> beginstandTonen;
};

class QMdiArea;
class QWidget;

// What the screens may ask of the main window: its menu handlers, the registry of open forms,
// opening a form by name, and its caption. The main window implements it; the screens reach it
// through Huidig(), so they never depend on the main window's own class.
class Hoofdvenster {
public:
    virtual ~Hoofdvenster();

    // The one main window of the run, or nullptr.
    static Hoofdvenster* Huidig();

    virtual void mnuLeagueKiezen_Click() = 0;
    virtual void mnuInstellingen_Click() = 0;
    virtual void mnuLeagues_Click() = 0;
    virtual void mnuTeams_Click() = 0;
    virtual void mnuSpelers_Click() = 0;
    virtual void mnuBaanschema_Click() = 0;
    virtual void mnuGespeeldeWedstrijden_Click() = 0;
    virtual void mnuStandPerSpeelronde_Click() = 0;
    virtual void mnuStandenlijsten_Click() = 0;
    virtual void mnuHoogsteGames_Click() = 0;
    virtual void mnuHoogsteStijger_Click() = 0;
    virtual void mnuQubicaBestandenInlezen_Click() = 0;
    virtual void mnuInfo_Click() = 0;

    // The working-league dialog, shown modally; refused with a message while a form of the
    // working league is open (WerkLeagueFormulieren).
    virtual void LeagueKeuzeTonen() = 0;

    // Shows the form as a child window, opening it when it is not open yet, and brings it to
    // the front. Returns the form.
    virtual KindFormulier* FormulierTonen(const QString& naam) = 0;
    // The open child form of that name, or nullptr; never opens one.
    virtual KindFormulier* OpenFormulier(const QString& naam) const = 0;

    // Shows or hides the Qubica import item on the main menu and on the open menu copies,
    // and captions the schedule's upload button.
    virtual void QubicaMenuZetten(bool zichtbaar) = 0;

    // Has an open lane schedule colour the teams of the round that have stored results; does
    // nothing while the schedule is closed.
    virtual void UitslagenMarkeren(int ronde) = 0;

    // Puts the league and season in the caption, as WerkLeagueCaption writes them.
    virtual void CaptionTonen(int leagueNummer, const QString& leagueNaam, int seizoen) = 0;

    virtual QMdiArea* MdiArea() const = 0;

    // The FTP upload dialog for a file of the Data folder, by its bare name; returns when the
    // user has closed it.
    virtual void BestandUploaden(const QString& bestandsNaam) = 0;

    // Between the subsystems' forms, which do not include each other. The results form is open
    // with results that are not stored, or edited since the last calculation.
    virtual bool UitslagenOnverwerkt() const = 0;
    // Opens the results form on the team's match of the round, when the stored schedule of that
    // round lists one; false otherwise. Throws DatabaseFout.
    virtual bool WedstrijdOpenen(int ronde, int teamNummer) = 0;
    // The per-round totals of a team or member, modally over the opener.
    virtual void TotalenPerSpeelrondeTonen(const PerSpeelrondeVraag& vraag, QWidget* opener) = 0;

    // "Torl:" with the league and season, as the main window shows them.
    static QString WerkLeagueCaption(int leagueNummer, const QString& leagueNaam, int seizoen);

protected:
    Hoofdvenster();
};

// The open screen of that name as its own class; nullptr while it is closed.
template <typename Scherm>
Scherm* OpenScherm(const QString& naam)
{
    Hoofdvenster* hoofd = Hoofdvenster::Huidig();
    return hoofd ? dynamic_cast<Scherm*>(hoofd->OpenFormulier(naam)) : nullptr;
}
