#include "listviews/ListWidth.h"

#include "listviews/ListingView.h"

#include <QStyle>

int ListWidthFor(const TListingView& list) {
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // Glyph advances are fractional, and a substitute font can measure a few pixels
    // wider once its window has been shown: room for both.
    constexpr int roundingRoom = 8;
    return list.ItemWidth() + roundingRoom + scrollBar + 2 * list.frameWidth();
}
