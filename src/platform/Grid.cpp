#include "platform/Grid.h"

#include "platform/Getallen.h"
#include "platform/Toetsenbord.h"
#include "platform/Twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

// The GridModel as Qt's views read it. It counts the rows and columns itself, because the
// GridModel reports a change only after it has happened and the view must see the old shape
// until then.
class GridWeergave : public QAbstractTableModel {
public:
    GridWeergave(const GridModel& model, QObject* parent) : QAbstractTableModel(parent), m_model(model) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rijen; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_kolommen;
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }
    QVariant data(const QModelIndex& index, int role) const override;

    void CelGewijzigd(int rij, int kolom)
    {
        const QModelIndex cel = index(rij, kolom);
        emit dataChanged(cel, cel);
    }
    void RijenIngevoegd(int vanaf, int aantal)
    {
        beginInsertRows(QModelIndex(), vanaf, vanaf + aantal - 1);
        m_rijen += aantal;
        endInsertRows();
    }
    void RijenVerwijderd(int vanaf, int aantal)
    {
        beginRemoveRows(QModelIndex(), vanaf, vanaf + aantal - 1);
        m_rijen -= aantal;
        endRemoveRows();
    }
    void KolommenIngevoegd(int vanaf, int aantal)
    {
        beginInsertColumns(QModelIndex(), vanaf, vanaf + aantal - 1);
        m_kolommen += aantal;
        endInsertColumns();
    }
    void KolommenVerwijderd(int vanaf, int aantal)
    {
        beginRemoveColumns(QModelIndex(), vanaf, vanaf + aantal - 1);
        m_kolommen -= aantal;
        endRemoveColumns();
    }
    void AllesGewijzigd()
    {
        if (m_rijen > 0 && m_kolommen > 0)
            emit dataChanged(index(0, 0), index(m_rijen - 1, m_kolommen - 1));
    }
    void VormGewijzigd()
    {
        beginResetModel();
        m_rijen = m_model.Rows();
        m_kolommen = m_model.Cols();
        endResetModel();
    }

    QColor vasteKleur;

private:
    const GridModel& m_model;
    int m_rijen = 0;
    int m_kolommen = 0;
};

QVariant GridWeergave::data(const QModelIndex& index, int role) const
{
    const int rij = index.row();
    const int kolom = index.column();
    const GridCel& cel = m_model.Cel(rij, kolom);
    switch (role) {
    case Qt::DisplayRole:
        return cel.tekst;
    case Qt::BackgroundRole:
        if (cel.achtergrond.isValid())
            return cel.achtergrond;
        if (rij < m_model.FixedRows() || kolom < m_model.FixedCols())
            return vasteKleur;
        return QVariant();
    case Qt::FontRole: {
        if (!cel.vet && !cel.doorgestreept)
            return QVariant();
        // Only what is set here overrides the grid's own font.
        QFont lettertype;
        if (cel.vet)
            lettertype.setBold(true);
        if (cel.doorgestreept)
            lettertype.setStrikeOut(true);
        return lettertype;
    }
    case Qt::TextAlignmentRole: {
        Qt::Alignment uitlijning = cel.uitlijning ? cel.uitlijning : m_model.ColAlignment(kolom);
        if (!uitlijning)
            uitlijning = (Getallen::IsGetal(cel.tekst) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        return uitlijning.toInt();
    }
    default:
        return QVariant();
    }
}

namespace {

// The Windows virtual-key code of a key, as the forms' key handlers know them.
int WindowsToetscode(const QKeyEvent& event)
{
#ifdef Q_OS_WIN
    if (event.nativeVirtualKey() != 0)
        return int(event.nativeVirtualKey());
#endif
    const int toets = event.key();
    const bool numeriek = event.modifiers() & Qt::KeypadModifier;
    if (toets >= Qt::Key_0 && toets <= Qt::Key_9)
        return (numeriek ? 96 : 48) + (toets - Qt::Key_0);
    if (toets >= Qt::Key_A && toets <= Qt::Key_Z)
        return toets;  // 65 to 90, the same codes
    if (toets >= Qt::Key_F1 && toets <= Qt::Key_F24)
        return 112 + (toets - Qt::Key_F1);
    // Shift with a digit of the main row gives the symbol above it (US layout); the code is the
    // digit key's.
    static const QList<int> symboolBovenCijfer = {Qt::Key_ParenRight, Qt::Key_Exclam,    Qt::Key_At,
                                                  Qt::Key_NumberSign, Qt::Key_Dollar,    Qt::Key_Percent,
                                                  Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                                  Qt::Key_ParenLeft};
    if (!numeriek && symboolBovenCijfer.contains(toets))
        return 48 + int(symboolBovenCijfer.indexOf(toets));
    switch (toets) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return 106;  // the keypad's; Shift+8 is handled above
    case Qt::Key_Plus: return numeriek ? 107 : 187;
    case Qt::Key_Minus: return numeriek ? 109 : 189;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        if (numeriek)
            return 110;  // the keypad's decimal key, which gives a comma in some locales
        return toets == Qt::Key_Period ? 190 : 188;
    case Qt::Key_Slash: return numeriek ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

// The character a key types, as KeyPress reports it: printable characters, Backspace, Enter and
// Esc; 0 for any other key.
int Teken(const QKeyEvent& event)
{
    const QString tekst = event.text();
    if (tekst.size() != 1)
        return 0;
    const int teken = tekst[0].unicode();
    return (teken >= 32 && teken != 127) || teken == 8 || teken == 13 || teken == 27 ? teken : 0;
}

int ShiftToestand(Qt::KeyboardModifiers toetsen)
{
    return (toetsen & Qt::ShiftModifier ? 1 : 0) | (toetsen & Qt::ControlModifier ? 2 : 0)
           | (toetsen & Qt::AltModifier ? 4 : 0);
}

// The keys that open a context menu on the desktop: the Menu key and Shift+F10.
bool IsMenuToets(const QKeyEvent& event)
{
    const auto met = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && !(met & (Qt::ControlModifier | Qt::AltModifier)))
           || (event.key() == Qt::Key_F10 && met == Qt::ShiftModifier);
}

int KnopCode(Qt::MouseButton knop)
{
    switch (knop) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// When a click on another control took the focus from a grid that kept it (Validate), the
// press itself must not reach that control either: a button would still be clicked.
class KlikTegenhouder : public QObject {
public:
    explicit KlikTegenhouder(QWidget* grid) : QObject(grid), m_grid(grid)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject* doel, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(doel);
        if (!widget || widget == m_grid || m_grid->isAncestorOf(widget))
            return false;
        qApp->removeEventFilter(this);
        return true;
    }

private:
    QWidget* m_grid;
};

}  // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), m_weergave(new GridWeergave(m_model, this))
{
    m_weergave->vasteKleur = palette().color(QPalette::Button);
    setModel(m_weergave);
    m_model.SetWaarnemer(this);

    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);  // the grid keeps its own selection
    setTabKeyNavigation(false);     // Tab goes to the next control
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
}

bool Grid::IsVerplaatsToets(int toetscode)
{
    return toetscode == 9 || (toetscode >= 16 && toetscode <= 18) || (toetscode >= 33 && toetscode <= 40);
}

QColor Grid::BackColorFixed() const
{
    return m_weergave->vasteKleur;
}

// --- Following the model -------------------------------------------------------------------

void Grid::CelGewijzigd(int rij, int kolom)
{
    // While drawing is off the view hears of the changed cells once, when it resumes: a form that
    // fills or colours hundreds of cells does not pay the view's work per cell.
    if (kolom >= 0 && !Redraw())
        m_cellenUitgesteld = true;
    else if (kolom >= 0)
        m_weergave->CelGewijzigd(rij, kolom);
    // Only a heading or label cell, or one a merged span covers, changes what is merged: a
    // value written into a merging row costs nothing more than any other cell.
    if (kolom < 0 || (m_model.MergeRow(rij) && (m_model.CellMerge(rij, kolom) || columnSpan(rij, kolom) > 1)))
        SamenvoegenBijwerken(rij);
}

void Grid::RijenIngevoegd(int vanaf, int aantal)
{
    m_weergave->RijenIngevoegd(vanaf, aantal);
    NaVormWijziging();
}

void Grid::RijenVerwijderd(int vanaf, int aantal)
{
    m_weergave->RijenVerwijderd(vanaf, aantal);
    NaVormWijziging();
}

void Grid::KolommenIngevoegd(int vanaf, int aantal)
{
    m_breedtes.insert(vanaf, aantal, -1);
    m_weergave->KolommenIngevoegd(vanaf, aantal);
    NaVormWijziging();
}

void Grid::KolommenVerwijderd(int vanaf, int aantal)
{
    m_breedtes.remove(vanaf, aantal);
    m_weergave->KolommenVerwijderd(vanaf, aantal);
    NaVormWijziging();
}

void Grid::AllesGewijzigd()
{
    m_weergave->AllesGewijzigd();
    NaVormWijziging();
}

void Grid::VormGewijzigd()
{
    m_breedtes.resize(Cols(), -1);
    m_weergave->VormGewijzigd();
    // A reset gives every column the default width again.
    for (int kolom = 0; kolom < Cols(); ++kolom)
        BreedteToepassen(kolom);
    NaVormWijziging();
}

void Grid::NaVormWijziging()
{
    AllesSamenvoegen();

    if (Rows() == 0 || Cols() == 0) {
        m_rij = m_kolom = m_rijSel = m_kolomSel = -1;
    } else if (m_rij < 0) {
        m_rij = m_rijSel = std::min(FixedRows(), Rows() - 1);
        m_kolom = m_kolomSel = std::min(FixedCols(), Cols() - 1);
    } else {
        m_rij = std::min(m_rij, Rows() - 1);
        m_rijSel = std::min(m_rijSel, Rows() - 1);
        m_kolom = std::min(m_kolom, Cols() - 1);
        m_kolomSel = std::min(m_kolomSel, Cols() - 1);
    }
    ToonSelectie();
}

void Grid::AllesSamenvoegen()
{
    if (!Redraw()) {
        m_samenvoegenUitgesteld = true;
        return;
    }
    m_samenvoegenUitgesteld = false;
    clearSpans();
    for (int rij = 0; rij < Rows(); ++rij)
        SpansZetten(rij);
}

void Grid::SamenvoegenBijwerken(int rij)
{
    if (!Redraw()) {
        m_samenvoegenUitgesteld = true;
        return;
    }
    const int kolommen = Cols();
    for (int kolom = 0; kolom < kolommen;) {
        const int breedte = columnSpan(rij, kolom);
        if (breedte > 1)
            setSpan(rij, kolom, 1, 1);
        kolom += std::max(breedte, 1);
    }
    SpansZetten(rij);
}

void Grid::SpansZetten(int rij)
{
    if (!m_model.MergeRow(rij))
        return;
    const int kolommen = Cols();
    for (int kolom = 0; kolom < kolommen;) {
        int eind = kolom + 1;
        if (m_model.CellMerge(rij, kolom)) {
            const QString& tekst = m_model.Cel(rij, kolom).tekst;
            while (!tekst.isEmpty() && eind < kolommen && m_model.CellMerge(rij, eind)
                   && m_model.Cel(rij, eind).tekst == tekst)
                ++eind;
        }
        if (eind - kolom > 1)
            setSpan(rij, kolom, 1, eind - kolom);
        kolom = eind;
    }
}

// --- Current cell and selection -------------------------------------------------------------

void Grid::NaarCel(int rij, int kolom)
{
    const bool anders = rij != m_rij || kolom != m_kolom;
    if (anders) {
        emit LeaveCell();
        if (!m_model.IsCel(rij, kolom))  // the handler changed the grid
            return;
    }
    m_rij = m_rijSel = rij;
    m_kolom = m_kolomSel = kolom;
    ToonSelectie();
    if (anders)
        emit RowColChange();
}

void Grid::SetRow(int rij)
{
    if (m_model.IsCel(rij, m_kolom))
        NaarCel(rij, m_kolom);
}

void Grid::SetCol(int kolom)
{
    if (m_model.IsCel(m_rij, kolom))
        NaarCel(m_rij, kolom);
}

void Grid::SetRowSel(int rij)
{
    if (m_model.IsCel(rij, m_kolom)) {
        m_rijSel = rij;
        ToonSelectie();
    }
}

void Grid::SetColSel(int kolom)
{
    if (m_model.IsCel(m_rij, kolom)) {
        m_kolomSel = kolom;
        ToonSelectie();
    }
}

void Grid::SetSelectieModus(Selectie modus)
{
    m_selectie = modus;
    ToonSelectie();
}

void Grid::ToonSelectie()
{
    QItemSelectionModel* selectie = selectionModel();
    // Unblocked, the view would scroll to every current cell that code sets.
    const QSignalBlocker stil(selectie);
    if (m_rij < 0) {
        selectie->clear();
    } else {
        selectie->setCurrentIndex(m_weergave->index(m_rij, m_kolom), QItemSelectionModel::NoUpdate);
        const int boven = std::min(m_rij, m_rijSel);
        const int onder = std::max(m_rij, m_rijSel);
        int links = std::min(m_kolom, m_kolomSel);
        int rechts = std::max(m_kolom, m_kolomSel);
        if (m_selectie == Selectie::PerRij) {
            links = 0;
            rechts = Cols() - 1;
        }
        // A single current cell shows its own colour, with the focus frame only. In whole-row
        // mode a current header row means that no row is chosen, and none looks chosen.
        const bool losseCel = m_selectie == Selectie::Vrij && boven == onder && links == rechts;
        const bool geenRij = m_selectie == Selectie::PerRij && onder < FixedRows();
        if (losseCel || geenRij)
            selectie->clearSelection();
        else
            selectie->select(QItemSelection(m_weergave->index(boven, links), m_weergave->index(onder, rechts)),
                             QItemSelectionModel::ClearAndSelect);
    }
    viewport()->update();
}

// --- Scrolling and positions ------------------------------------------------------------------

int Grid::TopRow() const
{
    return Rows() == 0 ? -1 : std::max(rowAt(0), 0);
}

void Grid::SetTopRow(int rij)
{
    if (rij < 0 || rij >= Rows())
        return;
    updateGeometries();  // the scroll range must include rows added just now
    verticalScrollBar()->setValue(rij);
}

int Grid::LeftCol() const
{
    return Cols() == 0 ? -1 : std::max(columnAt(0), 0);
}

void Grid::SetLeftCol(int kolom)
{
    if (kolom < 0 || kolom >= Cols())
        return;
    updateGeometries();
    // Scrolling goes by whole columns, hidden ones not counted.
    int waarde = 0;
    for (int k = 0; k < kolom; ++k)
        waarde += isColumnHidden(k) ? 0 : 1;
    horizontalScrollBar()->setValue(waarde);
}

bool Grid::RowIsVisible(int rij) const
{
    if (rij < 0 || rij >= Rows())
        return false;
    const int boven = rowViewportPosition(rij);
    return boven + rowHeight(rij) > 0 && boven < viewport()->height();
}

int Grid::CellTop() const
{
    return m_rij < 0 ? 0 : viewport()->y() + rowViewportPosition(m_rij);
}

int Grid::CellLeft() const
{
    return m_kolom < 0 ? 0 : viewport()->x() + columnViewportPosition(m_kolom);
}

int Grid::ColWidth(int kolom) const
{
    if (kolom < 0 || kolom >= Cols())
        return 0;
    return m_breedtes[kolom] >= 0 ? m_breedtes[kolom] : Twips::VanPixels(horizontalHeader()->defaultSectionSize());
}

void Grid::SetColWidth(int kolom, int twips)
{
    if (kolom < 0 || kolom >= Cols())
        return;
    m_breedtes[kolom] = std::max(twips, -1);
    BreedteToepassen(kolom);
}

void Grid::BreedteToepassen(int kolom)
{
    const int twips = m_breedtes[kolom];
    const int pixels = twips < 0 ? horizontalHeader()->defaultSectionSize() : Twips::NaarPixels(twips);
    if (pixels == 0) {
        setColumnHidden(kolom, true);
    } else {
        setColumnHidden(kolom, false);
        setColumnWidth(kolom, pixels);
    }
}

void Grid::SetRedraw(bool aan)
{
    if (!aan) {
        if (++m_tekenenOnderbroken == 1)
            setUpdatesEnabled(false);
    } else if (m_tekenenOnderbroken > 0 && --m_tekenenOnderbroken == 0) {
        if (m_cellenUitgesteld) {
            m_cellenUitgesteld = false;
            m_weergave->AllesGewijzigd();
        }
        if (m_samenvoegenUitgesteld)
            AllesSamenvoegen();
        setUpdatesEnabled(true);
    }
}

// --- Row colours ------------------------------------------------------------------------------

void Grid::GridRegelsInkleuren(int eersteKolom, bool tekenenOnderbreken)
{
    if (Rows() < 2)
        return;
    if (tekenenOnderbreken)
        SetRedraw(false);
    for (int rij = 1; rij < Rows(); ++rij) {
        for (int kolom = std::max(eersteKolom, 0); kolom < Cols(); ++kolom)
            SetCellBackColor(rij, kolom, rij % 2 == 1 ? RegelKleurOneven : RegelKleurEven);
    }
    SetCol(Cols() - 1);
    if (tekenenOnderbreken)
        SetRedraw(true);
}

void Grid::HighlightGridRow(bool tekenenOnderbreken)
{
    if (Rows() == 0 || m_rij < 1)
        return;
    if (tekenenOnderbreken)
        SetRedraw(false);
    for (int kolom = 0; kolom < Cols(); ++kolom)
        SetCellBackColor(m_rij, kolom, GekozenRijKleur);
    if (tekenenOnderbreken)
        SetRedraw(true);
}

// --- Keys -------------------------------------------------------------------------------------

void Grid::keyPressEvent(QKeyEvent* event)
{
    if (IsMenuToets(*event)) {
        if (!Toetsenbord::IsHerhaling(*event))
            MenuBijHuidigeCel(ShiftToestand(event->modifiers()));
        return;
    }
    if (!Toetsenbord::IsHerhaling(*event))
        m_ingedrukt.insert(event->key());
    int toets = WindowsToetscode(*event);
    if (toets == 0) {
        event->ignore();
        return;
    }
    emit KeyDown(toets, ShiftToestand(event->modifiers()));
    if (toets == 0)
        return;

    if (int teken = Teken(*event); teken != 0) {
        emit KeyPress(teken);
        if (teken == 0)
            return;
    }

    if (!CursorToets(toets, event->modifiers() & Qt::ControlModifier))
        event->ignore();
}

void Grid::keyReleaseEvent(QKeyEvent* event)
{
    int toets = WindowsToetscode(*event);
    if (event->isAutoRepeat() || toets == 0 || !m_ingedrukt.remove(event->key())) {
        event->ignore();
        return;
    }
    emit KeyUp(toets, ShiftToestand(event->modifiers()));
}

bool Grid::CursorToets(int toets, bool ctrl)
{
    if (m_rij < 0)
        return false;
    const int eersteRij = std::min(FixedRows(), Rows() - 1);
    const int laatsteRij = Rows() - 1;
    const int pagina = std::max(1, viewport()->height() / std::max(1, rowHeight(m_rij)) - 1);
    int rij = m_rij;
    int kolom = m_kolom;
    switch (toets) {
    case 33: rij = m_rij > eersteRij ? std::max(m_rij - pagina, eersteRij) : m_rij; break;
    case 34: rij = std::min(std::max(m_rij + pagina, eersteRij), laatsteRij); break;
    case 35:
        kolom = VolgendeZichtbareKolom(Cols(), -1);
        if (ctrl)
            rij = laatsteRij;
        break;
    case 36:
        kolom = VolgendeZichtbareKolom(-1, +1);
        if (ctrl)
            rij = eersteRij;
        break;
    case 37: kolom = VolgendeZichtbareKolom(m_kolom, -1); break;
    case 38: rij = m_rij > eersteRij ? m_rij - 1 : m_rij; break;
    case 39: kolom = VolgendeZichtbareKolom(m_kolom, +1); break;
    case 40: rij = std::min(std::max(m_rij + 1, eersteRij), laatsteRij); break;
    default: return false;
    }
    if (kolom < 0)
        kolom = m_kolom;
    // With whole rows selected only the row counts: a move up or down leaves the columns in
    // view where they were.
    const bool alleenRij = m_selectie == Selectie::PerRij && kolom == m_kolom;
    NaarCel(rij, kolom);
    if (m_model.IsCel(m_rij, m_kolom))
        scrollTo(m_weergave->index(m_rij, alleenRij ? std::max(LeftCol(), 0) : m_kolom));
    return true;
}

// The nearest column from `kolom` in direction `stap` that is shown and not fixed; -1 if none.
int Grid::VolgendeZichtbareKolom(int kolom, int stap) const
{
    for (int k = kolom + stap; k >= 0 && k < Cols(); k += stap) {
        if (k >= FixedCols() && !isColumnHidden(k))
            return k;
    }
    return -1;
}

// --- Mouse ------------------------------------------------------------------------------------

// A right button down on the current cell, brought into view first; on a grid without cells,
// at its top left corner.
void Grid::MenuBijHuidigeCel(int shift)
{
    QPoint punt(1, 1);
    if (m_model.IsCel(m_rij, m_kolom) && !isColumnHidden(m_kolom)) {
        const QModelIndex cel = m_weergave->index(m_rij, m_kolom);
        scrollTo(cel);
        punt = visualRect(cel).center();
    }
    m_muisRij = m_rij;
    m_muisKolom = m_kolom;
    m_naDubbelklik = false;
    punt = viewport()->mapTo(this, punt);
    emit MouseDown(2, shift, punt.x(), punt.y());
}

// The X server follows the Menu key with a context menu request of its own, which the key has
// already answered.
void Grid::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        event->accept();
    else
        event->ignore();
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    const QPoint positie = event->position().toPoint();
    const QModelIndex cel = indexAt(positie);
    m_muisRij = cel.isValid() ? cel.row() : -1;
    m_muisKolom = cel.isValid() ? cel.column() : -1;
    m_naDubbelklik = false;
    if (event->button() == Qt::LeftButton && cel.isValid() && cel.row() >= FixedRows()
        && cel.column() >= FixedCols()) {
        if (event->modifiers() & Qt::ShiftModifier) {
            m_rijSel = cel.row();
            m_kolomSel = cel.column();
            ToonSelectie();
        } else {
            NaarCel(cel.row(), cel.column());
        }
        m_slepen = true;
    }
    const QPoint punt = viewport()->mapTo(this, positie);
    emit MouseDown(KnopCode(event->button()), ShiftToestand(event->modifiers()), punt.x(), punt.y());
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_slepen || !(event->buttons() & Qt::LeftButton))
        return;
    const QModelIndex cel = indexAt(event->position().toPoint());
    if (!cel.isValid() || cel.row() < FixedRows() || cel.column() < FixedCols())
        return;
    if (cel.row() != m_rijSel || cel.column() != m_kolomSel) {
        m_rijSel = cel.row();
        m_kolomSel = cel.column();
        ToonSelectie();
    }
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    m_slepen = false;
    const QPoint punt = viewport()->mapTo(this, event->position().toPoint());
    emit MouseUp(KnopCode(event->button()), ShiftToestand(event->modifiers()), punt.x(), punt.y());
    if (event->button() == Qt::LeftButton && !m_naDubbelklik)
        emit Click();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_naDubbelklik = true;
    emit DblClick();
}

// --- Focus ------------------------------------------------------------------------------------

void Grid::focusOutEvent(QFocusEvent* event)
{
    // Whatever is released from now on was pressed for another window or control.
    m_ingedrukt.clear();
    QTableView::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        break;
    default:
        return;  // another window, a menu or a popup: the focus comes back by itself
    }
    // A grid that is being hidden (its window closes) gives the focus away without asking.
    const QWidget* nieuw = QApplication::focusWidget();
    if (m_bezigMetValideren || !isVisible() || !nieuw || nieuw->window() != window())
        return;

    bool cancel = false;
    m_bezigMetValideren = true;
    emit Validate(cancel);
    m_bezigMetValideren = false;
    if (!cancel)
        return;
    if (event->reason() == Qt::MouseFocusReason)
        new KlikTegenhouder(this);
    setFocus(Qt::OtherFocusReason);
}

// --- The current cell ---------------------------------------------------------------------------

// A frame around the current cell over whatever colour the cell has: bold while the grid has the
// focus, thin otherwise. Grids that choose whole rows show the chosen row instead.
void Grid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (m_selectie == Selectie::PerRij || !m_model.IsCel(m_rij, m_kolom) || m_rij < FixedRows()
        || m_kolom < FixedCols() || isColumnHidden(m_kolom))
        return;
    const QRect cel = visualRect(m_weergave->index(m_rij, m_kolom));
    if (!cel.isValid())
        return;
    QPainter schilder(viewport());
    const int dikte = hasFocus() ? 2 : 1;
    schilder.setPen(QPen(hasFocus() ? Qt::black : Qt::darkGray, dikte, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    schilder.setBrush(Qt::NoBrush);
    schilder.drawRect(cel.adjusted(dikte / 2, dikte / 2, -1, -1));
}
