/*
 * Checks the error dialog by reporting through an error guard whose reporter shows a real modal
 * message box offscreen. While that box waits for a click, its event loop runs the test's timers.
 * These timers read the box, report more failures and then press Ok, so each `guard.report` or
 * `showError` call returns only after the box is gone. The tests expect two things: failures
 * reported while a box is open join it as lines with a repeat count, and a box holding several
 * failures gives each failure a line of its own.
 */
#include "core/AppTitle.h"
#include "core/ErrorGuard.h"
#include "core/ErrorReporter.h"
#include "window/DialogErrorReporter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace tavren;

namespace {

// Only visible boxes are gathered, so a box closed by its Ok button no longer counts and the final
// isEmpty check can pass.
QList<QMessageBox*> openBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

} // namespace

// The real error dialog, offscreen.
class ErrorBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failuresWhileTheBoxIsOpenJoinIt();
    void eachFailureKeepsItsLine_data();
    void eachFailureKeepsItsLine();
};

void ErrorBoxTest::failuresWhileTheBoxIsOpenJoinIt() {
    DialogErrorReporter reporter;
    ErrorGuard guard(reporter);
    const QString noDevice =
        QStringLiteral("Couldn't open audio device: No available audio device");
    const QString noText = QStringLiteral("Cannot open file \"yevm/7.rtf\". No such file");
    // Twelve device warnings are expected: one from the report at 85, ten from the loop and one
    // after the file failure. Each must arrive, with its trailing period, or the test fails.
    for (int i = 0; i < 12; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             "Couldn't open audio device: No available audio device.");
    QTest::ignoreMessage(QtWarningMsg, "Cannot open file \"yevm/7.rtf\". No such file.");

    // Should a failure open a box of its own, it is counted and closed, so that the test ends.
    int mostBoxes = 0;
    // Every 20 ms the watch records the most boxes seen at once. If a second box appears, it
    // closes the active modal one so the test cannot hang waiting for a click.
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, [&] {
        const QList<QMessageBox*> boxes = openBoxes();
        mostBoxes = std::max(mostBoxes, int(boxes.size()));
        if (boxes.size() > 1)
            QApplication::activeModalWidget()->close();
    });
    watch.start();

    QString firstText;
    QString firstTitle;
    QMessageBox::Icon firstIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons firstButtons;
    QString joinedText;
    // Queued before the first report, this can only fire once an event loop runs, and that loop is
    // the open box's.
    QTimer::singleShot(0, [&] {
        // Runs in the event loop of the first failure's box, as the next ticks do.
        const QList<QMessageBox*> boxes = openBoxes();
        mostBoxes = std::max(mostBoxes, int(boxes.size()));
        // With no box, the captured values stay empty and the comparisons below fail instead of
        // crashing.
        if (boxes.isEmpty())
            return;
        firstText = boxes.first()->text();
        firstTitle = boxes.first()->windowTitle();
        firstIcon = boxes.first()->icon();
        firstButtons = boxes.first()->standardButtons();
        // The repeated failure totals 1 + 10 + 1 = 12, which becomes the "(12 kez)" suffix. The
        // later device failure at 79 folds into the first line rather than following the file
        // line.
        for (int i = 0; i < 10; ++i)
            guard.report(noDevice);
        guard.report(noText);
        guard.report(noDevice);
        const QList<QMessageBox*> after = openBoxes();
        mostBoxes = std::max(mostBoxes, int(after.size()));
        joinedText = after.first()->text();
        // Closing the box ends its event loop, which lets the report at 85 return.
        after.first()->button(QMessageBox::Ok)->click();
    });
    guard.report(noDevice);

    QCOMPARE(mostBoxes, 1);
    QCOMPARE(firstText, noDevice + QLatin1Char('.'));
    QCOMPARE(firstTitle, applicationTitle());
    QCOMPARE(firstIcon, QMessageBox::Critical);
    QCOMPARE(firstButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(joinedText, noDevice + QStringLiteral(". (12 kez)\n") + noText + QLatin1Char('.'));
    QVERIFY(openBoxes().isEmpty());
}

void ErrorBoxTest::eachFailureKeepsItsLine_data() {
    // The offscreen screen is 800 pixels wide: the toolkit wraps a message box's text at 400.
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<bool>("oneLineEach");
    const QString wide = QStringLiteral("Cannot open file \"/okul/txtler/pazartesi.txt\". "
                                        "No such file or directory.");
    // Wider than the 400-pixel wrap, the one failure spans at least two lines, so its height is
    // not below (1 + 1) lines.
    QTest::newRow("one failure wraps as the toolkit wraps it") << QStringList{wide} << false;
    QTest::newRow("several failures, one line each")
        << QStringList{wide, QStringLiteral("The specified file was not found.")} << true;
}

void ErrorBoxTest::eachFailureKeepsItsLine() {
    QFETCH(QStringList, failures);
    QFETCH(bool, oneLineEach);
    DialogErrorReporter reporter;
    int textHeight = 0;
    int lineHeight = 0;
    QTimer::singleShot(0, [&] {
        const QList<QMessageBox*> boxes = openBoxes();
        if (boxes.isEmpty())
            return;
        // The text label is found by the object name the message box gives it.
        const auto* label = boxes.first()->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // heightForWidth at the label's present width gives the height after wrapping.
        textHeight = label->heightForWidth(label->width());
        lineHeight = label->fontMetrics().lineSpacing();
        boxes.first()->button(QMessageBox::Ok)->click();
    });
    reporter.showError(failures.join(QLatin1Char('\n')));

    QVERIFY(lineHeight > 0);
    // Laid out at the label's width, the text takes one line per failure, or more.
    QCOMPARE(textHeight < (failures.size() + 1) * lineHeight, oneLineEach);
}

QTEST_MAIN(ErrorBoxTest)
#include "tst_error_box.moc"
