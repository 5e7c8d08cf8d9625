#include "panels/RichTextWriter.h"

#include "panels/RichText.h"

#include <QTextCursor>
#include <QTextDocument>

namespace tavren {
namespace {

// How near the end of its block's room a blank must be for a long paragraph to go on after it.
constexpr qsizetype kBlankSearch = kMaxBlockLength / 4;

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
    if (format.position == RichTextPosition::Raised)
        chars.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (format.position == RichTextPosition::Lowered)
        chars.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return chars;
}

// How much of a stretch of text goes into a block that has room for `room` more characters:
// up to and with the last blank near the end of the room, else the room, less the first half
// of a character beyond 16 bits.
qsizetype blockBreak(QStringView text, qsizetype room) {
    const qsizetype blank = text.left(room).lastIndexOf(u' ');
    if (blank >= 0 && room - blank <= kBlankSearch)
        return blank + 1;
    return room > 0 && text.at(room - 1).isHighSurrogate() ? room - 1 : room;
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
        qsizetype length = 0;
        for (const RichTextRun& run : paragraph.runs) {
            const QTextCharFormat chars = charFormat(run.format);
            QStringView rest = run.text;
            while (length + rest.size() > kMaxBlockLength) {
                const qsizetype piece = blockBreak(rest, kMaxBlockLength - length);
                cursor.insertText(rest.left(piece).toString(), chars);
                cursor.insertBlock(block);
                rest = rest.mid(piece);
                length = 0;
            }
            cursor.insertText(rest.toString(), chars);
            length += rest.size();
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

} // namespace tavren
