#pragma once

#include <QString>

namespace tavren {

// Every sound the bells play is written as one line to `tavren.bell`, so that an unattended
// program leaves a record of what it rang and when. Columns are 0 entry, 1 teacher, 2 exit;
// rows count periods from 0 and are written from 1.

// "08:20:00 scheduled bell Pazartesi period 1 entry "mars.mp3""
QString scheduledBellLine(const QString& time, const QString& dayName, int row, int column,
                          const QString& soundName);
// "10:15:03 manual bell entry "zil1.mp3""
QString manualBellLine(const QString& time, int column, const QString& soundName);
// "10:15:03 announcement "anonslar/Tören.mp3""
QString announcementLine(const QString& time, const QString& soundName);

void logScheduledBell(const QString& time, const QString& dayName, int row, int column,
                      const QString& soundName);
void logManualBell(const QString& time, int column, const QString& soundName);
void logAnnouncement(const QString& time, const QString& soundName);

} // namespace tavren
