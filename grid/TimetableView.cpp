#include "grid/TimetableView.h"

#include <QHeaderView>

namespace tavren {

TimetableView::TimetableView(TimetableModel& model, QWidget* parent)
    : QTableView(parent)
    , m_model(model)
    , m_delegate(new TimetableDelegate(this)) {
    setModel(&m_model);
    setItemDelegate(m_delegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(18);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click on the current cell does not open its editor: the view would wait a double
    // click's interval before opening it and drop the keys typed meanwhile, so that a time
    // typed at once lost its first digits. Typing, F2 and a double click open it at once.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The grid takes the focus once: Tab leaves it for the next control instead of walking its
    // 48 cells (the arrow keys move between cells).
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
}

void TimetableView::setEditingEnabled(bool on) {
    if (!on && state() == QAbstractItemView::EditingState) {
        // Locking the grid closes an open editor without taking over what it holds.
        if (QWidget* editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        else
            closePersistentEditor(currentIndex());
    }
    m_model.setEditable(on);
    // Drawn again at once: the highlighting stands aside while the grid is unlocked.
    refresh();
}

void TimetableView::setSingleCellSelection(bool on) {
    if (on == m_singleCell)
        return;
    m_singleCell = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (on && rowCount() > 0)
        setCurrentIndex(m_model.index(row, 0));
    else if (!on && currentIndex().isValid())
        selectRow(row);
}

void TimetableView::refresh() {
    viewport()->update();
}

} // namespace tavren
