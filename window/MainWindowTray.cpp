/*
 * Builds the tray menu and icon, keeps the icon's tooltip in step with the day's holiday, and
 * sends tray requests to showing or closing the window. buildTray must run before wireEvents,
 * which connects to the actions and the icon made here.
 */
#include "core/AppTitle.h"
#include "resources/Pictures.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tavren {

void MainWindow::buildTray() {
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    m_openAction = m_trayMenu->addAction(QStringLiteral("Programı Aç"));
    m_openAction->setObjectName(QStringLiteral("openAction"));
    m_recordAction = m_trayMenu->addAction(QStringLiteral("Zil Kaydı…"));
    m_recordAction->setObjectName(QStringLiteral("recordAction"));
    m_recordAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Added to the window as well, so Ctrl+K works while the window has focus and not only through
    // the menu.
    addAction(m_recordAction);
    m_holidaysAction = m_trayMenu->addAction(QStringLiteral("Tatil Günleri…"));
    m_holidaysAction->setObjectName(QStringLiteral("holidaysAction"));
    m_holidaysAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_holidaysAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_holidaysAction);
    m_quitAction = m_trayMenu->addAction(QStringLiteral("Çıkış"));
    m_quitAction->setObjectName(QStringLiteral("quitAction"));
    // Asked as the icon is made, when the toolkit makes the same choice.
    trayKind = currentTrayKind();
    m_trayIcon = new QSystemTrayIcon(bellIcon(), this);
    m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
    m_trayIcon->setToolTip(applicationTitle());
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    // Asked anew at each call, so hideWindow sees whether a notification area is there at that
    // moment.
    hasNotificationArea = [] {
        return QSystemTrayIcon::isSystemTrayAvailable();
    };
}

void MainWindow::showHolidayInTray(const std::optional<Holiday>& holiday) {
    if (!holiday) {
        m_trayIcon->setToolTip(applicationTitle());
        return;
    }
    // An empty name adds nothing, so the tooltip ends with the plain holiday line; a name is added
    // after a colon.
    const QString named =
        holiday->name.isEmpty() ? QString() : QStringLiteral(": ") + holiday->name;
    m_trayIcon->setToolTip(applicationTitle() + QStringLiteral("\nBugün tatil") + named);
}

void MainWindow::showFromTray() {
    showInFront();
}

void MainWindow::openFromTrayMenu() {
    showInFront();
}

void MainWindow::quitFromTrayMenu() {
    close();
}

} // namespace tavren
