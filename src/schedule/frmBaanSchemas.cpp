/*
 * Shows, edits and saves the lane schedule of the working season and league in a grid: column 0
 * holds the round, 1 the date, 2 the time, and lane n sits in column n + 2. Laden places each
 * stored round on the row of its number and keeps the values of the lanes the grid does not show
 * in nietGetoond_, one entry per grid row, so RijToevoegen, RijVerwijderen and RijenLeegmaken must
 * be the only way rows change. Key, calendar and team-search edits mark the form as changed
 * through CelWijziging and SetDataGewijzigd, which also switch the buttons. Opslaan hands the grid
 * model and nietGetoond_ to Baanschema::Opslaan. Uitslagenmarken colours lane cells whose team
 * already has results.
 */
#include "schedule/frmBaanSchemas.h"

#include <QSet>

#include "core/Foutmelding.h"
#include "core/Hoofdmenu.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "lanes/BaanUpload.h"
#include "platform/BezigPointer.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Grid.h"
#include "platform/Lettertype.h"
#include "platform/Plaatsen.h"
#include "platform/Toetsenbord.h"
#include "schedule/Baanschema.h"
#include "schedule/Invullijsten.h"
#include "schedule/frmUploadBaanschema.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTimer>

using namespace Baanschema;

namespace {

// Message text and title for a time cell that TijdNormaliseren cannot turn into a time;
// TijdCelControleren shows them.
const QString TijdFout = QStringLiteral("Geen geldige tijd ingevoerd.");
const QString TijdFoutTitel = QStringLiteral("Ongeldige data");

// Drawing of the grid off for as long as this lives.
class TekenenUit {
public:
    // Turns drawing off when constructed and back on in the destructor, so every return path,
    // including an exception, ends with the grid drawing again.
    explicit TekenenUit(Grid* grid) : grid_(grid) { grid_->SetRedraw(false); }
    ~TekenenUit() { grid_->SetRedraw(true); }
    // Copying is deleted so that no second object turns drawing back on for the same scope.
    TekenenUit(const TekenenUit&) = delete;
    TekenenUit& operator=(const TekenenUit&) = delete;

private:
    Grid* grid_;
};

}  // namespace

// Builds the widgets, the menu and the grid connections, but reads no data: the load waits for the
// first showEvent so that its progress can be seen on the form.
frmBaanSchemas::frmBaanSchemas(Hoofdvenster& hoofd, QWidget* parent)
    : KindFormulier("frmBaanSchemas", &Mod1::BaanSchemasGeopend, parent)
{
    setWindowTitle("Baanschema");
    setFont(SchermLettertype());
    Opbouwen();
    MenuMaken(hoofd);
    GridVerbinden();
    // The same units that resizeEvent converts to and from pixels with Twips.
    VensterGrootte(15000, 8000);
}

// --- Building the form ------------------------------------------------------------------------

void frmBaanSchemas::Opbouwen()
{
    // The calendar starts hidden. It is shown over the grid only when a date cell is opened by
    // double-click or Enter.
    Grid1 = Plaats(new Grid(this), "Grid1", 120, 120, 14580, 6500);
    MonthView1 = Plaats(new QCalendarWidget(this), "MonthView1", 2040, 1200, 2460, 2310);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    MonthView1->hide();
    // The filter sits on the calendar's day table, where the keys and focus changes arrive, and
    // sends them to eventFilter. If no table view is found, that key handling is absent.
    if (auto* dagen = MonthView1->findChild<QTableView*>())
        dagen->installEventFilter(this);

    KnoppenPlaatsen();
    StatusPlaatsen();

    // Brings the focus back to a time cell that failed its check after the grid had already moved
    // on. Its handler stops it, so it fires once per start, 200 ms after the failed leave.
    tmrTerugNaarVorigeCell = new QTimer(this);
    tmrTerugNaarVorigeCell->setObjectName("tmrTerugNaarVorigeCell");
    tmrTerugNaarVorigeCell->setInterval(200);
    connect(tmrTerugNaarVorigeCell, &QTimer::timeout, this, &frmBaanSchemas::tmrTerugNaarVorigeCell_Timer);
}

// Each button starts disabled. SetDataGewijzigd and KnoppenVolgenCel enable them once data is
// loaded and a cell is current.
void frmBaanSchemas::KnoppenPlaatsen()
{
    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, 6650, 13095, 735);
    const auto knop = [this](const QString& naam, const QString& caption, int links, int breedte) {
        auto* k = Plaats(new QPushButton(caption, Frame1), naam, links, 240, breedte, 375);
        k->setEnabled(false);
        // Without auto-default no button becomes the default on focus, so Enter typed in the grid
        // presses none of them.
        k->setAutoDefault(false);
        return k;
    };
    cmdOpslaan = knop("cmdOpslaan", "Opslaan", 120, 975);
    cmdAnnuleren = knop("cmdAnnuleren", "Annuleren", 1080, 975);
    cmdNieuweSpeelronde = knop("cmdNieuweSpeelronde", "Nieuwe speelronde", 2400, 1695);
    cmdInvulLijsten = knop("cmdInvulLijsten", "Invullijsten afdrukken", 4080, 1815);
    cmdUpload = knop("cmdUpload", "Upload naar banen", 5880, 1695);
    cmdUitslagen = knop("cmdUitslagen", "Uitslagen", 9360, 1215);
    cmdAfdrukken = knop("cmdAfdrukken", "Afdrukken", 10560, 1215);
    cmdUploadHTML = knop("cmdUploadHTML", "Upload HTML", 11760, 1215);

    connect(cmdOpslaan, &QPushButton::clicked, this, &frmBaanSchemas::cmdOpslaan_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmBaanSchemas::cmdAnnuleren_Click);
    connect(cmdNieuweSpeelronde, &QPushButton::clicked, this, &frmBaanSchemas::cmdNieuweSpeelronde_Click);
    connect(cmdInvulLijsten, &QPushButton::clicked, this, &frmBaanSchemas::cmdInvulLijsten_Click);
    connect(cmdUpload, &QPushButton::clicked, this, &frmBaanSchemas::cmdUpload_Click);
    connect(cmdUitslagen, &QPushButton::clicked, this, &frmBaanSchemas::cmdUitslagen_Click);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmBaanSchemas::cmdAfdrukken_Click);
    connect(cmdUploadHTML, &QPushButton::clicked, this, &frmBaanSchemas::cmdUploadHTML_Click);
}

// A white box with a red border that StatusTonen centres over the grid during a load, a marking
// pass or a save, showing the action and "Regel x van y". It stays hidden otherwise.
void frmBaanSchemas::StatusPlaatsen()
{
    frameStatus = Plaats(new QFrame(this), "frameStatus", 0, 0, 3015, 1215);
    WitteAchtergrond(frameStatus);
    // A child frame of the same size that draws only the red border, so the white background of
    // frameStatus shows through.
    auto* rand = Plaats(new QFrame(frameStatus), "Shape1", 0, 0, 3015, 1215);
    rand->setStyleSheet("QFrame#Shape1 { border: 2px solid rgb(255, 0, 0); }");

    lblActie = Plaats(new QLabel(frameStatus), "lblActie", 120, 240, 2775, 255);
    lblActie->setAlignment(Qt::AlignCenter);
    Plaats(new QLabel("Regel:", frameStatus), "Label2", 480, 720, 615, 255);
    lblRegel = Plaats(new QLabel(frameStatus), "lblRegel", 1080, 720, 495, 255);
    lblRegel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Plaats(new QLabel("van", frameStatus), "Label2", 1680, 720, 375, 255);
    lblAantalRegels = Plaats(new QLabel(frameStatus), "lblAantalRegels", 2100, 720, 615, 255);
    frameStatus->hide();
}

// The Opties menu doubles as the grid's popup menu (Grid1_MouseDown). The main menu comes from
// Hoofdmenu::Maken with this form's options added.
void frmBaanSchemas::MenuMaken(Hoofdvenster& hoofd)
{
    mnuOpties = new QMenu("Opties", this);
    mnuOpties->setObjectName("mnuOpties");
    mnuSpeelrondeInvoegen = mnuOpties->addMenu("Speelronde &invoegen");
    mnuSpeelrondeInvoegen->setObjectName("mnuSpeelrondeInvoegen");
    // Adds an action with an object name to a menu and connects its triggered signal to a handler
    // of this form.
    const auto item = [this](QMenu* menu, const QString& naam, const QString& caption, void (frmBaanSchemas::*handler)()) {
        QAction* actie = menu->addAction(caption);
        actie->setObjectName(naam);
        connect(actie, &QAction::triggered, this, handler);
        return actie;
    };
    mnuBovenSpeelronde = item(mnuSpeelrondeInvoegen, "mnuBovenSpeelronde", "&Boven huidige speelronde",
                              &frmBaanSchemas::mnuBovenSpeelronde_Click);
    mnuOnderSpeelronde = item(mnuSpeelrondeInvoegen, "mnuOnderSpeelronde", "&Onder huidige speelronde",
                              &frmBaanSchemas::mnuOnderSpeelronde_Click);
    mnuSpeelrondeOnderaan =
        item(mnuSpeelrondeInvoegen, "mnuSpeelrondeOnderaan", "Onder&aan", &frmBaanSchemas::mnuSpeelrondeOnderaan_Click);
    mnuSpeelrondeVerwijderen = item(mnuOpties, "mnuSpeelrondeVerwijderen", "Speelronde &verwijderen",
                                    &frmBaanSchemas::mnuSpeelrondeVerwijderen_Click);
    mnuMarkeren = item(mnuOpties, "mnuMarkeren", "&Teams met uitslagen markeren", &frmBaanSchemas::mnuMarkeren_Click);
    mnuUploadTeam = item(mnuOpties, "mnuUploadTeam", "Team naar &baan", &frmBaanSchemas::mnuUploadTeam_Click);

    Hoofdmenu::Eigen eigen;
    eigen.opties = mnuOpties;
    // hoofd is captured by reference, so the Hoofdvenster passed to the constructor must outlive
    // this menu. The busy pointer covers the whole call into hoofd.
    eigen.handlers.insert("mnuBaanSchema", [this, &hoofd] {
        BezigPointer bezig(this);
        hoofd.mnuBaanschema_Click();
    });
    ZetMenu(Hoofdmenu::Maken(Hoofdmenu::Soort::BaanSchemas, hoofd, eigen));
}

// Routes the grid's events and the calendar's activation to the handlers below.
void frmBaanSchemas::GridVerbinden()
{
    connect(Grid1, &Grid::Click, this, &frmBaanSchemas::Grid1_Click);
    connect(Grid1, &Grid::DblClick, this, &frmBaanSchemas::Grid1_DblClick);
    connect(Grid1, &Grid::KeyDown, this, &frmBaanSchemas::Grid1_KeyDown);
    connect(Grid1, &Grid::KeyUp, this, &frmBaanSchemas::Grid1_KeyUp);
    connect(Grid1, &Grid::LeaveCell, this, &frmBaanSchemas::Grid1_LeaveCell);
    connect(Grid1, &Grid::RowColChange, this, &frmBaanSchemas::Grid1_RowColChange);
    connect(Grid1, &Grid::Validate, this, &frmBaanSchemas::Grid1_Validate);
    connect(Grid1, &Grid::MouseDown, this, &frmBaanSchemas::Grid1_MouseDown);
    connect(Grid1, &Grid::MouseUp, this, &frmBaanSchemas::Grid1_MouseUp);
    // A double-click on a day takes the date over. Enter and Space on the days are caught by
    // eventFilter before the calendar sees them, and it calls the same handler.
    connect(MonthView1, &QCalendarWidget::activated, this, &frmBaanSchemas::MonthView1_DblClick);
}

// --- Opening, closing, resizing ------------------------------------------------------------------

void frmBaanSchemas::showEvent(QShowEvent* event)
{
    // geladen_ makes Form_Load run on the first show only. Later shows, for example after
    // restoring the window, do not reload and so do not throw away unsaved edits.
    KindFormulier::showEvent(event);
    // The load shows its progress on the form, so it runs once the form is on screen.
    if (!geladen_) {
        geladen_ = true;
        Form_Load();
    }
}

// Without any lanes the form warns and closes itself. Otherwise it loads the schedule, sets the
// upload button for the score system, sets the column widths, selects round 1's date, marks the
// results and sets the calendar to today.
void frmBaanSchemas::Form_Load()
{
    if (Mod1::AantalBanen < 1) {
        Dialogen::Huidig().Melding("Het aantal banen van het centrum is niet bekend: de instelling AantalBanen "
                                   "ontbreekt in Setup.mdb. Zonder banen kan het baanschema niet worden getoond.",
                                   Dialogen::Icoon::Waarschuwing, "Baanschema");
        // Closed once the window that is opening it has it in place.
        QTimer::singleShot(0, this, [this] { parentWidget() ? parentWidget()->close() : close(); });
        return;
    }
    // Both busy pointers last until the end of the load, including the marking pass of
    // mnuMarkeren_Click.
    BezigPointer bezigFormulier(this);
    BezigPointer bezigGrid(Grid1);
    repaint();
    // The load and the result marks read the database under one lock.
    std::optional<LeesTransactie> lezen;
    // If the lock cannot be taken, the error is shown and the load still goes on; Laden and
    // AllesMarkeren open LeesTransactie objects of their own inside this one.
    MetFoutmelding([&] { lezen.emplace(DE1::Hoofd()); });
    SchermBijwerken();

    bool qubica = false;
    // A failed read of the score system leaves qubica false, so the button then reads "Naar banen"
    // and the Qubica menu item is hidden.
    MetFoutmelding([&] { qubica = Mod1::ScoreSysteemLezen() == "Qubica"; });
    cmdUpload->setText(qubica ? "Naar Qubica" : "Naar banen");
    // The item is looked up only when the form has a menu; QubicaItem may return none.
    if (QAction* item = Menu() ? Hoofdmenu::QubicaItem(*Menu()) : nullptr)
        item->setVisible(qubica);

    // Applied after the load because SchermBijwerken sets the column count. Every lane column gets
    // the same width and left alignment.
    Grid1->SetColWidth(TijdKolom, 600);
    for (int kolom = EersteBaanKolom; kolom < Grid1->Cols(); ++kolom) {
        Grid1->SetColWidth(kolom, 1800);
        Grid1->SetColAlignment(kolom, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // More than one row means the heading plus at least one round, so the cursor goes to round 1's
    // date cell.
    if (Grid1->Rows() > 1) {
        Grid1->SetRow(1);
        Grid1->SetCol(DatumKolom);
    }
    mnuMarkeren_Click();
    MonthView1->setSelectedDate(QDate::currentDate());
}

// Asks only when there are unsaved edits. No closes the form and drops them; Yes saves them. The
// close is cancelled only when that save fails.
void frmBaanSchemas::Form_QueryUnload(bool& cancel)
{
    if (!dataGewijzigd_)
        return;
    const auto antwoord = Dialogen::Huidig().VraagJaNee("Wilt u de wijzigingen in het baanschema opslaan?",
                                                        Dialogen::Icoon::Geen, "Baanschema gewijzigd.");
    // A save that fails keeps the form open, so the edits are not lost.
    if (antwoord == Dialogen::Antwoord::Ja && !Opslaan())
        cancel = true;
}

// Keeps the grid 300 twips narrower and 1500 twips lower than the window, border included, with
// the button frame 1350 above the bottom. For a height of 8000 the grid becomes 6500 high and
// Frame1's top 6650, the values Opbouwen starts with.
void frmBaanSchemas::resizeEvent(QResizeEvent* event)
{
    KindFormulier::resizeEvent(event);
    const int breedte = Twips::VanPixels(width()) + RandBreedte;
    const int hoogte = Twips::VanPixels(height()) + RandHoogte;
    // A window too small for those margins keeps its current layout rather than getting negative
    // sizes.
    if (breedte - 300 < 0 || hoogte - 1500 < 0)
        return;
    Grid1->resize(Twips::NaarPixels(breedte - 300), Twips::NaarPixels(hoogte - 1500));
    Frame1->move(Frame1->x(), Twips::NaarPixels(hoogte - 1350));
}

// --- Loading ------------------------------------------------------------------------------------

void frmBaanSchemas::SchermBijwerken()
{
    {
        // Drawing stays off for the whole reload. The column count is lanes + 3: round, date and
        // time before lane 1.
        TekenenUit uit(Grid1);
        Grid1->SetCols(Mod1::AantalBanen + 3);
        // A failed load empties the grid, heading included, so no half-filled schedule is shown or
        // saved.
        if (!MetFoutmelding([this] { Laden(); }))
            RijenLeegmaken();
    }
    // Reached after success and after failure alike, so the form ends with no edits and its status
    // box hidden.
    SetDataGewijzigd(false);
    frameStatus->hide();
}

// Rebuilds the grid from the stored rows of the working season and league. Sorting by round and
// then rowid means that, of rounds stored twice, the one stored first is shown and the rest are
// reported.
void frmBaanSchemas::Laden()
{
    LeesTransactie lezen(DE1::Hoofd());
    // A result set of its own: what runs while the load yields cannot take its rows away.
    const auto schema = DE1::PrivaatOpenen(
        "SELECT * FROM BaanSchemas WHERE Seizoen = ? AND LeagueNummer = ? ORDER BY Speelronde, rowid",
        {Mod1::WerkSeizoen, Mod1::WerkLeagueNummer});
    // Cleared before the count check, so an empty schedule leaves an empty grid without heading.
    RijenLeegmaken();
    if (schema->AantalRijen() == 0)
        return;

    StatusTonen("Baanschema bijwerken....", schema->AantalRijen());
    BaanCellen cellen;
    QStringList baanVelden;
    // Field names of the shown lanes, B1 up to the lane count. The other names up to MaxBanen are
    // read only to be carried along unchanged.
    for (int baan = 1; baan <= Mod1::AantalBanen; ++baan)
        baanVelden << "B" + QString::number(baan);
    QStringList verborgenVelden;  // the lanes the grid does not show
    for (int baan = std::max(Mod1::AantalBanen, 0) + 1; baan <= MaxBanen; ++baan)
        verborgenVelden << "B" + QString::number(baan);
    const QStringList koppen = Kopteksten(Mod1::AantalBanen);
    // The heading is added through RijToevoegen as well, so nietGetoond_ gets an entry for row 0
    // and its indexes stay equal to grid rows.
    RijToevoegen();
    for (int kolom = 0; kolom < koppen.size(); ++kolom)
        Grid1->SetTextMatrix(0, kolom, koppen.at(kolom));

    // A row whose round is no round number, or a round already shown, stays out of the grid;
    // so does a lane value that is no team number. The user hears once which.
    QStringList weggelaten;
    // getoond holds the round numbers already placed, rij the last grid row filled and gelezen the
    // records read so far, for the progress count.
    QSet<int> getoond;
    int rij = 0;
    int gelezen = 0;
    for (schema->NaarEerste(); !schema->IsEOF(); schema->NaarVolgende()) {
        RegelTonen(++gelezen);
        const QVariant opgeslagen = schema->Veld("Speelronde");
        // RondeNummer gives nothing when the stored value is no round number; such a record is
        // reported and skipped.
        const std::optional<int> ronde = RondeNummer(opgeslagen);
        if (!ronde || getoond.contains(*ronde)) {
            weggelaten << (ronde ? QString("Speelronde %1 staat er dubbel in.").arg(*ronde)
                                 : QString("Speelronde \"%1\" is geen speelronde.").arg(opgeslagen.toString()));
            continue;
        }
        getoond.insert(*ronde);
        // Every round keeps its place: a round missing before it shows as an empty row.
        while (rij + 1 < *ronde) {
            ++rij;
            // Filler rows get an empty NietGetoond marked as missing. For stored rounds 1, 2 and
            // 5, rows 3 and 4 come in empty and round 5 lands on row 5.
            RijToevoegen(QString::number(rij), -1, {{}, true});
        }
        // The values of the lanes past the lane count, kept beside the row in nietGetoond_ and
        // passed to Baanschema::Opslaan.
        NietGetoond rest;
        for (const QString& veld : verborgenVelden)
            rest.banen << schema->Veld(veld);
        ++rij;
        RijToevoegen(QString::number(rij), -1, rest);
        // DatumTonen splits the stored Datum value into the date text and the time text of the two
        // cells.
        const DatumCellen datum = DatumTonen(schema->Veld("Datum"));
        Grid1->SetTextMatrix(rij, DatumKolom, datum.datum);
        Grid1->SetTextMatrix(rij, TijdKolom, datum.tijd);
        // Lane b is read from field B<b> and written to column b + 2. An empty lane is left blank
        // silently; any other value that is no team number is left blank and reported.
        for (int baan = 1; baan <= Mod1::AantalBanen; ++baan) {
            const QVariant veld = schema->Veld(baanVelden.at(baan - 1));
            if (const std::optional<int> team = BaanTeam(veld))
                Grid1->SetTextMatrix(rij, baan + 2, cellen.Cel(*team));
            else if (!IsLegeBaan(veld))
                weggelaten << QString("Speelronde %1, baan %2: \"%3\" is geen teamnummer.")
                                  .arg(*ronde)
                                  .arg(baan)
                                  .arg(veld.toString());
        }
        // Yields to timers at most every 50 ms (see Wachten), not on every record.
        Wachten();
    }
    // All skipped records are reported together in one message after the load.
    if (!weggelaten.isEmpty())
        Dialogen::Huidig().Melding(OngeldigeGegevensMelding(weggelaten), Dialogen::Icoon::Waarschuwing, "Baanschema");
    // If every record was skipped, the grid is emptied, heading included, just as for an empty
    // schedule.
    if (rij == 0) {
        RijenLeegmaken();
        return;
    }
    // RegelsKleuren colours from the current row down, so the current row goes to 1 before it is
    // called. The last round is current afterwards.
    Grid1->SetFixedRows(1);
    Grid1->SetRow(1);
    RegelsKleuren();
    Grid1->SetRow(Grid1->Rows() - 1);
    for (int kolom = EersteBaanKolom; kolom < Grid1->Cols(); ++kolom)
        Grid1->SetColAlignment(kolom, Qt::AlignLeft | Qt::AlignVCenter);
}

// An index below 0 appends. Any other index inserts into nietGetoond_ at that index, clamped to
// its size, matching the grid row the grid inserts.
void frmBaanSchemas::RijToevoegen(const QString& regel, int index, const NietGetoond& rest)
{
    Grid1->AddItem(regel, index);
    nietGetoond_.insert(index < 0 ? nietGetoond_.size() : std::min<qsizetype>(index, nietGetoond_.size()), rest);
}

// The grid row is always removed; the nietGetoond_ entry only when the index is within the list.
void frmBaanSchemas::RijVerwijderen(int index)
{
    Grid1->RemoveItem(index);
    if (index >= 0 && index < nietGetoond_.size())
        nietGetoond_.removeAt(index);
}

// Zero rows, heading included. nietGetoond_ is cleared with it, keeping the two the same length.
void frmBaanSchemas::RijenLeegmaken()
{
    Grid1->SetRows(0);
    nietGetoond_.clear();
}

// Runs the event loop without user input, at most once every 50 ms. Before StatusTonen has started
// gewacht_ the timer is invalid, so the first call yields at once.
void frmBaanSchemas::Wachten()
{
    // Timers run meanwhile (the result-file poller may mark a round), the user's input waits.
    // Every 50 ms, like the count: a pass of the event loop on every row would also lay the grid
    // out again for every row added.
    if (gewacht_.isValid() && gewacht_.elapsed() < 50)
        return;
    gewacht_.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Centres the box on the grid: for a grid 900 px wide and a box 200 px wide, the box's left edge
// goes to 350. The count starts at 1 of aantal.
void frmBaanSchemas::StatusTonen(const QString& actie, int aantal)
{
    frameStatus->move(Grid1->width() / 2 - frameStatus->width() / 2, Grid1->height() / 2 - frameStatus->height() / 2);
    lblAantalRegels->setText(QString::number(aantal));
    lblActie->setText(actie);
    lblRegel->setText("1");
    // Work that is done within 50 ms shows no count and does not yield: the frame would only
    // flash, and drawing it would cost such a load more than its reading.
    gewacht_.start();
    regelGetoond_.start();
    frameStatus->raise();
    frameStatus->show();
}

// repaint draws the label at once, since the event loop may not run between two rows.
void frmBaanSchemas::RegelTonen(int regel)
{
    // Drawing the count on every row would cost the load more than its reading; one every 50 ms
    // shows that it runs.
    if (regelGetoond_.isValid() && regelGetoond_.elapsed() < 50)
        return;
    regelGetoond_.start();
    lblRegel->setText(QString::number(regel));
    lblRegel->repaint();
}

// Reloads from the database, which drops every unsaved edit. The load leaves the result marks off,
// so the marking pass runs again.
void frmBaanSchemas::cmdAnnuleren_Click()
{
    BezigPointer bezig(this);
    MonthView1->hide();
    SchermBijwerken();
    mnuMarkeren_Click();
    SetDataGewijzigd(false);
}

// --- Colours and selection ----------------------------------------------------------------------

void frmBaanSchemas::RegelsKleuren()
{
    if (Grid1->Rows() == 0)
        return;
    TekenenUit uit(Grid1);
    const int r0 = Grid1->Row();
    // The heading keeps the colour of a fixed row.
    for (int rij = std::max(r0, 1); rij < Grid1->Rows(); ++rij) {
        for (int kolom = 0; kolom < Grid1->Cols(); ++kolom)
            Grid1->SetCellBackColor(rij, kolom, rij % 2 == 1 ? RegelKleurOneven : RegelKleurEven);
    }
    Grid1->SetCol(Grid1->Cols() - 1);
    Grid1->SetRow(r0);
}

// r0 is taken before RegelsKleuren, the same row it starts at, so exactly the recoloured rows get
// their marks back. One Uitslagenmarken serves all of them.
void frmBaanSchemas::GridRegelsInkleuren()
{
    const int r0 = Grid1->Row();
    RegelsKleuren();
    // Recoloured lanes get their result marks back.
    MetFoutmelding([&] {
        TekenenUit uit(Grid1);
        Uitslagenmarken marken;
        for (int rij = std::max(r0, 1); rij < Grid1->Rows(); ++rij)
            RijMarkeren(rij, marken);
    });
}

// Selects the whole current row, from the round column to the last column, and scrolls back to the
// first column.
void frmBaanSchemas::HighlightGridRow()
{
    if (Grid1->Rows() == 0)
        return;
    TekenenUit uit(Grid1);
    Grid1->SetCol(RondeKolom);
    Grid1->SetColSel(Grid1->Cols() - 1);
    Grid1->SetLeftCol(0);
}

// --- Unsaved edits and the buttons ----------------------------------------------------------------

void frmBaanSchemas::SetDataGewijzigd(bool vNewValue)
{
    cmdOpslaan->setEnabled(vNewValue);
    cmdAnnuleren->setEnabled(vNewValue);
    if (!vNewValue)
        cmdNieuweSpeelronde->setEnabled(true);
    cmdUploadHTML->setEnabled(!vNewValue);
    cmdAfdrukken->setEnabled(!vNewValue);
    if (vNewValue) {
        cmdInvulLijsten->setEnabled(false);
        cmdUpload->setEnabled(false);
        cmdUitslagen->setEnabled(false);
    }
    dataGewijzigd_ = vNewValue;
    // Without edits the buttons of the current cell are there at once, not only after a move.
    if (!vNewValue && Grid1->Rows() >= 2)
        KnoppenVolgenCel();
}

void frmBaanSchemas::Grid1_RowColChange()
{
    if (Grid1->Rows() < 2)
        return;
    KnoppenVolgenCel();
}

// Sets the buttons for the current column. The round column prints the sheets of every lane
// (plural text) and has no results. A lane column prints one sheet and offers results only when
// the cell holds text. Date and time columns turn all three off. With edits the round and lane
// cases change nothing, so the buttons stay off.
void frmBaanSchemas::KnoppenVolgenCel()
{
    const int kolom = Grid1->Col();
    if (kolom == RondeKolom) {
        HighlightGridRow();
        if (!dataGewijzigd_) {
            cmdInvulLijsten->setText("Invullijsten afdrukken");
            cmdInvulLijsten->setEnabled(true);
            cmdUpload->setEnabled(true);
            cmdUitslagen->setEnabled(false);
        }
    } else if (kolom == DatumKolom || kolom == TijdKolom) {
        cmdInvulLijsten->setEnabled(false);
        cmdUpload->setEnabled(false);
        cmdUitslagen->setEnabled(false);
    } else if (!dataGewijzigd_) {
        cmdInvulLijsten->setText("Invullijst afdrukken");
        cmdInvulLijsten->setEnabled(true);
        cmdUpload->setEnabled(true);
        cmdUitslagen->setEnabled(!Grid1->Text().isEmpty());
    }
}

// In the heading the sheet and result buttons go off. In the round column it does the same as
// KnoppenVolgenCel's round case, selecting the whole row.
void frmBaanSchemas::Grid1_Click()
{
    MonthView1->hide();
    if (Grid1->Row() < 1) {
        cmdInvulLijsten->setEnabled(false);
        cmdUitslagen->setEnabled(false);
        return;
    }
    if (Grid1->Col() == RondeKolom) {
        HighlightGridRow();
        if (!dataGewijzigd_) {
            cmdInvulLijsten->setText("Invullijsten afdrukken");
            cmdInvulLijsten->setEnabled(true);
            cmdUpload->setEnabled(true);
            cmdUitslagen->setEnabled(false);
        }
    }
}

// Button value 2 pops up the Opties menu at the pointer, its grid position mapped to screen
// coordinates.
void frmBaanSchemas::Grid1_MouseDown(int Button, int, int x, int y)
{
    if (Button == 2)
        mnuOpties->popup(Grid1->mapToGlobal(QPoint(x, y)));
}

// Shrinks any dragged selection to the current cell.
void frmBaanSchemas::Grid1_MouseUp(int, int, int, int)
{
    if (Grid1->Rows() == 0)
        return;
    // A drag never leaves a range selected.
    Grid1->SetRowSel(Grid1->Row());
    Grid1->SetColSel(Grid1->Col());
}

// --- Result marks ---------------------------------------------------------------------------------

void frmBaanSchemas::RijMarkeren(int rij, Uitslagenmarken& marken)
{
    const QColor rijKleur = Grid1->CellBackColor(rij, RondeKolom);
    for (int kolom = EersteBaanKolom; kolom < Grid1->Cols(); ++kolom) {
        const QString cel = Grid1->TextMatrix(rij, kolom);
        if (!TeamVanCel(cel))
            continue;
        if (marken.UitslagenAanwezig(cel, rij)) {
            Grid1->SetCellBackColor(rij, kolom, KleurUitslagen);
            if (marken.TeamTotalenAanwezig(cel, rij))
                Grid1->SetCellBackColor(rij, kolom, KleurTotalen);
        } else {
            Grid1->SetCellBackColor(rij, kolom, rijKleur);
        }
    }
}

// Needs the heading and at least one round. The status box counts rounds, one less than the rows,
// and is hidden again only after drawing has been turned back on.
void frmBaanSchemas::mnuMarkeren_Click()
{
    if (Grid1->Rows() < 2)
        return;
    {
        BezigPointer bezig(Grid1);
        TekenenUit uit(Grid1);
        StatusTonen("Uitslagen markeren....", Grid1->Rows() - 1);
        MetFoutmelding([this] { AllesMarkeren(); });
        Grid1->setFocus();
        if (Grid1->Col() == RondeKolom)
            HighlightGridRow();
    }
    frameStatus->hide();
}

// One read lock and one Uitslagenmarken serve the whole pass over rows 1 to the last, with
// progress and yielding on each row.
void frmBaanSchemas::AllesMarkeren()
{
    LeesTransactie lezen(DE1::Hoofd());
    Uitslagenmarken marken;
    for (int rij = 1; rij < Grid1->Rows(); ++rij) {
        RegelTonen(rij);
        RijMarkeren(rij, marken);
        Wachten();
    }
}

// Re-marks the single row Ronde. Numbers outside the rounds shown are ignored, and a read error is
// shown as a message.
void frmBaanSchemas::UitslagenMarkeren(int Ronde)
{
    TekenenUit uit(Grid1);
    if (Ronde >= 1 && Ronde < Grid1->Rows())
        MetFoutmelding([&] {
            Uitslagenmarken marken;
            RijMarkeren(Ronde, marken);
        });
}

// Needs a team in a lane column and no unprocessed results on the results form. It then opens the
// match for the row's round number, 0 when the round cell holds no digits, and the team. If
// opening throws, the error is shown and nothing else happens.
void frmBaanSchemas::cmdUitslagen_Click()
{
    BezigPointer bezig(this);
    TekenenUit uit(Grid1);
    const std::optional<int> team = Grid1->Col() >= EersteBaanKolom ? TeamVanCel(Grid1->Text()) : std::nullopt;
    if (!team) {
        Dialogen::Huidig().Melding("Geen team op deze baan.", Dialogen::Icoon::Waarschuwing,
                                   "Geen uitslagen beschikbaar.");
        Grid1->setFocus();
        return;
    }
    Hoofdvenster* hoofd = Hoofdvenster::Huidig();
    if (!hoofd)
        return;
    if (hoofd->UitslagenOnverwerkt()) {
        Dialogen::Huidig().Melding("Verwerk eerst de huidige wedstrijd op het formulier uitslagen.",
                                   Dialogen::Icoon::Informatie, "Uitslagen gewijzigd.");
        return;
    }
    const int ronde = Cijfers(Grid1->TextMatrix(Grid1->Row(), RondeKolom)).value_or(0);
    bool geopend = false;
    if (!MetFoutmelding([&] { geopend = hoofd->WedstrijdOpenen(ronde, *team); }))
        return;
    // A match that the stored round does not list: the results form comes up with the match it had.
    if (!geopend)
        hoofd->FormulierTonen("frmUitslagen");
}

// --- Score sheets and the lane-schedule page -------------------------------------------------------

void frmBaanSchemas::cmdInvulLijsten_Click()
{
    // The heading, or a grid without rows, prints nothing.
    const int rij = Grid1->Row();
    if (!IsRonde(rij))
        return;
    // The round column stands for every lane of the round.
    const int baan = Grid1->Col() >= EersteBaanKolom ? Grid1->Col() - 2 : 0;
    // Afdrukken shows its own database and printer failures. Afterwards the cursor returns to the
    // row, on the printed lane's column, or on lane 1 when every lane was printed. For lane 3 that
    // is column 5.
    BezigPointer bezig(this);
    TekenenUit uit(Grid1);
    Invullijsten::Afdrukken(Invullijsten::UitSchema(Grid1->Model(), rij), baan);
    Grid1->SetRow(rij);
    Grid1->SetCol(baan == 0 ? EersteBaanKolom : baan + 2);
}

// The dialog that uploads the schedule as HTML, shown from this form.
void frmBaanSchemas::cmdUploadHTML_Click()
{
    frmUploadBaanschema dlg(this);
    dlg.Tonen();
}

// --- Hand-over to the lanes ------------------------------------------------------------------------

namespace {

// The team on each lane of the row, lane 1 first.
QList<std::optional<int>> BaanTeams(const Grid& grid, int rij)
{
    QList<std::optional<int>> teams;
    for (int kolom = EersteBaanKolom; kolom < grid.Cols(); ++kolom)
        teams.append(TeamVanCel(grid.TextMatrix(rij, kolom)));
    return teams;
}

}  // namespace

// Hands the round text, the teams of every lane and the current column to BaanUpload. The callback
// lets BaanUpload switch the grid's drawing on and off while it works.
void frmBaanSchemas::cmdUpload_Click()
{
    if (Grid1->Rows() == 0)
        return;
    const int rij = Grid1->Row();
    BezigPointer bezig(this);
    TekenenUit uit(Grid1);
    BaanUpload::Uploaden(Grid1->TextMatrix(rij, RondeKolom), BaanTeams(*Grid1, rij), Grid1->Col(),
                         [this](bool aan) { Grid1->SetRedraw(aan); });
}

// Only from a lane column. An empty cell yields no team, and that empty value is passed on as it
// is.
void frmBaanSchemas::mnuUploadTeam_Click()
{
    if (Grid1->Rows() == 0 || Grid1->Col() < EersteBaanKolom)
        return;
    BaanUpload::TeamNaarBaan(TeamVanCel(Grid1->Text()), Grid1->TextMatrix(Grid1->Row(), RondeKolom));
}

// --- Printing the schedule -----------------------------------------------------------------------

// The stored schedule, so only while the grid holds no unsaved edits.
void frmBaanSchemas::cmdAfdrukken_Click()
{
    // The same dialog as the HTML upload, switched to print mode before it is shown.
    frmUploadBaanschema dlg(this);
    dlg.AfdrukModusZetten();
    dlg.Tonen();
}

// --- Cell editing ---------------------------------------------------------------------------------

bool frmBaanSchemas::IsRonde(int rij) const
{
    return rij >= 1 && rij < Grid1->Rows();
}

bool frmBaanSchemas::OpTijdCel() const
{
    return IsRonde(Grid1->Row()) && Grid1->Col() == TijdKolom;
}

// Uses the free Baanschema functions on the current cell's text, with the row taken as the round
// number.
bool frmBaanSchemas::ScoresOpBaan() const
{
    const QString cel = Grid1->Text();
    const int ronde = Grid1->Row();
    return UitslagenAanwezig(cel, ronde) || TeamTotalenAanwezig(cel, ronde);
}

// Opens the calendar for a date cell and the team search for a lane cell; the round and time
// columns do nothing.
void frmBaanSchemas::Grid1_DblClick()
{
    if (Grid1->Rows() == 0)
        return;
    if (Grid1->Col() == DatumKolom)
        KalenderTonen();
    else if (Grid1->Col() >= EersteBaanKolom)
        MetFoutmelding([this] { TeamKiezen(); });
}

// A cell text that is not a dd-MM-yyyy date keeps the calendar's last date, which Form_Load sets
// to today.
void frmBaanSchemas::KalenderTonen()
{
    const QDate datum = QDate::fromString(Grid1->Text(), "dd-MM-yyyy");
    if (datum.isValid())
        MonthView1->setSelectedDate(datum);
    // The grid's own measure of the cell, as the calendar's place on the form.
    MonthView1->move(MonthView1->x(), std::min(Grid1->CellTop(), Grid1->height() - MonthView1->height()));
    MonthView1->raise();
    MonthView1->show();
    // So that a date can be chosen by keyboard as well.
    MonthView1->setFocus(Qt::OtherFocusReason);
}

// The focus goes back to the grid only when the calendar or one of its children had it. A close
// caused by focus moving elsewhere does not pull the focus back.
void frmBaanSchemas::KalenderSluiten()
{
    if (!MonthView1->isVisible())
        return;
    const bool hadFocus = MonthView1->hasFocus() || MonthView1->isAncestorOf(QApplication::focusWidget());
    MonthView1->hide();
    if (hadFocus)
        Grid1->setFocus();
}

// Refuses when the lane already has stored scores. Otherwise the team search opens modally with
// the typed text, and the search runs at once when that text is not empty.
void frmBaanSchemas::TeamKiezen(const QString& zoekTekst)
{
    if (ScoresOpBaan()) {
        Dialogen::Huidig().Melding("Kan team niet wijzigen. Er zijn al scores opgeslagen.",
                                   Dialogen::Icoon::Waarschuwing, "Fout bij wijzigen team.");
        Grid1->setFocus();
        return;
    }
    frmTeamZoeken zoeken("frmBaanSchemas", this);
    zoeken.txtZoekString->setText(zoekTekst);
    if (!zoekTekst.isEmpty())
        zoeken.cmdZoeken_Click();
    Dialogen::Huidig().ToonModaal(zoeken);
    // Also after the schedule refused the chosen team, typing goes on in the grid.
    Grid1->setFocus();
}

// Empties the lane cell unless the lane already has stored scores.
void frmBaanSchemas::TeamVerwijderen()
{
    if (ScoresOpBaan()) {
        Dialogen::Huidig().Melding("Kan team niet verwijderen. Er zijn al scores opgeslagen.",
                                   Dialogen::Icoon::Waarschuwing, "Fout bij verwijderen team.");
        Grid1->setFocus();
        return;
    }
    Grid1->SetText(QString());
}

// Refuses a team that any lane of the same round already holds, the current cell included, so
// choosing the team that is already there also gives the message. BaanCel can fail; that is shown
// and leaves the cell unchanged.
void frmBaanSchemas::TeamInvullen(int TeamNummer)
{
    TekenenUit uit(Grid1);
    const int rij = Grid1->Row();
    for (int kolom = EersteBaanKolom; kolom < Grid1->Cols(); ++kolom) {
        const QString cel = Grid1->TextMatrix(rij, kolom);
        if (TeamVanCel(cel) == TeamNummer) {
            Dialogen::Huidig().Melding("Team " + cel + " bestaat al in deze speelronde.", Dialogen::Icoon::Informatie,
                                       "Fout");
            return;
        }
    }
    MetFoutmelding([&] { Grid1->SetText(BaanCel(TeamNummer)); });
}

namespace {

// The digit of a digit key of the main keys (Shift held or not) or of the keypad.
std::optional<QChar> Cijfer(int KeyCode)
{
    if (KeyCode >= 48 && KeyCode <= 57)
        return QChar('0' + KeyCode - 48);
    if (KeyCode >= 96 && KeyCode <= 105)
        return QChar('0' + KeyCode - 96);
    return std::nullopt;
}

}  // namespace

// The CelWijziging marks an edit if the cell it started on has changed when the handler returns.
// On a lane cell only a digit without Shift does anything, and every other key is ignored.
void frmBaanSchemas::Grid1_KeyDown(int& KeyCode, int Shift)
{
    const CelWijziging wijziging(*this);
    // A number typed on a lane looks its team up: the search opens with the digit typed.
    if (IsRonde(Grid1->Row()) && Grid1->Col() >= EersteBaanKolom) {
        if (const auto cijfer = Cijfer(KeyCode); cijfer && Shift == 0)
            MetFoutmelding([&] { TeamKiezen(QString(*cijfer)); });
        return;
    }
    if (!OpTijdCel())
        return;
    const QString tekst = Grid1->Text();
    // On the time cell, Backspace (8) and Delete (46) clear the whole text, digits are appended,
    // and key 186 adds a colon once. Typing 1, 9, 186, 3, 0 gives "19:30". Other keys leave the
    // text alone.
    if (KeyCode == 8 || KeyCode == 46)
        Grid1->SetText(QString());
    else if (const auto cijfer = Cijfer(KeyCode))
        Grid1->SetText(tekst + *cijfer);
    else if (KeyCode == 186 && !tekst.contains(':'))
        Grid1->SetText(tekst + ':');
}

// Moving around, Esc, a calendar or team search closed without a choice and a refused change
// leave the cell as it was, and are no edit.
void frmBaanSchemas::Grid1_KeyUp(int& KeyCode, int)
{
    // In a round row, Enter (13) opens the calendar or the team search, Esc (27) hides the
    // calendar, and Delete (46) clears the date or removes the team. The CelWijziging decides
    // whether that was an edit.
    const CelWijziging wijziging(*this);
    if (IsRonde(Grid1->Row())) {
        const int kolom = Grid1->Col();
        if (kolom == DatumKolom) {
            if (KeyCode == 13)
                Grid1_DblClick();
            else if (KeyCode == 27)
                MonthView1->hide();
            else if (KeyCode == 46)
                Grid1->SetText(QString());
        } else if (kolom >= EersteBaanKolom) {
            if (KeyCode == 13)
                Grid1_DblClick();
            else if (KeyCode == 46)
                MetFoutmelding([this] { TeamVerwijderen(); });
        }
    }
}

// Records the row, column and text of the current cell when an event starts.
frmBaanSchemas::CelWijziging::CelWijziging(frmBaanSchemas& schema)
    : schema_(schema), rij_(schema.Grid1->Row()), kolom_(schema.Grid1->Col()),
      tekst_(schema.Grid1->TextMatrix(rij_, kolom_))
{
}

// Compares the recorded cell, not the cell current now, so moving to another cell is no edit,
// while changing the recorded one is, even if the cursor has moved on since.
frmBaanSchemas::CelWijziging::~CelWijziging()
{
    if (schema_.Grid1->TextMatrix(rij_, kolom_) != tekst_)
        schema_.SetDataGewijzigd(true);
}

// An empty time is accepted. A time that TijdNormaliseren understands replaces the text in its
// normalised form. Anything else gives the message, returns false and leaves the text as typed.
bool frmBaanSchemas::TijdCelControleren()
{
    const QString tekst = Grid1->Text();
    if (tekst.isEmpty())
        return true;
    if (const auto tijd = TijdNormaliseren(tekst)) {
        Grid1->SetText(*tijd);
        return true;
    }
    Dialogen::Huidig().Melding(TijdFout, Dialogen::Icoon::Waarschuwing, TijdFoutTitel);
    return false;
}

// The heading row is ignored. The cell being left is recorded so the timer can go back to it.
void frmBaanSchemas::Grid1_LeaveCell()
{
    if (Grid1->Row() <= 0)
        return;
    VorigeKolom = Grid1->Col();
    VorigeRij = Grid1->Row();
    // The grid goes on to the new cell; the timer brings the user back to the time.
    if (Grid1->Col() == TijdKolom && !TijdCelControleren())
        tmrTerugNaarVorigeCell->start();
}

// Stopped first, so each start of the timer returns the cursor once.
void frmBaanSchemas::tmrTerugNaarVorigeCell_Timer()
{
    tmrTerugNaarVorigeCell->stop();
    // Recolouring moves the current cell, and every cell it leaves becomes the previous one.
    const int rij = VorigeRij;
    const int kolom = VorigeKolom;
    GridRegelsInkleuren();
    Grid1->SetRow(rij);
    Grid1->SetCol(kolom);
    Grid1->setFocus();
}

// Cancels leaving the time cell while its text is not a valid time.
void frmBaanSchemas::Grid1_Validate(bool& Cancel)
{
    if (OpTijdCel() && !TijdCelControleren())
        Cancel = true;
}

// --- The calendar ---------------------------------------------------------------------------------

void frmBaanSchemas::MonthView1_DblClick()
{
    if (Grid1->Rows() == 0) {
        MonthView1->hide();
        return;
    }
    Grid1->SetText(MonthView1->selectedDate().toString("dd-MM-yyyy"));
    MetFoutmelding([this] {
        const auto league = DE1::OpdrachtUitvoeren("comLeagues",
                                                   "SELECT * FROM Leagues WHERE Seizoen = ? AND LeagueNummer = ?",
                                                   {Mod1::WerkSeizoen, Mod1::WerkLeagueNummer});
        if (league->AantalRijen() == 0)
            return;
        Grid1->SetCol(TijdKolom);
        if (Grid1->Text().isEmpty()) {
            const QDateTime tijd = league->Veld("Tijd").toDateTime();
            // An invalid stored time leaves the cell empty rather than filling in a wrong value.
            Grid1->SetText(tijd.isValid() ? tijd.time().toString("HH:mm") : QString());
        }
    });
    MonthView1->hide();
    GridRegelsInkleuren();
    Grid1->SetCol(TijdKolom);
    Grid1->setFocus();
    SetDataGewijzigd(true);
}

// Esc closes the calendar without taking a date over.
void frmBaanSchemas::MonthView1_KeyUp(int KeyCode)
{
    if (KeyCode == 27)
        KalenderSluiten();
}

// Hides the calendar without writing a date.
void frmBaanSchemas::MonthView1_LostFocus()
{
    MonthView1->hide();
}

bool frmBaanSchemas::eventFilter(QObject* object, QEvent* event)
{
    // The calendar's days: Enter or Space takes the chosen date over, as a double-click does; Esc
    // closes the calendar without a change.
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* toets = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl or Alt pass through to the calendar untouched.
        if (toets->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter || toets->key() == Qt::Key_Space) {
            // A held Enter or Space is swallowed but takes the date over only once, on the first
            // press.
            if (!Toetsenbord::IsHerhaling(*toets))
                MonthView1_DblClick();
            return true;
        }
        if (toets->key() == Qt::Key_Escape) {
            KalenderSluiten();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            MonthView1_KeyUp(27);
        break;
    case QEvent::FocusOut: {
        const auto reden = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows or opening a popup keeps the calendar open; any other loss of focus
        // closes it.
        if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason)
            MonthView1_LostFocus();
        break;
    }
    default: break;
    }
    // Events that were not consumed above go on to the base class.
    return KindFormulier::eventFilter(object, event);
}

// --- Playing rounds -------------------------------------------------------------------------------

int frmBaanSchemas::GekozenRonde() const
{
    // The current row, or 0 when there is none; the heading also gives 0.
    return std::max(Grid1->Row(), 0);
}

// True means the action is refused. A read error is shown and refuses too, since it cannot be
// known that no scores exist. vanafDezeRonde is passed on: by the messages, true covers this round
// and later ones, false only the later ones.
bool frmBaanSchemas::ScoresWeigeren(int ronde, bool vanafDezeRonde, const QString& melding, const QString& titel)
{
    bool opgeslagen = true;
    if (!MetFoutmelding([&] { opgeslagen = ScoresOpgeslagen(ronde, vanafDezeRonde); }))
        return true;
    if (!opgeslagen)
        return false;
    Dialogen::Huidig().Melding(melding, Dialogen::Icoon::Waarschuwing, titel);
    Grid1->setFocus();
    return true;
}

// Turns an empty grid into the heading plus an empty round 1, with the cursor on its date. The
// column count was already set by SchermBijwerken.
void frmBaanSchemas::KopEnEersteRonde()
{
    const QStringList koppen = Kopteksten(Mod1::AantalBanen);
    RijToevoegen();
    for (int kolom = 0; kolom < koppen.size(); ++kolom)
        Grid1->SetTextMatrix(0, kolom, koppen.at(kolom));
    RijToevoegen("1");
    Grid1->SetFixedRows(1);
    Grid1->SetRow(1);
    Grid1->SetCol(DatumKolom);
}

// Writes the row number into each round cell, so rounds stay consecutive after an insert or
// removal. With a row inserted above round 3, the old round 3 becomes 4.
void frmBaanSchemas::Hernummeren()
{
    for (int rij = 1; rij < Grid1->Rows(); ++rij)
        Grid1->SetTextMatrix(rij, RondeKolom, QString::number(rij));
}

// The new round's number is the row count before adding it: heading plus five rounds is 6 rows, so
// the new round is "6".
void frmBaanSchemas::cmdNieuweSpeelronde_Click()
{
    TekenenUit uit(Grid1);
    if (Grid1->Rows() == 0) {
        KopEnEersteRonde();
    } else {
        RijToevoegen(QString::number(Grid1->Rows()));
        Grid1->SetFixedRows(1);
    }
    // The new round is the one to fill in, so it comes into view whole: the grid scrolls as far
    // down as it goes (not at all when every row is in view).
    Grid1->SetTopRow(Grid1->Rows() - 1);
    MonthView1->hide();
    GridRegelsInkleuren();
    Grid1->SetRow(Grid1->Rows() - 1);
    Grid1->SetCol(DatumKolom);
    Grid1->setFocus();
    SetDataGewijzigd(true);
}

// Like a new round, but the selected round stays current; the grid scrolls to the bottom only when
// that round is out of view.
void frmBaanSchemas::mnuSpeelrondeOnderaan_Click()
{
    TekenenUit uit(Grid1);
    if (Grid1->Rows() == 0)
        KopEnEersteRonde();
    else
        RijToevoegen(QString::number(Grid1->Rows()));
    if (!Grid1->RowIsVisible(Grid1->Row()))
        Grid1->SetTopRow(Grid1->Rows() - 1);
    MonthView1->hide();
    GridRegelsInkleuren();
    // The selection stays on the round that was selected, in its date cell.
    Grid1->SetCol(DatumKolom);
    SetDataGewijzigd(true);
}

void frmBaanSchemas::mnuBovenSpeelronde_Click()
{
    const int s = GekozenRonde();
    if (ScoresWeigeren(s, true,
                       "Kan geen speelronde invoegen. Er zijn scores opgeslagen bij deze of latere speelrondes.",
                       "Fout bij speelronde invoegen."))
        return;
    // Nothing goes above the heading.
    if (s < 1)
        return;
    TekenenUit uit(Grid1);
    const int c = Grid1->Col();
    // The empty row is inserted at the selected round's place and gets its number from
    // Hernummeren. With round 3 selected, the new row becomes round 3 and the old one round 4,
    // which stays selected on row s + 1.
    RijToevoegen(QString(), s);
    Grid1->SetRow(s);
    GridRegelsInkleuren();
    Hernummeren();
    Grid1->SetRow(s + 1);
    Grid1->SetCol(c);
    SetDataGewijzigd(true);
}

void frmBaanSchemas::mnuOnderSpeelronde_Click()
{
    const int s = GekozenRonde();
    if (ScoresWeigeren(s, false, "Kan geen speelronde invoegen. Er zijn scores opgeslagen na deze speelronde.",
                       "Fout bij speelronde invoegen."))
        return;
    TekenenUit uit(Grid1);
    if (Grid1->Rows() == 0)
        KopEnEersteRonde();
    else
        RijToevoegen(QString(), s + 1);
    const int rij = Grid1->Row();
    const int kolom = Grid1->Col();
    Hernummeren();
    Grid1->SetRow(rij);
    Grid1->SetCol(kolom);
    GridRegelsInkleuren();
    SetDataGewijzigd(true);
    Grid1->setFocus();
    Grid1->SetCol(DatumKolom);
}

void frmBaanSchemas::mnuSpeelrondeVerwijderen_Click()
{
    const int s = GekozenRonde();
    if (ScoresWeigeren(s, true,
                       "Kan speelronde niet verwijderen. Er zijn scores opgeslagen bij deze of latere speelrondes.",
                       "Fout bij speelronde verwijderen."))
        return;
    // The heading is not a round: with rounds below it, it stays.
    if (s < 1 && Grid1->Rows() > 1)
        return;
    TekenenUit uit(Grid1);
    const int c = Grid1->Col();
    // With only the heading left, or no rows at all, the grid is emptied completely.
    if (Grid1->Rows() > 1)
        RijVerwijderen(s);
    else
        RijenLeegmaken();
    if (Grid1->Rows() > 0) {
        Hernummeren();
        // The cursor stays on the same row number, or on the last round when the last one was
        // removed: deleting round 5 of 5 leaves round 4 current.
        const int rij = std::min(s, Grid1->Rows() - 1);
        Grid1->SetRow(rij);
        GridRegelsInkleuren();
        Grid1->SetRow(rij);
        Grid1->SetCol(c);
    }
    SetDataGewijzigd(true);
}

// --- Saving ---------------------------------------------------------------------------------------

void frmBaanSchemas::cmdOpslaan_Click()
{
    // Failures are shown by Opslaan itself; its result matters only when the form is closing.
    Opslaan();
}

bool frmBaanSchemas::Opslaan()
{
    BezigPointer bezig(this);
    // Counts rounds, one less than the rows, and never below 0 when the grid is empty.
    StatusTonen("Baanschema opslaan....", std::max(Grid1->Rows() - 1, 0));
    bool opgeslagen = false;
    {
        TekenenUit uit(Grid1);
        opgeslagen = MetFoutmelding([this] {
            // Saves the grid, the lane count and the hidden-lane values of every row. Progress is
            // shown per round through the callback.
            Baanschema::Opslaan(Grid1->Model(), Mod1::AantalBanen, nietGetoond_,
                                [this](int ronde) { RegelTonen(ronde); });
        });
    }
    frameStatus->hide();
    // A failed save keeps the edits on screen and marked as unsaved.
    if (opgeslagen) {
        // A missing round that was filled in is a stored round now.
        for (int rij = 1; rij < nietGetoond_.size(); ++rij)
            nietGetoond_[rij].ontbrak = nietGetoond_[rij].ontbrak && IsLegeRonde(Grid1->Model(), rij);
        SetDataGewijzigd(false);
    }
    return opgeslagen;
}
