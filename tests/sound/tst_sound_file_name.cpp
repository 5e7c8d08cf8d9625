/*
 * Tests how a timetable's sound name becomes a file to open. matchSoundFileName picks from a
 * folder's names, findSoundFile looks on disk in WorkDir's current folder, decodeFileName reads
 * native name bytes, and nativePath gives back the bytes to open. The rows pin the matching rules:
 * an exact name wins; otherwise a single name that is equal up to letter case, Turkish letters
 * included, and trailing blanks is taken. When several such names exist, or none, the name is kept
 * as given.
 */
#include "core/FolderEntry.h"
#include "sound/SoundFileName.h"
#include "support/Fixtures.h"

#include <QTest>

using namespace tavren;

class SoundFileNameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesInFolder_data();
    void matchesInFolder();
    void findsOnDisk_data();
    void findsOnDisk();
    void decodesFileNames_data();
    void decodesFileNames();
    void opensNamesNotInUtf8_data();
    void opensNamesNotInUtf8();
};

void SoundFileNameTest::matchesInFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    const auto list = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            out.append(QString::fromUtf8(n));
        return out;
    };
    // An exact match beats case variants even when they come earlier in the list.
    QTest::newRow("exact name wins over case variants")
        << "zil1.mp3" << list({"ZIL1.MP3", "zil1.mp3", "Zil1.mp3"}) << "zil1.mp3";
    QTest::newRow("letter case differs")
        << "ZIL1.MP3" << list({"ogle.mp3", "zil1.mp3"}) << "zil1.mp3";
    QTest::newRow("blanks after the name") << "a.mp3   " << list({"a.mp3"}) << "a.mp3";
    // Trailing blanks are ignored on either side, and the result is the file's own name, blanks
    // included.
    QTest::newRow("blanks after the file's name") << "a.mp3" << list({"a.mp3 "}) << "a.mp3 ";
    QTest::newRow("case and blanks") << "A.MP3  " << list({"a.mp3"}) << "a.mp3";
    QTest::newRow("Turkish letters") << "TÖREN.MP3" << list({"Tören.mp3"}) << "Tören.mp3";
    // Two files match only up to case and neither matches exactly, so the choice is ambiguous and
    // the name stays as given.
    QTest::newRow("two close files: kept")
        << "zil1.mp3" << list({"Zil1.mp3", "ZIL1.MP3"}) << "zil1.mp3";
    QTest::newRow("no close file: kept") << "zil9.mp3" << list({"zil1.mp3"}) << "zil9.mp3";
    // Only trailing blanks are ignored; a leading blank, or a missing letter as in the next row,
    // makes the names differ.
    QTest::newRow("leading blank is a difference")
        << " zil1.mp3" << list({"zil1.mp3"}) << " zil1.mp3";
    QTest::newRow("other letters are a difference") << "zil1.mp" << list({"zil1.mp3"}) << "zil1.mp";
    // An empty or all-blank name is not matched to a file named only with blanks, although
    // trimming would make them equal.
    QTest::newRow("empty name matches no blank file") << "" << list({"   "}) << "";
    QTest::newRow("blank name matches no blank file") << "        " << list({" "}) << "        ";
    QTest::newRow("empty folder") << "zil1.mp3" << QStringList() << "zil1.mp3";
}

void SoundFileNameTest::matchesInFolder() {
    QFETCH(QString, name);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QCOMPARE(matchSoundFileName(name, files), expected);
}

void SoundFileNameTest::findsOnDisk_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("existing file") << "zil1.mp3"
                                   << "zil1.mp3";
    // A name padded with blanks, as a fixed-width field leaves it, still finds OGLE.MP3 by case
    // and blanks.
    QTest::newRow("short timetable field") << "ogle.mp3  "
                                           << "OGLE.MP3";
    QTest::newRow("in a folder") << "anonslar/TÖREN.mp3"
                                 << "anonslar/Tören.mp3";
    // SESLER exists only as a folder, so "sesler" matches no file and comes back unchanged.
    QTest::newRow("a folder is no sound file") << "sesler"
                                               << "sesler";
    // When the folder is missing, the name is returned exactly as given.
    QTest::newRow("missing folder") << "yok/zil1.mp3"
                                    << "yok/zil1.mp3";
    QTest::newRow("empty name") << ""
                                << "";
}

void SoundFileNameTest::findsOnDisk() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // Each row gets a fresh WorkDir, which is also the current folder that findSoundFile searches.
    test::WorkDir work;
    work.write(QStringLiteral("zil1.mp3"), "x");
    work.write(QStringLiteral("OGLE.MP3"), "x");
    work.write(QStringLiteral("anonslar/Tören.mp3"), "x");
    work.write(QStringLiteral("SESLER/a.mp3"), "x");
    QCOMPARE(findSoundFile(path), expected);
}

void SoundFileNameTest::decodesFileNames_data() {
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII") << QByteArray("zil1.mp3") << QStringLiteral("zil1.mp3");
    QTest::newRow("UTF-8") << QStringLiteral("Öğretmen.mp3").toUtf8()
                           << QStringLiteral("Öğretmen.mp3");
    // Bytes that are not valid UTF-8 are expected to be read as Windows-1254.
    QTest::newRow("Windows-1254") << QByteArray("\xD6\xF0retmen.mp3")
                                  << QStringLiteral("Öğretmen.mp3");
    QTest::newRow("Windows-1254 dotless i and s-cedilla") << QByteArray("\xDE"
                                                                        "ark\xFD.wav")
                                                          << QStringLiteral("Şarkı.wav");
    // The fallback applies to the whole name: once any byte breaks UTF-8, even the valid UTF-8
    // pair is read as two separate Windows-1254 letters, as the expected value shows.
    QTest::newRow("UTF-8 mixed with Windows-1254")
        << QByteArray("\xC3\xB6\xF0.mp3") << QStringLiteral("Ã¶ğ.mp3");
}

void SoundFileNameTest::decodesFileNames() {
    QFETCH(QByteArray, native);
    QFETCH(QString, name);
    QCOMPARE(decodeFileName(native), name);
}

void SoundFileNameTest::opensNamesNotInUtf8_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("opened");
    QTest::newRow("UTF-8 name") << "zil1.mp3" << QByteArray("zil1.mp3");
    // nativePath must return the bytes of the file that is actually on disk, so a name matched in
    // Unicode opens the Windows-1254-named file.
    QTest::newRow("bell named in Windows-1254") << "öğle.mp3" << QByteArray("\xF6\xF0le.mp3");
    // Case and trailing blanks are first resolved by findSoundFile, and only then is the name
    // turned into the on-disk bytes.
    QTest::newRow("other case, short field") << "ÖĞLE.MP3  " << QByteArray("\xF6\xF0le.mp3");
    QTest::newRow("announcement in Windows-1254")
        << "anonslar/Öğretmen.mp3" << QByteArray("anonslar/\xD6\xF0retmen.mp3");
    QTest::newRow("UTF-8 announcement")
        << "anonslar/Tören.mp3" << QStringLiteral("anonslar/Tören.mp3").toUtf8();
    // A name with no file behind it passes through unchanged as its own bytes.
    QTest::newRow("missing file") << "yok.mp3" << QByteArray("yok.mp3");
}

void SoundFileNameTest::opensNamesNotInUtf8() {
    QFETCH(QString, path);
    QFETCH(QByteArray, opened);
    test::WorkDir work;
    work.write(QStringLiteral("zil1.mp3"), "x");
    work.write(QStringLiteral("anonslar/Tören.mp3"), "x");
    work.writeNative("\xF6\xF0le.mp3", "x");
    work.writeNative("anonslar/\xD6\xF0retmen.mp3", "x");
    QCOMPARE(nativePath(findSoundFile(path)), opened);
}

QTEST_GUILESS_MAIN(SoundFileNameTest)
#include "tst_sound_file_name.moc"
