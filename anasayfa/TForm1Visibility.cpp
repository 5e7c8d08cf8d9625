#include "anasayfa/Publisher.h"
#include "anasayfa/TForm1.h"

#include <QDesktopServices>

namespace tavren {

void TForm1::BitBtn8Click() {
    // Without a notification area a hidden window could never be brought back: it is
    // minimised to the taskbar instead.
    if (hasNotificationArea())
        hide();
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm1::BitBtn2Click() {
    close();
}

void TForm1::TrayIcon1DblClick() {
    showInFront();
}

void TForm1::ProgramA1Click() {
    showInFront();
}

void TForm1::k1Click() {
    close();
}

void TForm1::WMUser() {
    if (!isMinimized())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm1::Label33Click() {
    // Whether a browser opened is not examined: a missing browser is no failure of the program.
    QDesktopServices::openUrl(publisherAddress());
}

void TForm1::showInFront() {
    // Showing keeps the window's state: a minimised window stays minimised (bringing it in
    // front would restore it on most desktops), a maximised one comes back maximised.
    show();
    if (isMinimized())
        return;
    raise();
    activateWindow();
}

} // namespace tavren
