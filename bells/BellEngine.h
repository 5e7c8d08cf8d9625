#pragma once

#include "bells/BellRinger.h"
#include "bells/DayState.h"
#include "bells/SecondTimer.h"
#include "bells/Week.h"

#include <QDateTime>
#include <QObject>
#include <functional>

namespace tavren {

class Clock;
class SoundOutput;

// The bell engine: its own second timer, its own copy of the week's bell times and the ringer,
// and the one user of the sound output. The program runs it on a thread of its own, so that
// nothing the window does (a modal box left open, a slow repaint) can hold a bell back; the
// window hands it edits, manual bells, "Durdur" and announcements as queued calls, and it hands
// the window each tick's moment and every failure as queued signals. Tests call tick() on the
// test's thread under a fake clock.
class BellEngine : public QObject {
    Q_OBJECT
public:
    // The engine keeps its bell times equal to the shown week's: every change of a day there
    // is handed over as a queued call. Made on the shown week's thread.
    BellEngine(const Clock& clock, SoundOutput& sound, const Week& shown,
               QObject* parent = nullptr);
    ~BellEngine() override;

    // Starts and stops the second timer; stopping also stops the sound.
    void start();
    void stop();

    // One tick at the clock's present moment: rings what is due, then tells the window.
    void tick();

    void setDayTimes(int day, const TimetableModel::Rows& rows);
    // The school's holidays, on which no bell of the timetable rings.
    void setHolidays(const QList<Holiday>& holidays);
    // A bell rung by hand: the standard sound of the bell.
    void ringByHand(const QString& soundName);
    // An announcement from the announcement folder.
    void announce(const QString& path);
    // The sound stops, as before an announcement.
    void stopSound();
    // "Durdur": the sound stops, and the bell log and the record say so.
    void stopByHand();

    const Week& bellTimes() const { return m_bellTimes; }
    const SecondTimer& secondTimer() const { return m_timer; }

Q_SIGNALS:
    // A tick happened (after its bells were started): its moment, weekday and holiday.
    void ticked(const tavren::DayState& state);
    // Something the engine did failed, with the failure's own text.
    void failed(const QString& message);

private:
    // Runs a step; its failure goes to the window as a signal, never further up the engine.
    void reportingFailure(const std::function<void()>& step);

    const Clock& m_clock;
    SoundOutput& m_sound;
    Week m_bellTimes;
    BellRinger m_ringer;
    SecondTimer m_timer;
    QList<QMetaObject::Connection> m_following;
};

} // namespace tavren
