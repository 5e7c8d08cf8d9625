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
// once, so that what the widget shows is up to date. After every tick it waits the delay that
// `delayToNextTick` gives, so a tick can keep to a fixed rate or to the start of every second.
class OnScreenTimer : public QObject {
    Q_OBJECT
public:
    OnScreenTimer(QWidget* widget, std::function<int()> delayToNextTick,
                  std::function<void()> tick);

    bool isRunning() const { return m_timer.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void watchWindow();
    void startOrStop();

    QWidget* m_widget;
    QPointer<QWidget> m_window;
    std::function<int()> m_delayToNextTick;
    std::function<void()> m_tick;
    QBasicTimer m_timer;
};

} // namespace tavren
