/*
 * Tests the bell record: parsing and formatting of record lines, day-file names, the record folder
 * rule, and the expiry of old day files. It also covers the RecordWriter, the program-wide record
 * hook, the error guard's failure lines and reading a day back. A FakeClock fixes the moment on
 * every line, so expected lines can be written out in full. Tests call flush(), or end the writer,
 * before reading a day's file. Reports gathers whatever a writer hands to its failure sink, so a
 * test can require no report or exactly one.
 */
#include "core/AppError.h"
#include "core/ErrorGuard.h"
#include "core/RecordFiles.h"
#include "core/RecordLine.h"
#include "core/RecordWriter.h"
#include "support/FakeClock.h"
#include "support/Fixtures.h"
#include "support/RecordingErrorReporter.h"

#include <QDir>
#include <QTest>
#include <mutex>
#include <unistd.h>

using namespace tavren;
using namespace tavren::test;
using namespace Qt::StringLiterals;

// Registered so these enums can be used as Qt Test data columns.
Q_DECLARE_METATYPE(tavren::RecordKind)
Q_DECLARE_METATYPE(tavren::RecordMark)

namespace {

// Fixed moment used as the clock's start and in expected lines; its 4 ms appear as '.004'.
const QDateTime kMonday(QDate(2026, 12, 14), QTime(8, 20, 0, 4));

// The failures a writer hands over, as the program's error guard would get them.
struct Reports {
    // Lets the sink be called from any thread while messages is appended to.
    std::mutex mutex;
    QStringList messages;
    // The returned function captures this, so the Reports must outlive every writer given the
    // sink. In each test the writer is destroyed first.
    std::function<void(const QString&)> sink() {
        return [this](const QString& message) {
            const std::lock_guard lock(mutex);
            messages.append(message);
        };
    }
};

// Splits on '\n' and drops the empty piece after a final newline, so "a\nb\n" gives two lines and
// empty bytes give none; a file without a final newline keeps its last line.
QStringList linesOf(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The bell record: its lines, its folder and files, and the writer that keeps bells from waiting.
class RecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsLines_data();
    void readsLines();
    void writtenLinesReadBack_data();
    void writtenLinesReadBack();
    void dayFileOfEveryDayOfAYear();
    void folderRule_data();
    void folderRule();
    void expiredFiles_data();
    void expiredFiles();
    void writerPutsEachLineInItsDay();
    void writerRemovesExpiredFilesAtStart();
    void unwritableRecordIsReportedOnce_data();
    void unwritableRecordIsReportedOnce();
    void programRecordTakesLinesWhileSet();
    void guardRecordsEveryFailureItShows();
    void readsADayNewestLast();
    void readsOnlyTheEndOfAnOversizedDay();
};

// ok rows give the expected kind, text and mark; bad rows expect no entry at all. A valid line is
// a 'yyyy-MM-dd HH:mm:ss.zzz' moment, a space, a kind of one or more words, and the rest as text.
void RecordTest::readsLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<RecordMark>("mark");

    const auto ok = [](const char* name, const QString& line, const QString& kind,
                       const QString& text, RecordMark mark = RecordMark::None) {
        QTest::newRow(name) << line << true << kind << text << mark;
    };
    const auto bad = [](const char* name, const QString& line) {
        QTest::newRow(name) << line << false << QString() << QString() << RecordMark::None;
    };
    ok("bell", u"2026-12-14 08:20:00.004 zil Pazartesi 1. ders giriş mars.mp3"_s, u"zil"_s,
       u"Pazartesi 1. ders giriş mars.mp3"_s);
    ok("missed bell",
       u"2026-12-14 08:22:00.003 kaçan zil 08:20:00 Pazartesi 1. ders giriş mars.mp3 (saat 120 sn atladı)"_s,
       u"kaçan zil"_s, u"08:20:00 Pazartesi 1. ders giriş mars.mp3 (saat 120 sn atladı)"_s,
       RecordMark::Missed);
    ok("manual bell", u"2026-12-14 10:41:07.250 el zili zil1.mp3"_s, u"el zili"_s, u"zil1.mp3"_s);
    ok("holiday", u"2026-10-29 00:00:01.002 tatil bugün zil yok: Cumhuriyet Bayramı"_s, u"tatil"_s,
       u"bugün zil yok: Cumhuriyet Bayramı"_s);
    ok("announcement", u"2026-12-14 10:45:00.000 anons anonslar/Toplantı.mp3"_s, u"anons"_s,
       u"anonslar/Toplantı.mp3"_s);
    // A kind with nothing after it reads back with empty text.
    ok("stop, without text", u"2026-12-14 10:45:03.120 durdur"_s, u"durdur"_s, QString());
    ok("failure",
       u"2026-12-14 07:30:01.000 hata Cannot open file \"/okul/txtler/sali.txt\". No such file or directory."_s,
       u"hata"_s, u"Cannot open file \"/okul/txtler/sali.txt\". No such file or directory."_s,
       RecordMark::Failure);
    ok("start", u"2026-12-14 07:00:00.000 başlangıç Tavren 1.0, okul klasörü /okul"_s,
       u"başlangıç"_s, u"Tavren 1.0, okul klasörü /okul"_s);
    ok("sound device", u"2026-12-14 08:20:00.001 ses aygıtı pulseaudio, 44100 Hz, 2 kanal"_s,
       u"ses aygıtı"_s, u"pulseaudio, 44100 Hz, 2 kanal"_s);
    ok("notice",
       u"2026-12-14 16:00:00.000 uyarı \"/okul/txtler/pazartesi.txt\" dosyası UTF-8 olarak kaydedildi"_s,
       u"uyarı"_s, u"\"/okul/txtler/pazartesi.txt\" dosyası UTF-8 olarak kaydedildi"_s,
       RecordMark::Notice);
    ok("end", u"2026-12-14 17:00:00.000 bitiş"_s, u"bitiş"_s, QString());
    ok("end with a reason", u"2026-12-14 07:00:00.100 bitiş Tavren zaten çalışıyor"_s, u"bitiş"_s,
       u"Tavren zaten çalışıyor"_s);
    // 'zilli' begins like the kind 'zil' but is not that word, so it is read as an unknown
    // one-word kind.
    ok("a kind word only as a whole word", u"2026-12-14 08:00:00.000 zilli bir satır"_s, u"zilli"_s,
       u"bir satır"_s);
    ok("unknown kind: its first word", u"2026-12-14 00:00:05.000 tatil 23 Nisan"_s, u"tatil"_s,
       u"23 Nisan"_s);
    bad("empty", QString());
    // A moment alone, with or without a trailing blank, is rejected: a kind is required.
    bad("moment only", u"2026-12-14 08:20:00.004"_s);
    bad("moment and blank", u"2026-12-14 08:20:00.004 "_s);
    // Milliseconds are required; seconds alone do not make a record line.
    bad("no milliseconds", u"2026-12-14 08:20:00 zil Pazartesi"_s);
    // The date and time must exist, not merely match the digit pattern.
    bad("day that does not exist", u"2026-02-31 08:20:00.004 zil Pazartesi"_s);
    bad("time that does not exist", u"2026-12-14 24:20:00.004 zil Pazartesi"_s);
    bad("other text", u"tavren.bell: 08:20:00 scheduled bell"_s);
}

void RecordTest::readsLines() {
    QFETCH(QString, line);
    QFETCH(bool, valid);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(RecordMark, mark);

    const std::optional<RecordEntry> entry = parseRecordLine(line);
    QCOMPARE(entry.has_value(), valid);
    if (!valid)
        return;
    // left(23) takes exactly the moment (10 date characters, a space, 12 time characters), which
    // the parsed time must reproduce to the millisecond.
    QCOMPARE(entry->when.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s), line.left(23));
    QCOMPARE(entry->kind, kind);
    QCOMPARE(entry->text, text);
    // Per the rows above, missed bells, failures and notices carry a mark and every other kind
    // reads as None.
    QCOMPARE(recordMark(*entry), mark);
}

void RecordTest::writtenLinesReadBack_data() {
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("readText");

    QTest::newRow("bell") << RecordKind::Bell << u"Pazartesi 1. ders giriş mars.mp3"_s
                          << u"2026-12-14 08:20:00.004 zil Pazartesi 1. ders giriş mars.mp3"_s
                          << u"Pazartesi 1. ders giriş mars.mp3"_s;
    QTest::newRow("missed bell")
        << RecordKind::MissedBell << u"08:20:00 Salı 2. ders çıkış"_s
        << u"2026-12-14 08:20:00.004 kaçan zil 08:20:00 Salı 2. ders çıkış"_s
        << u"08:20:00 Salı 2. ders çıkış"_s;
    QTest::newRow("manual bell") << RecordKind::ManualBell << u"zil2.mp3"_s
                                 << u"2026-12-14 08:20:00.004 el zili zil2.mp3"_s << u"zil2.mp3"_s;
    QTest::newRow("stop") << RecordKind::Stop << QString() << u"2026-12-14 08:20:00.004 durdur"_s
                          << QString();
    // Line breaks become spaces so a failure stays on one record line: "\r\n" gives two spaces and
    // "\n" gives one.
    QTest::newRow("failure over lines")
        << RecordKind::Failure << u"Birinci satır\r\nikinci\nüçüncü"_s
        << u"2026-12-14 08:20:00.004 hata Birinci satır  ikinci üçüncü"_s
        << u"Birinci satır  ikinci üçüncü"_s;
    // Vertical tab, form feed, NEL, the line and paragraph separators and \x01 each turn into one
    // space, while the tab is kept as it is.
    QTest::newRow("failure quoting a garbage line")
        << RecordKind::Failure << u"okunamadı: \"a\vb\fc\u0085d\u2028e\u2029f\x01g\th\""_s
        << u"2026-12-14 08:20:00.004 hata okunamadı: \"a b c d e f g\th\""_s
        << u"okunamadı: \"a b c d e f g\th\""_s;
    QTest::newRow("notice") << RecordKind::Notice << u"dosya UTF-8 olarak kaydedildi"_s
                            << u"2026-12-14 08:20:00.004 uyarı dosya UTF-8 olarak kaydedildi"_s
                            << u"dosya UTF-8 olarak kaydedildi"_s;
    QTest::newRow("sound device")
        << RecordKind::SoundDevice << u"dummy, 44100 Hz, 2 kanal"_s
        << u"2026-12-14 08:20:00.004 ses aygıtı dummy, 44100 Hz, 2 kanal"_s
        << u"dummy, 44100 Hz, 2 kanal"_s;
}

// Every kind is written on one line and reads back as it was written.
void RecordTest::writtenLinesReadBack() {
    QFETCH(RecordKind, kind);
    QFETCH(QString, text);
    QFETCH(QString, line);
    QFETCH(QString, readText);

    // recordLine must give exactly the expected text; for Stop with no text that means no trailing
    // space after the kind.
    QCOMPARE(recordLine(kMonday, kind, text), line);
    const std::optional<RecordEntry> entry = parseRecordLine(line);
    QVERIFY(entry);
    QCOMPARE(entry->when, kMonday);
    // recordKindWord yields the word written for the kind, which is what parsing returns as the
    // entry's kind.
    QCOMPARE(entry->kind, recordKindWord(kind));
    QCOMPARE(entry->text, readText);
}

// Each day of a leap year has its own file, named "yyyy-MM-dd.log" with two digits for the month
// and the day, and the name gives back its day.
void RecordTest::dayFileOfEveryDayOfAYear() {
    // 2028 is a leap year, so the loop covers 366 days, the extra February day included.
    for (QDate date(2028, 1, 1); date.year() == 2028; date = date.addDays(1)) {
        // The name is built apart from recordFileName, with a four-digit year and zero-padded
        // month and day; month 2 and day 9 give '02-09'.
        const QString name =
            QString::asprintf("%04d-%02d-%02d.log", date.year(), date.month(), date.day());
        QCOMPARE(recordFileName(date), name);
        QCOMPARE(recordFileDate(name), std::optional<QDate>(date));
    }
}

// The state home is used only when absolute; unset or relative falls back to '.local/state' under
// the home folder. The program's folder name is appended once, with any trailing slash dropped.
void RecordTest::folderRule_data() {
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << QByteArray("/var/okul/durum") << u"/var/okul/durum/tavren"_s;
    QTest::newRow("set, with a trailing slash")
        << QByteArray("/var/okul/durum/") << u"/var/okul/durum/tavren"_s;
    QTest::newRow("unset") << QByteArray() << u"/home/okul/.local/state/tavren"_s;
    QTest::newRow("relative, not used")
        << QByteArray("durum") << u"/home/okul/.local/state/tavren"_s;
    // The state home arrives as raw bytes and is decoded as UTF-8.
    QTest::newRow("UTF-8 name") << QByteArray("/home/öğretmen/durum")
                                << u"/home/öğretmen/durum/tavren"_s;
}

void RecordTest::folderRule() {
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    QCOMPARE(recordFolderFor(stateHome, u"/home/okul"_s), expected);
}

void RecordTest::expiredFiles_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expired");
    // On 14 December 2026, the day 400 days before is 9 November 2025.
    QTest::newRow("kept up to 400 days") << QStringList{u"2026-12-14.log"_s, u"2025-11-09.log"_s,
                                                        u"2025-11-08.log"_s, u"2024-02-29.log"_s}
                                         << QStringList{u"2025-11-08.log"_s, u"2024-02-29.log"_s};
    QTest::newRow("a later day stays") << QStringList{u"2027-01-01.log"_s} << QStringList();
    // Only names exactly in 'yyyy-MM-dd.log' form, naming a real day, count. A month 13, a day its
    // year lacks, a two-digit year, an added prefix or suffix, or '.LOG' leave a file alone,
    // however old.
    QTest::newRow("other files stay")
        << QStringList{u"notlar.txt"_s,     u"2020-01-01.log.bak"_s, u"x2020-01-01.log"_s,
                       u"2020-13-01.log"_s, u"2021-02-29.log"_s,     u"20-01-01.log"_s,
                       u"2020-01-01.LOG"_s}
        << QStringList();
}

void RecordTest::expiredFiles() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, expired);
    // The expected lists keep the input order, so the result must list expired names in the order
    // they were given.
    QCOMPARE(expiredRecordFiles(names, QDate(2026, 12, 14)), expired);
}

// Lines go to the file of the day of their moment, in the order they came, in a folder made for
// them; the moment is the clock's at write().
void RecordTest::writerPutsEachLineInItsDay() {
    WorkDir dir;
    // The clock starts 500 ms before midnight: 499 ms later the moment ends in .999 and stays in
    // that day, and 2 ms more gives 00:00:00.001 of the next day.
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59, 500)));
    Reports reports;
    const QString folder = dir.file(u"durum/tavren"_s);
    {
        RecordWriter writer(clock, folder, reports.sink());
        writer.write(RecordKind::Bell, u"Pazartesi 16. ders çıkış zil3.mp3"_s);
        clock.advanceMs(499);
        writer.write(RecordKind::Stop, QString());
        clock.advanceMs(2);
        writer.write(RecordKind::ManualBell, u"zil1.mp3"_s);
        writer.flush();
        // Read while the writer still lives: flush has already put the next day's first line on
        // disk.
        QCOMPARE(linesOf(dir.read(u"durum/tavren/2026-12-15.log"_s)),
                 QStringList{u"2026-12-15 00:00:00.001 el zili zil1.mp3"_s});
        // No flush follows this line. The writer ends with the block, and the checks below expect
        // this line on disk, so ending the writer must write out what is pending.
        writer.write(RecordKind::End, QString());
    }
    QCOMPARE(linesOf(dir.read(u"durum/tavren/2026-12-14.log"_s)),
             QStringList({u"2026-12-14 23:59:59.500 zil Pazartesi 16. ders çıkış zil3.mp3"_s,
                          u"2026-12-14 23:59:59.999 durdur"_s}));
    QCOMPARE(linesOf(dir.read(u"durum/tavren/2026-12-15.log"_s)),
             QStringList({u"2026-12-15 00:00:00.001 el zili zil1.mp3"_s,
                          u"2026-12-15 00:00:00.001 bitiş"_s}));
    QCOMPARE(reports.messages, QStringList());
}

void RecordTest::writerRemovesExpiredFilesAtStart() {
    WorkDir dir;
    const QStringList names{u"2025-11-08.log"_s, u"2025-11-09.log"_s, u"2026-12-13.log"_s,
                            u"notlar.txt"_s, u"2019-01-01.txt"_s};
    for (const QString& name : names)
        dir.write(name, "eski\n");
    FakeClock clock(kMonday);
    Reports reports;
    { RecordWriter writer(clock, dir.path(), reports.sink()); }
    // Sorted by name so the comparison does not depend on directory order.
    QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left, QStringList({u"2019-01-01.txt"_s, u"2025-11-09.log"_s, u"2026-12-13.log"_s,
                                u"notlar.txt"_s}));
    QCOMPARE(reports.messages, QStringList());
}

// Each stateHome names a fixture prepared in the test, and reason is the system error text
// expected in the single report.
void RecordTest::unwritableRecordIsReportedOnce_data() {
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("needsNonRoot");
    QTest::newRow("state folder is a file") << u"dosya"_s << u"Not a directory"_s << false;
    QTest::newRow("day's file is a folder") << u"klasor"_s << u"Is a directory"_s << false;
    // The expected reason is the one POSIX gives for a non-blocking open for writing of a pipe
    // with no reader.
    QTest::newRow("day's file is a named pipe")
        << u"boru"_s << u"No such device or address"_s << false;
    QTest::newRow("read-only state folder") << u"salt-okunur"_s << u"Permission denied"_s << true;
    // The day's file is a link to hedef.txt; the expected reason matches opening without following
    // links, and hedef.txt must keep its bytes.
    QTest::newRow("day's file is a link")
        << u"bag"_s << u"Too many levels of symbolic links"_s << false;
}

// A record that cannot be written gives one report for the writer's life, with the usual
// "Cannot create file" text; the lines written meanwhile neither wait nor fail the caller.
void RecordTest::unwritableRecordIsReportedOnce() {
    QFETCH(QString, stateHome);
    QFETCH(QString, reason);
    QFETCH(bool, needsNonRoot);
    // root ignores permission bits, so the read-only folder would be written and no report would
    // come.
    if (needsNonRoot && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");

    WorkDir dir;
    dir.write(u"dosya"_s, "bir dosya\n");
    QDir(dir.path()).mkpath(u"klasor/tavren/2026-12-14.log"_s);
    dir.makePipe(u"boru/tavren/2026-12-14.log"_s);
    dir.write(u"hedef.txt"_s, "kalır\n");
    QDir(dir.path()).mkpath(u"bag/tavren"_s);
    QVERIFY(QFile::link(dir.file(u"hedef.txt"_s), dir.file(u"bag/tavren/2026-12-14.log"_s)));
    QDir(dir.path()).mkpath(u"salt-okunur"_s);
    dir.setReadOnly(u"salt-okunur"_s, true);

    // The folder comes from the same rule used at run time, with the fixture as state home and the
    // WorkDir as home folder.
    const QString folder = recordFolderFor(QFile::encodeName(dir.file(stateHome)), dir.path());
    FakeClock clock(kMonday);
    Reports reports;
    {
        RecordWriter writer(clock, folder, reports.sink());
        // Three writes a second apart, yet exactly one message is expected in total.
        for (int second = 0; second < 3; ++second) {
            writer.write(RecordKind::Bell, u"Pazartesi 1. ders giriş mars.mp3"_s);
            clock.advanceSeconds(1);
        }
        writer.flush();
    }
    // Made writable again before the comparisons, since a failing QCOMPARE returns early and would
    // leave the folder read-only.
    dir.setReadOnly(u"salt-okunur"_s, false);
    QCOMPARE(reports.messages,
             QStringList{u"Cannot create file \"%1/2026-12-14.log\". %2"_s.arg(folder, reason)});
    QCOMPARE(dir.read(u"hedef.txt"_s), QByteArray("kalır\n"));
}

// While a writer is the program's record, addToRecord reaches it; before and after, nothing is
// written anywhere.
void RecordTest::programRecordTakesLinesWhileSet() {
    WorkDir dir;
    FakeClock clock(kMonday);
    Reports reports;
    RecordWriter writer(clock, dir.path(), reports.sink());
    // No ProgramRecord is set yet, so this line must go nowhere; the file check below would show
    // it if it did.
    addToRecord(RecordKind::ManualBell, u"önce.mp3"_s);
    {
        // Lines reach the writer only while set exists; the line after the block must again go
        // nowhere.
        const ProgramRecord set(writer);
        addToRecord(RecordKind::ManualBell, u"zil1.mp3"_s);
        addToRecord(RecordKind::Stop);
    }
    addToRecord(RecordKind::ManualBell, u"sonra.mp3"_s);
    writer.flush();
    QCOMPARE(linesOf(dir.read(u"2026-12-14.log"_s)),
             QStringList({u"2026-12-14 08:20:00.004 el zili zil1.mp3"_s,
                          u"2026-12-14 08:20:00.004 durdur"_s}));
}

// Each failure the guard shows is one "hata" line with the text as shown, also one held back by a
// delay (it is recorded when it comes, shown when the delay ends) and the closing line of its box.
void RecordTest::guardRecordsEveryFailureItShows() {
    WorkDir dir;
    FakeClock clock(kMonday);
    Reports reports;
    RecordWriter writer(clock, dir.path(), reports.sink());
    const ProgramRecord set(writer);
    RecordingErrorReporter shown;
    ErrorGuard guard(shown);
    // The guard catches the AppError, shows it and records it; the expected line has a period
    // after 'No such file', the text in the form shown.
    guard.run([] { throw AppError(u"Cannot open file \"/okul/renk1.txt\". No such file"_s); });
    {
        ErrorGuard::Delay delay(guard);
        delay.setClosingLine(u"Okul klasörü değil."_s);
        clock.advanceMs(1);
        // Recorded at once, at .005, although the Delay holds back showing it.
        guard.report(u"List index out of bounds (-1)"_s);
        writer.flush();
        // Both lines are on disk before the delay ends: the first failure and the held-back one.
        QCOMPARE(linesOf(dir.read(u"2026-12-14.log"_s)).size(), 2);
        // The closing line is recorded as the Delay ends, one millisecond later at .006.
        clock.advanceMs(1);
    }
    writer.flush();
    // Two shows: the first failure, and the held-back one together with its closing line.
    QCOMPARE(shown.shown.size(), 2);
    QCOMPARE(
        linesOf(dir.read(u"2026-12-14.log"_s)),
        QStringList(
            {u"2026-12-14 08:20:00.004 hata Cannot open file \"/okul/renk1.txt\". No such file."_s,
             u"2026-12-14 08:20:00.005 hata List index out of bounds (-1)"_s,
             u"2026-12-14 08:20:00.006 hata Okul klasörü değil."_s}));
}

// A day reads back in the order written; lines that are no record lines are left out, a day
// without a file has none.
void RecordTest::readsADayNewestLast() {
    WorkDir dir;
    // The broken line and the blank line are left out, and the last line, which has no final
    // newline, is still read.
    dir.write(u"2026-12-14.log"_s, "2026-12-14 07:00:00.000 başlangıç Tavren 1.0\n"
                                   "bozuk satır\n"
                                   "\n"
                                   "2026-12-14 08:20:00.004 zil Pazartesi 1. ders giriş mars.mp3\n"
                                   "2026-12-14 08:20:00.010 hata Unknown error code");
    const QList<RecordEntry> entries = readRecordDay(dir.path(), QDate(2026, 12, 14));
    QStringList kinds;
    for (const RecordEntry& entry : entries)
        kinds.append(entry.kind);
    QCOMPARE(kinds, QStringList({u"başlangıç"_s, u"zil"_s, u"hata"_s}));
    QCOMPARE(entries.last().text, u"Unknown error code"_s);
    // A day with no file gives an empty list rather than a failure.
    QVERIFY(readRecordDay(dir.path(), QDate(2026, 12, 13)).isEmpty());
}

// Of a day's file grown beyond the limit only the end is read, from its first whole line on.
void RecordTest::readsOnlyTheEndOfAnOversizedDay() {
    WorkDir dir;
    const QByteArray line = "2026-12-14 08:20:00.004 zil Pazartesi 1. ders giriş mars.mp3\n";
    QByteArray bytes;
    // Whole lines are added until the file exceeds the limit, so with the end line added it is
    // always larger than kRecordReadLimit.
    while (bytes.size() <= kRecordReadLimit)
        bytes += line;
    const QByteArray end = "2026-12-14 17:00:00.000 bitiş\n";
    bytes += end;
    dir.write(u"2026-12-14.log"_s, bytes);
    // The end read starts inside a line, which is left out; the whole ones after it are read.
    QVERIFY((kRecordReadLimit - end.size()) % line.size() != 0);
    const QList<RecordEntry> entries = readRecordDay(dir.path(), QDate(2026, 12, 14));
    // The last kRecordReadLimit bytes hold the end line and (limit − end) bytes of bell lines:
    // whole lines plus one cut line, which is dropped. With a limit of 1000, a 30-byte end and
    // 60-byte lines, 970 / 60 gives 16 whole lines, plus the end line makes 17 entries.
    QCOMPARE(entries.size(), (kRecordReadLimit - end.size()) / line.size() + 1);
    QCOMPARE(entries.first().kind, u"zil"_s);
    QCOMPARE(entries.last().kind, u"bitiş"_s);
}

QTEST_GUILESS_MAIN(RecordTest)
#include "tst_record.moc"
