#include "window/MainWindow.h"

#include "core/Clock.h"
#include "core/TimeText.h"
#include "grid/TimetableView.h"
#include "school/School.h"
#include "timetable/DayTable.h"
#include "window/ColourDialog.h"
#include "window/HeaderRegion.h"
#include "window/TimetableRegion.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <utility>

namespace tavren {

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_guard(m_services.guard)
    , m_dayTracker(m_services.school.week()) {
    buildLayout();
    wireEvents();
}

MainWindow::~MainWindow() {
    destroyColourDialog(std::exchange(m_colourDialog, nullptr));
}

void MainWindow::startUp() {
    School& school = m_services.school;
    school.tidyFolder();

    resize(kOuterWidth, kOuterHeight);
    selectToday();
    m_tickTime = timeText(m_services.clock.now().time());

    // Each loading step stands on its own: a missing file of one never keeps the others, and
    // above all the bells, from loading. Failures are shown once everything has loaded, in one
    // box, so that an error dialog nobody answers on an unattended morning does not hold the
    // bells back and a wrong folder does not greet the user with a pile of boxes.
    ErrorGuard::Delay loadingFailures(m_guard);
    guarded([this] { loadDailyTextAtStart(); });
    school.loadTimetables();
    guarded([this] { fillAnnouncementList(); });
    school.loadHolidays();
    showHoliday(school.dayStateNow().holiday);
    // The colour files are read here so that their failures join the one box of a wrong
    // folder; the colours are put on when the window first becomes active, as before.
    guarded([this] { readStoredColours(); });
    school.startBells();
    loadingFailures.setClosingLine(school.notASchoolFolderLine());
}

void MainWindow::selectToday() {
    const DayInfo& today = dayForDate(m_services.clock.now().date());
    m_header->showDayName(today.dayName);
    m_timetables->showDay(today);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::User) {
        guarded([this] { restoreMinimised(); });
        return true;
    }
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        guarded([this] { applyStoredColours(); });
    }
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window in any way ends the program at once, without a question.
    event->accept();
    QCoreApplication::quit();
}

} // namespace tavren
