#pragma once

#include <QSystemTrayIcon>

class QDBusConnection;

namespace tavren {

// The two notification areas the toolkit can put the icon in: the old X11 tray, which reports
// single and double clicks, and the status-notifier tray of current desktops (over D-Bus), which
// reports only an activation (Trigger), never a double click.
enum class TrayKind { X11Embed, StatusNotifier };

// The tray the toolkit uses with this session bus: the status-notifier one when the bus's
// org.kde.StatusNotifierWatcher says a host (a tray that shows such icons) is registered, the
// old one otherwise. This is the toolkit's own choice when it creates a tray icon.
TrayKind trayKindOn(const QDBusConnection& bus);
// The same for the session bus of this run.
TrayKind currentTrayKind();

// Whether an activation of the icon shows the window: a double click on the old tray (a single
// click does nothing there), the activation itself on a status-notifier tray.
bool activationShowsWindow(QSystemTrayIcon::ActivationReason reason, TrayKind tray);

} // namespace tavren
