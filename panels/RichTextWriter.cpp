#include "panels/RichTextWriter.h"

#include "panels/RichText.h"

#include <QTextCursor>
#include <QTextDocument>

namespace tavren {
namespace {

QTextCharFormat charFormat(const RichTextFormat& format) {
    QTextCharFormat chars;
    chars.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    chars.setFontItalic(format.italic);
    chars.setFontUnderline(format.underline);
    chars.setFontStrikeOut(format.strike);
    if (format.pointSize > 0)
        chars.setFontPointSize(format.pointSize);
    if (!format.family.isEmpty())
        chars.setFontFamilies(QStringList{format.family});
    if (format.foreground.isValid())
        chars.setForeground(format.foreground);
    if (format.background.isValid())
        chars.setBackground(format.background);
    return chars;
}

} // namespace

void writeRichText(const RichText& text, QTextDocument& document) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    // One edit for the whole text: the cursor then does not lay out each line as it goes.
    cursor.beginEditBlock();
    bool first = true;
    for (const RichTextParagraph& paragraph : text.paragraphs) {
        if (!first)
            cursor.insertBlock();
        first = false;
        QTextBlockFormat block;
        block.setAlignment(paragraph.alignment);
        cursor.setBlockFormat(block);
        for (const RichTextRun& run : paragraph.runs)
            cursor.insertText(run.text, charFormat(run.format));
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

} // namespace tavren
