/*
 * Rings the bells on a second timer: each tick asks the ringer what is due, then reports the day's
 * state and any failures as signals. The engine's own week follows the shown week through
 * connections made in the constructor, with each change copied and queued to the engine. Manual
 * bells, announcements and stops go straight to the sound output, and the bell log where they
 * count.
 */
#include "bells/BellEngine.h"

#include "bells/BellLog.h"
#include "core/Clock.h"
#include "core/FailureText.h"
#include "sound/SoundOutput.h"

namespace tavren {

BellEngine::BellEngine(const Clock& clock, SoundOutput& sound, const Week& shown, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_sound(sound)
    , m_ringer(m_bellTimes, sound)
    , m_timer(clock, this) {
    connect(&m_timer, &SecondTimer::timeout, this, &BellEngine::tick);
    for (int index = 0; index < Week::kDays; ++index) {
        // Children, so that the engine's bell times move to its thread with it.
        m_bellTimes.day(index).setParent(this);
        const TimetableModel& model = shown.day(index);
        // The copy is taken on the shown week's thread, at the moment of the change.
        const auto handOver = [this, index, &model] {
            QMetaObject::invokeMethod(
                this, [this, index, rows = model.rows()] { setDayTimes(index, rows); });
        };
        // These connections have the model as their context, not the engine, so they do not end
        // with the engine by themselves; that is why the destructor cuts them.
        m_following.append(connect(&model, &TimetableModel::modelReset, &model, handOver));
        m_following.append(connect(&model, &TimetableModel::dataChanged, &model, handOver));
    }
}

BellEngine::~BellEngine() {
    for (const QMetaObject::Connection& connection : std::as_const(m_following))
        disconnect(connection);
}

void BellEngine::start() {
    m_timer.setEnabled(true);
}

void BellEngine::stop() {
    // The timer goes off first, so no later tick can start a bell after the sound is stopped.
    m_timer.setEnabled(false);
    m_sound.stopPlayback();
}

void BellEngine::tick() {
    const QDateTime now = m_clock.now();
    const QStringList failures = m_ringer.tick(now, m_clock.monotonicMs());
    Q_EMIT ticked(m_ringer.dayStateAt(now));
    // Failures follow the ticked signal, in the order the ringer returned them.
    for (const QString& failure : failures)
        Q_EMIT failed(failure);
}

void BellEngine::setDayTimes(int day, const TimetableModel::Rows& rows) {
    m_bellTimes.day(day).setAllRows(rows);
}

void BellEngine::setHolidays(const QList<Holiday>& holidays) {
    m_ringer.setHolidays(holidays);
}

void BellEngine::ringByHand(const QString& soundName) {
    reportingFailure([&] {
        m_sound.playFile(soundName);
        logManualBell(m_clock.now().time(), soundName);
    });
}

void BellEngine::announce(const QString& path) {
    reportingFailure([&] {
        m_sound.playFile(path);
        logAnnouncement(m_clock.now().time(), path);
    });
}

void BellEngine::stopSound() {
    m_sound.stopPlayback();
}

void BellEngine::stopByHand() {
    m_sound.stopPlayback();
    // Unlike stopSound, this leaves a stop line in the bell log and the record.
    logStop(m_clock.now().time());
}

void BellEngine::reportingFailure(const std::function<void()>& step) {
    if (const std::optional<QString> failure = failureOf(step))
        Q_EMIT failed(*failure);
}

} // namespace tavren
