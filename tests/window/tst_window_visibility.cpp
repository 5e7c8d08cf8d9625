/*
 * Qt Test cases check how the main window hides, comes back, is restored and quits, through its
 * tray icon, its tray menu, its buttons and a posted User event. Before every test function and
 * every data row, init() copies the sample school, starts a fresh harness, and makes the window
 * act as if a notification area exists with an X11-embedded tray. cleanup() then destroys the
 * harness before the folder. The helpers showIn, askToShow and postRestoreMessage each finish by
 * processing events, so the window's reaction has taken place before the checks that follow them.
 */
#include "bells/SecondTimer.h"
#include "core/AppTitle.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "window/ClickableLabel.h"
#include "window/MainWindow.h"
#include "window/Publisher.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

using namespace tavren;
using namespace tavren::test;

namespace {

// The state a test puts the window in before acting; statesFor turns it into Qt window states.
enum class Shown { Normal, Maximised, Minimised };

// How the user asks for the window back.
enum class ShowBy { IconDoubleClick, MenuItem };

// How the user ends the program.
enum class CloseBy { ExitButton, MenuItem, CloseBox };

// Normal breaks out of the switch to the shared Qt::WindowNoState return, while the other two
// values return their flags directly.
Qt::WindowStates statesFor(Shown shown) {
    switch (shown) {
    case Shown::Maximised:
        return Qt::WindowMaximized;
    case Shown::Minimised:
        return Qt::WindowMinimized;
    case Shown::Normal:
        break;
    }
    return Qt::WindowNoState;
}

// Receives the addresses the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// These declarations let the enums and the activation reason serve as QTest column types and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(ShowBy)
Q_DECLARE_METATYPE(CloseBy)
Q_DECLARE_METATYPE(TrayKind)
Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)

class WindowVisibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function and each data row, and calls cleanup after it,
    // so no row sees another row's window or folder.
    void init();
    void cleanup();

    void notificationIconFromTheStart();
    void gizleHidesAndTheIconBringsItBackInItsState_data();
    void gizleHidesAndTheIconBringsItBackInItsState();
    void gizleMinimisesWithoutNotificationArea();
    void showingAShownWindowKeepsItsState_data();
    void showingAShownWindowKeepsItsState();
    void showingBringsTheWindowToTheFront();
    void singleClickOnTheIconDoesNothing();
    void iconActivationOnEachTray_data();
    void iconActivationOnEachTray();
    void restoreMessageRestoresAMinimisedWindow_data();
    void restoreMessageRestoresAMinimisedWindow();
    void restoreMessageDoesNothingOtherwise_data();
    void restoreMessageDoesNothingOtherwise();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void linkOpensThePublishersPage();

private:
    // Only valid between init and cleanup, while m_harness holds a started harness.
    MainWindow& form() { return m_harness->form(); }
    void showIn(Shown shown);
    void askToShow(ShowBy by);
    void postRestoreMessage();

    // Both are held by pointer so that init can rebuild them and cleanup can destroy them in a set
    // order, harness before folder.
    std::unique_ptr<WorkDir> m_dir;
    std::unique_ptr<WindowHarness> m_harness;
};

void WindowVisibilityTest::init() {
    m_dir = std::make_unique<WorkDir>();
    m_dir->copySampleSchool();
    m_harness = std::make_unique<WindowHarness>(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    m_harness->start();
    // These overrides are applied after start(); a test that needs no notification area or a
    // different tray kind sets them again itself.
    form().hasNotificationArea = [] {
        return true;
    };
    form().trayKind = TrayKind::X11Embed;
}

void WindowVisibilityTest::cleanup() {
    m_harness.reset();
    m_dir.reset();
}

// The window is shown and exposed before its state is set, and the state is then read back, so
// every test starts from exactly the state it asked for.
void WindowVisibilityTest::showIn(Shown shown) {
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    form().setWindowState(statesFor(shown));
    QCoreApplication::processEvents();
    QCOMPARE(form().windowState(), statesFor(shown));
}

void WindowVisibilityTest::askToShow(ShowBy by) {
    // The icon's activated signal is emitted directly, so no real tray has to be present.
    if (by == ShowBy::IconDoubleClick)
        Q_EMIT child<QSystemTrayIcon>(form(), "trayIcon")->activated(QSystemTrayIcon::DoubleClick);
    else
        child<QAction>(form(), "openAction")->trigger();
    QCoreApplication::processEvents();
}

void WindowVisibilityTest::postRestoreMessage() {
    // QEvent::User is the restore message; it is posted rather than sent, so it reaches the window
    // only when processEvents runs.
    QCoreApplication::postEvent(&form(), new QEvent(QEvent::User));
    QCoreApplication::processEvents();
}

void WindowVisibilityTest::notificationIconFromTheStart() {
    QSystemTrayIcon* icon = child<QSystemTrayIcon>(form(), "trayIcon");
    QVERIFY(icon->isVisible());
    QVERIFY(!icon->icon().isNull());
    QCOMPARE(icon->toolTip(), applicationTitle());
    QCOMPARE(icon->contextMenu(), child<QMenu>(form(), "trayMenu"));
    const QList<QAction*> items = child<QMenu>(form(), "trayMenu")->actions();
    // The tray menu must hold exactly these four actions, in this order, with the texts checked
    // below.
    QCOMPARE(items,
             QList<QAction*>(
                 {child<QAction>(form(), "openAction"), child<QAction>(form(), "recordAction"),
                  child<QAction>(form(), "holidaysAction"), child<QAction>(form(), "quitAction")}));
    QStringList texts;
    for (const QAction* item : items)
        texts.append(item->text());
    QCOMPARE(texts, QStringList({QStringLiteral("Programı Aç"), QStringLiteral("Zil Kaydı…"),
                                 QStringLiteral("Tatil Günleri…"), QStringLiteral("Çıkış")}));
}

void WindowVisibilityTest::gizleHidesAndTheIconBringsItBackInItsState_data() {
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<ShowBy>("by");
    QTest::newRow("normal, double click") << Shown::Normal << ShowBy::IconDoubleClick;
    QTest::newRow("normal, menu") << Shown::Normal << ShowBy::MenuItem;
    QTest::newRow("maximised, double click") << Shown::Maximised << ShowBy::IconDoubleClick;
    QTest::newRow("maximised, menu") << Shown::Maximised << ShowBy::MenuItem;
}

void WindowVisibilityTest::gizleHidesAndTheIconBringsItBackInItsState() {
    QFETCH(Shown, shown);
    QFETCH(ShowBy, by);
    showIn(shown);
    // The time box text is set so the test can check that hiding and showing keep the window's
    // contents.
    child<QLineEdit>(form(), "timeBox")->setText(QStringLiteral("08:00:00"));

    // The hide button only hides the window: the tray icon stays visible and the second timer
    // keeps running.
    QTest::mouseClick(child<QPushButton>(form(), "hideButton"), Qt::LeftButton);
    QVERIFY(form().isHidden());
    QVERIFY(child<QSystemTrayIcon>(form(), "trayIcon")->isVisible());
    // Hiding changes nothing else: the bells go on.
    QVERIFY(m_harness->engine.secondTimer().isEnabled());

    askToShow(by);
    QVERIFY(form().isVisible());
    // The window comes back in the state it had before hiding, maximised included, whichever way
    // the user asks.
    QCOMPARE(form().windowState(), statesFor(shown));
    QCOMPARE(child<QLineEdit>(form(), "timeBox")->text(), QStringLiteral("08:00:00"));
    QVERIFY(m_harness->errors.shown.isEmpty());
}

void WindowVisibilityTest::gizleMinimisesWithoutNotificationArea() {
    // Without a notification area there would be no icon to come back from, so the hide button
    // minimises the window instead.
    form().hasNotificationArea = [] {
        return false;
    };
    showIn(Shown::Maximised);
    QTest::mouseClick(child<QPushButton>(form(), "hideButton"), Qt::LeftButton);
    QVERIFY(form().isVisible());
    QVERIFY(form().isMinimized());
    // Brought back from the taskbar, or by the restore message, it is maximised again.
    postRestoreMessage();
    QVERIFY(form().isVisible());
    QCOMPARE(form().windowState(), Qt::WindowMaximized);
}

// Asking to show a window that is already on screen leaves its state unchanged, even when that
// state is minimised.
void WindowVisibilityTest::showingAShownWindowKeepsItsState_data() {
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<ShowBy>("by");
    QTest::newRow("normal, double click") << Shown::Normal << ShowBy::IconDoubleClick;
    QTest::newRow("maximised, menu") << Shown::Maximised << ShowBy::MenuItem;
    QTest::newRow("minimised, double click") << Shown::Minimised << ShowBy::IconDoubleClick;
    QTest::newRow("minimised, menu") << Shown::Minimised << ShowBy::MenuItem;
}

void WindowVisibilityTest::showingAShownWindowKeepsItsState() {
    QFETCH(Shown, shown);
    QFETCH(ShowBy, by);
    showIn(shown);
    askToShow(by);
    QVERIFY(form().isVisible());
    QCOMPARE(form().windowState(), statesFor(shown));
}

void WindowVisibilityTest::showingBringsTheWindowToTheFront() {
    showIn(Shown::Normal);
    // A second window covering the form is made active first, so the form can only become active
    // through the show request.
    QWidget other;
    other.setGeometry(form().geometry());
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    askToShow(ShowBy::IconDoubleClick);
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QCOMPARE(QApplication::activeWindow(), &form());
}

void WindowVisibilityTest::singleClickOnTheIconDoesNothing() {
    showIn(Shown::Normal);
    // init set the X11-embedded tray, where a single click (Trigger) must leave the hidden window
    // hidden.
    child<QPushButton>(form(), "hideButton")->click();
    Q_EMIT child<QSystemTrayIcon>(form(), "trayIcon")->activated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    QVERIFY(form().isHidden());
}

void WindowVisibilityTest::iconActivationOnEachTray_data() {
    // The old X11 tray reports single and double clicks; a status-notifier tray reports only
    // its activation (Trigger), which then is the way back to the window.
    QTest::addColumn<TrayKind>("tray");
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<bool>("shows");
    using R = QSystemTrayIcon::ActivationReason;
    const TrayKind x11 = TrayKind::X11Embed;
    const TrayKind notifier = TrayKind::StatusNotifier;
    // The window is shown only for a double click on either tray kind and for Trigger on a
    // status-notifier tray.
    QTest::newRow("old tray, single click") << x11 << R::Trigger << false;
    QTest::newRow("old tray, double click") << x11 << R::DoubleClick << true;
    QTest::newRow("old tray, middle click") << x11 << R::MiddleClick << false;
    QTest::newRow("old tray, menu") << x11 << R::Context << false;
    QTest::newRow("status notifier, activation") << notifier << R::Trigger << true;
    QTest::newRow("status notifier, double click") << notifier << R::DoubleClick << true;
    QTest::newRow("status notifier, secondary activation") << notifier << R::MiddleClick << false;
    QTest::newRow("status notifier, menu") << notifier << R::Context << false;
    QTest::newRow("status notifier, unknown") << notifier << R::Unknown << false;
}

void WindowVisibilityTest::iconActivationOnEachTray() {
    QFETCH(TrayKind, tray);
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(bool, shows);
    // The tray kind is set before the window is hidden from maximised, so each row that shows the
    // window must bring it back maximised.
    form().trayKind = tray;
    showIn(Shown::Maximised);
    child<QPushButton>(form(), "hideButton")->click();

    Q_EMIT child<QSystemTrayIcon>(form(), "trayIcon")->activated(reason);
    QCoreApplication::processEvents();
    QCOMPARE(form().isVisible(), shows);
    if (shows)
        QCOMPARE(form().windowState(), Qt::WindowMaximized);
}

void WindowVisibilityTest::restoreMessageRestoresAMinimisedWindow_data() {
    QTest::addColumn<Shown>("before");
    QTest::newRow("normal before") << Shown::Normal;
    QTest::newRow("maximised before") << Shown::Maximised;
}

void WindowVisibilityTest::restoreMessageRestoresAMinimisedWindow() {
    QFETCH(Shown, before);
    showIn(before);
    // Minimised is added on top of the existing flags, so a maximised window keeps its maximised
    // flag, and restoring must return exactly the earlier state.
    form().setWindowState(form().windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QVERIFY(form().isMinimized());

    postRestoreMessage();
    QVERIFY(form().isVisible());
    QCOMPARE(form().windowState(), statesFor(before));
    // Being restored also makes the window active, not only visible.
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void WindowVisibilityTest::restoreMessageDoesNothingOtherwise_data() {
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("normal") << Shown::Normal << false;
    QTest::newRow("maximised") << Shown::Maximised << false;
    // A hidden window is not minimised, so the restore message leaves it hidden and its state
    // untouched, as it does for shown windows.
    QTest::newRow("hidden") << Shown::Normal << true;
}

void WindowVisibilityTest::restoreMessageDoesNothingOtherwise() {
    QFETCH(Shown, shown);
    QFETCH(bool, hidden);
    showIn(shown);
    if (hidden)
        child<QPushButton>(form(), "hideButton")->click();

    postRestoreMessage();
    QCOMPARE(form().isHidden(), hidden);
    QCOMPARE(form().windowState(), statesFor(shown));
}

// The rows cover the quit button, the menu item on a shown window and on a hidden one, and the
// window's close box.
void WindowVisibilityTest::closingEndsTheProgram_data() {
    QTest::addColumn<CloseBy>("by");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("ÇIKIŞ") << CloseBy::ExitButton << false;
    QTest::newRow("Çıkış") << CloseBy::MenuItem << false;
    QTest::newRow("Çıkış while hidden") << CloseBy::MenuItem << true;
    QTest::newRow("close box") << CloseBy::CloseBox << false;
}

void WindowVisibilityTest::closingEndsTheProgram() {
    QFETCH(CloseBy, by);
    QFETCH(bool, hidden);
    showIn(Shown::Normal);
    if (hidden)
        child<QPushButton>(form(), "hideButton")->click();
    form().unlockTimetables();

    // Counts every time the window is shown from here on.
    int shows = 0;
    // The filter counts Show events and returns false so the window still receives them; a count
    // of zero proves that quitting, even from hidden, never shows the window again.
    struct ShowCounter : QObject {
        int& count;
        explicit ShowCounter(int& c)
            : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show)
                ++count;
            return false;
        }
    } counter(shows);
    form().installEventFilter(&counter);

    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // A zero timer queues the close request so it runs inside the loop that exec() starts below,
    // and the quit it causes ends that loop.
    QTimer::singleShot(0, &form(), [this, by] {
        switch (by) {
        case CloseBy::ExitButton:
            QTest::mouseClick(child<QPushButton>(form(), "quitButton"), Qt::LeftButton);
            break;
        case CloseBy::MenuItem:
            child<QAction>(form(), "quitAction")->trigger();
            break;
        case CloseBy::CloseBox:
            form().close();
            break;
        }
    });
    // Only a watchdog: the program ends at once, long before it fires.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    // Exit code 0 and exactly one aboutToQuit show that the program ended by its own quit, once.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
    QCOMPARE(shows, 0);
    QVERIFY(m_harness->errors.shown.isEmpty());
}

void WindowVisibilityTest::linkOpensThePublishersPage() {
    UrlRecorder browser;
    // https addresses go to browser.open, looked up by slot name, and the handler is removed right
    // after the click so no later code uses it.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    showIn(Shown::Normal);
    // The click lands at (3, 3), a point inside the label.
    QTest::mouseClick(child<ClickableLabel>(form(), "publisherLink"), Qt::LeftButton, {},
                      QPoint(3, 3));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(browser.opened, QList<QUrl>{publisherAddress()});
    // Besides the exact address, the check also pins its host suffix.
    QVERIFY(publisherAddress().host().endsWith(QLatin1String(".example.org")));
    QVERIFY(m_harness->errors.shown.isEmpty());
}

QTEST_MAIN(WindowVisibilityTest)
#include "tst_window_visibility.moc"
