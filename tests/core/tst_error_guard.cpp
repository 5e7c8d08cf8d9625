#include "core/AppError.h"
#include "core/ErrorGuard.h"
#include "core/ErrorSummary.h"
#include "support/RecordingErrorReporter.h"

#include <QTest>

using namespace tavren;
using namespace tavren::test;

// The error guard: the text a failure is shown with, the box it opens and the delays that hold
// failures back.
class ErrorGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullStopRule_data();
    void fullStopRule();
    void guardShowsAndCarriesOn();
    void delayedFailuresAreShownWhenTheDelayEnds();
    void closingLineStaysLast();
    void failuresWhileTheBoxIsOpenJoinIt();
    void openBoxText_data();
    void openBoxText();
    void failureWhileABoxIsOpenIsNotHeldByAnOuterDelay();
};

void ErrorGuardTest::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << QStringLiteral("The specified file was not found")
                            << QStringLiteral("The specified file was not found.");
    QTest::newRow("closing parenthesis") << QStringLiteral("List index out of bounds (-1)")
                                         << QStringLiteral("List index out of bounds (-1)");
    QTest::newRow("full stop") << QStringLiteral("No such file or directory.")
                               << QStringLiteral("No such file or directory.");
    QTest::newRow("digit sorts above") << QStringLiteral("code 7") << QStringLiteral("code 7.");
    QTest::newRow("Turkish letter")
        << QStringLiteral("Dosya bulunamadı") << QStringLiteral("Dosya bulunamadı.");
    QTest::newRow("blank sorts below") << QStringLiteral("a ") << QStringLiteral("a ");
    QTest::newRow("empty") << QString() << QString();
}

void ErrorGuardTest::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

void ErrorGuardTest::guardShowsAndCarriesOn() {
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    int stepsDone = 0;
    QTest::ignoreMessage(QtWarningMsg, "Cannot open file \"x\". y.");
    guard.run([&] {
        ++stepsDone;
        throw AppError(QStringLiteral("Cannot open file \"x\". y"));
        ++stepsDone; // never reached: the handler ends at the failing step
    });
    guard.run([&] { ++stepsDone; });
    QCOMPARE(stepsDone, 2);
    QCOMPARE(reporter.shown, QStringList{QStringLiteral("Cannot open file \"x\". y.")});
}

void ErrorGuardTest::delayedFailuresAreShownWhenTheDelayEnds() {
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    QTest::ignoreMessage(QtWarningMsg, "first.");
    QTest::ignoreMessage(QtWarningMsg, "inner.");
    QTest::ignoreMessage(QtWarningMsg, "second.");
    QTest::ignoreMessage(QtWarningMsg, "after.");
    {
        const ErrorGuard::Delay outer(guard);
        guard.run([] { throw AppError(QStringLiteral("first")); });
        {
            const ErrorGuard::Delay inner(guard);
            guard.run([] { throw AppError(QStringLiteral("inner")); });
        }
        QCOMPARE(reporter.shown, QStringList{QStringLiteral("inner.")});
        guard.run([] { throw AppError(QStringLiteral("second")); });
        QCOMPARE(reporter.shown.size(), 1);
    }
    QCOMPARE(reporter.shown,
             (QStringList{QStringLiteral("inner."), QStringLiteral("first.\nsecond.")}));
    guard.run([] { throw AppError(QStringLiteral("after")); });
    QCOMPARE(reporter.shown.last(), QStringLiteral("after."));
}

void ErrorGuardTest::closingLineStaysLast() {
    // The closing line of a delay ends its box, also when more failures join the box while it
    // is open; it is logged after the failures, and never shown or logged without one.
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    for (const char* line : {"a.", "b.", "Sonuç", "c."})
        QTest::ignoreMessage(QtWarningMsg, line);
    reporter.onShow = [&](const QString&) {
        guard.report(QStringLiteral("c"));
    };
    {
        ErrorGuard::Delay nothingFailed(guard);
        nothingFailed.setClosingLine(QStringLiteral("Hiç gösterilmez"));
    }
    {
        ErrorGuard::Delay start(guard);
        guard.report(QStringLiteral("a"));
        guard.report(QStringLiteral("b"));
        start.setClosingLine(QStringLiteral("Sonuç"));
    }
    QCOMPARE(reporter.shown, QStringList{QStringLiteral("a.\nb.\nSonuç")});
    QCOMPARE(reporter.updated, QStringList{QStringLiteral("a.\nb.\nc.\nSonuç")});
}

void ErrorGuardTest::failuresWhileTheBoxIsOpenJoinIt() {
    // The box the first failure opened takes in what fails while it is open, also what a late
    // tick held back until its bells had rung; once it is closed, the next failure opens a box
    // of its own, counted afresh. Each failure is logged as it comes.
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    for (const char* line : {"a.", "b.", "a.", "a."})
        QTest::ignoreMessage(QtWarningMsg, line);
    int opened = 0;
    reporter.onShow = [&](const QString&) {
        if (++opened > 1)
            return;
        guard.run([] { throw AppError(QStringLiteral("b")); });
        const ErrorGuard::Delay lateTick(guard);
        guard.report(QStringLiteral("a"));
    };
    guard.report(QStringLiteral("a"));
    QCOMPARE(reporter.shown, QStringList{QStringLiteral("a.")});
    QCOMPARE(reporter.updated,
             (QStringList{QStringLiteral("a.\nb."), QStringLiteral("a. (2 kez)\nb.")}));

    guard.report(QStringLiteral("a"));
    QCOMPARE(reporter.shown, QStringList(2, QStringLiteral("a.")));
    QCOMPARE(reporter.updated.size(), 2);
}

void ErrorGuardTest::openBoxText_data() {
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << QStringList{QStringLiteral("a.")} << QStringLiteral("a.");
    QTest::newRow("repeated") << QStringList(3, QStringLiteral("a."))
                              << QStringLiteral("a. (3 kez)");
    QTest::newRow("in the order they first came")
        << QStringList{QStringLiteral("b."), QStringLiteral("a."), QStringLiteral("b.")}
        << QStringLiteral("b. (2 kez)\na.");
    QTest::newRow("text holding a place marker")
        << QStringList(2, QStringLiteral("%1 %2")) << QStringLiteral("%1 %2 (2 kez)");
    QStringList many;
    QStringList listed;
    for (int i = 1; i <= ErrorSummary::kListed; ++i) {
        many.append(QString::number(i));
        listed.append(QString::number(i));
    }
    listed.first() += QStringLiteral(" (2 kez)");
    many << QStringLiteral("x") << QStringLiteral("1") << QStringLiteral("y")
         << QStringLiteral("x");
    QTest::newRow("beyond the listed texts")
        << many << listed.join(QLatin1Char('\n')) + QStringLiteral("\n… ve 3 hata daha");
}

void ErrorGuardTest::openBoxText() {
    QFETCH(QStringList, failures);
    QFETCH(QString, text);
    ErrorSummary summary(failures.first());
    for (const QString& failure : failures.mid(1))
        summary.add(failure);
    QCOMPARE(summary.text(), text);
}

void ErrorGuardTest::failureWhileABoxIsOpenIsNotHeldByAnOuterDelay() {
    // The box an inner delay shows at its end runs the event loop; a handler that fails there
    // (a save clicked meanwhile) is none of the outer delay's steps, and its failure must reach
    // the user before the handler returns.
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    const QString saveFailure = QStringLiteral(
        "Cannot create file \"/okul/txtler/pazartesi.txt\". No space left on device");
    QTest::ignoreMessage(QtWarningMsg, "inner.");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(saveFailure + QLatin1Char('.')));
    QStringList seenWhenTheHandlerReturned;
    reporter.onShow = [&](const QString& text) {
        if (text != QStringLiteral("inner."))
            return;
        guard.run([&] { throw AppError(saveFailure); });
        seenWhenTheHandlerReturned = reporter.shown + reporter.updated;
    };
    {
        const ErrorGuard::Delay outer(guard);
        const ErrorGuard::Delay inner(guard);
        guard.report(QStringLiteral("inner"));
    }
    QCOMPARE(seenWhenTheHandlerReturned,
             (QStringList{QStringLiteral("inner."),
                          QStringLiteral("inner.\n") + saveFailure + QLatin1Char('.')}));
}

QTEST_GUILESS_MAIN(ErrorGuardTest)
#include "tst_error_guard.moc"
