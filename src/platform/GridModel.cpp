/*
 * Keeps a table of rows, each a list of cells with text, colour, bold, strike-through, alignment
 * and a merge flag, plus a row merge flag and a number. Per-column alignment and the fixed row and
 * column counts are kept beside the rows. Each setter clamps or range-checks its input and returns
 * without effect when nothing would change. Otherwise it tells the single observer, m_waarnemer (a
 * Grid, for one), what changed: one cell, a whole row, rows or columns added or removed,
 * everything, or the whole shape after an assignment.
 */
#include "platform/GridModel.h"

#include <QStringList>

#include <algorithm>

// Columns are set first, so the rows SetRows adds are created at the full column count.
GridModel::GridModel(int rijen, int kolommen)
{
    SetCols(kolommen);
    SetRows(rijen);
}

// Copies the contents only; the new model does not take over ander's observer.
GridModel::GridModel(const GridModel& ander)
    : m_rijen(ander.m_rijen),
      m_kolommen(ander.m_kolommen),
      m_vasteRijen(ander.m_vasteRijen),
      m_vasteKolommen(ander.m_vasteKolommen),
      m_kolomUitlijning(ander.m_kolomUitlijning)
{
}

// This model keeps its own observer, and it hears VormGewijzigd because every size and cell may
// now differ.
GridModel& GridModel::operator=(const GridModel& ander)
{
    if (this != &ander) {
        m_rijen = ander.m_rijen;
        m_kolommen = ander.m_kolommen;
        m_vasteRijen = ander.m_vasteRijen;
        m_vasteKolommen = ander.m_vasteKolommen;
        m_kolomUitlijning = ander.m_kolomUitlijning;
        if (m_waarnemer)
            m_waarnemer->VormGewijzigd();
    }
    return *this;
}

// Negative counts become 0. For example, going from 3 to 5 rows reports RijenIngevoegd(3, 2), and
// from 5 to 2 reports RijenVerwijderd(2, 3).
void GridModel::SetRows(int aantal)
{
    aantal = std::max(aantal, 0);
    const int oud = Rows();
    if (aantal == oud)
        return;
    m_rijen.resize(aantal);
    for (int r = oud; r < aantal; ++r)
        m_rijen[r].cellen.resize(m_kolommen);
    if (m_waarnemer) {
        if (aantal > oud)
            m_waarnemer->RijenIngevoegd(oud, aantal - oud);
        else
            m_waarnemer->RijenVerwijderd(aantal, oud - aantal);
    }
}

// Every existing row and the column alignment list are resized, so each row always holds
// m_kolommen cells.
void GridModel::SetCols(int aantal)
{
    aantal = std::max(aantal, 0);
    const int oud = m_kolommen;
    if (aantal == oud)
        return;
    m_kolommen = aantal;
    for (Rij& rij : m_rijen)
        rij.cellen.resize(aantal);
    m_kolomUitlijning.resize(aantal);
    if (m_waarnemer) {
        if (aantal > oud)
            m_waarnemer->KolommenIngevoegd(oud, aantal - oud);
        else
            m_waarnemer->KolommenVerwijderd(aantal, oud - aantal);
    }
}

// Not bounded by Rows(); a fixed count larger than the grid is stored as given.
void GridModel::SetFixedRows(int aantal)
{
    const int oud = FixedRows();
    m_vasteRijen = std::max(aantal, 0);
    if (m_waarnemer && FixedRows() != oud)
        m_waarnemer->AllesGewijzigd();
}

void GridModel::SetFixedCols(int aantal)
{
    const int oud = FixedCols();
    m_vasteKolommen = std::max(aantal, 0);
    if (m_waarnemer && FixedCols() != oud)
        m_waarnemer->AllesGewijzigd();
}

bool GridModel::IsCel(int rij, int kolom) const
{
    return rij >= 0 && rij < Rows() && kolom >= 0 && kolom < m_kolommen;
}

// Out of range, this returns a shared empty cell, so reads never fail.
const GridCel& GridModel::Cel(int rij, int kolom) const
{
    static const GridCel leeg;
    return IsCel(rij, kolom) ? m_rijen[rij].cellen[kolom] : leeg;
}

// Writes outside the table, and writes of an equal value, are dropped without a notification.
template <typename T>
void GridModel::ZetVeld(int rij, int kolom, T GridCel::*veld, const T& waarde)
{
    if (!IsCel(rij, kolom) || m_rijen[rij].cellen[kolom].*veld == waarde)
        return;
    m_rijen[rij].cellen[kolom].*veld = waarde;
    if (m_waarnemer)
        m_waarnemer->CelGewijzigd(rij, kolom);
}

void GridModel::SetTextMatrix(int rij, int kolom, const QString& tekst)
{
    ZetVeld(rij, kolom, &GridCel::tekst, tekst);
}

void GridModel::SetCellBackColor(int rij, int kolom, const QColor& kleur)
{
    ZetVeld(rij, kolom, &GridCel::achtergrond, kleur);
}

void GridModel::SetCellFontBold(int rij, int kolom, bool vet)
{
    ZetVeld(rij, kolom, &GridCel::vet, vet);
}

void GridModel::SetCellFontStrikeThrough(int rij, int kolom, bool doorgestreept)
{
    ZetVeld(rij, kolom, &GridCel::doorgestreept, doorgestreept);
}

void GridModel::SetCellAlignment(int rij, int kolom, Qt::Alignment uitlijning)
{
    ZetVeld(rij, kolom, &GridCel::uitlijning, uitlijning);
}

void GridModel::SetCellMerge(int rij, int kolom, bool samenvoegen)
{
    ZetVeld(rij, kolom, &GridCel::samenvoegen, samenvoegen);
}

Qt::Alignment GridModel::ColAlignment(int kolom) const
{
    return kolom >= 0 && kolom < m_kolommen ? m_kolomUitlijning[kolom] : Qt::Alignment();
}

// A column's alignment can touch every row, so the observer is told that everything changed.
void GridModel::SetColAlignment(int kolom, Qt::Alignment uitlijning)
{
    if (kolom < 0 || kolom >= m_kolommen || m_kolomUitlijning[kolom] == uitlijning)
        return;
    m_kolomUitlijning[kolom] = uitlijning;
    if (m_waarnemer)
        m_waarnemer->AllesGewijzigd();
}

bool GridModel::MergeRow(int rij) const
{
    return rij >= 0 && rij < Rows() && m_rijen[rij].samenvoegen;
}

void GridModel::SetMergeRow(int rij, bool samenvoegen)
{
    if (rij < 0 || rij >= Rows() || m_rijen[rij].samenvoegen == samenvoegen)
        return;
    m_rijen[rij].samenvoegen = samenvoegen;
    // Column -1 tells the observer that the whole row changed, not one cell.
    if (m_waarnemer)
        m_waarnemer->CelGewijzigd(rij, -1);
}

// An index of -1 appends; otherwise 0 to Rows() is valid. Tab-separated fields fill the cells from
// the left, and extra fields are dropped, so "a\tb\tc" in 2 columns gives "a" and "b".
void GridModel::AddItem(const QString& regel, int index)
{
    if (index == -1)
        index = Rows();
    if (index < 0 || index > Rows())
        return;
    Rij rij;
    rij.cellen.resize(m_kolommen);
    const QStringList teksten = regel.isEmpty() ? QStringList() : regel.split(u'\t');
    for (int k = 0; k < std::min(int(teksten.size()), m_kolommen); ++k)
        rij.cellen[k].tekst = teksten[k];
    m_rijen.insert(index, rij);
    if (m_waarnemer)
        m_waarnemer->RijenIngevoegd(index, 1);
}

void GridModel::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        return;
    m_rijen.removeAt(index);
    if (m_waarnemer)
        m_waarnemer->RijenVerwijderd(index, 1);
}

// Empties every cell and row number but keeps the sizes, fixed counts, column alignment and row
// merge flags.
void GridModel::Clear()
{
    for (Rij& rij : m_rijen) {
        std::fill(rij.cellen.begin(), rij.cellen.end(), GridCel());
        rij.data = 0;
    }
    if (m_waarnemer)
        m_waarnemer->AllesGewijzigd();
}

qint64 GridModel::RowData(int rij) const
{
    return rij >= 0 && rij < Rows() ? m_rijen.at(rij).data : 0;
}

// No notification: the row number is never shown.
void GridModel::SetRowData(int rij, qint64 waarde)
{
    if (rij >= 0 && rij < Rows())
        m_rijen[rij].data = waarde;
}
