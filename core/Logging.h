#pragma once

#include <QLoggingCategory>

// Every failure shown to the user is also written here, as one line.
Q_DECLARE_LOGGING_CATEGORY(lcError)
// Every bell, scheduled or manual, and every announcement played.
Q_DECLARE_LOGGING_CATEGORY(lcBell)
// The single-instance check: when a start cannot make its mark and runs without the check.
Q_DECLARE_LOGGING_CATEGORY(lcInstance)
// What the program did otherwise than asked so as to lose nothing, as a file saved in another
// encoding.
Q_DECLARE_LOGGING_CATEGORY(lcNotice)

namespace tavren {

// The lines on standard error begin with the date and time to the millisecond, so that a journal
// or a session log can be read on its own: "2026-12-14 08:20:00.004 tavren.bell: …".
inline constexpr char kDatedMessagePattern[] =
    "%{time yyyy-MM-dd HH:mm:ss.zzz} %{if-category}%{category}: %{endif}%{message}";

// Makes kDatedMessagePattern the pattern of the program's messages; a pattern the user set in
// QT_MESSAGE_PATTERN still wins, as Qt lets the environment override it.
void useDatedMessagePattern();

} // namespace tavren
