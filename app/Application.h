#pragma once

namespace tavren {

class MessageBoxes;

// The program entry: builds the window with the real clock, sound, dialogs and instance mark,
// runs start-up and the event loop, and returns the exit status, always 0. `messages` replaces
// the single-instance warning box when given (a test answers it so).
int runApplication(int argc, char** argv, MessageBoxes* messages = nullptr);

} // namespace tavren
