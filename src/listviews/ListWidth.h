#pragma once
// The width a list box needs to show lines whole in its current font: the widest
// line, the item margins, the frame and a vertical scroll bar. The windows widen to
// it where the system's substitute for the designed font is wider, so that no
// listed date or time is cut short.

class TListingView;

int ListWidthFor(const TListingView& list);
