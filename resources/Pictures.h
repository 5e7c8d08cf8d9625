#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tavren {

// The program's own pictures, drawn as SVG and compiled into the program. A picture is named by
// its file name without the extension: "bell", "ribbon", "tools", "diskette", "button-bell",
// "cross", "hide", "exit", "swatches1", "swatches2".

// Whether the compiled-in picture of that name exists.
bool hasPicture(const QString& name);

// The picture drawn at the given size (in device-independent pixels), sharp on the primary
// screen; a null pixmap for an unknown name.
QPixmap picture(const QString& name, const QSize& size);

// The bronze bell at the usual icon sizes: the window's, the taskbar's and the notification
// area's icon.
QIcon bellIcon();

} // namespace tavren
