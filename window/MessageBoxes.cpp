/*
 * Shows the warning as a modal box without a parent and returns once it is closed.
 */
#include "window/MessageBoxes.h"

#include <QMessageBox>

namespace tavren {

void DialogMessageBoxes::warning(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    box.exec();
}

} // namespace tavren
