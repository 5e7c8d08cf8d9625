/*
 * Tests listAnnouncements and sortedCaseBlind. Each listing test builds files inside a WorkDir,
 * which makes its temporary folder the current one, so the relative folder name "anonslar"
 * resolves inside it. A listing is expected to hold only visible files directly in the folder,
 * including links to existing files, with names decoded from their native bytes and sorted
 * case-blind in Turkish letter order. A missing folder, or a file standing in its place, must
 * throw AppError. The sort itself is checked on its own through data rows.
 */
#include "core/AppError.h"
#include "sound/Announcements.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavren;
using namespace tavren::test;

class AnnouncementsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsPlainFilesOnly();
    void namesNotInUtf8AreListed();
    void missingFolderIsNotFound();
    void folderWithoutFilesListsNothing();
    void sortedCaseBlind_data();
    void sortedCaseBlind();
};

void AnnouncementsTest::listsPlainFilesOnly() {
    WorkDir dir;
    // The hidden file, the file inside a subfolder and elsewhere.mp3 outside the folder must all
    // be left out, while c.wav shows that no extension is filtered away.
    for (const char* name : {"anonslar/b.mp3", "anonslar/A.mp3", "anonslar/c.wav",
                             "anonslar/.gizli.mp3", "anonslar/klasor/d.mp3", "elsewhere.mp3"})
        dir.write(QString::fromUtf8(name), "ses");
    // A link whose target exists is expected in the listing, while the dangling link made next is
    // not.
    QVERIFY(QFile::link(dir.file(QStringLiteral("elsewhere.mp3")),
                        dir.file(QStringLiteral("anonslar/link.mp3"))));
    QVERIFY(QFile::link(dir.file(QStringLiteral("nowhere.mp3")),
                        dir.file(QStringLiteral("anonslar/broken.mp3"))));

    const QStringList names = listAnnouncements(QStringLiteral("anonslar"));

    // The expected listing holds the three plain files and the live link, in case-blind order.
    QCOMPARE(names, (QStringList{QStringLiteral("A.mp3"), QStringLiteral("b.mp3"),
                                 QStringLiteral("c.wav"), QStringLiteral("link.mp3")}));
    // Listing must leave the current folder where WorkDir put it; the comparison uses
    // canonicalPath because the current path comes back with any links in the temporary path
    // resolved.
    QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
}

void AnnouncementsTest::namesNotInUtf8AreListed() {
    // Copied from an older school computer: names in Windows-1254 bytes, beside UTF-8 ones.
    WorkDir dir;
    dir.write(QStringLiteral("anonslar/Tören.mp3"), "ses");
    // Raw bytes written through writeNative must come back decoded, sorted among the UTF-8 name.
    dir.writeNative("anonslar/\xD6\xF0retmen.mp3", "ses");
    dir.writeNative("anonslar/\xDE"
                    "ark\xFD.wav",
                    "ses");
    // A name starting with a dot stays hidden even when the rest of its bytes are not UTF-8.
    dir.writeNative("anonslar/.\xFEgizli.mp3", "ses");

    // Ö sorts before Ş, and Ş before T, so the decoded names interleave with the UTF-8 one in
    // alphabet order.
    QCOMPARE(listAnnouncements(QStringLiteral("anonslar")),
             (QStringList{QStringLiteral("Öğretmen.mp3"), QStringLiteral("Şarkı.wav"),
                          QStringLiteral("Tören.mp3")}));
}

// Both a folder that does not exist and a plain file bearing the folder's name must throw the same
// not-found text.
void AnnouncementsTest::missingFolderIsNotFound() {
    WorkDir dir;
    dir.write(QStringLiteral("anonslar.mp3"), "not a folder");
    for (const QString& folder : {QStringLiteral("anonslar"), QStringLiteral("anonslar.mp3")}) {
        try {
            listAnnouncements(folder);
            // This is reached only when nothing was thrown; the folder name in the message tells
            // which case slipped through.
            QFAIL(qPrintable(folder + QStringLiteral(" listed")));
        } catch (const AppError& error) {
            QCOMPARE(error.message(), QStringLiteral("The specified file was not found"));
        }
    }
}

void AnnouncementsTest::folderWithoutFilesListsNothing() {
    WorkDir dir;
    // The folder holds only a subfolder, and files inside subfolders do not count, so the listing
    // is empty.
    dir.write(QStringLiteral("anonslar/eski/a.mp3"), "ses");
    QCOMPARE(listAnnouncements(QStringLiteral("anonslar")), QStringList());
}

void AnnouncementsTest::sortedCaseBlind_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    // Each literal is converted with fromUtf8, so the Turkish letters in the source become the
    // intended characters.
    const auto list = [](std::initializer_list<const char*> items) {
        QStringList out;
        for (const char* item : items)
            out.append(QString::fromUtf8(item));
        return out;
    };
    QTest::newRow("case does not count")
        << list({"b.mp3", "A.mp3", "c.wav"}) << list({"A.mp3", "b.mp3", "c.wav"});
    // Digits sort before letters, and case is ignored, so "Anons" comes before "zil".
    QTest::newRow("digits first") << list({"zil.mp3", "2.mp3", "Anons.mp3"})
                                  << list({"2.mp3", "Anons.mp3", "zil.mp3"});
    // For names equal but for case, both input orders must give A.mp3 first, so the result does
    // not depend on input order.
    QTest::newRow("same but case, one order")
        << list({"a.mp3", "A.mp3"}) << list({"A.mp3", "a.mp3"});
    QTest::newRow("same but case, other order")
        << list({"A.mp3", "a.mp3"}) << list({"A.mp3", "a.mp3"});
    QTest::newRow("Turkish letters")
        << list({"Tören.mp3", "Öğretmenler toplantısı.mp3", "teneffüs.wav", "Nöbetçi.mp3"})
        << list({"Nöbetçi.mp3", "Öğretmenler toplantısı.mp3", "teneffüs.wav", "Tören.mp3"});
    // Ö sorts right after O, well before Z, unlike code-point order, which would put it after Z.
    QTest::newRow("Ö before Z") << list({"Zil.mp3", "Öğretmenler toplantısı.mp3"})
                                << list({"Öğretmenler toplantısı.mp3", "Zil.mp3"});
    // Ç follows C and Ğ follows G, so "çıkış" falls between "Cuma" and "Dag", and "dağ" falls
    // between "Dag" and "dah".
    QTest::newRow("Ç after C, Ğ after G")
        << list({"Dua.mp3", "çıkış.mp3", "Cuma.mp3", "dağ.wav", "dah.wav", "Dag.wav"})
        << list({"Cuma.mp3", "çıkış.mp3", "Dag.wav", "dağ.wav", "dah.wav", "Dua.mp3"});
    QTest::newRow("I and ı before İ and i")
        << list({"iyi.mp3", "Jale.mp3", "İstiklal.mp3", "ısı.mp3", "Ilık.mp3", "Hazır.mp3"})
        << list({"Hazır.mp3", "Ilık.mp3", "ısı.mp3", "İstiklal.mp3", "iyi.mp3", "Jale.mp3"});
    QTest::newRow("Ö after O, Ş after S, Ü after U")
        << list({"Zil.mp3", "Üniversite.mp3", "Ulusal.mp3", "Şehitler.mp3", "Tören.mp3",
                 "Saygı.mp3", "Öğle.mp3", "Okul.mp3", "Pazartesi.mp3"})
        << list({"Okul.mp3", "Öğle.mp3", "Pazartesi.mp3", "Saygı.mp3", "Şehitler.mp3", "Tören.mp3",
                 "Ulusal.mp3", "Üniversite.mp3", "Zil.mp3"});
    QTest::newRow("same but Turkish case, one order")
        << list({"ılık.mp3", "Ilık.mp3", "İyi.mp3", "iyi.mp3"})
        << list({"Ilık.mp3", "ılık.mp3", "iyi.mp3", "İyi.mp3"});
    QTest::newRow("same but Turkish case, other order")
        << list({"iyi.mp3", "İyi.mp3", "Ilık.mp3", "ılık.mp3"})
        << list({"Ilık.mp3", "ılık.mp3", "iyi.mp3", "İyi.mp3"});
    QTest::newRow("empty") << QStringList() << QStringList();
}

void AnnouncementsTest::sortedCaseBlind() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    // The namespace is spelled out because the test slot has the same name as the function.
    QCOMPARE(tavren::sortedCaseBlind(names), expected);
}

QTEST_GUILESS_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
