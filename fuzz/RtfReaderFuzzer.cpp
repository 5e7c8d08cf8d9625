// Feeds arbitrary bytes to the daily-text readers and the document writer. Any input must end
// in a text or in "Failed to Load Stream": never a crash, a hang or unbounded memory, and never
// a text beyond the bounds that keep the box quick.

#include "core/AppError.h"
#include "panels/DailyText.h"
#include "panels/RichTextWriter.h"

#include <QTextDocument>
#include <cstddef>
#include <cstdint>

namespace {

// The reader promises paragraphs of non-empty runs whose neighbours differ in format.
bool wellFormed(const tavren::RichText& text) {
    for (const tavren::RichTextParagraph& paragraph : text.paragraphs) {
        for (std::size_t i = 0; i < paragraph.runs.size(); ++i) {
            if (paragraph.runs[i].text.isEmpty())
                return false;
            if (i > 0 && paragraph.runs[i].format == paragraph.runs[i - 1].format)
                return false;
        }
    }
    return true;
}

// At most the characters (a paragraph break counting as one) and runs a text may hold, besides
// the note that ends a cut one.
bool withinBounds(const tavren::RichText& text) {
    qsizetype characters = -1;
    std::size_t runs = 0;
    for (const tavren::RichTextParagraph& paragraph : text.paragraphs) {
        characters += 1;
        runs += paragraph.runs.size();
        for (const tavren::RichTextRun& run : paragraph.runs)
            characters += run.text.size();
    }
    if (text.cut) {
        characters -= tavren::kCutNote.size() + 1;
        runs -= 1;
    }
    return characters <= tavren::RichText::kMaxCharacters && runs <= tavren::RichText::kMaxRuns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const tavren::RichText text = tavren::readDailyText(bytes);
        if (!wellFormed(text) || !withinBounds(text))
            __builtin_trap();
        // A text is never longer than its bytes, save the note that ends a cut one.
        const qsizetype note = text.cut ? tavren::kCutNote.size() + 1 : 0;
        if (text.plainText().size() > static_cast<qsizetype>(size) + 1 + note)
            __builtin_trap();
        QTextDocument document;
        tavren::writeRichText(text, document);
    } catch (const tavren::AppError&) {
    }
    return 0;
}
