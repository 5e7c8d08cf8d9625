#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace tavren {

// Gives a top-level window an outer size, frame and caption bar included. Qt sizes a window by
// its client area, and the frame that a window manager puts around it is known only once the
// window is on screen. So the window is first given the outer size as its client size; the first
// time its frame shows, the client shrinks by the frame, so that the frame's outer edge has the
// asked-for size. This happens once, and only while the window still has the size it was given
// and is neither maximised nor minimised nor full screen (the user's own sizing is kept). Where
// no frame ever shows (no window manager) and on the offscreen platform, the client keeps the
// outer size.
class OuterSizeFit : public QObject {
    Q_OBJECT
public:
    OuterSizeFit(QWidget* window, QSize outerSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitOnce();

    QWidget* m_window;
    QSize m_outerSize;
    bool m_done = false;
};

} // namespace tavren
