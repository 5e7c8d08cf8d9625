#pragma once

#include "core/RecordWriter.h"

#include <QString>
#include <functional>
#include <optional>

namespace tavren {

class Clock;
class ErrorGuard;

// The bell record of one run of the program, in the user's record folder: it becomes the
// program's record and begins with a line that names the version and the school folder (the
// working folder), and it ends with a line when the run ends regularly. A failure to write it is
// handed to `reportFailure` once, on the writer's thread.
class RunRecord {
public:
    RunRecord(const Clock& clock, const QString& folder,
              std::function<void(const QString&)> reportFailure);
    // A record whose failure to be written is shown as any other failure, once, through the
    // guard on the application's thread; the bells go on.
    RunRecord(const Clock& clock, const QString& folder, ErrorGuard& guard);
    // Ends the record as a regular end, if end() did not.
    ~RunRecord();
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;

    // Writes the end line, with `why` when the run ends for a reason of its own, and waits until
    // every line is written; the record is then no longer the program's, and nothing is added.
    void end(const QString& why = QString());

private:
    RecordWriter m_writer;
    std::optional<ProgramRecord> m_program;
};

} // namespace tavren
