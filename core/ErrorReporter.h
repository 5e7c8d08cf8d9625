#pragma once

#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

namespace tavren {

// Shows a failure to the user. The program has one production implementation, the standard
// error dialog; tests use a recorder so that no modal box ever blocks them.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Opens a box with the text; returns once the user has closed it.
    virtual void showError(const QString& text) = 0;
    // Puts a new text into the box that is open.
    virtual void updateError(const QString& text) = 0;
};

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
