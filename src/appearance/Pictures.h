#pragma once
// Pictures drawn from the program's SVG resources, and drawings written as SVG;
// the SVG module's entry (appearance/SvgModule.h).

#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;

// The drawing in resource rendered at size on a transparent ground; without a
// size, at the drawing's own size. A null pixmap when the resource is missing.
QPixmap SvgPicture(const QString& resource, const QSize& size = QSize());

// Writes what draw paints as an SVG document of size (its view box the same) with
// title to device.
void WriteSvg(QIODevice& device, const QSize& size, const QString& title,
              const std::function<void(QPainter&)>& draw);
