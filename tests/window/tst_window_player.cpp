/*
 * Checks the stop button in the main window through the test harness. A bell that starts at its
 * timed tick is stopped, and a second press with nothing open stays silent to the user.
 */
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"

#include <QPushButton>
#include <QTest>

using namespace tavren;
using namespace tavren::test;

// "Durdur" stops what plays, and does nothing visible when nothing does.
class WindowPlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void durdurStopsPlayback();
};

void WindowPlayerTest::durdurStopsPlayback() {
    test::WorkDir work;
    work.copySampleSchool();
    test::WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 19, 59)));
    harness.start();
    harness.tickAt(QDateTime(QDate(2026, 12, 7), QTime(8, 20, 0)));
    QVERIFY(harness.sound.open);

    child<QPushButton>(harness.form(), "stopButton")->click();
    QVERIFY(!harness.sound.open);
    // The second press still reaches the fake player as a stop call, but no error is shown.
    child<QPushButton>(harness.form(), "stopButton")->click();
    QCOMPARE(harness.sound.calls, QStringList({QStringLiteral("play:mars.mp3"),
                                               QStringLiteral("stop"), QStringLiteral("stop")}));
    QVERIFY(harness.errors.shown.isEmpty());
}

QTEST_MAIN(WindowPlayerTest)
#include "tst_window_player.moc"
