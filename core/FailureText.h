#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tavren {

// Runs a step and turns its failure into the text the user is shown: an AppError's own message,
// or what any other standard exception says. Nothing when the step succeeded.
std::optional<QString> failureOf(const std::function<void()>& step);

} // namespace tavren
