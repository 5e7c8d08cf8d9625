#include "anasayfa/TForm1.h"

#include "anasayfa/MessageBoxes.h"
#include "bells/BellEngine.h"
#include "bells/Week.h"
#include "core/Clock.h"
#include "core/InstanceGuard.h"
#include "timetable/DayTable.h"
#include "timetable/TimeCellCheck.h"
#include "timetable/TimetableFile.h"
#include "timetable/TimetableView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

namespace tavren {

TForm1::TForm1(FormServices services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_guard(m_services.errors)
    , m_dayTracker(m_services.week) {
    buildLayout();
    wireEvents();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::FormCreate() {
    const QString instanceName = instanceNameFor(m_services.executablePath);
    if (m_services.instances.isRunning(instanceName)) {
        refuseSecondInstance();
        return;
    }
    InstanceAtom = m_services.instances.add(instanceName);
    // Two starts at the same moment both find no mark; the one that cannot leave its own
    // because the other's is there now gives way too, so that no bell rings twice.
    if (!InstanceAtom && m_services.instances.isRunning(instanceName)) {
        refuseSecondInstance();
        return;
    }

    resize(kOuterWidth, kOuterHeight);
    selectToday();
    m_services.startEngine();
    Edit1->setText(timeText(m_services.clock.now().time()));

    // Each loading step stands on its own: a missing file of one never keeps the others, and
    // above all the bells, from loading. Failures are shown once everything has loaded, so that
    // an error dialog nobody answers on an unattended morning does not hold the bells back.
    const ErrorGuard::Delay loadingFailures(m_guard);
    guarded([this] { loadDailyTextAtStart(); });
    loadTimetables();
    guarded([this] { fillAnnouncementList(); });
}

void TForm1::refuseSecondInstance() {
    m_services.messages.warning(QStringLiteral("Warning"),
                                QStringLiteral("Bu program çalışıyor durumda gözüküyor! "));
    m_services.exitProcess(0);
}

void TForm1::FormDestroy() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    if (InstanceAtom)
        m_services.instances.remove();
    InstanceAtom = false;
}

void TForm1::selectToday() {
    const DayInfo& today = dayForDate(m_services.clock.now().date());
    Edit3->setText(today.dayName);
    PageControl1->setCurrentIndex(today.tabIndex);
}

void TForm1::loadTimetables() {
    for (const DayInfo& day : dayTable())
        guarded([&] {
            loadTimetable(day, m_services.week.day(day), Memo1);
            checkTimeCells(day, m_services.week.day(day));
        });
}

TimetableView* TForm1::view(const DayInfo& day) const {
    const std::array<TimetableView*, 7> views = {
        cxGrid1TableView1, cxGrid2TableView2, cxGrid3TableView3, cxGrid4TableView4,
        cxGrid5TableView5, cxGrid6TableView6, cxGrid7TableView7};
    return views.at(static_cast<std::size_t>(day.tabIndex));
}

void TForm1::toEngine(std::function<void(BellEngine&)> step) {
    BellEngine* engine = &m_services.engine;
    QMetaObject::invokeMethod(engine, [engine, step = std::move(step)] { step(*engine); });
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::User) {
        guarded([this] { WMUser(); });
        return true;
    }
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        guarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the window in any way ends the program at once, without a question.
    event->accept();
    QCoreApplication::quit();
}

} // namespace tavren
