#include "app/CommandLine.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QTest>

using namespace tavren;
using namespace tavren::test;

Q_DECLARE_METATYPE(tavren::CommandLine::Action)

// The command line as a table: arguments in, what the run does out. The working folder holds a
// school folder "okul" and a plain file "notlar.txt".
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void parses_data();
    void parses();

private:
    WorkDir m_dir;
};

void TestCommandLine::initTestCase() {
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("okul")));
    m_dir.write(QStringLiteral("notlar.txt"), "x");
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
    const auto args = [](QStringList rest) {
        rest.prepend(QStringLiteral("/usr/bin/Tavren"));
        return rest;
    };
    const QString version = QStringLiteral("Tavren " TAVREN_PROJECT_VERSION "\n");

    QTest::newRow("nothing: the folder it was started in")
        << args({}) << Action::Run << QString() << QStringList();
    QTest::newRow("--school DIR") << args({QStringLiteral("--school"), school}) << Action::Run
                                  << school << QStringList();
    QTest::newRow("--school=DIR") << args({QStringLiteral("--school=") + school}) << Action::Run
                                  << school << QStringList();
    QTest::newRow("relative folder becomes absolute")
        << args({QStringLiteral("--school"), QStringLiteral("okul")}) << Action::Run << school
        << QStringList();
    QTest::newRow("folder with a trailing slash")
        << args({QStringLiteral("--school"), school + QLatin1Char('/')}) << Action::Run << school
        << QStringList();

    QTest::newRow("missing folder")
        << args({QStringLiteral("--school"), missing}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: Okul klasörü bulunamadı: \"%1\"").arg(missing)};
    QTest::newRow("empty folder name")
        << args({QStringLiteral("--school"), QString()}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Okul klasörü bulunamadı: \"\"")};
    QTest::newRow("a file, not a folder")
        << args({QStringLiteral("--school"), file}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: Okul klasörü bir klasör değil: \"%1\"").arg(file)};
    QTest::newRow("--school without a folder")
        << args({QStringLiteral("--school")}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: "), QStringLiteral("school")};
    QTest::newRow("unknown option")
        << args({QStringLiteral("--okul")}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: "), QStringLiteral("okul")};
    QTest::newRow("folder without --school")
        << args({school}) << Action::Fail << QString()
        << QStringList{QStringLiteral("Tavren: Beklenmeyen bağımsız değişken: \"%1\"").arg(school),
                       QStringLiteral("--school")};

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
    if (action == CommandLine::Action::Fail)
        QVERIFY2(!line.text.contains(QLatin1Char('\n')), "an error is one line");
    if (action == CommandLine::Action::ShowVersion)
        QCOMPARE(line.text, textHas.constFirst());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
