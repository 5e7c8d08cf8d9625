/*
 * Checks how the main window shows a day from the school's holiday list, tatiller.txt, and how the
 * holidays dialog edits and saves that list. Each test writes, removes or blocks the list in a
 * fresh copy of the sample school. It then starts a harness window at a chosen moment with startOn
 * and may tick it at later moments with tickAt. Results are read from named child controls, the
 * tray tooltip, the colour rule for Monday's first period, and the errors and sounds the harness
 * records. For saves, the test also compares the list file's bytes.
 */
#include "core/AppTitle.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "timetable/DayTable.h"
#include "window/HolidaysDialog.h"
#include "window/MainWindow.h"
#include "window/Panel.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimeEdit>

using namespace tavren;
using namespace tavren::test;
using namespace Qt::StringLiterals;

namespace {

// The Monday every test is set on; some tests step one or seven days on from it.
const QDate kMonday(2026, 12, 7);

QDateTime at(const QDate& date, const char* time) {
    // Parses the time as HH:mm:ss and puts the moment 5 ms past that second, so at(kMonday,
    // "08:30:00") gives 08:30:00.005 on that Monday.
    return QDateTime(
        date, QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")).addMSecs(5));
}

// Collects the holidayList rows top to bottom, which is the dialog's display order and not the
// file's line order.
QStringList listed(const HolidaysDialog& dialog) {
    QStringList texts;
    for (int row = 0; row < child<QListWidget>(dialog, "holidayList")->count(); ++row)
        texts.append(child<QListWidget>(dialog, "holidayList")->item(row)->text());
    return texts;
}

// Collects the action captions in menu order, so comparing the result also checks the order of the
// entries.
QStringList menuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->text());
    return texts;
}

} // namespace

// The window on a holiday of the school's list, and the dialog in which staff edit the list.
class WindowHolidaysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void countdownPanelAndTooltipShowTheHoliday_data();
    void countdownPanelAndTooltipShowTheHoliday();
    void holidayNameFitsThePanel_data();
    void holidayNameFitsThePanel();
    void countdownComesBackAfterTheHoliday();
    void unreadableLineIsReportedOnceAndTheOthersApply();
    void folderWithoutAListShowsNoHoliday();
    void listThatCannotBeReadOpensNoDialog();
    void dialogListsAddsRemovesAndSaves();
    void failedSaveLosesNothing();

private:
    // Replaces any earlier harness with one set to the given moment and starts it; each test calls
    // this once, after writing or removing its list.
    MainWindow& startOn(const QDateTime& when) {
        m_harness = std::make_unique<test::WindowHarness>(when);
        return m_harness->start();
    }
    // The colour the drawing rule gives the entry cell of Monday's first period.
    QColor firstPeriodColour() {
        CellStyle style;
        // Draws row 0, column 0 of Monday's table into a fresh style and keeps only its
        // background.
        m_harness->form().drawCell(dayTable()[0], 0, 0, style);
        return style.background;
    }
    HolidaysDialog& openDialog() {
        // Triggers the action directly rather than through a key or the menu, then looks the
        // dialog up by name under the form.
        child<QAction>(m_harness->form(), "holidaysAction")->trigger();
        return *child<HolidaysDialog>(m_harness->form(), "holidaysDialog");
    }

    // Made fresh in init for each test; cleanup drops the harness first and this folder after it.
    std::unique_ptr<test::WorkDir> m_work;
    std::unique_ptr<test::WindowHarness> m_harness;
};

void WindowHolidaysTest::init() {
    // Each test starts from its own copy of the sample school and then overwrites or removes the
    // list in it.
    m_work = std::make_unique<test::WorkDir>();
    m_work->copySampleSchool();
}

void WindowHolidaysTest::cleanup() {
    // The harness and its window are released before the working folder is removed.
    m_harness.reset();
    m_work.reset();
}

void WindowHolidaysTest::countdownPanelAndTooltipShowTheHoliday_data() {
    // Each row gives the list file's raw bytes, the clock time to tick at on the Monday, and the
    // name the window should show.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("shown"); // the name shown; none when empty
    // A single dated line naming the Monday itself.
    QTest::newRow("one date") << QByteArray("07.12.2026 \xc3\x96\xc4\x9fretmenler Kurulu\r\n")
                              << u"08:30:00"_s << u"Öğretmenler Kurulu"_s;
    // A day.month line with no year applies in every year, so it also matches the Monday.
    QTest::newRow("every year") << QByteArray("07.12 Okulun kurulu\xc5\x9fu\r\n") << u"08:30:00"_s
                                << u"Okulun kuruluşu"_s;
    // A range that starts before the Monday and ends after it counts the Monday as inside.
    QTest::newRow("range") << QByteArray("01.12.2026-08.12.2026 Ara tatil\r\n") << u"08:30:00"_s
                           << u"Ara tatil"_s;
    // A date with a time marks a holiday only from that time on: at 08:29:59 the day is still a
    // school day, and at 08:30:00 the name shows.
    QTest::newRow("half day before its time")
        << QByteArray("07.12.2026 08:30 Yar\xc4\xb1m g\xc3\xbcn\r\n") << u"08:29:59"_s << QString();
    QTest::newRow("half day at its time")
        << QByteArray("07.12.2026 08:30 Yar\xc4\xb1m g\xc3\xbcn\r\n") << u"08:30:00"_s
        << u"Yarım gün"_s;
    // A break starting the next day leaves the Monday itself a school day, so no name is shown.
    QTest::newRow("last school day before a break")
        << QByteArray("08.12.2026-11.12.2026 Ara tatil\r\n") << u"08:30:00"_s << QString();
}

void WindowHolidaysTest::countdownPanelAndTooltipShowTheHoliday() {
    QFETCH(QByteArray, list);
    QFETCH(QString, time);
    QFETCH(QString, shown);
    m_work->write(u"tatiller.txt"_s, list);
    // Starting one second before the moment and then ticking makes the change come from a tick,
    // not from start-up; for the half-day row the window starts at 08:29:59.005 and ticks at
    // 08:30:00.005.
    const QDateTime moment = at(kMonday, time.toLatin1().constData());
    MainWindow& form = startOn(moment.addSecs(-1));
    m_harness->tickAt(moment);

    // An empty expected name marks a school-day row: the holiday labels are hidden and the
    // countdown labels shown, and the other way round on a holiday.
    const bool holiday = !shown.isEmpty();
    QCOMPARE(child<QLabel>(form, "holidayTitle")->isHidden(), !holiday);
    QCOMPARE(child<QLabel>(form, "holidayName")->isHidden(), !holiday);
    QCOMPARE(child<QLabel>(form, "countdownIntro")->isHidden(), holiday);
    QCOMPARE(child<QLabel>(form, "countdownLabel")->isHidden(), holiday);
    QCOMPARE(child<QLabel>(form, "countdownOutro")->isHidden(), holiday);
    // The title's text is checked whether the title is hidden or not.
    QCOMPARE(child<QLabel>(form, "holidayTitle")->text(), u"Bugün tatil"_s);
    if (holiday)
        QCOMPARE(child<QLabel>(form, "holidayName")->text(), shown);
    // On a holiday the tooltip is the application title, a line break, and the name after "Bugün
    // tatil: "; on a school day it is the title alone.
    QCOMPARE(child<QSystemTrayIcon>(form, "trayIcon")->toolTip(),
             holiday ? applicationTitle() + u"\nBugün tatil: "_s + shown : applicationTitle());
    // Today's first period runs from 08:20 to 09:00: red on a school day, plain on a holiday.
    QCOMPARE(firstPeriodColour(), holiday ? QColor() : QColor(Qt::red));
    // None of the list forms, including the half-day and range lines, may produce an error report.
    QVERIFY(m_harness->errors.shown.isEmpty());
}

void WindowHolidaysTest::holidayNameFitsThePanel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("smaller"); // whether it needs a smaller font than the countdown's
    QTest::newRow("short") << u"Yılbaşı"_s << false;
    QTest::newRow("two lines") << u"Cumhuriyet Bayramı"_s << false;
    // Both long rows must shrink below the countdown's pixel size, whether the length comes from
    // many words or from one word too wide to wrap.
    QTest::newRow("long") << u"Ulusal Egemenlik ve Çocuk Bayramı ile Dünya Çocuk Günü şenliği"_s
                          << true;
    QTest::newRow("one long word") << u"Öğretmenlerkurulutoplantısıgünü"_s << true;
}

void WindowHolidaysTest::holidayNameFitsThePanel() {
    QFETCH(QString, name);
    QFETCH(bool, smaller);
    // Writes the name as an every-year line for the Monday, so the window starts on the holiday
    // without a tick.
    m_work->write(u"tatiller.txt"_s, u"07.12 %1\r\n"_s.arg(name).toUtf8());
    MainWindow& form = startOn(at(kMonday, "10:00:00"));
    const QLabel& label = *child<QLabel>(form, "holidayName");
    QCOMPARE(label.text(), name);
    QCOMPARE(label.font().pixelSize() < child<QLabel>(form, "countdownLabel")->font().pixelSize(),
             smaller);
    // Measures the name in the label's own font, wrapped and centred in the label's contents rect;
    // the result must lie inside that rect, so no part of a word is cut off.
    const QRect needed =
        QFontMetrics(label.font())
            .boundingRect(label.contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    QVERIFY2(label.contentsRect().contains(needed), qPrintable(name));
    // The label itself must also lie inside the countdown panel, compared in the panel's
    // coordinates.
    QVERIFY(child<Panel>(form, "countdownPanel")->rect().contains(label.geometry()));
}

void WindowHolidaysTest::countdownComesBackAfterTheHoliday() {
    // A single-date holiday; the clock then crosses midnight into the next day.
    m_work->write(u"tatiller.txt"_s, "07.12.2026 Kurul\r\n");
    MainWindow& form = startOn(at(kMonday, "23:59:58"));
    m_harness->tickAt(at(kMonday, "23:59:59"));
    QVERIFY(!child<QLabel>(form, "holidayName")->isHidden());
    // At 00:00:00.005 of the next day, both holiday labels hide, the three countdown labels return
    // and the tooltip drops back to the title alone.
    m_harness->tickAt(at(kMonday.addDays(1), "00:00:00"));
    QVERIFY(child<QLabel>(form, "holidayName")->isHidden());
    QVERIFY(child<QLabel>(form, "holidayTitle")->isHidden());
    QVERIFY(!child<QLabel>(form, "countdownIntro")->isHidden());
    QVERIFY(!child<QLabel>(form, "countdownLabel")->isHidden());
    QVERIFY(!child<QLabel>(form, "countdownOutro")->isHidden());
    QCOMPARE(child<QSystemTrayIcon>(form, "trayIcon")->toolTip(), applicationTitle());
}

void WindowHolidaysTest::unreadableLineIsReportedOnceAndTheOthersApply() {
    m_work->write(u"tatiller.txt"_s, "# deneme\r\n31.02 Yok\r\n07.12.2026 Kurul\r\n");
    MainWindow& form = startOn(at(kMonday, "08:19:59"));
    // Three ticks around the first period's start must still produce exactly one report, quoting
    // the file's path, the line number and the line's text.
    for (const char* time : {"08:20:00", "08:20:01", "08:22:00"})
        m_harness->tickAt(at(kMonday, time));
    QCOMPARE(m_harness->errors.shown,
             QStringList{u"\"%1\" dosyasının 2. satırı okunamadı: \"31.02 Yok\""_s.arg(
                 m_work->file(u"tatiller.txt"_s))});
    QCOMPARE(child<QLabel>(form, "holidayName")->text(), u"Kurul"_s);
    // The Monday is a holiday, so no bell sound plays at those ticks.
    QVERIFY(m_harness->sound.played.isEmpty());
}

void WindowHolidaysTest::folderWithoutAListShowsNoHoliday() {
    // With no list file, the window shows no holiday and reports nothing, and the 08:20 tick plays
    // the single sound a school day gets there.
    m_work->remove(u"tatiller.txt"_s);
    MainWindow& form = startOn(at(kMonday, "08:19:59"));
    m_harness->tickAt(at(kMonday, "08:20:00"));
    QVERIFY(child<QLabel>(form, "holidayTitle")->isHidden());
    QVERIFY(m_harness->errors.shown.isEmpty());
    QCOMPARE(m_harness->sound.played, QStringList{u"mars.mp3"_s});
}

void WindowHolidaysTest::listThatCannotBeReadOpensNoDialog() {
    // A folder in the list's place: saving over it could lose what it holds.
    m_work->remove(u"tatiller.txt"_s);
    // The mkdir must succeed, so the later failure comes from the folder and not from a leftover
    // file.
    QVERIFY(QDir(m_work->path()).mkdir(u"tatiller.txt"_s));
    MainWindow& form = startOn(at(kMonday, "08:00:00"));
    child<QAction>(form, "holidaysAction")->trigger();
    const QString failure =
        u"Cannot open file \"%1\". Is a directory."_s.arg(m_work->file(u"tatiller.txt"_s));
    // By the end of start-up and the triggered action, two identical reports naming the folder's
    // path are expected, and no dialog exists.
    QCOMPARE(m_harness->errors.shown, QStringList({failure, failure}));
    QVERIFY(!form.findChild<HolidaysDialog*>());
}

void WindowHolidaysTest::dialogListsAddsRemovesAndSaves() {
    m_work->write(u"tatiller.txt"_s, "# okul\r\n01.01.2027 Y\xc4\xb1lba\xc5\x9f\xc4\xb1\r\n"
                                     "28.10.2026 12:30 Arife\r\n23.04 Bayram\r\n");
    MainWindow& form = startOn(at(kMonday, "08:00:00"));
    // The tray menu lists its four entries in this order, with the holidays entry third.
    QCOMPARE(menuTexts(*child<QMenu>(form, "trayMenu")),
             QStringList({u"Programı Aç"_s, u"Zil Kaydı…"_s, u"Tatil Günleri…"_s, u"Çıkış"_s}));
    // The window is shown and made active before Ctrl+T is sent to it; the next line expects the
    // dialog to exist afterwards.
    QVERIFY(m_harness->showActive());
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    HolidaysDialog& dialog = *child<HolidaysDialog>(form, "holidaysDialog");
    // The dialog gives the comment line no row. Every-year days read "her yıl", half days add
    // their time and "itibarıyla", and the row order differs from the file's.
    QCOMPARE(listed(dialog),
             QStringList({u"23.04 her yıl — Bayram"_s, u"28.10.2026 12:30 itibarıyla — Arife"_s,
                          u"01.01.2027 — Yılbaşı"_s}));

    // A holiday needs a name before it can be added, and one that its line does not read back
    // as a time of the day.
    QVERIFY(!child<QPushButton>(dialog, "addButton")->isEnabled());
    child<QLineEdit>(dialog, "nameBox")->setText(u"12:30 toplantı"_s);
    QVERIFY(!child<QPushButton>(dialog, "addButton")->isEnabled());
    // A range from one Monday to the Friday after it.
    child<QDateEdit>(dialog, "firstDate")->setDate(QDate(2026, 12, 14));
    child<QCheckBox>(dialog, "rangeBox")->setChecked(true);
    child<QDateEdit>(dialog, "lastDate")->setDate(QDate(2026, 12, 18));
    // Checking the range box disables the half-day box.
    QVERIFY(!child<QCheckBox>(dialog, "halfDayBox")->isEnabled());
    child<QLineEdit>(dialog, "nameBox")->setText(u"Kış arası"_s);
    QTest::mouseClick(child<QPushButton>(dialog, "addButton"), Qt::LeftButton);
    // The added row becomes the current item, and a range shows an en dash between its two dates.
    QCOMPARE(child<QListWidget>(dialog, "holidayList")->currentItem()->text(),
             u"14.12.2026 – 18.12.2026 — Kış arası"_s);
    // Row 0 is the every-year Bayram line, so removing it leaves the other three.
    child<QListWidget>(dialog, "holidayList")->setCurrentRow(0);
    QTest::mouseClick(child<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
    QCOMPARE(listed(dialog),
             QStringList({u"28.10.2026 12:30 itibarıyla — Arife"_s,
                          u"14.12.2026 – 18.12.2026 — Kış arası"_s, u"01.01.2027 — Yılbaşı"_s}));

    QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    // Saving closes the dialog, which QTRY_VERIFY waits for.
    QTRY_VERIFY(!form.findChild<HolidaysDialog*>());
    // The saved file keeps the comment line and the surviving lines in their old file order and
    // drops the removed line. It appends the new range, written with a plain hyphen and no spaces
    // between the dates.
    QCOMPARE(
        m_work->read(u"tatiller.txt"_s),
        QByteArray(
            "# okul\r\n01.01.2027 Y\xc4\xb1lba\xc5\x9f\xc4\xb1\r\n"
            "28.10.2026 12:30 Arife\r\n14.12.2026-18.12.2026 K\xc4\xb1\xc5\x9f aras\xc4\xb1\r\n"));
    // The engine and the window follow the saved list.
    m_harness->tickAt(at(kMonday.addDays(7), "08:20:00"));
    // Monday a week later at 08:20 falls inside the new range, so no bell plays and the range's
    // name shows.
    QVERIFY(m_harness->sound.played.isEmpty());
    QCOMPARE(child<QLabel>(form, "holidayName")->text(), u"Kış arası"_s);
    QVERIFY(m_harness->errors.shown.isEmpty());
}

void WindowHolidaysTest::failedSaveLosesNothing() {
    m_work->write(u"tatiller.txt"_s, "23.04 Bayram\r\n");
    // The list can still be read, so the dialog opens, but the save is expected to fail.
    m_work->setReadOnly(u"tatiller.txt"_s, true);
    MainWindow& form = startOn(at(kMonday, "08:00:00"));
    HolidaysDialog& dialog = openDialog();
    // A half day on the Monday from 08:30, added to the dialog but not yet saved.
    child<QDateEdit>(dialog, "firstDate")->setDate(kMonday);
    child<QCheckBox>(dialog, "halfDayBox")->setChecked(true);
    child<QTimeEdit>(dialog, "fromTime")->setTime(QTime(8, 30));
    child<QLineEdit>(dialog, "nameBox")->setText(u"Yarım gün"_s);
    QTest::mouseClick(child<QPushButton>(dialog, "addButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);

    // Exactly one report is expected, starting with the path that could not be created; the full
    // message is printed if the check fails.
    QCOMPARE(m_harness->errors.shown.size(), 1);
    QVERIFY2(m_harness->errors.shown.first().startsWith(
                 u"Cannot create file \"%1\". "_s.arg(m_work->file(u"tatiller.txt"_s))),
             qPrintable(m_harness->errors.shown.first()));
    // After the failed save, the file's bytes, the open dialog and both of its rows stay as they
    // were, and at 08:00 no holiday shows.
    QCOMPARE(m_work->read(u"tatiller.txt"_s), QByteArray("23.04 Bayram\r\n"));
    QCOMPARE(form.findChild<HolidaysDialog*>(), &dialog);
    QCOMPARE(listed(dialog), QStringList({u"23.04 her yıl — Bayram"_s,
                                          u"07.12.2026 08:30 itibarıyla — Yarım gün"_s}));
    QVERIFY(child<QLabel>(form, "holidayTitle")->isHidden());

    // Once the file is writable, a second save from the same dialog writes the half day as date,
    // time and name, and the 08:30 tick then shows it.
    m_work->setReadOnly(u"tatiller.txt"_s, false);
    QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    QCOMPARE(m_work->read(u"tatiller.txt"_s),
             QByteArray("23.04 Bayram\r\n07.12.2026 08:30 Yar\xc4\xb1m g\xc3\xbcn\r\n"));
    m_harness->tickAt(at(kMonday, "08:30:00"));
    QCOMPARE(child<QLabel>(form, "holidayName")->text(), u"Yarım gün"_s);
}

QTEST_MAIN(WindowHolidaysTest)
#include "tst_window_holidays.moc"
