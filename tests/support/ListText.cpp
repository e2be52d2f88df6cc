#include "support/ListText.h"

#include "platform/ListWidth.h"

#include <QListWidget>
#include <QStyle>

bool ShowsWhole(const QListWidget& list, const QString& line) {
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    const int room = list.width() - 2 * list.frameWidth() - scrollBar;
    return room >= ListItemWidth(list, line);
}
