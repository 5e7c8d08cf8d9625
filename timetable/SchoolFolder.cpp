/*
 * Counts the day files missing from the working folder and, when over half are missing, builds the
 * not-a-school-folder line.
 */
#include "timetable/SchoolFolder.h"

#include "timetable/DayTable.h"

#include <QFileInfo>
#include <algorithm>

namespace tavren {

int missingTimetableFiles() {
    const auto& days = dayTable();
    return static_cast<int>(std::count_if(days.begin(), days.end(), [](const DayInfo& day) {
        return !QFileInfo::exists(day.timetablePath);
    }));
}

QString notASchoolFolderLine(int missingFiles, const QString& folder) {
    // Doubling avoids rounding: with seven days, 3 missing gives 6 ≤ 7 and no line, while 4
    // missing gives 8.
    if (2 * missingFiles <= static_cast<int>(dayTable().size()))
        return QString();
    return QStringLiteral("Programın başlatıldığı klasör bir okul klasörüne benzemiyor: %1")
        .arg(folder);
}

} // namespace tavren
