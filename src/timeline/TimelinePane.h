#pragma once
// The timeline's pane: the view filling it, and over the view the label of each band
// shown ("L1" .. "L4", at the band's left) and the legend (LegendTimeline, along the
// foot), as widgets of their own beside the view. So screen readers find them next to
// the view, whose own accessible children are the listing's lines; the pointer passes
// through them to the bars.

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class TTimelineLegend;
class TTimelineView;

class TTimelinePane : public QWidget {
public:
    explicit TTimelinePane(QWidget* parent = nullptr);

    TTimelineView* View() const { return FView; }
    TTimelineLegend* Legend() const { return FLegend; }
    // The label of band level (1 to 4).
    QLabel* BandLabel(int32_t level) const {
        return FBandLabels[static_cast<std::size_t>(level - 1)];
    }
    // The view's drawing at size with the band labels and the legend over it, as a
    // picture to keep (TTimelineView::Render).
    void RenderPicture(QPainter& painter, const QSize& size) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceOverlays();

    TTimelineView* FView = nullptr;
    std::array<QLabel*, 4> FBandLabels{};
    TTimelineLegend* FLegend = nullptr;
};
