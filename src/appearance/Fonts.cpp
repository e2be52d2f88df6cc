/*
 * Makes fonts by pixel height, enlarged with the desktop font.
 */
#include "appearance/Fonts.h"

#include "appearance/FontScale.h"

QFont PixelFont(const QString& family, int pixelHeight) {
    QFont font(family);
    font.setPixelSize(Scaled(pixelHeight));
    return font;
}
