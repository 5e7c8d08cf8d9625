#pragma once

#include <QString>

class QWidget;

namespace tavren {

// The program's one message of its own, the single-instance warning, goes through here so that
// tests can answer it.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal warning box with one OK button.
    virtual void warning(const QString& caption, const QString& text) = 0;
};

class DialogMessageBoxes : public MessageBoxes {
public:
    void warning(const QString& caption, const QString& text) override;
};

} // namespace tavren
