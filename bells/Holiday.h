#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace tavren {

// The year in which a holiday of every year keeps its day and month: a leap year, so that
// 29.02 is a day that exists.
inline constexpr int kEveryYear = 2000;

// A day or days without scheduled bells, as one line of the school's holiday list gives it:
// every year on a day of a month, on one date, on the dates of a range (both ends included), or
// on one date from a time of that day on (a half day).
struct Holiday {
    // Every year on the day and month of `first`, whose year then means nothing; otherwise the
    // dates from `first` to `last`.
    bool everyYear = false;
    QDate first;
    QDate last;
    // The time of day the holiday begins on a half day; an invalid time for a whole day.
    QTime from;
    QString name;

    bool covers(const QDate& date) const;
    // The time of day from which no scheduled bell rings on a date it covers.
    QTime begins() const { return from.isValid() ? from : QTime(0, 0); }

    friend bool operator==(const Holiday& a, const Holiday& b) {
        return a.everyYear == b.everyYear && a.first == b.first && a.last == b.last &&
               a.from == b.from && a.name == b.name;
    }
};

// What one line of the holiday list holds.
struct HolidayLine {
    enum class Kind {
        Ignored, // a blank line or a remark starting with "#"
        Entry,
        Unreadable, // a date that does not exist, a range that ends before it starts, garbage
    };
    Kind kind = Kind::Ignored;
    Holiday holiday;
};

// Reads one line of the holiday list. The forms, each followed by the holiday's name:
//   23.04                  every year on that day;
//   01.01.2027             one date;
//   25.01.2027-05.02.2027  the dates of a range, both ends included;
//   28.10.2026 12:30       one date from that time on (also 12:30:15, 12.30 or 12.30.15).
// Blanks around the line and between the date and the name do not matter.
HolidayLine readHolidayLine(const QString& line);
// The line that stands for a holiday, in the form readHolidayLine reads back as the same.
QString holidayLineText(const Holiday& holiday);

// The holiday that covers a date, of those in the list: the one that begins earliest in the day
// (a whole day before a half day), the first in the list among equals. None when none covers it.
std::optional<Holiday> holidayOn(const QList<Holiday>& holidays, const QDate& date);
// The holiday in force at a moment: the one holidayOn names for its date, once its time of day
// has come. No scheduled bell rings while one is in force.
std::optional<Holiday> holidayAt(const QList<Holiday>& holidays, const QDateTime& moment);

// The holidays of a list as the seconds of the clock ask for them, once a second all day: the
// holiday of a date is looked up in the list once, when the first second of that date asks.
class HolidayCalendar {
public:
    void setHolidays(QList<Holiday> holidays);
    // The holiday in force at a moment, as holidayAt gives it.
    std::optional<Holiday> inForceAt(const QDateTime& moment);

private:
    QList<Holiday> m_holidays;
    QDate m_lookedUpDate;
    std::optional<Holiday> m_holidayOfDate;
};

// The order in which the holidays are listed for staff: the ones of every year by month and
// day, then the others by their first date and the time they begin.
bool listedBefore(const Holiday& a, const Holiday& b);

} // namespace tavren
