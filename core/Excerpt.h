#pragma once

#include <QString>

namespace tavren {

// The most of a text that a message quotes.
constexpr qsizetype kExcerptLength = 40;

// The first `length` characters of a text, or one less where the last would be the first half
// of a character outside the Basic Multilingual Plane; the whole text when it is not longer.
QString leftWhole(const QString& text, qsizetype length);

// A text on one line, as a line of the log and of the record holds it: every character that a
// terminal or an editor would break or move the line at (CR, LF, vertical tab, form feed, the
// next-line, line and paragraph separators) and every other control character but the tab
// becomes a blank. A message may quote a line of any file, garbage included.
QString oneLine(QString text);

// A text as a message quotes it: the text itself when it has at most kExcerptLength
// characters, else its first kExcerptLength characters (by leftWhole) followed by "…". A
// message box laying out a line of a megabyte holds up the whole program.
QString excerpt(const QString& text);

} // namespace tavren
