#include "results/frmUitslagenPerSpeelronde.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/UitslagVelden.h"
#include "data/Veldwaarde.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "platform/Lettertype.h"
#include "platform/Twips.h"
#include "results/frmUitslagen.h"

#include <QVBoxLayout>

namespace {

// Wide enough for every column of the member's list (9) or the team's (7) without scrolling.
constexpr int BreedteSpeler = 12600;
constexpr int BreedteTeam = 9900;
constexpr int Hoogte = 4800;
constexpr int TotaalBreedte = 1100;

enum Kolom { Speelronde, Games, Pinfall, Punten, GamesTotaal, PinfallTotaal, PuntenTotaal, Gemiddeld, Handicap };

const QStringList Koppen{"Speelronde",    "Games",         "Pinfall",   "Punten",  "Games totaal",
                         "Pinfall totaal", "Punten totaal", "Gemiddeld", "Handicap"};

// The hourglass on the window and on the grid while the dialog works.
QString Geheel(const Recordset& rs, const QString& tabel, const QString& veld)
{
    const std::optional<int> waarde = Veldwaarde::Geheel(rs.Veld(veld), tabel, veld);
    return waarde ? QString::number(*waarde) : QString();
}

QString Single(const Recordset& rs, const QString& tabel, const QString& veld)
{
    const std::optional<double> waarde = Veldwaarde::Getal(rs.Veld(veld), tabel, veld);
    return waarde ? Getallen::SingleTekst(float(*waarde)) : QString();
}

// Only digits, from the lowest number the program stores on (team 0, member 1); nothing for a text
// that names no team or member. A number above the highest one its field holds came from the
// database (a box takes no more digits) and stops the list rather than listing nothing:
// OngeldigeWaarde.
std::optional<int> StriktNummer(const QString& tekst, const Veldwaarde::Nummerveld& nummers, const QString& tabel)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c < '0' || c > '9'; }))
        return std::nullopt;
    QStringView cijfers(t);
    while (cijfers.startsWith(u'0'))
        cijfers = cijfers.mid(1);
    const int nummer = cijfers.isEmpty() ? 0 : cijfers.toInt();
    if (cijfers.size() > 9 || nummer > nummers.hoogste)
        throw OngeldigeWaarde(t, nummers.veld, tabel);
    if (nummer < nummers.laagste)
        return std::nullopt;
    return nummer;
}

}  // namespace

frmUitslagenPerSpeelronde::frmUitslagenPerSpeelronde(QWidget* ouder) : QDialog(ouder)
{
    setObjectName("frmUitslagenPerSpeelronde");
    setWindowTitle("Spelertotalen");
    setFont(SchermLettertype());

    Grid1 = new Grid(this);
    Grid1->setObjectName("Grid1");
    Grid1->SetSelectieModus(Grid::Selectie::PerRij);
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(Grid1);

    connect(Grid1, &Grid::DblClick, this, &frmUitslagenPerSpeelronde::Grid1_DblClick);
    connect(Grid1, &Grid::KeyUp, this, &frmUitslagenPerSpeelronde::Grid1_KeyUp);
}

void frmUitslagenPerSpeelronde::Tonen()
{
    Form_Load();
    // After the message about what stopped it, an empty list would say there is nothing.
    if (!gelezen_)
        return;
    Dialogen::Huidig().ToonModaal(*this);
}

void frmUitslagenPerSpeelronde::Form_Load()
{
    Grid1->SetRows(0);
    resize(Twips::NaarPixels(IsTeam ? BreedteTeam : BreedteSpeler), Twips::NaarPixels(Hoogte));
    if (IsTeam)
        setWindowTitle("Totalen per speelronde voor team " + Nummer + " " + Naam);
    else
        setWindowTitle("Totalen per speelronde voor speler " + Nummer + " " + VoorNaam + " " + Naam);
    TotalenPerSpeelrondeTonen();
    update();
}

std::optional<int> frmUitslagenPerSpeelronde::Onderwerp() const
{
    return IsTeam ? StriktNummer(Nummer, Veldwaarde::TeamNummers, "TeamTotalen")
                  : StriktNummer(Nummer, Veldwaarde::SpelerNummers, "SpelerTotalen");
}

void frmUitslagenPerSpeelronde::TotalenPerSpeelrondeTonen()
{
    BezigPointer bezigFormulier(this);
    BezigPointer bezigGrid(Grid1);
    Grid1->SetRedraw(false);
    const int kolommen = IsTeam ? 7 : 9;
    Grid1->SetCols(kolommen);
    for (int kolom = 0; kolom < kolommen; ++kolom)
        Grid1->SetColWidth(kolom, kolom >= GamesTotaal && kolom <= Gemiddeld ? TotaalBreedte : -1);

    gelezen_ = MetFoutmelding([this] { RegelsVullen(); });
    if (Grid1->Rows() > 0) {
        Grid1->SetFixedRows(1);
        Grid1->SetRow(1);
        LopendeTotalenControleren();
    }
    Grid1->SetRedraw(true);
}

void frmUitslagenPerSpeelronde::RegelsVullen()
{
    // A box that holds no valid number names no team or member: the list stays empty.
    const std::optional<int> nummer = Onderwerp();
    if (!nummer)
        return;
    const QString tabel = IsTeam ? "TeamTotalen" : "SpelerTotalen";
    auto rs = DE1::OpdrachtUitvoeren("com" + tabel,
                                     QString("SELECT * FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND %2 = ? "
                                             "ORDER BY Speelronde")
                                         .arg(tabel, IsTeam ? "TeamNummer" : "SpelerNummer"),
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, *nummer});
    if (rs->AantalRijen() == 0)
        return;

    Grid1->AddItem(Koppen.mid(0, Grid1->Cols()).join('\t'));
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        QStringList regel{Geheel(*rs, tabel, "Speelronde"),        Geheel(*rs, tabel, "AantalGames"),
                          Geheel(*rs, tabel, "Pinfall"),           Single(*rs, tabel, "Punten"),
                          Geheel(*rs, tabel, "AantalGamesTotaal"), Geheel(*rs, tabel, "PinfallTotaal"),
                          Single(*rs, tabel, "PuntenTotaal")};
        if (!IsTeam) {
            const std::optional<double> gemiddeld = Veldwaarde::Getal(rs->Veld("Gemiddeld"), tabel, "Gemiddeld");
            regel << (gemiddeld ? Getallen::TweeDecimalen(*gemiddeld) : QString())
                  << Geheel(*rs, tabel, "BerekendeHandicap");
        }
        Grid1->AddItem(regel.join('\t'));
    }
}

// A running total that is not the line before's plus the line's own value shows that a round
// was stored again after later rounds; each line is compared with the value shown above it.
void frmUitslagenPerSpeelronde::LopendeTotalenControleren()
{
    auto getal = [this](int rij, int kolom) { return Getallen::TekstNaarGetal(Grid1->TextMatrix(rij, kolom)); };
    auto isGetal = [this](int rij, int kolom) { return Getallen::IsGetal(Grid1->TextMatrix(rij, kolom)); };
    auto markeren = [this](int rij, int kolom) { Grid1->SetCellBackColor(rij, kolom, AfwijkendKleur); };

    int games = 0;
    float pinfall = 0;
    float punten = 0;
    for (int rij = 1; rij < Grid1->Rows(); ++rij) {
        if (isGetal(rij, PinfallTotaal)) {
            if (getal(rij, PinfallTotaal) != double(pinfall) + getal(rij, Pinfall))
                markeren(rij, PinfallTotaal);
            pinfall = static_cast<float>(getal(rij, PinfallTotaal));
        }
        if (isGetal(rij, PuntenTotaal)) {
            if (static_cast<float>(getal(rij, PuntenTotaal)) != static_cast<float>(punten + getal(rij, Punten)))
                markeren(rij, PuntenTotaal);
            punten = static_cast<float>(getal(rij, PuntenTotaal));
        }
        if (isGetal(rij, GamesTotaal)) {
            if (getal(rij, GamesTotaal) != games + getal(rij, Games))
                markeren(rij, GamesTotaal);
            games = Getallen::AfrondenNaarInt(getal(rij, GamesTotaal));
        }
    }
}

// --- Double-click ----------------------------------------------------------------------------

// Enter and Space act as a double-click once they are up: the message or window that opens
// gets nothing of the key.
void frmUitslagenPerSpeelronde::Grid1_KeyUp(int& KeyCode, int)
{
    if (KeyCode == 13 || KeyCode == 32)
        Grid1_DblClick();
}

void frmUitslagenPerSpeelronde::Grid1_DblClick()
{
    // An empty list has no line to act on.
    if (Grid1->Rows() < 2 || Grid1->Row() < 1)
        return;
    const QString rondeTekst = Grid1->TextMatrix(Grid1->Row(), Speelronde);
    if (!Getallen::IsGetal(rondeTekst))
        return;
    const int ronde = Getallen::Floor(Getallen::TekstNaarGetal(rondeTekst));

    if (ronde <= 0) {
        hide();
        if (BeginstandTonen)
            BeginstandTonen();
        reject();
        return;
    }
    BezigPointer bezigFormulier(this);
    BezigPointer bezigGrid(Grid1);
    if (frmUitslagen::UitslagenOnverwerkt()) {
        Dialogen::Huidig().Melding("Verwerk eerst de huidige wedstrijd op het formulier uitslagen.",
                                   Dialogen::Icoon::Informatie, "Uitslagen gewijzigd.");
        return;
    }
    MetFoutmelding([&] { RondeOpenen(ronde, rondeTekst); });
}

void frmUitslagenPerSpeelronde::RondeOpenen(int ronde, const QString& rondeTekst)
{
    const std::optional<int> nummer = Onderwerp();
    if (!nummer)
        return;
    if (!IsTeam) {
        SpelerRondeOpenen(*nummer, ronde, rondeTekst);
        return;
    }
    if (!frmUitslagen::WedstrijdOpenen(ronde, *nummer)) {
        Fout("Er zijn geen uitslagenformulieren van speelronde " + rondeTekst + ".");
        return;
    }
    hide();
    accept();
}

// The member's match is that of the first team in whose results of the round he stands and
// whose match the results form lists.
void frmUitslagenPerSpeelronde::SpelerRondeOpenen(int spelerNummer, int ronde, const QString& rondeTekst)
{
    auto rs = DE1::OpdrachtUitvoeren("comQuery",
                                     "SELECT * FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, ronde});
    if (rs->AantalRijen() == 0) {
        Fout("Er zijn geen uitslagenformulieren van speelronde " + rondeTekst + ".");
        return;
    }
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        for (int slot = 1; slot <= UitslagVelden::AantalSlots; ++slot) {
            const QString veld = UitslagVelden::VanSlot(slot).nummer;
            if (Veldwaarde::Geheel(rs->Veld(veld), "Uitslagen", veld) != spelerNummer)
                continue;
            if (frmUitslagen::WedstrijdOpenen(ronde, Veldwaarde::Geheel(*rs, "Uitslagen", "TeamNummer"))) {
                hide();
                accept();
                return;
            }
        }
    }
    Fout("Deze speler komt niet voor op de uitslagenformulieren van speelronde " + rondeTekst);
}

void frmUitslagenPerSpeelronde::Fout(const QString& tekst)
{
    Dialogen::Huidig().Melding(tekst, Dialogen::Icoon::Waarschuwing, "Fout in uitslagen.");
}
