#pragma once

#include "grid/TimetableView.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace tavren {
struct DayInfo;
}

namespace tavren::test {

// The control of this kind with this object name inside `parent` (the window, a region or a
// dialog). A control the window no longer has ends the test run with its name: no check of it
// can go on.
template <class T> T* child(const QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(parent.objectName()),
               T::staticMetaObject.className(), qPrintable(name));
    return found;
}

template <class T> T* child(const QObject& parent, const char* name) {
    return child<T>(parent, QString::fromLatin1(name));
}

// The grid view of a weekday, by the day or by its tab (0 is Monday).
TimetableView* dayView(const QObject& form, const DayInfo& day);
TimetableView* dayView(const QObject& form, int tabIndex);

} // namespace tavren::test
