/*
 * Lets the user pick a working season from the season list and then one of that season's leagues
 * from a grid, and stores the choice in Mod1's working fields. The constructor runs Form_Load,
 * which preselects a season. Choosing a season goes through cmbSeizoen_Click, which sets
 * GekozenSeizoen before LeagueLijstVullen queries with it. OK or a double-click on a league row
 * goes through cmdOpslaan_Click, which writes the working league and season and retitles the main
 * window. Mod1::LeagueKeuzeGeopend is true from construction until destruction.
 */
#include "shell/frmLeagueKeuze.h"

#include "core/Foutmelding.h"
#include "core/Mod1.h"
#include "core/Seizoenen.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "shell/mdiMain.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmLeagueKeuze::frmLeagueKeuze(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmLeagueKeuze");
    setWindowTitle("Werkleague kiezen");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::NaarPixels(5535), Twips::NaarPixels(4695));

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    lblSeizoen = new QLabel("Seizoen:", Frame1);
    lblSeizoen->setObjectName("lblSeizoen");
    cmbSeizoen = new QComboBox(Frame1);
    cmbSeizoen->setObjectName("cmbSeizoen");
    auto* seizoenRegel = new QHBoxLayout(Frame1);
    seizoenRegel->addWidget(lblSeizoen);
    seizoenRegel->addWidget(cmbSeizoen, 1);

    Grid1 = new Grid(this);
    Grid1->setObjectName("Grid1");
    // A click selects the whole row, so one league number and its name are chosen together.
    Grid1->SetSelectieModus(Grid::Selectie::PerRij);
    cmdOpslaan = new QPushButton("OK", this);
    cmdOpslaan->setObjectName("cmdOpslaan");

    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(Frame1);
    indeling->addWidget(Grid1, 1);
    indeling->addWidget(cmdOpslaan, 0, Qt::AlignRight);

    connect(cmbSeizoen, &QComboBox::activated, this, &frmLeagueKeuze::cmbSeizoen_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmLeagueKeuze::cmdOpslaan_Click);
    connect(Grid1, &Grid::DblClick, this, &frmLeagueKeuze::Grid1_DblClick);

    // The flag is set before Form_Load runs and is cleared again in the destructor, so it covers
    // the dialog's whole life.
    Mod1::LeagueKeuzeGeopend = true;
    MetFoutmelding([this] { Form_Load(); });
    // With leagues to choose from, the keys choose among them from the start.
    if (Grid1->Rows() > 1)
        Grid1->setFocus();
}

frmLeagueKeuze::~frmLeagueKeuze()
{
    Mod1::LeagueKeuzeGeopend = false;
}

void frmLeagueKeuze::Form_Load()
{
    cmbSeizoen->addItems(Seizoenen::Lijst());
    // A working season already set comes first; otherwise the incoming season is used.
    int voorkeur = Mod1::WerkSeizoen != 0 ? Mod1::WerkSeizoen : Mod1::InkomendSeizoenLezen();
    // A new centre has no incoming season yet: the newest season with leagues, if any.
    if (voorkeur == 0) {
        auto rs = DE1::OpdrachtUitvoeren("comQuery", "SELECT MAX(Seizoen) AS Seizoen FROM Leagues");
        if (rs->AantalRijen() > 0)
            voorkeur = rs->Veld("Seizoen").toInt();
    }
    int index = -1;
    // Only the first four characters are compared with the year; for example, 2023 matches the
    // first item whose text starts with "2023", and the loop stops there.
    for (int i = 0; i < cmbSeizoen->count() && index < 0; ++i) {
        if (cmbSeizoen->itemText(i).left(4) == QString::number(voorkeur))
            index = i;
    }
    // With no match the index is -1 and no season is selected. LeagueLijstVullen then runs with
    // the initial GekozenSeizoen of 0.
    cmbSeizoen->setCurrentIndex(index);
    if (index >= 0)
        cmbSeizoen_Click();
    else
        LeagueLijstVullen();
}

void frmLeagueKeuze::cmbSeizoen_Click()
{
    GekozenSeizoen = Seizoenen::EersteJaar(cmbSeizoen->currentText());
    MetFoutmelding([this] { LeagueLijstVullen(); });
}

void frmLeagueKeuze::LeagueLijstVullen()
{
    Grid1->SetRedraw(false);
    // Emptying first means a season without leagues leaves zero rows. cmdOpslaan_Click reads zero
    // rows as "this season has no leagues".
    Grid1->SetRows(0);
    auto rs = DE1::OpdrachtUitvoeren("comQuery", "SELECT LeagueNummer, LeagueNaam FROM Leagues WHERE Seizoen = ?",
                                     {GekozenSeizoen});
    if (rs->AantalRijen() > 0) {
        Grid1->SetCols(2);
        // One header row plus one row per league; three leagues give four rows.
        Grid1->SetRows(rs->AantalRijen() + 1);
        Grid1->SetFixedRows(1);
        Grid1->SetFixedCols(0);
        Grid1->SetTextMatrix(0, 0, "League Nr.");
        Grid1->SetTextMatrix(0, 1, "League.");
        int rij = 1;
        // Data rows start at 1, below the header row.
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende(), ++rij) {
            Grid1->SetTextMatrix(rij, 0, rs->Veld("LeagueNummer").toString());
            Grid1->SetTextMatrix(rij, 1, rs->Veld("LeagueNaam").toString());
        }
        Grid1->SetColWidth(0, 1000);
        Grid1->SetColWidth(1, 4000);
        // The first league is selected across both columns, so OK works without a click.
        Grid1->SetRow(1);
        Grid1->SetCol(0);
        Grid1->SetColSel(1);
        GridRegelsInkleuren();
    }
    Grid1->SetRedraw(true);
}

void frmLeagueKeuze::cmdOpslaan_Click()
{
    MetFoutmelding([this] {
        // Rows() is above 0 only when the chosen season has leagues; the else branch takes the
        // season alone.
        if (Grid1->Rows() > 0) {
            // Nothing is chosen while only the header is current; the dialog stays open.
            if (Grid1->Row() < 1)
                return;
            // The number whole: a stored value that is no league number is named, and no league chosen.
            const std::optional<int> gelezen = Veldwaarde::LeagueNummers.Lezen(Grid1->TextMatrix(Grid1->Row(), 0));
            if (!gelezen)
                return;
            const int nummer = *gelezen;
            // All leagues of the season are read again, and the number is searched among them. A
            // league that is no longer in the table is not taken, and the dialog stays open
            // without a message.
            auto rs = DE1::OpdrachtUitvoeren("comLeagues", "SELECT * FROM Leagues WHERE Seizoen = ?", {GekozenSeizoen});
            if (rs->AantalRijen() == 0) {
                Dialogen::Huidig().Melding("League niet gevonden.", Dialogen::Icoon::Waarschuwing);
                return;
            }
            rs->NaarEerste();
            if (!rs->Zoeken("LeagueNummer", nummer))
                return;
            // The working fields change only after the league is found, so every return above
            // leaves them as they were.
            Mod1::WerkLeagueNummer = nummer;
            Mod1::WerkLeagueNaam = Grid1->TextMatrix(Grid1->Row(), 1);
            Mod1::WerkSeizoen = GekozenSeizoen;
        } else {
            const int seizoen = Seizoenen::EersteJaar(cmbSeizoen->currentText());
            if (seizoen == 0) {
                Dialogen::Huidig().Melding("Geen geldig seizoen gekozen.", Dialogen::Icoon::Waarschuwing, "Fout");
                return;
            }
            Mod1::WerkSeizoen = seizoen;
            // A season without leagues becomes the working season with league number 0.
            Mod1::WerkLeagueNummer = 0;
        }
        // The title is updated only when a main window exists.
        if (mdiMain* hoofd = mdiMain::Huidig())
            hoofd->setWindowTitle(
                mdiMain::WerkLeagueCaption(Mod1::WerkLeagueNummer, Mod1::WerkLeagueNaam, Mod1::WerkSeizoen));
        // This is the only place that closes the dialog with OK; every return above keeps it open.
        accept();
    });
}

void frmLeagueKeuze::Grid1_DblClick()
{
    // A double-click on the header row does nothing.
    if (Grid1->Row() == 0)
        return;
    GridRegelsInkleuren();
    // A double-click on a league row takes the same path as OK.
    cmdOpslaan_Click();
}

void frmLeagueKeuze::GridRegelsInkleuren()
{
    Grid1->GridRegelsInkleuren(0, false);
}

void frmLeagueKeuze::HighlightGridRow()
{
    Grid1->HighlightGridRow(false);
}
