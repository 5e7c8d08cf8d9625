#include "timetable/TimetableDelegate.h"

#include "timetable/TimeEntry.h"

#include <QApplication>
#include <QPainter>
#include <QTimeEdit>

namespace tavren {

void TimetableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    cell.state &= ~QStyle::State_Selected;
    cell.displayAlignment = Qt::AlignCenter;

    CellStyle colours;
    if (m_hook)
        m_hook(index.row(), index.column(), colours);
    if (colours.background.isValid())
        cell.backgroundBrush = colours.background;
    if (colours.text.isValid())
        cell.palette.setColor(QPalette::Text, colours.text);

    // Drawn through the style directly: QStyledItemDelegate::paint would prepare the option
    // again from the model and lose the colours chosen above.
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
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
