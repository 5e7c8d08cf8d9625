/*
 * Converts between RichText and plain text: plainText joins the runs and separates paragraphs with
 * line feeds, and fromPlainText builds one unformatted paragraph per line.
 */
#include "panels/RichText.h"

#include "core/Excerpt.h"
#include "core/TextBuffer.h"

namespace tavren {

QString RichText::plainText() const {
    QString text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        for (const RichTextRun& run : paragraphs[i].runs)
            text += run.text;
    }
    return text;
}

RichText RichText::fromPlainText(const QString& text) {
    RichText rich;
    rich.cut = text.size() > kMaxCharacters;
    const QStringList lines = splitLines(leftWhole(text, kMaxCharacters));
    rich.paragraphs.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        RichTextParagraph paragraph;
        // An empty line still becomes a paragraph, only with no runs, so blank lines come back
        // from plainText.
        if (!line.isEmpty())
            paragraph.runs.push_back({line, RichTextFormat{}});
        rich.paragraphs.push_back(std::move(paragraph));
    }
    return rich;
}

} // namespace tavren
