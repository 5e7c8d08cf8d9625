#pragma once

#include <QString>
#include <QUrl>

namespace tavren {

// The publisher's web page, opened by a click on the link under the timetable. Change it here.
inline QUrl publisherAddress() {
    return QUrl(QStringLiteral("https://www.tavren.example.org"));
}

// The address as the link shows it: the host name alone.
inline QString publisherAddressText() {
    return publisherAddress().host();
}

} // namespace tavren
