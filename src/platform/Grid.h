#pragma once

#include "platform/GridModel.h"

#include <QSet>
#include <QTableView>

class GridWeergave;

// The program's grid: shows a GridModel, keeps a current cell and a selection, and reports the
// user's mouse and keys to its form. The user cannot type into a cell; a form changes the cells
// in its KeyDown handler. Fixed rows and columns are drawn as headers and the user cannot make
// their cells current; code can.
//
// LeaveCell (before) and RowColChange (after) are emitted whenever the current cell moves to
// another cell, by the user or by code; changes of the rows and columns themselves only bring
// the current cell back inside the grid, silently. Setting Row or Col collapses the selection
// to the current cell. Positions and sizes in pixels are those of the grid widget itself.
class Grid : public QTableView, private GridModel::Waarnemer {
    Q_OBJECT

public:
    enum class Selectie { Vrij, PerRij };  // PerRij: the selection spans whole rows

    static inline const QColor RegelKleurOneven{255, 255, 255};
    static inline const QColor RegelKleurEven{255, 255, 200};
    static inline const QColor GekozenRijKleur{50, 255, 50};

    explicit Grid(QWidget* parent = nullptr);

    // A key that only moves the current cell or the focus (cursor keys, Home, End, the page
    // keys, Tab), or Shift, Ctrl or Alt held down for such a move (Shift+Tab, Ctrl+Home), by its
    // Windows key code: never an edit.
    static bool IsVerplaatsToets(int toetscode);

    // Changes made directly on the model show at once.
    GridModel& Model() { return m_model; }
    const GridModel& Model() const { return m_model; }

    int Rows() const { return m_model.Rows(); }
    void SetRows(int aantal) { m_model.SetRows(aantal); }
    int Cols() const { return m_model.Cols(); }
    void SetCols(int aantal) { m_model.SetCols(aantal); }
    int FixedRows() const { return m_model.FixedRows(); }
    void SetFixedRows(int aantal) { m_model.SetFixedRows(aantal); }
    int FixedCols() const { return m_model.FixedCols(); }
    void SetFixedCols(int aantal) { m_model.SetFixedCols(aantal); }

    QString TextMatrix(int rij, int kolom) const { return m_model.TextMatrix(rij, kolom); }
    void SetTextMatrix(int rij, int kolom, const QString& tekst) { m_model.SetTextMatrix(rij, kolom, tekst); }
    // The text of the current cell.
    QString Text() const { return m_model.TextMatrix(m_rij, m_kolom); }
    void SetText(const QString& tekst) { m_model.SetTextMatrix(m_rij, m_kolom, tekst); }

    QColor CellBackColor(int rij, int kolom) const { return m_model.CellBackColor(rij, kolom); }
    void SetCellBackColor(int rij, int kolom, const QColor& kleur) { m_model.SetCellBackColor(rij, kolom, kleur); }
    bool CellFontBold(int rij, int kolom) const { return m_model.CellFontBold(rij, kolom); }
    void SetCellFontBold(int rij, int kolom, bool vet) { m_model.SetCellFontBold(rij, kolom, vet); }
    bool CellFontStrikeThrough(int rij, int kolom) const { return m_model.CellFontStrikeThrough(rij, kolom); }
    void SetCellFontStrikeThrough(int rij, int kolom, bool aan) { m_model.SetCellFontStrikeThrough(rij, kolom, aan); }
    Qt::Alignment CellAlignment(int rij, int kolom) const { return m_model.CellAlignment(rij, kolom); }
    void SetCellAlignment(int rij, int kolom, Qt::Alignment a) { m_model.SetCellAlignment(rij, kolom, a); }
    Qt::Alignment ColAlignment(int kolom) const { return m_model.ColAlignment(kolom); }
    void SetColAlignment(int kolom, Qt::Alignment a) { m_model.SetColAlignment(kolom, a); }
    bool MergeRow(int rij) const { return m_model.MergeRow(rij); }
    void SetMergeRow(int rij, bool samenvoegen) { m_model.SetMergeRow(rij, samenvoegen); }

    void AddItem(const QString& regel = QString(), int index = -1) { m_model.AddItem(regel, index); }
    void RemoveItem(int index) { m_model.RemoveItem(index); }
    void Clear() { m_model.Clear(); }

    // The current cell; -1 while the grid has no rows (or no columns).
    int Row() const { return m_rij; }
    void SetRow(int rij);
    int Col() const { return m_kolom; }
    void SetCol(int kolom);
    // The other corner of the selection; the current cell is the first.
    int RowSel() const { return m_rijSel; }
    void SetRowSel(int rij);
    int ColSel() const { return m_kolomSel; }
    void SetColSel(int kolom);
    Selectie SelectieModus() const { return m_selectie; }
    void SetSelectieModus(Selectie modus);

    // The first row and column in view (not counting what is scrolled away).
    int TopRow() const;
    void SetTopRow(int rij);
    int LeftCol() const;
    void SetLeftCol(int kolom);
    bool RowIsVisible(int rij) const;
    // Top and left edge of the current cell in pixels from the grid's own top-left corner.
    int CellTop() const;
    int CellLeft() const;
    // The cell under the mouse at the last mouse press; -1 outside the cells.
    int MouseRow() const { return m_muisRij; }
    int MouseCol() const { return m_muisKolom; }

    // Widths in twips; -1 gives the default width back. A width under half a pixel hides the
    // column, and the cursor keys pass hidden columns by.
    int ColWidth(int kolom) const;
    void SetColWidth(int kolom, int twips);

    // Drawing off and on again; calls nest, drawing resumes when every "off" has had its "on".
    bool Redraw() const { return m_tekenenOnderbroken == 0; }
    void SetRedraw(bool aan);

    // The grid's colour of fixed cells that have no colour of their own.
    QColor BackColorFixed() const;

    // Colours every row from 1 to the last, columns eersteKolom to the last: odd rows
    // RegelKleurOneven, even rows RegelKleurEven. Nothing happens without a row below the header.
    // Afterwards the current row is the same and the current column is the last.
    void GridRegelsInkleuren(int eersteKolom, bool tekenenOnderbreken = true);
    // Colours every cell of the current row GekozenRijKleur, when that row is 1 or further down.
    void HighlightGridRow(bool tekenenOnderbreken = true);

signals:
    void Click();
    void DblClick();
    // keyCode is a Windows virtual-key code, shift holds 1 for Shift, 2 for Ctrl and 4 for Alt.
    // A handler that sets keyCode (or keyAscii) to 0 cancels the key. KeyUp comes only for a key
    // that went down in this grid: the release of a key that closed a message box, or that
    // moved the focus here, is not the grid's.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    // button: 1 left, 2 right, 4 middle. The Menu key and Shift+F10 come as a right button
    // going down on the current cell (there is no MouseUp for them), so a form's menu of the
    // grid opens from the keyboard as from the mouse.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void LeaveCell();
    void RowColChange();
    // Before the focus goes to another control of the window; cancel keeps it in the grid.
    void Validate(bool& cancel);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CelGewijzigd(int rij, int kolom) override;
    void RijenIngevoegd(int vanaf, int aantal) override;
    void RijenVerwijderd(int vanaf, int aantal) override;
    void KolommenIngevoegd(int vanaf, int aantal) override;
    void KolommenVerwijderd(int vanaf, int aantal) override;
    void AllesGewijzigd() override;
    void VormGewijzigd() override;

    void NaVormWijziging();
    void BreedteToepassen(int kolom);
    void SamenvoegenBijwerken(int rij);
    void AllesSamenvoegen();
    void SpansZetten(int rij);
    void NaarCel(int rij, int kolom);
    void ToonSelectie();
    bool CursorToets(int toetscode, bool ctrl);
    void MenuBijHuidigeCel(int shift);
    int VolgendeZichtbareKolom(int kolom, int stap) const;

    GridModel m_model;
    GridWeergave* m_weergave;
    int m_rij = -1;
    int m_kolom = -1;
    int m_rijSel = -1;
    int m_kolomSel = -1;
    Selectie m_selectie = Selectie::Vrij;
    QList<int> m_breedtes;  // twips; -1: the default width
    int m_tekenenOnderbroken = 0;
    // While drawing is off the merged cells wait, and are laid anew once when it resumes.
    bool m_samenvoegenUitgesteld = false;
    bool m_cellenUitgesteld = false;  // cells changed while drawing was off, not yet told to the view
    int m_muisRij = -1;
    int m_muisKolom = -1;
    bool m_slepen = false;
    bool m_naDubbelklik = false;
    bool m_bezigMetValideren = false;
    QSet<int> m_ingedrukt;  // Qt key codes pressed in this grid and not yet released
};
