#pragma once

#include <QLoggingCategory>

// Every failure shown to the user is also written here, as one line.
Q_DECLARE_LOGGING_CATEGORY(lcError)
// Every bell, scheduled or manual, and every announcement played.
Q_DECLARE_LOGGING_CATEGORY(lcBell)
// The single-instance check: when a start cannot make its mark and runs without the check.
Q_DECLARE_LOGGING_CATEGORY(lcInstance)
