/*
 * Edits the leagues of the working season one record at a time, on top of RecordScherm. The
 * constructor builds the widgets, sets their typing rules and shows the working league. The base
 * screen then calls LijstOpenen, VeldenLeegmaken and RecordTonen to fill the form, and Opslaan to
 * write it. Each box limits its input with key filters and validators, and number boxes are
 * rewritten when focus leaves them. Opslaan checks the fields in a fixed order and stops at the
 * first fault. It then writes the row for the season and number, adding one when none exists.
 */
#include "admin/frmLeagues.h"

#include "admin/Invoerregels.h"
#include "admin/frmLeagueZoeken.h"
#include "core/Foutmelding.h"
#include "core/Hoofdmenu.h"
#include "core/Hoofdvenster.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Plaatsen.h"
#include "platform/TabVolgorde.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <cmath>
#include <optional>

namespace {

// These settings make RecordScherm act as the league screen: which box holds the number, the set
// of league numbers, the texts of the save questions, and the flags for saving, searching by key
// and clearing.
RecordScherm::Eigenschappen LeagueEigenschappen()
{
    RecordScherm::Eigenschappen e;
    e.naam = "frmLeagues";
    e.titel = "Leagues";
    e.openVlag = &Mod1::LeaguesGeopend;
    e.nummerBoxNaam = "txtLeagueNummer";
    e.nummers = Veldwaarde::LeagueNummers;
    e.nieuwVraag = "Wilt u de gegevens van de huidige league opslaan?";
    e.sluitVraag = "Wilt u de wijzigingen in deze league opslaan?";
    e.sluitTitel = "Leaguegegevens gewijzigd.";
    e.altijdOpslaan = true;
    e.zoekenBijTeken = false;
    e.wissenLaadt = true;
    return e;
}

// Boxes of whole numbers take four digits: every such value fits the 16-bit fields.
constexpr int GeheleCijfers = 4;

// Box text without surrounding spaces, which is the form the checks and the saved name use.
QString Tekst(const QLineEdit* box)
{
    return box->text().trimmed();
}

// Rounds a numeric text to an int and yields 0 for anything that is not a number. An empty box
// therefore saves as 0, and "12" gives 12.
int Geheel(const QLineEdit* box)
{
    return Getallen::IsGetal(box->text()) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(box->text())) : 0;
}

// The highest stored game above the league's game count, together with a round that holds it.
struct OpgeslagenGame {
    int game = 0;
    int speelronde = 0;
};

// The highest game above aantalGames in the league's stored results of the working season, with
// the first round that holds it: a match holding it could not be opened. Throws DatabaseFout.
std::optional<OpgeslagenGame> GameBoven(int leagueNummer, int aantalGames)
{
    // Sorting by game descending, then round ascending, makes the single row the highest game with
    // its earliest round. For example, stored games 4 and 5 with aantalGames 3 give game 5.
    Verbinding::Lezing lezing(DE1::Hoofd(),
                              "SELECT Game, Speelronde FROM Uitslagen WHERE LeagueNummer = ? AND Seizoen = ? AND "
                              "Game > ? ORDER BY Game DESC, Speelronde LIMIT 1",
                              {leagueNummer, Mod1::WerkSeizoen, aantalGames});
    if (!lezing.Volgende())
        return std::nullopt;
    // A field that yields no integer counts as 0, so a row still produces a result.
    return OpgeslagenGame{Veldwaarde::Geheel(lezing.Waarde(0), "Uitslagen", "Game").value_or(0),
                          Veldwaarde::Geheel(lezing.Waarde(1), "Uitslagen", "Speelronde").value_or(0)};
}

// Points may be fractional, so they are stored as a float rather than rounded like the
// whole-number boxes.
float Punten(const QLineEdit* box)
{
    return static_cast<float>(Getallen::TekstNaarGetal(box->text()));
}

// Auto-exclusive radio buttons cannot all be unchecked. Exclusivity is therefore switched off
// around the uncheck and on again after it, which leaves neither option chosen.
void KeuzeWissen(const std::array<QRadioButton*, 2>& knoppen)
{
    for (QRadioButton* knop : knoppen) {
        knop->setAutoExclusive(false);
        knop->setChecked(false);
        knop->setAutoExclusive(true);
    }
}

}  // namespace

frmLeagues::frmLeagues(Hoofdvenster& hoofd, QWidget* parent) : RecordScherm(LeagueEigenschappen(), parent)
{
    // Order matters: the widgets must exist before the rules, menu and tab order refer to them.
    // The first record is shown last, so loading meets the finished form.
    Opbouwen();
    InvoerregelsZetten();
    ZetMenu(Hoofdmenu::Maken(Hoofdmenu::Soort::Leagues, hoofd));
    VensterGrootte(10800, 9465);
    TabVolgordeNaarPlaats(this);

    // Opens on the working league.
    EersteTonen(Mod1::WerkLeagueNummer);
}

void frmLeagues::Opbouwen()
{
    // Widgets go at fixed positions and sizes, in the units that Plaats takes, one group box at a
    // time.
    auto* kop = Plaats(new QGroupBox(this), "Frame5", 120, 120, 10455, 1335);
    Label(kop, "Leaguenummer:", 120, 360);
    txtLeagueNummer = NummerBoxPlaatsen(kop, 1560, 240, 735, 2400);
    Label(kop, "Leaguenaam:", 120, 840);
    txtLeagueNaam = TekstBox(kop, "txtLeagueNaam", 1560, 720, 4455, false);

    auto* algemeen = Plaats(new QGroupBox("Algemeen", this), "Frame2", 120, 1560, 5415, 2775);
    Label(algemeen, "Begintijd:", 240, 480);
    txtTijd = TekstBox(algemeen, "txtTijd", 1320, 360, 615, false);
    Label(algemeen, "uur.", 2040, 480);
    Label(algemeen, "Aantal Spelers:", 240, 1080);
    txtAantalSpelers = TekstBox(algemeen, "txtAantalSpelers", 2400, 960, 615);
    Label(algemeen, "Aantal games:", 240, 1680);
    txtAantalGames = TekstBox(algemeen, "txtAantalGames", 2400, 1560, 615);
    Label(algemeen, "Speelwijze:", 240, 2280);
    optSpeelwijze = {Plaats(new QRadioButton("Europees", algemeen), "optSpeelwijze_0", 2400, 2160, 1455, 375),
                     Plaats(new QRadioButton("Amerikaans", algemeen), "optSpeelwijze_1", 3840, 2160, 1455, 375)};

    auto* handicap = Plaats(new QGroupBox("Handicap berekening", this), "Frame3", 5640, 1560, 4935, 1575);
    Label(handicap, "Handicap percentage: ", 120, 480);
    txtHcpPercentage = TekstBox(handicap, "txtHcpPercentage", 2280, 360, 615);
    Label(handicap, "% van", 3000, 480);
    txtHcpProcentVan = TekstBox(handicap, "txtHcpProcentVan", 3720, 360, 615);
    Label(handicap, "Maximale Handicap:", 120, 1080);
    txtHcpMax = TekstBox(handicap, "txtHcpMax", 2280, 960, 615);

    auto* blind = Plaats(new QGroupBox("Blind berekening", this), "Frame6", 5640, 3240, 4935, 1575);
    Label(blind, "Blindregel individueel:", 120, 480);
    cmbBlindRegelIndividueel = Plaats(new QComboBox(blind), "cmbBlindRegelIndividueel", 1920, 360, 735, 315);
    Label(blind, "Compensatie:", 3000, 480);
    txtBlindCompensatieIndividueel = TekstBox(blind, "txtBlindCompensatieIndividueel", 4200, 360, 495);
    Label(blind, "Blindregel team:", 120, 1080);
    cmbBlindRegelTeam = Plaats(new QComboBox(blind), "cmbBlindRegelTeam", 1920, 960, 735, 315);
    Label(blind, "Compensatie:", 3000, 1080);
    txtBlindCompensatieTeam = TekstBox(blind, "txtBlindCompensatieTeam", 4200, 960, 495);
    // Both lists start with no item chosen. VeldenLeegmaken and RecordTonen later set a real index
    // from 0 to 2.
    for (QComboBox* lijst : {cmbBlindRegelIndividueel, cmbBlindRegelTeam}) {
        lijst->addItems({"0", "1", "2"});
        lijst->setCurrentIndex(-1);
    }
    txtBlindCompensatieIndividueel->setText("0");
    txtBlindCompensatieTeam->setText("0");

    auto* punten = Plaats(new QGroupBox("Punten berekening", this), "Frame4", 120, 4440, 5415, 3375);
    // Builds one points line: a leading label, a box preset to 0 and a trailing label. The labels
    // sit 120 lower than the box's top, so they line up with its text.
    const auto regel = [punten](const QString& voor, const QString& naam, int boxLinks, int boven, const QString& na,
                                int naLinks) {
        Label(punten, voor, 120, boven + 120);
        QLineEdit* box = TekstBox(punten, naam, boxLinks, boven, 495);
        box->setText("0");
        Label(punten, na, naLinks, boven + 120);
        return box;
    };
    txtPuntenPerGameIndividueel =
        regel("Elke speler krijgt", "txtPuntenPerGameIndividueel", 1800, 360, "punt(en) per gewonnen game.", 2760);
    txtPuntenBijGelijkeGameIndividueel = regel("Bij gelijke stand krijgt elke speler",
                                               "txtPuntenBijGelijkeGameIndividueel", 2760, 840, "punt(en).", 3600);
    txtPuntenPerGameTeam =
        regel("Elk team krijgt", "txtPuntenPerGameTeam", 1800, 1320, "punt(en) per gewonnen game.", 2760);
    txtPuntenBijGelijkeGameTeam =
        regel("Bij gelijke stand krijgt elk team", "txtPuntenBijGelijkeGameTeam", 2760, 1800, "punt(en).", 3720);
    txtPuntenTeamTotaal =
        regel("Het team met de hoogste totaalscore krijgt", "txtPuntenTeamTotaal", 3480, 2280, "punt(en).", 4200);
    txtPuntenBijGelijkTeamTotaal =
        regel("Bij gelijke stand krijgt elk team", "txtPuntenBijGelijkTeamTotaal", 2760, 2760, "punt(en).", 3720);

    auto* standen = Plaats(new QGroupBox("Standenlijst", this), "Frame7", 5640, 5760, 4935, 2055);
    Label(standen, "Minimum aantal games voor standenlijst:", 240, 360);
    txtMinAantalGames = TekstBox(standen, "txtMinAantalGames", 240, 720, 495);
    Label(standen, "game(s) of", 840, 840);
    txtProcentMinAantalGames = TekstBox(standen, "txtProcentMinAantalGames", 1800, 720, 495);
    Label(standen, "% van alle gespeelde games", 2400, 840);
    Label(standen, "Sorteer volgorde:", 240, 1560);
    optSorteerVolgorde = {
        Plaats(new QRadioButton("Scratch", standen), "optSorteerVolgorde_0", 1800, 1440, 975, 375),
        Plaats(new QRadioButton("Incl. Handicap", standen), "optSorteerVolgorde_1", 3120, 1440, 1695, 375)};
    // Incl. Handicap is the sort order on a fresh form. VeldenLeegmaken never clears this choice.
    optSorteerVolgorde[1]->setChecked(true);

    KnoppenbalkPlaatsen(120, 7920, 10455);
}

void frmLeagues::InvoerregelsZetten()
{
    // Makes a key filter in which Invoerregels::Cijfers accepts or drops each key, given the box's
    // text from Toetsen::Overblijvend and the digit limit.
    const auto cijfers = [](QLineEdit* box, int maximum) {
        return [box, maximum](int& k) { k = Invoerregels::Cijfers(k, Toetsen::Overblijvend(box), maximum); };
    };

    // The name and the time get change tracking without a key rule, so any character can be typed
    // in them.
    BewerkingVolgen(txtLeagueNaam);
    BewerkingVolgen(txtTijd);
    for (QLineEdit* box : {txtAantalSpelers, txtAantalGames, txtHcpPercentage, txtHcpProcentVan, txtHcpMax}) {
        BewerkingVolgen(box, cijfers(box, GeheleCijfers));
        // These boxes and the points boxes are also collected for the rewrite that eventFilter
        // applies when focus leaves.
        normaliseren_.append(box);
    }
    for (QLineEdit* box : {txtPuntenPerGameIndividueel, txtPuntenBijGelijkeGameIndividueel, txtPuntenPerGameTeam,
                           txtPuntenBijGelijkeGameTeam, txtPuntenTeamTotaal, txtPuntenBijGelijkTeamTotaal}) {
        BewerkingVolgen(box, [box](int& k) { k = Invoerregels::Punten(k, Toetsen::Overblijvend(box)); });
        normaliseren_.append(box);
    }
    BewerkingVolgen(txtMinAantalGames, cijfers(txtMinAantalGames, GeheleCijfers));
    // These boxes get only a key rule through toetsen_. Their change marking comes from the
    // textChanged connections further down.
    toetsen_->Volgen(txtProcentMinAantalGames, cijfers(txtProcentMinAantalGames, 3));
    for (QLineEdit* box : {txtBlindCompensatieIndividueel, txtBlindCompensatieTeam})
        toetsen_->Volgen(box, [box](int& k) { k = Invoerregels::Compensatie(k, Toetsen::Overblijvend(box)); });

    // Pasted text obeys the same rules as typed digits.
    for (QLineEdit* box : {txtAantalSpelers, txtAantalGames, txtHcpPercentage, txtHcpProcentVan, txtHcpMax,
                           txtMinAantalGames, txtProcentMinAantalGames}) {
        // The percentage box allows three digits, so 100 fits. Every other number box allows four.
        const int maximum = box == txtProcentMinAantalGames ? 3 : GeheleCijfers;
        // With a limit of 4, the pattern accepts anything from "" up to "9999" and rejects "12a"
        // or a fifth digit.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("\\d{0,%1}").arg(maximum)), box));
    }

    // Only the boxes in normaliseren_ get this screen's filter, so eventFilter sees their focus
    // changes.
    for (QLineEdit* box : normaliseren_)
        box->installEventFilter(this);
    for (QLineEdit* box : {txtProcentMinAantalGames, txtBlindCompensatieIndividueel, txtBlindCompensatieTeam})
        connect(box, &QLineEdit::textChanged, this, [this] { SetDataGewijzigd(true); });
    // Choosing another blind rule marks the record as changed, and so does a load that changes the
    // index.
    for (QComboBox* lijst : {cmbBlindRegelIndividueel, cmbBlindRegelTeam})
        connect(lijst, &QComboBox::currentIndexChanged, this, [this] { SetDataGewijzigd(true); });
    // A click marks the record, and so does a choice by the arrow keys, which moves the choice
    // without a click; a load sets the buttons too, but clears the mark after it.
    for (QRadioButton* knop : {optSpeelwijze[0], optSpeelwijze[1], optSorteerVolgorde[0], optSorteerVolgorde[1]}) {
        connect(knop, &QRadioButton::clicked, this, [this] { SetDataGewijzigd(true); });
        // Of the two buttons that toggle, only the one being checked marks the record.
        connect(knop, &QRadioButton::toggled, this, [this](bool gekozen) {
            if (gekozen)
                SetDataGewijzigd(true);
        });
    }
}

bool frmLeagues::eventFilter(QObject* object, QEvent* event)
{
    // A context menu takes the focus only for a moment: the box is not left.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // Boxes outside normaliseren_ are left untouched here.
        if (auto* box = qobject_cast<QLineEdit*>(object); box && normaliseren_.contains(box))
            box->setText(Invoerregels::Normaliseren(box->text()));
    }
    // The event still goes through RecordScherm's own filter and is not consumed by this screen.
    return RecordScherm::eventFilter(object, event);
}

// --- Loading --------------------------------------------------------------------------------

std::shared_ptr<Recordset> frmLeagues::LijstOpenen()
{
    // Only leagues of the working season are listed, in ascending order of number.
    return DE1::OpdrachtUitvoeren("comLeagues", "SELECT * FROM Leagues WHERE Seizoen = ? ORDER BY LeagueNummer ASC",
                                  {Mod1::WerkSeizoen});
}

void frmLeagues::VeldenLeegmaken()
{
    // The number box is not cleared here, only the data fields.
    for (QLineEdit* box : {txtLeagueNaam, txtTijd, txtAantalSpelers, txtAantalGames, txtHcpPercentage, txtHcpProcentVan,
                           txtHcpMax, txtPuntenPerGameIndividueel, txtPuntenBijGelijkeGameIndividueel,
                           txtPuntenPerGameTeam, txtPuntenBijGelijkeGameTeam, txtPuntenTeamTotaal,
                           txtPuntenBijGelijkTeamTotaal, txtMinAantalGames, txtProcentMinAantalGames})
        box->clear();
    // After a clear, neither playing style is chosen, while the sort order keeps its choice.
    KeuzeWissen(optSpeelwijze);
    // The blind lists go back to rule 0 and the compensations to "0", not to empty.
    cmbBlindRegelIndividueel->setCurrentIndex(0);
    cmbBlindRegelTeam->setCurrentIndex(0);
    txtBlindCompensatieIndividueel->setText("0");
    txtBlindCompensatieTeam->setText("0");
}

void frmLeagues::RecordTonen(const Recordset& record)
{
    // Reads an integer field, which is empty when the field yields no integer.
    const auto getal = [&record](const char* veld) { return Veldwaarde::Geheel(record.Veld(veld), "Leagues", veld); };
    // A field without an integer leaves the box as it was rather than writing 0.
    const auto geheel = [&](const char* veld, QLineEdit* box) {
        if (const std::optional<int> waarde = getal(veld))
            box->setText(QString::number(*waarde));
    };
    const auto punten = [&record](const char* veld, QLineEdit* box) {
        if (const std::optional<double> waarde = Veldwaarde::Getal(record.Veld(veld), "Leagues", veld))
            box->setText(Getallen::SingleTekst(float(*waarde)));
    };
    // A blind rule outside 0..2 shows as 0, so the list always gets a valid index. A stored 5, for
    // example, shows rule 0.
    const auto regel = [&](const char* veld) {
        const int index = getal(veld).value_or(0);
        return index >= 0 && index <= 2 ? index : 0;
    };

    if (const QVariant naam = record.Veld("LeagueNaam"); !naam.isNull())
        txtLeagueNaam->setText(naam.toString());
    if (const QVariant tijd = record.Veld("Tijd"); !tijd.isNull())
        txtTijd->setText(tijd.toDateTime().toString("HH:mm"));
    geheel("AantalSpelers", txtAantalSpelers);
    geheel("AantalGames", txtAantalGames);
    // Only an exact 0 means Europees. A missing or any other value picks Amerikaans.
    optSpeelwijze[getal("SpeelWijze") == 0 ? 0 : 1]->setChecked(true);
    geheel("HcpPercentage", txtHcpPercentage);
    geheel("HcpProcentVan", txtHcpProcentVan);
    geheel("HcpMax", txtHcpMax);
    punten("PuntenPerGameIndividueel", txtPuntenPerGameIndividueel);
    punten("PuntenBijGelijkeGameIndividueel", txtPuntenBijGelijkeGameIndividueel);
    punten("PuntenPerGameTeam", txtPuntenPerGameTeam);
    punten("PuntenBijGelijkeGameTeam", txtPuntenBijGelijkeGameTeam);
    punten("PuntenTeamTotaal", txtPuntenTeamTotaal);
    punten("PuntenBijGelijkTeamTotaal", txtPuntenBijGelijkTeamTotaal);
    geheel("MinAantalGames", txtMinAantalGames);
    // A percentage of 0, or none at all, leaves the box empty instead of showing 0.
    if (const std::optional<int> procent = getal("ProcentMinAantalGames"); procent.value_or(0) != 0)
        txtProcentMinAantalGames->setText(QString::number(*procent));
    cmbBlindRegelIndividueel->setCurrentIndex(regel("BlindRegelIndividueel"));
    cmbBlindRegelTeam->setCurrentIndex(regel("BlindRegelTeam"));
    geheel("BlindCompensatieIndividueel", txtBlindCompensatieIndividueel);
    geheel("BlindCompensatieTeam", txtBlindCompensatieTeam);
    // Any non-zero value selects Incl. Handicap, and a missing value selects Scratch.
    optSorteerVolgorde[getal("SLSorteerVolgorde").value_or(0) != 0 ? 1 : 0]->setChecked(true);
}

// The search text is not passed on. The dialog runs its own search and, on a choice, sets
// txtLeagueNummer and calls SchermBijwerken on the league screen.
void frmLeagues::ZoekenTonen(const QString&)
{
    frmLeagueZoeken zoeken(this);
    Dialogen::Huidig().ToonModaal(zoeken);
}

QWidget* frmLeagues::EersteDataBox() const
{
    // The name box is the first box that holds league data, after the number box.
    return txtLeagueNaam;
}

// --- Opslaan --------------------------------------------------------------------------------

void frmLeagues::Weigeren(const QString& melding, QWidget* box)
{
    // Warns, then puts the focus on the offending box so it can be corrected there.
    Dialogen::Huidig().Melding(melding, Dialogen::Icoon::Waarschuwing, "League administratie");
    box->setFocus();
}

void frmLeagues::Opslaan()
{
    // An invalid number re-enables the number box and the search button, so that a valid number
    // can be typed or searched for.
    if (!NummerIsGetal()) {
        txtLeagueNummer->setEnabled(true);
        cmdZoeken->setEnabled(true);
        Weigeren("Ongeldig leaguenummer.", txtLeagueNummer);
        return;
    }
    // This test uses the untrimmed text, while the saved name is trimmed.
    if (txtLeagueNaam->text().isEmpty()) {
        Weigeren("Geen leaguenaam ingevuld.", txtLeagueNaam);
        return;
    }
    // More than 8 players is refused: "9" fails and "8" passes.
    if (!Getallen::IsGetal(Tekst(txtAantalSpelers)) || Getallen::TekstNaarGetal(Tekst(txtAantalSpelers)) > 8) {
        Weigeren("Ongeldig aantal spelers.", txtAantalSpelers);
        return;
    }
    if (!Getallen::IsGetal(Tekst(txtAantalGames))) {
        Weigeren("Ongeldig aantal games.", txtAantalGames);
        return;
    }
    // The game count may not drop below a game already stored for this league. Lowering it to 3
    // while round 2 holds game 4 is refused, and the message names round 2 and game 4. A
    // DatabaseFout from this query leaves Opslaan before anything is written.
    if (const std::optional<OpgeslagenGame> opgeslagen = GameBoven(Nummer(), Geheel(txtAantalGames))) {
        Weigeren(QString("Ongeldig aantal games: in speelronde %1 zijn al uitslagen van game %2 opgeslagen.")
                     .arg(opgeslagen->speelronde)
                     .arg(opgeslagen->game),
                 txtAantalGames);
        return;
    }
    // An empty time is allowed and saves as null. A time text that gives no date or time is
    // refused.
    const std::optional<QDateTime> tijd = Invoerregels::DatumOfTijd(Tekst(txtTijd));
    if (!Tekst(txtTijd).isEmpty() && !tijd) {
        Weigeren("Ongeldige begintijd.", txtTijd);
        return;
    }
    // An empty minimum box is filled with "0" before the check, so it passes and saves as 0. The
    // percentage box below is handled the same way.
    if (txtMinAantalGames->text().isEmpty())
        txtMinAantalGames->setText("0");
    if (!Getallen::IsGetal(Tekst(txtMinAantalGames))) {
        Weigeren("Ongeldig minimum aantal games.", txtMinAantalGames);
        return;
    }
    if (txtProcentMinAantalGames->text().isEmpty())
        txtProcentMinAantalGames->setText("0");
    // A percentage whose size exceeds 100 is refused; 150 fails, for example.
    if (!Getallen::IsGetal(Tekst(txtProcentMinAantalGames))
        || std::abs(Getallen::TekstNaarGetal(Tekst(txtProcentMinAantalGames))) > 100) {
        Weigeren("Ongeldig percentage minimum aantal games.", txtProcentMinAantalGames);
        return;
    }
    // Compensation is range-checked only when it is a number. Any other text is not refused and
    // saves as 0 through Geheel.
    const auto compensatieTeGroot = [](const QLineEdit* box) {
        return Getallen::IsGetal(box->text()) && std::abs(Getallen::TekstNaarGetal(box->text())) > 100;
    };
    if (compensatieTeGroot(txtBlindCompensatieIndividueel)) {
        Weigeren("Ongeldige blindcompensatie individueel.", txtBlindCompensatieIndividueel);
        return;
    }
    if (compensatieTeGroot(txtBlindCompensatieTeam)) {
        Weigeren("Ongeldige blindcompensatie team.", txtBlindCompensatieTeam);
        return;
    }

    // Saving under a number the season already has overwrites that league.
    auto rij = DE1::PrivaatOpenen("SELECT * FROM Leagues WHERE Seizoen = ? AND Leaguenummer = ?",
                                  {Mod1::WerkSeizoen, Nummer()});
    // When the season has no row with this number, a new row is added.
    if (rij->AantalRijen() == 0)
        rij->Toevoegen();
    const QString naam = Tekst(txtLeagueNaam);
    rij->ZetVeld("Seizoen", Mod1::WerkSeizoen);
    rij->ZetVeld("LeagueNummer", Nummer());
    rij->ZetVeld("LeagueNaam", naam);
    // When there is no valid time, null is stored.
    rij->ZetVeld("Tijd", tijd ? QVariant(*tijd) : QVariant());
    rij->ZetVeld("AantalSpelers", Geheel(txtAantalSpelers));
    rij->ZetVeld("AantalGames", Geheel(txtAantalGames));
    rij->ZetVeld("SpeelWijze", optSpeelwijze[0]->isChecked() ? 0 : 1);
    rij->ZetVeld("HcpPercentage", Geheel(txtHcpPercentage));
    rij->ZetVeld("HcpProcentVan", Geheel(txtHcpProcentVan));
    rij->ZetVeld("HcpMax", Geheel(txtHcpMax));
    rij->ZetVeld("PuntenPerGameIndividueel", Punten(txtPuntenPerGameIndividueel));
    rij->ZetVeld("PuntenBijGelijkeGameIndividueel", Punten(txtPuntenBijGelijkeGameIndividueel));
    rij->ZetVeld("PuntenPerGameTeam", Punten(txtPuntenPerGameTeam));
    rij->ZetVeld("PuntenBijGelijkeGameTeam", Punten(txtPuntenBijGelijkeGameTeam));
    rij->ZetVeld("PuntenTeamTotaal", Punten(txtPuntenTeamTotaal));
    rij->ZetVeld("PuntenBijGelijkTeamTotaal", Punten(txtPuntenBijGelijkTeamTotaal));
    rij->ZetVeld("MinAantalGames", Geheel(txtMinAantalGames));
    rij->ZetVeld("ProcentMinAantalGames", Geheel(txtProcentMinAantalGames));
    // A list with no item chosen (index -1) stores rule 0.
    rij->ZetVeld("BlindRegelIndividueel", std::max(cmbBlindRegelIndividueel->currentIndex(), 0));
    rij->ZetVeld("BlindRegelTeam", std::max(cmbBlindRegelTeam->currentIndex(), 0));
    rij->ZetVeld("BlindCompensatieIndividueel", Geheel(txtBlindCompensatieIndividueel));
    rij->ZetVeld("BlindCompensatieTeam", Geheel(txtBlindCompensatieTeam));
    rij->ZetVeld("SLSorteerVolgorde", optSorteerVolgorde[0]->isChecked() ? 0 : 1);
    // Every field is set before this single write of the row.
    rij->Bijwerken();

    // The number is read before the screen is refreshed, so the caption uses the number that was
    // just saved.
    const int nummer = Nummer();
    SchermBijwerken();
    // Only a save of the working league updates the main window's caption.
    if (nummer == Mod1::WerkLeagueNummer)
        CaptionBijwerken(nummer, naam);
    // The mark is cleared last, after the refresh, so the saved record is not left marked as
    // changed.
    SetDataGewijzigd(false);
    NummerBoxKiezen();
}

// Shows the saved number and name in the main window's caption, but only when a main window
// exists.
void frmLeagues::CaptionBijwerken(int leagueNummer, const QString& leagueNaam)
{
    // The working league's name itself stays as it was chosen.
    if (Hoofdvenster* hoofd = Hoofdvenster::Huidig())
        hoofd->CaptionTonen(leagueNummer, leagueNaam, Mod1::WerkSeizoen);
}
