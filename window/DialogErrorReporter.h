#pragma once

#include "core/ErrorReporter.h"

#include <QPointer>

class QMessageBox;
class QWidget;

namespace tavren {

// The standard error dialog: the text, the application's title as caption, an error icon and
// one OK button. Modal: the event loop (and so the timers) keeps running while it is open.
class DialogErrorReporter : public ErrorReporter {
public:
    explicit DialogErrorReporter(QWidget* parent = nullptr)
        : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void showError(const QString& text) override;
    void updateError(const QString& text) override;

private:
    QWidget* m_parent;
    QPointer<QMessageBox> m_open;
};

} // namespace tavren
