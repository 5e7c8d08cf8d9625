#pragma once

class QCoreApplication;

namespace tavren {

// Loads Qt's own texts (the colour dialog, the standard buttons, text-box menus, the command
// line's usage and errors) in Turkish from the system's Qt translations, whatever the system
// locale, because the whole interface is Turkish. The program's own texts do not go through
// translation and stay as they are. Returns false, and changes nothing, when the Turkish
// translation of Qt is not installed.
bool installTurkishQtTranslations(QCoreApplication& app);

} // namespace tavren
