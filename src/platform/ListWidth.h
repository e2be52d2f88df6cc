#pragma once
// The width a list box needs to show lines whole in its current font: the widest
// line, the item margins, the frame and a vertical scroll bar. The windows widen to
// it where the system's substitute for the designed font is wider, so that no
// listed date or time is cut short.

#include <QStringList>

class QListWidget;

int ListWidthFor(const QListWidget& list, const QStringList& lines);
// The width of one item of the list showing line, its margins included.
int ListItemWidth(const QListWidget& list, const QString& line);
