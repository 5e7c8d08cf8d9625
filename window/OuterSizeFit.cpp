/*
 * Shrinks a top-level window's client area once by the width of its frame, so that the frame's
 * outer edge gets the asked-for size. The filter passes every move, resize, show and activate
 * event of the window to fitOnce until a frame has been seen. After that, m_done stops all further
 * work, and the events still go on to the window.
 */
#include "window/OuterSizeFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tavren {

OuterSizeFit::OuterSizeFit(QWidget* window, QSize outerSize)
    : QObject(window)
    , m_window(window)
    , m_outerSize(outerSize) {
    // The offscreen platform makes up a frame of its own; there the client keeps the outer size.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        m_done = true;
    else
        window->installEventFilter(this);
}

bool OuterSizeFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && !m_done) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            fitOnce();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OuterSizeFit::fitOnce() {
    if (!m_window->isVisible())
        return;
    // Example: a 408x630 frame around a 400x600 client gives 8x30. With an outer size of 400x600,
    // the client becomes 392x570.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    // No frame is known yet, so m_done stays false and a later event tries again.
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    m_done = true;
    const Qt::WindowStates special =
        Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    // From here on the fit is done even when this test skips the resize, so a window the user has
    // already sized is never changed later.
    if (m_window->size() == m_outerSize && !(m_window->windowState() & special))
        m_window->resize(m_outerSize - frame);
}

} // namespace tavren
