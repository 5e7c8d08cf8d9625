#include "window/DailyTextBox.h"

#include <QKeyEvent>

namespace tavren {

DailyTextBox::DailyTextBox(QWidget* parent)
    : QTextEdit(parent) {
    setTabChangesFocus(true);
}

void DailyTextBox::keyPressEvent(QKeyEvent* event) {
    // The text control takes no key pressed with Ctrl alone as text.
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        insertPlainText(QStringLiteral("\t"));
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace tavren
