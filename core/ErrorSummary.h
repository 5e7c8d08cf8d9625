#pragma once

#include <QList>
#include <QString>

namespace tavren {

// The text of the one open error box. The failure that opened it comes first, exactly as it
// was; each later failure is added, a text that came before only counted: "… (12 kez)". Only
// the first few different texts are listed, so that a box left open over a weekend stays the
// size of a screen; the failures beyond them are counted in a line after them. A closing line,
// which says what the failures together point to, comes last of all.
class ErrorSummary {
public:
    static constexpr int kListed = 10;

    explicit ErrorSummary(const QString& first);
    void add(const QString& text);
    void setClosingLine(const QString& line) { m_closingLine = line; }
    QString text() const;

private:
    struct Entry {
        QString text;
        int times;
    };
    QList<Entry> m_entries;
    int m_unlisted = 0;
    QString m_closingLine;
};

} // namespace tavren
