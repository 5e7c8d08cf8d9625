/*
 * Builds the fixed table of colour names that readColourText and writeColourText search from the
 * start. It holds twenty plain colours packed by rgb, thirty theme colours tagged by theme and two
 * special values. The table is a function-local static constexpr array, so it is built at compile
 * time and every call returns the same reference.
 */
#include "panels/ColourNames.h"

namespace tavren {
namespace {

// Packs red into the low byte, green into the next and blue into the third: rgb(0x87, 0xCE, 0xEB)
// gives 0x00EBCE87.
constexpr quint32 rgb(quint32 red, quint32 green, quint32 blue) {
    return red | green << 8 | blue << 16;
}

// Sets the top byte to 0xFF above the index: theme(13) gives 0xFF00000D. The table skips index 25,
// so that value gets no name and is written as hexadecimal.
constexpr quint32 theme(quint32 index) {
    return 0xFF000000u | index;
}

} // namespace

const std::array<ColourName, 52>& colourNames() {
    // Each name and each value appears once, so a value read through its name writes back to that
    // same name.
    static constexpr std::array<ColourName, 52> names = {{
        {"clBlack", rgb(0x00, 0x00, 0x00)},
        {"clMaroon", rgb(0x80, 0x00, 0x00)},
        {"clGreen", rgb(0x00, 0x80, 0x00)},
        {"clOlive", rgb(0x80, 0x80, 0x00)},
        {"clNavy", rgb(0x00, 0x00, 0x80)},
        {"clPurple", rgb(0x80, 0x00, 0x80)},
        {"clTeal", rgb(0x00, 0x80, 0x80)},
        {"clGray", rgb(0x80, 0x80, 0x80)},
        {"clSilver", rgb(0xC0, 0xC0, 0xC0)},
        {"clRed", rgb(0xFF, 0x00, 0x00)},
        {"clLime", rgb(0x00, 0xFF, 0x00)},
        {"clYellow", rgb(0xFF, 0xFF, 0x00)},
        {"clBlue", rgb(0x00, 0x00, 0xFF)},
        {"clFuchsia", rgb(0xFF, 0x00, 0xFF)},
        {"clAqua", rgb(0x00, 0xFF, 0xFF)},
        {"clWhite", rgb(0xFF, 0xFF, 0xFF)},
        {"clMoneyGreen", rgb(0xC0, 0xDC, 0xC0)},
        {"clSkyBlue", rgb(0x87, 0xCE, 0xEB)},
        {"clCream", rgb(0xF0, 0xFB, 0xFF)},
        {"clMedGray", rgb(0xA0, 0xA0, 0xA0)},
        {"clScrollBar", theme(0)},
        {"clBackground", theme(1)},
        {"clActiveCaption", theme(2)},
        {"clInactiveCaption", theme(3)},
        {"clMenu", theme(4)},
        {"clWindow", theme(5)},
        {"clWindowFrame", theme(6)},
        {"clMenuText", theme(7)},
        {"clWindowText", theme(8)},
        {"clCaptionText", theme(9)},
        {"clActiveBorder", theme(10)},
        {"clInactiveBorder", theme(11)},
        {"clAppWorkSpace", theme(12)},
        {"clHighlight", theme(13)},
        {"clHighlightText", theme(14)},
        {"clBtnFace", theme(15)},
        {"clBtnShadow", theme(16)},
        {"clGrayText", theme(17)},
        {"clBtnText", theme(18)},
        {"clInactiveCaptionText", theme(19)},
        {"clBtnHighlight", theme(20)},
        {"cl3DDkShadow", theme(21)},
        {"cl3DLight", theme(22)},
        {"clInfoText", theme(23)},
        {"clInfoBk", theme(24)},
        {"clHotLight", theme(26)},
        {"clGradientActiveCaption", theme(27)},
        {"clGradientInactiveCaption", theme(28)},
        {"clMenuHighlight", theme(29)},
        {"clMenuBar", theme(30)},
        {"clNone", 0x1FFFFFFFu},
        {"clDefault", 0x20000000u},
    }};
    return names;
}

} // namespace tavren
