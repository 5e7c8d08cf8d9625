#include "panels/DailyText.h"

#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/TextBuffer.h"
#include "panels/RichTextWriter.h"
#include "panels/RtfReader.h"

#include <QStringDecoder>
#include <QTextEdit>

namespace tavren {

const QString kCutNote = QStringLiteral("\u2026 (metin k\u0131salt\u0131ld\u0131)");

namespace {

// The bytes without a last character that they hold only in part, in the encoding that a
// byte-order mark at their start gives (UTF-8 or UTF-16); other bytes are kept whole.
QByteArray withoutCutCharacter(QByteArray bytes) {
    TextEncoding encoding = TextEncoding::Ansi;
    decodeText(bytes.left(3), &encoding);
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        if (bytes.size() % 2 != 0)
            bytes.chop(1);
        return bytes;
    }
    if (encoding != TextEncoding::Utf8)
        return bytes;
    // Back over the continuation bytes of the last character to its first byte, which says
    // how long the character is.
    const qsizetype end = bytes.size();
    qsizetype start = end - 1;
    while (start > 3 && end - start < 4 && (static_cast<uchar>(bytes.at(start)) & 0xC0) == 0x80)
        --start;
    const auto lead = static_cast<uchar>(bytes.at(start));
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (start + length > end)
        bytes.truncate(start);
    return bytes;
}

} // namespace

QString dailyTextFile(int day) {
    return QStringLiteral("yevm/%1.rtf").arg(day);
}

std::optional<QString> readPlainText(const QByteArray& bytes) {
    TextEncoding encoding = TextEncoding::Ansi;
    const QString text = decodeText(bytes, &encoding);
    if (encoding == TextEncoding::Utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(QByteArrayView(bytes).sliced(3));
        if (utf8.hasError())
            return std::nullopt;
    }
    if (text.contains(QChar(u'\0')))
        return std::nullopt;
    return text;
}

RichText readDailyText(const QByteArray& bytes) {
    const bool tooLong = bytes.size() > kMaxDailyTextBytes;
    const QByteArray kept = tooLong ? withoutCutCharacter(bytes.left(kMaxDailyTextBytes)) : bytes;
    RichText text;
    if (std::optional<RichText> rich = RtfReader::read(kept))
        text = std::move(*rich);
    else if (const std::optional<QString> plain = readPlainText(kept))
        text = RichText::fromPlainText(*plain);
    else
        throw AppError(QStringLiteral("Failed to Load Stream"));
    if (tooLong || text.cut) {
        RichTextParagraph note;
        note.runs.push_back({kCutNote, RichTextFormat{}});
        text.paragraphs.push_back(std::move(note));
        text.cut = true;
    }
    return text;
}

void loadDailyText(QTextEdit& box, const QString& path) {
    // A byte more than is read says whether the file goes on.
    const RichText text = readDailyText(readFileStart(path, kMaxDailyTextBytes + 1));
    writeRichText(text, *box.document());
    box.moveCursor(QTextCursor::Start);
}

void prepareDailyTextBox(QTextEdit& box) {
    box.setLineWrapMode(QTextEdit::WidgetWidth);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setReadOnly(false);
}

} // namespace tavren
