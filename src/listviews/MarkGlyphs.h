#pragma once
// The marks of a listing line as drawn in a narrow column at the line's left: a bar
// for now, a triangle for a peak (filled for the tenth from Fortune) and a struck
// ring for the loosing of the bond. Sizes follow the list's font, so the marks grow
// with it and with the screen's scale; colours come from the palette.

#include "listing/Marks.h"

class QFontMetrics;
class QPainter;
class QPalette;
class QRect;

// The width of the mark column for a list's font.
int MarkColumnWidth(const QFontMetrics& metrics);

struct TMarkStyle {
    const QFontMetrics& Metrics; // of the list's font
    const QPalette& Palette;
    bool Selected; // selected lines draw in the highlighted text's colour
};

// Draws marks inside column, a line's height and MarkColumnWidth wide.
void DrawMarks(QPainter& painter, const QRect& column, const TPeriodMarks& marks,
               const TMarkStyle& style);
