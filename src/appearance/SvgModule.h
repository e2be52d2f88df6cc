#pragma once
// SVG, in the SVG module (rtl/Modules.h): Qt's SVG library is loaded when the
// about window is first shown or a drawing is first saved as SVG, never at
// start-up. The module's functions are in appearance/Pictures.h.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;

struct TSvgModule {
    QPixmap (*Picture)(const QString& resource, const QSize& size);
    void (*Write)(QIODevice& device, const QSize& size, const QString& title,
                  const std::function<void(QPainter&)>& draw);
};

// The SVG module's functions, the module loaded at the first call. Throws
// EModuleError when it cannot be loaded.
const TSvgModule& SvgModule();
