#pragma once
// Whether a list box shows a line whole, with room left for a vertical scroll bar.

#include <QString>

class QListWidget;

bool ShowsWhole(const QListWidget& list, const QString& line);
