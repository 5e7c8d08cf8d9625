/*
 * Keeps the run's record open from construction to end(), writing its start line first and its end
 * line once.
 */
#include "app/RunRecord.h"

#include "core/ErrorGuard.h"

#include <QCoreApplication>
#include <QDir>

namespace tavren {

RunRecord::RunRecord(const Clock& clock, const QString& folder,
                     std::function<void(const QString&)> reportFailure)
    : m_writer(clock, folder, std::move(reportFailure))
    , m_program(std::in_place, m_writer) {
    m_writer.write(RecordKind::Start, QStringLiteral("Tavren " TAVREN_VERSION ", okul klasörü %1")
                                          .arg(QDir::toNativeSeparators(QDir::currentPath())));
}

RunRecord::RunRecord(const Clock& clock, const QString& folder, ErrorGuard& guard)
    : RunRecord(clock, folder, [&guard](const QString& message) {
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  [&guard, message] { guard.report(message); });
    }) {}

RunRecord::~RunRecord() {
    end();
}

void RunRecord::end(const QString& why) {
    if (!m_program)
        return;
    // The program's record is let go before the end line is written. A second call returns early,
    // so the destructor after end() writes no second end line.
    m_program.reset();
    m_writer.write(RecordKind::End, why);
    m_writer.flush();
}

} // namespace tavren
