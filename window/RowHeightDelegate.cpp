/*
 * Keeps the width the base delegate computes and replaces only the height, so every row is
 * m_rowHeight pixels high.
 */
#include "window/RowHeightDelegate.h"

namespace tavren {

RowHeightDelegate::RowHeightDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_rowHeight(rowHeight) {}

QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight);
}

} // namespace tavren
