#include "panels/DailyText.h"

#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/TextBuffer.h"
#include "panels/RichTextWriter.h"
#include "panels/RtfReader.h"

#include <QStringDecoder>
#include <QTextEdit>

namespace tavren {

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
    if (std::optional<RichText> rich = RtfReader::read(bytes))
        return std::move(*rich);
    if (const std::optional<QString> plain = readPlainText(bytes))
        return RichText::fromPlainText(*plain);
    throw AppError(QStringLiteral("Failed to Load Stream"));
}

void loadDailyText(QTextEdit& box, const QString& path) {
    const RichText text = readDailyText(readWholeFile(path));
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
