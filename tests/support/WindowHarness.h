#pragma once

#include "core/ErrorGuard.h"
#include "school/School.h"
#include "support/FakeClock.h"
#include "support/RecordingErrorReporter.h"
#include "support/RecordingSoundOutput.h"
#include "window/MainWindow.h"

#include <functional>
#include <memory>

namespace tavren::test {

// The real window offscreen with a fake clock, a recording sound output, a recording error
// reporter and an in-memory instance table. The current directory is the test's.
class WindowHarness {
public:
    explicit WindowHarness(const QDateTime& start);

    // Builds the window as its layout makes it, before start-up has filled it.
    MainWindow& build();
    // Builds the window and runs start-up, as the program does.
    MainWindow& start();
    MainWindow& form() { return *m_form; }
    // Destroys the window, as the end of the program does.
    void destroy() { m_form.reset(); }

    // Moves the clock to a moment and delivers one tick of the bell engine, as a running program
    // sees it. Moving forward moves the monotonic clock as much; moving back is a clock set
    // back, with no real time passing.
    void tickAt(const QDateTime& when);

    // Shows the window and waits until it is the active one, so that focus moves between its
    // controls as it does on a desktop (a cell editor commits when it loses the focus).
    bool showActive();

    FakeClock clock;
    RecordingSoundOutput sound;
    RecordingErrorReporter errors;
    ErrorGuard guard{errors};
    School school{clock, sound, guard, School::Bells::OnThisThread};
    BellEngine& engine = school.engine();
    Week& week = school.week();
    // Called when start-up starts the bell engine, before its timer is on.
    std::function<void()> onEngineStart;

private:
    std::unique_ptr<MainWindow> m_form;
};

} // namespace tavren::test
