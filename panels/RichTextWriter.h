#pragma once

#include <QtGlobal>

class QTextDocument;

namespace tavren {

struct RichText;

// The longest block the writer makes. The box lays out the blocks it shows at once and the
// others a few at a time while the program runs on, but each block whole, and a block of
// thousands of characters, above all without a blank, takes long.
constexpr qsizetype kMaxBlockLength = 2000;

// Replaces a document's content with a rich text, a paragraph in one block, or where it is
// longer than kMaxBlockLength in several, each but the last broken after a blank near its end
// where there is one. The replacement itself cannot be undone: the document's undo history
// starts anew.
void writeRichText(const RichText& text, QTextDocument& document);

} // namespace tavren
