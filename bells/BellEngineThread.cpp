/*
 * Gives the bell engine a thread of its own for this object's lifetime, and starts and stops the
 * engine there with blocking calls.
 */
#include "bells/BellEngineThread.h"

#include "bells/BellEngine.h"
#include "bells/ThreadUrgency.h"

namespace tavren {

BellEngineThread::BellEngineThread(BellEngine& engine)
    : m_engine(engine) {
    m_thread.setObjectName(QStringLiteral("bells"));
    m_engine.moveToThread(&m_thread);
    m_thread.start();
    // The call blocks, so the urgency belongs to the bells thread itself and is set before the
    // constructor returns.
    QMetaObject::invokeMethod(
        &m_engine,
        [this] {
            m_urgency = makeCallingThreadUrgent();
            m_engine.start();
        },
        Qt::BlockingQueuedConnection);
}

BellEngineThread::~BellEngineThread() {
    QThread* const home = QThread::currentThread();
    QMetaObject::invokeMethod(
        &m_engine,
        [this, home] {
            m_engine.stop();
            // The engine can only be moved from the thread it lives on, which is why the move is
            // made inside this call.
            m_engine.moveToThread(home);
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

} // namespace tavren
