#pragma once
// The timeline of a main listing: the majors in the upper band and the sub periods in
// the lower one along one time axis, each bar as long as its period, labelled with its
// sign where the name fits; peaks filled (the tenth from the reference the strongest,
// with a pattern), a loosing of the bond marked at its bar's start, now a dashed line.
// Colours come from the palette and every mark also differs in weight or shape.
//
// Exploring: the wheel and Ctrl+Plus/Minus zoom (around the pointer, or the
// selection), dragging and Shift+Left/Right or Page Up/Down pan, Home/End and N go to
// the start, the end and now; a click or Left/Right select a period of a band, Up/Down
// change the band; a double-click or Enter activates the selected period. Each line of
// the listing is an accessible child (TimelineAccessible.h).

#include "listing/LineText.h"
#include "listing/Marks.h"
#include "listing/TimelineBars.h"
#include "listing/TimelineScale.h"

#include <QWidget>
#include <array>
#include <cstddef>
#include <vector>

class TListingModel;

struct TTimelineSelection {
    TBand Band = TBand::Majors;
    std::ptrdiff_t Bar = -1; // in the band; -1 when nothing is selected
};

class TTimelineView : public QWidget {
    Q_OBJECT
public:
    explicit TTimelineView(QWidget* parent = nullptr);

    // Shows the entries of lines (texts made as the model makes them, dates of the
    // ends in style) that end at listingEnd, marked against basis, at the widest zoom
    // with nothing selected; or, where a listing of the same periods was cleared in the
    // same step of the message loop (a relisting), at its zoom and selection. lines must outlive
    // the view or its next SetListing/Clear.
    void SetListing(const TListingModel& lines, double listingEnd, const TMarkBasis& basis,
                    const TLineStyle& style);
    void Clear();

    bool IsEmpty() const { return FBands.Majors.empty(); }
    const TTimelineBands& Bands() const { return FBands; }
    const TTimelineScale& Scale() const { return FScale; }
    double ListingStart() const;
    double ListingEnd() const { return FEnd; }
    double NowDay() const { return FBasis.Now; }
    const TPeriodMarks& MarksOfEntry(std::size_t entry) const { return FMarks[entry]; }
    // The marks of a bar's own period (a major line's sub period holds now only
    // while it lasts).
    TPeriodMarks MarksOfBar(const TTimelineBar& bar) const {
        return MarksOf(FEntries[bar.Entry], bar.End, FBasis);
    }
    std::size_t EntryCount() const { return FMarks.size(); }
    // The line text of an entry without its leading blanks.
    QString LineTextOf(std::size_t entry) const;
    // The date of a moment as the listing writes its dates.
    QString DateTextOf(double julianDay) const;

    const TTimelineSelection& Selection() const { return FSelection; }
    // The selected bar, nullptr when none is; its entry, -1 when none is.
    const TTimelineBar* SelectedBar() const;
    std::ptrdiff_t SelectedEntry() const;
    void Select(TBand band, std::ptrdiff_t bar);

    void ZoomBy(double factor, double anchorX);
    void PanBy(double pixels);
    // Centres the window on a moment, at the present zoom.
    void CentreOn(double julianDay);

    // Where a bar lies in the widget; where the bands and the axis are.
    QRectF BarRect(TBand band, std::size_t bar) const;
    QRectF BandRect(TBand band) const;
    int AxisHeight() const;
    // The sign name a bar of width pixels has room for, bold or not.
    TBarLabel LabelFor(int32_t sign, double width) const;
    // Draws the timeline into painter over size (the widget's, an image's).
    void Render(QPainter& painter, const QSize& size) const;

signals:
    // A new listing or a clear; SelectionChanged follows.
    void ListingChanged();
    void SelectionChanged();
    // A double-click or Enter on the selected period.
    void Activated(std::size_t entry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The bar under a point, in the band there; Bar -1 where there is none.
    TTimelineSelection BarAtPoint(const QPointF& point) const;
    // The keys that zoom and pan, and those that move the selection.
    bool HandleViewKey(const QKeyEvent& key);
    bool HandleNavigationKey(const QKeyEvent& key);
    void GoToNow();
    void MoveSelection(std::ptrdiff_t step);
    void ChangeBand(TBand band);
    void SelectAtEdge(bool last);
    void BringIntoView(const TTimelineSelection& selection);
    double ZoomAnchor() const;
    void SetScale(const TTimelineScale& scale);
    // The band and bar rectangles of a drawing of area's size at scale.
    QRectF BandRectIn(TBand band, const QSize& area) const;
    QRectF BarRectIn(TBand band, std::size_t bar, const QSize& area,
                     const TTimelineScale& scale) const;
    void MeasureSignNames();

    // What a clear left behind, for a relisting of the same periods.
    struct TKeptView {
        std::vector<TListingEntry> Entries;
        double End = 0.0;
        TTimelineScale Scale;
        TTimelineSelection Selection;
    };

    const TListingModel* FLines = nullptr;
    std::vector<TListingEntry> FEntries;
    std::vector<TPeriodMarks> FMarks;
    TTimelineBands FBands;
    TLineStyle FStyle;
    double FEnd = 0.0;
    TMarkBasis FBasis{0, 0.0};
    TTimelineScale FScale;
    TTimelineSelection FSelection;
    TKeptView FKept;
    // The pixel widths of the long and short name of each sign in the widget's font,
    // bold.
    std::array<double, 12> FLongWidths{};
    std::array<double, 12> FShortWidths{};
    QPointF FPressPoint;
    double FPressFirstDay = 0.0;
    bool FDragging = false;
    bool FPressed = false;

    friend class TTimelinePainter;
};
