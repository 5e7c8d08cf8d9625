/*
 * Wires the window-free school to its bell engine: the constructor builds the engine over m_week,
 * forwards its ticks as dayTicked and sends its failures to the guard. Each loading step runs its
 * body inside m_guard.run, so one failing file does not stop the next. Every call that must reach
 * the engine, from holidays to bells by hand, goes through toEngine, which hands a step to the
 * engine object on its thread. The holiday list is kept both here, for dayStateNow, and in the
 * engine, and useHolidays updates both together.
 */
#include "school/School.h"

#include "bells/BellEngineThread.h"
#include "bells/HolidayFile.h"
#include "core/Clock.h"
#include "core/ErrorGuard.h"
#include "core/FileAccess.h"
#include "core/TemporaryFiles.h"
#include "core/TimeText.h"
#include "timetable/DayTable.h"
#include "timetable/SchoolFolder.h"
#include "timetable/TimeCellCheck.h"
#include "timetable/TimetableFile.h"

#include <QDir>

namespace tavren {

// m_week is declared before m_engine, so the week exists when the engine takes it.
School::School(const Clock& clock, SoundOutput& sound, ErrorGuard& guard, Bells bells,
               QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_guard(guard)
    , m_bells(bells)
    , m_engine(clock, sound, m_week) {
    connect(&m_engine, &BellEngine::ticked, this, &School::dayTicked);
    connect(&m_engine, &BellEngine::failed, this,
            [this](const QString& message) { m_guard.report(message); });
}

School::~School() {
    stopBells();
}

void School::tidyFolder() {
    removeStaleTemporaryFiles(QStringLiteral("."));
    removeStaleTemporaryFiles(QStringLiteral("txtler"));
}

void School::loadTimetables() {
    for (const DayInfo& day : dayTable()) {
        // Each day runs in its own guard call, so a failing day leaves the other days to load.
        m_guard.run([&] {
            const DayFileLoad load = loadTimetable(day, m_week.day(day), m_timetableFile);
            if (load.cut)
                m_guard.report(fileCutMessage(day.timetablePath, kMaxDayFileBytes));
            checkPeriodLines(day, load.hasPeriodLines);
            checkTimeCells(day, m_week.day(day));
        });
    }
}

void School::loadHolidays() {
    m_guard.run([this] {
        HolidayFile file;
        file.load(HolidayFile::path());
        useHolidays(file.holidays());
        if (const QString cut = file.cutMessage(HolidayFile::path()); !cut.isEmpty())
            m_guard.report(cut);
        for (const QString& unreadable : file.unreadableLines(HolidayFile::path()))
            m_guard.report(unreadable);
    });
}

QString School::notASchoolFolderLine() const {
    return tavren::notASchoolFolderLine(missingTimetableFiles(), QDir::currentPath());
}

void School::startBells() {
    // An existing engine thread makes this call do nothing.
    if (m_thread)
        return;
    Q_EMIT bellsStarting();
    if (m_bells == Bells::OnTheirOwnThread)
        m_thread = std::make_unique<BellEngineThread>(m_engine);
    else
        m_engine.start();
}

void School::stopBells() {
    // The thread goes first, then the engine is stopped here.
    m_thread.reset();
    m_engine.stop();
}

DayState School::dayStateNow() const {
    const QDateTime now = m_clock.now();
    return {now, timeText(now.time()), &dayForDate(now.date()), holidayAt(m_holidays, now)};
}

void School::saveTimetables() {
    saveWeek(m_week, m_timetableFile, m_fileOnDisk);
}

void School::saveHolidays(const HolidayFile& list) {
    list.save(HolidayFile::path());
    useHolidays(list.holidays());
}

void School::ringByHand(const QString& soundName) {
    toEngine([soundName](BellEngine& engine) { engine.ringByHand(soundName); });
}

void School::announce(const QString& path) {
    toEngine([path](BellEngine& engine) { engine.announce(path); });
}

void School::stopSound() {
    toEngine([](BellEngine& engine) { engine.stopSound(); });
}

void School::stopByHand() {
    toEngine([](BellEngine& engine) { engine.stopByHand(); });
}

void School::toEngine(std::function<void(BellEngine&)> step) {
    BellEngine* engine = &m_engine;
    // With no connection type given, Qt queues the call when the engine lives on another thread
    // and calls it directly otherwise.
    QMetaObject::invokeMethod(engine, [engine, step = std::move(step)] { step(*engine); });
}

void School::useHolidays(const QList<Holiday>& holidays) {
    m_holidays = holidays;
    // The lambda captures the list by value, so the engine gets its own copy.
    toEngine([holidays](BellEngine& engine) { engine.setHolidays(holidays); });
}

} // namespace tavren
