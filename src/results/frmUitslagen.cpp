/*
 * Runs the results form: the user picks a round and one of its matches, types both teams' scores
 * into two grids, has them calculated and stores them. A round choice refills the match list
 * through Wedstrijdkeuze, and each match choice reloads both grid models through WedstrijdLaden in
 * SchermBijwerken. Keys go through UitslagenToetsen, the calculate button through Berekening and
 * the save button through UitslagOpslag. The changed flag locks both choice lists until a reload,
 * cancel or save; OpnieuwBerekenen and m_nietBerekend go with it to
 * UitslagOpslag::OpslaanGeweigerd; m_wedstrijdenNietGelezen and m_ladenFout keep a failed read, so
 * the buttons report or retry it rather than work on emptied grids. A popup menu, whose title
 * names the grid it serves, marks, restores and adds player rows.
 */
#include "results/frmUitslagen.h"

#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "core/Foutmelding.h"
#include "core/Hoofdmenu.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/Veldwaarde.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"
#include "platform/TabVolgorde.h"
#include "results/Berekening.h"
#include "results/PuntenTotalen.h"
#include "results/Tegenstanders.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenToetsen.h"
#include "results/WedstrijdLaden.h"
#include "results/Wedstrijdkeuze.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <exception>

namespace {

// Positions and sizes in twips; Opbouwen places with them and Form_Resize moves Frame1,
// lblTeamRechts and Grid2 from them, so changing one here changes both.
constexpr int LabelLinksBoven = 1320;
constexpr int LabelHoogte = 375;
constexpr int Grid1Boven = 1680;
constexpr int Frame1Hoogte = 735;
constexpr int TeamsBreedte = 4455;

// Both grids stop drawing until the last of these is gone.
class TekenenUit {
public:
    TekenenUit(Grid* a, Grid* b) : m_a(a), m_b(b)
    {
        m_a->SetRedraw(false);
        m_b->SetRedraw(false);
    }
    ~TekenenUit()
    {
        // Runs for each instance that ends, also on an early return or an exception.
        m_a->SetRedraw(true);
        m_b->SetRedraw(true);
    }

private:
    Grid* m_a;
    Grid* m_b;
};

// A boxed bold caption across the form's width; its background takes the palette's button-text
// colour and its text the highlighted-text colour. SchermBijwerken replaces the text with the
// loaded team's caption.
QLabel* TeamLabel(QWidget* ouder, const QString& naam, const QString& tekst, int boven)
{
    auto* label = Plaats(new QLabel(tekst, ouder), naam, 120, boven, 13695, LabelHoogte);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QFont lettertype("MS Sans Serif", 12, QFont::Bold);
    lettertype.setStyleHint(QFont::SansSerif);
    label->setFont(lettertype);
    QPalette kleuren = label->palette();
    kleuren.setColor(QPalette::Window, kleuren.color(QPalette::ButtonText));
    kleuren.setColor(QPalette::WindowText, kleuren.color(QPalette::HighlightedText));
    label->setPalette(kleuren);
    return label;
}

// The current cell of a grid, kept while its cells are recomputed.
class CelBewaren {
public:
    // Row and Col are read here, so the object must exist before the recomputation moves the
    // cursor.
    explicit CelBewaren(Grid* grid) : m_grid(grid), m_rij(grid->Row()), m_kolom(grid->Col()) {}
    ~CelBewaren()
    {
        // The cell is put back only when the grid had a current cell (both values 0 or more) and
        // the cursor moved; a grid without one keeps what the recomputation left.
        if (m_rij >= 0 && m_kolom >= 0 && (m_grid->Row() != m_rij || m_grid->Col() != m_kolom)) {
            m_grid->SetRow(m_rij);
            m_grid->SetCol(m_kolom);
        }
    }

private:
    Grid* m_grid;
    int m_rij;
    int m_kolom;
};

}  // namespace

frmUitslagen::frmUitslagen(Hoofdvenster& hoofd, QWidget* parent)
    : KindFormulier("frmUitslagen", &Mod1::UitslagenGeopend, parent),
      Grid1(new Grid(this)),
      Grid2(new Grid(this)),
      m_hoofd(hoofd),
      m_links(Grid1->Model()),
      m_rechts(Grid2->Model())
{
    setWindowTitle("Uitslagen");
    setFont(SchermLettertype());
    Opbouwen();

    // Six entries are handed to Maken as this form's own, four of them with an empty handler.
    Hoofdmenu::Eigen eigen;
    eigen.handlers.insert("mnuWerkleagueKiezen", {});
    eigen.handlers.insert("mnuInstellingen", {});
    eigen.handlers.insert("mnuHoogsteGame", {});
    eigen.handlers.insert("mnuHoogsteStijger", {});
    eigen.handlers.insert("mnuGespeeldeWedstrijden", [this] { mnuGespeeldeWedstrijden_Click(); });
    eigen.handlers.insert("mnuStandenlijsten", [this] { mnuStandenLijsten_Click(); });
    ZetMenu(Hoofdmenu::Maken(Hoofdmenu::Soort::Uitslagen, hoofd, eigen));
    VensterGrootte(14055, 10605);

    // A failed read of the round list is reported by MetFoutmelding and the form still opens, with
    // an empty round list.
    MetFoutmelding([this] { SpeelrondesVullen(); });
    // The first load runs with no match chosen; it also clears the changed flag, which enables
    // both choice lists.
    SchermBijwerken();
}

void frmUitslagen::Opbouwen()
{
    Frame2 = Plaats(new QGroupBox(this), "Frame2", 120, 120, 13695, 1095);
    Plaats(new QLabel("Speelronde:", Frame2), "Label1_3", 120, 360, 975, 375);
    cmbSpeelronde = Plaats(new QComboBox(Frame2), "cmbSpeelronde", 1440, 240, 2175, 315);
    Plaats(new QLabel("Teams:", Frame2), "Label1_0", 120, 720, 975, 255);
    cmbTeams = Plaats(new QComboBox(Frame2), "cmbTeams", 1440, 600, TeamsBreedte, 315);
    chkVasteTegenstander = Plaats(new QCheckBox("Vaste tegenstander voor elke game", Frame2), "chkVasteTegenstander",
                                  6360, 240, 3975, 255);
    // The match items are columns of fixed width.
    QFont vast("Courier New", SchermLettertype().pointSize());
    vast.setStyleHint(QFont::TypeWriter);
    cmbTeams->setFont(vast);
    // TeamsBreedteZetten sets this again after every refill of the match list.
    cmbTeams->view()->setMinimumWidth(Twips::NaarPixels(6600));

    lblTeamLinks = TeamLabel(this, "lblTeamLinks", "Team Links", LabelLinksBoven);
    Plaats(Grid1, "Grid1", 120, Grid1Boven, 13695, 3495);
    lblTeamRechts = TeamLabel(this, "lblTeamRechts", "Team Rechts", 5280);
    Plaats(Grid2, "Grid2", 120, 5640, 13695, 3615);
    // Starting value for Form_Resize, which keeps the last height whenever the window is too low
    // to give the grids a positive one.
    m_grid1Hoogte = 3495;
    GridInstellen(Grid1);
    GridInstellen(Grid2);

    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 9240, 13680, Frame1Hoogte);
    cmdOpslaan = Plaats(new QPushButton("Opslaan", Frame1), "cmdOpslaan", 120, 240, 975, 375);
    cmdAnnuleren = Plaats(new QPushButton("Annuleren", Frame1), "cmdAnnuleren", 1080, 240, 975, 375);
    cmdBerekenen = Plaats(new QPushButton("Berekenen", Frame1), "cmdBerekenen", 3960, 240, 1095, 375);

    // Every place in this form that refills or sets a list blocks its signals, so these handlers
    // run for the user's own choice.
    connect(cmbSpeelronde, &QComboBox::currentIndexChanged, this, [this] { cmbSpeelronde_Change(); });
    connect(cmbTeams, &QComboBox::currentIndexChanged, this, [this] { cmbTeams_Change(); });
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
    connect(cmdBerekenen, &QPushButton::clicked, this, [this] { cmdBerekenen_Click(); });
    connect(cmdOpslaan, &QPushButton::clicked, this, [this] { cmdOpslaan_Click(); });

    connect(chkVasteTegenstander, &QCheckBox::toggled, this, &frmUitslagen::chkVasteTegenstander_Click);
    connect(Grid1, &Grid::KeyDown, this, &frmUitslagen::Grid1_KeyDown);
    connect(Grid2, &Grid::KeyDown, this, &frmUitslagen::Grid2_KeyDown);
    connect(Grid1, &Grid::LeaveCell, this, &frmUitslagen::Grid1_LeaveCell);
    connect(Grid2, &Grid::LeaveCell, this, &frmUitslagen::Grid2_LeaveCell);
    connect(Grid1, &Grid::MouseDown, this, &frmUitslagen::Grid1_MouseDown);
    connect(Grid2, &Grid::MouseDown, this, &frmUitslagen::Grid2_MouseDown);
    connect(Grid1, &Grid::DblClick, this, &frmUitslagen::Grid1_DblClick);
    connect(Grid2, &Grid::DblClick, this, &frmUitslagen::Grid2_DblClick);
    MenuOpbouwen();
    // Runs last, once every widget has its place.
    TabVolgordeNaarPlaats(this);
}

void frmUitslagen::MenuOpbouwen()
{
    // Only ever shown as a popup; its caption tells the items which grid they work on.
    mnuOpties = new QMenu("Opties", this);
    mnuOpties->setObjectName("mnuOpties");
    mnuSpelerToevoegen = mnuOpties->addAction("&Speler toevoegen");
    mnuSpelerToevoegen->setObjectName("mnuSpelerToevoegen");
    mnuSpelerTerughalen = mnuOpties->addAction("&Gemarkeerde speler terugzetten");
    mnuSpelerTerughalen->setObjectName("mnuSpelerTerughalen");
    mnuSpelerVerwijderen = mnuOpties->addAction("Speler &markeren voor verwijderen");
    mnuSpelerVerwijderen->setObjectName("mnuSpelerVerwijderen");
    connect(mnuSpelerToevoegen, &QAction::triggered, this, [this] { mnuSpelerToevoegen_Click(); });
    connect(mnuSpelerTerughalen, &QAction::triggered, this, [this] { mnuSpelerTerughalen_Click(); });
    connect(mnuSpelerVerwijderen, &QAction::triggered, this, [this] { mnuSpelerVerwijderen_Click(); });
}

void frmUitslagen::GridInstellen(Grid* grid)
{
    grid->setFont(SchermLettertype());
}

void frmUitslagen::KolomBreedtesZetten(Grid* grid)
{
    // Column widths depend on LeagueAantalGames, so SchermBijwerken calls this only after a load
    // has set it.
    for (int kolom = 0; kolom < grid->Cols(); ++kolom)
        grid->SetColWidth(kolom, UitslagenGrid::KolomBreedte(kolom, LeagueAantalGames));
}

// --- Flags -----------------------------------------------------------------------------------

void frmUitslagen::SetDataGewijzigd(bool gewijzigd)
{
    // While edits are pending, both choice lists are disabled, so the round or match cannot be
    // switched away from unsaved results; each reload, cancel and save turns them back on.
    m_dataGewijzigd = gewijzigd;
    cmbSpeelronde->setEnabled(!gewijzigd);
    cmbTeams->setEnabled(!gewijzigd);
}

void frmUitslagen::Form_QueryUnload(bool& cancel)
{
    // Without pending edits, cancel is left as the caller passed it.
    if (!m_dataGewijzigd)
        return;
    Dialogen::Huidig().Melding("Uitslagen zijn gewijzigd. U moet deze opslaan of annuleren voordat u het formulier sluit.",
                               Dialogen::Icoon::Geen, "Uitslagen gewijzigd.");
    cancel = true;
}

// --- Choosing a round and a match -------------------------------------------------------------

void frmUitslagen::SpeelrondesVullen()
{
    // Blocked so clearing and refilling do not run cmbSpeelronde_Change and its reload.
    const QSignalBlocker stil(cmbSpeelronde);
    const QString gekozen = cmbSpeelronde->currentText();
    cmbSpeelronde->clear();
    cmbSpeelronde->addItems(Wedstrijdkeuze::SpeelrondeRegels());
    // The previous round stays chosen when its text is still in the new list; otherwise findText
    // gives -1 and no round is chosen.
    cmbSpeelronde->setCurrentIndex(cmbSpeelronde->findText(gekozen));
}

void frmUitslagen::WedstrijdenVullen()
{
    const QSignalBlocker stil(cmbTeams);
    cmbTeams->clear();
    // A round text without a number, as with no round chosen, leaves the match list empty.
    if (const std::optional<int> ronde = Wedstrijdkeuze::Speelronde(cmbSpeelronde->currentText()))
        cmbTeams->addItems(Wedstrijdkeuze::WedstrijdRegels(*ronde));
    // No match is chosen after a refill; the user or WedstrijdTonen picks one.
    cmbTeams->setCurrentIndex(-1);
    TeamsBreedteZetten();
}

// The round's matches in the list; false, said, when they could not be read.
bool frmUitslagen::WedstrijdenLezen()
{
    // MetFoutmelding is true when the refill ran without error; a failure is reported there and
    // remembered for SchermBijwerken and LadenGestopt.
    m_wedstrijdenNietGelezen = !MetFoutmelding([this] { WedstrijdenVullen(); });
    return !m_wedstrijdenNietGelezen;
}

// The closed list shows both teams of the longest match in full, as far as the frame reaches.
void frmUitslagen::TeamsBreedteZetten()
{
    const QFontMetrics maat(cmbTeams->font());
    int tekst = 0;
    // Pixel width of the widest item in the list's own fixed-width font.
    for (int i = 0; i < cmbTeams->count(); ++i)
        tekst = std::max(tekst, maat.horizontalAdvance(cmbTeams->itemText(i)));
    QStyleOptionComboBox optie;
    optie.initFrom(cmbTeams);
    // The style adds the frame and arrow around that text width.
    const int nodig = cmbTeams->style()
                          ->sizeFromContents(QStyle::CT_ComboBox, &optie, QSize(tekst, maat.height()), cmbTeams)
                          .width();
    const int grens = Frame2->width() - cmbTeams->x() - Twips::NaarPixels(120);
    // The width stays between TeamsBreedte, the placed width, and the room left in Frame2 less a
    // 120-twip margin: a list of short items keeps the placed width, a long one grows only to the
    // frame's edge.
    cmbTeams->resize(std::clamp(nodig, Twips::NaarPixels(TeamsBreedte), grens), cmbTeams->height());
    // The open list is never narrower than the closed box, and at least 6600 twips.
    cmbTeams->view()->setMinimumWidth(std::max(cmbTeams->width(), Twips::NaarPixels(6600)));
}

void frmUitslagen::cmbSpeelronde_Change()
{
    // The reload and cursor move follow even when the read failed; SchermBijwerken then empties
    // the grids.
    WedstrijdenLezen();
    SchermBijwerken();
    EersteScoreCelKiezen();
}

void frmUitslagen::cmbTeams_Change()
{
    SchermBijwerken();
    EersteScoreCelKiezen();
}

// Another match is typed from its first score on, wherever the cursor stood in the previous one.
void frmUitslagen::EersteScoreCelKiezen()
{
    for (Grid* grid : {Grid1, Grid2}) {
        grid->SetRow(UitslagenGrid::EersteSpelerRij);
        grid->SetCol(UitslagenGrid::ScratchKolom(1));
    }
}

// Chooses the round and the team's match without running either list's change handler, then loads
// once; true only when the team's match is in the round's list.
bool frmUitslagen::WedstrijdTonen(int ronde, int teamNummer)
{
    // Compared with each item's first three characters, the round number's place in items like
    // "007 07-10-2012 19:30".
    const QString rondeTekst = Getallen::MetNullen(ronde, 3);
    const auto rondeIndex = [&] {
        for (int i = 0; i < cmbSpeelronde->count(); ++i) {
            if (cmbSpeelronde->itemText(i).left(3) == rondeTekst)
                return i;
        }
        return -1;
    };
    int index = rondeIndex();
    // A round missing from the list may stand in the schedule since the list was filled, so the
    // list is read once more before the message.
    if (index < 0) {
        MetFoutmelding([this] { SpeelrondesVullen(); });
        index = rondeIndex();
    }
    if (index < 0) {
        Dialogen::Huidig().Melding(QString("Speelronde %1 staat niet in het baanschema van deze league.").arg(ronde),
                                   Dialogen::Icoon::Informatie, "Uitslagen");
        return false;
    }

    {
        // Blocked so cmbSpeelronde_Change does not reload before the match is chosen;
        // WedstrijdenLezen below reads the matches instead.
        const QSignalBlocker stil(cmbSpeelronde);
        cmbSpeelronde->setCurrentIndex(index);
    }
    WedstrijdenLezen();
    // The team's number is compared with the places of the two teams, never with the names.
    const QString team = Getallen::MetNullen(teamNummer, 4);
    int wedstrijd = -1;
    // The first item with the team at either place wins, the left place checked first.
    for (int i = 0; i < cmbTeams->count() && wedstrijd < 0; ++i) {
        const QString item = cmbTeams->itemText(i);
        if (item.left(4) == team || item.mid(31, 4) == team)
            wedstrijd = i;
    }
    {
        const QSignalBlocker stil(cmbTeams);
        // -1 when the team has no match in the round, or the matches could not be read, which
        // leaves no match chosen and returns false.
        cmbTeams->setCurrentIndex(wedstrijd);
    }
    SchermBijwerken();
    EersteScoreCelKiezen();
    return wedstrijd >= 0;
}

bool frmUitslagen::UitslagenOnverwerkt()
{
    // False when no results form is open; otherwise true while it holds unsaved edits or awaits a
    // new calculation.
    const auto* scherm = OpenScherm<frmUitslagen>("frmUitslagen");
    return scherm && (scherm->DataGewijzigd() || scherm->OpnieuwBerekenen);
}

bool frmUitslagen::WedstrijdOpenen(int ronde, int teamNummer)
{
    // Only a match that the round's list will hold is opened, so the form never ends up on
    // another round or another team's match.
    const QStringList wedstrijden = Wedstrijdkeuze::WedstrijdRegels(ronde);
    // An item whose team place gives no number never equals teamNummer, so it is never found.
    const bool gevonden = std::any_of(wedstrijden.begin(), wedstrijden.end(), [&](const QString& wedstrijd) {
        return Wedstrijdkeuze::LinkerTeam(wedstrijd) == teamNummer ||
               Wedstrijdkeuze::RechterTeam(wedstrijd) == teamNummer;
    });
    Hoofdvenster* hoofd = Hoofdvenster::Huidig();
    if (!gevonden || !hoofd)
        return false;
    // When FormulierTonen gives no results form, the cast gives null and false is returned.
    auto* scherm = qobject_cast<frmUitslagen*>(hoofd->FormulierTonen("frmUitslagen"));
    if (!scherm || !scherm->WedstrijdTonen(ronde, teamNummer))
        return false;
    // The match is typed from its first score on, without first going to the grid.
    scherm->Grid1->setFocus(Qt::OtherFocusReason);
    return true;
}

// --- Loading ----------------------------------------------------------------------------------

void frmUitslagen::SchermBijwerken()
{
    // The busy indicator lasts the whole reload, through SetDataGewijzigd.
    Zandloper bezig;
    {
        TekenenUit tekenenUit(Grid1, Grid2);
        // Captions are reset first so a failed or missing match never shows the previous match's
        // teams.
        lblTeamLinks->setText("Team Links");
        lblTeamRechts->setText("Team Rechts");
        WedstrijdLaden laden(m_links, m_rechts);
        bool gevonden = false;
        // Both load flags are cleared before each load, so only this load's outcome counts.
        m_nietBerekend = false;
        m_ladenFout = nullptr;
        try {
            // Without the round's matches there is no match: what stopped them was said already.
            if (!m_wedstrijdenNietGelezen)
                gevonden = laden.Laden(cmbSpeelronde->currentText(), cmbTeams->currentText());
        } catch (const std::exception& fout) {
            // Kept so LadenGestopt can report it again or retry the load on the next button click.
            m_ladenFout = std::current_exception();
            FoutMelden(fout);
        }
        if (m_ladenFout || m_wedstrijdenNietGelezen) {
            // Half a match on screen could be saved over the stored one.
            m_links.Leegmaken();
            m_rechts.Leegmaken();
        } else if (gevonden) {
            // League figures are taken only from a match that loaded; otherwise the last ones
            // stay.
            LeagueAantalGames = laden.AantalGames();
            LeagueAantalSpelers = laden.AantalSpelers();
            LeagueHcpMax = laden.HcpMax();
            KolomBreedtesZetten(Grid1);
            KolomBreedtesZetten(Grid2);
            lblTeamLinks->setText(laden.CaptionLinks());
            lblTeamRechts->setText(laden.CaptionRechts());
            // Handed to UitslagOpslag::OpslaanGeweigerd at save time.
            m_nietBerekend = laden.NietBerekend();
            TegenstandersZoeken();
        }
    }
    // Runs after drawing is back on; every reload, failed or not, ends with no pending edits and
    // enabled choice lists.
    SetDataGewijzigd(false);
}

void frmUitslagen::TegenstandersZoeken()
{
    // Recomputes the opponents of both sides with drawing off.
    TekenenUit tekenenUit(Grid1, Grid2);
    ::TegenstandersZoeken(m_links, m_rechts);
}

void frmUitslagen::PuntenTotalenLinksBijwerken()
{
    // The totals are recomputed with Grid1's cursor restored afterwards.
    CelBewaren cel(Grid1);
    PuntenTotalenBijwerken(m_links);
}

void frmUitslagen::PuntenTotalenRechtsBijwerken()
{
    CelBewaren cel(Grid2);
    PuntenTotalenBijwerken(m_rechts);
}

// --- Typing ------------------------------------------------------------------------------------

std::optional<int> frmUitslagen::Team(Kant kant) const
{
    // Both numbers come from the chosen match text, not from the captions, so an unchosen match
    // gives none.
    const QString wedstrijd = cmbTeams->currentText();
    return kant == Kant::Links ? Wedstrijdkeuze::LinkerTeam(wedstrijd) : Wedstrijdkeuze::RechterTeam(wedstrijd);
}

void frmUitslagen::GeenTeamMelden(Kant kant)
{
    if (kant == Kant::Links)
        Dialogen::Huidig().Melding("Voeg eerst een linker team toe aan het baanschema voor deze speelronde.",
                                   Dialogen::Icoon::Informatie, "Fout in invoer linker team.");
    else
        Dialogen::Huidig().Melding("Voeg eerst een rechter team toe aan het baanschema voor deze speelronde.",
                                   Dialogen::Icoon::Informatie, "Fout in invoer rechter team.");
}

void frmUitslagen::Grid1_KeyDown(int& KeyCode, int)
{
    GridKeyDown(Kant::Links, KeyCode);
}

void frmUitslagen::Grid2_KeyDown(int& KeyCode, int)
{
    GridKeyDown(Kant::Rechts, KeyCode);
}

// A key that changes a text marks the match as changed once it reaches a row that is not struck
// through on a side with a team; a key that leaves every text as it was (a digit on a full score)
// is no edit. Moving around is no edit and is never refused.
void frmUitslagen::GridKeyDown(Kant kant, int& toets)
{
    Grid* grid = GridVan(kant);
    // A key that opens the member search is swallowed and handled like a double click on the cell.
    if (UitslagenToetsen::OpentLedenZoeken(UitslagenVan(kant), grid->Row(), grid->Col(), toets)) {
        toets = 0;
        GridDblClick(kant);
        return;
    }
    // Movement keys always pass through; only Enter (13) is steered here.
    if (UitslagenToetsen::IsVerplaatsing(toets)) {
        // Enter also moves to the row RijNaEnter gives and scrolls that cell into view.
        if (toets == 13) {
            grid->SetRow(UitslagenToetsen::RijNaEnter(UitslagenVan(kant), grid->Row()));
            grid->scrollTo(grid->model()->index(grid->Row(), grid->Col()));
        }
        return;
    }
    // Any other key on a side without a team is refused with a message.
    if (!Team(kant)) {
        GeenTeamMelden(kant);
        toets = 0;
        return;
    }
    const int rij = grid->Row();
    const int kolom = grid->Col();
    // In a struck-through cell the key passes on unchanged and the match is not marked changed.
    if (grid->CellFontStrikeThrough(rij, kolom))
        return;

    // Compared after the key, to tell an edit from a key that changed no text.
    const QStringList voor = UitslagenVan(kant).Teksten();
    {
        TekenenUit tekenenUit(Grid1, Grid2);
        // Declared after TekenenUit, so the cell is put back before drawing turns back on.
        CelBewaren cel(grid);
        const auto gevolg = UitslagenToetsen::Toets(UitslagenVan(kant), kant, rij, kolom, toets,
                                                    chkVasteTegenstander->isChecked());
        if (gevolg.annuleren)
            toets = 0;
        if (gevolg.rijMarkeren) {
            // Makes MenuKant pick this grid inside mnuSpelerVerwijderen_Click, which may itself
            // set OpnieuwBerekenen and the changed flag.
            mnuOpties->setTitle(kant == Kant::Links ? "1" : "2");
            mnuSpelerVerwijderen_Click();
        }
        if (gevolg.tegenAlleenLinks) {
            Dialogen::Huidig().Melding("Tegenstander moet bij linker team worden ingevuld.",
                                       Dialogen::Icoon::Informatie, "Fout bij invullen tegenstander");
            grid->setFocus();
        }
        // Opponents are recomputed before totals, in the order UitslagenToetsen asks for them.
        if (gevolg.tegenstandersZoeken)
            TegenstandersZoeken();
        if (gevolg.puntenTotalen)
            kant == Kant::Links ? PuntenTotalenLinksBijwerken() : PuntenTotalenRechtsBijwerken();
        // When no text changed, OpnieuwBerekenen and the changed flag stay as they were; both
        // destructors still run on this return.
        if (UitslagenVan(kant).Teksten() == voor)
            return;
        if (gevolg.opnieuwBerekenen)
            OpnieuwBerekenen = true;
    }
    SetDataGewijzigd(true);
}

void frmUitslagen::Grid1_LeaveCell()
{
    // Each grid hands its current row and column to CelVerlaten.
    UitslagenToetsen::CelVerlaten(m_links, Grid1->Row(), Grid1->Col());
}

void frmUitslagen::Grid2_LeaveCell()
{
    UitslagenToetsen::CelVerlaten(m_rechts, Grid2->Row(), Grid2->Col());
}

// --- Opponents ----------------------------------------------------------------------------------

void frmUitslagen::chkVasteTegenstander_Click()
{
    // Unchecking changes nothing in the grids; checking copies the fixed opponents into the left
    // grid and then recomputes the opponents.
    if (!chkVasteTegenstander->isChecked())
        return;
    TekenenUit tekenenUit(Grid1, Grid2);
    CelBewaren cel(Grid1);
    VasteTegenstandersKopieren(m_links);
    TegenstandersZoeken();
}

void frmUitslagen::TegenstandersBijwerken()
{
    const int rij = Grid2->Row();
    // For the right grid's current row, VerborgenNummer and SpelerNummer go where
    // SpelerInGridZetten passes the replaced and the new player number.
    TegenstandersHernummeren(m_links, m_rechts, rij, m_rechts.VerborgenNummer(rij), m_rechts.SpelerNummer(rij));
}

// --- Player rows --------------------------------------------------------------------------------

frmUitslagen::Kant frmUitslagen::MenuKant() const
{
    // Any title other than "1" means the right grid; callers set the title just before.
    return mnuOpties->title() == "1" ? Kant::Links : Kant::Rechts;
}

void frmUitslagen::Grid1_MouseDown(int Button, int, int x, int y)
{
    GridMouseDown(Kant::Links, Button, x, y);
}

void frmUitslagen::Grid2_MouseDown(int Button, int, int x, int y)
{
    GridMouseDown(Kant::Rechts, Button, x, y);
}

void frmUitslagen::GridMouseDown(Kant kant, int knop, int x, int y)
{
    // Only button 2 is handled.
    if (knop != 2)
        return;
    // The title is set even when the click falls outside the player column and no menu shows.
    mnuOpties->setTitle(kant == Kant::Links ? "1" : "2");
    Grid* grid = GridVan(kant);
    if (grid->Col() != UitslagenGrid::SpelerKolom)
        return;
    const int rij = grid->Row();
    const bool spelerRij = UitslagenVan(kant).IsSpelerRij(rij);
    const bool gemarkeerd = grid->CellFontStrikeThrough(rij, grid->Col());
    // Restoring is offered only on a struck player row, marking only on an unstruck one; adding
    // always.
    mnuSpelerTerughalen->setEnabled(spelerRij && gemarkeerd);
    mnuSpelerVerwijderen->setEnabled(spelerRij && !gemarkeerd);
    mnuSpelerToevoegen->setEnabled(true);
    mnuOpties->popup(grid->mapToGlobal(QPoint(x, y)));
}

void frmUitslagen::mnuSpelerToevoegen_Click()
{
    const Kant kant = MenuKant();
    Grid* grid = GridVan(kant);
    // Rows counts all the grid's rows, not only player rows; at 26 or more no row is added.
    if (grid->Rows() >= 26) {
        Dialogen::Huidig().Melding("Maximum aantal spelers bereikt.", Dialogen::Icoon::Informatie, "Fout");
        grid->setFocus();
        return;
    }
    // Adding a row leaves the changed flag and OpnieuwBerekenen as they were.
    UitslagenVan(kant).SpelerRijToevoegen();
}

// A struck row counts in no total, so marking or removing one asks for a new calculation.
void frmUitslagen::mnuSpelerVerwijderen_Click()
{
    const Kant kant = MenuKant();
    Grid* grid = GridVan(kant);
    UitslagenGrid& uitslagen = UitslagenVan(kant);
    TekenenUit tekenenUit(Grid1, Grid2);
    const int rij = grid->Row();
    bool gewijzigd = false;
    // Text is the current cell's text; a player row with text there is struck through and keeps
    // its entries, while an empty one is removed only above the league's player count. With
    // LeagueAantalSpelers 4, an empty fifth row goes; with four rows it stays.
    if (uitslagen.IsSpelerRij(rij)) {
        if (!grid->Text().isEmpty()) {
            uitslagen.Markeren(rij, true);
            grid->SetCol(UitslagenGrid::SpelerKolom);
            gewijzigd = true;
        } else if (uitslagen.AantalSpelerRijen() > LeagueAantalSpelers) {
            uitslagen.SpelerRijVerwijderen(rij);
            gewijzigd = true;
        }
    }
    // An empty row that the team needs stays, and nothing changed.
    if (gewijzigd) {
        OpnieuwBerekenen = true;
        SetDataGewijzigd(true);
    }
    // Opponents are recomputed also when nothing changed.
    TegenstandersZoeken();
}

void frmUitslagen::mnuSpelerTerughalen_Click()
{
    const Kant kant = MenuKant();
    Grid* grid = GridVan(kant);
    TekenenUit tekenenUit(Grid1, Grid2);
    // Unstriking sets OpnieuwBerekenen only; the changed flag is left as it is.
    if (UitslagenVan(kant).IsSpelerRij(grid->Row())) {
        UitslagenVan(kant).Markeren(grid->Row(), false);
        grid->SetCol(UitslagenGrid::SpelerKolom);
        OpnieuwBerekenen = true;
    }
    TegenstandersZoeken();
}

void frmUitslagen::Grid1_DblClick()
{
    GridDblClick(Kant::Links);
}

void frmUitslagen::Grid2_DblClick()
{
    GridDblClick(Kant::Rechts);
}

void frmUitslagen::GridDblClick(Kant kant)
{
    Grid* grid = GridVan(kant);
    const int rij = grid->Row();
    const std::optional<int> team = Team(kant);
    if (!team) {
        GeenTeamMelden(kant);
        return;
    }
    // The member search opens only from the player column of a player row; elsewhere the double
    // click just puts the focus back on the same row.
    if (grid->Col() == UitslagenGrid::SpelerKolom && UitslagenVan(kant).IsSpelerRij(rij)) {
        frmSpelerZoeken zoeken(kant == Kant::Links ? "frmUitslagenGrid1" : "frmUitslagenGrid2", *team, this);
        // The search closes with Accepted only when it has put a member into the row.
        const bool gezet = Dialogen::Huidig().ToonModaal(zoeken) == QDialog::Accepted;
        // After a member was placed on the right side, the row is put back and the left grid's
        // opponents are renumbered and recomputed for the new player.
        if (gezet && kant == Kant::Rechts) {
            grid->SetRow(rij);
            TegenstandersBijwerken();
            TegenstandersZoeken();
        }
        grid->SetCol(UitslagenGrid::SpelerKolom);
    }
    // The row read at the start is restored on every path.
    grid->SetRow(rij);
    grid->setFocus();
}

bool frmUitslagen::SpelerInGridZetten(int gridNummer, int spelerNummer, const QString& voorNaam, const QString& naam)
{
    const Kant kant = gridNummer == 1 ? Kant::Links : Kant::Rechts;
    UitslagenGrid& uitslagen = UitslagenVan(kant);
    // A player already in either team is refused before anything changes.
    if (uitslagen.HeeftSpeler(spelerNummer)) {
        Dialogen::Huidig().Melding("Speler bestaat al in dit team", Dialogen::Icoon::Geen, "Fout");
        return false;
    }
    if (UitslagenVan(kant == Kant::Links ? Kant::Rechts : Kant::Links).HeeftSpeler(spelerNummer)) {
        Dialogen::Huidig().Melding("Speler bestaat al in het team van de tegenstanders", Dialogen::Icoon::Geen, "Fout");
        return false;
    }
    // Read before anything changes, so a failing query leaves the row as it was.
    const int ronde = Wedstrijdkeuze::Speelronde(cmbSpeelronde->currentText()).value_or(0);
    // The round is 0 when the chosen round text holds no number.
    const QString hcp = WedstrijdLaden::BerekendeHandicap(spelerNummer, ronde);

    Grid* grid = GridVan(kant);
    const int rij = grid->Row();
    TekenenUit tekenenUit(Grid1, Grid2);
    // Read before SpelerZetten overwrites it, for renumbering the left grid's opponents below.
    const int vervangen = uitslagen.SpelerNummer(rij);
    uitslagen.SpelerZetten(rij, spelerNummer, voorNaam + " " + naam, hcp);
    // A struck row that gets a new player is unstruck through the menu handler, with the title set
    // so MenuKant picks this grid.
    if (uitslagen.IsGemarkeerd(rij)) {
        mnuOpties->setTitle(kant == Kant::Links ? "1" : "2");
        grid->SetCol(UitslagenGrid::SpelerKolom);
        mnuSpelerTerughalen_Click();
    }
    if (kant == Kant::Rechts)
        TegenstandersHernummeren(m_links, m_rechts, rij, vervangen, spelerNummer);
    TegenstandersZoeken();
    SetDataGewijzigd(true);
    OpnieuwBerekenen = true;
    return true;
}

// --- Buttons and menu -------------------------------------------------------------------------

void frmUitslagen::cmdAnnuleren_Click()
{
    // Reads the round's matches again if the last read failed, then reloads the stored match,
    // dropping all edits and both flags.
    if (m_wedstrijdenNietGelezen)
        WedstrijdenLezen();
    SchermBijwerken();
    SetDataGewijzigd(false);
    OpnieuwBerekenen = false;
}

// The grids are empty after a load that stopped. A stored value that cannot be read whole is what
// there is to say; a load the database stopped (another program's lock) is tried again, so the
// match is on the form once the lock is gone, and so are the round's matches, after which the
// user chooses the match again. Either way the click does nothing else.
bool frmUitslagen::LadenGestopt()
{
    if (m_wedstrijdenNietGelezen) {
        if (WedstrijdenLezen()) {
            SchermBijwerken();
            Dialogen::Huidig().Melding("De wedstrijden van deze speelronde zijn nu gelezen. Kies bij \"Teams\" de "
                                       "wedstrijd.",
                                       Dialogen::Icoon::Informatie, "Uitslagen");
        }
        return true;
    }
    if (!m_ladenFout)
        return false;
    try {
        // Rethrown to tell the kinds apart; OngeldigeWaarde must stay the first catch, or the
        // general one would take it and retry.
        std::rethrow_exception(m_ladenFout);
    } catch (const OngeldigeWaarde& fout) {
        FoutMelden(fout);
    } catch (const std::exception&) {
        // Any other stopped load is tried again; if it stops again, m_ladenFout is set anew for
        // the next click.
        SchermBijwerken();
    }
    return true;
}

void frmUitslagen::cmdBerekenen_Click()
{
    // After a stopped load the click does nothing else.
    if (LadenGestopt())
        return;
    Zandloper bezig;
    TekenenUit tekenenUit(Grid1, Grid2);
    Berekening::Wedstrijd wedstrijd;
    // The calculation gets the league figures of the last load and the texts of the chosen round,
    // match and team captions.
    wedstrijd.aantalGames = LeagueAantalGames;
    wedstrijd.aantalSpelers = LeagueAantalSpelers;
    wedstrijd.hcpMax = LeagueHcpMax;
    wedstrijd.speelronde = cmbSpeelronde->currentText();
    wedstrijd.teams = cmbTeams->currentText();
    wedstrijd.teamLinks = lblTeamLinks->text();
    wedstrijd.teamRechts = lblTeamRechts->text();
    const Berekening::Uitkomst uitkomst = Berekening::Berekenen(m_links, m_rechts, wedstrijd);
    // Also a refused calculation leaves the grids changed, and what they hold is not calculated:
    // nothing is stored until a calculation runs to its end.
    SetDataGewijzigd(true);
    // A calculation that did not complete keeps m_nietBerekend set for OpslaanGeweigerd.
    m_nietBerekend = !uitkomst.voltooid;
    if (uitkomst.voltooid) {
        OpnieuwBerekenen = false;
        // On completion each grid's cursor goes to its last cell.
        for (Grid* grid : {Grid1, Grid2}) {
            grid->SetRow(grid->Rows() - 1);
            grid->SetCol(grid->Cols() - 1);
        }
    }
    if (uitkomst.fout) {
        // A reported cell gets that grid's cursor and the focus, so the user lands on the value to
        // correct.
        Grid* grid = uitkomst.fout->kant == Berekening::Kant::Links ? Grid1 : Grid2;
        grid->SetRow(uitkomst.fout->rij);
        grid->SetCol(uitkomst.fout->kolom);
        grid->setFocus();
    }
}

void frmUitslagen::cmdOpslaan_Click()
{
    const std::optional<int> ronde = Wedstrijdkeuze::Speelronde(cmbSpeelronde->currentText());
    // When OpslaanGeweigerd is true nothing is stored and the round still goes to
    // UitslagenMarkeren; when false, a WedstrijdOpslaan that stores nothing ends the click without
    // marking.
    if (!UitslagOpslag::OpslaanGeweigerd(DataGewijzigd(), OpnieuwBerekenen, m_nietBerekend) && !WedstrijdOpslaan(ronde))
        return;
    // Without a round number or a main window, no round is marked.
    if (Hoofdvenster* hoofd = Hoofdvenster::Huidig(); hoofd && ronde)
        hoofd->UitslagenMarkeren(*ronde);
}

// False when nothing was stored; the form then keeps its results and flags.
bool frmUitslagen::WedstrijdOpslaan(std::optional<int> ronde)
{
    // After a stopped load nothing is stored and false is returned.
    if (LadenGestopt())
        return false;
    Zandloper bezig;
    TekenenUit tekenenUit(Grid1, Grid2);
    const QString teams = cmbTeams->currentText();
    // Round and both team numbers come from the choice lists, each nothing when its text gives no
    // number.
    const UitslagOpslag::Wedstrijd wedstrijd{ronde, Wedstrijdkeuze::LinkerTeam(teams),
                                             Wedstrijdkeuze::RechterTeam(teams), LeagueHcpMax};
    if (!UitslagOpslag::WedstrijdOpslaan(m_links, m_rechts, wedstrijd))
        return false;

    // Read before the grids are rebuilt: a team screen follows only a side with a series total.
    const auto metSerie = [](const std::optional<int>& team, const UitslagenGrid& grid) {
        return team && grid.IsGetal(grid.TeamgamesRij(), grid.ScratchTotaalKolom());
    };
    // True when a side has a team and a number in its teamgames row's scratch total column.
    const bool teamsBijwerken = metSerie(wedstrijd.teamLinks, m_links) || metSerie(wedstrijd.teamRechts, m_rechts);
    TeamsEnSpelersBijwerken(teamsBijwerken);
    SetDataGewijzigd(false);
    return true;
}

// The open team and player screens show the stored totals, unless they hold edits of their own.
void frmUitslagen::TeamsEnSpelersBijwerken(bool teamsBijwerken)
{
    // The teams screen reloads only when a side has a series total; this form always reloads, then
    // the players screen.
    if (auto* teams = OpenScherm<frmTeams>("frmTeams"); teamsBijwerken && teams && !teams->DataGewijzigd())
        teams->SchermBijwerken();
    SchermBijwerken();
    if (auto* spelers = OpenScherm<frmSpelers>("frmSpelers"); spelers && !spelers->DataGewijzigd())
        spelers->SchermBijwerken();
}

void frmUitslagen::mnuGespeeldeWedstrijden_Click()
{
    // Without a working league the choice is shown first; if none is chosen, nothing opens.
    if (Mod1::WerkLeagueNummer == 0) {
        m_hoofd.LeagueKeuzeTonen();
        if (Mod1::WerkLeagueNummer == 0)
            return;
    }
    m_hoofd.FormulierTonen("frmUitslagen");
}

void frmUitslagen::mnuStandenLijsten_Click()
{
    m_hoofd.FormulierTonen("frmStandenlijst");
}

// --- Window -----------------------------------------------------------------------------------

void frmUitslagen::showEvent(QShowEvent* event)
{
    KindFormulier::showEvent(event);
    // The placement below runs on the first show only.
    if (m_geplaatst)
        return;
    m_geplaatst = true;
    // The child window opens at the form's full size, also where the main window would give a
    // new child window less.
    if (auto* venster = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The child window grows by the gap between the form's size hint and its current size,
        // then moves to 100 twips from the top, keeping its x.
        venster->resize(venster->size() + (sizeHint() - size()));
        venster->move(venster->x(), Twips::NaarPixels(100));
    }
}

void frmUitslagen::resizeEvent(QResizeEvent* event)
{
    KindFormulier::resizeEvent(event);
    Form_Resize();
}

// The two grids share the height between the left team's label and the button bar.
void frmUitslagen::Form_Resize()
{
    // Example: a form 10000 twips high puts Frame1 at 9185; (9185 - 1320) / 2 = 3932 in whole
    // twips, less 375 and 20, gives grids 3537 high.
    const int frame1Boven = Twips::VanPixels(height()) - Frame1Hoogte - 80;
    Frame1->move(Frame1->x(), Twips::NaarPixels(frame1Boven));
    const int hoogte = Getallen::AfrondenNaarInt(frame1Boven - LabelLinksBoven) / 2 - LabelHoogte - 20;
    // A window too low for a positive height keeps the last good one; Grid1's top always stays at
    // Grid1Boven.
    if (hoogte >= 0)
        m_grid1Hoogte = hoogte;
    Grid1->resize(Grid1->width(), Twips::NaarPixels(m_grid1Hoogte));
    // In the example, lblTeamRechts goes to 1680 + 3537 + 100 = 5317 and Grid2 to 5317 + 375 + 20
    // = 5712, at Grid1's height.
    const int rechtsBoven = Grid1Boven + m_grid1Hoogte + 100;
    lblTeamRechts->move(lblTeamRechts->x(), Twips::NaarPixels(rechtsBoven));
    Grid2->move(Grid2->x(), Twips::NaarPixels(rechtsBoven + LabelHoogte + 20));
    Grid2->resize(Grid2->width(), Twips::NaarPixels(m_grid1Hoogte));
}
