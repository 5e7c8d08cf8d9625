/*
 * Checks how TextBuffer, decodeText and encodeText turn file bytes into lines and back. The tests
 * cover which encoding a load detects, how line ends split lines, how a load limited to a byte
 * count trims its last line, and that a save writes back the encoding of the last load with CR LF
 * after each line. A failed load or save must throw AppError naming the full path and the system's
 * reason, and must leave the buffer or the file as it was. Relative names such as "f.txt" resolve
 * inside the WorkDir, as the full paths in the expected messages show.
 */
#include "core/AppError.h"
#include "core/RecordWriter.h"
#include "core/TextBuffer.h"
#include "support/FakeClock.h"
#include "support/Fixtures.h"
#include "support/PipeRelease.h"

#include <QDir>
#include <QTest>
#include <cerrno>
#include <cstring>

using namespace tavren;
using namespace tavren::test;
using namespace Qt::StringLiterals;

// Text files: their encodings and line ends as read, and as written back.
class TextBufferTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
    void textTheCodePageLacksIsSavedInUtf8_data();
    void textTheCodePageLacksIsSavedInUtf8();
};

// Each row gives raw file bytes and the lines and encoding a load must report; the Turkish rows
// all expect the same two lines, so only the bytes and the detected encoding differ.
void TextBufferTest::loadDetectsEncodingAndLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("lines");
    const QStringList turkish = {QStringLiteral("Giriş Öğretmen"), QStringLiteral("Çıkış")};
    // CR LF ends each line, and the final CR LF adds no empty third line.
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
    // LF followed by CR is not merged into one end as CR LF is, so an empty line sits between "a"
    // and "b".
    QTest::newRow("LF CR is two line ends")
        << QByteArray("a\n\rb") << int(TextEncoding::Ansi)
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // An empty file gives no lines at all, not one empty line, and Ansi as its encoding.
    QTest::newRow("empty file") << QByteArray() << int(TextEncoding::Ansi) << QStringList();
}

void TextBufferTest::loadDetectsEncodingAndLineEnds() {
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

// Rows hold bytes with no mark: valid multibyte UTF-8 gives Utf8NoMark, while pure ASCII and any
// sequence that breaks UTF-8 fall back to Ansi for the whole text, decoding every byte alone.
void TextBufferTest::textWithoutMark_data() {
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
    // One valid UTF-8 letter followed by a byte that is not UTF-8 turns the whole line to Ansi, so
    // the valid pair is also read as two separate letters.
    QTest::newRow("UTF-8 then a Windows-1254 letter")
        << QByteArray("\xC3\xB6 \xFE") << ansi << QStringLiteral("Ã¶ ş");
    // A cut sequence, an overlong form and an encoded surrogate half are each refused as UTF-8 and
    // read byte by byte.
    QTest::newRow("sequence cut at the end") << QByteArray("a\xC5") << ansi << QStringLiteral("aÅ");
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << ansi << QStringLiteral("À¯");
    QTest::newRow("surrogate half")
        << QByteArray("\xED\xA0\x80") << ansi << QStringLiteral("í\u00A0€");
}

void TextBufferTest::textWithoutMark() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    // found starts at an encoding no row expects, so the comparison shows that decodeText really
    // wrote it.
    TextEncoding found = TextEncoding::Utf16BE;
    QCOMPARE(decodeText(bytes, &found), text);
    QCOMPARE(int(found), encoding);
    // Encoding the text again with the detected encoding must give back the very same bytes, so a
    // file without a mark passes through unchanged.
    QCOMPARE(encodeText(text, found), bytes);
}

// A file read up to a limit of 12 bytes keeps its whole lines and their encoding; a line the
// limit cut is left out, unless it is the only one.
void TextBufferTest::startOfALongFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("encoding");
    const int ansi = int(TextEncoding::Ansi);
    const int utf8 = int(TextEncoding::Utf8NoMark);
    QTest::newRow("within the limit")
        << QByteArray("abc\r\ndef\r\n") << false << QStringList{u"abc"_s, u"def"_s} << ansi;
    // Ten letters plus two line-end bytes make exactly 12, so the line is whole and no cut is
    // reported.
    QTest::newRow("exactly the limit")
        << QByteArray("abcdefghij\r\n") << false << QStringList{u"abcdefghij"_s} << ansi;
    // The 5 bytes of "abc\r\n" and the 9 of the second line make 14; the limit stops after
    // "abcdefg", before its line end, so that line is dropped.
    QTest::newRow("second line cut")
        << QByteArray("abc\r\nabcdefg\r\n") << true << QStringList{u"abc"_s} << ansi;
    // The 12th byte is the first half of the second ö; this half pair at the cut does not make the
    // file Ansi, unlike the "sequence cut at the end" row of textWithoutMark.
    QTest::newRow("UTF-8 letter cut in two")
        << QByteArray("\xC3\xB6z\r\nabcdef\xC3\xB6\r\n") << true << QStringList{u"öz"_s} << utf8;
    QTest::newRow("Windows-1254") << QByteArray("\xF6z\r\n\xFE"
                                                "abcdefghij\r\n")
                                  << true << QStringList{u"öz"_s} << ansi;
    // The only line is 13 bytes long; rather than nothing, its first 12 are kept, losing one of
    // the three final letters.
    QTest::newRow("one long Windows-1254 line")
        << QByteArray("abcdefghij\xFE\xFE\xFE") << true << QStringList{u"abcdefghijşş"_s} << ansi;
    // Of 13 bytes the limit keeps 12, the last of which is half of the closing ö; that half is
    // dropped and the encoding stays UTF-8.
    QTest::newRow("one long UTF-8 line") << QByteArray("\xC3\xB6"
                                                       "abcdefghi\xC3\xB6")
                                         << true << QStringList{u"öabcdefghi"_s} << utf8;
    // The length 16 is given because the data holds zero bytes, which would otherwise end the
    // literal at the first one.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEo\0k\0\r\0\n\0abcdef", 16) << true
                            << QStringList{u"ok"_s} << int(TextEncoding::Utf16LE);
}

void TextBufferTest::startOfALongFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(QStringList, lines);
    QFETCH(int, encoding);
    test::WorkDir dir;
    dir.write(u"dosya.txt"_s, bytes);
    TextBuffer buffer;
    // The returned flag tells whether the limit cut the file.
    QCOMPARE(buffer.loadFromFileStart(u"dosya.txt"_s, 12), cut);
    QCOMPARE(buffer.lines(), lines);
    QCOMPARE(int(buffer.encoding()), encoding);
}

void TextBufferTest::lineBeyondTheEndIsEmpty() {
    TextBuffer buffer;
    buffer.append(QStringLiteral("one"));
    // Indexes past the end and negative ones return an empty string rather than failing.
    QCOMPARE(buffer.line(0), QStringLiteral("one"));
    QCOMPARE(buffer.line(1), QString());
    QCOMPARE(buffer.line(-1), QString());
}

// After a load, "son" is appended and saved: every line, the last too, ends with CR LF whatever
// ends the original had, and a mark is written only if the original had one.
void TextBufferTest::saveKeepsTheEncodingOfTheLastLoad_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("code page") << QByteArray("\xC7\xFDk\xFD\xFE\n")
                               << QByteArray("\xC7\xFDk\xFD\xFE\r\nson\r\n");
    QTest::newRow("UTF-8 keeps its mark")
        << QByteArray("\xEF\xBB\xBF\xC3\x87") << QByteArray("\xEF\xBB\xBF\xC3\x87\r\nson\r\n");
    QTest::newRow("UTF-8 without mark stays without")
        << QByteArray("\xC3\x87\n") << QByteArray("\xC3\x87\r\nson\r\n");
    // The 4-byte original is the mark and one letter; the 18 saved bytes add CR LF, "son" and CR
    // LF at two bytes per character.
    QTest::newRow("UTF-16 LE keeps its mark")
        << QByteArray("\xFF\xFE\x31\x01", 4)
        << QByteArray("\xFF\xFE\x31\x01\r\0\n\0s\0o\0n\0\r\0\n\0", 18);
}

void TextBufferTest::saveKeepsTheEncodingOfTheLastLoad() {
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

void TextBufferTest::missingFileKeepsContentAndNamesFullPath() {
    WorkDir dir;
    TextBuffer buffer;
    buffer.append(QStringLiteral("kept"));
    try {
        // The folder in the name does not exist either; the message shows the name made absolute
        // and the text strerror gives for ENOENT.
        buffer.loadFromFile(QStringLiteral("txtler/yok.txt"));
        QFAIL("a missing file must fail");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file \"%1\". %2")
                                      .arg(dir.file(QStringLiteral("txtler/yok.txt")),
                                           QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
    // The failed load leaves the line appended before it in place.
    QCOMPARE(buffer.lines(), QStringList{QStringLiteral("kept")});
}

void TextBufferTest::onlyRegularFilesAreRead_data() {
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    // For a pipe with no writer the load must fail at once with this reason rather than wait; a
    // folder gives the system's text for EISDIR.
    QTest::newRow("named pipe without a writer") << true << "Not a regular file";
    QTest::newRow("folder") << false << QString::fromLocal8Bit(std::strerror(EISDIR));
}

void TextBufferTest::onlyRegularFilesAreRead() {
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
    // As with a missing file, the lines held before the failed load stay.
    QCOMPARE(buffer.lines(), QStringList{QStringLiteral("kept")});
}

void TextBufferTest::readOnlyFileIsNeverReplaced() {
    WorkDir dir;
    dir.write(QStringLiteral("ro.txt"), "old\r\n");
    // With the file read-only, the save must fail under "Cannot create file" with the text for
    // EACCES.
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
    // The old bytes remain exactly, so the failed save neither removes nor truncates the file.
    QCOMPARE(dir.read(QStringLiteral("ro.txt")), QByteArray("old\r\n"));
}

void TextBufferTest::unmappedWindows1254BytesComeBack_data() {
    QTest::addColumn<QByteArray>("byte");
    for (const char byte : {'\x81', '\x8D', '\x8E', '\x8F', '\x90', '\x9D', '\x9E'})
        QTest::newRow(QByteArray(1, byte).toHex().constData()) << QByteArray(1, byte);
}

void TextBufferTest::unmappedWindows1254BytesComeBack() {
    // The page leaves these bytes undefined; each reads as the control character of its number
    // and is written back as itself, so a file passes through a load and a save unchanged.
    QFETCH(QByteArray, byte);
    // Each tested byte is a lone byte that cannot start UTF-8, set between ASCII letters so it
    // alone decides the encoding.
    const QByteArray line = "zil" + byte + ".mp3";
    TextEncoding found = TextEncoding::Utf8;
    const QString text = decodeText(line, &found);
    QCOMPARE(found, TextEncoding::Ansi);
    // The character right after "zil" has the same number as the byte.
    QCOMPARE(text.at(3).unicode(), char16_t(static_cast<unsigned char>(byte.at(0))));
    QCOMPARE(encodeText(text, TextEncoding::Ansi), line);
}

void TextBufferTest::textTheCodePageLacksIsSavedInUtf8_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("saved");
    // Every character here has a code page byte, so the file stays Windows-1254 with no mark, no
    // notice and an empty record.
    QTest::newRow("Turkish letters stay in the code page")
        << QStringLiteral("08:30:00,öğle.mp3 şİıĞÇ")
        << QByteArray("08:30:00,\xF6\xF0le.mp3 \xFE\xDD\xFD\xD0\xC7\r\n");
    // One character the page lacks makes the whole file UTF-8 with its mark, including the letters
    // the page could hold.
    QTest::newRow("a letter the code page lacks")
        << QStringLiteral("08:30:00,zilə.mp3 ş")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("08:30:00,zilə.mp3 ş\r\n").toUtf8();
    QTest::newRow("a sign the code page lacks")
        << QStringLiteral("Tören ✓")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Tören ✓\r\n").toUtf8();
}

// A buffer that writes Windows-1254 writes a text the page cannot hold in UTF-8 with its mark, and
// says so on standard error and in the record; nothing is lost when the file is read back.
void TextBufferTest::textTheCodePageLacksIsSavedInUtf8() {
    QFETCH(QString, line);
    QFETCH(QByteArray, saved);
    WorkDir dir;
    // The fake clock fixes the time that stamps the record line and names the log file read at the
    // end.
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    RecordWriter writer(clock, dir.file(QStringLiteral("kayit")), [](const QString&) {});
    const ProgramRecord record(writer);
    const bool changed = saved.startsWith("\xEF\xBB\xBF");
    const QString notice = QStringLiteral("\"%1\" dosyası Windows-1254 kod sayfasında olmayan "
                                          "karakterler içerdiği için UTF-8 olarak kaydedildi")
                               .arg(dir.file(QStringLiteral("txtler/pazartesi.txt")));
    // ignoreMessage hides the expected warning and also fails the test if it never comes, so the
    // notice is checked only on rows that switch to UTF-8.
    if (changed)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(notice));
    TextBuffer buffer;
    // A new buffer starts as Ansi, which makes it a Windows-1254 writer before anything is loaded.
    QCOMPARE(buffer.encoding(), TextEncoding::Ansi);
    buffer.append(line);

    QDir().mkpath(QStringLiteral("txtler"));
    buffer.saveToFile(QStringLiteral("txtler/pazartesi.txt"));

    QCOMPARE(dir.read(QStringLiteral("txtler/pazartesi.txt")), saved);
    TextBuffer reread;
    // Reading the file back gives the one line again, so the switch of encoding loses nothing.
    reread.loadFromFile(QStringLiteral("txtler/pazartesi.txt"));
    QCOMPARE(reread.lines(), QStringList{line});
    // The writer is flushed before its log file is read, so the read sees every line it wrote.
    writer.flush();
    const QByteArray recorded = dir.read(QStringLiteral("kayit/2026-12-14.log"));
    // The record line is the clock's time with milliseconds, the level word and the notice; the
    // record is empty when the encoding did not change.
    QCOMPARE(QString::fromUtf8(recorded),
             changed ? QStringLiteral("2026-12-14 08:00:00.000 uyarı ") + notice + u'\n'
                     : QString());
}

QTEST_GUILESS_MAIN(TextBufferTest)
#include "tst_text_buffer.moc"
