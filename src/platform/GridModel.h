#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <algorithm>

// One cell of a grid: its text and its marks.
struct GridCel {
    QString tekst;
    QColor achtergrond;        // invalid: the grid's own colour
    bool vet = false;
    bool doorgestreept = false;
    Qt::Alignment uitlijning;  // none: the column's alignment
    bool samenvoegen = false;  // a heading or label that may merge with its neighbours
};

// The cells of a grid by row and column, without any widget: the result grids are computed and
// stored on this, and a Grid shows it. Row 0 and column 0 are ordinary cells; the first
// FixedRows rows and FixedCols columns are the headers. A grid may have no rows at all.
// Reading a cell outside the grid gives an empty cell; writing one is ignored.
class GridModel {
public:
    // Told of every change after it happened; the Grid on screen follows the model through it.
    class Waarnemer {
    public:
        virtual void CelGewijzigd(int rij, int kolom) = 0;  // kolom -1: the row's merge flag
        virtual void RijenIngevoegd(int vanaf, int aantal) = 0;
        virtual void RijenVerwijderd(int vanaf, int aantal) = 0;
        virtual void KolommenIngevoegd(int vanaf, int aantal) = 0;
        virtual void KolommenVerwijderd(int vanaf, int aantal) = 0;
        virtual void AllesGewijzigd() = 0;  // any cell or the fixed rows and columns; same shape
        virtual void VormGewijzigd() = 0;   // everything, the number of rows and columns included

    protected:
        ~Waarnemer() = default;
    };

    GridModel() = default;
    GridModel(int rijen, int kolommen);
    // A copy has no Waarnemer; an assignment keeps the Waarnemer of the model assigned to.
    GridModel(const GridModel& ander);
    GridModel& operator=(const GridModel& ander);

    int Rows() const { return int(m_rijen.size()); }
    void SetRows(int aantal);
    int Cols() const { return m_kolommen; }
    void SetCols(int aantal);
    // As set, but never more than the rows or columns there are, whichever is set first.
    int FixedRows() const { return std::min(m_vasteRijen, Rows()); }
    void SetFixedRows(int aantal);
    int FixedCols() const { return std::min(m_vasteKolommen, m_kolommen); }
    void SetFixedCols(int aantal);

    bool IsCel(int rij, int kolom) const;
    const GridCel& Cel(int rij, int kolom) const;

    QString TextMatrix(int rij, int kolom) const { return Cel(rij, kolom).tekst; }
    void SetTextMatrix(int rij, int kolom, const QString& tekst);
    QColor CellBackColor(int rij, int kolom) const { return Cel(rij, kolom).achtergrond; }
    void SetCellBackColor(int rij, int kolom, const QColor& kleur);
    bool CellFontBold(int rij, int kolom) const { return Cel(rij, kolom).vet; }
    void SetCellFontBold(int rij, int kolom, bool vet);
    bool CellFontStrikeThrough(int rij, int kolom) const { return Cel(rij, kolom).doorgestreept; }
    void SetCellFontStrikeThrough(int rij, int kolom, bool doorgestreept);
    Qt::Alignment CellAlignment(int rij, int kolom) const { return Cel(rij, kolom).uitlijning; }
    void SetCellAlignment(int rij, int kolom, Qt::Alignment uitlijning);

    // The alignment of the cells of a column that have none of their own; none: the grid's
    // general rule (numbers right, other texts left).
    Qt::Alignment ColAlignment(int kolom) const;
    void SetColAlignment(int kolom, Qt::Alignment uitlijning);

    // In a merging row, neighbouring cells marked to merge (headings and labels) with the same
    // text that is not empty show as one. Values are never marked: two equal values side by side
    // stay two cells.
    bool MergeRow(int rij) const;
    void SetMergeRow(int rij, bool samenvoegen);
    bool CellMerge(int rij, int kolom) const { return Cel(rij, kolom).samenvoegen; }
    void SetCellMerge(int rij, int kolom, bool samenvoegen);

    // Adds a row at the end, or inserts it before row `index`; the texts of its cells are the
    // parts of `regel` between tabs, from column 0 on.
    void AddItem(const QString& regel = QString(), int index = -1);
    void RemoveItem(int index);
    // Empties every cell and removes its marks and the rows' data; the rows, columns and merge
    // flags stay.
    void Clear();

    // A number of the caller's own kept with the row, wherever the row moves; 0 for a new row.
    qint64 RowData(int rij) const;
    void SetRowData(int rij, qint64 waarde);

    void SetWaarnemer(Waarnemer* waarnemer) { m_waarnemer = waarnemer; }

private:
    struct Rij {
        QList<GridCel> cellen;
        bool samenvoegen = false;
        qint64 data = 0;
    };

    template <typename T>
    void ZetVeld(int rij, int kolom, T GridCel::*veld, const T& waarde);

    QList<Rij> m_rijen;
    int m_kolommen = 0;
    int m_vasteRijen = 0;
    int m_vasteKolommen = 0;
    QList<Qt::Alignment> m_kolomUitlijning;
    Waarnemer* m_waarnemer = nullptr;
};
