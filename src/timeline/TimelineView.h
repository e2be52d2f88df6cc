#pragma once
// The timeline of a main listing: the majors in the upper band (L1) and the sub periods
// in the next (L2) along one time axis, and, zoomed in far enough, the level 3 (L3) and
// level 4 (L4) periods of the sub periods in view (TimelineDeep.h), each bar as long as
// its period, labelled with its sign where the name fits; peaks filled (the tenth from
// the reference the strongest, with a pattern), a loosing of the bond marked at its
// bar's start, now a dashed line (BarStyle.h). The axis ticks follow the zoom from
// centuries down to hours (TimelineTicks.h). The bands' labels and the legend lie over
// the view's left edge and foot (TimelinePane.h), which the drawing keeps for them.
//
// Exploring: the wheel and Ctrl+Plus/Minus zoom (around the pointer, or the
// selection), dragging and Shift+Left/Right or Page Up/Down pan, Home/End and N go to
// the start, the end and now; a click or Left/Right select a period of a band, Up/Down
// change the band, down to level 4 as far as the zoom shows the bands; a double-click or
// Enter activates the selected period (a level 3 or 4 bar's sub period). A click on a
// level 3 or 4 bar selects its sub period. Hovering a bar, and moving the selection by
// keys, shows its line, end and marks in a tip window. Each line of the listing, and each
// level 3 and 4 bar of the sub periods in view, is an accessible child
// (TimelineAccessible.h).

#include "listing/LineText.h"
#include "listing/Marks.h"
#include "listing/TimelineBars.h"
#include "listing/TimelineDeep.h"
#include "listing/TimelineScale.h"
#include "listing/TimelineTicks.h"
#include "periods/Chronocrators.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <vector>

class TListingModel;
class TTimelineTip;

// The lines of the font the axis and four bands need at least, besides the legend.
constexpr int KMinimumBandLines = 8;

struct TTimelineSelection {
    TBand Band = TBand::Majors;
    std::ptrdiff_t Bar = -1; // in the band; -1 when nothing is selected
};

// A bar of any band: Level 1 and 2 bars index the listing's bands (Bands()), 3 and 4
// the deep ones (DeepBands()); Level 0 is none.
struct TTimelineHit {
    int32_t Level = 0;
    std::ptrdiff_t Bar = -1;
};

// What a drawing wrote, for those who check it: each bar label with the bar it names,
// and each axis tick with its text (empty where there was no room for it).
struct TTimelineRecord {
    struct TLabel {
        int32_t Level;
        QRectF Bar; // the part of the bar the label may use
        QString Text;
        QFont Font;
    };
    struct TTick {
        double JulianDay;
        QString Text;
        QRectF TextRect;
    };
    std::vector<TLabel> Labels;
    TTickStep Step{TTickUnit::Months, 12};
    std::vector<TTick> Ticks;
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
    // yearType is the listing's, for its level 3 and 4 periods.
    void SetListing(const TListingModel& lines, double listingEnd, const TMarkBasis& basis,
                    const TLineStyle& style, TYearType yearType);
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

    // The deepest band shown (2, 3 or 4) and the level 3 and 4 bars in view.
    int32_t DeepestLevel() const { return FDeepest; }
    const TDeepBands& DeepBands() const { return FDeep; }
    // The index in DeepBands().Of(level) of the bar of line of the listing of entry
    // parent; -1 where it is not among them.
    std::ptrdiff_t DeepBarIndex(int32_t level, std::size_t parent, std::size_t line) const;
    // The line of a level 3 or 4 bar as the sub-period window writes it (no leading
    // blanks), its entry and its marks.
    QString DeepLineText(const TDeepBar& bar) const;
    const TListingEntry& DeepEntry(const TDeepBar& bar) const;
    const TPeriodMarks& DeepMarks(const TDeepBar& bar) const;
    // What the status line and the tip tell of a bar: its line, its end and its marks.
    QString Description(const TTimelineHit& hit) const;
    // The same without the marks: what the bar is called.
    QString BarName(const TTimelineHit& hit) const;
    // The bar under a point of the widget.
    TTimelineHit HitAt(const QPointF& point) const;
    // The sign the peaks count from.
    int32_t ReferenceSign() const { return FBasis.ReferenceSign; }
    // The room kept for the legend along the foot (TimelinePane), and the width of the
    // labels at the bands' left, which sign labels keep clear of.
    void SetLegendHeight(int height);
    int BandLabelWidth() const;

    const TTimelineSelection& Selection() const { return FSelection; }
    // The selected bar at any level: a level 3 or 4 bar while it is among DeepBands()
    // (Selection() then holds its sub period), else Selection()'s; Level 0 when none is.
    TTimelineHit SelectedHit() const;
    // The selected bar, nullptr when none is; its entry, -1 when none is.
    const TTimelineBar* SelectedBar() const;
    std::ptrdiff_t SelectedEntry() const;
    void Select(TBand band, std::ptrdiff_t bar);

    void ZoomBy(double factor, double anchorX);
    void PanBy(double pixels);
    // Centres the window on a moment, at the present zoom.
    void CentreOn(double julianDay);

    // Where a bar lies in the widget; where the bands (levels 1 to DeepestLevel), the
    // axis and the legend are.
    QRectF BarRect(TBand band, std::size_t bar) const;
    QRectF DeepBarRect(int32_t level, std::size_t bar) const;
    QRectF BandRect(TBand band) const;
    QRectF LevelRect(int32_t level) const;
    int AxisHeight() const;
    int LegendHeight() const { return FLegendHeight; }
    // The sign name a bar of width pixels has room for, bold or not.
    TBarLabel LabelFor(int32_t sign, double width) const;
    // Draws the timeline into painter over size (the widget's, an image's); record,
    // where given, takes what was written.
    void Render(QPainter& painter, const QSize& size, TTimelineRecord* record = nullptr) const;
    // As Render, for a saved picture: without the selection's outline, which belongs
    // to the window's keyboard and pointer only.
    void RenderPicture(QPainter& painter, const QSize& size) const;

signals:
    // A new listing or a clear; SelectionChanged follows.
    void ListingChanged();
    // The level 3 and 4 bars in view were made anew (a zoom, a pan, a listing).
    void DeepBarsChanged();
    // The bands shown changed (a listing, a clear, a zoom across a level, the font):
    // what lies over them must move.
    void BandsChanged();
    void SelectionChanged();
    // A double-click or Enter on the selected period.
    void Activated(std::size_t entry);
    // A click on a bar: the listing's line of its period (a level 3 or 4 bar's sub
    // period).
    void LineClicked(std::size_t entry);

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
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The keys that zoom and pan, and those that move the selection.
    bool HandleViewKey(const QKeyEvent& key);
    bool HandleNavigationKey(const QKeyEvent& key);
    void GoToNow();
    void MoveSelection(std::ptrdiff_t step);
    void ChangeBand(TBand band);
    // Up and Down: the bar of the level above or below that holds the selection's
    // start, levels 3 and 4 as far as they are shown.
    void ChangeLevel(int32_t level);
    // The selected level 3 or 4 bar: its index in DeepBands(), -1 where it is not
    // among them; selecting one by index; moving by step, beyond the bars in view.
    std::ptrdiff_t DeepSelectedIndex() const;
    void SelectDeep(int32_t level, std::ptrdiff_t bar);
    void MoveDeepSelection(std::ptrdiff_t step);
    // Where a hit's bar lies in the widget.
    QRectF HitRect(const TTimelineHit& hit) const;
    void SelectAtEdge(bool last);
    void BringIntoView(const TTimelineSelection& selection);
    double ZoomAnchor() const;
    void SetScale(const TTimelineScale& scale);
    // The band and bar rectangles of a drawing of area's size at scale.
    QRectF LevelRectIn(int32_t level, const QSize& area) const;
    QRectF BandRectIn(TBand band, const QSize& area) const;
    QRectF BarRectIn(TBand band, std::size_t bar, const QSize& area,
                     const TTimelineScale& scale) const;
    QRectF SpanRectIn(int32_t level, double start, double end, const QSize& area,
                      const TTimelineScale& scale) const;
    void MeasureSignNames();
    // The level 3 and 4 bands for the present zoom, and the band labels and legend
    // placed for them.
    void UpdateDeepBands();
    // The selection's bar, or a hovered one, told in the tip beside it.
    void ShowTip(const TTimelineHit& hit, const QPoint& near);
    void ShowSelectionTip();
    // BarName and the marks, which throw EInvalidOp where the end cannot be dated.
    QString LineAndEnd(const TTimelineHit& hit) const;
    QString MarksOfHit(const TTimelineHit& hit) const;
    // The line of a hit's bar alone.
    QString LineOfHit(const TTimelineHit& hit) const;
    // The bar of a hit as the listing's bands hold it, for level 1 and 2 hits.
    TTimelineSelection SelectionOf(const TTimelineHit& hit) const;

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
    TYearType FYearType = TYearType::Valens;
    TSubListings FSubListings;
    TDeepBands FDeep;
    int32_t FDeepest = 2;
    TTimelineTip* FTip = nullptr;
    TTimelineHit FHovered;
    // The selected level 3 or 4 bar, by its listing and line (the bars in view change
    // with the pan); FDeepLevel 0 while the selection is a level 1 or 2 bar.
    int32_t FDeepLevel = 0;
    TDeepBar FDeepBar{0, 0, 0.0, 0.0};
    int FLegendHeight = 0;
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
