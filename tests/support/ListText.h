#pragma once
// Reading and steering the program's list boxes (views over a model of lines), and
// whether they show a line whole.

#include <QRect>
#include <QString>
#include <QStringList>

class QAbstractItemView;

// Every line of the list, through its model.
QStringList ListLines(const QAbstractItemView& list);
int LineCount(const QAbstractItemView& list);
// Makes row the current and selected line, as the keyboard does.
void SetCurrentLine(QAbstractItemView& list, int row);
// The current line, -1 when there is none.
int CurrentLine(const QAbstractItemView& list);
bool IsLineSelected(const QAbstractItemView& list, int row);
// The rectangle of a line in the viewport, scrolled into sight first.
QRect LineRect(QAbstractItemView& list, int row);

// The width a line's text needs in the list's font, with the item's text margins.
int TextWidthWithMargins(const QAbstractItemView& list, const QString& line);
// Whether the list shows line whole without scrolling, with room left for a vertical
// scroll bar.
bool ShowsWhole(const QAbstractItemView& list, const QString& line);
// Whether the item the view has laid out for row (its whole horizontal extent, as
// far as it scrolls) holds the row's text without cutting it.
bool ItemHoldsItsLine(const QAbstractItemView& list, int row);
