#pragma once

#include "core/RecordLine.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tavren {

class Clock;

// Writes the bell record: each line goes to the file of its day in the record's folder (made
// when missing), on a thread of its own, so that a slow or full disk never holds up the thread
// that rang a bell: write() only takes the moment from the clock and queues the line. When it
// starts it removes the record files that are kept no longer. A day's file that is a symbolic
// link is never written through; it counts as a file that cannot be written. A line that cannot
// be written is lost; the first such failure of a writer is handed to `reportFailure` (on the
// writer's thread) with the "Cannot create file" text, the later ones are not, and every line
// after it is tried again.
class RecordWriter {
public:
    RecordWriter(const Clock& clock, QString folder,
                 std::function<void(const QString&)> reportFailure);
    // Writes what is queued, then ends the thread.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Adds a line at the clock's present moment. Safe from any thread.
    void write(RecordKind kind, const QString& text);
    // Returns once every line added so far is written or has failed.
    void flush();

    const QString& folder() const { return m_folder; }

private:
    struct Line {
        QDateTime when;
        RecordKind kind;
        QString text;
    };

    void run();
    void append(const Line& line);
    // Opens the day's file for appending; empty when it is open, else the failure's message.
    QString openDayFile(const QString& path);
    void fail(const QString& message);
    void closeFile();

    const Clock& m_clock;
    const QString m_folder;
    const QDate m_startDate;
    const std::function<void(const QString&)> m_reportFailure;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    std::deque<Line> m_queue;
    bool m_writing = false;
    bool m_stopping = false;

    // Used on the writer's thread only.
    int m_fd = -1;
    QDate m_fileDate;
    bool m_reported = false;

    std::thread m_thread;
};

// The record the program writes to while one is set: set by the program for its run, left unset
// by tests that do not look at a record, so that they write none. The writer must outlive every
// thread that may still add to it (the program stops the bell engine's thread first).
class ProgramRecord {
public:
    explicit ProgramRecord(RecordWriter& writer);
    ~ProgramRecord();
    ProgramRecord(const ProgramRecord&) = delete;
    ProgramRecord& operator=(const ProgramRecord&) = delete;

private:
    RecordWriter* m_outer;
};

// Adds a line to the program's record, if one is set. Safe from any thread.
void addToRecord(RecordKind kind, const QString& text = QString());

} // namespace tavren
