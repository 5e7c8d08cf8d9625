#include "panels/ColourValue.h"

#include <QPalette>
#include <array>

namespace tavren {
namespace {

constexpr quint32 kNone = 0x1FFFFFFFu;
constexpr quint32 kDefault = 0x20000000u;

struct ThemeRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette colour each theme colour index stands for, index 0 to 30.
constexpr std::array<ThemeRole, 31> kThemeRoles = {{
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop background
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Inactive, QPalette::Button},        // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application work space
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::Window},          // 25 (no name)
    {QPalette::Active, QPalette::Link},            // 26 hot light
    {QPalette::Active, QPalette::Highlight},       // 27 gradient active caption
    {QPalette::Inactive, QPalette::Highlight},     // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
}};

QColor plainColour(quint32 bits) {
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8 & 0xFF),
                  static_cast<int>(bits >> 16 & 0xFF));
}

} // namespace

qint32 colourValueOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    const auto bits = static_cast<quint32>(rgb.red()) | static_cast<quint32>(rgb.green()) << 8 |
                      static_cast<quint32>(rgb.blue()) << 16;
    return static_cast<qint32>(bits);
}

QColor colourForValue(qint32 value, const QPalette& palette) {
    const auto bits = static_cast<quint32>(value);
    if (bits == kNone || bits == kDefault)
        return palette.color(QPalette::Active, QPalette::Window);
    if (bits >> 24 == 0xFF) {
        const quint32 index = bits & 0x00FFFFFFu;
        if (index >= kThemeRoles.size())
            return palette.color(QPalette::Active, QPalette::Window);
        const ThemeRole& theme = kThemeRoles[index];
        return palette.color(theme.group, theme.role);
    }
    return plainColour(bits);
}

} // namespace tavren
