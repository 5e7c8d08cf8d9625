/*
 * Runs claimSchool against FakeInstanceGuard, set up with no running instance, one already marked,
 * or another start that wins the race, optionally unable to leave a mark. Each row checks the
 * returned SchoolClaim and how many marks remain afterwards.
 */
#include "app/SchoolClaim.h"
#include "support/FakeInstanceGuard.h"

#include <QTest>

using namespace tavren;
using namespace tavren::test;

// Needed so SchoolClaim can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(tavren::SchoolClaim)

// A start claims its school with the single-instance mark before anything of the school runs.
class SchoolClaimTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void claim_data();
    void claim();
    void endingRemovesTheMark();
};

void SchoolClaimTest::claim_data() {
    QTest::addColumn<int>("running"); // 0 none, 1 already running, 2 started at the same moment
    QTest::addColumn<bool>("cannotMark");
    QTest::addColumn<SchoolClaim>("claim");
    QTest::addColumn<int>("marks");
    QTest::newRow("alone") << 0 << false << SchoolClaim::Marked << 1;
    QTest::newRow("already running") << 1 << false << SchoolClaim::AlreadyRunning << 1;
    QTest::newRow("started at the same moment") << 2 << false << SchoolClaim::AlreadyRunning << 1;
    QTest::newRow("no mark can be left") << 0 << true << SchoolClaim::Unmarked << 0;
    // A running instance decides the answer even when no mark could be left; the existing mark is
    // still counted.
    QTest::newRow("already running, no mark can be left")
        << 1 << true << SchoolClaim::AlreadyRunning << 1;
}

void SchoolClaimTest::claim() {
    QFETCH(int, running);
    QFETCH(bool, cannotMark);
    QFETCH(SchoolClaim, claim);
    QFETCH(int, marks);
    FakeInstanceGuard instances;
    // The stored name differs from the one claimed with in letter case, and the row still expects
    // AlreadyRunning.
    if (running == 1)
        instances.names.insert(QStringLiteral("/opt/tavren/tavren.exe"));
    instances.otherStartsFirst = running == 2;
    instances.cannotMark = cannotMark;
    QCOMPARE(claimSchool(instances, QStringLiteral("/opt/tavren/Tavren.EXE")), claim);
    QCOMPARE(instances.names.size(), marks);
}

void SchoolClaimTest::endingRemovesTheMark() {
    FakeInstanceGuard instances;
    QCOMPARE(claimSchool(instances, QStringLiteral("/opt/tavren/Tavren.EXE")), SchoolClaim::Marked);
    // remove stands for the program ending and must drop the mark the claim added.
    instances.remove();
    QVERIFY(instances.names.isEmpty());
}

QTEST_GUILESS_MAIN(SchoolClaimTest)
#include "tst_school_claim.moc"
