#include "window/MainWindow.h"
#include "window/Publisher.h"

#include <QDesktopServices>

namespace tavren {

void MainWindow::hideWindow() {
    // Without a notification area a hidden window could never be brought back: it is
    // minimised to the taskbar instead.
    if (hasNotificationArea())
        hide();
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

void MainWindow::quitProgram() {
    close();
}

void MainWindow::restoreMinimised() {
    if (!isMinimized())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::openPublisherPage() {
    // Whether a browser opened is not examined: a missing browser is no failure of the program.
    QDesktopServices::openUrl(publisherAddress());
}

void MainWindow::showInFront() {
    // Showing keeps the window's state: a minimised window stays minimised (bringing it in
    // front would restore it on most desktops), a maximised one comes back maximised.
    show();
    if (isMinimized())
        return;
    raise();
    activateWindow();
}

} // namespace tavren
