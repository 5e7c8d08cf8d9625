#pragma once

namespace tavren {

class Clock;
class ErrorGuard;
class School;

// What the window needs from outside: the program gives it the real ones, tests give doubles.
struct WindowServices {
    Clock& clock;
    // The running school: the week's bell times, which the grids show, and the bells.
    School& school;
    // The one guard through which every failure is shown.
    ErrorGuard& guard;
};

} // namespace tavren
