/*
 * Tests core helpers. ErrorGuard, with its Delay scopes and ErrorSummary, decides when failures
 * reach the user and how repeats are counted. TextBuffer, decodeText and encodeText detect a
 * file's encoding and line ends and keep them. writeWholeFile and its helpers replace a file so
 * that a failure leaves the old bytes and a link never carries a write out of the school folder.
 * Smaller rules cover full stops, times of day, temporary names and the program title. File tests
 * run in a test::WorkDir, where relative paths resolve, and write failures are injected through
 * FailingWriteCalls installed with FileWriteCalls::Use.
 */
#include "core/AppError.h"
#include "core/AppTitle.h"
#include "core/ErrorGuard.h"
#include "core/ErrorSummary.h"
#include "core/FileAccess.h"
#include "core/FileWriter.h"
#include "core/InstanceGuard.h"
#include "core/RecordWriter.h"
#include "core/TemporaryFiles.h"
#include "core/TextBuffer.h"
#include "core/TimeText.h"
#include "core/WritePlace.h"
#include "support/FailingWriteCalls.h"
#include "support/FakeClock.h"
#include "support/Fixtures.h"
#include "support/PipeRelease.h"
#include "support/RecordingErrorReporter.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace tavren;
using namespace tavren::test;
using namespace Qt::StringLiterals;

class CoreTest : public QObject {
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
    void loadDetectsEncodingAndLineEnds_data();
    void loadDetectsEncodingAndLineEnds();
    void textWithoutMark_data();
    void textWithoutMark();
    void lineBeyondTheEndIsEmpty();
    void startOfALongFile_data();
    void startOfALongFile();
    void saveKeepsTheEncodingOfTheLastLoad_data();
    void saveKeepsTheEncodingOfTheLastLoad();
    void missingFileKeepsContentAndNamesFullPath();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void readOnlyFileIsNeverReplaced();
    void unmappedWindows1254BytesComeBack_data();
    void unmappedWindows1254BytesComeBack();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void replacedFileKeepsItsModeAndLink();
    void linkLeadingOutOfTheFolderIsNotWritten_data();
    void linkLeadingOutOfTheFolderIsNotWritten();
    void placeLiesInFolder_data();
    void placeLiesInFolder();
    void textTheCodePageLacksIsSavedInUtf8_data();
    void textTheCodePageLacksIsSavedInUtf8();
    void staleTemporaryFilesAreRemoved_data();
    void staleTemporaryFilesAreRemoved();
    void timeOfText_data();
    void timeOfText();
    void applicationTitle_data();
    void applicationTitle();
    void instanceName_data();
    void instanceName();
};

// withFullStop adds a full stop only when the last character's code is above that of '.' itself. A
// letter or a digit ('7') gets one; ')' and a blank sort below '.', so they stay as they are; an
// existing full stop is not doubled; an empty text stays empty.
void CoreTest::fullStopRule_data() {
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

void CoreTest::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

// run catches the AppError a step throws, logs it and shows it with a full stop added, and lets
// the next run go ahead. stepsDone reaches 2: the failing step's first increment plus the whole
// second step.
void CoreTest::guardShowsAndCarriesOn() {
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    int stepsDone = 0;
    // Each failure must be logged as a warning with the same text that is shown; ignoreMessage
    // makes the test fail if that warning never comes.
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

// A Delay holds back what fails while it lives and shows it as one text when it ends; an inner
// Delay shows its own failures at its own end, not at the outer one's.
void CoreTest::delayedFailuresAreShownWhenTheDelayEnds() {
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
        // Only the inner failure has been shown; the first failure is still held by the outer
        // Delay.
        QCOMPARE(reporter.shown, QStringList{QStringLiteral("inner.")});
        guard.run([] { throw AppError(QStringLiteral("second")); });
        // The second failure joins the first and is not shown yet.
        QCOMPARE(reporter.shown.size(), 1);
    }
    // Ending the outer Delay shows both held failures in one text, one per line, in the order they
    // failed.
    QCOMPARE(reporter.shown,
             (QStringList{QStringLiteral("inner."), QStringLiteral("first.\nsecond.")}));
    // With no Delay alive, a failure is shown at once.
    guard.run([] { throw AppError(QStringLiteral("after")); });
    QCOMPARE(reporter.shown.last(), QStringLiteral("after."));
}

void CoreTest::closingLineStaysLast() {
    // The closing line of a delay ends its box, also when more failures join the box while it
    // is open; it is logged after the failures, and never shown or logged without one.
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    for (const char* line : {"a.", "b.", "Sonuç", "c."})
        QTest::ignoreMessage(QtWarningMsg, line);
    // Showing a box makes the reporter report c while that box is open, so c reaches the user only
    // as an update of the shown text.
    reporter.onShow = [&](const QString&) {
        guard.report(QStringLiteral("c"));
    };
    {
        // A Delay that gathered no failure shows nothing, so its closing line is neither shown nor
        // logged.
        ErrorGuard::Delay nothingFailed(guard);
        nothingFailed.setClosingLine(QStringLiteral("Hiç gösterilmez"));
    }
    {
        ErrorGuard::Delay start(guard);
        guard.report(QStringLiteral("a"));
        guard.report(QStringLiteral("b"));
        // The closing line is set after the failures, yet it still ends the text.
        start.setClosingLine(QStringLiteral("Sonuç"));
    }
    QCOMPARE(reporter.shown, QStringList{QStringLiteral("a.\nb.\nSonuç")});
    // c arrived while the box was open and is placed before the closing line, which stays last.
    QCOMPARE(reporter.updated, QStringList{QStringLiteral("a.\nb.\nc.\nSonuç")});
}

void CoreTest::failuresWhileTheBoxIsOpenJoinIt() {
    // The box the first failure opened takes in what fails while it is open, also what a late
    // tick held back until its bells had rung; once it is closed, the next failure opens a box
    // of its own, counted afresh. Each failure is logged as it comes.
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    for (const char* line : {"a.", "b.", "a.", "a."})
        QTest::ignoreMessage(QtWarningMsg, line);
    // opened counts the boxes shown, so only the first box runs the nested failures; the later box
    // is shown with no side effects.
    int opened = 0;
    reporter.onShow = [&](const QString&) {
        if (++opened > 1)
            return;
        // b fails while the box for a is open, so it joins that box as an update.
        guard.run([] { throw AppError(QStringLiteral("b")); });
        // This Delay holds the next a back until the handler returns; then a joins the still open
        // box as its second occurrence.
        const ErrorGuard::Delay lateTick(guard);
        guard.report(QStringLiteral("a"));
    };
    guard.report(QStringLiteral("a"));
    QCOMPARE(reporter.shown, QStringList{QStringLiteral("a.")});
    // Two updates: first b joins, then the held a raises a's count to 2, while the order stays
    // that of first arrival.
    QCOMPARE(reporter.updated,
             (QStringList{QStringLiteral("a.\nb."), QStringLiteral("a. (2 kez)\nb.")}));

    // The first box has closed by now, so this a opens a box of its own, counted from one, and
    // causes no update.
    guard.report(QStringLiteral("a"));
    QCOMPARE(reporter.shown, QStringList(2, QStringLiteral("a.")));
    QCOMPARE(reporter.updated.size(), 2);
}

// ErrorSummary lists each distinct text once, in the order it first came, adds a count when a text
// came more than once, and lists at most ErrorSummary::kListed texts.
void CoreTest::openBoxText_data() {
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << QStringList{QStringLiteral("a.")} << QStringLiteral("a.");
    QTest::newRow("repeated") << QStringList(3, QStringLiteral("a."))
                              << QStringLiteral("a. (3 kez)");
    QTest::newRow("in the order they first came")
        << QStringList{QStringLiteral("b."), QStringLiteral("a."), QStringLiteral("b.")}
        << QStringLiteral("b. (2 kez)\na.");
    // The text is taken as it is and not as an arg() pattern, so its place markers survive.
    QTest::newRow("text holding a place marker")
        << QStringList(2, QStringLiteral("%1 %2")) << QStringLiteral("%1 %2 (2 kez)");
    // many holds kListed distinct numbers, then x, a repeat of 1, y, and x again. The repeat
    // raises the count of 1, which is already listed, while x, y and x come past the limit and are
    // only counted, giving three more.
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

void CoreTest::openBoxText() {
    QFETCH(QStringList, failures);
    QFETCH(QString, text);
    // The summary starts from the first failure, and the rest are added in order.
    ErrorSummary summary(failures.first());
    for (const QString& failure : failures.mid(1))
        summary.add(failure);
    QCOMPARE(summary.text(), text);
}

void CoreTest::failureWhileABoxIsOpenIsNotHeldByAnOuterDelay() {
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
    // When the inner box is shown, the handler runs a failing step, as a save clicked at that
    // moment would, and records what the reporter held as soon as run returned.
    reporter.onShow = [&](const QString& text) {
        if (text != QStringLiteral("inner."))
            return;
        guard.run([&] { throw AppError(saveFailure); });
        seenWhenTheHandlerReturned = reporter.shown + reporter.updated;
    };
    {
        // Both delays end at the same closing brace, inner first because locals are destroyed in
        // reverse order, so the inner box is shown while the outer Delay is still alive.
        const ErrorGuard::Delay outer(guard);
        const ErrorGuard::Delay inner(guard);
        guard.report(QStringLiteral("inner"));
    }
    // The save failure must already be an update of the open inner box when run returns, not held
    // until the outer Delay ends.
    QCOMPARE(seenWhenTheHandlerReturned,
             (QStringList{QStringLiteral("inner."),
                          QStringLiteral("inner.\n") + saveFailure + QLatin1Char('.')}));
}

// Each row gives a file's bytes, the encoding loadFromFile must detect and the lines it must
// produce. CR LF, LF and CR each end a line, and a byte order mark picks UTF-8 or UTF-16. Bytes
// without a mark that are not taken as UTF-8 are read as Windows-1254 (Ansi), and a final line end
// adds no empty line.
void CoreTest::loadDetectsEncodingAndLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("lines");
    const QStringList turkish = {QStringLiteral("Giriş Öğretmen"), QStringLiteral("Çıkış")};
    QTest::newRow("Windows-1254, CR LF")
        << QByteArray("Giri\xFE \xD6\xF0retmen\r\n\xC7\xFDk\xFD\xFE\r\n") << int(TextEncoding::Ansi)
        << turkish;
    QTest::newRow("UTF-8 with mark, LF only")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Giriş Öğretmen\nÇıkış").toUtf8()
        << int(TextEncoding::Utf8) << turkish;
    QTest::newRow("UTF-16 LE, CR only")
        << encodeText(QStringLiteral("Giriş Öğretmen\rÇıkış\r"), TextEncoding::Utf16LE)
        << int(TextEncoding::Utf16LE) << turkish;
    QTest::newRow("UTF-16 BE") << encodeText(QStringLiteral("Giriş Öğretmen\r\nÇıkış"),
                                             TextEncoding::Utf16BE)
                               << int(TextEncoding::Utf16BE) << turkish;
    // LF followed by CR is no pair, so a\n\rb gives an empty line between a and b.
    QTest::newRow("LF CR is two line ends")
        << QByteArray("a\n\rb") << int(TextEncoding::Ansi)
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // An empty file has no lines and is taken as Ansi.
    QTest::newRow("empty file") << QByteArray() << int(TextEncoding::Ansi) << QStringList();
}

void CoreTest::loadDetectsEncodingAndLineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QStringList, lines);
    WorkDir dir;
    dir.write(QStringLiteral("f.txt"), bytes);
    TextBuffer buffer;
    buffer.loadFromFile(QStringLiteral("f.txt"));
    QCOMPARE(buffer.lines(), lines);
    QCOMPARE(int(buffer.encoding()), encoding);
}

// Without a mark, decodeText takes the bytes as UTF-8 (Utf8NoMark) only when they hold a non-ASCII
// sequence and every sequence is well formed. Pure ASCII, a sequence cut at the end, an overlong
// form or an encoded surrogate half all fall back to Windows-1254, where each byte is its own
// character.
void CoreTest::textWithoutMark_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    const int ansi = int(TextEncoding::Ansi);
    const int utf8 = int(TextEncoding::Utf8NoMark);
    QTest::newRow("pure ASCII keeps the code page")
        << QByteArray("zil1.mp3\r\n") << ansi << QStringLiteral("zil1.mp3\r\n");
    QTest::newRow("UTF-8 Turkish letters")
        << QByteArray("\xC3\xB6\xC4\x9Fle.mp3") << utf8 << QStringLiteral("öğle.mp3");
    QTest::newRow("UTF-8 title line") << QStringLiteral("  Giriş  Öğretmen  Çıkış").toUtf8() << utf8
                                      << QStringLiteral("  Giriş  Öğretmen  Çıkış");
    QTest::newRow("Windows-1254 Turkish letters")
        << QByteArray("\xF6\xF0le.mp3") << ansi << QStringLiteral("öğle.mp3");
    // A single Windows-1254 byte after a valid UTF-8 sequence makes the whole text Windows-1254,
    // so that sequence reads as two separate characters.
    QTest::newRow("UTF-8 then a Windows-1254 letter")
        << QByteArray("\xC3\xB6 \xFE") << ansi << QStringLiteral("Ã¶ ş");
    QTest::newRow("sequence cut at the end") << QByteArray("a\xC5") << ansi << QStringLiteral("aÅ");
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << ansi << QStringLiteral("À¯");
    QTest::newRow("surrogate half")
        << QByteArray("\xED\xA0\x80") << ansi << QStringLiteral("í\u00A0€");
}

void CoreTest::textWithoutMark() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    // found starts as Utf16BE, which no row expects, so every row shows that decodeText set it.
    TextEncoding found = TextEncoding::Utf16BE;
    QCOMPARE(decodeText(bytes, &found), text);
    QCOMPARE(int(found), encoding);
    // Encoding with the detected encoding must give back the input bytes, so loading and saving
    // such a file leaves it unchanged.
    QCOMPARE(encodeText(text, found), bytes);
}

// A file read up to a limit of 12 bytes keeps its whole lines and their encoding; a line the
// limit cut is left out, unless it is the only one.
void CoreTest::startOfALongFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("encoding");
    const int ansi = int(TextEncoding::Ansi);
    const int utf8 = int(TextEncoding::Utf8NoMark);
    QTest::newRow("within the limit")
        << QByteArray("abc\r\ndef\r\n") << false << QStringList{u"abc"_s, u"def"_s} << ansi;
    // Ten letters plus CR LF make exactly 12 bytes, so nothing is cut.
    QTest::newRow("exactly the limit")
        << QByteArray("abcdefghij\r\n") << false << QStringList{u"abcdefghij"_s} << ansi;
    // The second line ends past byte 12, so only abc is kept and the load reports a cut.
    QTest::newRow("second line cut")
        << QByteArray("abc\r\nabcdefg\r\n") << true << QStringList{u"abc"_s} << ansi;
    // The limit falls inside a two-byte letter of the second line. Unlike a sequence cut at a real
    // end, this split does not turn the detection to Windows-1254.
    QTest::newRow("UTF-8 letter cut in two")
        << QByteArray("\xC3\xB6z\r\nabcdef\xC3\xB6\r\n") << true << QStringList{u"öz"_s} << utf8;
    QTest::newRow("Windows-1254") << QByteArray("\xF6z\r\n\xFE"
                                                "abcdefghij\r\n")
                                  << true << QStringList{u"öz"_s} << ansi;
    // With a single line, the cut line is kept: its first 12 bytes give ten letters and two of the
    // three trailing bytes.
    QTest::newRow("one long Windows-1254 line")
        << QByteArray("abcdefghij\xFE\xFE\xFE") << true << QStringList{u"abcdefghijşş"_s} << ansi;
    // The single UTF-8 line keeps only whole letters: byte 12 is the first half of the last
    // letter, so that letter is dropped.
    QTest::newRow("one long UTF-8 line") << QByteArray("\xC3\xB6"
                                                       "abcdefghi\xC3\xB6")
                                         << true << QStringList{u"öabcdefghi"_s} << utf8;
    // The explicit size of 16 keeps the zero bytes of UTF-16 inside the array. The mark makes it
    // UTF-16 LE, and the cut second line leaves only "ok".
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEo\0k\0\r\0\n\0abcdef", 16) << true
                            << QStringList{u"ok"_s} << int(TextEncoding::Utf16LE);
}

void CoreTest::startOfALongFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(QStringList, lines);
    QFETCH(int, encoding);
    test::WorkDir dir;
    dir.write(u"dosya.txt"_s, bytes);
    TextBuffer buffer;
    // loadFromFileStart returns whether the limit cut the file.
    QCOMPARE(buffer.loadFromFileStart(u"dosya.txt"_s, 12), cut);
    QCOMPARE(buffer.lines(), lines);
    QCOMPARE(int(buffer.encoding()), encoding);
}

// An index below or above the buffer gives an empty string instead of failing.
void CoreTest::lineBeyondTheEndIsEmpty() {
    TextBuffer buffer;
    buffer.append(QStringLiteral("one"));
    QCOMPARE(buffer.line(0), QStringLiteral("one"));
    QCOMPARE(buffer.line(1), QString());
    QCOMPARE(buffer.line(-1), QString());
}

// A save uses the encoding found by the last load, always writes CR LF, and writes a mark only
// when the loaded file had one.
void CoreTest::saveKeepsTheEncodingOfTheLastLoad_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("code page") << QByteArray("\xC7\xFDk\xFD\xFE\n")
                               << QByteArray("\xC7\xFDk\xFD\xFE\r\nson\r\n");
    QTest::newRow("UTF-8 keeps its mark")
        << QByteArray("\xEF\xBB\xBF\xC3\x87") << QByteArray("\xEF\xBB\xBF\xC3\x87\r\nson\r\n");
    QTest::newRow("UTF-8 without mark stays without")
        << QByteArray("\xC3\x87\n") << QByteArray("\xC3\x87\r\nson\r\n");
    // Explicit sizes keep the zero bytes of UTF-16 inside both arrays.
    QTest::newRow("UTF-16 LE keeps its mark")
        << QByteArray("\xFF\xFE\x31\x01", 4)
        << QByteArray("\xFF\xFE\x31\x01\r\0\n\0s\0o\0n\0\r\0\n\0", 18);
}

void CoreTest::saveKeepsTheEncodingOfTheLastLoad() {
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, saved);
    WorkDir dir;
    dir.write(QStringLiteral("f.txt"), original);
    TextBuffer buffer;
    buffer.loadFromFile(QStringLiteral("f.txt"));
    buffer.append(QStringLiteral("son"));
    buffer.saveToFile(QStringLiteral("out.txt"));
    QCOMPARE(dir.read(QStringLiteral("out.txt")), saved);
}

// A failed load throws with the path resolved to its full form and the system's ENOENT text, and
// leaves the buffer's lines as they were.
void CoreTest::missingFileKeepsContentAndNamesFullPath() {
    WorkDir dir;
    TextBuffer buffer;
    buffer.append(QStringLiteral("kept"));
    try {
        buffer.loadFromFile(QStringLiteral("txtler/yok.txt"));
        QFAIL("a missing file must fail");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file \"%1\". %2")
                                      .arg(dir.file(QStringLiteral("txtler/yok.txt")),
                                           QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
    QCOMPARE(buffer.lines(), QStringList{QStringLiteral("kept")});
}

// A named pipe with no writer is refused with its own reason; a folder fails with the system's
// EISDIR text.
void CoreTest::onlyRegularFilesAreRead_data() {
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe without a writer") << true << "Not a regular file";
    QTest::newRow("folder") << false << QString::fromLocal8Bit(std::strerror(EISDIR));
}

void CoreTest::onlyRegularFilesAreRead() {
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    WorkDir dir;
    const QString name = QStringLiteral("txtler/pazartesi.txt");
    if (pipe)
        dir.makePipe(name);
    else
        QVERIFY(QDir(dir.path()).mkpath(name));
    const PipeRelease release(dir.file(name));
    TextBuffer buffer;
    buffer.append(QStringLiteral("kept"));
    try {
        buffer.loadFromFile(name);
        QFAIL("no error");
    } catch (const AppError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open file \"%1\". %2").arg(dir.file(name), reason));
    }
    QCOMPARE(buffer.lines(), QStringList{QStringLiteral("kept")});
}

// Saving over a read-only file throws with the system's EACCES text and leaves the old bytes on
// disk.
void CoreTest::readOnlyFileIsNeverReplaced() {
    WorkDir dir;
    dir.write(QStringLiteral("ro.txt"), "old\r\n");
    dir.setReadOnly(QStringLiteral("ro.txt"), true);
    TextBuffer buffer;
    buffer.append(QStringLiteral("new"));
    try {
        buffer.saveToFile(QStringLiteral("ro.txt"));
        QFAIL("a read-only file must not be replaced");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot create file \"%1\". %2")
                                      .arg(dir.file(QStringLiteral("ro.txt")),
                                           QString::fromLocal8Bit(std::strerror(EACCES))));
    }
    QCOMPARE(dir.read(QStringLiteral("ro.txt")), QByteArray("old\r\n"));
}

void CoreTest::unmappedWindows1254BytesComeBack_data() {
    QTest::addColumn<QByteArray>("byte");
    for (const char byte : {'\x81', '\x8D', '\x8E', '\x8F', '\x90', '\x9D', '\x9E'})
        QTest::newRow(QByteArray(1, byte).toHex().constData()) << QByteArray(1, byte);
}

void CoreTest::unmappedWindows1254BytesComeBack() {
    // The page leaves these bytes undefined; each reads as the control character of its number
    // and is written back as itself, so a file passes through a load and a save unchanged.
    QFETCH(QByteArray, byte);
    // Putting the byte between ASCII letters checks it at a known place, index 3, right after
    // "zil".
    const QByteArray line = "zil" + byte + ".mp3";
    // found starts as Utf8, so the check below proves that decodeText switched it to Ansi.
    TextEncoding found = TextEncoding::Utf8;
    const QString text = decodeText(line, &found);
    QCOMPARE(found, TextEncoding::Ansi);
    QCOMPARE(text.at(3).unicode(), char16_t(static_cast<unsigned char>(byte.at(0))));
    QCOMPARE(encodeText(text, TextEncoding::Ansi), line);
}

// Each row names the write step that fails and its errno; 0 means nothing fails. With
// folderRefusesNewFiles set, no file can be made beside the target, so the target is written in
// place.
void CoreTest::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<bool>("folderRefusesNewFiles");
    QTest::addColumn<int>("failingStep");
    QTest::addColumn<int>("error");
    using F = FailingWriteCalls;
    QTest::newRow("disk full during the write") << false << int(F::Write) << ENOSPC;
    QTest::newRow("input/output error on write") << false << int(F::Write) << EIO;
    QTest::newRow("sync fails") << false << int(F::Sync) << EIO;
    QTest::newRow("close fails") << false << int(F::Close) << EIO;
    QTest::newRow("rename fails") << false << int(F::Rename) << EBUSY;
    QTest::newRow("folder refuses new files: written in place") << true << int(F::Nothing) << 0;
    QTest::newRow("in place, disk full") << true << int(F::Write) << ENOSPC;
    QTest::newRow("in place, truncate fails") << true << int(F::Truncate) << EIO;
    QTest::newRow("in place, sync fails") << true << int(F::Sync) << EIO;
}

void CoreTest::failedWriteKeepsTheOldFile() {
    QFETCH(bool, folderRefusesNewFiles);
    QFETCH(int, failingStep);
    QFETCH(int, error);
    WorkDir dir;
    // old is longer than fresh, so a write in place that was not truncated, or that stopped
    // partway, would show in the bytes read back.
    const QByteArray old("eski satir, yenisinden uzun\r\n");
    const QByteArray fresh("yeni\r\n");
    dir.write(QStringLiteral("f.txt"), old);
    FailingWriteCalls calls(FailingWriteCalls::Step(failingStep), error, folderRefusesNewFiles);
    // Use routes writeWholeFile's file calls through calls while it lives, so the injected failure
    // is met.
    const FileWriteCalls::Use use(calls);

    QString message;
    try {
        writeWholeFile(QStringLiteral("f.txt"), fresh);
    } catch (const AppError& failure) {
        message = failure.message();
    }

    // On failure the message is the one cannotCreateMessage builds from the relative name and the
    // errno; on success there is no message.
    QCOMPARE(message, error ? cannotCreateMessage(QStringLiteral("f.txt"), error) : QString());
    // A failure at any step leaves the old bytes, and success gives exactly the new ones.
    QCOMPARE(dir.read(QStringLiteral("f.txt")), error ? old : fresh);
    // Only f.txt remains, hidden entries included, so no temporary file is left after success or
    // failure.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("f.txt")});
}

// Writing through a link replaces the target's content, keeps the link a link, and keeps the
// target's permission bits.
void CoreTest::replacedFileKeepsItsModeAndLink() {
    WorkDir dir;
    dir.write(QStringLiteral("renkler/renk1.txt"), "clRed\r\n");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(dir.file(QStringLiteral("renkler/renk1.txt")), mode));
    QVERIFY(
        QFile::link(QStringLiteral("renkler/renk1.txt"), dir.file(QStringLiteral("renk1.txt"))));

    writeWholeFile(QStringLiteral("renk1.txt"), "clBlue\r\n");

    QVERIFY(QFileInfo(dir.file(QStringLiteral("renk1.txt"))).isSymLink());
    QCOMPARE(dir.read(QStringLiteral("renkler/renk1.txt")), QByteArray("clBlue\r\n"));
    // Qt's User bits describe the current user and mirror the owner bits, so they are masked out
    // before the comparison with the mode that was set.
    const QFile::Permissions forThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFile::permissions(dir.file(QStringLiteral("renkler/renk1.txt"))) & ~forThisUser,
             mode);
}

void CoreTest::linkLeadingOutOfTheFolderIsNotWritten_data() {
    // Links are "name -> target"; "@" stands for a folder outside the school folder, "#" for the
    // school folder's full path. `landsIn` is the file that takes the new bytes, none when the
    // write is refused.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("landsIn");
    const QString monday = QStringLiteral("txtler/pazartesi.txt");
    QTest::newRow("link to a file outside")
        << QStringList{QStringLiteral("txtler/pazartesi.txt -> @/hedef.txt")} << monday
        << QString();
    QTest::newRow("chain of links leading out")
        << QStringList{QStringLiteral("ara.txt -> @/hedef.txt"),
                       QStringLiteral("txtler/pazartesi.txt -> ../ara.txt")}
        << monday << QString();
    QTest::newRow("linked folder leading out")
        << QStringList{QStringLiteral("txtler -> @")} << monday << QString();
    QTest::newRow("new file in a linked folder leading out")
        << QStringList{QStringLiteral("txtler -> @")} << QStringLiteral("txtler/yeni.txt")
        << QString();
    // Reaching the linked file by the school folder's full path is still refused, because the link
    // inside leads out.
    QTest::newRow("full path into the school folder")
        << QStringList{QStringLiteral("txtler/pazartesi.txt -> @/hedef.txt")}
        << QStringLiteral("#/txtler/pazartesi.txt") << QString();
    QTest::newRow("link to a file inside")
        << QStringList{QStringLiteral("txtler/pazartesi.txt -> ../renkler/pazartesi.txt")} << monday
        << QStringLiteral("renkler/pazartesi.txt");
    QTest::newRow("linked folder inside") << QStringList{QStringLiteral("txtler -> renkler")}
                                          << monday << QStringLiteral("renkler/pazartesi.txt");
    // A full path that is outside from the start is written as asked; only a link leading out is
    // refused.
    QTest::newRow("full path outside the school folder")
        << QStringList() << QStringLiteral("@/pazartesi.txt") << QStringLiteral("@/pazartesi.txt");
}

void CoreTest::linkLeadingOutOfTheFolderIsNotWritten() {
    QFETCH(QStringList, links);
    QFETCH(QString, written);
    QFETCH(QString, landsIn);
    WorkDir dir;
    QTemporaryDir outside;
    // Turns the table's marked paths into real ones: @ becomes the temporary outside folder, #
    // becomes the WorkDir, and anything else is relative to the WorkDir.
    const auto place = [&](QString path) {
        if (path.startsWith(u'@'))
            return path.replace(0, 1, outside.path());
        if (path.startsWith(u'#'))
            return path.replace(0, 1, dir.path());
        return dir.file(path);
    };
    const auto read = [&](const QString& path) {
        QFile file(place(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray old("eski\r\n");
    const QByteArray fresh("yeni\r\n");
    // The outside targets and the inside renkler file start with old, so a refused write shows as
    // unchanged bytes.
    for (const QString& name : {QStringLiteral("@/hedef.txt"), QStringLiteral("@/pazartesi.txt"),
                                QStringLiteral("renkler/pazartesi.txt")}) {
        QDir().mkpath(QFileInfo(place(name)).path());
        QFile file(place(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QMap<QString, QString> linkTargets;
    for (const QString& link : links) {
        const QString name = link.section(QStringLiteral(" -> "), 0, 0);
        const QString target = link.section(QStringLiteral(" -> "), 1);
        QDir().mkpath(QFileInfo(dir.file(name)).path());
        // Outside targets become absolute, while inside targets stay relative, so the link
        // resolves from where it sits.
        const QString pointsTo = target.startsWith(u'@') ? place(target) : target;
        QVERIFY(QFile::link(pointsTo, dir.file(name)));
        // Each link's resolved target is kept, to check afterwards that the write did not turn the
        // link into a plain file.
        linkTargets.insert(name, QFileInfo(dir.file(name)).symLinkTarget());
    }

    const bool inFull = written.startsWith(u'@') || written.startsWith(u'#');
    const QString path = inFull ? place(written) : written;
    QString message;
    try {
        writeWholeFile(path, fresh);
    } catch (const AppError& failure) {
        message = failure.message();
    }

    // Refused: both outside files keep their bytes, and no temporary file was left in the outside
    // folder.
    if (landsIn.isEmpty()) {
        QCOMPARE(message, cannotCreateMessage(path, outsideSchoolFolderReason()));
        QCOMPARE(read(QStringLiteral("@/hedef.txt")), old);
        QCOMPARE(read(QStringLiteral("@/pazartesi.txt")), old);
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("hedef.txt"), QStringLiteral("pazartesi.txt")}));
    } else {
        QCOMPARE(message, QString());
        QCOMPARE(read(landsIn), fresh);
    }
    for (auto link = linkTargets.cbegin(); link != linkTargets.cend(); ++link) {
        const QFileInfo info(dir.file(link.key()));
        QVERIFY2(info.isSymLink(), qPrintable(link.key()));
        QCOMPARE(info.symLinkTarget(), link.value());
    }
}

// liesIn compares whole path components: the folder itself counts as inside, /okul2 is not inside
// /okul, and every path lies in the root.
void CoreTest::placeLiesInFolder_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<bool>("in");
    QTest::newRow("the folder itself") << QByteArray("/okul") << QByteArray("/okul") << true;
    QTest::newRow("beneath it") << QByteArray("/okul/txtler") << QByteArray("/okul") << true;
    QTest::newRow("name that starts alike")
        << QByteArray("/okul2/txtler") << QByteArray("/okul") << false;
    QTest::newRow("the folder above") << QByteArray("/") << QByteArray("/okul") << false;
    QTest::newRow("everything lies in the root") << QByteArray("/home") << QByteArray("/") << true;
}

void CoreTest::placeLiesInFolder() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, folder);
    QFETCH(bool, in);
    QCOMPARE(liesIn(path, folder), in);
}

// Text that Windows-1254 can hold is saved in it; any character the page lacks makes the whole
// file UTF-8 with a mark.
void CoreTest::textTheCodePageLacksIsSavedInUtf8_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("Turkish letters stay in the code page")
        << QStringLiteral("08:30:00,öğle.mp3 şİıĞÇ")
        << QByteArray("08:30:00,\xF6\xF0le.mp3 \xFE\xDD\xFD\xD0\xC7\r\n");
    QTest::newRow("a letter the code page lacks")
        << QStringLiteral("08:30:00,zilə.mp3 ş")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("08:30:00,zilə.mp3 ş\r\n").toUtf8();
    QTest::newRow("a sign the code page lacks")
        << QStringLiteral("Tören ✓")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Tören ✓\r\n").toUtf8();
}

// A buffer that writes Windows-1254 writes a text the page cannot hold in UTF-8 with its mark, and
// says so on standard error and in the record; nothing is lost when the file is read back.
void CoreTest::textTheCodePageLacksIsSavedInUtf8() {
    QFETCH(QString, line);
    QFETCH(QByteArray, saved);
    WorkDir dir;
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    RecordWriter writer(clock, dir.file(QStringLiteral("kayit")), [](const QString&) {});
    const ProgramRecord record(writer);
    // The notice is expected only for rows whose saved bytes start with the UTF-8 mark.
    const bool changed = saved.startsWith("\xEF\xBB\xBF");
    const QString notice = QStringLiteral("\"%1\" dosyası Windows-1254 kod sayfasında olmayan "
                                          "karakterler içerdiği için UTF-8 olarak kaydedildi")
                               .arg(dir.file(QStringLiteral("txtler/pazartesi.txt")));
    if (changed)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(notice));
    TextBuffer buffer;
    // A new buffer starts as Ansi, the encoding these rows save from.
    QCOMPARE(buffer.encoding(), TextEncoding::Ansi);
    buffer.append(line);

    QDir().mkpath(QStringLiteral("txtler"));
    buffer.saveToFile(QStringLiteral("txtler/pazartesi.txt"));

    QCOMPARE(dir.read(QStringLiteral("txtler/pazartesi.txt")), saved);
    TextBuffer reread;
    reread.loadFromFile(QStringLiteral("txtler/pazartesi.txt"));
    QCOMPARE(reread.lines(), QStringList{line});
    // flush writes the record out before the log file is read.
    writer.flush();
    const QByteArray recorded = dir.read(QStringLiteral("kayit/2026-12-14.log"));
    // The log file is named after the FakeClock's date, and its line starts with that clock's time
    // and the warning level.
    QCOMPARE(QString::fromUtf8(recorded),
             changed ? QStringLiteral("2026-12-14 08:00:00.000 uyarı ") + notice + u'\n'
                     : QString());
}

// A name counts as the writer's temporary file when it is hidden (leading dot) and is made of a
// file name, a dot, exactly seven lower-case letters or digits, and .tmp. Only regular files are
// removed: a link with such a name, or a file reached through a linked folder, stays.
void CoreTest::staleTemporaryFilesAreRemoved_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("removed");
    enum { File, Link, InLinkedFolder };
    QTest::newRow("the writer's name")
        << QByteArray(".pazartesi.txt.1z141z3.tmp") << int(File) << true;
    // temporaryFileBeside returns the name with its folder; mid(7) drops the seven characters of
    // "txtler/".
    QTest::newRow("a name the writer made now")
        << temporaryFileBeside("txtler/renk1.txt").mid(7) << int(File) << true;
    QTest::newRow("leading zeros") << QByteArray(".renk1.txt.000001a.tmp") << int(File) << true;
    QTest::newRow("without a random part")
        << QByteArray(".pazartesi.txt.tmp") << int(File) << false;
    QTest::newRow("not hidden") << QByteArray("pazartesi.txt.abc.tmp") << int(File) << false;
    QTest::newRow("not hidden, random part of seven")
        << QByteArray("pazartesi.txt.abc1234.tmp") << int(File) << false;
    QTest::newRow("capitals") << QByteArray(".pazartesi.txt.ABC1234.tmp") << int(File) << false;
    QTest::newRow("random part too short")
        << QByteArray(".pazartesi.txt.abc123.tmp") << int(File) << false;
    QTest::newRow("no file name") << QByteArray("..abc1234.tmp") << int(File) << false;
    QTest::newRow("another ending")
        << QByteArray(".pazartesi.txt.abc1234.bak") << int(File) << false;
    QTest::newRow("a link with the writer's name")
        << QByteArray(".pazartesi.txt.abc1234.tmp") << int(Link) << false;
    QTest::newRow("in a linked folder")
        << QByteArray(".pazartesi.txt.abc1234.tmp") << int(InLinkedFolder) << false;
}

void CoreTest::staleTemporaryFilesAreRemoved() {
    QFETCH(QByteArray, name);
    QFETCH(int, kind);
    QFETCH(bool, removed);
    enum { File, Link, InLinkedFolder };
    WorkDir dir;
    // hedef.txt is the link's target and must survive the clean-up.
    dir.write(QStringLiteral("hedef.txt"), "kalır\r\n");
    const QString entry = QStringLiteral("txtler/") + QString::fromLatin1(name);
    if (kind == InLinkedFolder) {
        dir.write(QStringLiteral("gercek/") + QString::fromLatin1(name), QByteArray());
        QVERIFY(QFile::link(QStringLiteral("gercek"), dir.file(QStringLiteral("txtler"))));
    } else if (kind == Link) {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("txtler")));
        QVERIFY(QFile::link(QStringLiteral("../hedef.txt"), dir.file(entry)));
    } else {
        dir.write(entry, QByteArray());
    }
    // The real list file beside the candidates must never be touched.
    dir.write(QStringLiteral("txtler/pazartesi.txt"), "08:30:00\r\n");

    removeStaleTemporaryFiles(QStringLiteral("txtler"));

    // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is asked as
    // well to see whether the entry itself is still there.
    QCOMPARE(QFileInfo::exists(dir.file(entry)) || QFileInfo(dir.file(entry)).isSymLink(),
             !removed);
    QCOMPARE(dir.read(QStringLiteral("txtler/pazartesi.txt")), QByteArray("08:30:00\r\n"));
    QCOMPARE(dir.read(QStringLiteral("hedef.txt")), QByteArray("kalır\r\n"));
}

// timeOfText accepts only hh:mm:ss, with two digits in each field and values within one day;
// anything else gives a null QTime.
void CoreTest::timeOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("a bell time") << QStringLiteral("08:30:00") << QTime(8, 30);
    QTest::newRow("midnight") << QStringLiteral("00:00:00") << QTime(0, 0);
    QTest::newRow("last second") << QStringLiteral("23:59:59") << QTime(23, 59, 59);
    QTest::newRow("hour 24") << QStringLiteral("24:00:00") << QTime();
    QTest::newRow("minute 60") << QStringLiteral("09:60:00") << QTime();
    QTest::newRow("one-digit hour") << QStringLiteral("9:20:00") << QTime();
    QTest::newRow("trailing blank") << QStringLiteral("09:20:00 ") << QTime();
    QTest::newRow("short line's cell") << QStringLiteral("09:2") << QTime();
    QTest::newRow("dashes") << QStringLiteral("09-20-00") << QTime();
    QTest::newRow("blank digits") << QStringLiteral("09: 0:00") << QTime();
    QTest::newRow("empty") << QString() << QTime();
}

void CoreTest::timeOfText() {
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    QCOMPARE(tavren::timeOfText(text), expected);
}

void CoreTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The first character keeps its case and the rest is lowered, so okulZILI gives okulzili.
    QTest::newRow("plain") << QStringLiteral("/usr/bin/Tavren") << QStringLiteral("Tavren");
    QTest::newRow("cut at the first full stop")
        << QStringLiteral("/opt/ZIL.Program.exe") << QStringLiteral("Zil");
    QTest::newRow("folder dots do not count")
        << QStringLiteral("/opt/v1.2/okulZILI") << QStringLiteral("okulzili");
}

void CoreTest::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitleFor(path), title);
}

void CoreTest::instanceName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("extension replaced")
        << QStringLiteral("/apps/bells.exe") << QStringLiteral("/apps/bells.EXE");
    QTest::newRow("no extension") << QStringLiteral("/usr/bin/Tavren")
                                  << QStringLiteral("/usr/bin/Tavren.EXE");
    // Only the last dot of the file name starts the extension, so zil.v2.bin keeps zil.v2.
    QTest::newRow("last full stop of the file name")
        << QStringLiteral("/a.b/zil.v2.bin") << QStringLiteral("/a.b/zil.v2.EXE");
}

void CoreTest::instanceName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(instanceNameFor(path), name);
}

QTEST_GUILESS_MAIN(CoreTest)
#include "tst_core.moc"
