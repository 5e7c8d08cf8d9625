// Feeds arbitrary colour files to the colour reading rule. A line is either an error or a value
// whose written form reads back to the same value.

#include "core/AppError.h"
#include "core/TextBuffer.h"
#include "panels/ColourText.h"
#include "panels/ColourValue.h"

#include <QPalette>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString firstLine = tavren::splitLines(tavren::decodeText(bytes)).value(0);
    try {
        const qint32 value = tavren::readColourText(firstLine);
        if (tavren::readColourText(tavren::writeColourText(value)) != value)
            __builtin_trap();
        const QColor colour = tavren::colourForValue(value, QPalette(Qt::gray));
        if (!colour.isValid())
            __builtin_trap();
    } catch (const tavren::AppError& error) {
        if (!error.message().endsWith(QStringLiteral("'' is not a valid integer value")))
            __builtin_trap();
    }
    return 0;
}
