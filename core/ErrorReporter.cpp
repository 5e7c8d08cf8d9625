/*
 * Shows each failure in a modal critical message box, captioned with the program's title.
 */
#include "core/ErrorReporter.h"

#include "core/AppTitle.h"

#include <QMessageBox>

namespace tavren {

void DialogErrorReporter::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace tavren
