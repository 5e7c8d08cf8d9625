/*
 * Drives a TForm1 under test. start builds its services from the harness's own clock, week,
 * engine, reporters and instance table, then runs FormCreate inside the form's guard. tickAt moves
 * the fake clock and delivers one engine tick.
 */
#include "support/FormHarness.h"

#include <QTest>
#include <algorithm>

namespace tavren::test {

FormHarness::FormHarness(const QDateTime& start)
    : clock(start) {}

TForm1& FormHarness::start() {
    // The exit callback only stores the status in exitStatus, so a form that asks to exit leaves
    // the test process running.
    FormServices services{clock,
                          week,
                          engine,
                          errors,
                          messages,
                          instances,
                          QStringLiteral("/opt/tavren/Tavren"),
                          [this](int status) {
                              exitStatus = status;
                          },
                          [this] { engine.start(); }};
    m_form = std::make_unique<TForm1>(services);
    m_form->guard().run([this] { m_form->FormCreate(); });
    return *m_form;
}

// From 08:00:00 to 08:00:05 the monotonic clock gains 5000 ms. Going back to 07:59:00 makes
// msecsTo -60000, which is clamped to 0.
void FormHarness::tickAt(const QDateTime& when) {
    // Real time passes as the clock runs forward; a clock set back takes no real time.
    clock.advanceMonotonicMs(std::max<qint64>(0, clock.now().msecsTo(when)));
    clock.set(when);
    engine.tick();
}

bool FormHarness::showActive() {
    m_form->show();
    m_form->activateWindow();
    return QTest::qWaitForWindowActive(m_form.get());
}

} // namespace tavren::test
