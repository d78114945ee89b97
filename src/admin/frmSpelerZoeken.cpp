/*
 * Builds the member search on ZoekDialoog. The constructor fills the grid with one team's roster
 * in the working league and season, or with every member when TeamNummer is 0. A search instead
 * matches its text against nine fields of every member. Clicking a row enables OK once column 0
 * holds a number. OK reads that number, hands it through Overdragen to the screen named in
 * TargetFormulier, and closes only when the hand-over was not refused.
 */
#include "admin/frmSpelerZoeken.h"

#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "core/Foutmelding.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "platform/Plaatsen.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The layout as ZoekDialoog takes it: form name, title, the Mod1 flag for an open search, the size
// in twips, then the places of its controls.
ZoekDialoog::Indeling SpelerIndeling()
{
    return {"frmSpelerZoeken",
            "Zoeken in ledenbestand",
            &Mod1::SpelerZoekenGeopend,
            {7200, 5025},
            {240, 240, 3735, 375},
            {4080, 240, 1215, 375},
            {120, 1080, 6975, 3375},
            {120, 4560, 1215, 375},
            0};
}

}  // namespace

frmSpelerZoeken::frmSpelerZoeken(const QString& targetFormulier, int teamNummer, QWidget* parent)
    : ZoekDialoog(SpelerIndeling(), parent), TargetFormulier(targetFormulier), TeamNummer(teamNummer)
{
    cmdAnnuleren = Plaats(new QPushButton("Annuleren", this), "cmdAnnuleren", 1440, 4560, 1215, 375);
    // Annuleren never becomes the default button on focus, so Enter in the dialog does not cancel.
    cmdAnnuleren->setAutoDefault(false);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    // A roster that cannot be read whole offers none of its members.
    if (!MetFoutmelding([this] { Form_Load(); }))
        Grid1->SetRows(0);
}

// An empty grid gets no widths, colouring or selection, so a team without known members leaves an
// empty dialog.
void frmSpelerZoeken::Form_Load()
{
    Grid1->SetRows(0);
    if (TeamNummer != 0)
        TeamTonen();
    else
        LedenTonen();
    if (Grid1->Rows() == 0)
        return;
    // Widths for the three columns Nr., Naam and Voornaam that both loaders fill.
    Grid1->SetColWidth(0, 600);
    Grid1->SetColWidth(1, 2000);
    Grid1->SetColWidth(2, 2000);
    GridRegelsInkleuren();
    EersteKiezen();
}

// The team's row holds up to 20 roster slots. An empty slot (0) or a number missing from Spelers
// adds no line.
void frmSpelerZoeken::TeamTonen()
{
    setWindowTitle(QString("Zoeken in team %1 %2").arg(TeamNummer).arg(Mod1::TeamNaamBijNummer(TeamNummer)));
    auto team = DE1::OpdrachtUitvoeren("comQuery",
                                       "SELECT * FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?",
                                       {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, TeamNummer});
    if (team->AantalRijen() == 0)
        return;
    for (int slot = 1; slot <= 20; ++slot) {
        const int nummer = Veldwaarde::RoosterSlot(*team, "Teams", QString("SpelerNummer%1").arg(slot));
        if (nummer == 0)
            continue;
        auto speler = DE1::PrivaatOpenen("SELECT Naam, VoorNaam FROM Spelers WHERE SpelerNummer = ?", {nummer});
        if (speler->AantalRijen() == 0)
            continue;
        // The header is added just before the first member, so a roster with no known member keeps
        // the grid at 0 rows.
        if (Grid1->Rows() == 0)
            RijToevoegen({"Nr.", "Naam", "Voornaam"});
        RijToevoegen(
            {Getallen::MetNullen(nummer, 5), speler->Veld("Naam").toString(), speler->Veld("VoorNaam").toString()});
    }
}

// Every call resets the column count from the list, so the header and each member line must have
// the same three texts. Row 0 stays the fixed header.
void frmSpelerZoeken::RijToevoegen(const QStringList& teksten)
{
    const int rij = Grid1->Rows();
    Grid1->SetCols(int(teksten.size()));
    Grid1->SetRows(rij + 1);
    Grid1->SetFixedRows(1);
    Grid1->SetFixedCols(0);
    for (int kolom = 0; kolom < teksten.size(); ++kolom)
        Grid1->SetTextMatrix(rij, kolom, teksten.at(kolom));
}

void frmSpelerZoeken::LedenTonen()
{
    setWindowTitle("Zoeken in ledenbestand.");
    auto leden =
        DE1::OpdrachtUitvoeren("comQuery", "SELECT SpelerNummer, Naam, VoorNaam FROM Spelers ORDER BY Naam, VoorNaam");
    LijstTonen(*leden);
    if (Grid1->Rows() == 0)
        return;
    // Whatever LijstTonen put in row 0 is replaced by the screen's headers.
    Grid1->SetTextMatrix(0, 0, "Nr.");
    Grid1->SetTextMatrix(0, 1, "Naam");
    Grid1->SetTextMatrix(0, 2, "Voornaam");
}

void frmSpelerZoeken::cmdZoeken_Click()
{
    setWindowTitle("Zoeken in alle leden.");
    MetFoutmelding([this] {
        const auto leden = LedenZoeken(txtZoekString->text());
        Grid1->SetRedraw(false);
        LijstTonen(*leden);
        // A member number shows its five digits; any other stored value shows as it is stored.
        for (int rij = 1; rij < Grid1->Rows(); ++rij) {
            bool getal = false;
            const int nummer = Grid1->TextMatrix(rij, 0).toInt(&getal);
            if (getal && nummer >= 1 && nummer <= Veldwaarde::HoogsteSpelerNummer)
                Grid1->SetTextMatrix(rij, 0, Getallen::MetNullen(nummer, 5));
        }
        if (Grid1->Rows() > 0) {
            KolommenVanZoekresultaat();
            GridRegelsInkleuren();
            EersteKiezen();
        }
        Grid1->SetRedraw(true);
    });
}

// The screen's words over the columns, and widths that together fit the grid without scrolling
// sideways.
void frmSpelerZoeken::KolommenVanZoekresultaat()
{
    const struct {
        const char* kop;
        int breedte;  // twips
    } kolommen[] = {{"Nummer", 750},   {"Naam", 1400},   {"Voornaam", 1000}, {"Adres", 1350},
                    {"Postcode", 750}, {"Plaats", 950}, {"M/V", 400}};
    for (int kolom = 0; kolom < int(std::size(kolommen)) && kolom < Grid1->Cols(); ++kolom) {
        Grid1->SetTextMatrix(0, kolom, kolommen[kolom].kop);
        Grid1->SetColWidth(kolom, kolommen[kolom].breedte);
    }
}

// Without text, every member comes back ordered by Naam. The phone, mobile and email fields are
// searched but not shown in the grid.
std::shared_ptr<Recordset> frmSpelerZoeken::LedenZoeken(const QString& tekst)
{
    const QString velden = "SELECT SpelerNummer, Naam, VoorNaam, Adres, PostCode, Plaats, MV FROM Spelers";
    if (tekst.isEmpty())
        return DE1::OpdrachtUitvoeren("comSpelerZoeken", velden + " ORDER BY Naam");
    QStringList voorwaarden;
    // The number is cast to text, so "12" also finds 112 and 1203.
    for (const QString veld : {"CAST(SpelerNummer AS TEXT)", "Naam", "VoorNaam", "Adres", "PostCode", "Plaats",
                               "Telefoon", "Mobiel", "Email"})
        voorwaarden.append(veld + " LIKE ? ESCAPE '\\'");
    // LikeLetterlijk and the ESCAPE clause make a typed % or _ match itself. For "de", each of the
    // nine conditions gets its own copy of "%de%".
    const QString patroon = '%' + Verbinding::LikeLetterlijk(tekst) + '%';
    return DE1::OpdrachtUitvoeren("comSpelerZoeken",
                                  velden + " WHERE " + voorwaarden.join(" OR ") + " ORDER BY Naam, VoorNaam",
                                  QVariantList(voorwaarden.size(), patroon));
}

void frmSpelerZoeken::Grid1_Click()
{
    // The header row and an empty grid never enable OK.
    if (Grid1->Rows() == 0 || Grid1->Row() < 1)
        return;
    // Text() reads the current cell, so the current column moves to the number first.
    Grid1->SetCol(0);
    if (!Grid1->Text().isEmpty())
        cmdOpslaan->setEnabled(true);
}

void frmSpelerZoeken::cmdOpslaan_Click()
{
    if (Grid1->Rows() == 0 || Grid1->Row() < 1)
        return;
    Grid1->SetCol(0);
    // When GekozenNummer gives no number, the dialog stays as it is.
    const std::optional<int> nummer = GekozenNummer(0, Veldwaarde::SpelerNummers);
    if (!nummer)
        return;
    // Starts true, so an error that MetFoutmelding reports still closes the dialog. Only a refusal
    // keeps it open.
    bool overgedragen = true;
    MetFoutmelding([&] { overgedragen = Overdragen(*nummer); });
    if (!overgedragen)
        return;
    TargetFormulier.clear();
    accept();
}

// False when the receiver refuses the member and the search must stay open.
bool frmSpelerZoeken::Overdragen(int spelerNummer)
{
    // When the named screen cannot be opened, nothing is handed over and the search still closes.
    if (TargetFormulier == "frmSpelers") {
        if (auto* spelers = OpenScherm<frmSpelers>("frmSpelers")) {
            spelers->txtSpelerNummer->setText(QString::number(spelerNummer));
            spelers->SchermBijwerken();
        }
    } else if (TargetFormulier == "frmTeams") {
        if (auto* teams = OpenScherm<frmTeams>("frmTeams"))
            teams->SpelerToevoegen(spelerNummer);
    } else if (TargetFormulier == "frmUitslagenGrid1" || TargetFormulier == "frmUitslagenGrid2") {
        // Only this target can refuse. Column 2 (Voornaam) and column 1 (Naam) go in the
        // receiver's voorNaam, naam order.
        if (auto* uitslagen = dynamic_cast<UitslagenSpelerOntvanger*>(OpenScherm<KindFormulier>("frmUitslagen"))) {
            const int rij = Grid1->Row();
            return uitslagen->SpelerInGridZetten(TargetFormulier == "frmUitslagenGrid1" ? 1 : 2, spelerNummer,
                                                 Grid1->TextMatrix(rij, 2), Grid1->TextMatrix(rij, 1));
        }
    }
    // An unknown TargetFormulier hands nothing over and closes the dialog.
    return true;
}
