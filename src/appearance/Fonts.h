#pragma once
// Fonts as the windows were designed with them: a family and a character height
// in pixels (larger in the ratio of a larger desktop font, see FontScale.h).
// Families the system lacks are replaced by fontconfig's choice.

#include <QFont>
#include <QString>

QFont PixelFont(const QString& family, int pixelHeight);
