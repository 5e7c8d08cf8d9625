#pragma once

#include <QString>
#include <functional>

namespace tavren {

class Clock;
class ErrorGuard;
class InstanceGuard;
class MessageBoxes;
class School;

// What the window needs from outside: the program gives it the real ones, tests give doubles.
struct WindowServices {
    Clock& clock;
    // The running school: the week's bell times, which the grids show, and the bells.
    School& school;
    // The one guard through which every failure is shown.
    ErrorGuard& guard;
    MessageBoxes& messages;
    InstanceGuard& instances;
    // The path of the running executable, from which the instance name is built.
    QString executablePath;
    // Ends the process at once with the given status.
    std::function<void(int)> exitProcess;
};

} // namespace tavren
