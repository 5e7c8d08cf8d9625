#pragma once

#include <QProxyStyle>

namespace tavren {

// The tab control's proportions, whatever the desktop's style: compact tabs 21 pixels high
// side by side, and the pages at 4, 24 inside the control with a 4-pixel margin on the other
// sides, so that what lies on a page meets the strips drawn in front of the control. The rest is
// drawn by the desktop's style.
class DayTabStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kTabBarHeight = 21;
    static constexpr QMargins kPageMargins{4, 24, 4, 4};

    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

} // namespace tavren
