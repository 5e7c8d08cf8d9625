#pragma once

#include <QString>
#include <QStringList>

namespace tavren {

// How a text file is encoded. Utf8NoMark is UTF-8 without a byte-order mark, as editors on other
// systems write it.
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE, Utf8NoMark };

// Splits text into lines at CR LF, a lone CR or a lone LF. A final line end does not start an
// extra empty line.
QStringList splitLines(const QString& text);

// Decodes a file's bytes: a byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE, checked in this order)
// chooses the encoding and is dropped. Without one, bytes that are valid UTF-8 and hold characters
// outside ASCII are UTF-8; any other bytes (pure ASCII included) are Windows-1254.
QString decodeText(const QByteArray& bytes, TextEncoding* found = nullptr);
// Encodes text in the given encoding, with its byte-order mark for UTF-8 and UTF-16 (none for
// Utf8NoMark).
QByteArray encodeText(const QString& text, TextEncoding encoding);

// A line buffer through which a text file is read and written: load a whole file, read line n
// (empty beyond the end), clear, append a line, save. It saves in the encoding that its last
// successful load found, so a file keeps the encoding it came in; a text that Windows-1254 cannot
// hold is saved in UTF-8 with its mark instead, with a notice in the log and the record.
class TextBuffer {
public:
    // Replaces the content with the file's lines; on failure the content stays as it was.
    void loadFromFile(const QString& path);
    // As loadFromFile, reading no more than the file's first `limit` bytes, so that a file of a
    // kind that is small by nature cannot take memory or time out of proportion. Returns
    // whether the file went on beyond them; its last line read is then left out, since it may
    // have been cut in the middle.
    bool loadFromFileStart(const QString& path, qsizetype limit);
    // Writes every line followed by CR LF.
    void saveToFile(const QString& path) const;

    void clear() { m_lines.clear(); }
    void append(const QString& line) { m_lines.append(line); }
    QString line(qsizetype n) const {
        return n >= 0 && n < m_lines.size() ? m_lines.at(n) : QString();
    }
    qsizetype count() const { return m_lines.size(); }
    const QStringList& lines() const { return m_lines; }

    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

private:
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Ansi;
};

} // namespace tavren
