#include "core/ErrorGuard.h"

#include "core/AppError.h"
#include "core/ErrorReporter.h"
#include "core/Logging.h"

namespace tavren {

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorGuard::run(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const AppError& error) {
        report(error.message());
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
    }
}

void ErrorGuard::report(const QString& message) noexcept {
    const QString text = withFullStop(message);
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    qCWarning(lcError).noquote() << oneLine;
    try {
        m_reporter.showError(text);
    } catch (...) {
        // A reporter that fails itself must not take the running program down with it.
    }
}

} // namespace tavren
