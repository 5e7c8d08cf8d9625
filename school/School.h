#pragma once

#include "bells/BellEngine.h"
#include "bells/DayState.h"
#include "bells/Holiday.h"
#include "bells/Week.h"
#include "core/TextBuffer.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tavren {

class BellEngineThread;
class Clock;
class ErrorGuard;
class HolidayFile;
class SoundOutput;

// A running school, with no window: the school folder (the working folder), the week's seven
// day models, the holidays, the loading steps with their failures, the bell engine and its
// thread, and the saving of timetables and holidays. The window shows its day models in the
// grids and hands it edits, bells by hand, announcements and "Durdur"; with each tick it tells
// the day's state. The program without a window runs it alone.
//
// Every failure goes to the one error guard: those of a loading step or a save as it happens,
// those of the engine's thread as soon as this thread takes them.
class School : public QObject {
    Q_OBJECT
public:
    // Where the engine rings: the program gives it a thread of its own, so that nothing on this
    // thread (a modal box, a slow repaint) can hold a bell back; tests tick it on theirs.
    enum class Bells { OnTheirOwnThread, OnThisThread };

    School(const Clock& clock, SoundOutput& sound, ErrorGuard& guard,
           Bells bells = Bells::OnTheirOwnThread, QObject* parent = nullptr);
    // Stops the bells first, then lets the rest go.
    ~School() override;

    // Removes the temporary files that a save cut short left in the folder. Only the instance
    // that owns the folder may do so: a refused second one would take a running one's file.
    void tidyFolder();
    // The loading steps. Each stands on its own: a file that fails never keeps the others, and
    // above all the bells, from loading; its failures go to the guard.
    void loadTimetables();
    void loadHolidays();
    // The line that closes the start-up failures when the folder lacks most of the week's
    // files; empty when it looks like a school folder.
    QString notASchoolFolderLine() const;
    // Starts the bells, once every loading step is done: a tick before would ring the bells of
    // a holiday whose list is still loading.
    void startBells();
    // Stops the bells and the sound, for good.
    void stopBells();

    // The week's bell times, which the grids show and edit; the engine follows every change.
    Week& week() { return m_week; }
    const Week& week() const { return m_week; }
    // The engine itself, which tests tick by hand.
    BellEngine& engine() { return m_engine; }
    // The day's state now, from the holidays in use: before the first tick, and after a new
    // list was taken into use.
    DayState dayStateNow() const;

    // Rewrites the day files from the week's bell times; throws AppError on the first failure.
    void saveTimetables();
    // Saves a holiday list and takes it into use; throws AppError, keeping the file and the
    // holidays in use as they were, when the save fails.
    void saveHolidays(const HolidayFile& list);

    void ringByHand(const QString& soundName);
    void announce(const QString& path);
    // The sound stops, as before an announcement.
    void stopSound();
    // "Durdur": the sound stops, and the bell log and the record say so.
    void stopByHand();

Q_SIGNALS:
    // The bells ticked: the day's state at that second, on this object's thread.
    void dayTicked(const tavren::DayState& state);
    // The bells are about to start; nothing has rung yet.
    void bellsStarting();

private:
    // Hands a step to the engine, on the engine's thread.
    void toEngine(std::function<void(BellEngine&)> step);
    void useHolidays(const QList<Holiday>& holidays);

    const Clock& m_clock;
    ErrorGuard& m_guard;
    const Bells m_bells;
    Week m_week;
    BellEngine m_engine;
    std::unique_ptr<BellEngineThread> m_thread;
    QList<Holiday> m_holidays;
    // A day's file as it is built for saving, and as it was on disk before.
    TextBuffer m_timetableFile;
    TextBuffer m_fileOnDisk;
};

} // namespace tavren
