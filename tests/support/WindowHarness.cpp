#include "support/WindowHarness.h"

#include <QTest>
#include <algorithm>

namespace tavren::test {

WindowHarness::WindowHarness(const QDateTime& start)
    : clock(start) {}

MainWindow& WindowHarness::build() {
    m_form = std::make_unique<MainWindow>(WindowServices{clock, school, guard});
    if (onEngineStart)
        QObject::connect(&school, &School::bellsStarting, [this] { onEngineStart(); });
    return *m_form;
}

MainWindow& WindowHarness::start() {
    build();
    m_form->guard().run([this] { m_form->startUp(); });
    return *m_form;
}

void WindowHarness::tickAt(const QDateTime& when) {
    // Real time passes as the clock runs forward; a clock set back takes no real time.
    clock.advanceMonotonicMs(std::max<qint64>(0, clock.now().msecsTo(when)));
    clock.set(when);
    engine.tick();
}

bool WindowHarness::showActive() {
    m_form->show();
    m_form->activateWindow();
    return QTest::qWaitForWindowActive(m_form.get());
}

} // namespace tavren::test
