#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Recordset;
class UitslagenGrid;

// Fills the two result grids of a match: the left team in `links`, the right one in `rechts`,
// for the round in the first characters of speelrondeRegel and the teams of wedstrijdRegel,
// from the teams' stored results of that round or, for a team without any, from its roster.
// A side without a round or team shows empty player rows and "0" points.
class WedstrijdLaden {
public:
    WedstrijdLaden(UitslagenGrid& links, UitslagenGrid& rechts) : m_links(links), m_rechts(rechts) {}

    // False when the working league has no row for the working season: both grids are then
    // left empty. Throws DatabaseFout.
    bool Laden(const QString& speelrondeRegel, const QString& wedstrijdRegel);

    // The league's rules as the last load read them.
    int AantalGames() const { return m_aantalGames; }
    int AantalSpelers() const { return m_aantalSpelers; }
    int HcpMax() const { return m_hcpMax; }
    // "Team Links" / "Team Rechts", or the team number as it stands in the match and its name.
    QString CaptionLinks() const { return m_captionLinks; }
    QString CaptionRechts() const { return m_captionRechts; }

    // The handicap computed after the player's latest round before this one (the starting
    // standing counts); a null text when he has no earlier round. Throws DatabaseFout.
    static QString BerekendeHandicap(int speler, int ronde);

private:
    enum class Kant { Links, Rechts };

    bool LeagueLezen();
    QString ZijdeLaden(Kant kant, UitslagenGrid& grid, const QString& speelrondeRegel, const QString& wedstrijdRegel);
    void UitRoosterVullen(UitslagenGrid& grid, int team, int ronde);
    void UitUitslagenVullen(UitslagenGrid& grid, Recordset& uitslagen, int ronde, bool metTegenstanders);
    void TeamPuntenVullen(UitslagenGrid& grid, Recordset& uitslagen);
    // What the grid shows of a player, made once per load: the player cell (number and name),
    // the hidden number, and the five digits his player cell begins with.
    struct SpelerTeksten {
        QString cel;
        QString nummer;
        QString begin;
    };
    const SpelerTeksten& Speler(int speler);
    int RijVanSpeler(UitslagenGrid& grid, const QString& begin, const QList<int>& bezet);
    QString Handicap(int speler, int ronde);
    static void SpelerTotalenVullen(UitslagenGrid& grid);
    static void TeamSommenVullen(UitslagenGrid& grid);

    UitslagenGrid& m_links;
    UitslagenGrid& m_rechts;
    int m_aantalGames = 0;
    int m_aantalSpelers = 0;
    int m_hcpMax = 0;
    QString m_captionLinks;
    QString m_captionRechts;
    QHash<int, SpelerTeksten> m_spelers;
};
