#pragma once

#include <QString>
#include <functional>

namespace tavren {

class Clock;
class ErrorReporter;
class InstanceGuard;
class MessageBoxes;
class SoundOutput;

// What the window needs from outside: the program gives it the real ones, tests give doubles.
struct FormServices {
    Clock& clock;
    SoundOutput& sound;
    ErrorReporter& errors;
    MessageBoxes& messages;
    InstanceGuard& instances;
    // The path of the running executable, from which the instance name is built.
    QString executablePath;
    // Ends the process at once with the given status.
    std::function<void(int)> exitProcess;
};

} // namespace tavren
