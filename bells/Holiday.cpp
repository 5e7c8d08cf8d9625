#include "bells/Holiday.h"

#include <QRegularExpression>
#include <utility>

namespace tavren {
namespace {

const QString kDayMonth = QStringLiteral("dd.MM");
const QString kDate = QStringLiteral("dd.MM.yyyy");

QDate dateOf(const QString& day, const QString& month, const QString& year) {
    return QDate(year.isEmpty() ? kEveryYear : year.toInt(), month.toInt(), day.toInt());
}

// The holiday of a date, once its time of day has come.
std::optional<Holiday> fromItsTime(const std::optional<Holiday>& holiday, const QTime& time) {
    if (holiday && time < holiday->begins())
        return std::nullopt;
    return holiday;
}

} // namespace

bool Holiday::covers(const QDate& date) const {
    if (everyYear)
        return date.month() == first.month() && date.day() == first.day();
    return date >= first && date <= last;
}

HolidayLine readHolidayLine(const QString& line) {
    static const QRegularExpression dates(QStringLiteral(
        R"(^(\d{1,2})\.(\d{1,2})(?:\.(\d{4})(?:-(\d{1,2})\.(\d{1,2})\.(\d{4}))?)?(?:\s+|$))"));
    // A word after the date that begins with digits, ":" or "." and a digit is meant as the time
    // a half day begins: "12:30", "08:30:30", "12.30". One that is no time of the day ("25:00",
    // "8:3", "12:30:", "12:30-13:00") is a mistake to report, never part of a whole day's name.
    static const QRegularExpression timeLike(QStringLiteral(R"(^(\d+[:.]\d\S*)(?:\s+|$))"));
    static const QRegularExpression time(
        QStringLiteral(R"(^(\d{1,2})[:.](\d{2})(?:[:.](\d{2}))?$)"));

    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
        return {};
    HolidayLine read{HolidayLine::Kind::Unreadable, {}};
    const QRegularExpressionMatch date = dates.match(text);
    if (!date.hasMatch())
        return read;
    Holiday& holiday = read.holiday;
    holiday.everyYear = date.captured(3).isEmpty();
    holiday.first = dateOf(date.captured(1), date.captured(2), date.captured(3));
    holiday.last = date.captured(6).isEmpty()
                       ? holiday.first
                       : dateOf(date.captured(4), date.captured(5), date.captured(6));
    if (!holiday.first.isValid() || !holiday.last.isValid() || holiday.last < holiday.first)
        return read;

    QString rest = text.mid(date.capturedLength());
    const QRegularExpressionMatch word = timeLike.match(rest);
    if (word.hasMatch()) {
        const QRegularExpressionMatch from = time.match(word.captured(1));
        if (!from.hasMatch())
            return read;
        holiday.from =
            QTime(from.captured(1).toInt(), from.captured(2).toInt(), from.captured(3).toInt());
        // A half day is one date: a time after a day of every year or after a range is no
        // form of the list.
        if (holiday.everyYear || holiday.last != holiday.first || !holiday.from.isValid())
            return read;
        rest = rest.mid(word.capturedLength());
    }
    holiday.name = rest.trimmed();
    read.kind = HolidayLine::Kind::Entry;
    return read;
}

QString holidayLineText(const Holiday& holiday) {
    QString dates = holiday.first.toString(holiday.everyYear ? kDayMonth : kDate);
    if (!holiday.everyYear && holiday.last != holiday.first)
        dates += QLatin1Char('-') + holiday.last.toString(kDate);
    if (holiday.from.isValid())
        dates += QLatin1Char(' ') + holiday.from.toString(holiday.from.second() == 0
                                                              ? QStringLiteral("HH:mm")
                                                              : QStringLiteral("HH:mm:ss"));
    return holiday.name.isEmpty() ? dates : dates + QLatin1Char(' ') + holiday.name;
}

std::optional<Holiday> holidayOn(const QList<Holiday>& holidays, const QDate& date) {
    std::optional<Holiday> found;
    for (const Holiday& holiday : holidays) {
        if (holiday.covers(date) && (!found || holiday.begins() < found->begins()))
            found = holiday;
    }
    return found;
}

std::optional<Holiday> holidayAt(const QList<Holiday>& holidays, const QDateTime& moment) {
    return fromItsTime(holidayOn(holidays, moment.date()), moment.time());
}

void HolidayCalendar::setHolidays(QList<Holiday> holidays) {
    m_holidays = std::move(holidays);
    m_lookedUpDate = QDate();
}

std::optional<Holiday> HolidayCalendar::inForceAt(const QDateTime& moment) {
    if (moment.date() != m_lookedUpDate) {
        m_lookedUpDate = moment.date();
        m_holidayOfDate = holidayOn(m_holidays, m_lookedUpDate);
    }
    return fromItsTime(m_holidayOfDate, moment.time());
}

bool listedBefore(const Holiday& a, const Holiday& b) {
    if (a.everyYear != b.everyYear)
        return a.everyYear;
    // The days of every year all keep the same year, so their dates order them by month and day.
    if (a.first != b.first)
        return a.first < b.first;
    return a.begins() < b.begins();
}

} // namespace tavren
