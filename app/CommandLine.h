#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavren {

// What the program's command line asks for: `Tavren [--school DIR] [--no-window]`, `--help`,
// `--version`.
struct CommandLine {
    enum class Action {
        Run,         // run the school, with its window unless withoutWindow
        ShowHelp,    // print `text` to standard output and end with status 0
        ShowVersion, // print `text` to standard output and end with status 0
        Fail,        // print `text` to standard error and end with kCommandLineFailure
    };

    Action action = Action::Run;
    // The school folder given by --school, as an absolute path, for messages: a name that is not
    // UTF-8 shows with replacement characters; empty when the program stays in the folder it was
    // started in.
    QString schoolDir;
    // The same folder in the bytes the command line gave, which the program checked and enters:
    // the name as the system has it, whatever its encoding. Empty without --school.
    QByteArray schoolPath;
    // --no-window: the school rings with no window, tray or display.
    bool withoutWindow = false;
    // The help text, the version line or the one-line error message.
    QString text;
};

// The exit status of a run refused for its command line, before any window is made.
inline constexpr int kCommandLineFailure = 2;

// Reads `arguments`, the program's path first, in the bytes the system gave them. A --school
// folder given twice, or one that does not exist or is not a folder, makes the result a failure.
// Qt's own texts in the result (the usage line, the help and version options, the parser's
// errors) come in the language of the installed translators.
CommandLine parseCommandLine(const QList<QByteArray>& arguments);
// The same for arguments as text, encoded as the system encodes file names.
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace tavren
