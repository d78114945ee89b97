/*
 * Shows and edits one team of the working league and season at a time, with its name, its roster
 * in Grid1 and the latest team totals. The RecordScherm base calls the overrides here to fetch the
 * team list, clear the boxes, show a stored record and finish after loading. Grid1 holds a header
 * row 0 and one row per member from row 1. Column 0 holds the position and column 1 the member
 * number. Opslaan writes the members in grid order into SpelerNummer1 to SpelerNummer20 and fills
 * the remaining slots with 0. The member search and the player screen send their choices back
 * through SpelerToevoegen and Grid1_DblClick.
 */
#include "admin/frmTeams.h"

#include "admin/frmBeginstand.h"
#include "admin/frmSpelerZoeken.h"
#include "admin/frmSpelers.h"
#include "admin/frmTeamZoeken.h"
#include "core/Foutmelding.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "platform/Plaatsen.h"
#include "platform/TabVolgorde.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// The settings the RecordScherm base works with: the name of the number box, where numbers come
// from, and the questions and title it uses for a new or closed team with unsaved edits.
RecordScherm::Eigenschappen TeamEigenschappen()
{
    RecordScherm::Eigenschappen e;
    e.naam = "frmTeams";
    e.titel = "Teams";
    e.openVlag = &Mod1::TeamsGeopend;
    e.nummerBoxNaam = "txtTeamNummer";
    e.nummers = Veldwaarde::TeamNummers;
    e.nieuwVraag = "Wilt u de gegevens van het huidige team opslaan?";
    e.sluitVraag = "Wilt u de wijzigingen bij dit team opslaan?";
    e.sluitTitel = "Teamgegevens gewijzigd.";
    e.wissenLaadt = false;
    return e;
}

}  // namespace

// The controls must exist before the tab order is set from their places, and before EersteTonen
// fills them.
frmTeams::frmTeams(QWidget* parent) : RecordScherm(TeamEigenschappen(), parent)
{
    Opbouwen();
    VensterGrootte(7530, 8880);
    TabVolgordeNaarPlaats(this);

    EersteTonen();
}

void frmTeams::Opbouwen()
{
    Frame3 = Plaats(new QGroupBox(this), "Frame3", 120, 0, 7215, 1215);
    Label(Frame3, "Teamnummer:", 120, 240);
    txtTeamNummer = NummerBoxPlaatsen(Frame3, 1320, 240, 735, 2160);
    Label(Frame3, "Teamnaam:", 120, 720);
    txtTeamNaam = TekstBox(Frame3, "txtTeamNaam", 1320, 720, 4215, false);
    BewerkingVolgen(txtTeamNaam);

    Grid1 = Plaats(new Grid(this), "Grid1", 120, 1320, 5415, 4695);
    connect(Grid1, &Grid::Click, this, &frmTeams::Grid1_Click);
    connect(Grid1, &Grid::DblClick, this, &frmTeams::Grid1_DblClick);
    connect(Grid1, &Grid::KeyUp, this, &frmTeams::Grid1_KeyUp);

    Frame2 = Plaats(new QGroupBox("Speler", this), "Frame2", 5640, 1200, 1695, 4815);
    cmdOmhoog = Plaats(new QPushButton("Omhoog", Frame2), "cmdOmhoog", 120, 240, 1455, 375);
    cmdOmlaag = Plaats(new QPushButton("Omlaag", Frame2), "cmdOmlaag", 120, 600, 1455, 375);
    cmdToevoegen = Plaats(new QPushButton("Toevoegen", Frame2), "cmdToevoegen", 120, 960, 1455, 375);
    cmdVerwijderen = Plaats(new QPushButton("Verwijderen", Frame2), "cmdVerwijderen", 120, 1320, 1455, 375);
    // Up, Down and Remove act on a chosen member row, so they start disabled until Grid1_Click
    // enables them.
    for (QPushButton* knop : {cmdOmhoog, cmdOmlaag, cmdVerwijderen})
        knop->setEnabled(false);
    connect(cmdOmhoog, &QPushButton::clicked, this, &frmTeams::cmdOmhoog_Click);
    connect(cmdOmlaag, &QPushButton::clicked, this, &frmTeams::cmdOmlaag_Click);
    connect(cmdToevoegen, &QPushButton::clicked, this, &frmTeams::cmdToevoegen_Click);
    connect(cmdVerwijderen, &QPushButton::clicked, this, &frmTeams::cmdVerwijderen_Click);

    frameTeamTotalen = Plaats(new QGroupBox("Teamtotalen", this), "frameTeamTotalen", 120, 6120, 7215, 1455);
    Label(frameTeamTotalen, "Aantal games:", 240, 480);
    lblAantalGames = TotaalLabel(frameTeamTotalen, "lblAantalGames", 1440, 360, 615);
    Label(frameTeamTotalen, "Pinfall:", 3000, 480);
    lblPinfall = TotaalLabel(frameTeamTotalen, "lblPinfall", 3720, 360, 855);
    Label(frameTeamTotalen, "Punten:", 5280, 480);
    lblPunten = TotaalLabel(frameTeamTotalen, "lblPunten", 6240, 360, 615);
    Label(frameTeamTotalen, "Laatste speelronde:", 4680, 1080);
    lblLaatsGespeeldeRonde = TotaalLabel(frameTeamTotalen, "lblLaatsGespeeldeRonde", 6240, 960, 615);
    cmdBeginstand = Plaats(new QPushButton("Beginstand", frameTeamTotalen), "cmdBeginstand", 240, 960, 975, 375);
    cmdUitslagen =
        Plaats(new QPushButton("Uitslagen per speelronde", frameTeamTotalen), "cmdUitslagen", 1200, 960, 2295, 375);
    // Both act on a stored team; RecordTonen enables them once one is shown.
    cmdBeginstand->setEnabled(false);
    cmdUitslagen->setEnabled(false);
    connect(cmdBeginstand, &QPushButton::clicked, this, &frmTeams::cmdBeginstand_Click);
    connect(cmdUitslagen, &QPushButton::clicked, this, &frmTeams::cmdUitslagen_Click);

    KnoppenbalkPlaatsen(120, 7560, 7215);
}

// --- Loading --------------------------------------------------------------------------------

std::shared_ptr<Recordset> frmTeams::LijstOpenen()
{
    // Only the teams of the working league and season, in team number order.
    return DE1::OpdrachtUitvoeren("comTeams",
                                  "SELECT * FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? ORDER BY TeamNummer",
                                  {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
}

void frmTeams::VeldenLeegmaken()
{
    // They belong to a stored team; RecordTonen gives them back.
    cmdBeginstand->setEnabled(false);
    cmdUitslagen->setEnabled(false);
    txtTeamNaam->clear();
    for (QLabel* label : {lblAantalGames, lblPinfall, lblPunten, lblLaatsGespeeldeRonde})
        label->clear();
    // Redraw stays off while the record loads; NaHetLaden turns it back on. SetRows(0) also drops
    // the header row, which RijToevoegen rebuilds on the first member.
    Grid1->SetRedraw(false);
    Grid1->SetRows(0);
}

void frmTeams::RecordTonen(const Recordset& record)
{
    txtTeamNaam->setText(record.Veld("TeamNaam").toString());
    // Empty slots and numbers without a member are left out: the next save closes the roster up.
    for (int slot = 1; slot <= MaxSpelers; ++slot) {
        // A slot value of 0 marks an empty slot.
        const int nummer = Veldwaarde::RoosterSlot(record, "Teams", QString("SpelerNummer%1").arg(slot));
        if (nummer == 0)
            continue;
        // Each member is looked up by number; a number with no row in Spelers adds no grid row.
        auto speler = DE1::PrivaatOpenen("SELECT VoorNaam, Naam FROM Spelers WHERE SpelerNummer = ?", {nummer});
        if (speler->AantalRijen() > 0)
            RijToevoegen(nummer, speler->Veld("VoorNaam").toString(), speler->Veld("Naam").toString());
    }
    // The totals depend on Nummer(), the team number the base has loaded.
    TotalenTonen();
    cmdBeginstand->setEnabled(true);
    cmdUitslagen->setEnabled(true);
}

void frmTeams::TotalenTonen()
{
    // The title names the league the totals belong to, or a placeholder while WerkLeagueNummer is
    // 0.
    frameTeamTotalen->setTitle(
        Mod1::WerkLeagueNummer == 0
            ? QString("Teamtotalen in league: ***geen league gekozen***")
            : QString("Teamtotalen in league: %1 %2").arg(Mod1::WerkLeagueNummer).arg(Mod1::WerkLeagueNaam));
    auto totalen = DE1::PrivaatOpenen(
        "SELECT * FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? "
        "AND TeamNummer = ? ORDER BY Speelronde",
        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, Nummer()});
    // A team without stored rounds leaves the labels as they are.
    if (totalen->AantalRijen() == 0)
        return;
    // The rows are sorted by Speelronde, so the last row is the latest round: with rounds 1 to 5
    // stored, the labels show the totals of round 5 and "5" as the latest round.
    totalen->NaarLaatste();
    const QString tabel = "TeamTotalen";
    lblAantalGames->setText(Veldwaarde::GeheelTekst(*totalen, tabel, "AantalGamesTotaal"));
    lblPinfall->setText(Veldwaarde::GeheelTekst(*totalen, tabel, "PinfallTotaal"));
    // Points may be fractional and are shown as a float; a value that cannot be read leaves the
    // label empty.
    const std::optional<double> punten = Veldwaarde::Getal(totalen->Veld("PuntenTotaal"), tabel, "PuntenTotaal");
    lblPunten->setText(punten ? Getallen::SingleTekst(float(*punten)) : QString());
    lblLaatsGespeeldeRonde->setText(Veldwaarde::GeheelTekst(*totalen, tabel, "Speelronde"));
}

void frmTeams::NaHetLaden()
{
    // With members loaded, positions are renumbered, rows coloured and the first member row
    // chosen.
    if (AantalSpelers() > 0) {
        Hernummeren();
        GridRegelsInkleuren();
        RijKiezen(1);
    }
    // Adding stays possible while the roster has fewer than MaxSpelers (20) members.
    cmdToevoegen->setEnabled(AantalSpelers() < MaxSpelers);
    for (QPushButton* knop : {cmdOmhoog, cmdOmlaag, cmdVerwijderen})
        knop->setEnabled(false);
    Grid1->SetRedraw(true);
}

void frmTeams::ZoekenTonen(const QString& zoekTekst)
{
    frmTeamZoeken zoeken("frmTeams", this);
    zoeken.txtZoekString->setText(zoekTekst);
    Dialogen::Huidig().ToonModaal(zoeken);
}

QWidget* frmTeams::EersteDataBox() const
{
    return txtTeamNaam;
}

// --- The roster -----------------------------------------------------------------------------

int frmTeams::AantalSpelers() const
{
    // Rows() counts the header row, and an empty grid has none: 0 rows or only a header give 0, 4
    // rows give 3 members.
    return std::max(Grid1->Rows() - 1, 0);
}

void frmTeams::RijToevoegen(int spelerNummer, const QString& voorNaam, const QString& naam)
{
    // The first member added to an empty grid creates the 4 columns and the fixed header row.
    if (Grid1->Rows() == 0) {
        Grid1->SetCols(4);
        Grid1->SetRows(1);
        Grid1->SetFixedRows(1);
        Grid1->SetFixedCols(1);
        Grid1->SetTextMatrix(0, 1, "Speler Nr.");
        Grid1->SetTextMatrix(0, 2, "Voornaam");
        Grid1->SetTextMatrix(0, 3, "Naam");
        const int breedtes[] = {300, 800, 1400, 2300};
        for (int kolom = 0; kolom < 4; ++kolom)
            Grid1->SetColWidth(kolom, breedtes[kolom]);
    }
    // The new row index equals the old row count: with only the header (1 row), the first member
    // goes to row 1 and gets position "1".
    const int rij = Grid1->Rows();
    Grid1->SetRows(rij + 1);
    Grid1->SetTextMatrix(rij, 0, QString::number(rij));
    Grid1->SetTextMatrix(rij, 1, QString::number(spelerNummer));
    Grid1->SetTextMatrix(rij, 2, voorNaam);
    Grid1->SetTextMatrix(rij, 3, naam);
}

// Positions in column 0 restart at 1 after a row is removed.
void frmTeams::Hernummeren()
{
    for (int rij = 1; rij < Grid1->Rows(); ++rij)
        Grid1->SetTextMatrix(rij, 0, QString::number(rij));
}

// Column 1 to 3 of the row are selected, the member part without the fixed position column.
void frmTeams::RijKiezen(int rij)
{
    Grid1->SetRow(rij);
    Grid1->SetCol(1);
    Grid1->SetColSel(3);
}

void frmTeams::GridRegelsInkleuren()
{
    Grid1->GridRegelsInkleuren(1);
}

void frmTeams::SpelerToevoegen(int spelerNummer)
{
    // A database error while adding is reported and ends the addition without touching the grid.
    MetFoutmelding([&] {
        auto speler = DE1::PrivaatOpenen("SELECT VoorNaam, Naam FROM Spelers WHERE SpelerNummer = ?", {spelerNummer});
        if (speler->AantalRijen() == 0) {
            Dialogen::Huidig().Melding(QString("SpelerNummer %1 niet gevonden.").arg(spelerNummer),
                                       Dialogen::Icoon::Waarschuwing);
            // The current row is chosen again so that the selection stays visible after the
            // warning.
            if (Grid1->Row() >= 1)
                RijKiezen(Grid1->Row());
            return;
        }
        for (int rij = 1; rij < Grid1->Rows(); ++rij) {
            // Duplicates are found by comparing the numeric value of column 1 with the new number.
            if (Getallen::TekstNaarGetal(Grid1->TextMatrix(rij, 1)) == spelerNummer) {
                GridRegelsInkleuren();
                RijKiezen(rij);
                Dialogen::Huidig().Melding("Speler bestaat al in dit team.", Dialogen::Icoon::Informatie,
                                           "Speler toevoegen.");
                return;
            }
        }
        // Redraw is off while the row is added and coloured, and back on once it is chosen.
        Grid1->SetRedraw(false);
        RijToevoegen(spelerNummer, speler->Veld("VoorNaam").toString(), speler->Veld("Naam").toString());
        GridRegelsInkleuren();
        RijKiezen(Grid1->Rows() - 1);
        Grid1->SetRedraw(true);
        SetDataGewijzigd(true);
        for (QPushButton* knop : {cmdOmhoog, cmdOmlaag, cmdVerwijderen})
            knop->setEnabled(true);
        // The 20th member disables Toevoegen.
        cmdToevoegen->setEnabled(AantalSpelers() < MaxSpelers);
    });
}

void frmTeams::Verplaatsen(int naar)
{
    // Only columns 1 to 3 are swapped, so column 0 keeps the positions in order. With 3 members (4
    // rows), Omhoog on row 1 asks for row 0 and Omlaag on row 3 asks for row 4; both return
    // without a change.
    const int van = Grid1->Row();
    if (van < 1 || naar < 1 || naar >= Grid1->Rows())
        return;
    for (int kolom = 1; kolom <= 3; ++kolom) {
        const QString tekst = Grid1->TextMatrix(van, kolom);
        Grid1->SetTextMatrix(van, kolom, Grid1->TextMatrix(naar, kolom));
        Grid1->SetTextMatrix(naar, kolom, tekst);
    }
    RijKiezen(naar);
    SetDataGewijzigd(true);
}

void frmTeams::cmdOmhoog_Click()
{
    Verplaatsen(Grid1->Row() - 1);
}

void frmTeams::cmdOmlaag_Click()
{
    Verplaatsen(Grid1->Row() + 1);
}

void frmTeams::cmdVerwijderen_Click()
{
    if (Grid1->Row() < 1)
        return;
    Grid1->SetRedraw(false);
    if (AantalSpelers() > 1) {
        // The row below takes the removed one's place; after the last row, the new last row.
        const int rij = std::min(Grid1->Row(), AantalSpelers() - 1);
        // With 3 members and row 3 removed, rij is min(3, 2) = 2. With row 1 removed, rij stays 1,
        // which now holds the former row 2.
        Grid1->RemoveItem(Grid1->Row());
        Hernummeren();
        RijKiezen(rij);
    } else {
        // Removing the only member empties the grid including its header; RijToevoegen rebuilds
        // the header on the next add.
        Grid1->SetRows(0);
    }
    // The focus goes back to the roster before the button disables itself; otherwise the button
    // would hand it on to the next control, and a second Enter would press that.
    Grid1->setFocus(Qt::OtherFocusReason);
    SetDataGewijzigd(true);
    for (QPushButton* knop : {cmdOmhoog, cmdOmlaag, cmdVerwijderen})
        knop->setEnabled(false);
    Grid1->SetRedraw(true);
}

void frmTeams::cmdToevoegen_Click()
{
    frmSpelerZoeken zoeken("frmTeams", 0, this);
    Dialogen::Huidig().ToonModaal(zoeken);
}

void frmTeams::Grid1_Click()
{
    // Any row in the grid enables the row buttons; Verplaatsen and cmdVerwijderen check the
    // current row themselves.
    if (Grid1->Rows() > 0) {
        for (QPushButton* knop : {cmdOmhoog, cmdOmlaag, cmdVerwijderen})
            knop->setEnabled(true);
    }
    if (AantalSpelers() < MaxSpelers)
        cmdToevoegen->setEnabled(true);
}

void frmTeams::Grid1_KeyUp(int& keyCode, int)
{
    // A row chosen with the cursor keys offers what a click on it offers.
    if (Grid::IsVerplaatsToets(keyCode) && Grid1->Row() >= 1)
        Grid1_Click();
}

void frmTeams::Grid1_DblClick()
{
    // Unsaved edits on an open player screen are offered for saving first, because the double
    // click loads another member there.
    if (auto* spelers = OpenScherm<frmSpelers>("frmSpelers"); spelers && spelers->DataGewijzigd()) {
        const auto antwoord = Dialogen::Huidig().VraagJaNee("Wilt u de wijzigingen van de huidige speler opslaan?",
                                                            Dialogen::Icoon::Geen, "Spelerinformatie gewijzigd.");
        if (antwoord == Dialogen::Antwoord::Ja) {
            spelers->cmdOpslaan_Click();
            // A refused save keeps the player screen's edits instead of loading another member.
            if (spelers->DataGewijzigd())
                return;
        }
    }
    // Without a member row chosen, nothing is loaded on the player screen.
    if (AantalSpelers() == 0 || Grid1->Row() < 1)
        return;
    RijKiezen(Grid1->Row());
    const QString nummer = Grid1->TextMatrix(Grid1->Row(), 1);
    Hoofdvenster* hoofd = Hoofdvenster::Huidig();
    // The player screen is shown, receives the member number in its number box and reloads from
    // it.
    if (auto* spelers = hoofd ? qobject_cast<frmSpelers*>(hoofd->FormulierTonen("frmSpelers")) : nullptr) {
        spelers->txtSpelerNummer->setText(nummer);
        spelers->SchermBijwerken();
    }
}

// --- Opslaan --------------------------------------------------------------------------------

// The row of the refused number becomes current, with what a click on it offers, so that it can
// be removed at once.
void frmTeams::SpelerNummerWeigeren(int rij)
{
    Dialogen::Huidig().Melding("Ongeldig SpelerNummer. (Mag 1 t/m 99999 zijn.)", Dialogen::Icoon::Waarschuwing,
                               "Team administratie.");
    // The refused row is chosen and the row buttons enabled as on a click, so that Verwijderen
    // removes it straight away.
    RijKiezen(rij);
    Grid1_Click();
    Grid1->setFocus(Qt::OtherFocusReason);
}

void frmTeams::Opslaan()
{
    // The team number is the key of the stored row, so a non-numeric number stops the save before
    // anything is written.
    if (!NummerIsGetal()) {
        Dialogen::Huidig().Melding("Ongeldig teamnummer.");
        txtTeamNummer->setFocus();
        return;
    }
    // The first four values follow the first four fields: league, season, team number, and the
    // name trimmed and cut to 23 characters.
    QVariantList waarden{Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, Nummer(), txtTeamNaam->text().trimmed().left(23)};
    // Slots beyond the roster get 0, so there are always 20 member values: with 3 members, slots 4
    // to 20 hold 0 and the list has 24 values.
    for (int slot = 1; slot <= MaxSpelers; ++slot) {
        if (slot > AantalSpelers()) {
            waarden.append(0);
            continue;
        }
        const QString nummer = Grid1->TextMatrix(slot, 1);
        // One non-numeric number stops the whole save; nothing is written.
        if (!Getallen::IsGetal(nummer)) {
            Dialogen::Huidig().Melding("Spelernummer ongeldig.", Dialogen::Icoon::Waarschuwing, "Team administratie.");
            return;
        }
        // A roster may hold a number that another program stored; a member number has five digits.
        const double getal = Getallen::TekstNaarGetal(nummer);
        if (getal < 1 || getal > Veldwaarde::HoogsteSpelerNummer) {
            SpelerNummerWeigeren(slot);
            return;
        }
        // The number passed the range check above and is stored as an integer.
        waarden.append(Getallen::AfrondenNaarInt(getal));
    }

    // The field names follow the order of the values: the four key fields and name, then
    // SpelerNummer1 to SpelerNummer20.
    QStringList velden{"LeagueNummer", "Seizoen", "TeamNummer", "TeamNaam"};
    for (int slot = 1; slot <= MaxSpelers; ++slot)
        velden.append(QString("SpelerNummer%1").arg(slot));
    {
        // The team row is replaced rather than updated: the row with this league, season and
        // number is deleted and the full row inserted, both inside one transaction that Bevestigen
        // confirms.
        Transactie transactie(DE1::Hoofd());
        Verbinding::Uitvoeren(DE1::Hoofd(),
                              "DELETE FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?",
                              waarden.mid(0, 3));
        // One "?" per field: 24 placeholders for the 24 values.
        Verbinding::Uitvoeren(DE1::Hoofd(),
                              QString("INSERT INTO Teams (%1) VALUES (%2)")
                                  .arg(velden.join(", "), QStringList(velden.size(), "?").join(", ")),
                              waarden);
        transactie.Bevestigen();
    }
    // The screen reloads from the stored row, which also closes up the roster and turns the totals
    // buttons on.
    SchermBijwerken();
    NummerBoxKiezen();
}

// --- Beginstand and Uitslagen per speelronde ------------------------------------------------

void frmTeams::cmdBeginstand_Click()
{
    // The stored team decides, not the boxes: unsaved edits of a stored team do not stop it.
    BeginstandAanvragen("SELECT Id FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?",
                        {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, Nummer()},
                        "Dit team bestaat nog niet. Sla dit eerst op en voer daarna de beginstand in.");
}

void frmTeams::cmdUitslagen_Click()
{
    // Results per round need a numeric team number and a chosen league; each missing one stops
    // with its own message.
    if (!NummerIsGetal()) {
        Dialogen::Huidig().Melding("Ongeldig teamnummer.", Dialogen::Icoon::Geen, "Fout");
        return;
    }
    if (Mod1::WerkLeagueNummer <= 0) {
        Dialogen::Huidig().Melding("Geen league gekozen.", Dialogen::Icoon::Informatie, "Fout");
        return;
    }
    UitslagenPerSpeelrondeTonen();
}

void frmTeams::BeginstandTonen()
{
    // The starting standing receives the team's number, name and totals from the boxes and labels;
    // a team has no first name, so VoorNaam is cleared.
    frmBeginstand beginstand(this);
    beginstand.IsTeam = true;
    beginstand.Nummer = txtTeamNummer->text();
    beginstand.VoorNaam.clear();
    beginstand.Naam = txtTeamNaam->text();
    beginstand.LaatsGespeeldeRonde = lblLaatsGespeeldeRonde->text();
    beginstand.Tonen();
    beginstand.TotalenTonen({lblAantalGames, lblPinfall, lblPunten, lblLaatsGespeeldeRonde});
}

void frmTeams::UitslagenPerSpeelrondeTonen()
{
    Hoofdvenster* hoofd = Hoofdvenster::Huidig();
    if (!hoofd)
        return;
    PerSpeelrondeVraag vraag;
    vraag.isTeam = true;
    vraag.nummer = txtTeamNummer->text();
    vraag.naam = txtTeamNaam->text();
    // From the results per round, the starting standing is asked for this team and the team screen
    // is brought forward again.
    vraag.beginstandTonen = [this, hoofd] {
        cmdBeginstand_Click();
        hoofd->FormulierTonen("frmTeams");
    };
    hoofd->TotalenPerSpeelrondeTonen(vraag, this);
}
