#pragma once

#include <QString>
#include <QTime>

namespace tavren {

// One line to `tavren.bell` for a bell rung by hand: the time and the sound played.
void logManualBell(const QTime& time, const QString& soundName);
// One line to `tavren.bell` for an announcement played: the time and the sound played.
void logAnnouncement(const QTime& time, const QString& soundName);

} // namespace tavren
