/*
 * A list widget that paints its own border in the frame area and keeps a selected item from being
 * deselected by the user.
 */
#include "window/TiledListBox.h"

#include "window/Bevel.h"
#include "window/RowHeightDelegate.h"

#include <QEvent>
#include <QPainter>

namespace tavren {

QItemSelectionModel::SelectionFlags TiledListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // A Ctrl+click on the selected row asks for Toggle. Answering NoUpdate leaves the row
    // selected, while clicks on other rows keep their usual flags.
    if (flags.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle) &&
        selectionModel()->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

TiledListBox::TiledListBox(QWidget* parent)
    : QListWidget(parent) {
    // A plain box as wide as the whole border keeps the list and its scroll bars inside it;
    // the border itself is drawn here instead of the box.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // This reserves 7 + 2 = 9 pixels on every side for the border that paintBorder draws.
    setLineWidth(kBevelWidth + kEdgeWidth);
    setItemDelegate(new RowHeightDelegate(kRowHeight, this));
    setUniformItemSizes(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
}

bool TiledListBox::event(QEvent* event) {
    // Only the frame widget's own painting is taken over here. The items are painted by the
    // viewport, a child widget that gets paint events of its own.
    if (event->type() == QEvent::Paint) {
        paintBorder();
        return true;
    }
    return QListWidget::event(event);
}

void TiledListBox::paintBorder() {
    QPainter painter(this);
    QRect edge = rect();
    painter.fillRect(edge, palette().color(QPalette::Base));
    drawBevel(painter, edge, shade::darkShadow, shade::light, 1);
    // Insets by kBevelWidth - 1 on each side. For example, a 200x100 list gets its inner lines on
    // a 188x88 rectangle starting at (6,6).
    edge.adjust(kBevelWidth - 1, kBevelWidth - 1, 1 - kBevelWidth, 1 - kBevelWidth);
    drawBevel(painter, edge, shade::shadow, shade::highlight, 1);
    drawBevel(painter, edge, shade::darkShadow, shade::light, 1);
}

} // namespace tavren
