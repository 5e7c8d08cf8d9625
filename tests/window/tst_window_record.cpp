/*
 * Checks the read-only bell record view and the record lines that staff actions write. Each test
 * gets its own state folder through XDG_STATE_HOME, a copy of the sample school and a started
 * harness. Day files are written straight into that folder, and openView raises the view from the
 * tray action or the keyboard. The tests then compare what the tree shows, row by row, through
 * rowsOf. The last test writes the record through RecordWriter and ProgramRecord instead, and
 * reads it back through the same view.
 */
#include "core/RecordFiles.h"
#include "core/RecordWriter.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "window/MainWindow.h"
#include "window/RecordView.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tavren;
using namespace tavren::test;
using namespace Qt::StringLiterals;

namespace {

// The harness's "now". The picker opens on this day, and the manual actions in
// whatStaffDoIsRecordedAndShown are timed from 10:50.
const QDateTime kMonday(QDate(2026, 12, 14), QTime(10, 50));

// The two ways the view is raised; the first test runs once for each.
enum class OpenBy { TrayEntry, Shortcut };

// Whether a row's sign shows anything: rows without a mark have an empty one.
bool showsSign(const QIcon& icon) {
    // The icon is rendered at 16 pixels, and any pixel with nonzero alpha counts. A null icon
    // gives an empty image, the loops never run, and it counts as no sign.
    const QImage image = icon.pixmap(16).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

// What a row of the view shows: its three texts, whether it has a sign, its text colour and
// whether it is in bold.
QString rowOf(const QTreeWidgetItem& item) {
    // Gives, for example, "10:41:07|el zili|zil1.mp3|-|" followed by the colour name. "|bold" is
    // added only for bold rows, so plain rows have five fields.
    return item.text(0) + u'|' + item.text(1) + u'|' + item.text(2) + u'|' +
           (showsSign(item.icon(0)) ? u"sign"_s : u"-"_s) + u'|' +
           item.foreground(2).color().name() + (item.font(2).bold() ? u"|bold"_s : QString());
}

// Top-level items in view order, so the list shows the order the view sorted them into.
QStringList rowsOf(const QTreeWidget& lines) {
    QStringList rows;
    for (int i = 0; i < lines.topLevelItemCount(); ++i)
        rows.append(rowOf(*lines.topLevelItem(i)));
    return rows;
}

} // namespace

// QTest::addColumn and QFETCH need the enum registered as a metatype.
Q_DECLARE_METATYPE(OpenBy)

// "Zil Kaydı…": the read-only view of a day's bell record, from the icon's menu or the keyboard.
class WindowRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensTodayNewestFirstWithFailuresMarked_data();
    void opensTodayNewestFirstWithFailuresMarked();
    void pickerShowsAnEarlierDay();
    void unreadableDayIsReported();
    void whatStaffDoIsRecordedAndShown();

private:
    RecordView& openView(OpenBy by);
    // Held by pointer so init can rebuild everything for each test function.
    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<WorkDir> m_school;
    std::unique_ptr<WindowHarness> m_harness;
};

void WindowRecordTest::init() {
    // The record is read from the test's own state folder, never from the user's.
    m_state = std::make_unique<QTemporaryDir>();
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->path()));
    // The program subfolder must exist so the tests can write day files into it before the view is
    // opened.
    QDir(m_state->path()).mkpath(u"tavren"_s);
    m_school = std::make_unique<WorkDir>();
    m_school->copySampleSchool();
    m_harness = std::make_unique<WindowHarness>(kMonday);
    m_harness->start();
}

// Tears down in reverse order of creation, so the window goes before the folders it was given.
void WindowRecordTest::cleanup() {
    m_harness.reset();
    m_school.reset();
    m_state.reset();
}

RecordView& WindowRecordTest::openView(OpenBy by) {
    MainWindow& form = m_harness->form();
    if (by == OpenBy::TrayEntry) {
        child<QAction>(form, "recordAction")->trigger();
    } else {
        // A key click only reaches an active window. If activation fails, the run stops here
        // rather than failing later at a less clear step.
        if (!m_harness->showActive())
            qFatal("the window did not become active");
        QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    }
    // Both paths must leave a child named recordView. Later code relies on getting that same
    // object back after a close.
    return *child<RecordView>(form, "recordView");
}

void WindowRecordTest::opensTodayNewestFirstWithFailuresMarked_data() {
    QTest::addColumn<OpenBy>("by");
    QTest::newRow("tray entry") << OpenBy::TrayEntry;
    QTest::newRow("Ctrl+K in the window") << OpenBy::Shortcut;
}

void WindowRecordTest::opensTodayNewestFirstWithFailuresMarked() {
    QFETCH(OpenBy, by);
    // Day files are named by date under the program subfolder. This one is for kMonday, so the
    // view shows it without any date change.
    QFile day(m_state->filePath(u"tavren/2026-12-14.log"_s));
    QVERIFY(day.open(QIODevice::WriteOnly));
    // Each line is a date, a time with milliseconds, a kind and its text. The view drops the date
    // and milliseconds and splits off the kind, as the expected rows show.
    day.write("2026-12-14 07:30:00.120 başlangıç Tavren 1.0, okul klasörü /okul\n"
              "2026-12-14 08:20:00.004 zil Pazartesi 1. ders giriş mars.mp3\n"
              "2026-12-14 08:25:00.003 kaçan zil 08:22:00 Pazartesi 1. ders öğretmen zil2.mp3 "
              "(saat 300 sn atladı)\n"
              "2026-12-14 09:10:00.002 hata Couldn't open 'cikis.mp3'\n"
              "2026-12-14 10:41:07.250 el zili zil1.mp3\n");
    day.close();

    const RecordView& view = openView(by);
    QVERIFY(view.isVisible());
    QCOMPARE(view.windowTitle(), u"Zil Kaydı"_s);
    // The picker opens on today and cannot go past it.
    QCOMPARE(child<QDateEdit>(view, "dayPicker")->date(), kMonday.date());
    QCOMPARE(child<QDateEdit>(view, "dayPicker")->maximumDate(), kMonday.date());
    // Unmarked rows are compared against the list's own text colour, so the test holds under any
    // palette.
    const QString plain =
        child<QTreeWidget>(view, "recordLines")->palette().color(QPalette::Text).name();
    // Rows come newest first. The error row gets a sign, #b00000 and bold; the missed bell gets a
    // sign and #a05000 without bold.
    QCOMPARE(rowsOf(*child<QTreeWidget>(view, "recordLines")),
             QStringList({u"10:41:07|el zili|zil1.mp3|-|"_s + plain,
                          u"09:10:00|hata|Couldn't open 'cikis.mp3'|sign|#b00000|bold"_s,
                          u"08:25:00|kaçan zil|08:22:00 Pazartesi 1. ders öğretmen zil2.mp3 "
                          "(saat 300 sn atladı)|sign|#a05000"_s,
                          u"08:20:00|zil|Pazartesi 1. ders giriş mars.mp3|-|"_s + plain,
                          u"07:30:00|başlangıç|Tavren 1.0, okul klasörü /okul|-|"_s + plain}));
    QVERIFY(!child<QLabel>(view, "emptyNote")->isVisible());
    QVERIFY(child<QLabel>(view, "fileLabel")->text().endsWith(u"/tavren/2026-12-14.log"_s));
    QCOMPARE(m_harness->errors.shown, QStringList());
}

void WindowRecordTest::pickerShowsAnEarlierDay() {
    QFile day(m_state->filePath(u"tavren/2026-12-11.log"_s));
    QVERIFY(day.open(QIODevice::WriteOnly));
    day.write("2026-12-11 15:30:00.004 zil Cuma 8. ders çıkış zil3.mp3\n"
              "2026-12-11 15:31:02.000 durdur\n");
    day.close();

    // No file exists for today in this test, so the empty note shows and the list is hidden.
    RecordView& view = openView(OpenBy::TrayEntry);
    QVERIFY(child<QLabel>(view, "emptyNote")->isVisible());
    QVERIFY(!child<QTreeWidget>(view, "recordLines")->isVisible());
    QCOMPARE(child<QLabel>(view, "emptyNote")->text(), u"Bu gün için kayıt yok."_s);

    // Changing the date reloads at once. The later "durdur" line becomes row 0, and it has no text
    // after the kind.
    child<QDateEdit>(view, "dayPicker")->setDate(QDate(2026, 12, 11));
    QVERIFY(!child<QLabel>(view, "emptyNote")->isVisible());
    QCOMPARE(child<QTreeWidget>(view, "recordLines")->topLevelItemCount(), 2);
    QCOMPARE(child<QTreeWidget>(view, "recordLines")->topLevelItem(0)->text(1), u"durdur"_s);
    QCOMPARE(child<QTreeWidget>(view, "recordLines")->topLevelItem(1)->text(2),
             u"Cuma 8. ders çıkış zil3.mp3"_s);

    // Asked for again, the view comes back on today.
    view.close();
    // The returned reference is ignored and the old view is queried. The same object is reused and
    // reset to today, where the empty note shows again.
    openView(OpenBy::TrayEntry);
    QCOMPARE(child<QDateEdit>(view, "dayPicker")->date(), kMonday.date());
    QVERIFY(child<QLabel>(view, "emptyNote")->isVisible());
}

void WindowRecordTest::unreadableDayIsReported() {
    // A directory in place of the day file makes opening it fail. The view passes the file error
    // text, with the full path, to the error sink.
    QDir(m_state->path()).mkpath(u"tavren/2026-12-14.log"_s);
    openView(OpenBy::TrayEntry);
    QCOMPARE(m_harness->errors.shown, QStringList{u"Cannot open file \"%1\". Is a directory."_s.arg(
                                          m_state->filePath(u"tavren/2026-12-14.log"_s))});
}

// A bell, a manual bell, an announcement and "Durdur" are recorded as they happened, and the
// view shows them newest first. "Anons Et" stops what plays before the announcement without a
// "durdur" line: only the button says so.
void WindowRecordTest::whatStaffDoIsRecordedAndShown() {
    MainWindow& form = m_harness->form();
    QStringList reports;
    // Write failures are collected in reports. The test ends by requiring that there are none.
    RecordWriter writer(m_harness->clock, recordFolder(),
                        [&reports](const QString& message) { reports.append(message); });
    // Set up before the first tick, so the 10:50:00 bell is the first line recorded.
    const ProgramRecord record(writer);
    m_harness->tickAt(kMonday);
    // 10:50:00 plus 30250 ms is 10:50:30.250, shown as 10:50:30. Plus 2000 ms gives 10:50:32, and
    // plus 5000 ms gives 10:50:37.
    m_harness->clock.advanceMs(30250);
    child<QPushButton>(form, "entryBellButton")->click();
    m_harness->clock.advanceMs(2000);
    child<QPushButton>(form, "announceButton")->click();
    m_harness->clock.advanceMs(5000);
    child<QPushButton>(form, "stopButton")->click();
    // Written lines must reach the day file before the view reads it.
    writer.flush();

    const RecordView& view = openView(OpenBy::TrayEntry);
    const QString plain =
        child<QTreeWidget>(view, "recordLines")->palette().color(QPalette::Text).name();
    QCOMPARE(rowsOf(*child<QTreeWidget>(view, "recordLines")),
             QStringList({u"10:50:37|durdur||-|"_s + plain,
                          u"10:50:32|anons|anonslar/Nöbetçi öğrenciler.mp3|-|"_s + plain,
                          u"10:50:30|el zili|zil1.mp3|-|"_s + plain,
                          u"10:50:00|zil|Pazartesi 4. ders giriş zil1.mp3|-|"_s + plain}));
    QCOMPARE(reports, QStringList());
}

QTEST_MAIN(WindowRecordTest)
#include "tst_window_record.moc"
