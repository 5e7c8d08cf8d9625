/*
 * Feeds hand-written mark records through markRecordOf and ownerIsRunningInstance, against a fixed
 * computer with host okul-pc, ids m1 and b1, and a process table of two entries. Each data row
 * gives the raw mark bytes, the instance name asked about and whether the owner should count as
 * running.
 */
#include "app/MarkRecord.h"

#include <QMap>
#include <QTest>

using namespace tavren;

// Whether a single-instance mark's record shows a running instance, on a computer described
// by the test.
class TestMarkRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ownerIsShownRunning_data();
    void ownerIsShownRunning();
};

void TestMarkRecord::ownerIsShownRunning_data() {
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("instanceName");
    QTest::addColumn<bool>("running");
    const QString ours = QStringLiteral("/opt/tavren/tavren.EXE");
    // Most rows ask with the same instance name, so they differ only in the mark.
    const auto row = [&](const char* name, const QByteArray& mark, bool running) {
        QTest::newRow(name) << mark << ours << running;
    };
    row("running instance", "100\ntavren\nokul-pc\nm1\nb1\n", true);
    // Expected running although this name differs from process 100's path in letter case and in
    // its .EXE ending.
    QTest::newRow("name in other letter case") << QByteArray("100\ntavren\nokul-pc\nm1\nb1\n")
                                               << QStringLiteral("/OPT/Tavren/TAVREN.exe") << true;
    row("host renamed since, same machine", "100\ntavren\neski-ad\nm1\nb1\n", true);
    row("no machine id, same host", "100\ntavren\nokul-pc\n", true);
    row("another machine of the same host name", "100\ntavren\nokul-pc\nm2\nb1\n", false);
    row("another host, no machine id", "100\ntavren\nbaska-okul\n", false);
    row("no host", "100\ntavren\n", false);
    row("an earlier boot", "100\ntavren\nokul-pc\nm1\nb0\n", false);
    row("process id taken by another program", "200\ntavren\nokul-pc\nm1\nb1\n", false);
    row("process gone", "400\ntavren\nokul-pc\nm1\nb1\n", false);
    QTest::newRow("copy in another folder") << QByteArray("100\ntavren\nokul-pc\nm1\nb1\n")
                                            << QStringLiteral("/home/okul/tavren.EXE") << false;
    // From here on the marks are malformed; a failed parse or a refused owner check both give the
    // expected false.
    row("empty", "", false);
    row("hello", "hello", false);
    row("random bytes", QByteArray("\x8f\x00\xd2\x17\xff\n\x03", 7), false);
    row("process id 0", "0\ntavren\nokul-pc\nm1\nb1\n", false);
    row("negative process id", "-1\ntavren\nokul-pc\nm1\nb1\n", false);
    row("process id with more after it", "100x\ntavren\nokul-pc\nm1\nb1\n", false);
}

void TestMarkRecord::ownerIsShownRunning() {
    QFETCH(QByteArray, mark);
    QFETCH(QString, instanceName);
    QFETCH(bool, running);
    // A pid missing here, such as 400, looks up to an empty QString through QMap::value.
    const QMap<qint64, QString> processes = {
        {100, QStringLiteral("/opt/tavren/tavren")},
        {200, QStringLiteral("/usr/bin/bash")},
    };
    const ThisComputer computer{QStringLiteral("okul-pc"), "m1", "b1", [&](qint64 pid) {
                                    return processes.value(pid);
                                }};
    const std::optional<MarkRecord> record = markRecordOf(mark);
    // The && makes an unparsable mark, an empty optional, compare as false without calling the
    // owner check.
    QCOMPARE(record && ownerIsRunningInstance(*record, instanceName, computer), running);
}

QTEST_GUILESS_MAIN(TestMarkRecord)
#include "tst_mark_record.moc"
