#pragma once

#include "panels/RichText.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QTextEdit;

namespace tavren {

// The most of a daily text file that is read; what follows is left out.
constexpr qsizetype kMaxDailyTextBytes = 1024 * 1024;
// The paragraph that ends a text that was cut, so that the reader sees that more was there.
extern const QString kCutNote;

// The text of day n of the month: "yevm/" n ".rtf".
QString dailyTextFile(int day);

// The bytes of a text file that is not rich text, decoded as the box shows them: a byte-order
// mark chooses UTF-8 or UTF-16, otherwise Windows-1254. Nothing when they are no text: a NUL
// character, or bytes that are not UTF-8 behind a UTF-8 mark.
std::optional<QString> readPlainText(const QByteArray& bytes);

// What the box shows for a file's bytes: rich text when the rich-text reader accepts them, else
// plain text. Throws AppError "Failed to Load Stream" when neither reader accepts them. Only the
// first kMaxDailyTextBytes bytes are read (a character cut there is left out), and the text
// keeps within the bounds of a RichText; a text cut in either way ends with the paragraph
// kCutNote.
RichText readDailyText(const QByteArray& bytes);

// Reads a daily text file and shows it in the box, replacing its content. When the file cannot
// be read (also when it is no regular file) or neither reader accepts it, the box keeps what it
// showed.
void loadDailyText(QTextEdit& box, const QString& path);

// The box's settings: lines wrap at its width, a vertical scroll bar shows when the text is
// longer than the box, and the user may type in it (nothing typed is ever saved).
void prepareDailyTextBox(QTextEdit& box);

} // namespace tavren
