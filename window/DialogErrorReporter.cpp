#include "window/DialogErrorReporter.h"

#include "core/AppTitle.h"

#include <QMessageBox>

namespace tavren {

void DialogErrorReporter::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, m_parent);
    m_open = &box;
    box.exec();
}

void DialogErrorReporter::updateError(const QString& text) {
    if (m_open)
        m_open->setText(text);
}

} // namespace tavren
