#include "timetable/TimetableDelegate.h"

#include "core/TimeText.h"
#include "timetable/TimeEntry.h"
#include "timetable/TimeLineEdit.h"

#include <QAbstractItemView>
#include <QPainter>

namespace tavren {

void TimetableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // Today's grid is drawn again every second, all day: a cell is drawn with a few plain calls
    // rather than the style's general item drawing, which costs several times as much. A
    // selected cell is not drawn inverted; the focus rectangle stays.
    CellStyle colours;
    if (m_hook)
        m_hook(index.row(), index.column(), colours);
    const QColor background =
        colours.background.isValid() ? colours.background : option.palette.color(QPalette::Base);
    const QColor text =
        colours.text.isValid() ? colours.text : option.palette.color(QPalette::Text);

    painter->save();
    painter->fillRect(option.rect, background);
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
