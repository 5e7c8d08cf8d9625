/*
 * Drives a TimetableView's cell editor with synthetic mouse and key events, as a user would. Each
 * open helper then returns whatever editor widget the view holds for the cell. Cells are hit at
 * the centre of their visual rectangle.
 */
#include "support/CellEditorDriver.h"

#include "grid/TimetableView.h"

#include <QApplication>
#include <QTest>

namespace tavren::test {

namespace {

QPoint centreOf(const TimetableView& view, int row, int column) {
    return view.visualRect(view.model()->index(row, column)).center();
}

// Each key goes to whichever widget has focus at that moment, so a first key that opens an editor
// sends the rest into it. Keys pass through toLatin1, so only Latin-1 characters type as given.
void typeToFocus(const QString& keys) {
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

} // namespace

QWidget* openEditorByDoubleClick(TimetableView& view, int row, int column) {
    const QPoint centre = centreOf(view, row, column);
    // A single click first makes the cell current, and the double click then opens its editor.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
    // indexWidget gives nullptr when the view opened no editor for the cell.
    return view.indexWidget(view.model()->index(row, column));
}

void typeDigits(QWidget& editor, const QString& digits) {
    QTest::keyClicks(&editor, digits);
}

QWidget* openAndType(TimetableView& view, int row, int column, Open how, const QString& keys) {
    switch (how) {
    case Open::F2:
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
        QTest::keyClick(&view, Qt::Key_F2);
        break;
    // The click only selects the cell; the first typed key is what starts editing.
    case Open::Typing:
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
        break;
    case Open::TypingAgain:
        // The first click makes the cell current, so the second lands on a cell that already is.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
        break;
    case Open::DoubleClick:
        openEditorByDoubleClick(view, row, column);
        break;
    }
    typeToFocus(keys);
    return view.indexWidget(view.model()->index(row, column));
}

} // namespace tavren::test
