/*
 * Keeps the holiday list as the lines of its file, so saving writes back remarks, blank lines and
 * unreadable lines as they were. load reads at most kMaxBytes from the file's start and notes
 * whether it was cut, and save refuses a list that was cut. entries and holidays parse the lines
 * again on every call. They sort the holidays for listing while keeping each entry's line number,
 * which remove takes.
 */
#include "bells/HolidayFile.h"

#include "core/AppError.h"
#include "core/Excerpt.h"
#include "core/FileAccess.h"

#include <QFileInfo>
#include <algorithm>

namespace tavren {

void HolidayFile::load(const QString& path) {
    // A missing file gives an empty list whose encoding is set to UTF-8 without a mark.
    if (!QFileInfo::exists(path)) {
        m_lines = TextBuffer();
        m_lines.setEncoding(TextEncoding::Utf8NoMark);
        m_cut = false;
        return;
    }
    TextBuffer read;
    const bool cut = read.loadFromFileStart(path, kMaxBytes);
    // Bytes that are all ASCII are valid UTF-8 too, and names added to them are written so.
    const bool ascii =
        std::all_of(read.lines().begin(), read.lines().end(), [](const QString& line) {
            return std::all_of(line.begin(), line.end(),
                               [](QChar c) { return c.unicode() < 0x80; });
        });
    if (read.encoding() == TextEncoding::Ansi && ascii)
        read.setEncoding(TextEncoding::Utf8NoMark);
    m_lines = read;
    m_cut = cut;
}

void HolidayFile::save(const QString& path) const {
    // Writing back a list read only in part would lose the rest of the file.
    if (m_cut)
        throw AppError(QStringLiteral("\"%1\" dosyası yalnızca ilk %2 KB okunabildiği için "
                                      "kaydedilmedi")
                           .arg(fullPath(path), QString::number(kMaxBytes / 1024)));
    m_lines.saveToFile(path);
}

QString HolidayFile::cutMessage(const QString& path) const {
    return m_cut ? fileCutMessage(path, kMaxBytes) : QString();
}

QStringList HolidayFile::unreadableLines(const QString& path) const {
    QStringList messages;
    qsizetype more = 0;
    for (qsizetype n = 0; n < m_lines.count(); ++n) {
        const QString line = m_lines.line(n);
        if (readHolidayLine(line).kind != HolidayLine::Kind::Unreadable)
            continue;
        // Only the first kMaxReportedLines unreadable lines get a message of their own. The rest
        // are counted into one closing line, for example "… ve 3 satır daha okunamadı".
        if (messages.size() == kMaxReportedLines) {
            ++more;
            continue;
        }
        // Line numbers are shown counting from 1.
        messages.append(QStringLiteral("\"%1\" dosyasının %2. satırı okunamadı: \"%3\"")
                            .arg(fullPath(path), QString::number(n + 1), excerpt(line)));
    }
    if (more > 0)
        messages.append(QStringLiteral("… ve %1 satır daha okunamadı").arg(more));
    return messages;
}

QList<HolidayFile::Entry> HolidayFile::entries() const {
    QList<Entry> entries;
    for (qsizetype n = 0; n < m_lines.count(); ++n) {
        const HolidayLine read = readHolidayLine(m_lines.line(n));
        if (read.kind == HolidayLine::Kind::Entry)
            entries.append({static_cast<int>(n), read.holiday});
    }
    // The stable sort keeps file order among holidays that listedBefore ranks equal.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return listedBefore(a.holiday, b.holiday);
    });
    return entries;
}

QList<Holiday> HolidayFile::holidays() const {
    QList<Holiday> holidays;
    for (const Entry& entry : entries())
        holidays.append(entry.holiday);
    return holidays;
}

int HolidayFile::add(const Holiday& holiday) {
    m_lines.append(holidayLineText(holiday));
    // This index is the line number that entries reports for the new line.
    return static_cast<int>(m_lines.count() - 1);
}

void HolidayFile::remove(int line) {
    TextBuffer kept;
    kept.setEncoding(m_lines.encoding());
    // The buffer is rebuilt with the same encoding, and a number outside the list removes nothing.
    // The lines after the removed one move up by one, so line numbers taken from earlier entries
    // no longer match.
    for (qsizetype n = 0; n < m_lines.count(); ++n) {
        if (n != line)
            kept.append(m_lines.line(n));
    }
    m_lines = kept;
}

} // namespace tavren
