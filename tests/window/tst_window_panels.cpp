/*
 * Tests the main window's daily-text box and its two colour groups, each run against a fresh copy
 * of the sample school in a WorkDir with a WindowHarness at a fixed clock. The daily-text tests
 * page through the numbered .rtf files under yevm with an UpDown and compare the box with what
 * readDailyText makes of the same file. The colour tests check that renk1.txt and renk2.txt are
 * read at start-up, applied on the first window activation, and rewritten when a colour is chosen
 * through a colour dialog that DialogAnswer answers in place of the user. Every test checks the
 * messages collected in harness.errors.shown, and most also check the bytes left in the files.
 */
#include "core/ErrorGuard.h"
#include "core/FileAccess.h"
#include "grid/TimetableView.h"
#include "panels/DailyText.h"
#include "support/FailingWriteCalls.h"
#include "support/Fixtures.h"
#include "support/PipeRelease.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "window/Panel.h"
#include "window/UpDown.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <cerrno>
#include <memory>

using namespace tavren;
using namespace tavren::test;

namespace {

// The harness clock for most tests: its day of the month, 7, is the day whose text is shown at
// start.
const QDateTime kSeventh(QDate(2026, 12, 7), QTime(8, 0));

// The text of a daily text file as the box shows it.
QString textOfDay(int day) {
    // Goes through the same reader as the window, so expectations follow the sample files rather
    // than copies of their text.
    return readDailyText(readWholeFile(dailyTextFile(day))).plainText();
}

// The window gets focus for the first or a later time.
void activate(MainWindow& form) {
    // Delivered synchronously with sendEvent, so whatever the window does on activation, such as
    // applying the stored colours, has happened when this returns.
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &event);
}

// Colours of the two groups the two colour buttons change: group 1 is the window palette plus
// three panels, group 2 is three other panels.
struct GroupColours {
    QColor window, panel4, panel3, panel7, panel1, panel2, panel5;
};

// Reads each colour from the live widgets, so calling it before and after an action shows what the
// action changed.
GroupColours coloursOf(const MainWindow& form) {
    return {form.palette().color(QPalette::Window),
            child<Panel>(form, "countdownPanel")->color(),
            child<Panel>(form, "announcementTitlePanel")->color(),
            child<Panel>(form, "manualBellTitlePanel")->color(),
            child<Panel>(form, "timetablePanel")->color(),
            child<Panel>(form, "manualBellPanel")->color(),
            child<Panel>(form, "dailyTextPanel")->color()};
}

// True only when all four members of group 1 carry the colour; a partly applied group fails.
bool group1Is(const GroupColours& c, const QColor& colour) {
    return c.window == colour && c.panel4 == colour && c.panel3 == colour && c.panel7 == colour;
}

bool group2Is(const GroupColours& c, const QColor& colour) {
    return c.panel1 == colour && c.panel2 == colour && c.panel5 == colour;
}

// Answers the colour dialog: records the colour it opened on, moves it to `answer` and accepts
// or cancels.
struct DialogAnswer {
    // Default accepting is true; a false value makes the dialog act as cancelled after the colour
    // has still been moved to answer.
    explicit DialogAnswer(QColor answerWith, bool accepting = true)
        : answer(std::move(answerWith))
        , accept(accepting) {}

    // Public and changeable between clicks, so one installed answer can reply differently to later
    // dialogs.
    QColor answer;
    bool accept;
    // One entry per dialog shown, in order, holding the colour the dialog had before answer was
    // put in.
    QList<QColor> openedOn;

    // The lambda keeps `this`, so the DialogAnswer must outlive every click on a colour button
    // that comes after install.
    void install(MainWindow& form) {
        form.executeColorDialog = [this](QColorDialog& dialog) {
            openedOn.append(dialog.currentColor());
            dialog.setCurrentColor(answer);
            return accept;
        };
    }
};

} // namespace

// Each test builds its own WorkDir and harness, so no file or window state carries from one test
// to the next; only the colour dialog's custom colours are shared by the whole process.
class WindowPanelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void startShowsTodaysText();
    void startWithoutTodaysFile();
    void paging_data();
    void paging();
    void pagingToAMissingFile();
    void pagingToAFileNoReaderAccepts();
    void pagingToPlainText();
    void typedTextGoneAfterPaging();
    void tabLeavesTheTextOfTheDay();
    void pagingToAHugeText_data();
    void pagingToAHugeText();
    void specialFileGivesErrorAtOnce_data();
    void specialFileGivesErrorAtOnce();
    void longColourLineQuotedCut();

    void storedColoursApplied_data();
    void storedColoursApplied();
    void storedColoursAppliedOnce();
    void storedColourFailures_data();
    void storedColourFailures();
    void chosenColourApplied_data();
    void chosenColourApplied();
    void chosenColourKeepsFileEncoding_data();
    void chosenColourKeepsFileEncoding();
    void cancelChangesNothing();
    void dialogOpensOnLastChosenColour();
    void colourDialogWritesNoSettings();
    void colourFileCannotBeWritten();
    void failedColourWriteKeepsTheFile_data();
    void failedColourWriteKeepsTheFile();

private:
    // The user's home and configuration folder of this test: what the toolkit would keep of
    // the colour dialog there is looked for after the window goes.
    QTemporaryDir m_home;
};

// Must run before anything creates QSettings, so that toolkit settings written during the tests
// land in m_home; both HOME and XDG_CONFIG_HOME are set because the user-scope path can come from
// either.
void WindowPanelsTest::initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
    // Proof that the toolkit's user settings are now looked for there, and nowhere else.
    const QSettings probe(QSettings::UserScope, QStringLiteral("QtProject"));
    // If the toolkit still resolved the settings file elsewhere, colourDialogWritesNoSettings
    // could pass without proving anything, so the whole run stops here instead.
    QCOMPARE(probe.fileName(), m_home.filePath(QStringLiteral("QtProject.conf")));
}

// The clock gives day 7, so the pager, its label and the box all start on day 7's file.
void WindowPanelsTest::startShowsTodaysText() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    QCOMPARE(harness.errors.shown, QStringList());
    QCOMPARE(child<UpDown>(form, "dailyTextPager")->position(), 7);
    QCOMPARE(child<QLabel>(form, "dailyTextNumber")->text(), QStringLiteral("7"));
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(),
             QStringLiteral("Günün Sözü\nBirlikten kuvvet doğar.\n(Atasözü)"));
    // charFormat returns the format of the character before the cursor, so the cursor is moved
    // past the first character to read the heading's own format.
    QTextCursor heading(child<QTextEdit>(form, "dailyTextView")->document());
    heading.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(heading.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(heading.blockFormat().alignment(), Qt::AlignHCenter);

    // The box wraps at its width, scrolls only when needed and stays editable, which
    // typedTextGoneAfterPaging relies on.
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->verticalScrollBarPolicy(),
             Qt::ScrollBarAsNeeded);
    QVERIFY(!child<QTextEdit>(form, "dailyTextView")->isReadOnly());
}

// Without today's file the error is shown and the pager stays at 0 with the label showing the
// placeholder "Sayi" instead of a number.
void WindowPanelsTest::startWithoutTodaysFile() {
    WorkDir dir;
    dir.copySampleSchool();
    dir.remove(QStringLiteral("yevm/7.rtf"));
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    QCOMPARE(harness.errors.shown,
             QStringList{withFullStop(cannotOpenMessage(QStringLiteral("yevm/7.rtf"), ENOENT))});
    QVERIFY(child<QTextEdit>(form, "dailyTextView")->toPlainText().isEmpty());
    QCOMPARE(child<UpDown>(form, "dailyTextPager")->position(), 0);
    QCOMPARE(child<QLabel>(form, "dailyTextNumber")->text(), QStringLiteral("Sayi"));
    // The other start-up steps still ran.
    QCOMPARE(dayView(form, 0)->cellText(0, 0), QStringLiteral("08:20:00"));

    // From 0 the right arrow goes to 1, so paging still works after a failed start.
    child<UpDown>(form, "dailyTextPager")->rightArrow()->click();
    QCOMPARE(child<UpDown>(form, "dailyTextPager")->position(), 1);
    QCOMPARE(child<QLabel>(form, "dailyTextNumber")->text(), QStringLiteral("1"));
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(), textOfDay(1));
}

// The pager keeps to 1..31 whatever the position before the click: left from 0 gives 1, right from
// 100 and left from 60 both give 31.
void WindowPanelsTest::paging_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("expected");

    QTest::newRow("right from 7") << 7 << true << 8;
    QTest::newRow("left from 7") << 7 << false << 6;
    QTest::newRow("right at 31 stays at 31") << 31 << true << 31;
    QTest::newRow("left at 1 stays at 1") << 1 << false << 1;
    // The harness month in paging has 30 days, yet the pager still reaches 31: the range does not
    // follow the length of the month.
    QTest::newRow("right to 31 in a month of 30 days") << 30 << true << 31;
    QTest::newRow("left from 0") << 0 << false << 1;
    QTest::newRow("right at the control's end, 100") << 100 << true << 31;
    QTest::newRow("left from 60") << 60 << false << 31;
}

void WindowPanelsTest::paging() {
    QFETCH(int, from);
    QFETCH(bool, right);
    QFETCH(int, expected);
    WorkDir dir;
    dir.copySampleSchool();
    // A clock in a month of 30 days, used by the row that checks the range does not shrink.
    WindowHarness harness(QDateTime(QDate(2026, 11, 7), QTime(8, 0)));
    MainWindow& form = harness.start();

    // setPosition sets the start directly, including values outside 1..31 such as 0, 60 and 100,
    // to see where one click lands.
    child<UpDown>(form, "dailyTextPager")->setPosition(from);
    (right ? child<UpDown>(form, "dailyTextPager")->rightArrow()
           : child<UpDown>(form, "dailyTextPager")->leftArrow())
        ->click();

    QCOMPARE(harness.errors.shown, QStringList());
    QCOMPARE(child<UpDown>(form, "dailyTextPager")->position(), expected);
    QCOMPARE(child<QLabel>(form, "dailyTextNumber")->text(), QString::number(expected));
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(), textOfDay(expected));
}

// A failed page still moves the number to 8, but the box keeps day 7's text instead of being
// cleared.
void WindowPanelsTest::pagingToAMissingFile() {
    WorkDir dir;
    dir.copySampleSchool();
    dir.remove(QStringLiteral("yevm/8.rtf"));
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    child<UpDown>(form, "dailyTextPager")->rightArrow()->click();

    QCOMPARE(harness.errors.shown,
             QStringList{withFullStop(cannotOpenMessage(QStringLiteral("yevm/8.rtf"), ENOENT))});
    QCOMPARE(child<QLabel>(form, "dailyTextNumber")->text(), QStringLiteral("8"));
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(), textOfDay(7));
}

void WindowPanelsTest::pagingToAFileNoReaderAccepts() {
    WorkDir dir;
    dir.copySampleSchool();
    // The file's content makes the reader report "Failed to Load Stream."; as with a missing file,
    // the label moves and the text stays.
    dir.write(QStringLiteral("yevm/8.rtf"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    child<UpDown>(form, "dailyTextPager")->rightArrow()->click();

    QCOMPARE(harness.errors.shown, QStringList{QStringLiteral("Failed to Load Stream.")});
    QCOMPARE(child<QLabel>(form, "dailyTextNumber")->text(), QStringLiteral("8"));
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(), textOfDay(7));
}

// The day file is replaced with test data whose expected text is given literally below, so reading
// that file is checked against fixed text rather than through textOfDay.
void WindowPanelsTest::pagingToPlainText() {
    WorkDir dir;
    dir.copySampleSchool();
    dir.write(QStringLiteral("yevm/8.rtf"), testData(QStringLiteral("rtf/plain-ansi.rtf")));
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    child<UpDown>(form, "dailyTextPager")->rightArrow()->click();

    QCOMPARE(
        child<QTextEdit>(form, "dailyTextView")->toPlainText(),
        QStringLiteral("Öğüt\nİyilik yap, denize at; balık bilmezse Halik bilir.\nÇok şükür."));
}

// Typed text exists only in the box: leaving and coming back reloads the file, and the file's
// bytes are unchanged, so nothing was saved.
void WindowPanelsTest::typedTextGoneAfterPaging() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    const QByteArray stored = dir.read(QStringLiteral("yevm/7.rtf"));
    QTest::keyClicks(child<QTextEdit>(form, "dailyTextView"), QStringLiteral("not saved"));
    QVERIFY(child<QTextEdit>(form, "dailyTextView")
                ->toPlainText()
                .contains(QStringLiteral("not saved")));
    child<UpDown>(form, "dailyTextPager")->leftArrow()->click();
    child<UpDown>(form, "dailyTextPager")->rightArrow()->click();

    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(), textOfDay(7));
    QCOMPARE(dir.read(QStringLiteral("yevm/7.rtf")), stored);
}

void WindowPanelsTest::tabLeavesTheTextOfTheDay() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    // Key focus is checked, so the window must really be shown and active; qWaitFor allows for
    // focus arriving later.
    QVERIFY(harness.showActive());
    child<QTextEdit>(form, "dailyTextView")->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return child<QTextEdit>(form, "dailyTextView")->hasFocus(); }));

    // Tab moves on to the day tabs and types nothing; Ctrl+Tab still types a tab.
    QTest::keyClick(child<QTextEdit>(form, "dailyTextView"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QTabWidget>(form, "dayTabs")->tabBar());
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(), textOfDay(7));
    // Shift+Tab from the tab bar returns to the box, so the box is part of the normal focus chain
    // in both directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), child<QTextEdit>(form, "dailyTextView"));
    // The typed tab lands before the text because the cursor is still at the start of the box
    // after the focus moves.
    QTest::keyClick(child<QTextEdit>(form, "dailyTextView"), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(child<QTextEdit>(form, "dailyTextView")->toPlainText(),
             QLatin1Char('\t') + textOfDay(7));
}

void WindowPanelsTest::pagingToAHugeText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    // The escape \'f0 in the RTF stands for the ğ of the expected string, so each 27-byte RTF
    // piece shows as 24 characters.
    const QByteArray words = "Birlikten kuvvet do\\'f0ar. ";
    // About a megabyte of text in one paragraph; the box must show only the first
    // RichText::kMaxCharacters characters of it, followed by kCutNote.
    QTest::newRow("one line of a megabyte")
        << "{\\rtf1 " + words.repeated(1024 * 1024 / words.size()) + "}"
        << QStringLiteral("Birlikten kuvvet doğar. ").repeated(420).left(RichText::kMaxCharacters);
    // Two million braces; the expected text is the first kMaxCharacters bytes of the raw file read
    // as Latin-1, so the file's own bytes are shown, cut, rather than parsed RTF.
    const QByteArray nested =
        "{\\rtf1 " + QByteArray(1000000, '{') + "x" + QByteArray(1000000, '}') + "}";
    QTest::newRow("a million nested groups")
        << nested << QString::fromLatin1(nested.left(RichText::kMaxCharacters));
}

void WindowPanelsTest::pagingToAHugeText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    WorkDir dir;
    dir.copySampleSchool();
    dir.write(QStringLiteral("yevm/8.rtf"), bytes);
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    child<UpDown>(form, "dailyTextPager")->rightArrow()->click();

    // A cut text is not an error: nothing is shown in the error list.
    QCOMPARE(harness.errors.shown, QStringList());
    QCOMPARE(child<QLabel>(form, "dailyTextNumber")->text(), QStringLiteral("8"));
    // Long paragraphs are shown in blocks of their own, so line ends may come in between.
    const QString boxText = child<QTextEdit>(form, "dailyTextView")->toPlainText();
    // The cut note must stand on a line of its own at the very end.
    QVERIFY(boxText.endsWith(QLatin1Char('\n') + kCutNote));
    // Line ends are removed before comparing because the box may split long text into blocks.
    QCOMPARE(QString(boxText).remove(QLatin1Char('\n')), shown + kCutNote);
}

void WindowPanelsTest::specialFileGivesErrorAtOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("paging");

    QTest::newRow("today's text at start") << "yevm/7.rtf" << false;
    QTest::newRow("a day's text while paging") << "yevm/8.rtf" << true;
    QTest::newRow("renk1.txt at start-up") << "renk1.txt" << false;
}

// Each row puts a pipe where a regular file is expected and checks the message comes at once
// instead of the read waiting for a writer.
void WindowPanelsTest::specialFileGivesErrorAtOnce() {
    QFETCH(QString, file);
    QFETCH(bool, paging);
    WorkDir dir;
    dir.copySampleSchool();
    dir.makePipe(file);
    // Held for the whole test, bound to the pipe's path, and released when the test ends even if a
    // check fails.
    const PipeRelease release(dir.file(file));
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    if (paging)
        child<UpDown>(form, "dailyTextPager")->rightArrow()->click();
    else
        activate(form);

    QCOMPARE(
        harness.errors.shown,
        QStringList{withFullStop(cannotOpenMessage(file, QStringLiteral("Not a regular file")))});
}

void WindowPanelsTest::longColourLineQuotedCut() {
    WorkDir dir;
    dir.copySampleSchool();
    // One line of 1 MiB plus a line end, far above the read limit.
    dir.write(QStringLiteral("renk1.txt"), QByteArray(1024 * 1024, 'x') + "\r\n");
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    activate(form);

    // The file is read only up to its limit, and says so; its one line is quoted cut.
    QCOMPARE(harness.errors.shown,
             QStringList{QStringLiteral("\"%1\" dosyası çok büyük: yalnızca ilk 4 KB okundu.\n")
                             .arg(dir.file(QStringLiteral("renk1.txt"))) +
                         QStringLiteral("''") + QString(40, QLatin1Char('x')) +
                         QStringLiteral("\u2026'' is not a valid integer value.")});
}

// Files store colours as $00BBGGRR or its decimal value, or by a cl name in any case; 1167025 is
// 0x11CEB1, which gives blue 11, green CE, red B1, the `green` expected here.
void WindowPanelsTest::storedColoursApplied_data() {
    QTest::addColumn<QByteArray>("renk1");
    QTest::addColumn<QByteArray>("renk2");
    QTest::addColumn<QColor>("group1");
    QTest::addColumn<QColor>("group2");

    const QColor green(0xB1, 0xCE, 0x11);
    QTest::newRow("name, decimal")
        << QByteArray("clRed\r\n") << QByteArray("1167025\r\n") << QColor(Qt::red) << green;
    QTest::newRow("capitals, $ upper case")
        << QByteArray("CLRED\r\n") << QByteArray("$0011CEB1\r\n") << QColor(Qt::red) << green;
    QTest::newRow("small letters, $ lower case")
        << QByteArray("clred\r\n") << QByteArray("$11ceb1\r\n") << QColor(Qt::red) << green;
    // " 255" is 0x0000FF, red FF, so a leading blank is allowed before a number, and a last line
    // without a line end is still read.
    QTest::newRow("leading blank before a number, no line end")
        << QByteArray(" 255") << QByteArray("$11ceb1") << QColor(Qt::red) << green;
    QTest::newRow("several lines: only the first counts")
        << QByteArray("clBlue\r\nclRed\r\n") << QByteArray("clYellow\nrubbish\n")
        << QColor(Qt::blue) << QColor(Qt::yellow);
    // A UTF-8 mark in renk1.txt and a UTF-16 little-endian mark in renk2.txt are both understood;
    // clNavy gives blue 0x80.
    QTest::newRow("UTF-8 and UTF-16 marks") << QByteArray("\xEF\xBB\xBF"
                                                          "clLime\r\n")
                                            << QByteArray("\xFF\xFE"
                                                          "c\0l\0N\0a\0v\0y\0\r\0\n\0",
                                                          18)
                                            << QColor(Qt::green) << QColor(0, 0, 0x80);
    // The sample school's own values: $0087DDFA gives red FA, green DD, blue 87.
    QTest::newRow("the sample school") << QByteArray("$0087DDFA\r\n") << QByteArray("$0011CEB1\r\n")
                                       << QColor(0xFA, 0xDD, 0x87) << green;
}

void WindowPanelsTest::storedColoursApplied() {
    QFETCH(QByteArray, renk1);
    QFETCH(QByteArray, renk2);
    QFETCH(QColor, group1);
    QFETCH(QColor, group2);
    WorkDir dir;
    dir.copySampleSchool();
    dir.write(QStringLiteral("renk1.txt"), renk1);
    dir.write(QStringLiteral("renk2.txt"), renk2);
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();

    // Colours are applied on activation, so activation has to come before the check.
    activate(form);

    QCOMPARE(harness.errors.shown, QStringList());
    const GroupColours colours = coloursOf(form);
    QVERIFY(group1Is(colours, group1));
    QVERIFY(group2Is(colours, group2));
    // Without background filling the window palette's colour would not be painted.
    QVERIFY(form.autoFillBackground());
}

void WindowPanelsTest::storedColoursAppliedOnce() {
    WorkDir dir;
    dir.copySampleSchool();
    dir.write(QStringLiteral("renk1.txt"), "clRed\r\n");
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    // Before the first activation group 1 is not yet red, so the file is only applied on
    // activation.
    QVERIFY(!group1Is(coloursOf(form), QColor(Qt::red)));

    activate(form);
    // Rewriting renk1.txt after the first activation checks that a later activation does not read
    // it again.
    dir.write(QStringLiteral("renk1.txt"), "clBlue\r\n");
    DialogAnswer answer{Qt::yellow};
    answer.install(form);
    // The panel button changes group 2, and the second activation must leave that chosen yellow in
    // place.
    child<QToolButton>(form, "panelColourButton")->click();
    activate(form);

    // A later activation neither reads the files again nor puts the colours read at start-up
    // back over one chosen since.
    QVERIFY(group1Is(coloursOf(form), QColor(Qt::red)));
    QVERIFY(group2Is(coloursOf(form), QColor(Qt::yellow)));
}

// A failure in renk1.txt stops the reading before renk2.txt, so renk2Read is false in every row
// where renk1.txt fails; names with blanks around them are invalid, unlike numbers.
void WindowPanelsTest::storedColourFailures_data() {
    QTest::addColumn<QByteArray>("renk1");
    QTest::addColumn<QByteArray>("renk2");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("invalid");
    QTest::addColumn<bool>("group1Applied");
    QTest::addColumn<bool>("renk2Read");

    const QByteArray ok("clRed\r\n");
    // A null QByteArray makes the test remove the file; an empty but non-null one, as in the
    // "empty renk1.txt" row, writes a file of no bytes.
    QTest::newRow("renk1.txt missing") << QByteArray() << ok << "renk1.txt"
                                       << "" << false << false;
    QTest::newRow("trailing blank") << QByteArray("clRed \r\n") << ok << ""
                                    << "clRed " << false << false;
    QTest::newRow("leading blank before a name") << QByteArray(" clRed\r\n") << ok << ""
                                                 << " clRed" << false << false;
    QTest::newRow("empty renk1.txt") << QByteArray("") << ok << ""
                                     << "" << false << false;
    QTest::newRow("renk2.txt missing") << ok << QByteArray() << "renk2.txt"
                                       << "" << true << false;
    // The line has no byte-order mark; the message must quote it as the expected string given in
    // this row.
    QTest::newRow("renk2.txt not a colour") << ok << QByteArray("k\xFDrm\xFDz\xFD\r\n") << ""
                                            << QStringLiteral("kırmızı") << true << true;
}

void WindowPanelsTest::storedColourFailures() {
    QFETCH(QByteArray, renk1);
    QFETCH(QByteArray, renk2);
    QFETCH(QString, missing);
    QFETCH(QString, invalid);
    QFETCH(bool, group1Applied);
    QFETCH(bool, renk2Read);
    WorkDir dir;
    dir.copySampleSchool();
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("renk1.txt"), renk1},
                                      std::pair{QStringLiteral("renk2.txt"), renk2}}) {
        // isNull, not isEmpty, so that "" still writes an empty file instead of removing it.
        if (bytes.isNull())
            dir.remove(name);
        else
            dir.write(name, bytes);
    }
    // A missing file gives the open error with ENOENT; any other failure quotes the bad line in
    // doubled single quotes.
    const QString error = missing.isEmpty() ? QStringLiteral("''") + invalid +
                                                  QStringLiteral("'' is not a valid integer value")
                                            : cannotOpenMessage(missing, ENOENT);
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    // The failure is already shown when start() returns, before any activation.
    QCOMPARE(harness.errors.shown, QStringList{withFullStop(error)});
    const GroupColours before = coloursOf(form);

    activate(form);

    // The failure was shown at start-up; the first activation adds none.
    QCOMPARE(harness.errors.shown, QStringList{withFullStop(error)});
    const GroupColours after = coloursOf(form);
    // Group 1 is red only where renk1.txt was valid; otherwise its window and first panel keep
    // their start-up colours.
    QCOMPARE(group1Is(after, QColor(Qt::red)), group1Applied);
    if (!group1Applied)
        QVERIFY(after.window == before.window && after.panel4 == before.panel4);
    // Group 2 never changes in these rows: either renk2.txt was not read, or it was missing or
    // invalid.
    QVERIFY(after.panel1 == before.panel1 && after.panel2 == before.panel2 &&
            after.panel5 == before.panel5);
    // panelColourFile holds what was read from renk2.txt, so its count tells whether that file was
    // read at all.
    QCOMPARE(form.panelColourFile.count() > 0, renk2Read);
}

void WindowPanelsTest::chosenColourApplied_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("written");

    // Pure red is written by its name, clRed; colours without a name are written as $00BBGGRR, so
    // 12 34 56 gives $00563412.
    QTest::newRow("group 2, pure red")
        << 2 << QColor(255, 0, 0) << "renk2.txt" << QByteArray("clRed\r\n");
    QTest::newRow("group 1, RGB 12 34 56")
        << 1 << QColor(0x12, 0x34, 0x56) << "renk1.txt" << QByteArray("$00563412\r\n");
    // A colour can be chosen for group 1 that equals group 2's, and it is still written as a
    // number.
    QTest::newRow("group 1, the layout colour of group 2")
        << 1 << QColor(0xB1, 0xCE, 0x11) << "renk1.txt" << QByteArray("$0011CEB1\r\n");
}

void WindowPanelsTest::chosenColourApplied() {
    QFETCH(int, button);
    QFETCH(QColor, chosen);
    QFETCH(QString, file);
    QFETCH(QByteArray, written);
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    activate(form);
    // The other group's file is kept to check that choosing a colour rewrites only one file.
    const QByteArray otherFile =
        dir.read(button == 1 ? QStringLiteral("renk2.txt") : QStringLiteral("renk1.txt"));
    const GroupColours before = coloursOf(form);
    DialogAnswer answer{chosen};
    answer.install(form);

    (button == 1 ? child<QToolButton>(form, "backgroundColourButton")
                 : child<QToolButton>(form, "panelColourButton"))
        ->click();

    QCOMPARE(harness.errors.shown, QStringList());
    QCOMPARE(dir.read(file), written);
    QCOMPARE(dir.read(button == 1 ? QStringLiteral("renk2.txt") : QStringLiteral("renk1.txt")),
             otherFile);
    const GroupColours after = coloursOf(form);
    // backgroundColourButton changes group 1 and renk1.txt; panelColourButton changes group 2 and
    // renk2.txt; the other group keeps its colours.
    if (button == 1) {
        QVERIFY(group1Is(after, chosen));
        QVERIFY(group2Is(after, before.panel1));
    } else {
        QVERIFY(group2Is(after, chosen));
        QVERIFY(group1Is(after, before.window));
    }
}

void WindowPanelsTest::chosenColourKeepsFileEncoding_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("written");

    // The new file keeps the old file's byte-order mark and byte order, holds just one line ending
    // in CR LF, and drops any further lines; a file whose only line had no line end gets one.
    QTest::newRow("no mark, several lines")
        << QByteArray("clRed\r\nclGreen\r\nclAqua\r\n") << QByteArray("clBlue\r\n");
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "clRed\r\n")
                                << QByteArray("\xEF\xBB\xBF"
                                              "clBlue\r\n");
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE"
                                                  "c\0l\0R\0e\0d\0",
                                                  12)
                                    << QByteArray("\xFF\xFE"
                                                  "c\0l\0B\0l\0u\0e\0\r\0\n\0",
                                                  18);
    QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\0c\0l\0R\0e\0d", 12)
                                    << QByteArray("\xFE\xFF\0c\0l\0B\0l\0u\0e\0\r\0\n", 18);
}

void WindowPanelsTest::chosenColourKeepsFileEncoding() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, written);
    WorkDir dir;
    dir.copySampleSchool();
    dir.write(QStringLiteral("renk1.txt"), stored);
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    activate(form);
    DialogAnswer answer{Qt::blue};
    answer.install(form);

    child<QToolButton>(form, "backgroundColourButton")->click();

    QCOMPARE(harness.errors.shown, QStringList());
    QCOMPARE(dir.read(QStringLiteral("renk1.txt")), written);
}

// Both buttons are cancelled; colours and both files must stay as they were.
void WindowPanelsTest::cancelChangesNothing() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    activate(form);
    const GroupColours before = coloursOf(form);
    const QByteArray renk1 = dir.read(QStringLiteral("renk1.txt"));
    const QByteArray renk2 = dir.read(QStringLiteral("renk2.txt"));
    DialogAnswer answer{Qt::magenta, false};
    answer.install(form);

    child<QToolButton>(form, "backgroundColourButton")->click();
    child<QToolButton>(form, "panelColourButton")->click();

    QCOMPARE(harness.errors.shown, QStringList());
    const GroupColours after = coloursOf(form);
    QVERIFY(group1Is(after, before.window));
    QVERIFY(group2Is(after, before.panel1));
    QCOMPARE(dir.read(QStringLiteral("renk1.txt")), renk1);
    QCOMPARE(dir.read(QStringLiteral("renk2.txt")), renk2);
    // The colour the user moved to before cancelling is not remembered either.
    QCOMPARE(answer.openedOn, (QList<QColor>{Qt::black, Qt::black}));
}

void WindowPanelsTest::dialogOpensOnLastChosenColour() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    activate(form);
    DialogAnswer answer{Qt::blue};
    answer.install(form);
    // Custom colours are shared by the process, so this slot may carry a value in from earlier
    // use.
    QColorDialog::setCustomColor(0, QColor(1, 2, 3)); // as a former run might have left it

    child<QToolButton>(form, "backgroundColourButton")->click();
    // Opening the dialog sets custom colour 0 back to white.
    QCOMPARE(QColorDialog::customColor(0), QColor(Qt::white));
    answer.answer = Qt::yellow;
    answer.accept = false;
    child<QToolButton>(form, "panelColourButton")->click();
    answer.accept = true;
    child<QToolButton>(form, "panelColourButton")->click();
    child<QToolButton>(form, "backgroundColourButton")->click();

    // Start is black, then blue after the accepted blue, still blue after the cancelled yellow,
    // then yellow: the last accepted colour is shared by both buttons.
    QCOMPARE(answer.openedOn, (QList<QColor>{Qt::black, Qt::blue, Qt::blue, Qt::yellow}));
    // Exactly one dialog named colourDialog exists after four openings, so the window keeps one
    // dialog and reuses it.
    QVERIFY(form.findChild<QColorDialog*>(QStringLiteral("colourDialog")));
    QCOMPARE(form.findChildren<QColorDialog*>().size(), 1);
}

void WindowPanelsTest::colourDialogWritesNoSettings() {
    // Custom colours defined in the dialog last until the program ends; nothing of the dialog
    // is written into the user's settings, neither while it is used nor when the window goes.
    WorkDir dir;
    dir.copySampleSchool();
    // Held by unique_ptr so that the window can be destroyed before the final checks.
    auto harness = std::make_unique<WindowHarness>(kSeventh);
    MainWindow& form = harness->start();
    activate(form);
    form.executeColorDialog = [](QColorDialog& dialog) {
        // What "Özel Renklere Ekle" does with the colour moved to.
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        // Custom colour 0 is set while the dialog is open, as the dialog's own button would.
        QColorDialog::setCustomColor(0, dialog.currentColor());
        return true;
    };

    child<QToolButton>(form, "backgroundColourButton")->click();
    child<QToolButton>(form, "panelColourButton")->click();
    QCOMPARE(QColorDialog::customColor(0), QColor(0x12, 0x34, 0x56));
    // Destroys the window, so anything the toolkit writes when the dialog or window goes is
    // written before the check.
    harness.reset();

    // Hidden entries are listed too, so even a hidden settings folder would fail the check.
    QCOMPARE(QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // The custom colour outlives the window, lasting for the process.
    QCOMPARE(QColorDialog::customColor(0), QColor(0x12, 0x34, 0x56));
}

void WindowPanelsTest::colourFileCannotBeWritten() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    activate(form);
    const QByteArray renk2 = dir.read(QStringLiteral("renk2.txt"));
    // With renk2.txt read-only, the write fails with EACCES and the message says the file cannot
    // be created.
    dir.setReadOnly(QStringLiteral("renk2.txt"), true);
    DialogAnswer answer{Qt::red};
    answer.install(form);

    child<QToolButton>(form, "panelColourButton")->click();

    QCOMPARE(harness.errors.shown,
             QStringList{withFullStop(cannotCreateMessage(QStringLiteral("renk2.txt"), EACCES))});
    // The colour is still applied to the window although it was not saved, and the file keeps its
    // old bytes.
    QVERIFY(group2Is(coloursOf(form), QColor(Qt::red)));
    QCOMPARE(dir.read(QStringLiteral("renk2.txt")), renk2);
}

// Each row makes one step of the write fail with the given errno; the last row also passes true as
// FailingWriteCalls' third argument.
void WindowPanelsTest::failedColourWriteKeepsTheFile_data() {
    QTest::addColumn<bool>("folderRefusesNewFiles");
    QTest::addColumn<int>("failingStep");
    QTest::addColumn<int>("error");
    using F = FailingWriteCalls;
    QTest::newRow("disk full") << false << int(F::Write) << ENOSPC;
    QTest::newRow("sync fails") << false << int(F::Sync) << EIO;
    QTest::newRow("close fails") << false << int(F::Close) << EIO;
    QTest::newRow("folder refuses new files, disk full") << true << int(F::Write) << ENOSPC;
}

void WindowPanelsTest::failedColourWriteKeepsTheFile() {
    QFETCH(bool, folderRefusesNewFiles);
    QFETCH(int, failingStep);
    QFETCH(int, error);
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kSeventh);
    MainWindow& form = harness.start();
    activate(form);
    const QByteArray renk1 = dir.read(QStringLiteral("renk1.txt"));
    DialogAnswer answer{Qt::red};
    answer.install(form);
    // The failing step and errno come from the row; the int column is cast back to the Step enum.
    FailingWriteCalls calls(FailingWriteCalls::Step(failingStep), error, folderRefusesNewFiles);
    // FailingWriteCalls is in use only while `use` lives, that is, for the rest of this test.
    const FileWriteCalls::Use use(calls);
    // A warning starting "Cannot create file" is expected; ignoreMessage keeps it from counting as
    // unexpected output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot create file")));

    child<QToolButton>(form, "backgroundColourButton")->click();

    // Each failing step gives the same message, carrying that row's errno.
    QCOMPARE(harness.errors.shown,
             QStringList{withFullStop(cannotCreateMessage(QStringLiteral("renk1.txt"), error))});
    QVERIFY(group1Is(coloursOf(form), QColor(Qt::red)));
    // Whatever step failed, renk1.txt keeps its old bytes, while the window still shows the chosen
    // red.
    QCOMPARE(dir.read(QStringLiteral("renk1.txt")), renk1);
}

// QTEST_MAIN makes a QApplication, which the widget tests need, and runs each slot in order with
// its data rows.
QTEST_MAIN(WindowPanelsTest)
#include "tst_window_panels.moc"
