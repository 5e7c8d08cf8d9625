#pragma once

#include <QDir>
#include <QStringList>
#include <vector>

// One hostile file put into a school folder in place of a normal one.
struct StressFixture {
    const char* name;
    // Writes the file into the school. A daily text goes to both `today`, shown at start, and
    // `pagedDay`, to which the window pages while it runs. Gives the named pipes it made.
    QStringList (*write)(const QDir& school, int today, int pagedDay);
    // Adds to the files once today's timetable is written, when given.
    void (*afterTimetable)(const QDir& school) = nullptr;
};

// The fixtures: the sample school as it is, for comparison, then each a file that once froze
// the window or held up a bell.
const std::vector<StressFixture>& stressFixtures();

// Writes a day's timetable whose bells, all playing "mars.mp3", fall every five seconds from
// `first` on.
bool writeBellEveryFiveSeconds(const QDir& school, const QDateTime& first);
