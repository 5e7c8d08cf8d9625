/*
 * Checks the weekday table and the day timetable files end to end. Files are written into a
 * temporary working directory, loaded into a TimetableModel and TextBuffer, saved, and compared
 * byte for byte. Other cases cover the save's encoding, failing writes stopping the week's save,
 * the Turkish messages for bad cells, unsaved days and missing files, the model's item-model
 * contract, and how the grid draws the current cell without focus.
 */
#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/TextBuffer.h"
#include "grid/TimetableView.h"
#include "support/FailingWriteCalls.h"
#include "support/Fixtures.h"
#include "timetable/DayTable.h"
#include "timetable/SchoolFolder.h"
#include "timetable/TimeCellCheck.h"
#include "timetable/TimetableFile.h"
#include "timetable/TimetableModel.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>

using namespace tavren;
using namespace tavren::test;

namespace {

// The header lines as the writer makes them, in Windows-1254, CR LF.
const QByteArray kTitle("  Giri\xFE  \xD6\xF0retmen  \xC7\xFDk\xFD\xFE    Zil-1    Zil-2    Zil-3");
// Six groups of eight dashes with single blanks between them: 53 characters, the width of a full
// period line.
const QByteArray kRule("-------- -------- -------- -------- -------- --------");
const QByteArray kCrLf("\r\n");

// Each line, the last included, is followed by `end`, so every built file ends with a line end.
QByteArray lines(const QList<QByteArray>& list, const QByteArray& end = kCrLf) {
    QByteArray out;
    for (const QByteArray& l : list)
        out += l + end;
    return out;
}

// The first line is followed by fifteen copies of `rest`, sixteen periods in all. With the title
// and rule, a complete file has 18 lines.
QList<QByteArray> periods(const QByteArray& first, const QByteArray& rest) {
    QList<QByteArray> list{first};
    for (int i = 1; i < 16; ++i)
        list.append(rest);
    return list;
}

// A period line as found on disk: three eight-character times and three sound names,
// blank-separated, 53 characters in all. Its first 26 characters are the times alone.
const QByteArray kFirst("08:30:00 09:10:00 09:15:00 zil1.mp3 zil2.mp3 zil3.mp3");
const QByteArray kUnused("00:00:00 00:00:00 00:00:00 zil1.mp3 zil2.mp3 zil3.mp3");
// The saved form puts a comma after each of the three times and keeps the blank-separated sound
// names after the third comma.
const QByteArray kFirstSaved("08:30:00,09:10:00,09:15:00,zil1.mp3 zil2.mp3 zil3.mp3");
const QByteArray kUnusedSaved("00:00:00,00:00:00,00:00:00,zil1.mp3 zil2.mp3 zil3.mp3");
// An empty cell is saved as eight blanks, so each comma keeps the place it has in a line with
// times.
const QByteArray kEmptySaved("        ,        ,        ,");

// The seven days as the window holds them: loaded from their files, saved in DayTable order.
struct WeekOnDisk {
    // Indexed by tabIndex, from Monday at 0 to Sunday at 6.
    std::array<TimetableModel, 7> models;
    // One buffer serves every load, so after load() it holds what the last day loaded left, its
    // encoding included. Both buffers are passed to every day's save.
    TextBuffer loadBuffer;
    TextBuffer previousBuffer;

    TimetableModel& model(const DayInfo& day) {
        return models[static_cast<std::size_t>(day.tabIndex)];
    }
    void load() {
        for (const DayInfo& day : dayTable())
            loadTimetable(day, model(day), loadBuffer);
    }
    // Gives every day's file these bytes and loads them.
    void loadFrom(const WorkDir& dir, const QByteArray& bytes) {
        // The same bytes go to all seven files before any of them is loaded.
        for (const DayInfo& day : dayTable())
            dir.write(day.timetablePath, bytes);
        load();
    }
    // Saves Monday to Sunday and stops at the first failure; gives its message, or nothing.
    QString save() {
        // Only AppError is caught, and an empty return means all seven days were saved.
        try {
            for (const DayInfo& day : dayTable())
                saveTimetable(day, model(day), loadBuffer, previousBuffer);
        } catch (const AppError& error) {
            return error.message();
        }
        return QString();
    }
};

} // namespace

class TimetableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void weekdays_data();
    void weekdays();
    void fileFormat_data();
    void fileFormat();
    void writingEncodingFollowsTheLastLoad();
    void unmarkedUtf8KeepsItsSoundNames();
    void soundNameTheCodePageLacksIsKept();
    void failedSaveKeepsEveryFile_data();
    void failedSaveKeepsEveryFile();
    void nonTimeCells_data();
    void nonTimeCells();
    void viewWithoutRows();
    void saveStopsAtTheFirstFailure();
    void notSavedDays_data();
    void notSavedDays();
    void notASchoolFolder_data();
    void notASchoolFolder();
    void modelIsSound();
    void setDataTakesOnlyTheEditRole_data();
    void setDataTakesOnlyTheEditRole();
    void currentCellKeepsItsFrameWithoutFocus();
};

void TimetableTest::weekdays_data() {
    // weekdayNumber runs from Sunday at 1 to Saturday at 7, while tabIndex runs from Monday at 0
    // to Sunday at 6. Each row also fixes the day's name, tab caption and file under txtler.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    // 2026-12-07 is a Monday.
    QTest::newRow("Monday") << QDate(2026, 12, 7) << 2 << QStringLiteral("Pazartesi") << 0
                            << QStringLiteral("P.tesi") << QStringLiteral("txtler/pazartesi.txt");
    QTest::newRow("Tuesday") << QDate(2026, 12, 8) << 3 << QStringLiteral("Salı") << 1
                             << QStringLiteral("Salı") << QStringLiteral("txtler/sali.txt");
    QTest::newRow("Wednesday") << QDate(2026, 12, 9) << 4 << QStringLiteral("Çarşamba") << 2
                               << QStringLiteral("Çarş.") << QStringLiteral("txtler/carsamba.txt");
    QTest::newRow("Thursday") << QDate(2026, 12, 10) << 5 << QStringLiteral("Perşembe") << 3
                              << QStringLiteral("Perş.") << QStringLiteral("txtler/persembe.txt");
    QTest::newRow("Friday") << QDate(2026, 12, 11) << 6 << QStringLiteral("Cuma") << 4
                            << QStringLiteral("Cuma") << QStringLiteral("txtler/cuma.txt");
    QTest::newRow("Saturday") << QDate(2026, 12, 12) << 7 << QStringLiteral("Cumartesi") << 5
                              << QStringLiteral("C.tesi") << QStringLiteral("txtler/cumartesi.txt");
    QTest::newRow("Sunday") << QDate(2026, 12, 13) << 1 << QStringLiteral("Pazar") << 6
                            << QStringLiteral("Pazar") << QStringLiteral("txtler/pazar.txt");
}

void TimetableTest::weekdays() {
    QFETCH(QDate, date);
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QCOMPARE(weekdayNumber(date), number);
    const DayInfo& day = dayForDate(date);
    QCOMPARE(day.weekdayNumber, number);
    QCOMPARE(day.dayName, name);
    QCOMPARE(day.tabIndex, tab);
    QCOMPARE(day.tabCaption, caption);
    QCOMPARE(day.timetablePath, file);
    // Compared by address, so dayByName must return the very entry dayForDate returned.
    QCOMPARE(dayByName(name), &day);
}

// Each row gives the day index, the bytes on disk, the cells expected in the first and last
// periods, and the exact bytes the save must write.
void TimetableTest::fileFormat_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QStringList>("row0");
    QTest::addColumn<QStringList>("row15");
    QTest::addColumn<QByteArray>("saved");

    const QStringList first{QStringLiteral("08:30:00"), QStringLiteral("09:10:00"),
                            QStringLiteral("09:15:00")};
    const QStringList unused(3, QStringLiteral("00:00:00"));
    const QStringList empty(3, QString());
    const QByteArray savedComplete =
        lines(QList<QByteArray>{kTitle, kRule} + periods(kFirstSaved, kUnusedSaved));

    // Blank-separated input is saved in the comma form. The comma form loads and saves to itself,
    // so a second save changes nothing.
    QTest::newRow("complete file, blanks between fields")
        << 0 << lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused)) << first
        << unused << savedComplete;
    QTest::newRow("complete file saved again is unchanged")
        << 0 << savedComplete << first << unused << savedComplete;
    // Lines holding only the three times load the same cells. They save with the third comma but
    // no sound names.
    QTest::newRow("26-character lines, no sound names")
        << 0 << lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst.left(26), kUnused.left(26)))
        << first << unused
        << lines(QList<QByteArray>{kTitle, kRule} +
                 periods(kFirstSaved.left(27), kUnusedSaved.left(27)));
    // LF and CR line ends load like CR LF, and the save writes CR LF.
    QTest::newRow("LF line ends")
        << 0 << lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused), "\n") << first
        << unused << savedComplete;
    QTest::newRow("CR line ends")
        << 0 << lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused), "\r") << first
        << unused << savedComplete;
    // Missing periods load as empty cells and are saved as kEmptySaved lines, so the file grows to
    // 18 lines.
    QTest::newRow("fewer than 18 lines")
        << 0 << lines({kTitle, kRule, kFirst}) << first << empty
        << lines(QList<QByteArray>{kTitle, kRule} + periods(kFirstSaved, kEmptySaved));
    // A line after the sixteenth period is not kept.
    QTest::newRow("more than 18 lines")
        << 0
        << lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused) +
                 QList<QByteArray>{"23:00:00 23:00:00 23:00:00 extra.mp3"})
        << first << unused << savedComplete;
    // kFirst is exactly 53 characters, so dropping what follows leaves a saved line equal to
    // kFirstSaved.
    QTest::newRow("period line longer than 53 characters saves its first 53")
        << 0
        << lines(QList<QByteArray>{kTitle, kRule} +
                 periods(kFirst + " zil4.mp3 not.mp3", kUnused + "x"))
        << first << unused << savedComplete;
    // The model holds the short cell as 09:10 and the missing third cell as empty. The save pads
    // each to eight characters: 09:10 plus three blanks, then eight blanks.
    QTest::newRow("short cell padded so later fields keep their place")
        << 0 << lines(QList<QByteArray>{kTitle, kRule} + periods("08:30:00,09:10", kUnused))
        << QStringList{QStringLiteral("08:30:00"), QStringLiteral("09:10"), QString()} << unused
        << lines(QList<QByteArray>{kTitle, kRule} +
                 periods("08:30:00,09:10   ,        ,", kUnusedSaved));
    // Only Wednesday's saved title gains one trailing blank; everything else matches the Monday
    // rows.
    QTest::newRow("Wednesday's title line has 52 characters")
        << 2 << lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused)) << first
        << unused
        << lines(QList<QByteArray>{kTitle + ' ', kRule} + periods(kFirstSaved, kUnusedSaved));
    // The title read here is cut short, yet the save writes the full header of savedComplete. The
    // whole file is re-encoded as UTF-8 after the mark it came with.
    QTest::newRow("UTF-8 file keeps its mark")
        << 0
        << QByteArray("\xEF\xBB\xBF") +
               lines(QList<QByteArray>{QStringLiteral("  Giriş").toUtf8(), kRule} +
                     periods(kFirst, kUnused))
        << first << unused << QByteArray("\xEF\xBB\xBF") + decodeText(savedComplete).toUtf8();
    // Unmarked UTF-8 is recognised and saved as UTF-8, still without a mark.
    QTest::newRow("UTF-8 without mark stays without")
        << 0
        << lines(QList<QByteArray>{QStringLiteral("  Giriş").toUtf8(), kRule} +
                 periods(kFirst, kUnused))
        << first << unused << decodeText(savedComplete).toUtf8();
    // UTF-16 in either byte order loads the same cells and is saved in that same byte order.
    QTest::newRow("UTF-16 LE") << 0
                               << encodeText(decodeText(lines(QList<QByteArray>{kTitle, kRule} +
                                                              periods(kFirst, kUnused))),
                                             TextEncoding::Utf16LE)
                               << first << unused
                               << encodeText(decodeText(savedComplete), TextEncoding::Utf16LE);
    QTest::newRow("UTF-16 BE") << 0
                               << encodeText(decodeText(lines(QList<QByteArray>{kTitle, kRule} +
                                                              periods(kFirst, kUnused))),
                                             TextEncoding::Utf16BE)
                               << first << unused
                               << encodeText(decodeText(savedComplete), TextEncoding::Utf16BE);
}

void TimetableTest::fileFormat() {
    QFETCH(int, day);
    QFETCH(QByteArray, onDisk);
    QFETCH(QStringList, row0);
    QFETCH(QStringList, row15);
    QFETCH(QByteArray, saved);

    // WorkDir makes the temporary directory current, so the relative timetablePath lands inside
    // it.
    WorkDir dir;
    const DayInfo& info = dayTable()[static_cast<std::size_t>(day)];
    dir.write(info.timetablePath, onDisk);
    TimetableModel model;
    TextBuffer loadBuffer;
    TextBuffer previousBuffer;
    loadTimetable(info, model, loadBuffer);

    // Every row of data, short or long files included, expects exactly 16 rows after the load.
    QCOMPARE(model.rowCount(), 16);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(model.cell(0, column), row0.at(column));
        QCOMPARE(model.cell(15, column), row15.at(column));
    }
    // previousBuffer starts empty here; only the bytes on disk after the save are checked.
    saveTimetable(info, model, loadBuffer, previousBuffer);
    QCOMPARE(dir.read(info.timetablePath), saved);
}

void TimetableTest::writingEncodingFollowsTheLastLoad() {
    // All seven files are written in the encoding of the last file loaded, Sunday's.
    WorkDir dir;
    const QByteArray plain = lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused));
    // Only Sunday's file, loaded last, carries the UTF-8 mark; the six others hold the same
    // Windows-1254 text.
    for (const DayInfo& day : dayTable())
        dir.write(day.timetablePath, day.tabIndex == 6 ? "\xEF\xBB\xBF" + plain : plain);

    WeekOnDisk week;
    week.load();
    QCOMPARE(week.save(), QString());

    for (const DayInfo& day : dayTable()) {
        const QByteArray bytes = dir.read(day.timetablePath);
        // Every file, the six unmarked ones too, now starts with the mark and the title in UTF-8,
        // with periods in the comma form.
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBF  Giri\xC5\x9F"), qPrintable(day.timetablePath));
        QVERIFY(bytes.contains("08:30:00,09:10:00,09:15:00,zil1.mp3 zil2.mp3 zil3.mp3\r\n"));
    }
}

void TimetableTest::unmarkedUtf8KeepsItsSoundNames() {
    // As editors on other systems write it: UTF-8 without a byte-order mark.
    WorkDir dir;
    const DayInfo& monday = dayTable()[0];
    // A sound name with letters outside ASCII, so its UTF-8 byte count exceeds its character
    // count.
    const QByteArray ogle = QStringLiteral("öğle.mp3").toUtf8();
    dir.write(monday.timetablePath,
              lines(QList<QByteArray>{QStringLiteral("  Giriş  Öğretmen  Çıkış").toUtf8(), kRule} +
                    periods("08:30:00 09:10:00 09:15:00 " + ogle + " zil2.mp3 zil3.mp3", kUnused)));
    TimetableModel model;
    TextBuffer loadBuffer;
    TextBuffer previousBuffer;
    loadTimetable(monday, model, loadBuffer);
    QCOMPARE(soundNameOf(loadBuffer, 0, 0), QStringLiteral("öğle.mp3"));
    // Eight characters means the name was decoded as UTF-8, not byte by byte.
    QCOMPARE(soundNameOf(loadBuffer, 0, 0).size(), 8);
    QCOMPARE(soundNameOf(loadBuffer, 0, 2), QStringLiteral("zil3.mp3"));

    saveTimetable(monday, model, loadBuffer, previousBuffer);

    const QByteArray saved = dir.read(monday.timetablePath);
    // The saved file opens with the UTF-8 title and no mark.
    QVERIFY(saved.startsWith(QStringLiteral("  Giriş").toUtf8()));
    QVERIFY(saved.contains("08:30:00,09:10:00,09:15:00," + ogle + " zil2.mp3 zil3.mp3\r\n"));
    // A fresh buffer reads the file back, so the names must survive the round trip through disk.
    TextBuffer reread;
    reread.loadFromFile(monday.timetablePath);
    QCOMPARE(soundNameOf(reread, 0, 0), QStringLiteral("öğle.mp3"));
    QCOMPARE(soundNameOf(reread, 0, 2), QStringLiteral("zil3.mp3"));
}

void TimetableTest::soundNameTheCodePageLacksIsKept() {
    // Monday's file is UTF-8 without a mark and names a sound with a letter Windows-1254 lacks;
    // the week is written in Sunday's code page. Monday goes to UTF-8 with its mark instead of
    // losing the letter, and only Monday does.
    WorkDir dir;
    const QByteArray plain = lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused));
    const QByteArray schwa = QStringLiteral("zilə.mp3").toUtf8();
    for (const DayInfo& day : dayTable())
        dir.write(day.timetablePath, plain);
    dir.write(
        dayTable()[0].timetablePath,
        lines(QList<QByteArray>{QStringLiteral("  Giriş  Öğretmen  Çıkış").toUtf8(), kRule} +
              periods("08:30:00 09:10:00 09:15:00 " + schwa + " zil2.mp3 zil3.mp3", kUnused)));
    WeekOnDisk week;
    week.load();
    // The shared buffer reports Ansi because Sunday, loaded last, was plain Windows-1254.
    QCOMPARE(week.loadBuffer.encoding(), TextEncoding::Ansi);
    // Registered before the save, since the warning is logged during it. QTest also fails the test
    // if an expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("UTF-8 olarak kaydedildi$")));

    QCOMPARE(week.save(), QString());

    const QByteArray monday = dir.read(dayTable()[0].timetablePath);
    QVERIFY(monday.startsWith("\xEF\xBB\xBF" + QStringLiteral("  Giriş").toUtf8()));
    TextBuffer reread;
    reread.loadFromFile(dayTable()[0].timetablePath);
    QCOMPARE(soundNameOf(reread, 0, 0), QStringLiteral("zilə.mp3"));
    QCOMPARE(soundNameOf(reread, 0, 1), QStringLiteral("zil2.mp3"));
    // Tuesday to Sunday still start with the Windows-1254 title bytes and no mark.
    for (const DayInfo& day : dayTable()) {
        if (day.tabIndex > 0)
            QVERIFY2(dir.read(day.timetablePath).startsWith(kTitle), qPrintable(day.dayName));
    }
}

// Each row names the call that fails (write or sync), the errno it fails with, and whether the
// folder also refuses new files.
void TimetableTest::failedSaveKeepsEveryFile_data() {
    QTest::addColumn<bool>("folderRefusesNewFiles");
    QTest::addColumn<int>("failingStep");
    QTest::addColumn<int>("error");
    using F = FailingWriteCalls;
    QTest::newRow("disk full") << false << int(F::Write) << ENOSPC;
    QTest::newRow("input/output error") << false << int(F::Write) << EIO;
    QTest::newRow("sync fails") << false << int(F::Sync) << EIO;
    QTest::newRow("folder refuses new files, disk full") << true << int(F::Write) << ENOSPC;
    QTest::newRow("folder refuses new files, sync fails") << true << int(F::Sync) << EIO;
}

void TimetableTest::failedSaveKeepsEveryFile() {
    // "Ayarları Kaydet" on a full disk: the Monday file keeps its bells, and the save stops
    // there with the usual message.
    QFETCH(bool, folderRefusesNewFiles);
    QFETCH(int, failingStep);
    QFETCH(int, error);
    WorkDir dir;
    const QByteArray original = lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused));
    WeekOnDisk week;
    week.loadFrom(dir, original);
    // Monday's cell changes, so a save that went through would change Monday's bytes.
    week.models[0].setCell(0, 2, QStringLiteral("09:20:00"));
    FailingWriteCalls calls(FailingWriteCalls::Step(failingStep), error, folderRefusesNewFiles);
    // While `use` lives, file writes go through `calls`, which fails at the chosen step.
    const FileWriteCalls::Use use(calls);

    // The message names Monday's file and the injected errno. The loop checks that no file
    // changed, Monday's included, because the save stopped at Monday.
    QCOMPARE(week.save(), cannotCreateMessage(dayTable()[0].timetablePath, error));
    for (const DayInfo& day : dayTable())
        QCOMPARE(dir.read(day.timetablePath), original);
}

void TimetableTest::nonTimeCells_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("message");
    const QStringList times{QStringLiteral("08:20:00"), QStringLiteral("08:22:00"),
                            QStringLiteral("09:00:00")};
    const QStringList unused(3, QStringLiteral("00:00:00"));
    // Builds sixteen periods of 00:00:00 and replaces row i with changed[i] unless that entry is
    // empty, so {} leaves a period unused.
    const auto day = [&](QList<QStringList> changed) {
        QList<QStringList> rows(16, unused);
        for (qsizetype i = 0; i < changed.size(); ++i) {
            if (!changed.at(i).isEmpty())
                rows[i] = changed.at(i);
        }
        return rows;
    };
    QTest::newRow("times only") << day({times}) << QString();
    // Empty and all-blank cells are not reported.
    QTest::newRow("empty and blank cells")
        << day({{QString(), QStringLiteral("        "), QStringLiteral("09:00:00")}}) << QString();
    // An empty row list gives an empty message.
    QTest::newRow("no periods at all") << QList<QStringList>() << QString();
    // A one-digit hour with a trailing blank is reported, though committedCellText normalizes
    // one-digit hours. Periods are numbered from 1.
    QTest::newRow("hour without its leading zero")
        << day({{QStringLiteral("8:20:00 "), QStringLiteral("8:22:00 "),
                 QStringLiteral("9:00:00")}})
        << QStringLiteral("Pazartesi zil çizelgesinde saat olmayan hücre var: 1. ders.");
    // Bad periods are listed in order, here 1. and 3.; hours 24 and 25 count as not a time.
    QTest::newRow("first and third period")
        << day({{QStringLiteral("08:20:00"), QStringLiteral("\u00FF\u0001x"), QString()},
                {},
                {QStringLiteral("24:00:00"), QStringLiteral("25:00:00"), QString()}})
        << QStringLiteral("Pazartesi zil çizelgesinde saat olmayan hücre var: 1., 3. ders.");
    // Only the last period is bad: 08:20 lacks its seconds and is reported as the 16th.
    QList<QStringList> lastOnly = day({});
    lastOnly[15] = {QStringLiteral("08:20"), QString(), QString()};
    QTest::newRow("short cell in the last period")
        << lastOnly
        << QStringLiteral("Pazartesi zil çizelgesinde saat olmayan hücre var: 16. ders.");
}

void TimetableTest::nonTimeCells() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, message);
    QCOMPARE(nonTimeCellMessage(QStringLiteral("Pazartesi"), rows), message);
}

void TimetableTest::viewWithoutRows() {
    // A day whose file could not be read keeps no rows; saving it fails before anything is
    // written, so the unread file is never overwritten.
    WorkDir dir;
    const DayInfo& monday = dayTable()[0];
    const QByteArray original("\x01 not a timetable");
    dir.write(monday.timetablePath, original);
    // The model is never loaded, so it has no rows.
    TimetableModel model;
    TextBuffer loadBuffer;
    TextBuffer previousBuffer;
    QCOMPARE(model.rowCount(), 0);
    // Reading a cell past the last row throws AppError.
    QVERIFY_THROWS_EXCEPTION(AppError, model.cell(0, 0));
    try {
        saveTimetable(monday, model, loadBuffer, previousBuffer);
        QFAIL("saving a view without rows must fail");
    } catch (const AppError& error) {
        // The save throws before writing, so the file still holds its original bytes.
        QCOMPARE(error.message(), QStringLiteral("RecordIndex out of range"));
    }
    QCOMPARE(dir.read(monday.timetablePath), original);
}

void TimetableTest::saveStopsAtTheFirstFailure() {
    WorkDir dir;
    const QByteArray original = lines(QList<QByteArray>{kTitle, kRule} + periods(kFirst, kUnused));
    WeekOnDisk week;
    week.loadFrom(dir, original);
    // Wednesday, the third day saved, cannot be rewritten.
    dir.setReadOnly(QStringLiteral("txtler/carsamba.txt"), true);

    const QString failure = week.save();
    // The message carries the full path from dir.file, not the relative one.
    QVERIFY2(failure.startsWith(QStringLiteral("Cannot create file \"%1\". ")
                                    .arg(dir.file(QStringLiteral("txtler/carsamba.txt")))),
             qPrintable(failure));
    for (const DayInfo& day : dayTable()) {
        // Monday and Tuesday were rewritten, and differ from the original because the save writes
        // the comma form. Wednesday failed, and the days after it were never reached.
        const bool rewritten = day.tabIndex < 2;
        QCOMPARE(dir.read(day.timetablePath) != original, rewritten);
    }
}

void TimetableTest::notSavedDays_data() {
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QString>("message");
    // One day takes the singular wording. Two are joined by ve; three get commas with ve before
    // the last, plus the plural wording.
    QTest::newRow("one") << QStringList{QStringLiteral("Pazartesi")}
                         << QStringLiteral("Pazartesi zil çizelgesi program açılırken "
                                           "okunamadığı için kaydedilmedi.");
    QTest::newRow("two") << QStringList{QStringLiteral("Pazartesi"), QStringLiteral("Pazar")}
                         << QStringLiteral("Pazartesi ve Pazar zil çizelgeleri program açılırken "
                                           "okunamadığı için kaydedilmedi.");
    QTest::newRow("three") << QStringList{QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"),
                                          QStringLiteral("Pazar")}
                           << QStringLiteral("Çarşamba, Perşembe ve Pazar zil çizelgeleri program "
                                             "açılırken okunamadığı için kaydedilmedi.");
}

void TimetableTest::notSavedDays() {
    QFETCH(QStringList, days);
    QFETCH(QString, message);
    QCOMPARE(notSavedDaysMessage(days), message);
}

void TimetableTest::notASchoolFolder_data() {
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("said");
    QTest::newRow("all there") << 0 << false;
    QTest::newRow("three missing") << 3 << false;
    QTest::newRow("four missing") << 4 << true;
    QTest::newRow("all missing") << 7 << true;
}

void TimetableTest::notASchoolFolder() {
    // More than half of the week's files missing: the folder is named by its full path.
    QFETCH(int, missing);
    QFETCH(bool, said);
    WorkDir dir;
    const auto& days = dayTable();
    // Only tabs from `missing` on get a file, so the first `missing` days from Monday have none.
    // An empty file still counts as present.
    for (const DayInfo& day : days) {
        if (day.tabIndex >= missing)
            dir.write(day.timetablePath, QByteArray());
    }
    QCOMPARE(missingTimetableFiles(), missing);
    // The line appears from four missing files on, more than half of seven, and names the path it
    // is given.
    QCOMPARE(notASchoolFolderLine(missing, QStringLiteral("/home/okul/zil")),
             said ? QStringLiteral("Programın başlatıldığı klasör bir okul klasörüne benzemiyor: "
                                   "/home/okul/zil")
                  : QString());
}

void TimetableTest::modelIsSound() {
    TimetableModel model;
    // The tester watches every signal the model emits in the calls below and fails the test
    // through QtTest on any inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Covers a batched change between beginUpdate and endUpdate, a single cell change, a
    // whole-table replace and a shrink to no rows.
    model.beginUpdate();
    model.setRows(16);
    model.setCell(3, 2, QStringLiteral("10:40:00"));
    model.endUpdate();
    model.setCell(3, 1, QStringLiteral("10:02:00"));
    // setAllRows replaces all sixteen rows, so row 3 now holds 08:30:00 in column 0.
    model.setAllRows(TimetableModel::Rows(16, {QStringLiteral("08:30:00"), QString(), QString()}));
    QCOMPARE(model.data(model.index(3, 0)).toString(), QStringLiteral("08:30:00"));
    model.setRows(0);
}

void TimetableTest::setDataTakesOnlyTheEditRole_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("taken");
    QTest::newRow("edit") << int(Qt::EditRole) << true;
    QTest::newRow("display") << int(Qt::DisplayRole) << false;
    QTest::newRow("background") << int(Qt::BackgroundRole) << false;
    QTest::newRow("check state") << int(Qt::CheckStateRole) << false;
}

void TimetableTest::setDataTakesOnlyTheEditRole() {
    QFETCH(int, role);
    QFETCH(bool, taken);
    TimetableModel model;
    model.setRows(16);
    model.setCell(0, 0, QStringLiteral("08:20:00"));
    // Only Qt::EditRole changes the cell and returns true; every other role leaves 08:20:00 and
    // returns false.
    QCOMPARE(model.setData(model.index(0, 0), QStringLiteral("09:00:00"), role), taken);
    QCOMPARE(model.cell(0, 0), taken ? QStringLiteral("09:00:00") : QStringLiteral("08:20:00"));
}

void TimetableTest::currentCellKeepsItsFrameWithoutFocus() {
    TimetableModel model;
    QWidget window;
    TimetableView view(model, &window);
    view.setGeometry(0, 0, 264, 290);
    model.setRows(16);
    // Every row of column 1 holds the same text, so current row 2 and row 5 can differ only in how
    // the current cell is drawn.
    for (int row = 0; row < 16; ++row)
        view.setCellText(row, 1, QStringLiteral("10:00:00"));
    view.setCurrentIndex(view.model()->index(2, 1));
    QLineEdit elsewhere(&window);
    elsewhere.setGeometry(0, 300, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus moves to the line edit so the view is unfocused when grabbed.
    elsewhere.setFocus();
    QVERIFY(QTest::qWaitFor([&] { return elsewhere.hasFocus(); }));
    QVERIFY(!view.hasFocus());

    const QImage image = view.viewport()->grab().toImage();
    const QRect current = view.visualRect(view.model()->index(2, 1));
    const QRect other = view.visualRect(view.model()->index(5, 1));
    // Different pixels show the current cell keeps its frame after the view lost focus.
    QVERIFY(image.copy(current) != image.copy(other));
}

// QTEST_MAIN creates the QApplication this widget test needs.
QTEST_MAIN(TimetableTest)
#include "tst_timetable.moc"
