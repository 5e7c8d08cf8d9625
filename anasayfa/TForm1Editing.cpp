#include "anasayfa/TForm1.h"

#include "bells/Week.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"
#include "timetable/TimetableView.h"

namespace tavren {

void TForm1::BitBtn9Click() {
    SettingsEditing = 1;
    for (const DayInfo& day : dayTable())
        view(day)->setEditingEnabled(true);
}

void TForm1::BitBtn1Click() {
    SettingsEditing = 0;
    // An entry the user left by pressing this button was committed when the focus moved to it;
    // an editor that is still open here is closed without committing.
    for (const DayInfo& day : dayTable())
        view(day)->setEditingEnabled(false);
    for (const DayInfo& day : dayTable())
        saveTimetable(day, m_services.week.day(day), Memo1, Memo2);
}

} // namespace tavren
