#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace tavren {

// A timer for an animation that runs only while its widget can be seen: it ticks while the
// widget is visible and its window is not minimised, and stands still otherwise, so a window
// hidden in the notification area or minimised costs nothing. When it starts it ticks once at
// once, so that what the widget shows is up to date.
class OnScreenTimer : public QObject {
    Q_OBJECT
public:
    OnScreenTimer(QWidget* widget, int intervalMs, std::function<void()> tick);

    bool isRunning() const { return m_timer.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void watchWindow();
    void startOrStop();

    QWidget* m_widget;
    QPointer<QWidget> m_window;
    int m_intervalMs;
    std::function<void()> m_tick;
    QBasicTimer m_timer;
};

} // namespace tavren
