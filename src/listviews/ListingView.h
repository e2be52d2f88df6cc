#pragma once
// A list box over a listing: a view of a TListingModel with lines of one height (so
// that 2,600 lines show in a few milliseconds) whose horizontal extent is the widest
// line the listing's formats can produce at its levels in the list's current font,
// or a wider text line, so that no line is ever cut.

#include <QListView>
#include <initializer_list>
#include <vector>

class TListingModel;

class TListingView : public QListView {
    Q_OBJECT
public:
    // levels: the levels of the entries the list shows (1 and 2, or 3 and 4).
    TListingView(std::initializer_list<int32_t> levels, QWidget* parent = nullptr);

    TListingModel& Lines() const { return *FLines; }
    // The width of an item: the style's size of the widest line, margins included.
    int ItemWidth() const;
    // Makes row the current and only selected line, scrolled into view.
    void ShowLine(int row);

private:
    TListingModel* FLines;
};
