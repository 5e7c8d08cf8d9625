#pragma once

#include <QString>

class QWidget;

namespace tavren {
class TimetableView;
}

namespace tavren::test {

// The ways a user opens a cell's editor.
enum class Open {
    F2,          // a click on the cell, then F2
    Typing,      // a click on the cell, then the first key of the entry
    TypingAgain, // a click on the cell that is already the current one, then the first key
    DoubleClick, // a double click on the cell
};

// Opens the editor of a cell by double-clicking the cell, as a user does. Returns the open
// editor, or nullptr when none opened.
QWidget* openEditorByDoubleClick(TimetableView& view, int row, int column);

// Types text into an open editor with the keyboard.
void typeDigits(QWidget& editor, const QString& digits);

// Opens the editor of a cell the given way and types the keys of an entry, each key to the
// widget that has the focus when it is pressed, as the keyboard delivers them. Returns the open
// editor, or nullptr when none opened.
QWidget* openAndType(TimetableView& view, int row, int column, Open how, const QString& keys);

} // namespace tavren::test
