/*
 * Checks through the form harness that the stop button ends playback started by a timetable tick.
 * A second press, with nothing playing, must only send another stop to the sound output and show
 * no error.
 */
#include "support/Fixtures.h"
#include "support/FormHarness.h"

#include <QPushButton>
#include <QTest>

using namespace tavren;

// "Durdur" stops what plays, and does nothing visible when nothing does.
class PlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void durdurStopsPlayback();
};

void PlayerTest::durdurStopsPlayback() {
    test::WorkDir work;
    work.copySampleSchool();
    test::FormHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 19, 59)));
    harness.start();
    harness.tickAt(QDateTime(QDate(2026, 12, 7), QTime(8, 20, 0)));
    QVERIFY(harness.sound.open);

    harness.form().BitBtn6->click();
    QVERIFY(!harness.sound.open);
    // Nothing is playing now, yet the click must still reach the sound output as a stop.
    harness.form().BitBtn6->click();
    QCOMPARE(harness.sound.calls, QStringList({QStringLiteral("play:mars.mp3"),
                                               QStringLiteral("stop"), QStringLiteral("stop")}));
    QVERIFY(harness.errors.shown.isEmpty());
}

QTEST_MAIN(PlayerTest)
#include "tst_player.moc"
