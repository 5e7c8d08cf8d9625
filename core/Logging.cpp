/*
 * Defines the four logging categories, each enabled from the info level up, and installs the dated
 * message pattern.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcError, "tavren.error", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBell, "tavren.bell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInstance, "tavren.instance", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotice, "tavren.notice", QtInfoMsg)

namespace tavren {

void useDatedMessagePattern() {
    qSetMessagePattern(QString::fromLatin1(kDatedMessagePattern));
}

} // namespace tavren
