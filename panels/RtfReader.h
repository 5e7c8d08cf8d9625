#pragma once

#include "panels/RichText.h"
#include "panels/RtfCodePage.h"
#include "panels/RtfControlWord.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace tavren {

// Reads rich text as word processors write it for short texts: groups with their formatting,
// the font and colour tables, code-page escapes and Unicode characters, paragraphs with their
// alignment, bold, italic, underline, strike-out, size, font, colours, raised and lowered text,
// and capitals (shown with the Turkish dotted and dotless i). What the author hid and what a
// revision deleted is left out, with its paragraph marks. Pictures, binary data and every other
// destination are skipped. Blanks and line ends before the opening "{\rtf" are allowed.
//
// One pass over the bytes, without recursion: time and memory grow linearly with the input,
// whatever it holds. Nesting deeper than kMaxDepth groups is refused. Reading stops where the
// text would go beyond the bounds of a RichText, and the text is marked cut. The font table
// keeps its first kMaxFonts entries. The text shows its first kMaxTypefaces typefaces (family,
// size, weight and slant): the box looks each new one up among the system's fonts, which takes
// long, so runs in further ones show in the box's own family and size.
class RtfReader {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxFonts = 1000;
    static constexpr qsizetype kMaxTypefaces = 16;

    // Whether the bytes begin as rich text: "{\rtf", after a UTF-8 byte-order mark and blanks,
    // tabs and line ends, if any.
    static bool looksLikeRtf(const QByteArray& bytes);
    // The text, or nothing when the bytes are not rich text that the reader accepts.
    static std::optional<RichText> read(const QByteArray& bytes);

private:
    enum class Destination { Text, FontTable, ColourTable, Skipped };

    // Character formatting as the control words set it; fonts and colours are table indices.
    struct CharState {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        int halfPoints = 24;
        int font = -1; // -1: the document's default font
        int foreground = 0;
        int background = 0;
        RichTextPosition position = RichTextPosition::Baseline;
        bool capitals = false;
        // Hidden text (\v) and text a revision deleted (\deleted) are not shown.
        bool hidden = false;
        bool deleted = false;

        bool shown() const { return !hidden && !deleted; }
        bool operator==(const CharState& other) const;
    };

    // What a group inherits from the group around it and leaves behind when it closes.
    struct Group {
        Destination destination = Destination::Text;
        CharState chars;
        Qt::Alignment alignment = Qt::AlignLeft;
        int unicodeSkip = 1;
    };

    struct FontEntry {
        QString name;
        int charset = -1;
    };

    RtfReader(const char* data, qsizetype size);
    bool run();

    void openGroup();
    void closeGroup();
    void readControl();
    void readControlWord();
    void readHexByte();
    void controlSymbol(char symbol);
    void controlWord(RtfControlWord word, bool hasValue, int value);
    void textControlWord(RtfControlWord word, bool hasValue, int value);
    void textByte(char byte, bool escaped);

    void flushBytes();
    void appendText(const QString& written);
    void appendChar(char16_t c);
    void flushRun();
    void breakParagraph();
    void finish();

    void commitFont();
    void commitColour();
    RichTextFormat resolve(const CharState& state);
    QColor tableColour(int index) const;
    int textCodePage() const;

    Group& group() { return m_groups.back(); }

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_tooDeep = false;
    bool m_done = false;

    std::vector<Group> m_groups;
    // Characters still to skip after a \u, the fallback the writer gave for older readers.
    qint64 m_skip = 0;

    int m_codePage = kTurkishCodePage;
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    // The typefaces the text shows so far.
    QSet<QString> m_typefaces;
    std::vector<QColor> m_colours;

    // The font table entry being read.
    int m_fontNumber = 0;
    int m_fontCharset = -1;
    QByteArray m_fontName;
    // The colour table entry being read.
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;

    // Text bytes waiting to be decoded in the code page of the current font.
    QByteArray m_bytes;
    // The run being collected and the formatting it has.
    QString m_runText;
    CharState m_runState;
    RichText m_text;
    // Characters and runs in the text so far.
    qsizetype m_characters = 0;
    std::size_t m_runs = 0;
};

} // namespace tavren
