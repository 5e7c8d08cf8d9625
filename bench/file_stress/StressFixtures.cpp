/*
 * Builds hostile school files for the file stress run: each fixture function writes oversized,
 * deeply nested or malformed content, or a named pipe nobody writes to, into a copy of a school
 * folder, and returns the pipe paths so the caller can release readers blocked on them.
 * stressFixtures() holds the table in a static vector built on first call.
 * writeBellEveryFiveSeconds() writes the timetable that an afterTimetable hook then extends, so a
 * hook must run after it.
 */
#include "StressFixtures.h"

#include "timetable/DayTable.h"

#include <QDateTime>
#include <QFile>
#include <cstdint>
#include <sys/stat.h>

namespace {

constexpr qsizetype kKiB = 1024;
constexpr qsizetype kMiB = 1024 * kKiB;

// Removing first replaces any file or pipe already at the path instead of writing through it; true
// only if every byte was written.
bool writeFile(const QDir& school, const QString& name, const QByteArray& bytes) {
    QFile file(school.filePath(name));
    QFile::remove(file.fileName());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The same bytes go to both daily texts, so the start-up load and the paging each meet them; no
// pipes are made, hence the empty list.
QStringList writeDailyText(const QDir& school, int today, int pagedDay, const QByteArray& bytes) {
    for (const int day : {today, pagedDay})
        writeFile(school, QStringLiteral("yevm/%1.rtf").arg(day), bytes);
    return {};
}

// mkfifo makes a pipe with no writer, so a reader that opens it waits until something opens it for
// writing.
QString makePipe(const QDir& school, const QString& name) {
    const QString path = school.filePath(name);
    QFile::remove(path);
    ::mkfifo(QFile::encodeName(path).constData(), 0644);
    return path;
}

// Rich text whose whole text is one paragraph of Turkish words, without a line break.
QByteArray oneLineRtf(qsizetype size) {
    const QByteArray words = "Birlikten kuvvet do\\'f0ar, ak\\'fdll\\'fd \\'f6\\'f0renci "
                             "\\'e7al\\'fd\\'fe\\'fdr. ";
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset162 "
                     "Arial;}}\\f0\\fs24 ";
    // Reserving one chunk beyond size covers the last append, which can run past size before the
    // cut.
    rtf.reserve(size + words.size());
    while (rtf.size() < size - 1)
        rtf += words;
    // Cutting at size - 1 leaves room for the closing brace, so oneLineRtf(1024) is exactly 1024
    // bytes.
    rtf.truncate(size - 1);
    return rtf + "}";
}

QByteArray repeatedWithin(const QByteArray& head, const QByteArray& unit, qsizetype size,
                          const QByteArray& tail) {
    QByteArray bytes = head;
    bytes.reserve(size + tail.size());
    // Only whole units are added, so every group stays balanced: a 7-byte head and 12-byte unit
    // with size 31 take two units, 7 + 24 = 31 bytes, then the tail.
    while (bytes.size() + unit.size() <= size)
        bytes += unit;
    return bytes + tail;
}

QStringList unchanged(const QDir&, int, int) {
    return {};
}

QStringList line300k(const QDir& school, int today, int pagedDay) {
    return writeDailyText(school, today, pagedDay, oneLineRtf(300 * kKiB));
}

QStringList line1m(const QDir& school, int today, int pagedDay) {
    return writeDailyText(school, today, pagedDay, oneLineRtf(kMiB));
}

QStringList nested1m(const QDir& school, int today, int pagedDay) {
    // A million opening braces, then a million closing ones, nest the single character that deep.
    constexpr qsizetype depth = 1000000;
    return writeDailyText(school, today, pagedDay,
                          "{\\rtf1 " + QByteArray(depth, '{') + "x" + QByteArray(depth, '}') + "}");
}

QStringList groups20m(const QDir& school, int today, int pagedDay) {
    return writeDailyText(school, today, pagedDay,
                          repeatedWithin("{\\rtf1 ", "{\\b x}{\\i y}", 20 * kMiB, "}"));
}

// A font table of 100,000 entries, and a text that uses every one of them in turn.
QStringList fontTable100k(const QDir& school, int today, int pagedDay) {
    constexpr int fonts = 100000;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl";
    for (int n = 0; n < fonts; ++n)
        rtf += "{\\f" + QByteArray::number(n) + "\\fnil\\fcharset162 Yaz\\'fd Tipi " +
               QByteArray::number(n) + ";}";
    // The table closes before the text, which then switches font before each word.
    rtf += "}\r\n";
    for (int n = 0; n < fonts; ++n)
        rtf += "\\f" + QByteArray::number(n) + " s\\'f6z ";
    return writeDailyText(school, today, pagedDay, rtf + "}");
}

// Both daily texts are pipes, so the start-up load and the paging each meet one.
QStringList dailyTextPipe(const QDir& school, int today, int pagedDay) {
    return {makePipe(school, QStringLiteral("yevm/%1.rtf").arg(today)),
            makePipe(school, QStringLiteral("yevm/%1.rtf").arg(pagedDay))};
}

QStringList colourLine1m(const QDir& school, int, int) {
    // A single 1 MiB line with no break before its final CRLF.
    writeFile(school, QStringLiteral("renk1.txt"), QByteArray(kMiB, 'x') + "\r\n");
    return {};
}

QStringList colourPipe(const QDir& school, int, int) {
    return {makePipe(school, QStringLiteral("renk1.txt"))};
}

QStringList soundPipe(const QDir& school, int, int) {
    return {makePipe(school, QStringLiteral("mars.mp3"))};
}

// 200 MB appended to today's timetable, which is read at every bell.
void dayFileGrown200m(const QDir& school) {
    // Appends to the file writeBellEveryFiveSeconds wrote for today, so it runs as afterTimetable:
    // 200 blocks of 1 MiB.
    QFile file(school.filePath(tavren::dayForDate(QDate::currentDate()).timetablePath));
    if (!file.open(QIODevice::Append))
        return;
    const QByteArray block(kMiB, 'x');
    for (int n = 0; n < 200; ++n)
        file.write(block);
}

// 300 MB of remarks before a holiday of today in the holiday list.
QStringList holidays300m(const QDir& school, int, int) {
    QFile file(school.filePath(QStringLiteral("tatiller.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // A remark is 2 + 1022 + 2 = 1026 bytes, so kMiB / 1026 gives 1021 remarks, 1,047,546 bytes a
    // block, just under 1 MiB.
    const QByteArray remark = "# " + QByteArray(1022, 'x') + "\r\n";
    const QByteArray block = remark.repeated(kMiB / remark.size());
    for (int n = 0; n < 300; ++n)
        file.write(block);
    // The holiday entry is today's date in dd.MM.yyyy, reached only after all the remarks.
    file.write(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1() +
               " Tatil\r\n");
    return {};
}

// 10 MB of random bytes as the holiday list.
QStringList holidayGarbage10m(const QDir& school, int, int) {
    QByteArray bytes(10 * kMiB, Qt::Uninitialized);
    // A fixed seed makes each run write the same bytes; each byte takes the top eight bits of the
    // state after one multiply-add step.
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    writeFile(school, QStringLiteral("tatiller.txt"), bytes);
    return {};
}

QString timeOf(const QDateTime& moment) {
    return moment.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

// Built once on first call; the day-file fixture leaves the files as they are and grows the
// timetable through its second hook.
const std::vector<StressFixture>& stressFixtures() {
    static const std::vector<StressFixture> fixtures = {
        {"sample-school", unchanged},
        {"rtf-line-300k", line300k},
        {"rtf-line-1m", line1m},
        {"rtf-nested-1m", nested1m},
        {"rtf-groups-20m", groups20m},
        {"rtf-fonts-100k", fontTable100k},
        {"rtf-pipe", dailyTextPipe},
        {"renk1-line-1m", colourLine1m},
        {"renk1-pipe", colourPipe},
        {"mars-pipe", soundPipe},
        {"day-file-200m", unchanged, dayFileGrown200m},
        {"holidays-300m", holidays300m},
        {"holidays-garbage-10m", holidayGarbage10m},
    };
    return fixtures;
}

bool writeBellEveryFiveSeconds(const QDir& school, const QDateTime& first) {
    // The day's timetablePath chooses which file gets the rows.
    const tavren::DayInfo& day = tavren::dayForDate(first.date());
    QByteArray text = "Giris    Ogretmen Cikis    Zil-1    Zil-2    Zil-3\r\n"
                      "-------- -------- -------- -------- -------- --------\r\n";
    // Eight rows of three bells 5 s apart, each row 15 s after the last, make 24 bells five
    // seconds apart: a first bell at 08:00:00 gives 08:00:00 08:00:05 08:00:10, then 08:00:15.
    for (int row = 0; row < 8; ++row) {
        const QDateTime at = first.addSecs(15 * row);
        text += (timeOf(at) + QLatin1Char(' ') + timeOf(at.addSecs(5)) + QLatin1Char(' ') +
                 timeOf(at.addSecs(10)))
                    .toLatin1() +
                " mars.mp3 mars.mp3 mars.mp3\r\n";
    }
    return writeFile(school, day.timetablePath, text);
}
