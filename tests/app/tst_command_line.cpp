/*
 * Table tests for parseCommandLine. Each row gives the arguments and expects an action (Run, Fail,
 * ShowHelp or ShowVersion), the school folder it resolves to, and substrings the message text must
 * contain. A second table passes the arguments as raw bytes, with folder names that are not UTF-8,
 * and checks that schoolPath keeps those bytes while schoolDir holds their decoded form. The
 * fixture folder and file are made once in initTestCase and shared by every row; the entries with
 * names that are not UTF-8 are removed by hand in cleanupTestCase.
 */
#include "app/CommandLine.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavren;
using namespace tavren::test;

// Lets CommandLine::Action travel in a QTest data column.
Q_DECLARE_METATYPE(tavren::CommandLine::Action)

// The command line as a table: arguments in, what the run does out. The working folder holds a
// school folder "okul" and a plain file "notlar.txt".
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void parses_data();
    void parses();
    void schoolFolderNameIsTakenAsTheSystemGivesIt_data();
    void schoolFolderNameIsTakenAsTheSystemGivesIt();

private:
    // One temporary working folder serves the whole class, and every row refers to it by absolute
    // path.
    WorkDir m_dir;
};

void TestCommandLine::initTestCase() {
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("okul")));
    m_dir.write(QStringLiteral("notlar.txt"), "x");
}

void TestCommandLine::cleanupTestCase() {
    // The temporary folder removes only what has a UTF-8 name.
    const QByteArray folder = QFile::encodeName(m_dir.path()) + '/';
    ::unlink((folder + "notlar\xfe").constData());
    // Both folders are made by the raw-bytes test; rmdir failures are ignored, so cleanup works
    // even if that test never made them.
    for (const char* name : {"okul\xfe", "--schoolokul\xfe"})
        ::rmdir((folder + name).constData());
}

void TestCommandLine::parses_data() {
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("schoolDir");
    QTest::addColumn<QStringList>("textHas");

    const QString school = m_dir.file(QStringLiteral("okul"));
    const QString file = m_dir.file(QStringLiteral("notlar.txt"));
    const QString missing = m_dir.file(QStringLiteral("yok"));
    // Prepends a program path as the first argument. No row expects it in schoolDir or in the
    // text.
    const auto args = [](QStringList rest) {
        rest.prepend(QStringLiteral("/usr/bin/Tavren"));
        return rest;
    };
    // The whole version text is the program's name, the build's version and a newline; the
    // ShowVersion rows compare it exactly.
    const QString version = QStringLiteral("Tavren " TAVREN_PROJECT_VERSION "\n");

    // With no arguments the program runs in the folder it was started in, which the parser reports
    // as an empty schoolDir.
    QTest::newRow("nothing: the folder it was started in")
        << args({}) << Action::Run << QString() << QStringList();
    QTest::newRow("--school DIR") << args({QStringLiteral("--school"), school}) << Action::Run
                                  << school << QStringList();
    QTest::newRow("--school=DIR") << args({QStringLiteral("--school=") + school}) << Action::Run
                                  << school << QStringList();
    // The relative name "okul" resolves to the same absolute path as m_dir's okul folder.
    QTest::newRow("relative folder becomes absolute")
        << args({QStringLiteral("--school"), QStringLiteral("okul")}) << Action::Run << school
        << QStringList();
    // The trailing slash is dropped, so both spellings give the same schoolDir.
    QTest::newRow("folder with a trailing slash")
        << args({QStringLiteral("--school"), school + QLatin1Char('/')}) << Action::Run << school
        << QStringList();

    QTest::newRow("missing folder")
        << args({QStringLiteral("--school"), missing}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: Okul klasörü bulunamadı: \"%1\"").arg(missing)};
    // An empty name fails like a missing folder, and its message shows empty quotes.
    QTest::newRow("empty folder name")
        << args({QStringLiteral("--school"), QString()}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Okul klasörü bulunamadı: \"\"")};
    QTest::newRow("a file, not a folder")
        << args({QStringLiteral("--school"), file}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: Okul klasörü bir klasör değil: \"%1\"").arg(file)};
    // Option-parser errors need only the program prefix and the option's name; their exact wording
    // is not pinned.
    QTest::newRow("--school without a folder")
        << args({QStringLiteral("--school")}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: "), QStringLiteral("school")};
    QTest::newRow("unknown option")
        << args({QStringLiteral("--okul")}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: "), QStringLiteral("okul")};
    // Repeating --school fails even when both values name the same folder. The message quotes each
    // value given.
    QTest::newRow("--school twice")
        << args({QStringLiteral("--school"), school, QStringLiteral("--school=") + school})
        << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: --school birden çok kez verilmiş: \"%1\", \"%1\". "
                                      "Okul klasörü bir kez verilir.")
                           .arg(school)};
    // The repeat is what gets reported, not the missing second folder.
    QTest::newRow("--school twice, the second missing")
        << args({QStringLiteral("--school"), school, QStringLiteral("--school"), missing})
        << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: --school birden çok kez verilmiş")};
    QTest::newRow("folder without --school")
        << args({school}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: Beklenmeyen bağımsız değişken: \"%1\"").arg(school),
                       QStringLiteral("--school")};

    // These are substrings every help text must hold: the options, where the log goes, and the
    // forms of the daily bell log's file name.
    const QStringList help{QStringLiteral("--school <KLASÖR>"),
                           QStringLiteral("--help"),
                           QStringLiteral("--version"),
                           QStringLiteral("standart hata çıkışına"),
                           QStringLiteral("tavren.bell:"),
                           QStringLiteral("journalctl --user -u tavren"),
                           QStringLiteral("$XDG_STATE_HOME/tavren/YYYY-AA-GG.log"),
                           QStringLiteral("~/.local/state/tavren/YYYY-AA-GG.log"),
                           QStringLiteral("Zil Kaydı…")};
    QTest::newRow("--help") << args({QStringLiteral("--help")}) << Action::ShowHelp << QString()
                            << help;
    QTest::newRow("-h") << args({QStringLiteral("-h")}) << Action::ShowHelp << QString() << help;
    // --help decides the action even when a folder that would fail comes before it.
    QTest::newRow("--help wins over a bad folder")
        << args({QStringLiteral("--school"), missing, QStringLiteral("--help")}) << Action::ShowHelp
        << QString() << help;
    QTest::newRow("--version") << args({QStringLiteral("--version")}) << Action::ShowVersion
                               << QString() << QStringList{version};
    QTest::newRow("-v") << args({QStringLiteral("-v")}) << Action::ShowVersion << QString()
                        << QStringList{version};
}

void TestCommandLine::parses() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, schoolDir);
    QFETCH(QStringList, textHas);

    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.schoolDir, schoolDir);
    for (const QString& part : textHas)
        QVERIFY2(line.text.contains(part), qPrintable(line.text));
    // Every failure message must be a single line, with no newline in it.
    if (action == CommandLine::Action::Fail)
        QVERIFY2(!line.text.contains(QLatin1Char('\n')), "an error is one line");
    // The version text must equal the expected line exactly, not just contain it.
    if (action == CommandLine::Action::ShowVersion)
        QCOMPARE(line.text, textHas.constFirst());
}

void TestCommandLine::schoolFolderNameIsTakenAsTheSystemGivesIt_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("schoolPath");
    // A folder whose name is not UTF-8 (ISO-8859-9's "ş"), as older systems and copied disks
    // have them.
    const QByteArray name("okul\xfe");
    // Built with QFile::encodeName, so the path's bytes match what the system holds.
    const QByteArray folder = QFile::encodeName(m_dir.path()) + '/' + name;
    QTest::newRow("--school DIR") << QList<QByteArray>{"Tavren", "--school", folder} << folder;
    QTest::newRow("--school=DIR") << QList<QByteArray>{"Tavren", "--school=" + folder} << folder;
    QTest::newRow("relative folder") << QList<QByteArray>{"Tavren", "--school", name} << name;
    // The word after --school is taken as its value even when it starts with "--school", so no
    // second option is seen.
    QTest::newRow("folder named --school")
        << QList<QByteArray>{"Tavren", "--school", "--school" + name}
        << QByteArray("--school" + name);
}

void TestCommandLine::schoolFolderNameIsTakenAsTheSystemGivesIt() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, schoolPath);
    // The folders are created here, and EEXIST is accepted, so each data row can run after
    // another.
    for (const QByteArray& name : {QByteArray("okul\xfe"), QByteArray("--schoolokul\xfe")})
        QVERIFY(::mkdir((QFile::encodeName(m_dir.path()) + '/' + name).constData(), 0755) == 0 ||
                errno == EEXIST);

    const CommandLine line = parseCommandLine(arguments);
    QVERIFY2(line.action == CommandLine::Action::Run, qPrintable(line.text));
    // schoolPath keeps the bytes exactly as given. In the relative row it stays relative, unlike
    // schoolDir.
    QCOMPARE(line.schoolPath, schoolPath);
    // What messages show of it: the name decoded, the byte that is not UTF-8 replaced.
    QCOMPARE(line.schoolDir,
             m_dir.file(QFile::decodeName(schoolPath.mid(schoolPath.lastIndexOf('/') + 1))));
    // This proves the decoding really replaced a byte, so the comparison above is not between two
    // copies left undecoded.
    QVERIFY(line.schoolDir.contains(QChar::ReplacementCharacter));

    // A file of such a name is no folder; the message says so, in one line.
    m_dir.writeNative("notlar\xfe", "x");
    // The name is given relative. The parser must find it by its raw bytes to report it as a file
    // rather than as missing.
    const CommandLine file =
        parseCommandLine(QList<QByteArray>{"Tavren", "--school", "notlar\xfe"});
    QCOMPARE(file.action, CommandLine::Action::Fail);
    // Only the start is compared, because the name inside the message carries a replacement
    // character.
    QVERIFY2(file.text.startsWith(QStringLiteral("Tavren: Okul klasörü bir klasör değil: ")),
             qPrintable(file.text));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
