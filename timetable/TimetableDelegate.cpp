#include "timetable/TimetableDelegate.h"

#include "timetable/TimeEntry.h"

#include <QPainter>
#include <QTimeEdit>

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

QWidget* TimetableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    auto* editor = new QTimeEdit(parent);
    // The C locale keeps the text in ASCII digits whatever the user's locale, as TimeText is.
    editor->setLocale(QLocale::c());
    editor->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    editor->setTimeRange(QTime(0, 0), QTime(23, 59, 59));
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    // A row is too low for spin buttons; the arrow keys and the wheel still step the time.
    editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return editor;
}

void TimetableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* timeEdit = qobject_cast<QTimeEdit*>(editor);
    if (!timeEdit)
        return;
    timeEdit->setTime(editorStartTime(index.data(Qt::EditRole).toString()));
}

void TimetableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    const auto* timeEdit = qobject_cast<const QTimeEdit*>(editor);
    if (!timeEdit)
        return;
    const QString previous = index.data(Qt::EditRole).toString();
    model->setData(index, committedCellText(timeEdit->text(), previous), Qt::EditRole);
}

} // namespace tavren
