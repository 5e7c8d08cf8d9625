/*
 * Tests the analog clock and the banner. It covers the clockHands angle formula, a clock that
 * reads the program's injected clock, repaints limited to when and where a hand moves, drawing
 * geometry, the banner's frame loop and proportions, and the main window starting and stopping
 * both animations as it is shown, hidden or minimized. PaintCounter watches paint events through
 * an event filter. drawnBy renders a widget into a transparent image, and opaqueSpan measures that
 * image.
 */
#include "support/FakeClock.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "window/AnalogClock.h"
#include "window/Banner.h"
#include "window/ClockHands.h"
#include "window/MainWindow.h"

#include <QImage>
#include <QTest>

using namespace tavren;
using namespace tavren::test;

namespace {

// Counts the paints a widget receives, and gathers the area they paint.
class PaintCounter : public QObject {
public:
    // Counting starts when the counter is built, so tests build it after the first paint to leave
    // that paint out.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false lets every paint still reach the widget.
        return false;
    }
};

// Shows a widget and lets its first paint pass.
bool shownAndPainted(QWidget& widget) {
    widget.show();
    const bool exposed = QTest::qWaitForWindowExposed(&widget);
    // Lets the pending first paint run before any counter is attached.
    QCoreApplication::processEvents();
    return exposed;
}

// What a widget draws by itself, over a transparent ground.
QImage drawnBy(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, so no window background is drawn and unpainted pixels keep
    // alpha 0.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The first and last opaque pixel along a line through the image.
std::pair<int, int> opaqueSpan(const QImage& image, bool horizontal, int at) {
    const int length = horizontal ? image.width() : image.height();
    int first = -1;
    int last = -1;
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = horizontal ? image.pixel(i, at) : image.pixel(at, i);
        // Alpha above 128 counts as opaque, so faint antialiased edges are left out. If nothing
        // qualifies, the pair stays (-1, -1).
        if (qAlpha(pixel) > 128) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

} // namespace

class WindowAnimationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clockHandAngles_data();
    void clockHandAngles();
    void clockFollowsTheProgramsClock();
    void clockPaintsOnlyWhenAHandMoves();
    void clockPaintsOnlyWhereAHandMoved_data();
    void clockPaintsOnlyWhereAHandMoved();
    void clockIsRoundOnATransparentGround();
    void bannerLoopsOverItsFrames();
    void bannerIsWhiteAndKeepsItsProportions();
    void bannerPaintsOnlyItsDrawing();
    void animationsRunOnlyWhileOnScreen();
};

// The angles follow hour = (h mod 12)·30 + m·0.5, minute = m·6 and second = s·6. For example,
// 9:45:07 gives 270 + 22.5 = 292.5, 270 and 42. Seconds never move the hour or minute hand.
void WindowAnimationsTest::clockHandAngles_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("hour");
    QTest::addColumn<double>("minute");
    QTest::addColumn<double>("second");
    QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("three o'clock") << QTime(3, 0, 0) << 90.0 << 0.0 << 0.0;
    QTest::newRow("half past six") << QTime(6, 30, 0) << 195.0 << 180.0 << 0.0;
    QTest::newRow("noon") << QTime(12, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("afternoon on the 12-hour dial") << QTime(13, 15, 30) << 37.5 << 90.0 << 180.0;
    QTest::newRow("minute hand waits for the whole minute")
        << QTime(15, 0, 59) << 90.0 << 0.0 << 354.0;
    QTest::newRow("hour hand moves with the minutes") << QTime(9, 45, 7) << 292.5 << 270.0 << 42.0;
    QTest::newRow("just before midnight") << QTime(23, 59, 59) << 359.5 << 354.0 << 354.0;
    QTest::newRow("milliseconds do not count") << QTime(8, 20, 10, 999) << 250.0 << 120.0 << 60.0;
}

void WindowAnimationsTest::clockHandAngles() {
    QFETCH(QTime, time);
    QFETCH(double, hour);
    QFETCH(double, minute);
    QFETCH(double, second);
    const ClockHands hands = clockHands(time);
    QCOMPARE(hands.hour, hour);
    QCOMPARE(hands.minute, minute);
    QCOMPARE(hands.second, second);
}

void WindowAnimationsTest::clockFollowsTheProgramsClock() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(10, 10, 0)));
    MainWindow& form = harness.start();
    auto* clock = qobject_cast<AnalogClock*>(child<QWidget>(form, "analogClock"));
    QVERIFY(clock);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The hands match the harness's starting time, not the system time.
    QCOMPARE(clock->hands(), clockHands(QTime(10, 10, 0)));

    harness.clock.set(QDateTime(QDate(2026, 12, 7), QTime(14, 47, 33)));
    // look() rereads the clock at once, without waiting for its timer.
    clock->look();
    QCOMPARE(clock->hands(), clockHands(QTime(14, 47, 33)));
}

void WindowAnimationsTest::clockPaintsOnlyWhenAHandMoves() {
    FakeClock time(QDateTime(QDate(2026, 12, 7), QTime(10, 10, 0)));
    AnalogClock clock(time);
    clock.resize(295, 206);
    QVERIFY(shownAndPainted(clock));
    PaintCounter paints(&clock);

    // 400 ms keeps the time within 10:10:00, so no hand moves. The next 600 ms reaches 10:10:01,
    // where the second hand moves and exactly one paint follows.
    time.advanceMs(400);
    clock.look();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    time.advanceMs(600);
    clock.look();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
}

void WindowAnimationsTest::clockPaintsOnlyWhereAHandMoved_data() {
    // The clock at 295 by 206: its face 206 across, the centre at (147.5, 103).
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QPoint>("handThere");
    QTest::addColumn<QPoint>("untouched");
    // At one second the hand points 6° past twelve: about 73 pixels up, (147.5 + 73·sin 6°, 103 −
    // 73·cos 6°) ≈ (155, 30). (201, 79) sits about 66° from twelve, on the minute hand at 10:11,
    // which has not moved yet in this row.
    QTest::newRow("the second hand leaves twelve")
        << QTime(10, 10, 0) << QTime(10, 10, 1) << QPoint(155, 30) << QPoint(201, 79);
    QTest::newRow("the second hand was there")
        << QTime(10, 10, 0) << QTime(10, 10, 1) << QPoint(147, 30) << QPoint(147, 180);
    // From 10:10:59 to 10:11:00 the minute hand goes from 60° to 66°, so the repaint covers (201,
    // 79).
    QTest::newRow("the minute hand moves on the minute")
        << QTime(10, 10, 59) << QTime(10, 11, 0) << QPoint(201, 79) << QPoint(60, 103);
}

void WindowAnimationsTest::clockPaintsOnlyWhereAHandMoved() {
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QPoint, handThere);
    QFETCH(QPoint, untouched);
    FakeClock time(QDateTime(QDate(2026, 12, 7), from));
    AnalogClock clock(time);
    clock.resize(295, 206);
    QVERIFY(shownAndPainted(clock));
    PaintCounter paints(&clock);

    time.set(QDateTime(QDate(2026, 12, 7), to));
    clock.look();
    QCoreApplication::processEvents();
    QVERIFY(paints.painted.contains(handThere));
    QVERIFY(!paints.painted.contains(untouched));
}

void WindowAnimationsTest::clockIsRoundOnATransparentGround() {
    FakeClock time(QDateTime(QDate(2026, 12, 7), QTime(10, 10, 0)));
    AnalogClock clock(time);
    clock.resize(295, 206);
    const QImage image = drawnBy(&clock);
    // Nothing is drawn in the corners, the face fills the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(294, 205)), 0);
    // The centre pixel must be fully opaque.
    QCOMPARE(qAlpha(image.pixel(147, 103)), 255);
    // The 250 by 250 drawing is scaled alike in both directions: the face is as wide as high,
    // and the whole height of the control is used.
    const auto [left, right] = opaqueSpan(image, true, 103);
    const auto [top, bottom] = opaqueSpan(image, false, 147);
    // The face's width and height may differ by at most one pixel.
    QVERIFY(std::abs((right - left) - (bottom - top)) <= 1);
    // With the 250-pixel drawing, 206 · 244 / 250 ≈ 201 is the expected face span in pixels. Two
    // pixels of slack allow for edge smoothing, and a failure prints the measured span.
    const int expected = qRound(206 * 244.0 / AnalogClock::kDrawingSize);
    QVERIFY2(std::abs((bottom - top + 1) - expected) <= 2,
             qPrintable(QString::number(bottom - top)));
}

void WindowAnimationsTest::bannerLoopsOverItsFrames() {
    Banner banner;
    banner.resize(295, 85);
    QCOMPARE(banner.frame(), 0);
    const QImage first = drawnBy(&banner);
    banner.advance();
    QCOMPARE(banner.frame(), 1);
    QVERIFY(drawnBy(&banner) != first);
    // kFrameCount − 2 more advances go from frame 1 to the last frame. One further advance wraps
    // to 0 and must draw the first image again.
    for (int i = 1; i < Banner::kFrameCount - 1; ++i)
        banner.advance();
    QCOMPARE(banner.frame(), Banner::kFrameCount - 1);
    const QImage last = drawnBy(&banner);
    QVERIFY(last != first);
    banner.advance();
    QCOMPARE(banner.frame(), 0);
    QCOMPARE(drawnBy(&banner), first);
    // setFrame wraps its argument, so kFrameCount + 7 lands on frame 7.
    banner.setFrame(Banner::kFrameCount + 7);
    QCOMPARE(banner.frame(), 7);
}

void WindowAnimationsTest::bannerIsWhiteAndKeepsItsProportions() {
    Banner banner;
    banner.resize(295, 85);
    const QRectF area = banner.drawingRect();
    QCOMPARE(area.width(), 295.0);
    // Keeping 385:75 at a width of 295 gives a height of about 57.5, which leaves white bands of
    // roughly 14 pixels above and below in the 85-pixel control.
    QVERIFY(qFuzzyCompare(area.width() / area.height(), 385.0 / 75.0));
    QCOMPARE(area.center(), QRectF(banner.rect()).center());
    const QImage image = drawnBy(&banner);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(294, 84), QColor(Qt::white));
    QCOMPARE(image.pixelColor(147, 2), QColor(Qt::white));
}

void WindowAnimationsTest::bannerPaintsOnlyItsDrawing() {
    Banner banner;
    banner.resize(295, 85);
    QVERIFY(shownAndPainted(banner));
    PaintCounter paints(&banner);
    banner.advance();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
    // The white bands above and below the drawing stay as they are.
    QCOMPARE(paints.painted.boundingRect(), banner.drawingRect().toAlignedRect());
    QVERIFY(!paints.painted.contains(QPoint(147, 2)));
}

void WindowAnimationsTest::animationsRunOnlyWhileOnScreen() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(10, 10, 0)));
    MainWindow& form = harness.start();
    // Forcing a notification area lets hideWindow and openFromTrayMenu run without a real tray.
    form.hasNotificationArea = [] {
        return true;
    };
    auto* clock = qobject_cast<AnalogClock*>(child<QWidget>(form, "analogClock"));
    auto* banner = qobject_cast<Banner*>(child<QWidget>(form, "banner"));
    QVERIFY(clock && banner);
    QVERIFY(!clock->isRunning() && !banner->isRunning());

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(clock->isRunning() && banner->isRunning());

    form.hideWindow();
    QVERIFY(!clock->isRunning() && !banner->isRunning());
    form.openFromTrayMenu();
    QVERIFY(clock->isRunning() && banner->isRunning());

    // processEvents delivers the state change before the animations are checked.
    form.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QVERIFY(!clock->isRunning() && !banner->isRunning());
    form.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QVERIFY(clock->isRunning() && banner->isRunning());
}

QTEST_MAIN(WindowAnimationsTest)
#include "tst_window_animations.moc"
