#pragma once

namespace tavren {

class InstanceGuard;
class MessageBoxes;

// The program entry: reads the command line, enters the school folder, builds the window with
// the real clock, sound, dialogs and the school folder's instance mark, runs start-up and the event
// loop, and returns the exit status: 0 when the run ended or was refused as a second instance, 2
// when the command line was refused before any window. --help and --version print and return 0
// without a window. `messages` replaces the single-instance warning box when given (a test answers
// it so); `instances` replaces the school folder's instance mark in the folder every user sees (a
// test keeps its marks in a folder of its own so).
int runApplication(int argc, char** argv, MessageBoxes* messages = nullptr,
                   InstanceGuard* instances = nullptr);

} // namespace tavren
