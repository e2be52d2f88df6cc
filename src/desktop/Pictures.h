#pragma once
// Pictures drawn from the program's SVG resources.

#include <QPixmap>
#include <QSize>
#include <QString>

// The drawing in resource rendered at size on a transparent ground; without a
// size, at the drawing's own size. A null pixmap when the resource is missing.
QPixmap SvgPicture(const QString& resource, const QSize& size = QSize());
