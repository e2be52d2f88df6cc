/*
 * Renders SVG resources to pixmaps and records painter drawings as SVG, then offers both functions
 * in one table through an exported entry point.
 */
#include "appearance/Pictures.h"

#include "appearance/SvgModule.h"

#include <QPainter>
#include <QSvgGenerator>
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

void WriteSvg(QIODevice& device, const QSize& size, const QString& title,
              const std::function<void(QPainter&)>& draw) {
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    // The generator must be set up before the painter begins on it. Declared last, the painter is
    // destroyed first and ends the document while the generator still exists.
    QPainter painter(&generator);
    draw(painter);
}

// C linkage keeps the symbol's name unmangled, so it can be looked up by name.
extern "C" __attribute__((visibility("default"))) const TSvgModule* OrvanelModule_svg() {
    static const TSvgModule module{
        [](const QString& resource, const QSize& size) { return SvgPicture(resource, size); },
        WriteSvg};
    return &module;
}
