#pragma once

#include <QByteArray>
#include <QString>

namespace tavren {

// The Windows code page of the Turkish schools' files, used when a rich-text file names none and
// for every code page this system cannot decode.
constexpr int kTurkishCodePage = 1254;

// The code page of a font's character set (\fcharset), or 0 when the character set means "the
// document's code page".
int codePageForCharset(int charset);

// Decodes bytes of a Windows code page.
QString decodeCodePage(const QByteArray& bytes, int codePage);

} // namespace tavren
