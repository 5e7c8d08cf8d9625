#pragma once

#include <QString>
#include <functional>

namespace tavren {

class ErrorReporter;

// The text shown for a failure: a full stop is added when the last character sorts above ".",
// so a message that ends in ")" or "." gets none.
QString withFullStop(const QString& message);

// The one place where failures are caught. Every event handler runs inside it: a failure ends
// the handler at the failing step, is logged as one line to `tavren.error` and is shown through
// the reporter; the program then carries on.
class ErrorGuard {
public:
    explicit ErrorGuard(ErrorReporter& reporter)
        : m_reporter(reporter) {}

    void run(const std::function<void()>& handler) noexcept;
    void report(const QString& message) noexcept;

private:
    ErrorReporter& m_reporter;
};

} // namespace tavren
