#include "results/UitslagenTypenOmgeving.h"

#include "results/Tegenstanders.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <functional>
#include <optional>

namespace {

const Toets B{Qt::Key_B};
const Toets Punt{Qt::Key_Period};              // 190
const Toets Komma{Qt::Key_Comma};              // 188
const Toets NumDecimaal{Qt::Key_Period, Qt::KeypadModifier};  // 110
const Toets Terug{Qt::Key_Backspace};
const Toets Wis{Qt::Key_Delete};

Toets Cijfer(int c)
{
    return {Qt::Key(Qt::Key_0 + c)};
}

Toets NumCijfer(int c)
{
    return {Qt::Key(Qt::Key_0 + c), Qt::KeypadModifier};
}

// A case on the left grid: the cell (and the Hcp of its row) hold `voor`, then the keys come,
// then the cursor moves down and away from the cell.
struct Geval {
    const char* naam;
    int rij;
    int kolom;
    QString voor;
    std::vector<Toets> toetsen;
    QString tekst;                         // after the keys
    QString verlaten;                      // after the cursor left
    std::optional<QString> plusHcp;        // the +Hcp cell right of a Scratch cell, after the keys
    bool opnieuwBerekenen;
    QString hcp = "12";
};

}  // namespace

class UitslagenToetsenTest : public UitslagenTypenOmgeving {};

TEST_F(UitslagenToetsenTest, ToetsenPerSoortCel)
{
    const std::vector<Geval> gevallen{
        {"Pnt: full stop gives 0, then 5", 4, 14, "", {Punt, Cijfer(5)}, "0,5", "0,5", {}, false},
        {"Pnt: keypad decimal", 4, 14, "1", {NumDecimaal, NumCijfer(5)}, "1,5", "1,5", {}, false},
        {"Pnt: trailing comma dropped on leaving", 4, 14, "2", {Komma}, "2,", "2", {}, false},
        {"Pnt: leading zeros dropped on leaving", 4, 14, "", {Cijfer(0), Cijfer(0), Cijfer(7)}, "007", "7", {}, false},
        {"Pnt: one separator only", 4, 14, "2,5", {Komma, Punt}, "2,5", "2,5", {}, false},
        {"Pnt: separator up to five characters", 4, 14, "1234", {Komma}, "1234,", "1234", {}, false},
        {"Pnt: no separator on five", 4, 14, "12345", {Punt}, "12345", "12345", {}, false},
        {"Pnt: a sixth from the keypad too", 4, 14, "12345", {NumCijfer(6), NumCijfer(7)}, "123456", "123456", {}, false},
        {"Pnt: a sixth from the main row", 4, 14, "12345", {Cijfer(6), Cijfer(7)}, "123456", "123456", {}, false},
        {"Pnt: Delete", 4, 14, "2", {Wis}, "", "", {}, false},
        {"team points: sixth from the keypad", 6, 10, "12345", {NumCijfer(6)}, "123456", "123456", {}, false},
        {"team series points", 6, 17, "", {Komma, Cijfer(5)}, "0,5", "0,5", {}, false},
        {"Scratch: B toggles, +Hcp follows", 4, 11, "187", {B}, "B187", "B187", "199", true},
        {"Scratch: B and back", 4, 11, "187", {B, B}, "187", "187", "199", true},
        {"Scratch: blind score of four characters", 4, 11, "", {B, Cijfer(1), NumCijfer(5), Cijfer(0), Cijfer(9)},
         "B150", "B150", "162", true},
        {"Scratch: B alone empties +Hcp", 4, 11, "", {B}, "B", "B", "", true},
        {"Scratch: B0 has no lower bound", 4, 11, "B", {Cijfer(0)}, "B0", "B0", "12", true},
        {"Scratch: three digits at most", 4, 11, "999", {Cijfer(1), NumCijfer(1)}, "999", "999", "1011", true},
        {"Scratch: no handicap", 4, 11, "", {Cijfer(1), Cijfer(5), Cijfer(0)}, "150", "150", "150", true, ""},
        {"Scratch: Backspace empties score and +Hcp", 4, 11, "187", {Terug}, "", "", "", true},
        {"Scratch: Shift with a main-row digit", 4, 11, "1", {{Qt::Key_5, Qt::ShiftModifier}, {Qt::Key_Percent, Qt::ShiftModifier}},
         "155", "155", "167", true},
        {"Scratch total follows the Scratch rule", 4, 15, "", {Cijfer(3)}, "3", "3", "15", true},
        {"Hcp: three digits", 4, 2, "", {Cijfer(1), NumCijfer(2), Cijfer(3), Cijfer(4)}, "123", "123", {}, true, ""},
        {"Hcp: Backspace drops one", 4, 2, "12", {Terug}, "1", "1", {}, true},
        {"Hcp: Delete empties", 4, 2, "12", {Wis}, "", "", {}, true},
        {"Hcp: leading zero gone on leaving", 4, 2, "", {Cijfer(0), Cijfer(8)}, "08", "8", {}, true, ""},
        {"Tegen: six characters", 4, 13, "", {Cijfer(1), Cijfer(2), Cijfer(3), Cijfer(4), Cijfer(5), Cijfer(6), Cijfer(7)},
         "123456", "123456", {}, true},
        {"Tegen: Backspace empties", 4, 13, "201", {Terug}, "", "", {}, true},
        {"Speler: digits type nothing", 4, 0, "00103 Kees Klaassen", {Cijfer(1), B, Terug}, "00103 Kees Klaassen",
         "00103 Kees Klaassen", {}, false},
        {"Pnt total takes no key", 4, 17, "3", {Cijfer(1), Wis}, "3", "3", {}, false},
        {"label of a totals row takes no key", 5, 0, UitslagenGrid::IndividuelePuntenLabel, {Cijfer(1), Wis},
         UitslagenGrid::IndividuelePuntenLabel, UitslagenGrid::IndividuelePuntenLabel, {}, false},
    };

    Grid* grid = scherm->Grid1;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        grid->SetTextMatrix(g.rij, g.kolom, g.voor);
        if (g.rij == 4)
            grid->SetTextMatrix(4, 2, g.kolom == 2 ? g.voor : g.hcp);
        grid->SetTextMatrix(g.rij, g.kolom + 1, g.plusHcp ? "oud" : grid->TextMatrix(g.rij, g.kolom + 1));
        scherm->OpnieuwBerekenen = false;
        Naar(grid, g.rij, g.kolom);

        Typen(grid, g.toetsen);
        EXPECT_EQ(grid->TextMatrix(g.rij, g.kolom), g.tekst);
        if (g.plusHcp) {
            EXPECT_EQ(grid->TextMatrix(g.rij, g.kolom + 1), *g.plusHcp);
        }
        EXPECT_EQ(scherm->OpnieuwBerekenen, g.opnieuwBerekenen);
        EXPECT_TRUE(scherm->DataGewijzigd());
        EXPECT_EQ(grid->Row(), g.rij);
        EXPECT_EQ(grid->Col(), g.kolom);

        Typen(grid, {{Qt::Key_Down}});
        EXPECT_EQ(grid->Row(), g.rij + 1);
        EXPECT_EQ(grid->TextMatrix(g.rij, g.kolom), g.verlaten);
    }
}

TEST_F(UitslagenToetsenTest, PuntenVolgenMetElkeToets)
{
    Grid* grid = scherm->Grid1;
    // 2 of game 1 and 1 of the B0 of game 2, which counts with the handicap stored with it.
    ASSERT_EQ(grid->TextMatrix(2, 17), "3");
    Naar(grid, 2, 14);
    Typen(grid, {Cijfer(1), Komma, Cijfer(5)});
    EXPECT_EQ(grid->TextMatrix(2, 17), "4,5");
    EXPECT_EQ(grid->TextMatrix(5, 17), "6");  // with 0 and 1,5 of rows 3 and 4
    Naar(grid, 6, 17);
    Typen(grid, {Wis});
    EXPECT_EQ(grid->TextMatrix(7, 17), "2,5");  // game points 2 and 0,5, no series points any more
    EXPECT_EQ(grid->TextMatrix(8, 17), "8,5");
    EXPECT_FALSE(scherm->OpnieuwBerekenen);
}

// A +Hcp cell refuses every key that would change its text, but the cursor moves on from it.
TEST_F(UitslagenToetsenTest, PlusHcpCelWeigertTekstMaarLaatDeCursorGaan)
{
    Grid* grid = scherm->Grid1;
    Naar(grid, 2, 4);
    Typen(grid, {Cijfer(5), NumCijfer(5), Wis, Terug, B, Komma});
    EXPECT_EQ(grid->TextMatrix(2, 4), "207");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_FALSE(scherm->OpnieuwBerekenen);
    EXPECT_FALSE(scherm->DataGewijzigd());

    const struct {
        Qt::Key toets;
        int rij, kolom;
    } zetten[] = {{Qt::Key_Right, 3, 5}, {Qt::Key_Left, 3, 3}, {Qt::Key_Down, 4, 4}, {Qt::Key_Up, 2, 4},
                  {Qt::Key_Home, 3, 0},  {Qt::Key_End, 3, 17}};
    for (const auto& zet : zetten) {
        SCOPED_TRACE(zet.toets);
        Naar(grid, 3, 4);
        const QString voor = grid->TextMatrix(3, 4);
        Typen(grid, {{zet.toets}});
        EXPECT_EQ(grid->Row(), zet.rij);
        EXPECT_EQ(grid->Col(), zet.kolom);
        EXPECT_EQ(grid->TextMatrix(3, 4), voor);
    }
}

// A key that leaves every text as it was is no edit, whatever cell it reaches: the lists stay
// open and nothing asks for a calculation. The first key that does change a text is an edit.
TEST_F(UitslagenToetsenTest, ToetsDieNietsVerandertIsGeenWijziging)
{
    const struct {
        const char* naam;
        int rij, kolom;
        std::optional<QString> voor;  // nothing: the cell as loaded
        std::vector<Toets> toetsen;
        bool rechts = false;
    } gevallen[] = {
        {"full score, main-row digits", 2, 3, {}, {Cijfer(1), Cijfer(9), {Qt::Key_5, Qt::ShiftModifier}}},
        {"full score, keypad digits", 2, 3, {}, {NumCijfer(1), NumCijfer(9)}},
        {"score: Esc and a letter", 2, 3, {}, {{Qt::Key_Escape}, {Qt::Key_A}, {Qt::Key_Space}}},
        {"empty score: Backspace, Delete", 4, 3, {}, {Terug, Wis}},
        {"full Hcp", 2, 2, "123", {Cijfer(4), NumCijfer(4)}},
        {"empty Hcp: Backspace, Delete", 2, 2, "", {Terug, Wis}},
        {"+Hcp refuses every key", 2, 4, {}, {Cijfer(5), Wis, Terug, B, Komma}},
        {"Tegen of six characters", 2, 5, "123456", {Cijfer(7), NumCijfer(7)}},
        {"empty Tegen: Backspace, Delete", 4, 5, {}, {Terug, Wis}},
        {"right Tegen refuses digits", 2, 5, {}, {Cijfer(2), Terug}, true},
        {"empty Pnt: Backspace, Delete", 2, 14, {}, {Terug, Wis}},
        {"Speler: digits", 2, 0, {}, {Cijfer(1), B}},
        {"Pnt total", 2, 17, {}, {Cijfer(1), Wis}},
        {"label of a totals row", 5, 0, {}, {Cijfer(1), Wis}},
    };
    const auto teksten = [this] {
        QStringList alle;
        for (const Grid* grid : {scherm->Grid1, scherm->Grid2})
            for (int rij = 0; rij < grid->Rows(); ++rij)
                for (int kolom = 0; kolom < grid->Cols(); ++kolom)
                    alle << grid->TextMatrix(rij, kolom);
        return alle.join('|').toStdString();
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        scherm->cmdAnnuleren_Click();
        Grid* grid = g.rechts ? scherm->Grid2 : scherm->Grid1;
        if (g.voor)
            grid->SetTextMatrix(g.rij, g.kolom, *g.voor);
        const std::string voor = teksten();
        Naar(grid, g.rij, g.kolom);

        Typen(grid, g.toetsen);
        EXPECT_EQ(teksten(), voor);
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_FALSE(scherm->OpnieuwBerekenen);
        EXPECT_TRUE(scherm->cmbSpeelronde->isEnabled());
        EXPECT_TRUE(scherm->cmbTeams->isEnabled());
    }

    scherm->cmdAnnuleren_Click();
    Naar(scherm->Grid1, 2, 3);
    Typen(scherm->Grid1, {Cijfer(1), Wis});
    EXPECT_EQ(scherm->Grid1->TextMatrix(2, 3), "");
    EXPECT_TRUE(scherm->DataGewijzigd());
    EXPECT_TRUE(scherm->OpnieuwBerekenen);
    EXPECT_FALSE(scherm->cmbTeams->isEnabled());
}

// Keys that only move change no text and set no flag, in every kind of cell, on both sides.
TEST_F(UitslagenToetsenTest, VerplaatsenIsGeenWijziging)
{
    const struct {
        const char* soort;
        int rij, kolom;
    } cellen[] = {{"Speler", 3, 0}, {"Hcp", 3, 2},  {"Scratch", 3, 3}, {"+Hcp", 3, 4}, {"Tegen", 3, 5},
                  {"Pnt", 3, 6},    {"Pnt total", 3, 17}, {"team points", 6, 6}, {"totals row", 7, 3}};
    const std::vector<Toets> toetsen{{Qt::Key_Left},   {Qt::Key_Right},    {Qt::Key_Up},
                                     {Qt::Key_Down},   {Qt::Key_Home},     {Qt::Key_End},
                                     {Qt::Key_PageUp}, {Qt::Key_PageDown}, {Qt::Key_End, Qt::ControlModifier},
                                     {Qt::Key_Return}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (Grid* grid : {scherm->Grid1, scherm->Grid2}) {
        for (const auto& cel : cellen) {
            for (const Toets& t : toetsen) {
                SCOPED_TRACE(testing::Message() << grid->objectName().toStdString() << " " << cel.soort << " key "
                                                << t.toets);
                scherm->cmdAnnuleren_Click();
                ASSERT_FALSE(scherm->DataGewijzigd());
                Naar(grid, cel.rij, cel.kolom);
                const QString voor = grid->TextMatrix(3, 3) + grid->TextMatrix(3, 4) + grid->TextMatrix(3, 5);
                Typen(grid, {t});
                EXPECT_FALSE(scherm->DataGewijzigd());
                EXPECT_FALSE(scherm->OpnieuwBerekenen);
                EXPECT_EQ(grid->TextMatrix(3, 3) + grid->TextMatrix(3, 4) + grid->TextMatrix(3, 5), voor);
                EXPECT_TRUE(scherm->cmbTeams->isEnabled());
            }
        }
    }
    // Tab moves the focus on, also without an edit.
    Naar(scherm->Grid1, 3, 3);
    Typen(scherm->Grid1, {{Qt::Key_Tab}});
    EXPECT_FALSE(scherm->Grid1->hasFocus());
    EXPECT_FALSE(scherm->DataGewijzigd());
}

// Enter goes down to the next player, as in a spreadsheet, so a column of scores is typed
// without the cursor keys; on the last player it stays.
TEST_F(UitslagenToetsenTest, EnterGaatNaarDeVolgendeSpeler)
{
    Grid* grid = scherm->Grid1;
    Naar(grid, 2, 7);
    Typen(grid, {Wis, Cijfer(1), Cijfer(4), Cijfer(5), {Qt::Key_Return}});
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 7);
    Typen(grid, {Wis, Cijfer(1), NumCijfer(8), NumCijfer(9), {Qt::Key_Enter, Qt::KeypadModifier}});
    EXPECT_EQ(grid->TextMatrix(2, 7), "145");
    EXPECT_EQ(grid->TextMatrix(3, 7), "189");
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_TRUE(scherm->OpnieuwBerekenen);

    // Row 4 is the last player: Enter stays, and on a totals row it stays as well.
    Typen(grid, {{Qt::Key_Return}});
    EXPECT_EQ(grid->Row(), 4);
    Naar(grid, 6, 6);
    Typen(grid, {{Qt::Key_Return}});
    EXPECT_EQ(grid->Row(), 6);

    // The right grid has two players.
    Naar(scherm->Grid2, 2, 3);
    Typen(scherm->Grid2, {{Qt::Key_Return}, {Qt::Key_Return}});
    EXPECT_EQ(scherm->Grid2->Row(), 3);
}

TEST_F(UitslagenToetsenTest, GemarkeerdeRijNeemtGeenToetsen)
{
    Grid* grid = scherm->Grid1;
    scherm->Links().Markeren(3, true);
    Naar(grid, 3, 3);
    Typen(grid, {Cijfer(1), B, Wis});
    EXPECT_EQ(grid->TextMatrix(3, 3), "B150");
    EXPECT_FALSE(scherm->DataGewijzigd());
    EXPECT_FALSE(scherm->OpnieuwBerekenen);
    Typen(grid, {{Qt::Key_Right}});  // the cursor still moves
    EXPECT_EQ(grid->Col(), 4);

    // Delete on its name does not mark it again, nor remove it.
    Naar(grid, 3, 0);
    Typen(grid, {Wis});
    EXPECT_EQ(grid->Rows(), 9);
    EXPECT_FALSE(scherm->DataGewijzigd());
}

TEST_F(UitslagenToetsenTest, ZijdeZonderTeamWeigertElkeToets)
{
    TeamToevoegen(30, "Solo", {301});
    Sql("UPDATE BaanSchemas SET B5 = '30' WHERE Speelronde = 7");
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 30));
    const std::string melding =
        "Voeg eerst een rechter team toe aan het baanschema voor deze speelronde. | Fout in invoer rechter team.";

    Grid* grid = scherm->Grid2;
    Naar(grid, 2, 3);
    Typen(grid, {Cijfer(1), B, Wis});
    EXPECT_EQ(Meldingen(), Teksten(3, melding));
    EXPECT_EQ(dialogen.berichten.first().icoon, Dialogen::Icoon::Informatie);
    EXPECT_EQ(grid->TextMatrix(2, 3), "");
    EXPECT_FALSE(scherm->DataGewijzigd());
    // Moving is no edit: the cursor goes, without the message.
    Typen(grid, {{Qt::Key_Right}, {Qt::Key_Shift}});
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(Meldingen().size(), 3u);
    EXPECT_FALSE(scherm->DataGewijzigd());

    // The left side has its team and types as always.
    Naar(scherm->Grid1, 2, 3);
    Typen(scherm->Grid1, {Cijfer(1)});
    EXPECT_EQ(scherm->Grid1->TextMatrix(2, 3), "1");
    EXPECT_EQ(Meldingen().size(), 3u);
}

TEST_F(UitslagenToetsenTest, TegenstandersWordenLinksGetypt)
{
    Grid* links = scherm->Grid1;
    Grid* rechts = scherm->Grid2;

    // A digit in a right Tegen cell only says where opponents go.
    Naar(rechts, 2, 5);
    Typen(rechts, {Cijfer(2), Terug});
    EXPECT_EQ(Meldingen(), Teksten{"Tegenstander moet bij linker team worden ingevuld. | Fout bij invullen tegenstander"});
    EXPECT_EQ(rechts->TextMatrix(2, 5), "");
    EXPECT_FALSE(scherm->OpnieuwBerekenen);
    EXPECT_FALSE(scherm->DataGewijzigd());

    // Row 4 (103) scores 160 in game 2 and has no opponent: naming 202 gives 202 his colour.
    ASSERT_EQ(rechts->CellBackColor(3, 7), UitslagenGrid::Wit);
    Naar(links, 4, 9);
    Typen(links, {Cijfer(2), Cijfer(0), Cijfer(2)});
    EXPECT_EQ(links->CellBackColor(4, 7), TegenstanderKleur(2));
    EXPECT_EQ(rechts->CellBackColor(3, 7), TegenstanderKleur(2));
    EXPECT_EQ(rechts->CellBackColor(3, 8), TegenstanderKleur(2));
    // When row 2 names 202 as well, the lower row's colour stays.
    Naar(links, 2, 9);
    Typen(links, {Wis, Cijfer(2), Cijfer(0), Cijfer(2)});
    EXPECT_EQ(rechts->CellBackColor(3, 7), TegenstanderKleur(2));
    EXPECT_EQ(rechts->CellBackColor(2, 7), UitslagenGrid::Wit);
    // A blind score counts; an emptied score does not, and the next row takes its colour.
    Naar(links, 2, 7);
    Typen(links, {Terug});
    EXPECT_EQ(links->CellBackColor(2, 7), UitslagenGrid::Wit);
    EXPECT_EQ(links->CellBackColor(4, 7), TegenstanderKleur(1));
    EXPECT_EQ(rechts->CellBackColor(3, 7), TegenstanderKleur(1));
}

TEST_F(UitslagenToetsenTest, VasteTegenstanderVoorElkeGame)
{
    Grid* links = scherm->Grid1;
    scherm->Links().Markeren(3, true);
    links->SetTextMatrix(4, 13, "999");
    scherm->chkVasteTegenstander->setChecked(true);
    // Game 1's opponent in every game, marked rows included; an empty one empties them.
    for (int kolom : {5, 9, 13}) {
        EXPECT_EQ(links->TextMatrix(2, kolom), "201");
        EXPECT_EQ(links->TextMatrix(3, kolom), "202");
        EXPECT_EQ(links->TextMatrix(4, kolom), "");
    }
    EXPECT_FALSE(scherm->DataGewijzigd());
    EXPECT_FALSE(scherm->OpnieuwBerekenen);

    Naar(links, 4, 9);
    Typen(links, {Cijfer(1), Cijfer(2)});
    for (int kolom : {5, 9, 13})
        EXPECT_EQ(links->TextMatrix(4, kolom), "12");
    Typen(links, {Terug});
    for (int kolom : {5, 9, 13})
        EXPECT_EQ(links->TextMatrix(4, kolom), "");

    // Unticked, a key stays in its own game and unticking changes nothing.
    scherm->chkVasteTegenstander->setChecked(false);
    Typen(links, {Cijfer(7)});
    EXPECT_EQ(links->TextMatrix(4, 9), "7");
    EXPECT_EQ(links->TextMatrix(4, 5), "");
    EXPECT_EQ(links->TextMatrix(2, 9), "201");
}

// A drop-down list opens on its chosen entry, marked, and Down goes on from there; without a
// chosen entry nothing is marked and Down goes to the first. Alt+Down, Down, Enter on the round
// list gives round 8 only when round 7 was chosen.
TEST_F(UitslagenToetsenTest, UitklaplijstGaatVanDeGekozenRegelVerder)
{
    RondeToevoegen(8, BaanDatum::Coderen(QDate(2012, 10, 14), QTime(19, 30)), {{3, "12"}, {4, "5"}});
    ASSERT_TRUE(scherm->WedstrijdTonen(8, 12));  // the list now holds rounds 7 and 8
    QComboBox* lijst = scherm->cmbSpeelronde;
    ASSERT_EQ(lijst->count(), 2);
    const struct {
        int gekozen;
        std::string daarna;
    } gevallen[] = {{-1, "007"}, {0, "008"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.gekozen);
        lijst->setCurrentIndex(g.gekozen);
        lijst->setFocus();
        QTest::keyClick(lijst, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(lijst->view()->isVisible());
        QList<int> gemarkeerd;
        for (const QModelIndex& index : lijst->view()->selectionModel()->selectedIndexes())
            gemarkeerd << index.row();
        EXPECT_EQ(gemarkeerd, g.gekozen < 0 ? QList<int>{} : QList<int>{g.gekozen});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(lijst->view()->isVisible());
        EXPECT_EQ(lijst->currentText().left(3).toStdString(), g.daarna);
    }
}

// Another match is typed from its first score on: however it is chosen, the current cell of both
// grids is the Scratch cell of game 1 in the first player row, not the cell it had in the match
// before (scores typed after Tab used to land in game 2's Tegen).
TEST_F(UitslagenToetsenTest, AndereWedstrijdBegintBijDeEersteScore)
{
    TeamToevoegen(30, "Club", {103});
    TeamToevoegen(40, "Wit", {202});
    Sql("UPDATE BaanSchemas SET B1 = '30', B2 = '40' WHERE Speelronde = 7");
    RondeToevoegen(8, BaanDatum::Coderen(QDate(2012, 10, 14), QTime(19, 30)), {{3, "12"}, {4, "5"}});
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));  // both lists read again
    ASSERT_EQ(scherm->cmbTeams->count(), 2);
    const auto toets = [](QComboBox* lijst, Qt::Key toets) {
        lijst->setFocus();
        QTest::keyClick(lijst, toets);
    };
    const struct {
        const char* manier;
        std::function<void()> kiezen;
        QString links;  // the left team's caption afterwards
    } manieren[] = {
        {"Up in the match list", [&] { toets(scherm->cmbTeams, Qt::Key_Up); }, "0030 Club"},
        {"Down in the match list", [&] { toets(scherm->cmbTeams, Qt::Key_Down); }, "0012 De Keglers"},
        {"opened from the lane schedule or a per-round list", [&] { scherm->WedstrijdTonen(8, 12); }, "0012 De Keglers"},
        {"Up in the round list", [&] { toets(scherm->cmbSpeelronde, Qt::Key_Up); }, "Team Links"},
    };
    const int tegenGame2 = UitslagenGrid::TegenKolom(2);
    for (const auto& m : manieren) {
        SCOPED_TRACE(m.manier);
        Naar(scherm->Grid2, 3, tegenGame2);
        Naar(scherm->Grid1, 3, tegenGame2);
        m.kiezen();
        ASSERT_EQ(scherm->lblTeamLinks->text(), m.links);
        for (Grid* grid : {scherm->Grid1, scherm->Grid2}) {
            EXPECT_EQ(grid->Row(), UitslagenGrid::EersteSpelerRij) << grid->objectName().toStdString();
            EXPECT_EQ(grid->Col(), UitslagenGrid::ScratchKolom(1)) << grid->objectName().toStdString();
        }
    }

    // As the user does it: a match chosen with the keys, Tab into the left grid, a score typed.
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    Naar(scherm->Grid1, 3, tegenGame2);
    toets(scherm->cmbTeams, Qt::Key_Up);
    QTest::keyClick(scherm->cmbTeams, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scherm->Grid1->hasFocus(); }, 10000));
    for (Qt::Key cijfer : {Qt::Key_1, Qt::Key_4, Qt::Key_2})
        QTest::keyClick(QApplication::focusWidget(), cijfer);
    EXPECT_EQ(scherm->Grid1->TextMatrix(UitslagenGrid::EersteSpelerRij, UitslagenGrid::ScratchKolom(1)), "142");
    EXPECT_EQ(scherm->Grid1->TextMatrix(3, tegenGame2), "");
}
