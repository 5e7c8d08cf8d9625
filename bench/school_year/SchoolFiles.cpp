/*
 * Reads school files from the current directory into plain structures: readWeekBells takes bell
 * times and sound names from fixed columns of seven weekday files, and readHolidayDates maps each
 * date in a range that a holiday entry covers to the earliest time it starts. A file that cannot
 * be opened reads as empty, giving no bells or no holidays.
 */
#include "SchoolFiles.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::array<std::vector<PlainBell>, 7> readWeekBells() {
    static const char* const files[] = {"pazartesi", "sali",      "carsamba", "persembe",
                                        "cuma",      "cumartesi", "pazar"};
    std::array<std::vector<PlainBell>, 7> week;
    for (int day = 0; day < 7; ++day) {
        const QList<QByteArray> lines =
            fileBytes(QStringLiteral("txtler/%1.txt").arg(QLatin1String(files[day]))).split('\n');
        for (qsizetype line = 2; line < 18 && line < lines.size(); ++line) {
            for (int column = 0; column < 3; ++column) {
                // Each time is 8 characters in a 9-character column, so column 2 starts at 18 and
                // its sound name 27 later, at 45.
                const QByteArray time = lines[line].mid(column * 9, 8);
                // 00:00:00 marks an empty slot.
                if (time == "00:00:00")
                    continue;
                week[static_cast<std::size_t>(day)].push_back(
                    {QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")),
                     QString::fromLatin1(lines[line].mid(27 + column * 9, 8))});
            }
        }
    }
    return week;
}

std::map<QDate, QTime> readHolidayDates(const QDate& first, const QDate& last) {
    // dd.MM, dd.MM.yyyy, dd.MM.yyyy-dd.MM.yyyy or dd.MM.yyyy HH:mm, then the name.
    static const QRegularExpression entry(QStringLiteral(
        R"(^\s*(\d\d)\.(\d\d)(?:\.(\d{4}))?(?:-(\d\d)\.(\d\d)\.(\d{4}))?(?:\s+(\d\d):(\d\d))?(?:\s|$))"));
    std::map<QDate, QTime> off;
    const QString text = QString::fromUtf8(fileBytes(QStringLiteral("tatiller.txt")));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        const int day = m.captured(1).toInt();
        const int month = m.captured(2).toInt();
        // Without a time the holiday starts at midnight.
        const QTime from = m.captured(7).isEmpty()
                               ? QTime(0, 0)
                               : QTime(m.captured(7).toInt(), m.captured(8).toInt());
        // Every entry is checked against every date in the range.
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            bool covered;
            // Without a year the entry repeats every year on that day and month.
            if (m.captured(3).isEmpty()) {
                covered = date.day() == day && date.month() == month;
            } else {
                const QDate start(m.captured(3).toInt(), month, day);
                // Without an end the holiday is the single start day.
                const QDate end = m.captured(6).isEmpty()
                                      ? start
                                      : QDate(m.captured(6).toInt(), m.captured(5).toInt(),
                                              m.captured(4).toInt());
                covered = date >= start && date <= end;
            }
            if (!covered)
                continue;
            const auto known = off.find(date);
            // Where entries overlap on a date, the earliest start wins.
            if (known == off.end() || from < known->second)
                off[date] = from;
        }
    }
    return off;
}
