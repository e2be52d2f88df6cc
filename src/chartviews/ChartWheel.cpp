/*
 * Holds a scene (chart, transits, shading and switches) and draws it, with one of its points as
 * the keyboard's current one. Setters that alter the points go through ScenesChanged, which
 * rebuilds them and drops the cached layout; the others only repaint. Layout() computes the layout
 * again when it is next needed. FCurrent counts along the layout's Placed list, not the scene's
 * Points, so it has to be translated through Placed before it is used on the scene.
 */
#include "chartviews/ChartWheel.h"

#include "chartviews/WheelPaint.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr int KLeastSide = 300;
constexpr int KPreferredSide = 440;

} // namespace

TChartWheel::TChartWheel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer erases the background before a paint, so the painting has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // Drawn as a view is: on the base, in the text's colour (a style sheet's
    // background and colour of the wheel set these).
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
}

void TChartWheel::SetChart(const TChart& chart, bool hasAscendant) {
    FScene.Chart = chart;
    FScene.HasChart = true;
    FScene.HasAscendant = hasAscendant;
    ScenesChanged();
}

void TChartWheel::Clear() {
    // The old chart stays in the scene but is ignored: without HasChart, ScenePoints leaves no
    // points, and the current point falls back to -1.
    FScene.HasChart = false;
    FScene.Transits.reset();
    FScene.ShadedSigns.clear();
    FScene.PeakSigns.clear();
    ScenesChanged();
}

void TChartWheel::SetTransits(const std::optional<TTransits>& transits) {
    FScene.Transits = transits;
    ScenesChanged();
}

void TChartWheel::SetReleasing(const std::vector<int32_t>& shaded,
                               const std::vector<int32_t>& peaks) {
    FScene.ShadedSigns = shaded;
    FScene.PeakSigns = peaks;
    // Shading moves no point, so the layout and the accessible children stay as they are.
    update();
}

void TChartWheel::ShowLots(bool shown) {
    FScene.ShowLots = shown;
    ScenesChanged();
}

void TChartWheel::ShowAspects(bool shown) {
    FScene.ShowAspects = shown;
    update();
}

void TChartWheel::ScenesChanged() {
    ScenePoints(FScene);
    // Must come before PointCount(), which would otherwise count the points of the old layout.
    FLayout.reset();
    if (FCurrent >= static_cast<std::ptrdiff_t>(PointCount())) {
        FCurrent = PointCount() > 0 ? 0 : -1;
    }
    update();
    emit PointsChanged();
}

const TWheelLayout& TChartWheel::Layout() const {
    // A hidden widget is resized without a resize event: the size is checked here.
    if (!FLayout || FLayout->Area != QRectF(rect())) {
        FLayout = LayOutWheel(FScene, QRectF(rect()));
    }
    return *FLayout;
}

QString TChartWheel::PointText(std::size_t point) const {
    return FScene.Points[Layout().Placed[point].Point].Text;
}

QRectF TChartWheel::PointRect(std::size_t point) const {
    // A square somewhat larger than the glyph, for clicks and screen readers: in a wheel 440
    // pixels wide a glyph is 16.2 pixels, so the square is about 26 a side.
    const double half = Layout().GlyphPixels * 0.8;
    const QPointF centre = Layout().Placed[point].Glyph;
    return {centre.x() - half, centre.y() - half, 2 * half, 2 * half};
}

void TChartWheel::SetCurrentPoint(std::ptrdiff_t point) {
    if (point == FCurrent || point < -1 || point >= static_cast<std::ptrdiff_t>(PointCount())) {
        return;
    }
    FCurrent = point;
    update();
    emit CurrentChanged();
}

void TChartWheel::Render(QPainter& painter, const QRectF& area) const {
    const std::ptrdiff_t none = -1;
    // The caller's font and pen stay for what it draws next (a printout's tables).
    painter.save();
    // Uses a layout of its own for the area, leaving the widget's cached one alone, and marks no
    // current point.
    PaintWheel(painter, FScene, LayOutWheel(FScene, area), palette(), none);
    painter.restore();
}

QSize TChartWheel::sizeHint() const {
    return {KPreferredSide, KPreferredSide};
}

QSize TChartWheel::minimumSizeHint() const {
    return {KLeastSide, KLeastSide};
}

void TChartWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TWheelLayout& layout = Layout();
    // The keyboard's point is marked while the wheel has the focus.
    std::ptrdiff_t current = -1;
    if (FCurrent >= 0 && hasFocus()) {
        // PaintWheel is given the point's index in the scene; the two counts differ when hidden
        // Lots are skipped.
        current =
            static_cast<std::ptrdiff_t>(layout.Placed[static_cast<std::size_t>(FCurrent)].Point);
    }
    PaintWheel(painter, FScene, layout, palette(), current);
}

void TChartWheel::keyPressEvent(QKeyEvent* event) {
    const auto count = static_cast<std::ptrdiff_t>(PointCount());
    // Also keeps the steps below from dividing by zero.
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Wraps round: with 16 points, 15 goes on to 0, and -1 (none yet) also leads to 0.
        SetCurrentPoint((FCurrent + 1) % count);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetCurrentPoint((FCurrent - 1 + count) % count);
        break;
    case Qt::Key_Home:
        SetCurrentPoint(0);
        break;
    case Qt::Key_End:
        SetCurrentPoint(count - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TChartWheel::mousePressEvent(QMouseEvent* event) {
    for (std::size_t point = 0; point < PointCount(); ++point) {
        if (PointRect(point).contains(event->position())) {
            SetCurrentPoint(static_cast<std::ptrdiff_t>(point));
        }
    }
    QWidget::mousePressEvent(event);
}

void TChartWheel::focusInEvent(QFocusEvent* event) {
    if (FCurrent < 0 && PointCount() > 0) {
        SetCurrentPoint(0);
    } else {
        // SetCurrentPoint stays silent when the point is unchanged, so the signal is sent here to
        // have a screen reader speak the point again on return.
        emit CurrentChanged();
    }
    QWidget::focusInEvent(event);
    update();
}

void TChartWheel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
