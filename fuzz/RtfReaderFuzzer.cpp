// Feeds arbitrary bytes to the daily-text readers and the document writer. Any input must end
// in a text or in "Failed to Load Stream": never a crash, a hang or unbounded memory.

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const tavren::RichText text = tavren::readDailyText(bytes);
        if (!wellFormed(text))
            __builtin_trap();
        QTextDocument document;
        tavren::writeRichText(text, document);
        if (document.toPlainText().size() > static_cast<qsizetype>(size) + 1)
            __builtin_trap();
    } catch (const tavren::AppError&) {
    }
    return 0;
}
