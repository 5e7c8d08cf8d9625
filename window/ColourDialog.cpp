#include "window/ColourDialog.h"

#include <QColorDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tavren {
namespace {

// Points the user's settings files at another folder while it lives, and back at the user's
// configuration folder after.
class UserSettingsIn {
public:
    explicit UserSettingsIn(const QString& folder) { pointAt(folder); }
    ~UserSettingsIn() {
        pointAt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    UserSettingsIn(const UserSettingsIn&) = delete;
    UserSettingsIn& operator=(const UserSettingsIn&) = delete;

private:
    static void pointAt(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
};

} // namespace

QColorDialog* makeColourDialog(QWidget* parent) {
    auto* dialog = new QColorDialog(parent);
    dialog->setObjectName(QStringLiteral("colourDialog"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setCurrentColor(Qt::black);
    for (int box = 0; box < QColorDialog::customCount(); ++box)
        QColorDialog::setCustomColor(box, Qt::white);
    return dialog;
}

void destroyColourDialog(QColorDialog* dialog) {
    if (!dialog)
        return;
    const QTemporaryDir aside;
    if (!aside.isValid()) {
        // Nowhere to put them aside: the dialog is left to the end of the process instead, which
        // costs nothing, rather than writing its custom colours into the user's settings.
        dialog->setParent(nullptr);
        return;
    }
    const UserSettingsIn settings(aside.path());
    delete dialog;
}

} // namespace tavren
