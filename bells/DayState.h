#pragma once

#include "bells/Holiday.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <optional>

namespace tavren {

struct DayInfo;

// What a tick of the bells tells of the day, for whatever shows it: the moment, its time text
// (which the highlighting compares the bell times with), the weekday it falls on, and the
// holiday in force at it, if any.
struct DayState {
    QDateTime moment;
    QString timeText;
    const DayInfo* today = nullptr;
    std::optional<Holiday> holiday;
};

} // namespace tavren

Q_DECLARE_METATYPE(tavren::DayState)
