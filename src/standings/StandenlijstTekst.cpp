/*
 * Builds the standings report as fixed-width text in one QString. Schrijver gathers the text, and
 * every line after the title is started by Einde, which puts CR LF before it, so the last line has
 * no line end. Columns are padded or cut by Links, which keeps the first n characters, and Rechts,
 * which keeps the last n. Schoon turns control characters in names and texts into blanks so that
 * no name breaks a line. Maken lays out the blocks in a fixed order with header lines spaced to
 * the row columns, and it calls the callback after every list row.
 */
#include "standings/StandenlijstTekst.h"

#include "platform/Getallen.h"
#include "platform/Tekenvlak.h"

namespace StandenlijstTekst {

// Each Other_Control character, such as tab, CR or LF, becomes one blank, so the length stays the
// same and the padding still lines up.
QString Schoon(QString tekst)
{
    for (QChar& c : tekst)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return tekst;
}

// The name is cut to the first n characters, then padded. Width 6 turns "Anna" into "Anna" plus
// two blanks, and "Alexandra" into "Alexan".
QString Links(const QString& tekst, int breedte)
{
    return Schoon(tekst).left(breedte).leftJustified(breedte, u' ');
}

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;

const QString Regeleinde = QStringLiteral("\r\n");


// The last n characters of n blanks and the text: a longer text loses its leading characters.
QString Rechts(const QString& tekst, int breedte)
{
    return (QString(breedte, u' ') + tekst).right(breedte);
}


template <typename T>
QString Getal(T waarde, int breedte)
{
    return Rechts(Tekenvlak::Cijfers(waarde), breedte);
}

// The column widths add up to 91 characters: 4, 1, 5, 1, 23, 3, 6, 4, 5, 7, 5, 6, 5, 8 and 8. The
// handicap column is blank when there is none.
QString SpelerRij(const SpelerStand& s, int plaats)
{
    return Getal(plaats, 4) + ' ' + Standen::Cijfers(s.spelerNummer, 5) + ' ' + Links(s.naam, 23)
           + Getal(s.speelronde, 3) + Getal(s.pinfall, 6) + Getal(s.aantalGames, 4) + Getal(s.punten, 5)
           + Getal(s.pinfallTotaal, 7) + Getal(s.aantalGamesTotaal, 5) + Getal(s.puntenTotaal, 6)
           + Rechts(s.handicap ? Tekenvlak::Cijfers(*s.handicap) : QString(), 5)
           + Rechts(Standen::GemiddeldTekst(s), 8) + Rechts(Standen::GemiddeldMetHandicapTekst(s), 8);
}

QString TeamRij(const TeamStand& t, int plaats)
{
    return Getal(plaats, 4) + "  " + Standen::Cijfers(t.teamNummer, 4) + ' ' + Links(t.naam, 21)
           + Getal(t.speelronde, 5) + Getal(t.pinfall, 6) + Getal(t.aantalGames, 4) + Getal(t.punten, 5)
           + Getal(t.pinfallTotaal, 7) + Getal(t.aantalGamesTotaal, 5) + Getal(t.puntenTotaal, 6);
}

// Keeps only a reference to the callback, so the callback must outlive the writer.
class Schrijver {
public:
    explicit Schrijver(const Standen::Meegeven& meegeven) : meegeven_(meegeven) {}

    void Regel(const QString& tekst) { t_ += tekst; }
    // Adds aantal CR LF pairs: 2 ends the current line and leaves an empty one, and 0 adds
    // nothing.
    void Einde(int aantal = 1)
    {
        for (int i = 0; i < aantal; ++i)
            t_ += Regeleinde;
    }
    void Banen(const Standen::Ronde& ronde);
    void HoogsteGames(const Standen::Ronde& ronde);
    void Spelers(const QList<SpelerStand>& lijst, const QList<SpelerStand>& onderMinimum, const QString& onderTitel,
                 int minimum);
    void Teams(const QList<TeamStand>& teams);
    QString Tekst() const { return t_; }

private:
    void Meegeven()
    {
        if (meegeven_)
            meegeven_();
    }

    const Standen::Meegeven& meegeven_;
    QString t_;
};

// The left column is the longest raw name plus 6, plus 3. A longest name of 10 gives 16, then k
// 19, so the right team starts after 19 characters and "-   ". leftJustified does not cut a longer
// text.
void Schrijver::Banen(const Standen::Ronde& ronde)
{
    if (!ronde.heeftSchema)
        return;
    qsizetype breedte = 0;
    for (const Standen::Baan& baan : ronde.banen)
        if (baan.team)
            breedte = std::max(breedte, 6 + baan.naam.size());
    const int k = static_cast<int>(breedte) + 3;
    const auto team = [](const Standen::Baan& baan) {
        return baan.team ? Standen::Cijfers(*baan.team, 4) + ' ' + Schoon(baan.naam) : QString();
    };
    // Pairs run over lane indexes 0-1, 2-3 and so on, so an odd last lane gets no line. A pair
    // with no team on either lane is skipped.
    for (int p = 1; p <= ronde.banen.size() / 2; ++p) {
        const Standen::Baan& links = ronde.banen.at(2 * p - 2);
        const Standen::Baan& rechts = ronde.banen.at(2 * p - 1);
        if (!links.team && !rechts.team)
            continue;
        Einde();
        Regel(team(links).leftJustified(k, u' ') + "-   " + Links(team(rechts), 30)
              + Rechts(links.team && links.punten ? Tekenvlak::Cijfers(*links.punten) : QString(), 6) + "   -   "
              + (rechts.team && rechts.punten ? Tekenvlak::Cijfers(*rechts.punten) : QString()));
    }
}

// Number and name share 25 characters, and the game keeps its last 3 characters through Rechts.
void Schrijver::HoogsteGames(const Standen::Ronde& ronde)
{
    const std::pair<const Standen::HoogsteGame*, QString> regels[] = {
        {&ronde.heren, "Hoogste game heren inclusief handicap: "},
        {&ronde.dames, "Hoogste game dames inclusief handicap: "}};
    for (const auto& [hoogste, tekst] : regels) {
        if (hoogste->game <= 0)
            continue;
        Einde();
        Regel(tekst + Links(Standen::Cijfers(hoogste->spelerNummer, 5) + ' ' + hoogste->naam, 25)
              + Getal(hoogste->game, 3));
    }
}

// The below-minimum rows continue the place numbers after one empty line, even when the main list
// is empty.
void Schrijver::Spelers(const QList<SpelerStand>& lijst, const QList<SpelerStand>& onderMinimum,
                        const QString& onderTitel, int minimum)
{
    int laatstePlaats = 0;
    for (const SpelerStand& s : lijst) {
        Einde();
        Regel(SpelerRij(s, ++laatstePlaats));
        Meegeven();
    }
    if (onderMinimum.isEmpty())
        return;
    Einde(2);
    Regel(onderTitel + QString::number(minimum) + " games.");
    for (const SpelerStand& s : onderMinimum) {
        Einde();
        Regel(SpelerRij(s, ++laatstePlaats));
        Meegeven();
    }
}

void Schrijver::Teams(const QList<TeamStand>& teams)
{
    int plaats = 0;
    for (const TeamStand& t : teams) {
        Einde();
        Regel(TeamRij(t, ++plaats));
        Meegeven();
    }
}

}  // namespace

// The block order is title, round line, optional header, lanes, highest games, then the men, women
// and teams. Each header line is spaced to match the row columns of SpelerRij or TeamRij.
QString Maken(const Standen::Rapport& rapport, const Standen::Meegeven& meegeven)
{
    Schrijver s(meegeven);
    s.Regel(Schoon(rapport.titel));
    s.Einde();
    s.Regel(Standen::RondeRegel(rapport.ronde, rapport.datum));
    if (!rapport.koptekst.isEmpty()) {
        s.Einde(2);
        s.Regel(Schoon(rapport.koptekst));
    }
    s.Einde(2);
    s.Banen(rapport.rondeGegevens);
    s.Einde();
    s.HoogsteGames(rapport.rondeGegevens);
    s.Einde(3);
    s.Regel("Stand Heren                       Rnd Serie Gms  Pnt Pinfall Gms   Pnt  Hcp   Gem   Gem+Hcp");
    const Standen::Lijsten& l = rapport.lijsten;
    s.Spelers(l.heren, l.herenOnderMinimum, "Heren met minder dan ", rapport.minimumAantalGames);
    s.Einde(2);
    s.Regel("Stand Dames                       Rnd Serie Gms  Pnt Pinfall Gms   Pnt  Hcp   Gem   Gem+Hcp");
    s.Spelers(l.dames, l.damesOnderMinimum, "Dames met minder dan ", rapport.minimumAantalGames);
    s.Einde(2);
    s.Regel("Stand Teams                       Rnd Serie Gms  Pnt Pinfall Gms   Pnt");
    s.Teams(l.teams);
    return s.Tekst();
}

}  // namespace StandenlijstTekst
