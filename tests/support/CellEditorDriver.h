#pragma once

#include <QString>

class QTimeEdit;

namespace tavren {
class TimetableView;
}

namespace tavren::test {

// Opens the time editor of a cell by double-clicking the cell, as a user does. Returns the open
// editor, or nullptr when none opened.
QTimeEdit* openEditorByDoubleClick(TimetableView& view, int row, int column);

// Types digits into an open editor with the keyboard; the editor moves from the hours to the
// minutes and the seconds by itself.
void typeDigits(QTimeEdit& editor, const QString& digits);

} // namespace tavren::test
