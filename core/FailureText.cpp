/*
 * Runs a step and maps an AppError or a standard exception to message text. Exceptions of any
 * other type pass through uncaught.
 */
#include "core/FailureText.h"

#include "core/AppError.h"

#include <exception>

namespace tavren {

std::optional<QString> failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const AppError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

} // namespace tavren
