#pragma once

#include "core/ErrorReporter.h"

#include <QStringList>
#include <functional>

namespace tavren::test {

// Records what would have been shown in the error dialog.
class RecordingErrorReporter : public ErrorReporter {
public:
    void showError(const QString& text) override {
        shown.append(text);
        if (onShow)
            onShow(text);
    }
    void updateError(const QString& text) override { updated.append(text); }
    // The texts of the boxes opened, one each.
    QStringList shown;
    // The texts the open box was given after it opened, one each time it changed.
    QStringList updated;
    // Runs while the dialog would be open: what the program has done by then.
    std::function<void(const QString&)> onShow;
};

} // namespace tavren::test
