#pragma once

#include "bells/ThreadUrgency.h"

#include <QThread>

namespace tavren {

class BellEngine;

// Runs a bell engine on a thread of its own for as long as it lives. Starting moves the engine
// to the thread, asks the system to run that thread as urgently as it allows (a busy computer
// otherwise lets a woken thread wait for tens of milliseconds) and starts its second timer there;
// the end stops the timer and the sound on the engine's thread, hands the engine back to the thread
// that started it and ends the thread, so that the engine, the window and the sound output can then
// go in any order.
class BellEngineThread {
public:
    explicit BellEngineThread(BellEngine& engine);
    ~BellEngineThread();
    BellEngineThread(const BellEngineThread&) = delete;
    BellEngineThread& operator=(const BellEngineThread&) = delete;

    // How urgently the system runs the engine's thread.
    ThreadUrgency urgency() const { return m_urgency; }

private:
    BellEngine& m_engine;
    QThread m_thread;
    ThreadUrgency m_urgency = ThreadUrgency::Ordinary;
};

} // namespace tavren
