/*
 * Drives the main window through FormHarness and checks its sound side: filling the announcement
 * list at start-up, a missing announcement folder, the three manual bell buttons, "Anons Et"
 * (BitBtn7) and a bell whose file fails. The harness's fake player records each call as "stop" or
 * "play:NAME", and harness.errors.shown collects every error message the window shows. Each test
 * builds its own WorkDir from the sample school before the form starts, because the list is read
 * only at start-up.
 */
#include "support/Fixtures.h"
#include "support/FormHarness.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableView.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace tavren;
using namespace tavren::test;

namespace {

// Monday at 08:30:15 is the clock every harness starts from, so each expected log line begins with
// 08:30:15 unless the clock is advanced.
const QDateTime kMonday(QDate(2026, 12, 7), QTime(8, 30, 15));

// Collects the texts of the list's rows from top to bottom, so the whole list can be compared at
// once.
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
    QDir(dir.file(QStringLiteral("anonslar"))).removeRecursively();
    QDir(dir.path()).mkdir(QStringLiteral("anonslar"));
    for (const QString& entry : entries) {
        // A sub-folder entry is created by writing x.mp3 inside it ("eski/" gives
        // anonslar/eski/x.mp3), so the folder exists and holds a file that the list must still
        // leave out.
        if (entry.endsWith(QLatin1Char('/')))
            dir.write(QStringLiteral("anonslar/") + entry + QStringLiteral("x.mp3"), "ses");
        else
            dir.write(QStringLiteral("anonslar/") + entry, "ses");
    }
}

QPushButton* button(TForm1& form, const QString& name) {
    return form.findChild<QPushButton*>(name);
}

} // namespace

class SoundWindowTest : public QObject {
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

void SoundWindowTest::startUpFillsTheList_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    // b.mp3 is written first yet ends up after A.mp3. The sub-folder eski/ and the hidden
    // .gizli.mp3 do not appear at all.
    QTest::newRow("plain files only, case-blind order")
        << QStringList{QStringLiteral("b.mp3"), QStringLiteral("A.mp3"), QStringLiteral("c.wav"),
                       QStringLiteral("eski/"), QStringLiteral(".gizli.mp3")}
        << QStringList{QStringLiteral("A.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.wav")};
    // A folder that holds only a sub-folder yields an empty list and no error.
    QTest::newRow("only a sub-folder") << QStringList{QStringLiteral("eski/")} << QStringList();
}

void SoundWindowTest::startUpFillsTheList() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    WorkDir dir;
    schoolWithAnnouncements(dir, entries);
    // Recorded so the test can check that start-up reads the folder without changing the current
    // directory.
    const QString startDirectory = QDir::currentPath();
    FormHarness harness(kMonday);
    TForm1& form = harness.start();

    QCOMPARE(items(*form.ListBox1), expected);
    // After start-up the first row is both current and the only selected row; with no rows the
    // current row is -1 and nothing is selected.
    QCOMPARE(form.ListBox1->currentRow(), expected.isEmpty() ? -1 : 0);
    QCOMPARE(form.ListBox1->selectedItems().size(), expected.isEmpty() ? 0 : 1);
    QCOMPARE(QDir::currentPath(), startDirectory);
    QCOMPARE(harness.errors.shown, QStringList());
}

void SoundWindowTest::missingFolderGivesOneErrorAndAnEmptyList() {
    WorkDir dir;
    dir.copySampleSchool();
    QDir(dir.file(QStringLiteral("anonslar"))).removeRecursively();
    const QString startDirectory = QDir::currentPath();
    FormHarness harness(kMonday);
    TForm1& form = harness.start();

    // The error is shown exactly once. The shown text ends in a full stop that the AppError text
    // from listAnnouncements does not have.
    QCOMPARE(harness.errors.shown,
             QStringList{QStringLiteral("The specified file was not found.")});
    QCOMPARE(form.ListBox1->count(), 0);
    QCOMPARE(QDir::currentPath(), startDirectory);
    // A missing announcement folder does not stop the timetables from loading: every day's view
    // still has its 16 rows, and the first cell holds 08:20:00.
    for (const DayInfo& day : dayTable())
        QCOMPARE(form.view(day)->rowCount(), 16);
    QCOMPARE(form.cxGrid1TableView1->cellText(0, 0), QStringLiteral("08:20:00"));

    // "Anons Et" on the empty list stops what plays, then fails to read the selection.
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    // The bell started just before means something is playing when Anons Et is pressed. Clearing
    // the calls and errors here leaves only the announcement's effects to compare.
    harness.errors.shown.clear();
    harness.sound.calls.clear();
    QTest::mouseClick(form.BitBtn7, Qt::LeftButton);
    QCOMPARE(harness.sound.calls, QStringList{QStringLiteral("stop")});
    // Stopping comes first and succeeds; only afterwards does reading the current row fail, with
    // index -1.
    QCOMPARE(harness.errors.shown, QStringList{QStringLiteral("List index out of bounds (-1)")});
}

void SoundWindowTest::manualBellsPlayTheStandardSounds_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("sound");
    // Each row pairs a bell button with the sound file it must play.
    QTest::newRow("Giriş Zili Çal") << QStringLiteral("BitBtn3") << QStringLiteral("zil1.mp3");
    QTest::newRow("Öğretmen Zili Çal") << QStringLiteral("BitBtn4") << QStringLiteral("zil2.mp3");
    QTest::newRow("Çıkış Zili Çal") << QStringLiteral("BitBtn5") << QStringLiteral("zil3.mp3");
}

void SoundWindowTest::manualBellsPlayTheStandardSounds() {
    QFETCH(QString, buttonName);
    QFETCH(QString, sound);
    WorkDir dir;
    dir.copySampleSchool();
    FormHarness harness(kMonday);
    TForm1& form = harness.start();
    QPushButton* bell = button(form, buttonName);
    QVERIFY(bell);

    // ignoreMessage expects this info line and keeps it out of the output; the test fails if the
    // line is never logged. The sound name is escaped because it contains a dot.
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(QStringLiteral("^08:30:15 manual bell ") +
                                            QRegularExpression::escape(sound) + QLatin1Char('$')));
    QTest::mouseClick(bell, Qt::LeftButton);
    // Pressed again, the bell starts over.
    harness.clock.advanceSeconds(1);
    // The clock was advanced one second, so this line must carry 08:30:16, which shows the time
    // comes from the harness clock.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^08:30:16 manual bell ")));
    QTest::mouseClick(bell, Qt::LeftButton);

    // No "stop" appears between the two plays. Starting over is left to playFile, which closes the
    // open sound first.
    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("play:") + sound, QStringLiteral("play:") + sound}));
    QCOMPARE(harness.errors.shown, QStringList());
}

void SoundWindowTest::anonsEtPlaysTheSelectedAnnouncement() {
    WorkDir dir;
    dir.copySampleSchool();
    FormHarness harness(kMonday);
    TForm1& form = harness.start();
    // These are the sample school's four announcements as listed at start-up; the first of them is
    // selected.
    QCOMPARE(
        items(*form.ListBox1),
        (QStringList{QStringLiteral("Nöbetçi öğrenciler.mp3"), QStringLiteral("Teneffüs bitti.wav"),
                     QStringLiteral("Tören.mp3"), QStringLiteral("Öğretmenler toplantısı.mp3")}));

    // With the first row selected, Anons Et stops first and then plays the file under the
    // anonslar/ prefix.
    QTest::mouseClick(form.BitBtn7, Qt::LeftButton);
    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("stop"),
                          QStringLiteral("play:anonslar/Nöbetçi öğrenciler.mp3")}));

    // A bell playing is cut off by the announcement the user picks next.
    QTest::mouseClick(form.BitBtn5, Qt::LeftButton);
    // Row 2 is Tören.mp3, and it is picked while the exit bell started just above is playing.
    form.ListBox1->setCurrentRow(2);
    harness.sound.calls.clear();
    // The clock was not advanced, so the announcement line still carries 08:30:15.
    QTest::ignoreMessage(QtInfoMsg, "08:30:15 announcement anonslar/Tören.mp3");
    QTest::mouseClick(form.BitBtn7, Qt::LeftButton);
    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("stop"), QStringLiteral("play:anonslar/Tören.mp3")}));
    QCOMPARE(harness.errors.shown, QStringList());

    // Ctrl+click on the selected item does not leave the list without a selection.
    const QRect selected = form.ListBox1->visualItemRect(form.ListBox1->item(2));
    // In a Qt list, Ctrl+click on the selected item would otherwise deselect it. This window's
    // list keeps the one item selected and row 2 current.
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      selected.center());
    QCOMPARE(form.ListBox1->selectedItems().size(), 1);
    QCOMPARE(form.ListBox1->currentRow(), 2);
}

void SoundWindowTest::missingBellShowsTheErrorAfterStopping() {
    WorkDir dir;
    dir.copySampleSchool();
    // zil2.mp3 is removed from disk and marked failing in the fake player, so playing it throws as
    // a missing file would.
    dir.remove(QStringLiteral("zil2.mp3"));
    FormHarness harness(kMonday);
    harness.sound.failing.insert(QStringLiteral("zil2.mp3"));
    TForm1& form = harness.start();

    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    // The entry bell is still playing when the second button is pressed.
    QVERIFY(harness.sound.open);
    QTest::mouseClick(form.BitBtn4, Qt::LeftButton);

    // The failed play leaves the player closed: zil1.mp3 was stopped before the failure, and
    // nothing is left open afterwards.
    QVERIFY(!harness.sound.open);
    QCOMPARE(harness.sound.calls,
             (QStringList{QStringLiteral("play:zil1.mp3"), QStringLiteral("play:zil2.mp3")}));
    // The fake player's error text is shown once, ending in a full stop.
    QCOMPARE(harness.errors.shown, QStringList{QStringLiteral("cannot open zil2.mp3.")});
}

QTEST_MAIN(SoundWindowTest)
#include "tst_sound_window.moc"
