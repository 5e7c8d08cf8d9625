/*
 * Maps RTF font charset numbers to code pages and decodes bytes of a code page with a Qt decoder
 * found by name. A code page with no known name, or whose decoder is not valid, falls back to
 * decodeCp1254, as kTurkishCodePage does without a lookup.
 */
#include "panels/RtfCodePage.h"

#include "core/Cp1254.h"

#include <QStringDecoder>

namespace tavren {
namespace {

QByteArray codecName(int codePage) {
    switch (codePage) {
    case 65001:
        return "UTF-8";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 10000:
        return "macintosh";
    case 28591:
        return "ISO-8859-1";
    case 28599:
        return "ISO-8859-9";
    default:
        break;
    }
    // Code page 874 and 1250 to 1258 share one naming pattern, so 1251 gives "windows-1251"; any
    // other code page gives an empty name.
    if (codePage == 874 || (codePage >= 1250 && codePage <= 1258))
        return "windows-" + QByteArray::number(codePage);
    return QByteArray();
}

} // namespace

int codePageForCharset(int charset) {
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    default:
        // An unlisted charset gives 0, which codecName has no name for, so decodeCodePage decodes
        // it with decodeCp1254.
        return 0;
    }
}

QString decodeCodePage(const QByteArray& bytes, int codePage) {
    if (codePage != kTurkishCodePage) {
        const QByteArray name = codecName(codePage);
        if (!name.isEmpty()) {
            QStringDecoder decoder(name.constData());
            if (decoder.isValid())
                return decoder.decode(bytes);
        }
    }
    return decodeCp1254(bytes);
}

} // namespace tavren
