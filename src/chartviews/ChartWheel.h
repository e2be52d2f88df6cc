#pragma once
// The chart wheel: a chart drawn as a circle (see chartviews/WheelLayout.h for its
// rings), scaled to its widget from 300 pixels up. The Lots and the aspects may be
// hidden. A second chart's sky, the transits, may go round the outside, and the
// signs of a releasing's periods be shaded.
//
// Keyboard and screen readers: Tab enters the wheel; the arrow keys step through
// its points (the angles, the planets, the Lots when shown, the transits), Home and
// End go to the first and the last; each point is an accessible child named by its
// whole text.

#include "chartviews/WheelLayout.h"

#include <QWidget>
#include <cstddef>

class TChartWheel : public QWidget {
    Q_OBJECT
public:
    explicit TChartWheel(QWidget* parent = nullptr);

    // Shows chart; hasAscendant false (a chart at a pole) draws no houses or axes.
    void SetChart(const TChart& chart, bool hasAscendant = true);
    void Clear();
    bool HasChart() const { return FScene.HasChart; }
    // The transits in the outer ring; none removes the ring.
    void SetTransits(const std::optional<TTransits>& transits);
    // The releasing's signs to shade and the peak signs to mark (0..11).
    void SetReleasing(const std::vector<int32_t>& shaded, const std::vector<int32_t>& peaks);
    void ShowLots(bool shown);
    void ShowAspects(bool shown);

    const TWheelScene& Scene() const { return FScene; }
    // The points drawn, in their order: what the keyboard steps through.
    std::size_t PointCount() const { return Layout().Placed.size(); }
    QString PointText(std::size_t point) const;
    QRectF PointRect(std::size_t point) const;
    // The point the keyboard is on; -1 for none.
    std::ptrdiff_t CurrentPoint() const { return FCurrent; }
    void SetCurrentPoint(std::ptrdiff_t point);

    // Draws the wheel into area of any paint device (a picture, a printer), leaving
    // painter as it found it.
    void Render(QPainter& painter, const QRectF& area) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The points changed (a new chart, transits, Lots shown or hidden).
    void PointsChanged();
    void CurrentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const TWheelLayout& Layout() const;
    void ScenesChanged();

    TWheelScene FScene;
    std::ptrdiff_t FCurrent = -1;
    mutable std::optional<TWheelLayout> FLayout;
};
