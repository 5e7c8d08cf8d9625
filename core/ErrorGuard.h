#pragma once

#include "core/ErrorSummary.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavren {

class ErrorReporter;

// The text shown for a failure: a full stop is added when the last character sorts above ".",
// so a message that ends in ")" or "." gets none.
QString withFullStop(const QString& message);

// The one place where failures are caught. Every event handler runs inside it: a failure ends
// the handler at the failing step, is logged as one line to `tavren.error` and is shown through
// the reporter; the program then carries on. At most one error box is open: a failure that
// comes while it is open (the box runs the event loop, and the timers tick on) is added to it.
class ErrorGuard {
public:
    explicit ErrorGuard(ErrorReporter& reporter)
        : m_reporter(reporter) {}

    void run(const std::function<void()>& handler) noexcept;
    void report(const QString& message) noexcept;

    // While a Delay lives, failures are logged at once but shown only when it ends, together in
    // one box, one line each in the order they came: a modal error dialog must not hold up the
    // steps that follow the failing one (the loading of the other days at start-up, the other
    // bells of a late tick), nor should the user have to close one box per step. Delays may nest,
    // also through the event loop that a shown dialog runs.
    class Delay {
    public:
        explicit Delay(ErrorGuard& guard);
        ~Delay();
        Delay(const Delay&) = delete;
        Delay& operator=(const Delay&) = delete;

        // A last line for the box, saying what the held failures together point to. Shown and
        // logged only when some failure was held.
        void setClosingLine(const QString& line) { m_closingLine = line; }

    private:
        friend class ErrorGuard;
        ErrorGuard& m_guard;
        Delay* m_outer;
        QStringList m_held;
        QString m_closingLine;
    };

private:
    void show(const QStringList& texts, const QString& closingLine = QString()) noexcept;

    ErrorReporter& m_reporter;
    Delay* m_delay = nullptr;
    std::optional<ErrorSummary> m_openBox;
};

} // namespace tavren
