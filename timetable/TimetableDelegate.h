#pragma once

#include "timetable/CellStyle.h"

#include <QStyledItemDelegate>
#include <functional>

namespace tavren {

// Draws a timetable cell: centred text in the colours the view's drawing hook chose. A selected
// cell is not drawn inverted; the focus rectangle stays.
class TimetableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using DrawHook = std::function<void(int row, int column, CellStyle& style)>;

    using QStyledItemDelegate::QStyledItemDelegate;

    void setDrawHook(DrawHook hook) { m_hook = std::move(hook); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    DrawHook m_hook;
};

} // namespace tavren
