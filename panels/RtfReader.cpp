#include "panels/RtfReader.h"

#include "core/Excerpt.h"
#include "panels/RtfCodePage.h"

#include <QByteArrayView>
#include <algorithm>
#include <limits>

namespace tavren {
namespace {

// Longer control words are not words the reader knows; they are read past and ignored.
constexpr qsizetype kMaxWordLength = 32;
// Font names longer than this keep their first bytes; the rest are dropped.
constexpr qsizetype kMaxFontNameBytes = 256;
// Font sizes in half points: from 1 to 500 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 1000;
// The size when \fs has no value, or a value of zero or less: 12 points.
constexpr int kDefaultHalfPoints = 24;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of one hex digit, or -1 for any other byte, which ends a \' escape early.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes from the first one after a UTF-8 byte-order mark and the blanks, tabs and line
// ends that may stand before the text.
QByteArrayView fromFirstMark(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // Only leading blanks are skipped; the next byte must open "{\rtf" for looksLikeRtf to accept
    // the bytes.
    qsizetype start = 0;
    while (start < view.size() && QByteArrayView(" \t\r\n").contains(view.at(start)))
        ++start;
    return view.sliced(start);
}

// Capitals as a Turkish reader writes them: i becomes İ and ı becomes I; every other letter
// takes its one capital, so that the text keeps its length.
QString turkishCapitals(const QString& text) {
    QString capitals = text;
    // QChar::toUpper maps one UTF-16 unit to one, so each character keeps its place.
    for (QChar& c : capitals) {
        if (c == u'i')
            c = u'\u0130';
        else if (c == u'\u0131')
            c = u'I';
        else
            c = c.toUpper();
    }
    return capitals;
}

// The position that \up or \dn gives, with its shift in half points (3 points without one):
// none for 0, and a shift below zero moves the other way.
RichTextPosition shifted(bool up, bool hasValue, int value) {
    const int halfPoints = hasValue ? value : 6;
    if (halfPoints == 0)
        return RichTextPosition::Baseline;
    return (halfPoints > 0) == up ? RichTextPosition::Raised : RichTextPosition::Lowered;
}

} // namespace

// Every field must match; appendText starts a new run on any difference.
bool RtfReader::CharState::operator==(const CharState& other) const {
    return bold == other.bold && italic == other.italic && underline == other.underline &&
           strike == other.strike && halfPoints == other.halfPoints && font == other.font &&
           foreground == other.foreground && background == other.background &&
           position == other.position && capitals == other.capitals && hidden == other.hidden &&
           deleted == other.deleted;
}

bool RtfReader::looksLikeRtf(const QByteArray& bytes) {
    return fromFirstMark(bytes).startsWith("{\\rtf");
}

// Nothing comes back for bytes that do not open as rich text, or that nest deeper than kMaxDepth;
// a file cut short or followed by other bytes still gives its text.
std::optional<RichText> RtfReader::read(const QByteArray& bytes) {
    if (!looksLikeRtf(bytes))
        return std::nullopt;
    const QByteArrayView rtf = fromFirstMark(bytes);
    RtfReader reader(rtf.data(), rtf.size());
    if (!reader.run())
        return std::nullopt;
    return std::move(reader.m_text);
}

RtfReader::RtfReader(const char* data, qsizetype size)
    : m_data(data)
    , m_size(size) {
    // The text starts with one empty paragraph, so paragraphs.back() exists for flushRun,
    // breakParagraph and finish.
    m_text.paragraphs.emplace_back();
}

bool RtfReader::run() {
    // Stops at the end of the bytes, after the outer group closes, or once the text is cut.
    while (m_pos < m_size && !m_done && !m_text.cut) {
        const char c = m_data[m_pos++];
        switch (c) {
        case '{':
            openGroup();
            if (m_tooDeep)
                return false;
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            readControl();
            break;
        // Bare line ends only lay out the file; a backslash before one, or \par, breaks the
        // paragraph.
        case '\r':
        case '\n':
            break;
        default:
            textByte(c, false);
            break;
        }
    }
    // A file cut short keeps what it holds.
    if (!m_done)
        finish();
    // Every input past looksLikeRtf that was not nested too deep gives text, unbalanced braces
    // included.
    return true;
}

void RtfReader::openGroup() {
    // Bytes before the brace decode under the font they were written in, before the new group can
    // change it.
    flushBytes();
    m_skip = 0;
    if (m_groups.size() >= static_cast<std::size_t>(kMaxDepth)) {
        m_tooDeep = true;
        return;
    }
    // The new group copies its parent, so whatever is set inside it vanishes when it closes. The
    // first brace pushes a default Group; the input always starts with one.
    m_groups.push_back(m_groups.empty() ? Group{} : m_groups.back());
}

void RtfReader::closeGroup() {
    flushBytes();
    m_skip = 0;
    // An entry whose ';' never came is kept when its group closes; after a ';' the name and
    // charset are already cleared, so nothing more is stored.
    if (group().destination == Destination::FontTable)
        commitFont();
    if (m_groups.size() == 1) {
        // The document's own group has ended; whatever follows it is not part of the text.
        finish();
        m_done = true;
        return;
    }
    m_groups.pop_back();
}

void RtfReader::readControl() {
    // A backslash as the last byte is dropped.
    if (m_pos >= m_size)
        return;
    const char c = m_data[m_pos];
    if (isLetter(c)) {
        readControlWord();
        return;
    }
    ++m_pos;
    switch (c) {
    case '\'':
        readHexByte();
        return;
    case '\\':
    case '{':
    case '}':
        textByte(c, true);
        return;
    default:
        break;
    }
    // Other symbols end the pending bytes and also count as one fallback character.
    flushBytes();
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    controlSymbol(c);
}

void RtfReader::readControlWord() {
    const qsizetype start = m_pos;
    while (m_pos < m_size && isLetter(m_data[m_pos]))
        ++m_pos;
    const qsizetype length = m_pos - start;

    bool negative = false;
    // A minus counts only when a digit follows, so in \b- the minus stays as a text byte.
    if (m_pos + 1 < m_size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    // However many digits follow, the value saturates at the limits of int.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    bool hasValue = false;
    qint64 magnitude = 0;
    while (m_pos < m_size && isDigit(m_data[m_pos])) {
        hasValue = true;
        magnitude = std::min(magnitude * 10 + (m_data[m_pos] - '0'), limit);
        ++m_pos;
    }
    const qint64 signedValue = negative ? -magnitude : std::min(magnitude, limit - 1);
    // One space after the word is its delimiter, not text; a second space is text.
    if (m_pos < m_size && m_data[m_pos] == ' ')
        ++m_pos;

    // Words over kMaxWordLength letters are Unknown without a lookup, yet their value and
    // delimiter are still consumed.
    const RtfControlWord word =
        length <= kMaxWordLength
            ? rtfControlWord(std::string_view(m_data + start, static_cast<std::size_t>(length)))
            : RtfControlWord::Unknown;
    controlWord(word, hasValue, static_cast<int>(signedValue));
}

// Reads up to two hex digits; a non-hex byte ends the escape and stays in the input, so \'4g gives
// byte 0x04 and then 'g'. With no digit, nothing is added.
void RtfReader::readHexByte() {
    int value = 0;
    int digits = 0;
    while (digits < 2 && m_pos < m_size) {
        const int digit = hexValue(m_data[m_pos]);
        if (digit < 0)
            break;
        value = value * 16 + digit;
        ++m_pos;
        ++digits;
    }
    if (digits > 0)
        textByte(static_cast<char>(value), true);
}

void RtfReader::controlSymbol(char symbol) {
    // \* skips the current group even when the word after it is one the reader knows.
    if (symbol == '*') {
        // A destination that readers may ignore: nothing in it is shown.
        group().destination = Destination::Skipped;
        return;
    }
    // Symbols in tables or skipped groups add nothing.
    if (group().destination != Destination::Text)
        return;
    // ~, - and _ give a no-break space, a soft hyphen and a non-breaking hyphen; any other symbol
    // is ignored.
    switch (symbol) {
    case '~':
        appendChar(u'\u00A0');
        break;
    case '-':
        appendChar(u'\u00AD');
        break;
    case '_':
        appendChar(u'\u2011');
        break;
    case '\r':
    case '\n':
        breakParagraph();
        break;
    default:
        break;
    }
}

void RtfReader::controlWord(RtfControlWord word, bool hasValue, int value) {
    // Handled before flushBytes and the skip check: the \bin bytes are stepped over in every
    // destination, and the word counts as one fallback character.
    if (word == RtfControlWord::Binary) {
        // Binary data is stepped over, never copied: its length only moves the position.
        const qint64 length = hasValue ? std::max(value, 0) : 0;
        // Clamped to the bytes left, so a length past the end stops at the end.
        m_pos += std::min<qint64>(length, m_size - m_pos);
        if (m_skip > 0)
            --m_skip;
        return;
    }
    flushBytes();
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    Destination& destination = group().destination;
    switch (destination) {
    case Destination::Skipped:
        return;
    case Destination::FontTable:
        // \fN starts a new entry; name and charset reset so nothing carries over from the previous
        // entry.
        if (word == RtfControlWord::Font && hasValue) {
            m_fontNumber = value;
            m_fontCharset = -1;
            m_fontName.clear();
        } else if (word == RtfControlWord::Charset && hasValue) {
            m_fontCharset = value;
        } else if (word == RtfControlWord::SkippedDestination) {
            destination = Destination::Skipped;
        }
        return;
    case Destination::ColourTable: {
        // Components are clamped to 0..255, and a word without value gives 0; other words here are
        // ignored.
        const int component = hasValue ? std::clamp(value, 0, 255) : 0;
        if (word == RtfControlWord::Red)
            m_red = component;
        else if (word == RtfControlWord::Green)
            m_green = component;
        else if (word == RtfControlWord::Blue)
            m_blue = component;
        return;
    }
    case Destination::Text:
        textControlWord(word, hasValue, value);
        return;
    }
}

void RtfReader::textControlWord(RtfControlWord word, bool hasValue, int value) {
    using W = RtfControlWord;
    Group& current = group();
    CharState& chars = current.chars;
    // A bare word or a nonzero value turns a property on: \b and \b1 set bold, \b0 clears it.
    const bool on = !hasValue || value != 0;
    switch (word) {
    case W::FontTable:
        // Table words change only the current group's destination, so the table ends with its
        // group.
        current.destination = Destination::FontTable;
        m_fontNumber = 0;
        m_fontCharset = -1;
        m_fontName.clear();
        break;
    case W::ColourTable:
        current.destination = Destination::ColourTable;
        // -1 marks a component not given; all three still -1 at the ';' make the automatic colour.
        m_red = m_green = m_blue = -1;
        break;
    case W::SkippedDestination:
        current.destination = Destination::Skipped;
        break;
    case W::AnsiCodePage:
        // Only a positive \ansicpg replaces the code page.
        if (hasValue && value > 0)
            m_codePage = value;
        break;
    case W::DefaultFont:
        if (hasValue)
            m_defaultFont = value;
        break;
    case W::UnicodeSkip:
        if (hasValue)
            current.unicodeSkip = std::max(value, 0);
        break;
    case W::Unicode: {
        // A signed 16-bit number; values below zero stand for those above 32767.
        const int code = value < 0 ? value + 0x10000 : value;
        // Zero and values past 0xFFFF add nothing, yet the fallback is still skipped.
        if (hasValue && code > 0 && code <= 0xFFFF)
            appendChar(static_cast<char16_t>(code));
        m_skip = current.unicodeSkip;
        break;
    }
    case W::Paragraph:
        breakParagraph();
        break;
    case W::Line:
        appendChar(QChar::LineSeparator);
        break;
    case W::Tab:
        appendChar(u'\t');
        break;
    case W::EmDash:
        appendChar(u'\u2014');
        break;
    case W::EnDash:
        appendChar(u'\u2013');
        break;
    case W::Bullet:
        appendChar(u'\u2022');
        break;
    case W::LeftQuote:
        appendChar(u'\u2018');
        break;
    case W::RightQuote:
        appendChar(u'\u2019');
        break;
    case W::LeftDoubleQuote:
        appendChar(u'\u201C');
        break;
    case W::RightDoubleQuote:
        appendChar(u'\u201D');
        break;
    case W::Space:
        appendChar(u' ');
        break;
    // \pard resets only the alignment here; character formatting stays.
    case W::ParagraphDefault:
    case W::AlignLeft:
        current.alignment = Qt::AlignLeft;
        break;
    case W::AlignCentre:
        current.alignment = Qt::AlignHCenter;
        break;
    case W::AlignRight:
        current.alignment = Qt::AlignRight;
        break;
    case W::AlignJustify:
        current.alignment = Qt::AlignJustify;
        break;
    case W::Plain:
        // Resets every character property: the default font, 12 points, baseline, shown.
        chars = CharState{};
        break;
    case W::Bold:
        chars.bold = on;
        break;
    case W::Italic:
        chars.italic = on;
        break;
    case W::Underline:
        chars.underline = on;
        break;
    case W::UnderlineNone:
        chars.underline = false;
        break;
    case W::Strike:
        chars.strike = on;
        break;
    case W::FontSize:
        // Example: \fs0 gives 24 (12 points), \fs1 gives 2, \fs3000 gives 1000 (500 points).
        chars.halfPoints = hasValue && value > 0 ? std::clamp(value, kMinHalfPoints, kMaxHalfPoints)
                                                 : kDefaultHalfPoints;
        break;
    case W::Font:
        // \f without a number keeps the current font.
        if (hasValue)
            chars.font = value;
        break;
    case W::Foreground:
        // Without a number the index is 0, the first entry of the colour table.
        chars.foreground = hasValue ? value : 0;
        break;
    case W::Background:
        chars.background = hasValue ? value : 0;
        break;
    case W::Hidden:
        chars.hidden = on;
        break;
    case W::Deleted:
        chars.deleted = on;
        break;
    case W::Capitals:
        chars.capitals = on;
        break;
    case W::Superscript:
        chars.position = on ? RichTextPosition::Raised : RichTextPosition::Baseline;
        break;
    case W::Subscript:
        chars.position = on ? RichTextPosition::Lowered : RichTextPosition::Baseline;
        break;
    case W::NoSuperSub:
        chars.position = RichTextPosition::Baseline;
        break;
    case W::Up:
    case W::Down:
        chars.position = shifted(word == W::Up, hasValue, value);
        break;
    // Words that matter only in the tables, or not at all, do nothing in text.
    case W::Unknown:
    case W::Binary:
    case W::Charset:
    case W::Red:
    case W::Green:
    case W::Blue:
        break;
    }
}

void RtfReader::textByte(char byte, bool escaped) {
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (group().destination) {
    case Destination::Text:
        // Control characters are no part of a text; a tab is.
        if (static_cast<uchar>(byte) >= 0x20 || byte == '\t')
            m_bytes.append(byte);
        return;
    case Destination::FontTable:
        // An unescaped ';' ends the entry; any other byte, escaped or not, joins the name up to
        // kMaxFontNameBytes.
        if (byte == ';' && !escaped)
            commitFont();
        else if (m_fontName.size() < kMaxFontNameBytes)
            m_fontName.append(byte);
        return;
    case Destination::ColourTable:
        // Other colour-table bytes are ignored; the components come from \red, \green and \blue.
        if (byte == ';' && !escaped)
            commitColour();
        return;
    case Destination::Skipped:
        return;
    }
}

// Decodes in stretches with the code page of the font current now; every caller flushes before
// fonts or groups change, so the stretch was written in that font.
void RtfReader::flushBytes() {
    if (m_bytes.isEmpty())
        return;
    appendText(decodeCodePage(m_bytes, textCodePage()));
    m_bytes.resize(0);
}

void RtfReader::appendText(const QString& written) {
    const CharState& state = group().chars;
    // Empty text, hidden or deleted text, and anything after the cut are dropped here.
    if (written.isEmpty() || m_text.cut || !state.shown())
        return;
    // Capitals change only the shown letters; the state keeps the flag, so capital and lower-case
    // neighbours stay separate runs.
    const QString text = state.capitals ? turkishCapitals(written) : written;
    // flushRun may itself cut the text at kMaxRuns, hence the second check.
    if (!m_runText.isEmpty() && !(state == m_runState))
        flushRun();
    if (m_text.cut)
        return;
    if (m_runText.isEmpty())
        m_runState = state;
    const qsizetype room = RichText::kMaxCharacters - m_characters;
    // Only the part that fits, as leftWhole gives it, is kept; the count is set to the limit and
    // the text is marked cut.
    if (text.size() > room) {
        m_text.cut = true;
        m_runText += leftWhole(text, room);
        m_characters = RichText::kMaxCharacters;
        return;
    }
    m_runText += text;
    m_characters += text.size();
}

void RtfReader::appendChar(char16_t c) {
    appendText(QString(QChar(c)));
}

void RtfReader::flushRun() {
    if (m_runText.isEmpty())
        return;
    // States are compared after resolving, so two states that resolve to the same format join one
    // run.
    RichTextFormat format = resolve(m_runState);
    std::vector<RichTextRun>& runs = m_text.paragraphs.back().runs;
    if (!runs.empty() && runs.back().format == format) {
        runs.back().text += m_runText;
    } else if (m_runs < RichText::kMaxRuns) {
        runs.push_back({std::move(m_runText), std::move(format)});
        ++m_runs;
    } else {
        m_text.cut = true;
    }
    m_runText = QString();
}

void RtfReader::breakParagraph() {
    // A hidden or deleted paragraph mark joins its paragraph to the next one.
    if (m_text.cut || !group().chars.shown())
        return;
    flushRun();
    if (m_text.cut)
        return;
    // The paragraph mark counts as one character toward the limit.
    if (m_characters >= RichText::kMaxCharacters) {
        m_text.cut = true;
        return;
    }
    ++m_characters;
    // The alignment in force at the mark sets the whole paragraph, so \qc anywhere before \par
    // centres it.
    m_text.paragraphs.back().alignment = group().alignment;
    m_text.paragraphs.emplace_back();
}

void RtfReader::finish() {
    flushBytes();
    flushRun();
    // The paragraph mark that ends the last paragraph opens no new one.
    std::vector<RichTextParagraph>& paragraphs = m_text.paragraphs;
    // Example: "a\par" leaves ["a", empty] and the empty one goes; a text with no runs keeps its
    // one paragraph.
    if (paragraphs.size() > 1 && paragraphs.back().runs.empty())
        paragraphs.pop_back();
    else
        paragraphs.back().alignment = group().alignment;
}

void RtfReader::commitFont() {
    // Once kMaxFonts numbers are stored, new numbers are dropped, but a stored number may still be
    // redefined.
    if (m_fonts.size() >= kMaxFonts && !m_fonts.contains(m_fontNumber)) {
        m_fontName.clear();
        m_fontCharset = -1;
        return;
    }
    // The name decodes in its charset's code page, or the document's when the charset is missing
    // or maps to 0.
    const int charsetPage = m_fontCharset >= 0 ? codePageForCharset(m_fontCharset) : 0;
    const QString name =
        decodeCodePage(m_fontName, charsetPage != 0 ? charsetPage : m_codePage).trimmed();
    // An entry with neither name nor charset is not stored.
    if (!name.isEmpty() || m_fontCharset >= 0)
        m_fonts.insert(m_fontNumber, FontEntry{name, m_fontCharset});
    m_fontName.clear();
    m_fontCharset = -1;
}

void RtfReader::commitColour() {
    if (m_red < 0 && m_green < 0 && m_blue < 0)
        m_colours.emplace_back(); // the automatic colour
    else
        m_colours.emplace_back(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0));
    m_red = m_green = m_blue = -1;
}

RichTextFormat RtfReader::resolve(const CharState& state) {
    RichTextFormat format;
    format.bold = state.bold;
    format.italic = state.italic;
    format.underline = state.underline;
    format.strike = state.strike;
    // Example: 24 half points give 12.0 points.
    format.pointSize = state.halfPoints / 2.0;
    // -1 stands for the default font; a number absent from the table leaves the family unset.
    const auto font = m_fonts.constFind(state.font >= 0 ? state.font : m_defaultFont);
    if (font != m_fonts.constEnd())
        format.family = font->name;
    format.foreground = tableColour(state.foreground);
    format.background = tableColour(state.background);
    format.position = state.position;

    // One pass of arg: a family name may itself hold "%2". Raised and lowered text shows in a
    // smaller size, which the box looks up as a typeface of its own.
    const bool smaller = state.position != RichTextPosition::Baseline;
    // Example: family Sans at 24 half points, bold, upright, on the baseline keys as
    // "Sans|24|1|0|0".
    const QString typeface =
        QStringLiteral("%1|%2|%3|%4|%5")
            .arg(format.family, QString::number(state.halfPoints),
                 QString::number(int(format.bold)), QString::number(int(format.italic)),
                 QString::number(int(smaller)));
    // Past kMaxTypefaces distinct keys, a run with a new one loses its family and gets point size
    // 0.
    if (!m_typefaces.contains(typeface)) {
        if (m_typefaces.size() < kMaxTypefaces) {
            m_typefaces.insert(typeface);
        } else {
            format.family.clear();
            format.pointSize = 0;
        }
    }
    return format;
}

QColor RtfReader::tableColour(int index) const {
    // Indices past the table, or any index with no table, give an invalid QColor.
    if (index < 0 || static_cast<std::size_t>(index) >= m_colours.size())
        return QColor();
    return m_colours[static_cast<std::size_t>(index)];
}

int RtfReader::textCodePage() const {
    // Reads the top group's font, which matches the pending bytes since flushBytes runs before any
    // change.
    const int font = m_groups.back().chars.font;
    const auto entry = m_fonts.constFind(font >= 0 ? font : m_defaultFont);
    if (entry != m_fonts.constEnd() && entry->charset >= 0) {
        if (const int page = codePageForCharset(entry->charset))
            return page;
    }
    // A font with no charset, one that maps to 0, or no font entry falls back to \ansicpg or the
    // Turkish default.
    return m_codePage;
}

} // namespace tavren
