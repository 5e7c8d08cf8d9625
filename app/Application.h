#pragma once

namespace tavren {

class MessageBoxes;

// The program entry: reads the command line, builds the window with the real clock, sound,
// dialogs and instance mark in the school folder, runs start-up and the event loop, and returns
// the exit status: 0 when the run ended or was refused as a second instance, 2 when the command
// line was refused before any window. --help and --version print and return 0 without a window.
// `messages` replaces the single-instance warning box when given (a test answers it so).
int runApplication(int argc, char** argv, MessageBoxes* messages = nullptr);

} // namespace tavren
