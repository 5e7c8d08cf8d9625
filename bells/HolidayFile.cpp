#include "bells/HolidayFile.h"

#include "core/FileAccess.h"

#include <QFileInfo>
#include <algorithm>

namespace tavren {

void HolidayFile::load(const QString& path) {
    if (!QFileInfo::exists(path)) {
        m_lines = TextBuffer();
        m_lines.setEncoding(TextEncoding::Utf8NoMark);
        return;
    }
    TextBuffer read;
    read.loadFromFile(path);
    m_lines = read;
}

void HolidayFile::save(const QString& path) const {
    m_lines.saveToFile(path);
}

QStringList HolidayFile::unreadableLines(const QString& path) const {
    QStringList messages;
    for (qsizetype n = 0; n < m_lines.count(); ++n) {
        const QString line = m_lines.line(n);
        if (readHolidayLine(line).kind == HolidayLine::Kind::Unreadable)
            messages.append(QStringLiteral("\"%1\" dosyasının %2. satırı okunamadı: \"%3\"")
                                .arg(fullPath(path), QString::number(n + 1), line));
    }
    return messages;
}

QList<HolidayFile::Entry> HolidayFile::entries() const {
    QList<Entry> entries;
    for (qsizetype n = 0; n < m_lines.count(); ++n) {
        const HolidayLine read = readHolidayLine(m_lines.line(n));
        if (read.kind == HolidayLine::Kind::Entry)
            entries.append({static_cast<int>(n), read.holiday});
    }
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

void HolidayFile::add(const Holiday& holiday) {
    m_lines.append(holidayLineText(holiday));
}

void HolidayFile::remove(int line) {
    TextBuffer kept;
    kept.setEncoding(m_lines.encoding());
    for (qsizetype n = 0; n < m_lines.count(); ++n) {
        if (n != line)
            kept.append(m_lines.line(n));
    }
    m_lines = kept;
}

} // namespace tavren
