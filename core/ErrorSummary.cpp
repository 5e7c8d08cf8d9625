/*
 * Gathers failure texts into the one box text. A repeat raises the count of its entry, a new text
 * is listed until kListed entries exist, and later ones are only counted.
 */
#include "core/ErrorSummary.h"

#include <QStringList>

namespace tavren {

ErrorSummary::ErrorSummary(const QString& first)
    : m_entries{{first, 1}} {}

void ErrorSummary::add(const QString& text) {
    for (Entry& entry : m_entries) {
        if (entry.text == text) {
            ++entry.times;
            return;
        }
    }
    // With kListed 10, the eleventh distinct text only raises m_unlisted. Since it gets no entry,
    // every later copy of it raises m_unlisted again.
    if (m_entries.size() < kListed)
        m_entries.append({text, 1});
    else
        ++m_unlisted;
}

QString ErrorSummary::text() const {
    QStringList lines;
    for (const Entry& entry : m_entries) {
        lines.append(
            entry.times > 1
                ? QStringLiteral("%1 (%2 kez)").arg(entry.text, QString::number(entry.times))
                : entry.text);
    }
    if (m_unlisted > 0)
        lines.append(QStringLiteral("… ve %1 hata daha").arg(m_unlisted));
    if (!m_closingLine.isEmpty())
        lines.append(m_closingLine);
    return lines.join(QLatin1Char('\n'));
}

} // namespace tavren
