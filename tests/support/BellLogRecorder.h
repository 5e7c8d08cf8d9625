#pragma once

#include <QStringList>
#include <QtGlobal>
#include <cstring>

namespace tavren::test {

// Collects the lines written to `tavren.bell` while it exists, instead of printing them; every
// other message goes on to the handler that was installed before.
class BellLogRecorder {
public:
    BellLogRecorder()
        : m_previous(qInstallMessageHandler(&BellLogRecorder::handle)) {
        s_current = this;
    }
    ~BellLogRecorder() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    BellLogRecorder(const BellLogRecorder&) = delete;
    BellLogRecorder& operator=(const BellLogRecorder&) = delete;

    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (s_current == nullptr)
            return;
        if (context.category != nullptr && std::strcmp(context.category, "tavren.bell") == 0)
            s_current->lines.append(text);
        else if (s_current->m_previous != nullptr)
            s_current->m_previous(type, context, text);
    }

    inline static BellLogRecorder* s_current = nullptr;
    QtMessageHandler m_previous;
};

} // namespace tavren::test
