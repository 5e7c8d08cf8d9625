#pragma once

#include <QString>

namespace tavren {

// How many of the week's seven timetable files the working folder lacks.
int missingTimetableFiles();

// The line that closes the start-up failures when more than half of the week's timetable files
// are missing: the folder the program was started in (given by its full path) does not look
// like a school folder. Empty when most of the files are there.
QString notASchoolFolderLine(int missingFiles, const QString& folder);

} // namespace tavren
