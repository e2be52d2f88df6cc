#include "desktop/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap SvgPicture(const QString& resource, const QSize& size) {
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        return QPixmap();
    }
    QPixmap picture(size.isValid() ? size : renderer.defaultSize());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}
