/*
 * Overrides three style queries so the tab bar and page geometry stay fixed under any base style.
 * Every other query is passed to the proxied style.
 */
#include "window/DayTabStyle.h"

#include <QStyleOption>

namespace tavren {

int DayTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace)
        return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize DayTabStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Every tab is forced to 21 pixels high, so the tabs match the bar height used below.
    if (type == CT_TabBarTab)
        result.setHeight(kTabBarHeight);
    return result;
}

QRect DayTabStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    const QRect whole = option ? option->rect : QRect();
    switch (element) {
    case SE_TabWidgetTabBar: {
        QRect bar = QProxyStyle::subElementRect(element, option, widget);
        bar.moveTopLeft(QPoint(2, 0));
        bar.setHeight(kTabBarHeight);
        return bar;
    }
    case SE_TabWidgetTabPane:
        // The pane starts at y 20, one pixel above the bar's bottom edge, so the two overlap by a
        // row.
        return whole.adjusted(0, kTabBarHeight - 1, 0, 0);
    case SE_TabWidgetTabContents:
        // The page contents are inset from the whole control's rectangle, not from the pane, which
        // puts them at 4, 24.
        return whole.marginsRemoved(kPageMargins);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

} // namespace tavren
