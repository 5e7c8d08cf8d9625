/*
 * Checks bellsDueAt against a timetable model built from rows of three "|"-separated cell texts.
 * The result lists each cell whose text equals the time text exactly, as row and column pairs in
 * row order and then column order.
 */
#include "bells/BellsDue.h"
#include "timetable/TimetableModel.h"

#include <QTest>

using namespace tavren;
using namespace Qt::StringLiterals;

// Needed so QList<BellCell> can be a test data column.
Q_DECLARE_METATYPE(QList<tavren::BellCell>)

// Which cells of a day ring at a time text: exact text equality, row then column order.
class BellsDueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bellsDueAt_data();
    void bellsDueAt();
};

void BellsDueTest::bellsDueAt_data() {
    QTest::addColumn<QStringList>("rows"); // each row: three cells separated by "|"
    QTest::addColumn<QString>("time");
    QTest::addColumn<QList<BellCell>>("due");

    const QStringList day = {u"08:20:00|08:22:00|09:00:00"_s, u"09:10:00|09:12:00|09:50:00"_s};
    QTest::newRow("entry bell") << day << u"08:20:00"_s << QList<BellCell>{{0, 0}};
    QTest::newRow("exit bell of the second period")
        << day << u"09:50:00"_s << QList<BellCell>{{1, 2}};
    QTest::newRow("no bell at this second") << day << u"08:20:01"_s << QList<BellCell>{};
    // The 00:00:00 cell is left out here only because its text differs from 10:00:00.
    QTest::newRow("several bells: row, then entry, teacher, exit")
        << QStringList{u"10:00:00|00:00:00|10:00:00"_s, u"10:00:00|10:00:00|11:00:00"_s}
        << u"10:00:00"_s << QList<BellCell>{{0, 0}, {0, 2}, {1, 0}, {1, 1}};
    // Each cell differs from "08:20:00" by a missing digit, missing seconds or a trailing space.
    QTest::newRow("text, not time: a short text never equals")
        << QStringList{u"8:20:00|08:20|08:20:00 "_s} << u"08:20:00"_s << QList<BellCell>{};
    QTest::newRow("empty cell never equals a time")
        << QStringList{u"||"_s} << u"08:20:00"_s << QList<BellCell>{};
    QTest::newRow("day without rows") << QStringList{} << u"08:20:00"_s << QList<BellCell>{};
}

void BellsDueTest::bellsDueAt() {
    QFETCH(QStringList, rows);
    QFETCH(QString, time);
    QFETCH(QList<BellCell>, due);
    TimetableModel model;
    TimetableModel::Rows cells;
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        // Each row text needs at least two "|"; "||" gives three empty cells.
        cells.push_back({parts.at(0), parts.at(1), parts.at(2)});
    }
    model.setAllRows(cells);
    QCOMPARE(tavren::bellsDueAt(model, time), due);
}

QTEST_GUILESS_MAIN(BellsDueTest)
#include "tst_bells_due.moc"
