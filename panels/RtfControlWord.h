#pragma once

#include <string_view>

namespace tavren {

// The control words of rich text that the reader acts on. Every other word is ignored.
enum class RtfControlWord {
    Unknown,
    // Destinations.
    FontTable,
    ColourTable,
    SkippedDestination,
    // Document.
    AnsiCodePage,
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Binary,
    // Font and colour tables.
    Charset,
    Red,
    Green,
    Blue,
    // Breaks and special characters.
    Paragraph,
    Line,
    Tab,
    EmDash,
    EnDash,
    Bullet,
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    Space,
    // Paragraph formatting.
    ParagraphDefault,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    // Character formatting.
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    FontSize,
    Font,
    Foreground,
    Background,
    Hidden,
    Deleted,
    Capitals,
    Superscript,
    Subscript,
    NoSuperSub,
    Up,
    Down,
};

// The control word of a name (the letters after the backslash).
RtfControlWord rtfControlWord(std::string_view name);

} // namespace tavren
