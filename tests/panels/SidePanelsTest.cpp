/*
 * A QTest case with no test slots, so running it checks nothing.
 */
#include <QTest>
class SidePanelsTest : public QObject { Q_OBJECT };
QTEST_MAIN(SidePanelsTest)
#include "SidePanelsTest.moc"
