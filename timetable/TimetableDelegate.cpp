#include "timetable/TimetableDelegate.h"

#include <QPainter>

namespace tavren {

void TimetableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    cell.state &= ~QStyle::State_Selected;
    cell.displayAlignment = Qt::AlignCenter;

    CellStyle style;
    if (m_hook)
        m_hook(index.row(), index.column(), style);
    if (style.background.isValid())
        cell.backgroundBrush = style.background;
    if (style.text.isValid())
        cell.palette.setColor(QPalette::Text, style.text);

    QStyledItemDelegate::paint(painter, cell, index);
}

} // namespace tavren
