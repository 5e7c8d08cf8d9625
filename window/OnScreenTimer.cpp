/*
 * Runs a tick only while the widget is visible and its window is not minimised, and watches the
 * widget and its top-level window for the events that can change that. On starting it ticks at
 * once, then again after each freshly computed delay.
 */
#include "window/OnScreenTimer.h"

#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

namespace tavren {

OnScreenTimer::OnScreenTimer(QWidget* widget, std::function<int()> delayToNextTick,
                             std::function<void()> tick)
    : QObject(widget)
    , m_widget(widget)
    , m_delayToNextTick(std::move(delayToNextTick))
    , m_tick(std::move(tick)) {
    widget->installEventFilter(this);
    watchWindow();
}

void OnScreenTimer::watchWindow() {
    QWidget* window = m_widget->window();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // A widget that is its own window already has the filter the constructor installed.
    if (window != m_widget)
        window->installEventFilter(this);
}

bool OnScreenTimer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watched == m_widget)
            watchWindow();
        startOrStop();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        startOrStop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void OnScreenTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId()) {
        // The timer restarts with a new delay before each tick, so every interval is computed
        // anew.
        m_timer.start(m_delayToNextTick(), this);
        m_tick();
    } else
        QObject::timerEvent(event);
}

void OnScreenTimer::startOrStop() {
    const bool onScreen = m_widget->isVisible() && !m_widget->window()->isMinimized();
    // A Show or Hide that changes nothing leaves a running timer alone and adds no extra tick.
    if (onScreen == m_timer.isActive())
        return;
    if (onScreen) {
        m_timer.start(m_delayToNextTick(), this);
        m_tick();
    } else {
        m_timer.stop();
    }
}

} // namespace tavren
