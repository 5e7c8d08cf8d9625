/*
 * Table tests for applicationTitleFor and instanceNameFor, which derive the window title and the
 * name of the single-instance lock from the executable's path.
 */
#include "core/AppTitle.h"
#include "core/InstanceGuard.h"

#include <QTest>

using namespace tavren;

// The program's title and the name of its single-instance lock, from the executable's path.
class AppTitleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void applicationTitle_data();
    void applicationTitle();
    void instanceName_data();
    void instanceName();
};

// The title is the file name up to its first full stop, with its first character as it stands and
// the rest in lower case: ZIL.Program.exe gives Zil, and okulZILI gives okulzili. Dots in folder
// names are not looked at.
void AppTitleTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/Tavren") << QStringLiteral("Tavren");
    QTest::newRow("cut at the first full stop")
        << QStringLiteral("/opt/ZIL.Program.exe") << QStringLiteral("Zil");
    QTest::newRow("folder dots do not count")
        << QStringLiteral("/opt/v1.2/okulZILI") << QStringLiteral("okulzili");
}

void AppTitleTest::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitleFor(path), title);
}

// The lock name is the full path with the extension after the file name's last full stop replaced
// by .EXE, or .EXE appended when there is none; dots in folder names do not start an extension.
void AppTitleTest::instanceName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("extension replaced")
        << QStringLiteral("/apps/bells.exe") << QStringLiteral("/apps/bells.EXE");
    QTest::newRow("no extension") << QStringLiteral("/usr/bin/Tavren")
                                  << QStringLiteral("/usr/bin/Tavren.EXE");
    QTest::newRow("last full stop of the file name")
        << QStringLiteral("/a.b/zil.v2.bin") << QStringLiteral("/a.b/zil.v2.EXE");
}

void AppTitleTest::instanceName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(instanceNameFor(path), name);
}

QTEST_GUILESS_MAIN(AppTitleTest)
#include "tst_app_title.moc"
