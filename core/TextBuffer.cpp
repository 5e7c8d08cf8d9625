#include "core/TextBuffer.h"

#include "core/Cp1254.h"
#include "core/FileAccess.h"
#include "core/FileWriter.h"
#include "core/Logging.h"
#include "core/RecordWriter.h"

#include <algorithm>

namespace tavren {
namespace {

// Bytes that a Windows-1254 file practically never holds: a byte of 0x80 or above that forms
// valid UTF-8 sequences throughout. Pure ASCII reads the same either way and keeps the code page.
bool holdsUtf8BeyondAscii(const QByteArray& bytes) {
    const bool beyondAscii = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii && QByteArrayView(bytes).isValidUtf8();
}

// The start of a file cut at a byte limit, without the line that the limit cut. In UTF-8 and in
// Windows-1254 a line end is a byte of its own, never part of a character: cutting after the
// last one keeps every character whole, so that the encoding is recognised as in the whole
// file. A start without any line end is one line cut short: it keeps its whole characters. In
// UTF-16 only the odd byte goes here; the caller leaves out the cut line.
QByteArray wholeLinesOf(QByteArray bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        bytes.truncate(bytes.size() & ~qsizetype(1));
        return bytes;
    }
    const qsizetype lineEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    if (lineEnd >= 0) {
        bytes.truncate(lineEnd + 1);
        return bytes;
    }
    // A UTF-8 character is at most four bytes: the limit cut at most three of them off, from
    // their lead byte on.
    for (qsizetype tail = 1; tail <= 3 && tail <= bytes.size(); ++tail) {
        const auto byte = static_cast<unsigned char>(bytes.at(bytes.size() - tail));
        if (byte < 0x80)
            break;
        if (byte >= 0xC0) {
            if (QByteArrayView(bytes).first(bytes.size() - tail).isValidUtf8())
                bytes.chop(tail);
            break;
        }
    }
    return bytes;
}

void noteWrittenInUtf8(const QString& path) {
    const QString notice = QStringLiteral("\"%1\" dosyası Windows-1254 kod sayfasında olmayan "
                                          "karakterler içerdiği için UTF-8 olarak kaydedildi")
                               .arg(fullPath(path));
    qCWarning(lcNotice).noquote() << notice;
    addToRecord(RecordKind::Notice, notice);
}

} // namespace

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QString decodeText(const QByteArray& bytes, TextEncoding* found) {
    TextEncoding encoding = TextEncoding::Ansi;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = TextEncoding::Utf8;
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.at(0) == '\xFF';
        encoding = little ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        const qsizetype units = (bytes.size() - 2) / 2;
        text.resize(units);
        for (qsizetype i = 0; i < units; ++i) {
            const auto a = static_cast<unsigned char>(bytes.at(2 + 2 * i));
            const auto b = static_cast<unsigned char>(bytes.at(3 + 2 * i));
            text[i] = QChar(static_cast<char16_t>(little ? (b << 8 | a) : (a << 8 | b)));
        }
    } else if (holdsUtf8BeyondAscii(bytes)) {
        encoding = TextEncoding::Utf8NoMark;
        text = QString::fromUtf8(bytes);
    } else {
        text = decodeCp1254(bytes);
    }
    if (found)
        *found = encoding;
    return text;
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf8NoMark:
        return text.toUtf8();
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool little = encoding == TextEncoding::Utf16LE;
        QByteArray bytes(little ? "\xFF\xFE" : "\xFE\xFF");
        bytes.reserve(2 + 2 * text.size());
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            const char high = static_cast<char>(u >> 8);
            const char low = static_cast<char>(u & 0xFF);
            bytes.append(little ? low : high);
            bytes.append(little ? high : low);
        }
        return bytes;
    }
    case TextEncoding::Ansi:
        break;
    }
    return encodeCp1254(text);
}

void TextBuffer::loadFromFile(const QString& path) {
    const QByteArray bytes = readWholeFile(path);
    TextEncoding found = TextEncoding::Ansi;
    m_lines = splitLines(decodeText(bytes, &found));
    m_encoding = found;
}

bool TextBuffer::loadFromFileStart(const QString& path, qsizetype limit) {
    QByteArray bytes = readFileStart(path, limit + 1);
    const bool cut = bytes.size() > limit;
    if (cut)
        bytes = wholeLinesOf(bytes.left(limit));
    TextEncoding found = TextEncoding::Ansi;
    QStringList lines = splitLines(decodeText(bytes, &found));
    const bool utf16 = found == TextEncoding::Utf16LE || found == TextEncoding::Utf16BE;
    if (cut && utf16 && lines.size() > 1)
        lines.removeLast();
    m_lines = lines;
    m_encoding = found;
    return cut;
}

void TextBuffer::saveToFile(const QString& path) const {
    QString text;
    for (const QString& line : m_lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    // A text the code page cannot hold (a name typed in another alphabet, or one kept from a
    // UTF-8 file read before) is never cut: the file is written in UTF-8 with its mark instead,
    // which every reader of the school's files takes, and the record says so.
    if (m_encoding == TextEncoding::Ansi && !fitsCp1254(text)) {
        writeWholeFile(path, encodeText(text, TextEncoding::Utf8));
        noteWrittenInUtf8(path);
        return;
    }
    writeWholeFile(path, encodeText(text, m_encoding));
}

} // namespace tavren
