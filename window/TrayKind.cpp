/*
 * Finds out which tray the session bus offers, and from that decides which activations of the tray
 * icon show the window.
 */
#include "window/TrayKind.h"

#include <QDBusConnection>
#include <QDBusInterface>

namespace tavren {

TrayKind trayKindOn(const QDBusConnection& bus) {
    // Without a connected bus no status-notifier host can be asked, so the old tray is assumed.
    if (!bus.isConnected())
        return TrayKind::X11Embed;
    const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    const QDBusInterface watcher(watcherService, QStringLiteral("/StatusNotifierWatcher"),
                                 watcherService, bus);
    const bool hostRegistered =
        watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
    return hostRegistered ? TrayKind::StatusNotifier : TrayKind::X11Embed;
}

TrayKind currentTrayKind() {
    return trayKindOn(QDBusConnection::sessionBus());
}

bool activationShowsWindow(QSystemTrayIcon::ActivationReason reason, TrayKind tray) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        return true;
    case QSystemTrayIcon::Trigger:
        return tray == TrayKind::StatusNotifier;
    case QSystemTrayIcon::Unknown:
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::MiddleClick:
        // Every reason is listed and there is no default, so the compiler can warn when a new
        // reason appears. All reasons listed here end in false.
        break;
    }
    return false;
}

} // namespace tavren
