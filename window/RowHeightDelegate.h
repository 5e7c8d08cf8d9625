#pragma once

#include <QStyledItemDelegate>

namespace tavren {

// Draws list items as usual, each row the given number of pixels high whatever the font.
class RowHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RowHeightDelegate(int rowHeight, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_rowHeight;
};

} // namespace tavren
