#pragma once

#include "bells/Holiday.h"
#include "core/TextBuffer.h"

#include <QStringList>

namespace tavren {

// The school's holiday list, "tatiller.txt" in the school folder, one holiday a line. It is kept
// line by line, so that saving keeps the remarks, the blank lines, the lines that could not be
// read and the encoding the file came in (UTF-8, with or without a byte-order mark, or else
// Windows-1254); lines end with CR LF. A list that is all ASCII, or was never saved before, is
// written in UTF-8.
class HolidayFile {
public:
    static QString path() { return QStringLiteral("tatiller.txt"); }
    // The most of the list that is read: thousands of lines, far more than a school's holidays,
    // so that a file grown by accident can neither fill the memory nor hold up the start.
    static constexpr qsizetype kMaxBytes = 256 * 1024;

    // A holiday of the list and the line that holds it, counted from 0.
    struct Entry {
        int line;
        Holiday holiday;
    };

    // Reads the list, no more than its first kMaxBytes; a file that does not exist is an empty
    // list. Throws AppError with the "Cannot open file" text when the file is there but cannot
    // be read; the list then stays as it was.
    void load(const QString& path);
    // Replaces the file's content at once with the list, or throws AppError with the "Cannot
    // create file" text and leaves the file as it was. A list that was read only in part is
    // not written: the rest of the file would be lost.
    void save(const QString& path) const;
    // The text that says the file went on beyond kMaxBytes, which alone were read; empty when
    // the whole file was read.
    QString cutMessage(const QString& path) const;

    // How many unreadable lines are reported each; a file of garbage gives a few texts, not one
    // for each of its lines.
    static constexpr qsizetype kMaxReportedLines = 10;

    // For the first lines that cannot be read, the text that reports each: the file, the line's
    // number and the line (a long one cut, as every message quotes a text); past
    // kMaxReportedLines, one last text "… ve N satır daha okunamadı".
    QStringList unreadableLines(const QString& path) const;
    // The holidays in the order they are listed for staff.
    QList<Entry> entries() const;
    QList<Holiday> holidays() const;

    // A new line at the end of the list; gives its number, counted from 0.
    int add(const Holiday& holiday);
    // Takes out the line that holds an entry.
    void remove(int line);

private:
    TextBuffer m_lines;
    bool m_cut = false;
};

} // namespace tavren
