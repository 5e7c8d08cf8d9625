#include "resources/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// The compiled-in pictures live in a static library: naming their initialiser here keeps the
// linker from dropping them, and registers them before the first use.
static void registerPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace tavren {
namespace {

QString pathOf(const QString& name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

} // namespace

bool hasPicture(const QString& name) {
    registerPictures();
    return QFile::exists(pathOf(name));
}

QPixmap picture(const QString& name, const QSize& size) {
    registerPictures();
    QSvgRenderer renderer(pathOf(name));
    if (!renderer.isValid())
        return QPixmap();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon bellIcon() {
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(picture(QStringLiteral("bell"), QSize(side, side)));
    return icon;
}

} // namespace tavren
