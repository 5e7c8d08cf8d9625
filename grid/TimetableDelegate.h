#pragma once

#include "grid/CellStyle.h"

#include <QStyledItemDelegate>
#include <functional>

namespace tavren {

// Draws a timetable cell: centred text in the colours the view's drawing hook chose. A selected
// cell keeps those colours under a light tint and a frame of the selection colour, so that the
// current row shows without hiding the period's colour; the focus rectangle stays.
//
// Edits a cell with a time editor: a line in which the user types a time of day on the 24-hour
// clock, 00:00:00 to 23:59:59, as "8:30:20", "08.30.20" or "083020". It opens at the cell's time
// (00:00:00 when the text is not a time), all selected, so that the first key typed replaces it;
// leaving the cell commits the entry as a TimeText, and an entry that is not a valid time keeps
// the cell's previous text.
class TimetableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using DrawHook = std::function<void(int row, int column, CellStyle& style)>;

    using QStyledItemDelegate::QStyledItemDelegate;

    void setDrawHook(DrawHook hook) { m_hook = std::move(hook); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    DrawHook m_hook;
};

} // namespace tavren
