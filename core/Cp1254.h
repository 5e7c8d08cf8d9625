#pragma once

#include <QByteArray>
#include <QString>

namespace tavren {

// Windows code page 1254 (Turkish), the 8-bit code page in which schools' existing files are
// written. Decoding maps every byte; encoding writes "?" for a character the page lacks.
QString decodeCp1254(const QByteArray& bytes);
QByteArray encodeCp1254(const QString& text);
// Whether the page has a byte for every character of the text, so that encoding it loses nothing.
bool fitsCp1254(const QString& text);

} // namespace tavren
