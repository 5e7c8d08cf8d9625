#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <vector>

// When each bell's sound started, measured from the start of the second it was due in.
class BellLateness {
public:
    struct Summary {
        double p50Ms = 0;
        double p99Ms = 0;
        double maxMs = 0;
        int missed = 0;  // bells of the window that never started
        int doubled = 0; // bells of the window started more than once
        int started = 0; // sounds started for bells of the window
    };

    // A sound for the bell of this second started at this moment (milliseconds since the epoch).
    void record(const QDateTime& second, double atMs);
    // The present moment in milliseconds since the epoch, to the sub-millisecond.
    static double nowMs();

    // The figures over the bells due in [first, first + count) seconds.
    Summary summary(const QDateTime& first, int count) const;

private:
    std::map<qint64, std::vector<double>> m_latenessBySecond; // second since epoch -> ms
};
