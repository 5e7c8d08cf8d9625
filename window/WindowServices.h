#pragma once

#include <QString>
#include <functional>

namespace tavren {

class BellEngine;
class Clock;
class ErrorReporter;
class InstanceGuard;
class MessageBoxes;
class Week;

// What the window needs from outside: the program gives it the real ones, tests give doubles.
struct WindowServices {
    Clock& clock;
    // The week's bell times, which the grids show, and the engine that rings them.
    Week& week;
    BellEngine& engine;
    ErrorReporter& errors;
    MessageBoxes& messages;
    InstanceGuard& instances;
    // The path of the running executable, from which the instance name is built.
    QString executablePath;
    // Ends the process at once with the given status.
    std::function<void(int)> exitProcess;
    // Starts the engine's second timer (the program runs the engine on its own thread).
    std::function<void()> startEngine;
};

} // namespace tavren
