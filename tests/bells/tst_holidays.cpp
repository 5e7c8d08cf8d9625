/*
 * Checks the holiday list at three levels. readHolidayLine and holidayLineText turn one text line
 * into a HolidayLine and back: an entry, an ignored blank line or remark, or an unreadable line.
 * holidayAt picks the holiday in force at given moments from a fixed list. HolidayFile is loaded
 * from and saved to the file HolidayFile::path() names, which each test first writes as
 * tatiller.txt in a test::WorkDir. Its tests follow the order load, query or edit, save, and then
 * compare the bytes on disk, so encoding, remarks, unread lines, the size bound and a failed save
 * are all checked against real files.
 */
#include "bells/Holiday.h"
#include "bells/HolidayFile.h"
#include "core/AppError.h"
#include "core/TextBuffer.h"
#include "support/Fixtures.h"

#include <QTest>

using namespace tavren;
using namespace Qt::StringLiterals;

// Registers the line kind with the meta-type system so addColumn and QFETCH can carry it as a
// typed column.
Q_DECLARE_METATYPE(HolidayLine::Kind)

namespace {

// Builds a yearly holiday with the field order {yearly, first, last, from, name}: true marks it
// yearly, both dates are equal, and a null time means the whole day. The year 2000 is a leap year,
// so everyYear(2, 29, …) is a valid date. readsLine expects a yearly line such as "23.04" to read
// back with exactly this year.
Holiday everyYear(int month, int day, const QString& name) {
    return {true, QDate(2000, month, day), QDate(2000, month, day), QTime(), name};
}

// Builds a holiday bound to real dates, first to last inclusive; a valid from time makes it a half
// day that starts then, while the default null QTime means the whole day.
Holiday dates(const QDate& first, const QDate& last, const QString& name,
              const QTime& from = QTime()) {
    return {false, first, last, from, name};
}

// QTime::fromString with its default format reads "hh:mm:ss", so at(2026, 10, 28, "12:29:59") is
// one second before the 12:30 half day below starts.
QDateTime at(int year, int month, int day, const char* time) {
    return QDateTime(QDate(year, month, day), QTime::fromString(QString::fromLatin1(time)));
}

} // namespace

// The holiday list: its lines as a table, the rule that says which holiday is in force, and
// the file, which keeps what it does not understand and the encoding it came in.
class HolidaysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsLine_data();
    void readsLine();
    void writtenLineReadsBackTheSame_data();
    void writtenLineReadsBackTheSame();
    void holidayInForce_data();
    void holidayInForce();
    void fileKeepsEncodingRemarksAndUnreadLines_data();
    void fileKeepsEncodingRemarksAndUnreadLines();
    void unreadableLinesNameFileNumberAndLine();
    void garbageIsReportedInAFewTexts_data();
    void garbageIsReportedInAFewTexts();
    void longListIsReadUpToItsBoundAndNotSaved();
    void missingFileIsAnEmptyList();
    void asciiListTakesNamesInUtf8();
    void failedSaveKeepsTheFile();
    void entriesAreListedInDateOrder();
};

// Rows fall in three groups: lines that read as an entry with the expected Holiday, lines that are
// ignored (empty, blanks only, or a remark starting with # after any indentation), and unreadable
// lines. For the last two groups the holiday column holds a default Holiday, because readsLine
// compares holidays only for entries.
void HolidaysTest::readsLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<HolidayLine::Kind>("kind");
    QTest::addColumn<Holiday>("holiday");
    using K = HolidayLine::Kind;
    // Default-constructed Holiday for the rows whose holiday is never compared.
    const Holiday none;

    QTest::newRow("every year") << u"23.04 Ulusal Egemenlik ve Çocuk Bayramı"_s << K::Entry
                                << everyYear(4, 23, u"Ulusal Egemenlik ve Çocuk Bayramı"_s);
    // A yearly 29.02 is accepted because it needs no particular year to exist; the dated
    // 29.02.2027 further down is rejected because 2027 is a common year.
    QTest::newRow("29 February of every year")
        << u"29.02 Artık gün"_s << K::Entry << everyYear(2, 29, u"Artık gün"_s);
    QTest::newRow("one date") << u"01.01.2027 Yılbaşı"_s << K::Entry
                              << dates(QDate(2027, 1, 1), QDate(2027, 1, 1), u"Yılbaşı"_s);
    QTest::newRow("range") << u"25.01.2027-05.02.2027 Yarıyıl tatili"_s << K::Entry
                           << dates(QDate(2027, 1, 25), QDate(2027, 2, 5), u"Yarıyıl tatili"_s);
    QTest::newRow("range of one day") << u"05.02.2027-05.02.2027 Karne"_s << K::Entry
                                      << dates(QDate(2027, 2, 5), QDate(2027, 2, 5), u"Karne"_s);
    // A time after a single date marks a half day that starts then. Hours and minutes may be
    // separated by ':' or '.', seconds are optional, and every field after the hour needs two
    // digits, so "8:3" is rejected below.
    QTest::newRow("half day") << u"28.10.2026 12:30 Cumhuriyet Bayramı arifesi"_s << K::Entry
                              << dates(QDate(2026, 10, 28), QDate(2026, 10, 28),
                                       u"Cumhuriyet Bayramı arifesi"_s, QTime(12, 30));
    QTest::newRow("half day with seconds")
        << u"14.12.2026 08:30:30 Yarım gün"_s << K::Entry
        << dates(QDate(2026, 12, 14), QDate(2026, 12, 14), u"Yarım gün"_s, QTime(8, 30, 30));
    QTest::newRow("half day with a dot")
        << u"14.12.2026 08.30 Yarım gün"_s << K::Entry
        << dates(QDate(2026, 12, 14), QDate(2026, 12, 14), u"Yarım gün"_s, QTime(8, 30));
    QTest::newRow("half day with dots and seconds")
        << u"14.12.2026 8.30.05"_s << K::Entry
        << dates(QDate(2026, 12, 14), QDate(2026, 12, 14), QString(), QTime(8, 30, 5));
    // Blanks before the date, between the date and the name, and after the name are all dropped
    // from what is read.
    QTest::newRow("blanks around and between")
        << u"  \t01.05   Emek ve Dayanışma Günü \t"_s << K::Entry
        << everyYear(5, 1, u"Emek ve Dayanışma Günü"_s);
    // Only the first token is the date; "19" alone is no time form, so it stays part of the name.
    QTest::newRow("name starting with a number")
        << u"19.05.2027 19 Mayıs"_s << K::Entry
        << dates(QDate(2027, 5, 19), QDate(2027, 5, 19), u"19 Mayıs"_s);
    QTest::newRow("without a name") << u"15.07"_s << K::Entry << everyYear(7, 15, QString());
    QTest::newRow("blank") << u""_s << K::Ignored << none;
    QTest::newRow("blanks only") << u"  \t "_s << K::Ignored << none;
    QTest::newRow("remark") << u"# 2026-2027 örnek tatiller"_s << K::Ignored << none;
    QTest::newRow("indented remark") << u"   #23.04 kapalı"_s << K::Ignored << none;

    // Every row from here on must be Unreadable. They cover impossible dates and times, a range
    // that ends before it starts, a time after a yearly day or after a range, a two-digit year,
    // and text glued to a date or time without a blank.
    QTest::newRow("31 February") << u"31.02 Yok"_s << K::Unreadable << none;
    QTest::newRow("month 13") << u"01.13.2027 Yok"_s << K::Unreadable << none;
    QTest::newRow("29 February of a common year") << u"29.02.2027 Yok"_s << K::Unreadable << none;
    QTest::newRow("range ending before it starts")
        << u"05.02.2027-25.01.2027 Ters"_s << K::Unreadable << none;
    QTest::newRow("range ending on a day that does not exist")
        << u"25.01.2027-30.02.2027 Yok"_s << K::Unreadable << none;
    QTest::newRow("hour 25") << u"28.10.2026 25:00 Yok"_s << K::Unreadable << none;
    QTest::newRow("second 60") << u"14.12.2026 08:30:60 Yok"_s << K::Unreadable << none;
    QTest::newRow("one-digit minute") << u"14.12.2026 8:3 Yok"_s << K::Unreadable << none;
    QTest::newRow("time with a trailing separator")
        << u"14.12.2026 08:30: Yok"_s << K::Unreadable << none;
    QTest::newRow("time span") << u"14.12.2026 08:30-12:00 Yok"_s << K::Unreadable << none;
    QTest::newRow("time joined to the name") << u"14.12.2026 08:30Yok"_s << K::Unreadable << none;
    QTest::newRow("seconds after a range")
        << u"25.01.2027-05.02.2027 12:30:30 Tatil"_s << K::Unreadable << none;
    // A time is taken only after a single date; after a yearly day or a range it makes the whole
    // line unreadable, instead of being read as the start of the name.
    QTest::newRow("time after a day of every year")
        << u"28.10 12:30 Arife"_s << K::Unreadable << none;
    QTest::newRow("time after a range")
        << u"25.01.2027-05.02.2027 12:30 Tatil"_s << K::Unreadable << none;
    QTest::newRow("garbage") << u"Yarıyıl tatili"_s << K::Unreadable << none;
    QTest::newRow("date joined to the name") << u"23.04Bayram"_s << K::Unreadable << none;
    QTest::newRow("two-digit year") << u"01.01.27 Yılbaşı"_s << K::Unreadable << none;
    QTest::newRow("half a range") << u"25.01.2027- Tatil"_s << K::Unreadable << none;
}

// Ignored and Unreadable lines carry no meaningful holiday, so only the kind is checked for them.
void HolidaysTest::readsLine() {
    QFETCH(QString, line);
    QFETCH(HolidayLine::Kind, kind);
    QFETCH(Holiday, holiday);
    const HolidayLine read = readHolidayLine(line);
    QCOMPARE(read.kind, kind);
    if (kind == HolidayLine::Kind::Entry)
        QCOMPARE(read.holiday, holiday);
}

// Each row pairs a holiday with the exact text holidayLineText must write. Day and month always
// take two digits and the year four; a range is joined by '-'; a half day's time is hh:mm, with
// :ss only when the seconds are not zero (QTime(9, 5) gives "09:05"); an empty name leaves no
// trailing blank.
void HolidaysTest::writtenLineReadsBackTheSame_data() {
    QTest::addColumn<Holiday>("holiday");
    QTest::addColumn<QString>("line");
    QTest::newRow("every year") << everyYear(4, 23, u"Bayram"_s) << u"23.04 Bayram"_s;
    QTest::newRow("one date") << dates(QDate(2027, 1, 1), QDate(2027, 1, 1), u"Yılbaşı"_s)
                              << u"01.01.2027 Yılbaşı"_s;
    QTest::newRow("range") << dates(QDate(2027, 1, 25), QDate(2027, 2, 5), u"Yarıyıl"_s)
                           << u"25.01.2027-05.02.2027 Yarıyıl"_s;
    QTest::newRow("half day") << dates(QDate(2026, 10, 28), QDate(2026, 10, 28), u"Arife"_s,
                                       QTime(9, 5))
                              << u"28.10.2026 09:05 Arife"_s;
    QTest::newRow("half day with seconds")
        << dates(QDate(2026, 12, 14), QDate(2026, 12, 14), u"Yarım gün"_s, QTime(8, 30, 30))
        << u"14.12.2026 08:30:30 Yarım gün"_s;
    QTest::newRow("without a name") << everyYear(7, 15, QString()) << u"15.07"_s;
}

// Both directions are checked, so the writer never produces a line that the reader turns into a
// different holiday.
void HolidaysTest::writtenLineReadsBackTheSame() {
    QFETCH(Holiday, holiday);
    QFETCH(QString, line);
    QCOMPARE(holidayLineText(holiday), line);
    const HolidayLine read = readHolidayLine(line);
    QCOMPARE(read.kind, HolidayLine::Kind::Entry);
    QCOMPARE(read.holiday, holiday);
}

// Moments tested against the fixed list built in holidayInForce; name is the holiday holidayAt
// must return at that moment.
void HolidaysTest::holidayInForce_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("name"); // empty: none in force
    QTest::newRow("every year, this year") << at(2026, 4, 23, "08:20:00") << u"Bayram"_s;
    // A yearly holiday matches by month and day in any year, not only in 2000, the year it was
    // built with.
    QTest::newRow("every year, a later year") << at(2031, 4, 23, "00:00:00") << u"Bayram"_s;
    QTest::newRow("the day before") << at(2026, 4, 22, "23:59:59") << QString();
    QTest::newRow("every year, the next day") << at(2026, 4, 24, "08:20:00") << QString();
    QTest::newRow("every year, same day of another month")
        << at(2026, 5, 23, "08:20:00") << QString();
    QTest::newRow("every year, same month, another day") << at(2026, 4, 3, "08:20:00") << QString();
    // The yearly 29 February matches only on that date in a leap year; in a common year it is
    // moved neither to 28 February nor to 1 March.
    QTest::newRow("29 February, a leap year") << at(2028, 2, 29, "08:20:00") << u"Artık"_s;
    QTest::newRow("29 February's month in a common year")
        << at(2027, 2, 28, "08:20:00") << QString();
    QTest::newRow("29 February's day in March of a common year")
        << at(2027, 3, 1, "08:20:00") << QString();
    // A range covers every moment of its first and its last day.
    QTest::newRow("first day of the range") << at(2027, 1, 25, "00:00:00") << u"Yarıyıl"_s;
    QTest::newRow("last day of the range") << at(2027, 2, 5, "23:59:59") << u"Yarıyıl"_s;
    QTest::newRow("day after the range") << at(2027, 2, 6, "00:00:00") << QString();
    QTest::newRow("last school day before the range") << at(2027, 1, 24, "15:00:00") << QString();
    // The Arife half day on 28.10.2026 starts at 12:30:00 exactly; one second earlier nothing is
    // in force.
    QTest::newRow("half day before its time") << at(2026, 10, 28, "12:29:59") << QString();
    QTest::newRow("half day at its time") << at(2026, 10, 28, "12:30:00") << u"Arife"_s;
    QTest::newRow("half day later") << at(2026, 10, 28, "16:00:00") << u"Arife"_s;
    // The day after the half day, the yearly Cumhuriyet entry on 29 October is in force from
    // midnight.
    QTest::newRow("half day, next day") << at(2026, 10, 29, "00:00:00") << u"Cumhuriyet"_s;
    // At 08:00 on 26.01.2027 the range Yarıyıl is expected; the half day Toplantı on the same
    // date, listed later and starting at 10:00, does not take its place.
    QTest::newRow("whole day over a half day") << at(2027, 1, 26, "08:00:00") << u"Yarıyıl"_s;
    // On 01.02.2027 both the range Yarıyıl and the single day Bir gün cover the whole day, and the
    // one listed first, Yarıyıl, is expected.
    QTest::newRow("first listed of two whole days") << at(2027, 2, 1, "08:00:00") << u"Yarıyıl"_s;
}

void HolidaysTest::holidayInForce() {
    QFETCH(QDateTime, moment);
    QFETCH(QString, name);
    // The order of this list matters: where two whole-day holidays overlap, the rows expect the
    // first listed one.
    const QList<Holiday> holidays = {
        everyYear(4, 23, u"Bayram"_s),
        everyYear(2, 29, u"Artık"_s),
        dates(QDate(2027, 1, 25), QDate(2027, 2, 5), u"Yarıyıl"_s),
        dates(QDate(2026, 10, 28), QDate(2026, 10, 28), u"Arife"_s, QTime(12, 30)),
        everyYear(10, 29, u"Cumhuriyet"_s),
        dates(QDate(2027, 1, 26), QDate(2027, 1, 26), u"Toplantı"_s, QTime(10, 0)),
        dates(QDate(2027, 2, 1), QDate(2027, 2, 1), u"Bir gün"_s),
    };
    // An empty optional means nothing is in force; it becomes an empty name to match the data
    // column.
    const std::optional<Holiday> inForce = holidayAt(holidays, moment);
    QCOMPARE(inForce ? inForce->name : QString(), name);
}

// Each row holds the bytes of tatiller.txt before loading and the exact bytes expected after one
// entry is removed and one is added. In every row the saved form uses CR LF, whatever line ends
// came in, and keeps the input's encoding and byte order mark.
void HolidaysTest::fileKeepsEncodingRemarksAndUnreadLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    // Five lines with LF ends: a remark, two yearly entries, the unreadable 31.02 line, a blank
    // line, and the last entry.
    const QByteArray utf8 = "# \xc3\xb6rnek\n01.01 Y\xc4\xb1lba\xc5\x9f\xc4\xb1\n"
                            "31.02 Yok\n\n23.04 Bayram\n";
    // In the saved form the 23.04 entry is gone and the added 01.05 entry takes the last line; the
    // remark, the unreadable line and the blank line stay where they were.
    const QByteArray utf8Saved = "# \xc3\xb6rnek\r\n01.01 Y\xc4\xb1lba\xc5\x9f\xc4\xb1\r\n"
                                 "31.02 Yok\r\n\r\n01.05 \xc4\xb0\xc5\x9f\xc3\xa7i\r\n";
    QTest::newRow("UTF-8") << utf8 << utf8Saved;
    // The same bytes after a UTF-8 byte order mark; the mark must be written back as well.
    QTest::newRow("UTF-8 with a mark") << "\xef\xbb\xbf" + utf8 << "\xef\xbb\xbf" + utf8Saved;
    // The same lines in Windows-1254, where "ı", "ş", "İ" and "ö" are single bytes.
    QTest::newRow("Windows-1254")
        << QByteArray("# \xf6rnek\r01.01 Y\xfdlba\xfe\xfd\r\n31.02 Yok\r\n\r\n23.04 Bayram")
        << QByteArray("# \xf6rnek\r\n01.01 Y\xfdlba\xfe\xfd\r\n31.02 Yok\r\n\r\n"
                      "01.05 \xdd\xfe\xe7i\r\n");
}

// The 31.02 line is absent from holidays() yet must come back in the saved bytes, because the file
// keeps every line it did not understand.
void HolidaysTest::fileKeepsEncodingRemarksAndUnreadLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    test::WorkDir dir;
    dir.write(u"tatiller.txt"_s, bytes);
    HolidayFile file;
    file.load(HolidayFile::path());
    QCOMPARE(file.holidays(),
             QList<Holiday>({everyYear(1, 1, u"Yılbaşı"_s), everyYear(4, 23, u"Bayram"_s)}));
    // Staff take out one holiday and add another: the remark, the blank line and the line that
    // could not be read stay where they were.
    file.remove(file.entries().at(1).line);
    file.add(everyYear(5, 1, u"İşçi"_s));
    file.save(HolidayFile::path());
    // A byte-for-byte comparison checks the encoding, the mark, the line ends and the untouched
    // lines all at once.
    QCOMPARE(dir.read(u"tatiller.txt"_s), saved);
}

// Each unreadable line is reported with the file's full path, its line number counted from 1, and
// its text; the good lines around it still apply.
void HolidaysTest::unreadableLinesNameFileNumberAndLine() {
    test::WorkDir dir;
    dir.write(u"tatiller.txt"_s,
              "23.04 Bayram\r\n31.02 Yok\r\nbir hafta\r\n19.05 Gen\xc3\xa7lik\r\n");
    HolidayFile file;
    file.load(HolidayFile::path());
    // dir.file gives the full path, which the messages must hold instead of the relative name.
    const QString path = dir.file(u"tatiller.txt"_s);
    QCOMPARE(file.unreadableLines(HolidayFile::path()),
             QStringList({u"\"%1\" dosyasının 2. satırı okunamadı: \"31.02 Yok\""_s.arg(path),
                          u"\"%1\" dosyasının 3. satırı okunamadı: \"bir hafta\""_s.arg(path)}));
    // Every other line applies.
    QCOMPARE(file.holidays(),
             QList<Holiday>({everyYear(4, 23, u"Bayram"_s), everyYear(5, 19, u"Gençlik"_s)}));
}

void HolidaysTest::garbageIsReportedInAFewTexts_data() {
    QTest::addColumn<int>("badLines");
    QTest::addColumn<QString>("lastText"); // empty: the tenth line's report is the last
    QTest::newRow("ten") << 10 << QString();
    // 11 bad lines: ten reports, and 11 - 10 = 1 left for the summary.
    QTest::newRow("eleven") << 11 << u"… ve 1 satır daha okunamadı"_s;
    // 1000 - 10 = 990 lines are counted in the summary.
    QTest::newRow("a thousand") << 1000 << u"… ve 990 satır daha okunamadı"_s;
}

void HolidaysTest::garbageIsReportedInAFewTexts() {
    QFETCH(int, badLines);
    QFETCH(QString, lastText);
    test::WorkDir dir;
    QByteArray bytes("23.04 Bayram\r\n");
    for (int n = 0; n < badLines; ++n)
        bytes += "\x9c\x01garbage " + QByteArray::number(n) + "\r\n";
    dir.write(u"tatiller.txt"_s, bytes);
    HolidayFile file;
    file.load(HolidayFile::path());
    const QStringList texts = file.unreadableLines(HolidayFile::path());
    // Ten separate reports, plus the summary text only when more than ten lines failed.
    QCOMPARE(texts.size(), lastText.isEmpty() ? 10 : 11);
    QVERIFY(texts.at(9).contains(u"dosyasının 11. satırı okunamadı"_s));
    if (!lastText.isEmpty())
        QCOMPARE(texts.last(), lastText);
    // The garbage does not keep the good first line from applying.
    QCOMPARE(file.holidays(), QList<Holiday>({everyYear(4, 23, u"Bayram"_s)}));
}

// Builds a file just over HolidayFile::kMaxBytes: the good entry first, then remarks, then a dated
// entry past the bound. Loading reads up to the bound, drops the entry beyond it, reports the cut,
// and then refuses to save.
void HolidaysTest::longListIsReadUpToItsBoundAndNotSaved() {
    test::WorkDir dir;
    QByteArray bytes("23.04 Bayram\r\n");
    // The loop stops only once the size exceeds the bound, so the entry appended afterwards lies
    // wholly beyond it.
    while (bytes.size() <= HolidayFile::kMaxBytes)
        bytes += "# uzun bir açıklama satırı\r\n";
    bytes += "14.12.2026 Tatil\r\n";
    dir.write(u"tatiller.txt"_s, bytes);
    HolidayFile file;
    file.load(HolidayFile::path());
    QCOMPARE(file.holidays(), QList<Holiday>({everyYear(4, 23, u"Bayram"_s)}));
    // The cut is reported on its own, naming the file by its full path.
    QCOMPARE(
        file.cutMessage(HolidayFile::path()),
        u"\"%1\" dosyası çok büyük: yalnızca ilk 256 KB okundu"_s.arg(dir.file(u"tatiller.txt"_s)));
    // Saving the part that was read would lose the rest of the file.
    file.add(everyYear(5, 19, u"Gençlik"_s));
    // save must throw AppError and leave the bytes on disk exactly as written, including
    // everything past the bound.
    QVERIFY_THROWS_EXCEPTION(AppError, file.save(HolidayFile::path()));
    QCOMPARE(dir.read(u"tatiller.txt"_s), bytes);
}

// A file that does not exist loads as an empty list with no unreadable-line reports, and its first
// save creates it.
void HolidaysTest::missingFileIsAnEmptyList() {
    test::WorkDir dir;
    HolidayFile file;
    file.load(HolidayFile::path());
    QVERIFY(file.holidays().isEmpty());
    QVERIFY(file.unreadableLines(HolidayFile::path()).isEmpty());
    // The first save of a list writes UTF-8 with CR LF.
    file.add(everyYear(10, 29, u"Cumhuriyet Bayramı"_s));
    file.save(HolidayFile::path());
    // No byte order mark is written: the file starts directly with the entry.
    QCOMPARE(dir.read(u"tatiller.txt"_s), QByteArray("29.10 Cumhuriyet Bayram\xc4\xb1\r\n"));
}

// A list that was pure ASCII has no code page of its own to keep. A non-ASCII name added to it is
// written in UTF-8 without a mark, and the old line is rewritten with CR LF.
void HolidaysTest::asciiListTakesNamesInUtf8() {
    test::WorkDir dir;
    dir.write(u"tatiller.txt"_s, "23.04 Bayram\n");
    HolidayFile file;
    file.load(HolidayFile::path());
    file.add(everyYear(1, 1, u"Yılbaşı"_s));
    file.save(HolidayFile::path());
    QCOMPARE(dir.read(u"tatiller.txt"_s),
             QByteArray("23.04 Bayram\r\n01.01 Y\xc4\xb1lba\xc5\x9f\xc4\xb1\r\n"));
}

// The file is made read-only before the save. save must throw AppError with the "Cannot create
// file" text for the full path, leave the file's bytes alone, and keep the added entry in memory.
void HolidaysTest::failedSaveKeepsTheFile() {
    test::WorkDir dir;
    dir.write(u"tatiller.txt"_s, "23.04 Bayram\r\n");
    dir.setReadOnly(u"tatiller.txt"_s, true);
    HolidayFile file;
    file.load(HolidayFile::path());
    file.add(everyYear(5, 1, u"Emek"_s));
    try {
        file.save(HolidayFile::path());
        QFAIL("a read-only list was replaced");
    } catch (const AppError& error) {
        QVERIFY2(error.message().startsWith(
                     u"Cannot create file \"%1\". "_s.arg(dir.file(u"tatiller.txt"_s))),
                 qPrintable(error.message()));
    }
    dir.setReadOnly(u"tatiller.txt"_s, false);
    QCOMPARE(dir.read(u"tatiller.txt"_s), QByteArray("23.04 Bayram\r\n"));
    // The loaded 23.04 entry and the added 01.05 entry are both still there: a failed save does
    // not roll back the edit.
    QCOMPARE(file.holidays().size(), 2);
}

// Six entries are written in mixed order; entries() must list them in date order, each with its
// line index in the file counted from 0.
void HolidaysTest::entriesAreListedInDateOrder() {
    test::WorkDir dir;
    dir.write(u"tatiller.txt"_s, "01.01.2027 Y\r\n28.10.2026 12:30 A\r\n29.10 C\r\n"
                                 "28.10.2026 B\r\n25.01.2027-05.02.2027 R\r\n23.04 U\r\n");
    HolidayFile file;
    file.load(HolidayFile::path());
    QStringList names;
    QList<int> lines;
    for (const HolidayFile::Entry& entry : file.entries()) {
        names.append(entry.holiday.name);
        lines.append(entry.line);
    }
    QCOMPARE(names, QStringList({u"U"_s, u"C"_s, u"B"_s, u"A"_s, u"Y"_s, u"R"_s}));
    QCOMPARE(lines, QList<int>({5, 2, 3, 1, 0, 4}));
}

QTEST_GUILESS_MAIN(HolidaysTest)
#include "tst_holidays.moc"
