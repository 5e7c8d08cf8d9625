#include "support/CellEditorDriver.h"

#include "timetable/TimetableView.h"

#include <QTest>
#include <QTimeEdit>

namespace tavren::test {

QTimeEdit* openEditorByDoubleClick(TimetableView& view, int row, int column) {
    const QModelIndex cell = view.model()->index(row, column);
    const QPoint centre = view.visualRect(cell).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
    return qobject_cast<QTimeEdit*>(view.indexWidget(cell));
}

void typeDigits(QTimeEdit& editor, const QString& digits) {
    QTest::keyClicks(&editor, digits);
}

} // namespace tavren::test
