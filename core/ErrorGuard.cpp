#include "core/ErrorGuard.h"

#include "core/ErrorReporter.h"
#include "core/Excerpt.h"
#include "core/FailureText.h"
#include "core/Logging.h"
#include "core/RecordWriter.h"

#include <utility>

namespace tavren {

namespace {

// Every text the user is shown is also written to the log and to the program's record, as one
// line.
void logLine(const QString& message) noexcept {
    const QString text = oneLine(message);
    qCWarning(lcError).noquote() << text;
    addToRecord(RecordKind::Failure, text);
}

} // namespace

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorGuard::run(const std::function<void()>& handler) noexcept {
    if (const std::optional<QString> failure = failureOf(handler))
        report(*failure);
}

void ErrorGuard::report(const QString& message) noexcept {
    const QString text = withFullStop(message);
    logLine(text);
    if (m_delay)
        m_delay->m_held.append(text);
    else
        show({text});
}

void ErrorGuard::show(const QStringList& texts, const QString& closingLine) noexcept {
    // A reporter that fails itself must not take the running program down with it.
    if (m_openBox) {
        try {
            for (const QString& text : texts)
                m_openBox->add(text);
            if (!closingLine.isEmpty())
                m_openBox->setClosingLine(closingLine);
            m_reporter.updateError(m_openBox->text());
        } catch (...) {
        }
        return;
    }
    try {
        m_openBox.emplace(texts.first());
        for (const QString& text : texts.mid(1))
            m_openBox->add(text);
        m_openBox->setClosingLine(closingLine);
    } catch (...) {
        m_openBox.reset();
        return;
    }
    // What fails while the box is open is shown in it at once: the handlers that run in its
    // event loop are no steps of a delay that may still be alive below it.
    Delay* const outer = std::exchange(m_delay, nullptr);
    try {
        m_reporter.showError(m_openBox->text());
    } catch (...) {
    }
    m_delay = outer;
    m_openBox.reset();
}

ErrorGuard::Delay::Delay(ErrorGuard& guard)
    : m_guard(guard)
    , m_outer(guard.m_delay) {
    guard.m_delay = this;
}

ErrorGuard::Delay::~Delay() {
    // Step aside first: a dialog shown below runs the event loop, and what fails there is the
    // business of the delays around this one.
    if (m_guard.m_delay == this)
        m_guard.m_delay = m_outer;
    if (m_held.isEmpty())
        return;
    if (!m_closingLine.isEmpty())
        logLine(m_closingLine);
    m_guard.show(m_held, m_closingLine);
}

} // namespace tavren
