/*
 * Tests trayKindOn: it must report StatusNotifier only when the bus serves
 * org.kde.StatusNotifierWatcher with IsStatusNotifierHostRegistered true, and X11Embed otherwise,
 * including when the connection failed. initTestCase starts a private session daemon and reads its
 * address. Each row then opens a "desktop" connection that may serve the watcher and a "program"
 * connection that asks the question, and tears both down at its end.
 */
#include "window/TrayKind.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <memory>

using namespace tavren;

namespace {

// A desktop's status-notifier watcher as the toolkit asks it: whether a tray that shows such
// icons (a host) is registered.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    // The host answer is fixed at construction and exposed read-only as the bus property.
    explicit FakeWatcher(bool host)
        : m_host(host) {}
    bool hostRegistered() const { return m_host; }

private:
    bool m_host;
};

} // namespace

// Declaring the metatype lets TrayKind be a data column and a QCOMPARE operand.
Q_DECLARE_METATYPE(TrayKind)

// Which tray the icon is in, asked of a session bus of the test's own: a bus daemon started
// for it, where a watcher may be served from a thread of its own so that the blocking calls of
// the question get their answers.
class TrayKindTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void trayOnTheBus_data();
    void trayOnTheBus();
    void noBusMeansTheOldTray();

private:
    QProcess m_daemon;
    QString m_address;
};

void TrayKindTest::initTestCase() {
    // --nofork keeps the daemon as this process's child so terminate can stop it, and
    // --print-address=1 writes the address to standard output.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
    // Waits up to 10 s for the address line before giving up.
    QVERIFY(m_daemon.waitForReadyRead(10000));
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    QVERIFY(!m_address.isEmpty());
}

void TrayKindTest::cleanupTestCase() {
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

void TrayKindTest::trayOnTheBus_data() {
    QTest::addColumn<bool>("watcher");
    QTest::addColumn<bool>("host");
    QTest::addColumn<TrayKind>("tray");
    QTest::newRow("no watcher") << false << false << TrayKind::X11Embed;
    QTest::newRow("watcher without a host") << true << false << TrayKind::X11Embed;
    QTest::newRow("watcher with a host") << true << true << TrayKind::StatusNotifier;
}

void TrayKindTest::trayOnTheBus() {
    QFETCH(bool, watcher);
    QFETCH(bool, host);
    QFETCH(TrayKind, tray);
    // Naming the connections after the row tag keeps each row's pair distinct from the previous
    // row's.
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    QDBusConnection desktop =
        QDBusConnection::connectToBus(m_address, QStringLiteral("desktop ") + row);
    QDBusConnection program =
        QDBusConnection::connectToBus(m_address, QStringLiteral("program ") + row);
    QVERIFY(desktop.isConnected());
    QVERIFY(program.isConnected());
    QThread desktopThread;
    FakeWatcher served(host);
    // The watcher is moved to its thread before the thread starts and before it is registered.
    served.moveToThread(&desktopThread);
    desktopThread.start();
    // Without a watcher, nothing is registered on the desktop connection, so the service name is
    // absent from the bus.
    if (watcher) {
        QVERIFY(desktop.registerObject(QStringLiteral("/StatusNotifierWatcher"), &served,
                                       QDBusConnection::ExportAllProperties));
        QVERIFY(desktop.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    }

    // The query goes from the program connection through the daemon to the desktop connection's
    // thread.
    QCOMPARE(trayKindOn(program), tray);

    desktop.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    desktop.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    // The thread is stopped and joined before the watcher and thread go out of scope.
    desktopThread.quit();
    desktopThread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop ") + row);
    QDBusConnection::disconnectFromBus(QStringLiteral("program ") + row);
}

void TrayKindTest::noBusMeansTheOldTray() {
    // No daemon listens at this path, so the connection fails, and trayKindOn must still give an
    // answer.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    QCOMPARE(trayKindOn(none), TrayKind::X11Embed);
}

QTEST_MAIN(TrayKindTest)
#include "tst_tray_kind.moc"
