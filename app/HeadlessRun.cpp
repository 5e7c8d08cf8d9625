/*
 * Runs the school with only a core application and no display. It takes the program's claim on the
 * folder's instance mark, loads the timetables and holidays, then rings until a signal ends the
 * event loop. The guard gets a reporter whose box methods do nothing, so no error is shown
 * anywhere but where the guard itself writes it.
 */
#include "app/HeadlessRun.h"

#include "app/EndOnSignal.h"
#include "app/RunRecord.h"
#include "app/SchoolClaim.h"
#include "core/Clock.h"
#include "core/ErrorGuard.h"
#include "core/ErrorReporter.h"
#include "core/InstanceGuard.h"
#include "core/RecordFiles.h"
#include "school/School.h"
#include "sound/SdlSoundOutput.h"

#include <QCoreApplication>
#include <cstdio>

namespace tavren {
namespace {

// Nobody sits at a run without a window: a failure is written to standard error and to the
// record by the guard itself, and shown nowhere else.
class NoBox : public ErrorReporter {
public:
    void showError(const QString&) override {}
    void updateError(const QString&) override {}
};

void say(const QString& line) {
    std::fprintf(stderr, "Tavren: %s\n", line.toLocal8Bit().constData());
}

} // namespace

int runWithoutWindow(int argc, char** argv, InstanceGuard& instances) {
    const QCoreApplication app(argc, argv);
    const EndOnSignal endOnSignal;
    SystemClock clock;
    SdlSoundOutput sound;
    NoBox noBox;
    ErrorGuard guard(noBox);
    RunRecord record(clock, recordFolder(), guard);
    const ProgramClaim claim(instances);
    // Another instance holds the mark: the run ends with status 0 before any school is built, the
    // reason written to the record.
    if (claim.givesWay()) {
        say(QStringLiteral("Bu okul klasörü için Tavren zaten çalışıyor."));
        record.end(ProgramClaim::givingWayReason());
        return 0;
    }
    int status = 0;
    {
        School school(clock, sound, guard);
        school.tidyFolder();
        school.loadTimetables();
        school.loadHolidays();
        // A folder judged not a school's ends the run with status 1, and its bells never start.
        if (const QString notASchool = school.notASchoolFolderLine(); !notASchool.isEmpty()) {
            say(notASchool);
            record.end(notASchool);
            status = 1;
        } else {
            school.startBells();
            // QCoreApplication::exit does nothing while no event loop runs, so a signal already
            // handled before this point is checked here instead of waiting in exec.
            if (!endOnSignal.received())
                QCoreApplication::exec();
        }
    }
    // Written after the School is destroyed at the end of the block above, and in every case that
    // got past the claim.
    record.end();
    return status;
}

} // namespace tavren
