#include "core/RecordWriter.h"

#include "core/Clock.h"
#include "core/FileAccess.h"
#include "core/RecordFiles.h"
#include "core/WriteAll.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavren {
namespace {

std::atomic<RecordWriter*> programRecord{nullptr};

// Makes a folder and the folders above it that are missing, as a user's state folder is made
// (readable by its owner only); 0 when it is there, else the reason it is not.
int makeFolder(const QString& folder) {
    const QStringList parts = QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += u'/' + part;
        const QByteArray native = QFile::encodeName(path);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

} // namespace

RecordWriter::RecordWriter(const Clock& clock, QString folder,
                           std::function<void(const QString&)> reportFailure)
    : m_clock(clock)
    , m_folder(std::move(folder))
    , m_startDate(clock.now().date())
    , m_reportFailure(std::move(reportFailure))
    , m_thread([this] { run(); }) {}

RecordWriter::~RecordWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
    closeFile();
}

void RecordWriter::write(RecordKind kind, const QString& text) {
    Line line{m_clock.now(), kind, text};
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(line));
    }
    m_wake.notify_one();
}

void RecordWriter::flush() {
    std::unique_lock lock(m_mutex);
    m_drained.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void RecordWriter::run() {
    removeExpiredRecords(m_folder, m_startDate);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        std::deque<Line> lines;
        lines.swap(m_queue);
        m_writing = true;
        lock.unlock();
        for (const Line& line : lines)
            append(line);
        lock.lock();
        m_writing = false;
        m_drained.notify_all();
    }
}

void RecordWriter::append(const Line& line) {
    const QString path = QDir(m_folder).filePath(recordFileName(line.when.date()));
    if (m_fd < 0 || m_fileDate != line.when.date()) {
        closeFile();
        if (const int reason = makeFolder(m_folder)) {
            fail(cannotCreateMessage(path, reason));
            return;
        }
        if (const QString failure = openDayFile(path); !failure.isEmpty()) {
            fail(failure);
            return;
        }
        m_fileDate = line.when.date();
    }
    const QByteArray bytes = (recordLine(line.when, line.kind, line.text) + u'\n').toUtf8();
    const int reason = writeAll(
        bytes, [this](const char* data, size_t size, off_t) { return ::write(m_fd, data, size); });
    if (reason != 0) {
        closeFile();
        fail(cannotCreateMessage(path, reason));
    }
}

QString RecordWriter::openDayFile(const QString& path) {
    // Opened without waiting, so that a named pipe put in the file's place cannot hold the
    // writer (and with it the end of the program); only a regular file is written to. A link put
    // in its place is not followed: it would send the record's lines into any file of the user.
    m_fd = ::open(QFile::encodeName(path).constData(),
                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (m_fd < 0)
        return cannotCreateMessage(path, errno);
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        closeFile();
        return cannotCreateMessage(path, notRegularFileReason());
    }
    return QString();
}

void RecordWriter::fail(const QString& message) {
    if (m_reported)
        return;
    m_reported = true;
    // The report must not take the writer, and with it the program, down.
    try {
        m_reportFailure(message);
    } catch (...) {
    }
}

void RecordWriter::closeFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

ProgramRecord::ProgramRecord(RecordWriter& writer)
    : m_outer(programRecord.exchange(&writer)) {}

ProgramRecord::~ProgramRecord() {
    programRecord.store(m_outer);
}

void addToRecord(RecordKind kind, const QString& text) {
    if (RecordWriter* const writer = programRecord.load())
        writer->write(kind, text);
}

} // namespace tavren
