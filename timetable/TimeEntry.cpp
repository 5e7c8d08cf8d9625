/*
 * Reads times as people type them into a cell's editor, turns them into TimeText, steps one part
 * of them and settles what a committed edit leaves in a cell. readTypedTime splits the text into
 * digit groups for both parsing and stepping. partAtCursor then maps a cursor onto the hours,
 * minutes or seconds that were read.
 */
#include "timetable/TimeEntry.h"

#include "core/TimeText.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace tavren {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSeparator(QChar c) {
    return c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char(' ');
}

// A typed time as read: the time, how many parts were typed (hours and minutes, or also the
// seconds) and whether its digits were typed together, without separators.
struct TypedTime {
    QTime time;
    int parts = 0;
    bool together = false;
};

std::optional<TypedTime> readTypedTime(const QString& typed) {
    // A separator opens a new group only after digits. So a leading or doubled separator gives
    // nothing, as does any other character. "8:30:" fails later because its last group is empty.
    QStringList groups{QString()};
    for (const QChar c : typed.trimmed()) {
        if (isDigit(c))
            groups.last() += c;
        else if (isSeparator(c) && !groups.last().isEmpty())
            groups.append(QString());
        else
            return std::nullopt;
    }
    // Only 4 or 6 digits typed without separators are cut into pairs, so "083020" gives 08, 30 and
    // 20, while "830" gives nothing.
    const bool together = groups.size() == 1;
    if (together) {
        const QString digits = groups.takeFirst();
        if (digits.size() != 4 && digits.size() != 6)
            return std::nullopt;
        for (int i = 0; i < digits.size(); i += 2)
            groups.append(digits.mid(i, 2));
    }
    if (groups.size() > 3 || groups.first().size() > 2)
        return std::nullopt;
    // Hours may have one digit, but minutes and seconds need exactly two, so "8:5" gives nothing.
    for (int i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 2)
            return std::nullopt;
    }
    const int seconds = groups.size() == 3 ? groups.at(2).toInt() : 0;
    const QTime time(groups.at(0).toInt(), groups.at(1).toInt(), seconds);
    if (!time.isValid())
        return std::nullopt;
    return TypedTime{time, static_cast<int>(groups.size()), together};
}

// The part of a typed time (0 hours, 1 minutes, 2 seconds) that a cursor stands in or right
// after.
int partAtCursor(const QString& typed, int cursor, const TypedTime& read) {
    int digits = 0;
    int separators = 0;
    for (const QChar c : typed.left(cursor)) {
        if (isDigit(c))
            ++digits;
        else if (digits > 0)
            ++separators; // blanks before the entry do not count
    }
    // Digits typed together are paired. In "0830" a cursor after 2 digits gives (2-1)/2 = 0, the
    // hours, and after 3 digits gives 1, the minutes, so a part keeps the cursor right after it.
    const int part = read.together ? std::max(0, digits - 1) / 2 : separators;
    return std::min(part, read.parts - 1);
}

} // namespace

QTime editorStartTime(const QString& cellText) {
    const QTime time = timeOfText(cellText);
    return time.isValid() ? time : QTime(0, 0);
}

std::optional<QString> parseTypedTime(const QString& typed) {
    const auto read = readTypedTime(typed);
    if (!read)
        return std::nullopt;
    return timeText(read->time);
}

std::optional<SteppedTime> stepTypedTime(const QString& typed, int cursor, int steps) {
    const auto read = readTypedTime(typed);
    if (!read)
        return std::nullopt;
    const int part = partAtCursor(typed, cursor, *read);
    std::array<int, 3> values = {read->time.hour(), read->time.minute(), read->time.second()};
    const std::array<int, 3> highest = {23, 59, 59};
    const auto i = static_cast<std::size_t>(part);
    values.at(i) = std::clamp(values.at(i) + steps, 0, highest.at(i));
    // TimeText gives each part two digits and one separator, so a part ends at 2, 5 or 8; stepping
    // the minutes leaves the cursor at 5.
    const int partEnd = part * 3 + 2;
    return SteppedTime{timeText(QTime(values[0], values[1], values[2])), partEnd};
}

QString committedCellText(const QString& entry, const QString& previous) {
    return parseTypedTime(entry).value_or(previous);
}

} // namespace tavren
