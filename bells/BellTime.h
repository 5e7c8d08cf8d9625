#pragma once

#include <QLatin1String>

namespace tavren {

// The time text that marks a bell as not in use. No bell rings at this second.
inline constexpr QLatin1String kUnusedBellTime("00:00:00");

} // namespace tavren
