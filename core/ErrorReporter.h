#pragma once

#include <QString>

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

} // namespace tavren
