#include "platform/ListWidth.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

int ListItemWidth(const QListWidget& list, const QString& line) {
    // The style's own size of an item with this text, margins included.
    list.ensurePolished();
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font(); // initFrom leaves an item's own font at the default
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = line;
    return list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list).width();
}

int ListWidthFor(const QListWidget& list, const QStringList& lines) {
    int widest = 0;
    for (const QString& line : lines) {
        widest = qMax(widest, ListItemWidth(list, line));
    }
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // Glyph advances are fractional, and a substitute font can measure a few pixels
    // wider once its window has been shown: room for both.
    constexpr int roundingRoom = 8;
    return widest + roundingRoom + scrollBar + 2 * list.frameWidth();
}
