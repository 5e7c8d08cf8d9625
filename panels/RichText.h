#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace tavren {

// Where a run stands against the line: on it, raised above it or lowered below it, the last two
// in a smaller size.
enum class RichTextPosition { Baseline, Raised, Lowered };

// The character formatting of a run of text. A point size of 0, an empty family and an invalid
// colour leave the box's own setting in force.
struct RichTextFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    qreal pointSize = 0;
    QString family;
    QColor foreground;
    QColor background;
    RichTextPosition position = RichTextPosition::Baseline;

    bool operator==(const RichTextFormat& other) const {
        return bold == other.bold && italic == other.italic && underline == other.underline &&
               strike == other.strike && pointSize == other.pointSize && family == other.family &&
               foreground == other.foreground && background == other.background &&
               position == other.position;
    }
    bool operator!=(const RichTextFormat& other) const { return !(*this == other); }
};

struct RichTextRun {
    QString text;
    RichTextFormat format;
};

struct RichTextParagraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    std::vector<RichTextRun> runs;
};

// A short formatted text as the daily-text box shows it: paragraphs of runs, each run one
// stretch of equally formatted text. Neighbouring runs always differ in format.
//
// The box lays a text out on the thread that also rings the bells, and its layout time grows
// faster than the text: a text holds at most kMaxCharacters characters (a paragraph break
// counts as one) in at most kMaxRuns runs. The readers cut a longer text there and mark it cut.
struct RichText {
    static constexpr qsizetype kMaxCharacters = 10000;
    static constexpr std::size_t kMaxRuns = 1000;

    std::vector<RichTextParagraph> paragraphs;
    // The source held more than the text keeps.
    bool cut = false;

    // The text alone, paragraphs separated by a line feed.
    QString plainText() const;
    // One unformatted paragraph per line, cut after kMaxCharacters characters.
    static RichText fromPlainText(const QString& text);
};

} // namespace tavren
