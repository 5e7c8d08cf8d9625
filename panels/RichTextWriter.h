#pragma once

class QTextDocument;

namespace tavren {

struct RichText;

// Replaces a document's content with a rich text. The replacement itself cannot be undone: the
// document's undo history starts anew.
void writeRichText(const RichText& text, QTextDocument& document);

} // namespace tavren
