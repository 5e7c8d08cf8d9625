#include "grid/TimetableDelegate.h"

#include "core/TimeText.h"
#include "grid/TimeLineEdit.h"
#include "timetable/TimeEntry.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPainter>

namespace tavren {
namespace {

// How much of the selection colour shows over a cell's own background.
constexpr int kSelectionTintAlpha = 64;
constexpr int kSelectionFrameWidth = 2;

// Draws a selected cell's tint and its part of the frame around the selection.
void drawSelection(QPainter& painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) {
    // The selection colour of an active window also while the grid or the window is not, so
    // that the current row stays plain to see.
    const QColor colour = option.palette.color(QPalette::Active, QPalette::Highlight);
    const QRect cell = option.rect;
    QColor tint = colour;
    tint.setAlpha(kSelectionTintAlpha);
    painter.fillRect(cell, tint);
    // A frame around the selection: along the top and bottom of every selected cell, and at the
    // ends of a row of selected cells.
    const int w = kSelectionFrameWidth;
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), w), colour);
    painter.fillRect(QRect(cell.left(), cell.bottom() - w + 1, cell.width(), w), colour);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    const auto selected = [&](int column) {
        return selection && selection->isSelected(index.siblingAtColumn(column));
    };
    if (index.column() == 0 || !selected(index.column() - 1))
        painter.fillRect(QRect(cell.left(), cell.top(), w, cell.height()), colour);
    const int last = index.model()->columnCount(index.parent()) - 1;
    if (index.column() == last || !selected(index.column() + 1))
        painter.fillRect(QRect(cell.right() - w + 1, cell.top(), w, cell.height()), colour);
}

} // namespace

void TimetableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // Today's grid is drawn again every second, all day: a cell is drawn with a few plain calls
    // rather than the style's general item drawing, which costs several times as much. A
    // selected cell is not drawn inverted, which would hide the period's colour: it is tinted
    // with the selection colour and framed in it.
    CellStyle colours;
    if (m_hook)
        m_hook(index.row(), index.column(), colours);
    const QColor background =
        colours.background.isValid() ? colours.background : option.palette.color(QPalette::Base);
    const QColor text =
        colours.text.isValid() ? colours.text : option.palette.color(QPalette::Text);

    painter->save();
    painter->fillRect(option.rect, background);
    if (option.state & QStyle::State_Selected)
        drawSelection(*painter, option, index);
    painter->setPen(text);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();

    // The focus rectangle stays on the current cell, also when the grid has lost the focus,
    // so that the user still sees where they were. It is drawn here, dotted in the text's
    // colour, because styles show theirs only while keys move the focus.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool current =
        view ? view->currentIndex() == index : bool(option.state & QStyle::State_HasFocus);
    if (current) {
        painter->save();
        painter->setPen(QPen(text, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
}

QWidget* TimetableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    return new TimeLineEdit(parent);
}

void TimetableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    line->setText(timeText(editorStartTime(index.data(Qt::EditRole).toString())));
}

void TimetableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (!line)
        return;
    const QString previous = index.data(Qt::EditRole).toString();
    model->setData(index, committedCellText(line->text(), previous), Qt::EditRole);
}

} // namespace tavren
