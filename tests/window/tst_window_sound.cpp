/*
 * Checks the main window's sound controls against the harness's fake player and error sink. At
 * start, the announcement list is filled from the school's announcement folder, and the timetable
 * loads even when that folder is missing. The three manual bell buttons play fixed files and log
 * an info line, and a second press starts the bell over. "Anons Et" stops first and then plays the
 * selected entry. A file the player cannot open leaves nothing playing and shows one error.
 */
#include "grid/TimetableView.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "timetable/DayTable.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace tavren;
using namespace tavren::test;

namespace {

// Manual bell log lines begin with this time, 08:30:15, and move to 08:30:16 after a one-second
// advance.
const QDateTime kMonday(QDate(2026, 12, 7), QTime(8, 30, 15));

// Item texts in list order, for direct comparison with an expected list.
QStringList items(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.item(i)->text());
    return out;
}

// The sample school with its announcement folder replaced by these entries; a name ending in
// "/" is a sub-folder.
void schoolWithAnnouncements(const WorkDir& dir, const QStringList& entries) {
    dir.copySampleSchool();
    // The sample folder is removed and made again empty, so only the given entries exist in it.
    QDir(dir.file(QStringLiteral("anonslar"))).removeRecursively();
    QDir(dir.path()).mkdir(QStringLiteral("anonslar"));
    for (const QString& entry : entries) {
        // A sub-folder entry is made by writing x.mp3 inside it. The folder then holds a sound
        // file of its own, yet must stay out of the list.
        if (entry.endsWith(QLatin1Char('/')))
            dir.write(QStringLiteral("anonslar/") + entry + QStringLiteral("x.mp3"), "ses");
        else
            dir.write(QStringLiteral("anonslar/") + entry, "ses");
    }
}

// Returns null when no push button has that name; the caller checks it with QVERIFY.
QPushButton* button(MainWindow& form, const QString& name) {
    return form.findChild<QPushButton*>(name);
}

} // namespace

class WindowSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpFillsTheList_data();
    void startUpFillsTheList();
    void missingFolderGivesOneErrorAndAnEmptyList();
    void manualBellsPlayTheStandardSounds_data();
    void manualBellsPlayTheStandardSounds();
    void anonsEtPlaysTheSelectedAnnouncement();
    void missingBellShowsTheErrorAfterStopping();
};

void WindowSoundTest::startUpFillsTheList_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    // The sub-folder and the dot-named file are left out, .wav is kept, and "A.mp3" sorts before
    // "b.mp3" with case ignored.
    QTest::newRow("plain files only, case-blind order")
        << QStringList{QStringLiteral("b.mp3"), QStringLiteral("A.mp3"), QStringLiteral("c.wav"),
                       QStringLiteral("eski/"), QStringLiteral(".gizli.mp3")}
        << QStringList{QStringLiteral("A.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.wav")};
    // A folder holding only a sub-folder gives an empty list and no error.
    QTest::newRow("only a sub-folder") << QStringList{QStringLiteral("eski/")} << QStringList();
}

void WindowSoundTest::startUpFillsTheList() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    WorkDir dir;
    schoolWithAnnouncements(dir, entries);
    // Start-up must leave the process's current directory as it found it.
    const QString startDirectory = QDir::currentPath();
    WindowHarness harness(kMonday);
    MainWindow& form = harness.start();

    QCOMPARE(items(*child<QListWidget>(form, "announcementList")), expected);
    QCOMPARE(child<QListWidget>(form, "announcementList")->currentRow(),
             expected.isEmpty() ? -1 : 0);
    QCOMPARE(child<QListWidget>(form, "announcementList")->selectedItems().size(),
             expected.isEmpty() ? 0 : 1);
    QCOMPARE(QDir::currentPath(), startDirectory);
    QCOMPARE(harness.errors.shown, QStringList());
}

void WindowSoundTest::missingFolderGivesOneErrorAndAnEmptyList() {
    WorkDir dir;
    dir.copySampleSchool();
    QDir(dir.file(QStringLiteral("anonslar"))).removeRecursively();
    const QString startDirectory = QDir::currentPath();
    WindowHarness harness(kMonday);
    MainWindow& form = harness.start();

    // A missing folder gives exactly one error, with this text.
    QCOMPARE(harness.errors.shown,
             QStringList{QStringLiteral("The specified file was not found.")});
    QCOMPARE(child<QListWidget>(form, "announcementList")->count(), 0);
    QCOMPARE(QDir::currentPath(), startDirectory);
    // The timetable still loads: every day grid has 16 rows, and day 0 starts at 08:20:00.
    for (const DayInfo& day : dayTable())
        QCOMPARE(dayView(form, day)->rowCount(), 16);
    QCOMPARE(dayView(form, 0)->cellText(0, 0), QStringLiteral("08:20:00"));

    // "Anons Et" on the empty list stops what plays, then fails to read the selection.
    QTest::mouseClick(child<QPushButton>(form, "entryBellButton"), Qt::LeftButton);
    harness.errors.shown.clear();
    harness.sound.calls.clear();
    QTest::mouseClick(child<QPushButton>(form, "announceButton"), Qt::LeftButton);
    // The stop happens before the empty selection is read, and that read then fails with row -1.
    QCOMPARE(harness.sound.calls, QStringList{QStringLiteral("stop")});
    QCOMPARE(harness.errors.shown, QStringList{QStringLiteral("List index out of bounds (-1)")});
}

void WindowSoundTest::manualBellsPlayTheStandardSounds_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("sound");
    QTest::newRow("Giriş Zili Çal")
        << QStringLiteral("entryBellButton") << QStringLiteral("zil1.mp3");
    QTest::newRow("Öğretmen Zili Çal")
        << QStringLiteral("teacherBellButton") << QStringLiteral("zil2.mp3");
    QTest::newRow("Çıkış Zili Çal")
        << QStringLiteral("exitBellButton") << QStringLiteral("zil3.mp3");
}

void WindowSoundTest::manualBellsPlayTheStandardSounds() {
    QFETCH(QString, buttonName);
    QFETCH(QString, sound);
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kMonday);
    MainWindow& form = harness.start();
    QPushButton* bell = button(form, buttonName);
    QVERIFY(bell);

    // ignoreMessage both expects and swallows the info line. The anchored pattern matches the
    // whole line, with the sound name escaped for its dot.
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(QStringLiteral("^08:30:15 manual bell ") +
                                            QRegularExpression::escape(sound) + QLatin1Char('$')));
    QTest::mouseClick(bell, Qt::LeftButton);
    // Pressed again, the bell starts over.
    harness.clock.advanceSeconds(1);
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^08:30:16 manual bell ")));
    QTest::mouseClick(bell, Qt::LeftButton);

    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("play:") + sound, QStringLiteral("play:") + sound}));
    QCOMPARE(harness.errors.shown, QStringList());
}

void WindowSoundTest::anonsEtPlaysTheSelectedAnnouncement() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(kMonday);
    MainWindow& form = harness.start();
    // The sample folder's entries, in the order the list sorts them; the first is selected at
    // start.
    QCOMPARE(items(*child<QListWidget>(form, "announcementList")),
             (QStringList{QStringLiteral("Nöbetçi öğrenciler.mp3"),
                          QStringLiteral("Öğretmenler toplantısı.mp3"),
                          QStringLiteral("Teneffüs bitti.wav"), QStringLiteral("Tören.mp3")}));

    // Even with nothing playing, a stop goes out first. The play path is relative, under
    // anonslar/.
    QTest::mouseClick(child<QPushButton>(form, "announceButton"), Qt::LeftButton);
    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("stop"),
                          QStringLiteral("play:anonslar/Nöbetçi öğrenciler.mp3")}));

    // A bell playing is cut off by the announcement the user picks next.
    QTest::mouseClick(child<QPushButton>(form, "exitBellButton"), Qt::LeftButton);
    // Row 3 is Tören.mp3 in the order checked above.
    child<QListWidget>(form, "announcementList")->setCurrentRow(3);
    harness.sound.calls.clear();
    QTest::ignoreMessage(QtInfoMsg, "08:30:15 announcement anonslar/Tören.mp3");
    QTest::mouseClick(child<QPushButton>(form, "announceButton"), Qt::LeftButton);
    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("stop"), QStringLiteral("play:anonslar/Tören.mp3")}));
    QCOMPARE(harness.errors.shown, QStringList());

    // Ctrl+click on the selected item does not leave the list without a selection.
    const QRect selected =
        child<QListWidget>(form, "announcementList")
            ->visualItemRect(child<QListWidget>(form, "announcementList")->item(3));
    // A Ctrl+click on the selected item must not clear it; both the selection and the current row
    // stay on item 3.
    QTest::mouseClick(child<QListWidget>(form, "announcementList")->viewport(), Qt::LeftButton,
                      Qt::ControlModifier, selected.center());
    QCOMPARE(child<QListWidget>(form, "announcementList")->selectedItems().size(), 1);
    QCOMPARE(child<QListWidget>(form, "announcementList")->currentRow(), 3);
}

void WindowSoundTest::missingBellShowsTheErrorAfterStopping() {
    WorkDir dir;
    dir.copySampleSchool();
    // The file is deleted, and the fake player is told to fail on its name.
    dir.remove(QStringLiteral("zil2.mp3"));
    WindowHarness harness(kMonday);
    harness.sound.failing.insert(QStringLiteral("zil2.mp3"));
    MainWindow& form = harness.start();

    QTest::mouseClick(child<QPushButton>(form, "entryBellButton"), Qt::LeftButton);
    QVERIFY(harness.sound.open);
    // The failed play leaves nothing open, so zil1.mp3 is no longer playing either. One error
    // names the file.
    QTest::mouseClick(child<QPushButton>(form, "teacherBellButton"), Qt::LeftButton);

    QVERIFY(!harness.sound.open);
    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("play:zil1.mp3"), QStringLiteral("play:zil2.mp3")}));
    QCOMPARE(harness.errors.shown, QStringList{QStringLiteral("cannot open zil2.mp3.")});
}

QTEST_MAIN(WindowSoundTest)
#include "tst_window_sound.moc"
