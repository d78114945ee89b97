/*
 * Tests GridModel, the table of cell texts and marks, and Grid, the view over it that raises
 * LeaveCell, RowColChange, Click, MouseDown, KeyDown and related signals. The model tests check
 * that row and column edits carry each cell's marks along and that out-of-range cells are ignored.
 * The fixture tests drive the grid with keys and clicks, then compare logged signal order, current
 * cell, spans, colours and view data. A KeyDown handler can cancel a key by zeroing its code, and
 * Validate can refuse losing focus. SetRedraw calls nest, and changes made while drawing is off
 * reach the view when it resumes.
 */
#include "platform/Grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads every column of one row, so the list's length also shows how many columns the model has.
QStringList RijTeksten(const GridModel& model, int rij)
{
    QStringList teksten;
    for (int kolom = 0; kolom < model.Cols(); ++kolom)
        teksten << model.TextMatrix(rij, kolom);
    return teksten;
}

}  // namespace

TEST(GridModel, RijenToevoegenInvoegenEnVerwijderenNemenDeMerktekensMee)
{
    GridModel model;
    model.SetCols(3);
    // Tabs separate fields. A fourth field on a three-column model is dropped, and a row with
    // fewer fields is padded with empty cells.
    model.AddItem("a\tb\tc\tte veel");
    model.AddItem("x");
    model.SetCellFontBold(1, 0, true);
    model.SetMergeRow(1, true);
    // Inserting at 1 pushes x down to row 2, and its bold mark and merge flag move with it instead
    // of staying at index 1.
    model.AddItem("in\tge\tvoegd", 1);

    ASSERT_EQ(model.Rows(), 3);
    EXPECT_EQ(RijTeksten(model, 0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(RijTeksten(model, 1), QStringList({"in", "ge", "voegd"}));
    EXPECT_EQ(RijTeksten(model, 2), QStringList({"x", "", ""}));
    EXPECT_TRUE(model.CellFontBold(2, 0));
    EXPECT_TRUE(model.MergeRow(2));
    EXPECT_FALSE(model.CellFontBold(1, 0));

    // Removing row 0 shifts x up to row 1 together with its bold mark.
    model.RemoveItem(0);
    EXPECT_EQ(RijTeksten(model, 1), QStringList({"x", "", ""}));
    EXPECT_TRUE(model.CellFontBold(1, 0));

    model.SetRows(0);
    EXPECT_EQ(model.Rows(), 0);
    EXPECT_EQ(model.Cols(), 3);
    // Fixed rows are limited to the row count. With no rows the request reads 0, yet it is kept
    // and applies once three rows exist.
    model.SetFixedRows(2);
    EXPECT_EQ(model.FixedRows(), 0);
    model.SetRows(3);
    EXPECT_EQ(model.FixedRows(), 2);
    // Rows added back after SetRows(0) are fresh, with no text and no merge flag from before.
    EXPECT_EQ(RijTeksten(model, 1), QStringList({"", "", ""}));
    EXPECT_FALSE(model.MergeRow(1));
}

TEST(GridModel, KolommenVerkleinenEnCellenBuitenHetGrid)
{
    GridModel model(2, 4);
    model.SetTextMatrix(1, 3, "weg");
    model.SetTextMatrix(1, 1, "blijft");
    // Shrinking to two columns discards column 3, so growing back gives an empty cell there, while
    // column 1 keeps its text.
    model.SetCols(2);
    model.SetCols(4);
    EXPECT_EQ(RijTeksten(model, 1), QStringList({"", "blijft", "", ""}));

    // Writes outside the grid, at row 2, row -1 or column 4, are ignored, and reads there give
    // empty or default values. AddItem past the last row adds nothing.
    model.SetTextMatrix(2, 0, "x");
    model.SetCellFontStrikeThrough(-1, 0, true);
    model.SetCellBackColor(0, 4, Qt::red);
    EXPECT_EQ(model.TextMatrix(2, 0), "");
    EXPECT_FALSE(model.CellFontStrikeThrough(-1, 0));
    EXPECT_FALSE(model.CellBackColor(0, 4).isValid());
    model.AddItem("te ver", 5);
    EXPECT_EQ(model.Rows(), 2);
}

TEST(GridModel, ClearLaatDeVormEnDeSamenvoegingStaan)
{
    GridModel model(3, 2);
    model.SetFixedRows(1);
    model.SetMergeRow(0, true);
    model.SetColAlignment(1, Qt::AlignRight);
    model.SetTextMatrix(2, 1, "187");
    model.SetCellBackColor(2, 1, Qt::yellow);
    model.SetCellFontBold(2, 1, true);
    model.SetCellFontStrikeThrough(2, 1, true);
    model.SetCellAlignment(2, 1, Qt::AlignCenter);

    // Clear empties each cell's text, colour, font marks and alignment but keeps the shape, fixed
    // rows, merge rows and column alignments.
    model.Clear();
    const GridCel& cel = model.Cel(2, 1);
    EXPECT_EQ(cel.tekst, "");
    EXPECT_FALSE(cel.achtergrond.isValid());
    EXPECT_FALSE(cel.vet || cel.doorgestreept);
    EXPECT_FALSE(cel.uitlijning);
    EXPECT_EQ(model.Rows(), 3);
    EXPECT_EQ(model.FixedRows(), 1);
    EXPECT_TRUE(model.MergeRow(0));
    EXPECT_EQ(model.ColAlignment(1), Qt::AlignRight);
}

// A 6 x 5 grid with one fixed row and column; cell (r, c) holds "r,c".
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetCols(5);
        grid.SetRows(6);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        for (int rij = 0; rij < 6; ++rij)
            for (int kolom = 0; kolom < 5; ++kolom)
                grid.SetTextMatrix(rij, kolom, QString("%1,%2").arg(rij).arg(kolom));
    }

    // Indexes the view's model, the one Qt itself reads, not GridModel.
    QModelIndex Index(int rij, int kolom) const { return grid.model()->index(rij, kolom); }
    // The centre of the cell in viewport coordinates, where mouse events must be sent.
    QPoint Midden(int rij, int kolom) const { return grid.visualRect(Index(rij, kolom)).center(); }
    void NaarCel(int rij, int kolom)
    {
        grid.SetRow(rij);
        grid.SetCol(kolom);
    }
    // Logs each signal with the current cell at the moment it fires, so one list shows both the
    // order of signals and the cell before or after each move.
    void VolgGebeurtenissen()
    {
        QObject::connect(&grid, &Grid::LeaveCell, [this] { Log("LeaveCell"); });
        QObject::connect(&grid, &Grid::RowColChange, [this] { Log("RowColChange"); });
        QObject::connect(&grid, &Grid::Click, [this] { Log("Click"); });
        QObject::connect(&grid, &Grid::DblClick, [this] { Log("DblClick"); });
        QObject::connect(&grid, &Grid::MouseDown, [this](int knop, int, int, int) { Log(QString("MouseDown %1").arg(knop)); });
        QObject::connect(&grid, &Grid::MouseUp, [this](int knop, int, int, int) { Log(QString("MouseUp %1").arg(knop)); });
    }
    void Log(const QString& gebeurtenis)
    {
        gebeurtenissen << QString("%1 %2,%3").arg(gebeurtenis).arg(grid.Row()).arg(grid.Col());
    }

    Grid grid;
    QStringList gebeurtenissen;
};

TEST_F(GridTest, ToetscodesVoorDeKeyDownHandler)
{
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers toetsen;
        int code;
        int shift;
    };
    // These are the codes the KeyDown handler sees. Shifted keys give their unshifted key's code,
    // so Shift with % gives 53 and Shift with ) gives 48. Keypad digits give 96 to 105, and the
    // keypad decimal gives 110 whether it types a point or a comma. The shift argument is 1 for
    // Shift and 2 for Control.
    const Geval gevallen[] = {
        {Qt::Key_Backspace, Qt::NoModifier, 8, 0},    {Qt::Key_Return, Qt::NoModifier, 13, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},   {Qt::Key_Escape, Qt::NoModifier, 27, 0},
        {Qt::Key_Delete, Qt::NoModifier, 46, 0},      {Qt::Key_0, Qt::NoModifier, 48, 0},
        {Qt::Key_7, Qt::NoModifier, 55, 0},           {Qt::Key_Percent, Qt::ShiftModifier, 53, 1},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48, 1}, {Qt::Key_Asterisk, Qt::ShiftModifier, 56, 1},
        {Qt::Key_0, Qt::KeypadModifier, 96, 0},       {Qt::Key_9, Qt::KeypadModifier, 105, 0},
        {Qt::Key_B, Qt::NoModifier, 66, 0},           {Qt::Key_B, Qt::ShiftModifier, 66, 1},
        {Qt::Key_Period, Qt::KeypadModifier, 110, 0}, {Qt::Key_Comma, Qt::KeypadModifier, 110, 0},
        {Qt::Key_Comma, Qt::NoModifier, 188, 0},      {Qt::Key_Period, Qt::NoModifier, 190, 0},
        {Qt::Key_Semicolon, Qt::NoModifier, 186, 0},  {Qt::Key_Colon, Qt::ShiftModifier, 186, 1},
        {Qt::Key_Left, Qt::NoModifier, 37, 0},        {Qt::Key_Down, Qt::NoModifier, 40, 0},
        {Qt::Key_F2, Qt::NoModifier, 113, 0},         {Qt::Key_A, Qt::ControlModifier, 65, 2},
    };
    int code = -1;
    int shift = -1;
    QList<int> losgelaten;
    // The code arrives by reference so handlers can change it; here it is only read.
    QObject::connect(&grid, &Grid::KeyDown, [&](int& c, int s) {
        code = c;
        shift = s;
    });
    QObject::connect(&grid, &Grid::KeyUp, [&](int& c, int) { losgelaten << c; });
    for (const Geval& geval : gevallen) {
        // Modifiers arrive as keys of their own first; the last key down is the one under test.
        losgelaten.clear();
        QTest::keyClick(&grid, geval.toets, geval.toetsen);
        EXPECT_EQ(code, geval.code) << geval.toets;
        EXPECT_EQ(shift, geval.shift) << geval.toets;
        // KeyUp must carry the same code as KeyDown for the key under test.
        EXPECT_TRUE(losgelaten.contains(geval.code)) << geval.toets;
    }
}

TEST_F(GridTest, CursortoetsenBlijvenBuitenDeVasteCellenEnSlaanVerborgenKolommenOver)
{
    // Width 0 hides column 3, so Right from column 2 lands on 4.
    grid.SetColWidth(3, 0);
    struct Geval {
        int rij, kolom;
        Qt::Key toets;
        Qt::KeyboardModifiers toetsen;
        int naarRij, naarKolom;
    };
    // Arrows, Home and End stop at row 1 and column 1, the first cells that are not fixed. Only
    // from the fixed corner 0,0 can Down leave a fixed row. Ctrl+Home and Ctrl+End go to the first
    // and last data cells.
    const Geval gevallen[] = {
        {2, 2, Qt::Key_Right, Qt::NoModifier, 2, 4}, {2, 2, Qt::Key_Left, Qt::NoModifier, 2, 1},
        {2, 1, Qt::Key_Left, Qt::NoModifier, 2, 1},  {2, 4, Qt::Key_Right, Qt::NoModifier, 2, 4},
        {2, 2, Qt::Key_Up, Qt::NoModifier, 1, 2},    {1, 2, Qt::Key_Up, Qt::NoModifier, 1, 2},
        {2, 2, Qt::Key_Down, Qt::NoModifier, 3, 2},  {5, 2, Qt::Key_Down, Qt::NoModifier, 5, 2},
        {0, 0, Qt::Key_Down, Qt::NoModifier, 1, 0},  {0, 0, Qt::Key_Up, Qt::NoModifier, 0, 0},
        {2, 2, Qt::Key_Home, Qt::NoModifier, 2, 1},  {2, 2, Qt::Key_End, Qt::NoModifier, 2, 4},
        {3, 2, Qt::Key_Home, Qt::ControlModifier, 1, 1}, {3, 2, Qt::Key_End, Qt::ControlModifier, 5, 4},
    };
    for (const Geval& geval : gevallen) {
        NaarCel(geval.rij, geval.kolom);
        QTest::keyClick(&grid, geval.toets, geval.toetsen);
        EXPECT_EQ(grid.Row(), geval.naarRij) << geval.rij << "," << geval.kolom << " " << geval.toets;
        EXPECT_EQ(grid.Col(), geval.naarKolom) << geval.rij << "," << geval.kolom << " " << geval.toets;
    }
}

TEST_F(GridTest, KeyDownHandlerDieDeCodeOpNulZetAnnuleertDeToets)
{
    NaarCel(2, 2);
    VolgGebeurtenissen();
    int ingedrukt = 0;
    // Code 40 is Down in the key table above. Zeroing it cancels the move and every signal the
    // move would raise, while other keys pass unchanged.
    QObject::connect(&grid, &Grid::KeyDown, [](int& code, int) {
        if (code == 40)
            code = 0;
    });
    QObject::connect(&grid, &Grid::KeyPress, [&](int&) { ++ingedrukt; });

    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_TRUE(gebeurtenissen.isEmpty());

    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 3);
    // Arrow keys raise no KeyPress; a digit raises one.
    EXPECT_EQ(ingedrukt, 0);
    QTest::keyClick(&grid, Qt::Key_5);
    EXPECT_EQ(ingedrukt, 1);
}

TEST_F(GridTest, LeaveCellKomtVoorRowColChangeOokAlsDeCodeDeCelVerplaatst)
{
    NaarCel(2, 2);
    VolgGebeurtenissen();
    // Setting the cell it already has raises nothing. The change to row 4 from code gives
    // LeaveCell before RowColChange, in the same order as the key move after it.
    grid.SetRow(2);
    grid.SetCol(2);
    grid.SetRow(4);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(gebeurtenissen, QStringList({"LeaveCell 2,2", "RowColChange 4,2", "LeaveCell 4,2", "RowColChange 4,1"}));
}

TEST_F(GridTest, MuisklikkenEnAlleenDeLinkerknopVerplaatstDeHuidigeCel)
{
    NaarCel(2, 2);
    VolgGebeurtenissen();

    // A left click on a data cell moves there first, so LeaveCell and RowColChange come before
    // MouseDown, MouseUp and Click. The button argument is 1 for left and 2 for right.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Midden(3, 4));
    EXPECT_EQ(gebeurtenissen, QStringList({"LeaveCell 2,2", "RowColChange 3,4", "MouseDown 1 3,4", "MouseUp 1 3,4",
                                           "Click 3,4"}));

    gebeurtenissen.clear();
    // A right click keeps the current cell at 3,4 but records where it landed in MouseRow and
    // MouseCol.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, Midden(5, 1));
    EXPECT_EQ(gebeurtenissen, QStringList({"MouseDown 2 3,4", "MouseUp 2 3,4"}));
    EXPECT_EQ(grid.MouseRow(), 5);
    EXPECT_EQ(grid.MouseCol(), 1);

    gebeurtenissen.clear();
    // A left click on fixed row 0 raises the mouse signals but does not move the current cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Midden(0, 2));
    EXPECT_EQ(gebeurtenissen, QStringList({"MouseDown 1 3,4", "MouseUp 1 3,4", "Click 3,4"}));

    // Through the window, so that the events come as the platform sends them.
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    gebeurtenissen.clear();
    // The double click yields a whole click, then DblClick for the second press and one more
    // MouseUp for its release.
    QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, {}, grid.viewport()->mapTo(&grid, Midden(1, 1)));
    EXPECT_EQ(gebeurtenissen, QStringList({"LeaveCell 3,4", "RowColChange 1,1", "MouseDown 1 1,1", "MouseUp 1 1,1",
                                           "Click 1,1", "DblClick 1,1", "MouseUp 1 1,1"}));
}

// The Menu key and Shift+F10 are a right button going down on the current cell, brought into view
// first; they are no key for the form's handlers and move nothing. A held key opens it once.
TEST_F(GridTest, MenutoetsIsEenRechterklikOpDeHuidigeCel)
{
    // Sixty rows in a short grid put row 50 out of view, so the Shift+F10 case checks that the
    // cell is scrolled in first.
    grid.SetRows(60);
    grid.resize(300, 120);
    VolgGebeurtenissen();
    QStringList toetsen;
    // Shift itself goes down and up as any key does.
    const auto noteren = [&](const char* soort, int code) {
        if (code != 16)
            toetsen << QString("%1 %2").arg(soort).arg(code);
    };
    QObject::connect(&grid, &Grid::KeyDown, [&](int& code, int) { noteren("KeyDown", code); });
    QObject::connect(&grid, &Grid::KeyUp, [&](int& code, int) { noteren("KeyUp", code); });
    QPoint punt;
    QObject::connect(&grid, &Grid::MouseDown, [&](int, int, int x, int y) { punt = QPoint(x, y); });

    const struct {
        Qt::Key toets;
        Qt::KeyboardModifiers met;
        int rij;
        int shift;
    } gevallen[] = {{Qt::Key_Menu, Qt::NoModifier, 3, 0}, {Qt::Key_F10, Qt::ShiftModifier, 50, 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "key " << g.toets);
        NaarCel(g.rij, 2);
        gebeurtenissen.clear();
        toetsen.clear();
        int shift = -1;
        // Connected for this key only, to read the shift flag of the right-button MouseDown; it is
        // 1 when Shift+F10 opened it.
        const auto verbinding = QObject::connect(&grid, &Grid::MouseDown, [&](int, int s, int, int) { shift = s; });
        QTest::keyClick(&grid, g.toets, g.met);
        QObject::disconnect(verbinding);
        EXPECT_EQ(gebeurtenissen, QStringList{QString("MouseDown 2 %1,2").arg(g.rij)});
        EXPECT_EQ(shift, g.shift);
        EXPECT_TRUE(toetsen.isEmpty()) << toetsen.join(", ").toStdString();
        EXPECT_EQ(grid.MouseRow(), g.rij);
        EXPECT_EQ(grid.MouseCol(), 2);
        EXPECT_TRUE(grid.RowIsVisible(g.rij));
        // The reported point is in grid coordinates, so the cell rectangle is moved by the
        // viewport's offset before the check.
        const QRect cel = grid.visualRect(Index(g.rij, 2)).translated(grid.viewport()->pos());
        EXPECT_TRUE(cel.contains(punt)) << punt.x() << "," << punt.y();
    }

    // Held down: its repeats open nothing more.
    gebeurtenissen.clear();
    QTest::keyPress(&grid, Qt::Key_Menu);
    for (int keer = 0; keer < 3; ++keer) {
        // The last argument marks the press as an auto-repeat.
        QKeyEvent herhaling(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&grid, &herhaling);
    }
    QTest::keyRelease(&grid, Qt::Key_Menu);
    EXPECT_EQ(gebeurtenissen, QStringList{"MouseDown 2 50,2"});

    // Ctrl or Alt with them is another key.
    gebeurtenissen.clear();
    QTest::keyClick(&grid, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Menu, Qt::AltModifier);
    EXPECT_TRUE(gebeurtenissen.isEmpty()) << gebeurtenissen.join(", ").toStdString();
}

TEST_F(GridTest, KolombreedteInTwipsEnBreedteNulVerbergt)
{
    struct Geval {
        int twips;
        int pixels;  // 0: hidden
    };
    // Pixels follow 15 twips per pixel, rounded: 1500 gives 100, 1000 gives 66.7 and so 67, and 15
    // gives 1. A width of 1 rounds to 0 and hides the column like 0 does. ColWidth reads back the
    // twips that were set, not the pixels.
    const Geval gevallen[] = {{1500, 100}, {0, 0}, {1, 0}, {1000, 67}, {15, 1}};
    for (const Geval& geval : gevallen) {
        grid.SetColWidth(2, geval.twips);
        EXPECT_EQ(grid.ColWidth(2), geval.twips);
        EXPECT_EQ(grid.isColumnHidden(2), geval.pixels == 0) << geval.twips;
        if (geval.pixels > 0) {
            EXPECT_EQ(grid.columnWidth(2), geval.pixels) << geval.twips;
        }
    }
    // -1 gives no width of its own, so the column shows again at the header's default size.
    grid.SetColWidth(2, -1);
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(2), grid.horizontalHeader()->defaultSectionSize());

    // The widths outlive a change of the whole model.
    grid.SetColWidth(1, 0);
    grid.Model() = GridModel(3, 4);
    EXPECT_TRUE(grid.isColumnHidden(1));
}

TEST_F(GridTest, RedrawNest)
{
    // Each false needs its own true, so two offs and one on leave drawing off. GridRegelsInkleuren
    // does not switch it back on either.
    grid.SetRedraw(false);
    grid.SetRedraw(false);
    grid.SetRedraw(true);
    EXPECT_FALSE(grid.updatesEnabled());
    EXPECT_FALSE(grid.Redraw());
    grid.GridRegelsInkleuren(0);
    EXPECT_FALSE(grid.updatesEnabled());
    grid.SetRedraw(true);
    EXPECT_TRUE(grid.updatesEnabled());

    // An "on" too many is not kept for later.
    grid.SetRedraw(true);
    grid.SetRedraw(false);
    EXPECT_FALSE(grid.updatesEnabled());
    grid.SetRedraw(true);
    EXPECT_TRUE(grid.updatesEnabled());
}

// With drawing off the view hears of changed cells once, when drawing resumes, and then shows them.
TEST_F(GridTest, CellenGewijzigdZonderTekenenKomenBijHetHervattenInBeeld)
{
    QAbstractItemModel* weergave = grid.model();
    // Spies on the view's model, which is what Qt listens to.
    QSignalSpy gewijzigd(weergave, &QAbstractItemModel::dataChanged);
    grid.SetRedraw(false);
    grid.SetRedraw(false);
    grid.SetTextMatrix(1, 1, "stil");
    grid.SetCellBackColor(2, 3, Qt::yellow);
    grid.SetRedraw(true);
    // The first resume only undoes the inner off, so nothing is sent yet.
    EXPECT_EQ(gewijzigd.count(), 0);
    grid.SetRedraw(true);
    ASSERT_EQ(gewijzigd.count(), 1);
    // The signal's first two arguments are the top-left and bottom-right indexes of the changed
    // range.
    const QItemSelectionRange bereik(gewijzigd[0][0].toModelIndex(), gewijzigd[0][1].toModelIndex());
    EXPECT_TRUE(bereik.contains(weergave->index(1, 1)));
    EXPECT_TRUE(bereik.contains(weergave->index(2, 3)));
    EXPECT_EQ(weergave->index(1, 1).data().toString(), "stil");
    EXPECT_EQ(weergave->index(2, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));

    // Drawing on, a cell is told at once; resuming after nothing changed tells nothing.
    grid.SetTextMatrix(1, 1, "direct");
    EXPECT_EQ(gewijzigd.count(), 2);
    grid.SetRedraw(false);
    grid.SetRedraw(true);
    EXPECT_EQ(gewijzigd.count(), 2);
}

TEST_F(GridTest, RegelsInkleurenVanafDeEersteKolom)
{
    for (int eersteKolom : {0, 2}) {
        grid.Clear();
        NaarCel(3, 1);
        // Rows below the fixed row alternate from eersteKolom on: odd rows white, even rows pale
        // yellow. The fixed row and earlier columns stay without colour. Afterwards the row is
        // unchanged, the column ends at 4 and drawing is on.
        grid.GridRegelsInkleuren(eersteKolom);
        for (int rij = 0; rij < grid.Rows(); ++rij) {
            for (int kolom = 0; kolom < grid.Cols(); ++kolom) {
                QColor verwacht;
                if (rij >= 1 && kolom >= eersteKolom)
                    verwacht = rij % 2 == 1 ? QColor(255, 255, 255) : QColor(255, 255, 200);
                EXPECT_EQ(grid.CellBackColor(rij, kolom), verwacht) << eersteKolom << ": " << rij << "," << kolom;
            }
        }
        EXPECT_EQ(grid.Row(), 3);
        EXPECT_EQ(grid.Col(), 4);
        EXPECT_TRUE(grid.Redraw());
    }

    grid.SetRows(1);
    NaarCel(0, 1);
    // With only the fixed row there is nothing to colour, and the current column stays at 1.
    grid.GridRegelsInkleuren(0);
    EXPECT_FALSE(grid.CellBackColor(0, 0).isValid());
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(GridTest, HighlightGridRowAlleenOpEenDataRij)
{
    NaarCel(0, 2);
    // On a fixed row HighlightGridRow colours nothing. On a data row it colours every column
    // green, the fixed one included, and leaves other rows as they were.
    grid.HighlightGridRow();
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        EXPECT_FALSE(grid.CellBackColor(0, kolom).isValid());

    NaarCel(2, 3);
    grid.HighlightGridRow(false);
    for (int kolom = 0; kolom < grid.Cols(); ++kolom) {
        EXPECT_EQ(grid.CellBackColor(2, kolom), QColor(50, 255, 50));
        EXPECT_FALSE(grid.CellBackColor(1, kolom).isValid());
    }

    // With no rows the current row reads -1, and HighlightGridRow leaves it there.
    grid.SetRows(0);
    grid.HighlightGridRow();
    EXPECT_EQ(grid.Row(), -1);
}

TEST_F(GridTest, SamenvoegenLangsEenRijVolgtDeTeksten)
{
    // On a merge row equal neighbours merge, spaces included, but empty cells stay single, so the
    // six texts give spans 2, 1, 1, 2.
    const QStringList teksten = {" ", " ", "", "", "Game 1", "Game 1"};
    grid.SetCols(6);
    for (int rij : {0, 1})
        for (int kolom = 0; kolom < 6; ++kolom) {
            grid.SetTextMatrix(rij, kolom, teksten[kolom]);
            grid.Model().SetCellMerge(rij, kolom, true);
        }
    grid.SetMergeRow(0, true);

    // Walks a row by spans, so the list holds the width of each merged run.
    const auto spans = [this](int rij) {
        QList<int> breedtes;
        for (int kolom = 0; kolom < grid.Cols(); kolom += grid.columnSpan(rij, kolom))
            breedtes << grid.columnSpan(rij, kolom);
        return breedtes;
    };
    EXPECT_EQ(spans(0), QList<int>({2, 1, 1, 2}));
    EXPECT_EQ(spans(1), QList<int>({1, 1, 1, 1, 1, 1}));

    // A different text in the last cell splits the Game pair.
    grid.SetTextMatrix(0, 5, "Game 2");
    EXPECT_EQ(spans(0), QList<int>({2, 1, 1, 1, 1}));

    // Inserting a row at 0 moves the merge flag with the old row 0 to row 1; the new row 0 has
    // none.
    grid.AddItem("", 0);
    EXPECT_EQ(spans(1), QList<int>({2, 1, 1, 1, 1}));
    EXPECT_EQ(spans(0), QList<int>({1, 1, 1, 1, 1, 1}));

    grid.SetMergeRow(1, false);
    EXPECT_EQ(spans(1), QList<int>({1, 1, 1, 1, 1, 1}));
}

// Only cells marked as headings or labels merge; equal values side by side stay two cells. While
// drawing is off the merged cells wait, and follow the texts once it resumes.
TEST_F(GridTest, AlleenGemarkeerdeCellenVoegenSamen)
{
    grid.SetCols(6);
    grid.SetMergeRow(1, true);
    const auto spans = [this](int rij) {
        QList<int> breedtes;
        for (int kolom = 0; kolom < grid.Cols(); kolom += grid.columnSpan(rij, kolom))
            breedtes << grid.columnSpan(rij, kolom);
        return breedtes;
    };
    const QStringList teksten = {"Teamgames:", "Teamgames:", "Teamgames:", "660", "660", "660"};
    for (int kolom = 0; kolom < 6; ++kolom) {
        grid.SetTextMatrix(1, kolom, teksten[kolom]);
        grid.Model().SetCellMerge(1, kolom, kolom < 3);
    }
    // Only the three marked labels merge; the three 660 cells are unmarked and stay apart.
    EXPECT_EQ(spans(1), QList<int>({3, 1, 1, 1}));

    grid.SetRedraw(false);
    grid.SetTextMatrix(1, 2, "");
    grid.Model().SetCellMerge(1, 4, true);
    grid.Model().SetCellMerge(1, 5, true);
    EXPECT_EQ(spans(1), QList<int>({3, 1, 1, 1}));
    grid.SetRedraw(true);
    // After resuming, the emptied label stands alone, the two remaining labels merge, and the two
    // newly marked 660 cells merge, giving 2, 1, 1, 2.
    EXPECT_EQ(spans(1), QList<int>({2, 1, 1, 2}));

    // A value written over a label leaves its neighbours' span as the texts say.
    grid.Model().SetCellMerge(1, 1, false);
    // Unmarking column 1 splits it from column 0, leaving 1, 1, 1, 1, 2.
    EXPECT_EQ(spans(1), QList<int>({1, 1, 1, 1, 2}));
}

TEST_F(GridTest, SelectieVrijOfPerRij)
{
    const auto geselecteerd = [this] {
        QStringList cellen;
        for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
            cellen << QString("%1,%2").arg(index.row()).arg(index.column());
        cellen.sort();
        return cellen;
    };
    // Moving the current cell alone selects nothing.
    NaarCel(2, 1);
    EXPECT_TRUE(geselecteerd().isEmpty());
    EXPECT_EQ(grid.currentIndex(), Index(2, 1));

    // ColSel and RowSel stretch a selection from the current cell 2,1 to 3,3.
    grid.SetColSel(3);
    grid.SetRowSel(3);
    EXPECT_EQ(geselecteerd(), QStringList({"2,1", "2,2", "2,3", "3,1", "3,2", "3,3"}));
    // Changing the column drops the selection, and both selection ends follow the current cell.
    grid.SetCol(2);
    EXPECT_TRUE(geselecteerd().isEmpty());
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 2);

    // Per-row mode selects the whole current row, the fixed column included.
    grid.SetSelectieModus(Grid::Selectie::PerRij);
    EXPECT_EQ(geselecteerd(), QStringList({"2,0", "2,1", "2,2", "2,3", "2,4"}));
}

TEST_F(GridTest, HetGridVolgtWijzigingenOpZijnModel)
{
    QAbstractItemModel* weergave = grid.model();
    NaarCel(5, 4);
    grid.Model().SetTextMatrix(1, 1, "direct");
    // Removing the current row 5 moves the current row up to the new last row, 4.
    grid.Model().RemoveItem(5);
    EXPECT_EQ(weergave->rowCount(), 5);
    EXPECT_EQ(weergave->index(1, 1).data().toString(), "direct");
    EXPECT_EQ(grid.Row(), 4);

    QSignalSpy gewijzigd(weergave, &QAbstractItemModel::dataChanged);
    // The copy is independent: changes to it reach neither the view nor the grid.
    GridModel kopie = grid.Model();
    kopie.SetTextMatrix(1, 1, "kopie");
    EXPECT_EQ(gewijzigd.count(), 0);
    EXPECT_EQ(grid.TextMatrix(1, 1), "direct");

    kopie.SetCols(2);
    // Assigning it back replaces the grid's data. Column 4 no longer exists, so the current column
    // is clamped to 1.
    grid.Model() = kopie;
    EXPECT_EQ(weergave->columnCount(), 2);
    EXPECT_EQ(weergave->index(1, 1).data().toString(), "kopie");
    EXPECT_EQ(grid.Col(), 1);

    grid.SetRows(0);
    EXPECT_EQ(grid.Row(), -1);
    grid.AddItem("kop");
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 1);  // the first column that is not fixed
}

TEST_F(GridTest, WeergaveVanVasteCellenGetallenEnLettertype)
{
    grid.SetTextMatrix(2, 2, "0,5");
    grid.SetTextMatrix(2, 3, "B150");
    grid.SetCellFontStrikeThrough(2, 3, true);
    grid.SetColAlignment(4, Qt::AlignCenter);
    const auto data = [this](int rij, int kolom, Qt::ItemDataRole rol) { return Index(rij, kolom).data(rol); };

    // Cells in the fixed row and the fixed column get BackColorFixed; data cells without a colour
    // give no background at all.
    EXPECT_EQ(data(0, 2, Qt::BackgroundRole).value<QColor>(), grid.BackColorFixed());
    EXPECT_EQ(data(3, 0, Qt::BackgroundRole).value<QColor>(), grid.BackColorFixed());
    EXPECT_FALSE(data(2, 2, Qt::BackgroundRole).isValid());
    // 0,5 reads as a number and aligns right, B150 is text and aligns left, and a column alignment
    // overrides both.
    EXPECT_EQ(data(2, 2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(data(2, 3, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(data(2, 4, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_TRUE(data(2, 3, Qt::FontRole).value<QFont>().strikeOut());
    // A font is returned only for cells that carry a font mark.
    EXPECT_FALSE(data(2, 2, Qt::FontRole).isValid());
}

TEST_F(GridTest, TopRowEnCellTopVolgenHetScrollen)
{
    grid.SetRows(40);
    // Six row heights including the header, so row 12 starts out of view.
    grid.resize(300, grid.rowHeight(0) * 6);
    grid.show();
    NaarCel(12, 1);
    const int bovenaan = grid.viewport()->y();
    EXPECT_EQ(grid.TopRow(), 0);
    EXPECT_FALSE(grid.RowIsVisible(12));

    grid.SetTopRow(12);
    EXPECT_EQ(grid.TopRow(), 12);
    // Scrolling row 12 to the top puts its top edge at the viewport's top.
    EXPECT_EQ(grid.CellTop(), bovenaan);
    EXPECT_TRUE(grid.RowIsVisible(12));
    EXPECT_FALSE(grid.RowIsVisible(0));

    grid.SetRow(14);
    // Row 14 is two rows below the top row, so its top is two row heights lower.
    EXPECT_EQ(grid.CellTop(), bovenaan + 2 * grid.rowHeight(0));
    EXPECT_EQ(grid.TopRow(), 12);  // setting the row does not scroll

    // Column 1 is hidden and every other column is 1500 twips, 100 pixels wide.
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        grid.SetColWidth(kolom, kolom == 1 ? 0 : 1500);
    grid.SetLeftCol(2);
    EXPECT_EQ(grid.LeftCol(), 2);
    grid.SetCol(3);
    EXPECT_EQ(grid.CellLeft(), grid.viewport()->x() + 100);
}

TEST(GridFocus, ValidateKanDeFocusInHetGridHouden)
{
    // Each pass builds a fresh window: once letting the focus go, once refusing.
    for (bool weigeren : {false, true}) {
        QWidget venster;
        auto* grid = new Grid;
        auto* knop = new QPushButton("OK");
        auto* indeling = new QHBoxLayout(&venster);
        indeling->addWidget(grid);
        indeling->addWidget(knop);
        grid->SetCols(2);
        grid->SetRows(2);
        int gevraagd = 0;
        // Validate fires when the grid is about to lose focus. Setting cancel keeps the focus in
        // the grid, and the click never reaches the button.
        QObject::connect(grid, &Grid::Validate, [&](bool& cancel) {
            ++gevraagd;
            cancel = weigeren;
        });
        QSignalSpy geklikt(knop, &QPushButton::clicked);
        venster.show();
        venster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

        grid->setFocus();
        QTest::mouseClick(knop, Qt::LeftButton);
        EXPECT_EQ(gevraagd, 1);
        EXPECT_EQ(grid->hasFocus(), weigeren);
        EXPECT_EQ(geklikt.count(), weigeren ? 0 : 1);

        grid->setFocus();
        // Tabbing out of the grid asks Validate as well, for a second time.
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_EQ(gevraagd, 2);
        EXPECT_EQ(grid->hasFocus(), weigeren);
    }
}

// A key released in the grid counts only when it went down there: the Enter that closed a
// message box, or the Tab that brought the focus in, comes up in the grid without its press.
TEST_F(GridTest, KeyUpAlleenVoorEenToetsDieInHetGridIngedruktWerd)
{
    QList<int> losgelaten;
    QObject::connect(&grid, &Grid::KeyUp, [&](int& c, int) { losgelaten << c; });
    // Releases without a press in the grid raise no KeyUp.
    QTest::keyRelease(&grid, Qt::Key_Return);
    QTest::keyRelease(&grid, Qt::Key_Tab);
    EXPECT_TRUE(losgelaten.isEmpty());

    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(losgelaten, QList<int>{13});
    QTest::keyRelease(&grid, Qt::Key_Return);  // a second release without a press
    EXPECT_EQ(losgelaten, QList<int>{13});

    // A press before the grid lost the focus: its release belongs to whatever has it now.
    QTest::keyPress(&grid, Qt::Key_Delete);
    // Losing focus forgets the keys pressed in the grid, so the later Delete release is not
    // reported.
    QFocusEvent weg(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&grid, &weg);
    QTest::keyRelease(&grid, Qt::Key_Delete);
    EXPECT_EQ(losgelaten, QList<int>{13});
}

TEST(GridToetsen, VerplaatsToetsen)
{
    // Codes 33 to 40 all count, which takes in the arrow codes 37 to 40 from the key table. 41
    // just past them does not, nor do the editing codes 8, 13, 27 and 46, the digit and letter
    // codes, or the keypad codes.
    for (int code : {9, 16, 17, 18, 33, 34, 35, 36, 37, 38, 39, 40})
        EXPECT_TRUE(Grid::IsVerplaatsToets(code)) << code;
    for (int code : {0, 8, 13, 19, 27, 32, 41, 45, 46, 48, 66, 96, 110})
        EXPECT_FALSE(Grid::IsVerplaatsToets(code)) << code;
}

// The current cell shows a frame over its own colour, whatever the colour.
TEST_F(GridTest, HuidigeCelHeeftEenKaderOpElkeKleur)
{
    grid.resize(400, 200);
    grid.show();
    // White, the grid's own row colours and one more bright colour test the frame against light
    // and strong backgrounds alike.
    for (const QColor& kleur : {QColor(Qt::white), Grid::RegelKleurEven, Grid::GekozenRijKleur, QColor(255, 200, 0)}) {
        SCOPED_TRACE(kleur.name().toStdString());
        grid.SetCellBackColor(2, 2, kleur);
        NaarCel(2, 2);
        const QRect cel = grid.visualRect(Index(2, 2));
        const QImage beeld = grid.viewport()->grab().toImage();
        EXPECT_EQ(beeld.pixelColor(cel.center()), kleur);
        // The pixel on the cell's left edge belongs to the frame, so it must differ from the fill
        // and be dark, with lightness below 130.
        const QColor rand = beeld.pixelColor(cel.left(), cel.center().y());
        EXPECT_NE(rand, kleur);
        EXPECT_LT(rand.lightness(), 130);
    }
    // Another cell has no frame.
    NaarCel(3, 3);
    const QImage beeld = grid.viewport()->grab().toImage();
    const QRect cel = grid.visualRect(Index(2, 2));
    // One pixel inside the edge of the previous cell shows its fill, so no frame is left behind
    // when the current cell moves.
    EXPECT_EQ(beeld.pixelColor(cel.left() + 1, cel.center().y()), QColor(255, 200, 0));
}
