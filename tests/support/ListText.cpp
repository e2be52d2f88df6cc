#include "support/ListText.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

QStringList ListLines(const QAbstractItemView& list) {
    QStringList lines;
    for (int row = 0; row < LineCount(list); ++row) {
        lines.append(list.model()->index(row, 0).data().toString());
    }
    return lines;
}

int LineCount(const QAbstractItemView& list) {
    return list.model()->rowCount();
}

void SetCurrentLine(QAbstractItemView& list, int row) {
    list.setCurrentIndex(list.model()->index(row, 0));
}

int CurrentLine(const QAbstractItemView& list) {
    const QModelIndex current = list.currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool IsLineSelected(const QAbstractItemView& list, int row) {
    return list.selectionModel()->isSelected(list.model()->index(row, 0));
}

QRect LineRect(QAbstractItemView& list, int row) {
    const QModelIndex line = list.model()->index(row, 0);
    list.scrollTo(line);
    return list.visualRect(line);
}

int TextWidthWithMargins(const QAbstractItemView& list, const QString& line) {
    // The item's text is drawn inside a margin of the focus frame plus one pixel.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const double text = QFontMetricsF(list.font()).horizontalAdvance(line);
    return static_cast<int>(std::ceil(text)) + 2 * margin;
}

bool ShowsWhole(const QAbstractItemView& list, const QString& line) {
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    const int room = list.width() - 2 * list.frameWidth() - scrollBar;
    return room >= TextWidthWithMargins(list, line);
}

bool ItemHoldsItsLine(const QAbstractItemView& list, int row) {
    const QModelIndex line = list.model()->index(row, 0);
    return list.visualRect(line).width() >= TextWidthWithMargins(list, line.data().toString());
}
