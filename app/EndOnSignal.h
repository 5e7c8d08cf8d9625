#pragma once

#include <QObject>

class QSocketNotifier;

namespace tavren {

// Ends the run when the system asks the program to end (SIGTERM: a stop of the user service or
// the end of the session; SIGHUP; SIGINT: Ctrl+C in a terminal) the way closing the window
// does: the event loop ends, the bells stop, the instance mark goes and the record gets its end
// line. A second signal ends the process at once, should the first not get through. One lives
// for the run of the program.
class EndOnSignal : public QObject {
    Q_OBJECT
public:
    explicit EndOnSignal(QObject* parent = nullptr);
    ~EndOnSignal() override;

    // Whether a signal asked for the end: ending the event loops while only a start-up error
    // box runs one does not keep the main loop from starting, so the program asks first.
    bool received() const { return m_received; }

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
    bool m_received = false;
};

} // namespace tavren
